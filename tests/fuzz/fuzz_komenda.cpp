// libFuzzer target: arbitrary bytes become one press of the button, run
// through the test platform operations, and the outcome is checked against a
// model of the tool written here with wide integers and printf, apart from
// the table code.
//
// Input: byte 0 chooses the list item (low two bits: none, 0, 1, 2) and a file
// fault to inject (next three bits); the rest is the level-count text, a zero
// byte, and the multiplier text (zero bytes cannot be in a field's text, so
// the multiplier ends at the next one). Each text is cut to 30000 bytes, the
// edit control's limit.
#include "operacje_testowe.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string POPRZEDNIA = "new LevelXP[2] = {0,1}";
const std::size_t NAJDLUZSZY_TEKST = 30000;

// Tables above this are not built here: their allocation is made to fail, so
// the press must end with the memory message and leave the old file.
const unsigned long long NAJWIECEJ_WPISOW_W_PAMIECI = 1000000;

struct Oczekiwane {
    std::string komunikat;
    bool bPlik = false;      // a new tabela.txt, with these bytes:
    std::string tekst;
    bool bBrakPamieci = false;
};

// Digits only, value at most maks; leading zeros count for nothing.
bool liczba_modelu(const std::string& tekst, unsigned long long maks, unsigned long long* wynik)
{
    std::size_t pierwsza = 0;
    for (char c : tekst)
        if (c < '0' || c > '9')
            return false;
    while (pierwsza < tekst.size() && tekst[pierwsza] == '0')
        ++pierwsza;
    if (tekst.size() - pierwsza > 10)
        return false;
    unsigned long long v = 0;
    for (std::size_t k = pierwsza; k < tekst.size(); ++k)
        v = v * 10 + static_cast<unsigned long long>(tekst[k] - '0');
    *wynik = v;
    return v <= maks;
}

unsigned __int128 wartosc_modelu(int szybkosc, unsigned __int128 i, unsigned __int128 m)
{
    return szybkosc == 1 ? i * i * m : szybkosc == 2 ? 5 * i * i * m : i * i * i * m;
}

// The one-line text, then broken greedily into lines of at most 500 characters.
std::string tekst_modelu(int szybkosc, unsigned long long n, unsigned long long m)
{
    std::vector<std::string> kawalki;
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "new LevelXP[%llu] = {", n + 1);
    kawalki.push_back(bufor);
    for (unsigned long long i = 0; i <= n; ++i) {
        std::snprintf(bufor, sizeof bufor, i == n ? "%llu}" : "%llu,",
                      static_cast<unsigned long long>(wartosc_modelu(szybkosc, i, m)));
        kawalki.push_back(bufor);
    }
    std::size_t calosc = 0;
    for (const auto& k : kawalki)
        calosc += k.size();
    std::string tekst;
    std::size_t linia = 0;
    for (const auto& k : kawalki) {
        if (calosc > 500 && linia + k.size() > 500) {
            tekst += "\r\n";
            linia = 0;
        }
        tekst += k;
        linia += k.size();
    }
    return tekst;
}

Oczekiwane model(int wybor, bool bAwariaPliku, const std::string& poziomy, const std::string& mnoznik)
{
    Oczekiwane o;
    if (wybor < 0) {
        o.komunikat = "Nie wybra\xB3" "e\x9C rodzaju gry!";
        return o;
    }
    const int szybkosc = wybor + 1;
    unsigned long long n = 0, m = 0;
    if (!liczba_modelu(poziomy, 2147483646ull, &n)) {
        o.komunikat = "Nie poprawna ilosc leveli";
        return o;
    }
    if (!liczba_modelu(mnoznik, 2147483647ull, &m)) {
        o.komunikat = "Mno\xBFnik jest do niczego";
        return o;
    }
    if (wartosc_modelu(szybkosc, n, m) > 2147483647u) {
        o.komunikat = "Tabela jest za du\xBF" "a: warto\x9C" "ci przekraczaj\xB9 2147483647";
        return o;
    }
    if (n + 1 > NAJWIECEJ_WPISOW_W_PAMIECI) {
        o.bBrakPamieci = true;
        o.komunikat = "Za ma\xB3o pami\xEA" "ci na tak\xB9 tabel\xEA";
        return o;
    }
    if (bAwariaPliku) {
        o.komunikat = "Nie mo\xBFna zapisa\xE6 pliku tabela.txt";
        return o;
    }
    o.komunikat =
        "Tabela wygenerowana poszukaj pliku tabela.txt (znajduje si\xEA w tym samym folderze co program)";
    o.bPlik = true;
    o.tekst = tekst_modelu(szybkosc, n, m);
    return o;
}

