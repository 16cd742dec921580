// Checks of the table code built as a 32-bit program (the native32 preset),
// over the tests' platform operations; plain C++, since GoogleTest has no
// 32-bit build here. The largest tables are above 4 GiB, more than such a
// process can address; made and written a block at a time they come out
// whole all the same (counted here, not kept), and the others byte for byte.
#include "operacje_testowe.h"
#include "wzorzec.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// What the last press returned.
int g_iWynik;


const std::string POPRZEDNIA = "new LevelXP[2] = {0,1}";
const std::string ZA_MALO_PAMIECI = "Za ma\xB3o pami\xEA" "ci na tak\xB9 tabel\xEA";
const std::string WYGENEROWANA =
    "Tabela wygenerowana poszukaj pliku tabela.txt (znajduje si\xEA w tym samym folderze co program)";

int g_iBledy;

void sprawdz(bool bWarunek, const std::string& opis)
{
    if (!bWarunek) {
        std::fprintf(stderr, "FAILED: %s\n", opis.c_str());
        ++g_iBledy;
    }
}

std::string zawartosc(const char* szNazwa)
{
    std::ifstream f(szNazwa, std::ios::binary);
    std::ostringstream s;
    if (f)
        s << f.rdbuf();
    return f ? s.str() : std::string("(absent)");
}

std::set<std::string> pliki_folderu()
{
    std::set<std::string> pliki;
    DIR* d = opendir(".");
    while (const dirent* w = d ? readdir(d) : nullptr)
        if (std::strcmp(w->d_name, ".") != 0 && std::strcmp(w->d_name, "..") != 0)
            pliki.insert(w->d_name);
    if (d)
        closedir(d);
    return pliki;
}

// One press with a fresh previous tabela.txt; the receiving window is not hwnd.
HWND nacisnij(int iWybor, const char* szPoziomy, const char* szMnoznik)
{
    zeruj_stan();
    std::ofstream("tabela.txt", std::ios::binary) << POPRZEDNIA;
    g_stan.iWybor = iWybor;
    g_stan.teksty[hText] = szPoziomy;
    g_stan.teksty[hText2] = szMnoznik;
    const HWND hOkno = uchwyt_testowy(7);
    g_iWynik = komenda_generuj(g_hPrzycisk, hOkno);
    return hOkno;
}

void sprawdz_komunikat(HWND hOkno, const std::string& oczekiwany, const std::string& przypadek)
{
    sprawdz(g_stan.komunikaty.size() == 1,
            przypadek + ": " + std::to_string(g_stan.komunikaty.size()) + " messages instead of one");
    if (g_stan.komunikaty.empty())
        return;
    sprawdz(g_stan.komunikaty[0].tekst == oczekiwany,
            przypadek + ": message \"" + g_stan.komunikaty[0].tekst + "\" instead of \"" + oczekiwany + "\"");
    sprawdz(g_stan.komunikaty[0].hWlasciciel == hOkno, przypadek + ": the message's owner");
}

// 2147483646 levels with multiplier 0: 2147483647 entries "0," (the last
// "0}"), a header of 27 characters, 236 entries on the first line and 250 on
// every other, each line break 2 bytes. Well above 4 GiB.
unsigned long long dlugosc_najwiekszej()
{
    const unsigned long long wpisy = 2147483647ull;
    const unsigned long long naglowek = std::strlen("new LevelXP[2147483647] = {");
    const unsigned long long wPierwszej = (500 - naglowek) / 2;
    const unsigned long long podzialy = (wpisy - wPierwszej + 249) / 250;
    return naglowek + 2 * wpisy + 2 * podzialy;
}

// Every write call a whole block but the last, the whole length reserved
// first, the blocks' bytes counted and their ends kept, then the flush, the
// close and the rename, in that order.
void sprawdz_najwieksza(int iWybor)
{
    const std::string przypadek = "speed " + std::to_string(iWybor) + ", 2147483646 levels, multiplier 0";
    zeruj_stan();
    std::ofstream("tabela.txt", std::ios::binary) << POPRZEDNIA;
    g_stan.bZapisTylkoLiczy = true;
    g_stan.iWybor = iWybor;
    g_stan.teksty[hText] = "2147483646";
    g_stan.teksty[hText2] = "0";
    const HWND hOkno = uchwyt_testowy(7);
    g_iWynik = komenda_generuj(g_hPrzycisk, hOkno);

    sprawdz_komunikat(hOkno, WYGENEROWANA, przypadek);
    sprawdz(g_iWynik == WYNIK_ZAPISANA, przypadek + ": the press returned " + std::to_string(g_iWynik));
    const unsigned long long len = dlugosc_najwiekszej();
    unsigned long long suma = 0;
    bool bCaleBloki = true;
    for (std::size_t k = 0; k < g_stan.zapisy.size(); ++k) {
        suma += g_stan.zapisy[k];
        bCaleBloki = bCaleBloki && (k + 1 == g_stan.zapisy.size() || g_stan.zapisy[k] == ROZMIAR_BLOKU);
    }
    sprawdz(suma == len, przypadek + ": " + std::to_string(suma) + " bytes written instead of " + std::to_string(len));
    sprawdz(bCaleBloki, przypadek + ": a write call before the last that is not a whole block");
    sprawdz(g_stan.poczatekZapisu == "new LevelXP[2147483647] = {0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
            przypadek + ": the text begins \"" + g_stan.poczatekZapisu + "\"");
    // The last line: what is left of the 2147483647 entries after the 236 of
    // the first line and 250 on each full one.
    const unsigned long long ostatnia = (2147483647ull - 236) % 250;
    std::string koniec = "\r\n";
    for (unsigned long long k = 0; k + 1 < ostatnia; ++k)
        koniec += "0,";
    koniec += "0}";
    sprawdz(g_stan.koniecZapisu == koniec.substr(koniec.size() - 64),
            przypadek + ": the text ends \"" + g_stan.koniecZapisu + "\"");
    const std::size_t iKroki = g_stan.przebieg.size();
    sprawdz(iKroki == g_stan.zapisy.size() + 5 && g_stan.przebieg[1] == "zarezerwuj " + std::to_string(len) &&
                g_stan.przebieg[iKroki - 3] == "splucz" && g_stan.przebieg[iKroki - 2] == "zamknij" &&
                g_stan.przebieg[iKroki - 1].rfind("zastap ", 0) == 0,
            przypadek + ": the file operations are not create, reserve, the writes, flush, close, rename");
    sprawdz(pliki_folderu() == std::set<std::string>{"tabela.txt"}, przypadek + ": a file other than tabela.txt");
    sprawdz(g_stan.iOtwartychBlokow == 0 && g_stan.iOtwartychPlikow == 0, przypadek + ": a block or a file left open");
}

