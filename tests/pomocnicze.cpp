/*
 * Gives each test an empty folder, presses the button in it and compares what comes out. SetUp
 * changes the current folder of the whole process, so relative names in the file helpers and in
 * the platform operations lead there until TearDown goes back. A press puts its input in g_stan,
 * the platform operations read it from there, and the messages they record are read back from the
 * same place. With folder and g_stan both shared, tests cannot run side by side in one process.
 */
#include "pomocnicze.h"

#include <algorithm>
#include <climits>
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
    } litery[] = {{"ł", '\xB3'}, {"ś", '\x9C'}, {"ż", '\xBF'}, {"ę", '\xEA'}, {"ą", '\xB9'}, {"ć", '\xE6'}, {"ó", '\xF3'}};
    std::string wynik = utf8;
    for (const auto& l : litery) {
        const std::string litera = l.litera;
        // Each two-byte letter becomes one byte, so the text shrinks and the search ends. Letters
        // not in the table keep their UTF-8 bytes.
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

namespace {

std::vector<std::string> linie(const std::string& tekst)
{
    std::vector<std::string> wynik;
    std::size_t poczatek = 0;
    for (std::size_t p; (p = tekst.find("\r\n", poczatek)) != std::string::npos; poczatek = p + 2)
        wynik.push_back(tekst.substr(poczatek, p - poczatek));
    // The rest after the last break is a line too, empty when the text ends in "\r\n", so a
    // missing final break shows as a difference.
    wynik.push_back(tekst.substr(poczatek));
    return wynik;
}

} // namespace

void sprawdz_tekst(const std::string& zapisany, const std::string& oczekiwany)
{
    if (zapisany == oczekiwany)
        return;
    const std::vector<std::string> jest = linie(zapisany), ma = linie(oczekiwany);
    std::size_t k = 0;
    // Stops at the first differing line or at the end of the shorter text, whose line is then
    // shown as "(none)".
    while (k < jest.size() && k < ma.size() && jest[k] == ma[k])
        ++k;
    ADD_FAILURE() << zapisany.size() << " bytes in " << jest.size() << " lines instead of " << oczekiwany.size()
                  << " in " << ma.size() << "; line " << k << " is\n  \"" << (k < jest.size() ? jest[k] : "(none)")
                  << "\"\ninstead of\n  \"" << (k < ma.size() ? ma[k] : "(none)") << "\"";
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
    // Must be a writable array, because mkdtemp puts the chosen name over the X characters.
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
    // One text may still be held in Bufor, which zeruj_stan frees below. The counters are checked
    // first because that call clears them.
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
    // Only messages added by this press are checked for their owner; earlier ones stay in the
    // list.
    const std::size_t przed = g_stan.komunikaty.size();
    wynik_ = komenda_generuj(g_hPrzycisk, okno_komendy());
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