std::string plik(const char* szNazwa, bool* bJest)
{
    std::ifstream f(szNazwa, std::ios::binary);
    *bJest = static_cast<bool>(f);
    std::ostringstream s;
    if (f)
        s << f.rdbuf();
    return s.str();
}

[[noreturn]] void niezgodnosc(const char* szCo)
{
    std::fprintf(stderr, "mismatch with the model: %s\n", szCo);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* szBaza = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string szablon = std::string(szBaza) + "/quorvel-fuzz-XXXXXX";
    if (mkdtemp(&szablon[0]) == nullptr || chdir(szablon.c_str()) != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    if (rozmiar == 0)
        return 0;
    const int wybor = (dane[0] & 3) - 1;
    const int awaria = (dane[0] >> 2) & 7;
    const char* p = reinterpret_cast<const char*>(dane + 1);
    const char* koniec = reinterpret_cast<const char*>(dane + rozmiar);
    const char* zero = static_cast<const char*>(std::memchr(p, 0, static_cast<std::size_t>(koniec - p)));
    std::string poziomy(p, zero ? zero : koniec);
    std::string mnoznik;
    if (zero) {
        const char* drugie = zero + 1;
        const char* zero2 = static_cast<const char*>(std::memchr(drugie, 0, static_cast<std::size_t>(koniec - drugie)));
        mnoznik.assign(drugie, zero2 ? zero2 : koniec);
    }
    poziomy.resize(std::min(poziomy.size(), NAJDLUZSZY_TEKST));
    mnoznik.resize(std::min(mnoznik.size(), NAJDLUZSZY_TEKST));

    zeruj_stan();
    std::ofstream("tabela.txt", std::ios::binary) << POPRZEDNIA;
    const Oczekiwane o = model(wybor, awaria >= 1 && awaria <= 5, poziomy, mnoznik);

    g_stan.iWybor = wybor;
    g_stan.teksty[hText] = poziomy;
    g_stan.teksty[hText2] = mnoznik;
    g_stan.bBrakPamieci = o.bBrakPamieci;
    g_stan.bTworzenieZawodzi = awaria == 1;
    g_stan.bZapisZawodzi = awaria == 2;
    g_stan.bZapisKrotki = awaria == 3;
    g_stan.bZamkniecieZawodzi = awaria == 4;
    g_stan.bZastapienieZawodzi = awaria == 5;
    komenda_generuj(g_hPrzycisk, hwnd);

    if (g_stan.komunikaty.size() != 1)
        niezgodnosc("not exactly one message");
    if (g_stan.komunikaty[0].tekst != o.komunikat)
        niezgodnosc(("message: " + g_stan.komunikaty[0].tekst + " instead of " + o.komunikat).c_str());
    if (g_stan.komunikaty[0].hWlasciciel != hwnd)
        niezgodnosc("message owner");
    bool bJest = false;
    const std::string tabela = plik("tabela.txt", &bJest);
    if (!bJest)
        niezgodnosc("tabela.txt is gone");
    if (tabela != (o.bPlik ? o.tekst : POPRZEDNIA))
        niezgodnosc(o.bPlik ? "tabela.txt differs from the model's table" : "the old tabela.txt was touched");
    bool bTymczasowy = false;
    plik("tabela.txt.tmp", &bTymczasowy);
    if (bTymczasowy)
        niezgodnosc("a temporary file was left");
    if (g_stan.iOtwartychPlikow != 0 || g_stan.iOtwartychBlokow != 0)
        niezgodnosc("a file or a block was not released");
    return 0;
}