void sprawdz_tabele(int iWybor, const char* szPoziomy, const char* szMnoznik, const std::string& oczekiwana)
{
    const std::string przypadek = "speed " + std::to_string(iWybor) + ", " + szPoziomy + " levels, multiplier " + szMnoznik;
    const HWND hOkno = nacisnij(iWybor, szPoziomy, szMnoznik);
    sprawdz_komunikat(hOkno, WYGENEROWANA, przypadek);
    sprawdz(g_iWynik == WYNIK_ZAPISANA, przypadek + ": the press returned " + std::to_string(g_iWynik));
    const std::string tabela = zawartosc("tabela.txt");
    sprawdz(tabela == oczekiwana, przypadek + ": tabela.txt is \"" + tabela.substr(0, 120) + "...\", " +
                                      std::to_string(tabela.size()) + " bytes instead of " +
                                      std::to_string(oczekiwana.size()));
    sprawdz(pliki_folderu() == std::set<std::string>{"tabela.txt"}, przypadek + ": a file other than tabela.txt");
    sprawdz(g_stan.iOtwartychBlokow == 0 && g_stan.iOtwartychPlikow == 0, przypadek + ": a block or a file left open");
}

} // namespace

int main()
{
    if (sizeof(void*) != 4) {
        std::fprintf(stderr, "FAILED: this is a %u-bit build, not a 32-bit one\n",
                     static_cast<unsigned>(8 * sizeof(void*)));
        return 1;
    }

    char szFolder[] = "/tmp/quorvel-32bit-XXXXXX";
    if (mkdtemp(szFolder) == nullptr || chdir(szFolder) != 0) {
        std::perror(szFolder);
        return 1;
    }

    sprawdz(zloz_tekst_tabeli(1, 2147483646, 0, nullptr) == dlugosc_najwiekszej(),
            "the largest table's length is not " + std::to_string(dlugosc_najwiekszej()));
    for (int iWybor = 0; iWybor < 3; ++iWybor)
        sprawdz_najwieksza(iWybor);

    // Not even a block: the memory message, nothing touched.
    zeruj_stan();
    std::ofstream("tabela.txt", std::ios::binary) << POPRZEDNIA;
    g_stan.bBrakPamieci = true;
    g_stan.iWybor = 0;
    g_stan.teksty[hText] = "2147483646";
    g_stan.teksty[hText2] = "0";
    komenda_generuj(g_hPrzycisk, uchwyt_testowy(7));
    sprawdz_komunikat(uchwyt_testowy(7), ZA_MALO_PAMIECI, "no memory for a block");
    sprawdz(g_stan.przebieg.empty() && zawartosc("tabela.txt") == POPRZEDNIA, "no memory for a block: a file was touched");

    sprawdz_tabele(1, "3", "10", "new LevelXP[4] = {0,50,200,450}");
    const std::string wieloliniowa = tabela_wzorcowa(1, 300, 7);
    sprawdz(wieloliniowa.find("\r\n") != std::string::npos, "the 300-level table is one line");
    sprawdz_tabele(0, "300", "7", wieloliniowa);
    // Values of every width up to 10 digits, near the cell's limit.
    sprawdz_tabele(2, "1290", "1", tabela_wzorcowa(3, 1290, 1));
    sprawdz_tabele(1, "20723", "1", tabela_wzorcowa(2, 20723, 1));

    zeruj_stan();
    for (const auto& plik : pliki_folderu())
        unlink(plik.c_str());
    if (chdir("/") != 0 || rmdir(szFolder) != 0)
        std::perror(szFolder);

    if (g_iBledy != 0) {
        std::fprintf(stderr, "%d checks failed\n", g_iBledy);
        return 1;
    }
    std::printf("32-bit table code: all checks passed\n");
    return 0;
}
