#include "pomocnicze.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <dirent.h>
#include <unistd.h>

std::string cp1250(const std::string& utf8)
{
    static const struct {
        const char* litera;
        char bajt;
    } litery[] = {{"ł", '\xB3'}, {"ś", '\x9C'}, {"ż", '\xBF'}, {"ę", '\xEA'}, {"ą", '\xB9'}, {"ć", '\xE6'}};
    std::string wynik = utf8;
    for (const auto& l : litery) {
        const std::string litera = l.litera;
        for (std::size_t p; (p = wynik.find(litera)) != std::string::npos;)
            wynik.replace(p, litera.size(), 1, l.bajt);
    }
    return wynik;
}

std::optional<std::string> zawartosc(const char* szNazwa)
{
    std::ifstream plik(szNazwa, std::ios::binary);
    if (!plik)
        return std::nullopt;
    std::ostringstream tekst;
    tekst << plik.rdbuf();
    return tekst.str();
}

void zapisz(const char* szNazwa, const std::string& tekst)
{
    std::ofstream(szNazwa, std::ios::binary) << tekst;
}

std::string tabela_wzorcowa(int iSzybkosc, long long n, long long m)
{
    std::string tekst;
    char kawalek[40];
    std::snprintf(kawalek, sizeof kawalek, "new LevelXP[%lld] = {", n + 1);
    tekst += kawalek;
    for (long long i = 0; i <= n; ++i) {
        const long long kwadrat = i * i;
        const long long v = iSzybkosc == 1 ? kwadrat * m : iSzybkosc == 2 ? 5 * kwadrat * m : kwadrat * i * m;
        std::snprintf(kawalek, sizeof kawalek, i == n ? "%lld}" : "%lld,", v);
        tekst += kawalek;
    }
    return tekst;
}

void sprawdz_lamanie(const std::string& zapisany, const std::string& jednoliniowy)
{
    std::vector<std::string> linie;
    std::size_t poczatek = 0;
    for (std::size_t p; (p = zapisany.find("\r\n", poczatek)) != std::string::npos; poczatek = p + 2)
        linie.push_back(zapisany.substr(poczatek, p - poczatek));
    linie.push_back(zapisany.substr(poczatek));

    std::string zlaczone;
    for (const auto& linia : linie)
        zlaczone += linia;
    ASSERT_EQ(zlaczone, jednoliniowy) << "without its line breaks the text must be the one-line table";
    ASSERT_EQ(zapisany.find_first_of("\r\n"), linie.size() == 1 ? std::string::npos : linie[0].size());

    for (std::size_t k = 0; k < linie.size(); ++k) {
        EXPECT_LE(linie[k].size(), 500u) << "line " << k;
        EXPECT_FALSE(linie[k].empty()) << "line " << k;
        if (k + 1 == linie.size())
            break;
        EXPECT_EQ(linie[k].back(), ',') << "line " << k << " must end right after an entry's comma";
        const std::size_t koniecWpisu = linie[k + 1].find_first_of(",}");
        EXPECT_GT(linie[k].size() + koniecWpisu + 1, 500u) << "line " << k << " could hold the next entry";
    }
}

HWND okno_komendy()
{
    return uchwyt_testowy(6);
}

std::vector<std::string> pliki_tymczasowe()
{
    std::vector<std::string> nazwy;
    DIR* folder = opendir(".");
    if (folder == nullptr)
        return nazwy;
    while (const dirent* wpis = readdir(folder)) {
        const std::string nazwa = wpis->d_name;
        if (nazwa.size() > 4 && nazwa.compare(nazwa.size() - 4, 4, ".tmp") == 0)
            nazwy.push_back(nazwa);
    }
    closedir(folder);
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
}

void WFolderze::SetUp()
{
    char szablon[] = "/tmp/quorvel-test-XXXXXX";
    ASSERT_NE(mkdtemp(szablon), nullptr);
    folder_ = szablon;
    char biezacy[PATH_MAX];
    ASSERT_NE(getcwd(biezacy, sizeof biezacy), nullptr);
    poprzedni_ = biezacy;
    ASSERT_EQ(chdir(folder_.c_str()), 0);
    zeruj_stan();
}

void WFolderze::TearDown()
{
    EXPECT_EQ(g_stan.iOtwartychPlikow, 0) << "a file was left open";
    EXPECT_EQ(g_stan.iOtwartychBlokow, 0) << "a text block was not released";
    EXPECT_LE(g_stan.iOtwartychTekstow, 1) << "only the last field text may be held";
    std::sort(tymczasoweTestu_.begin(), tymczasoweTestu_.end());
    EXPECT_EQ(pliki_tymczasowe(), tymczasoweTestu_) << "a temporary file was left behind";
    zeruj_stan();
    ASSERT_EQ(chdir(poprzedni_.c_str()), 0);
    std::system(("rm -rf '" + folder_ + "'").c_str());
}

void WFolderze::nacisnij(int iWybor, const std::string& poziomy, const std::string& mnoznik)
{
    g_stan.iWybor = iWybor;
    g_stan.teksty[hText] = poziomy;
    g_stan.teksty[hText2] = mnoznik;
    const std::size_t przed = g_stan.komunikaty.size();
    komenda_generuj(g_hPrzycisk, okno_komendy());
    for (std::size_t k = przed; k < g_stan.komunikaty.size(); ++k)
        EXPECT_EQ(g_stan.komunikaty[k].hWlasciciel, okno_komendy()) << "owner of " << g_stan.komunikaty[k].tekst;
}

std::vector<std::string> WFolderze::teksty_komunikatow() const
{
    std::vector<std::string> teksty;
    for (const auto& k : g_stan.komunikaty)
        teksty.push_back(k.tekst);
    return teksty;
}
