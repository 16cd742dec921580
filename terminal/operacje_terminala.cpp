// The terminal program's own platform operations of the table code, the same
// on every system: the command line stands in for the list and the fields,
// and the one message goes to standard error as UTF-8 text.
#include "tabela.h"
#include "terminal.h"

#include <cstdlib>
#include <cstring>
#include <string>

HWND hwnd;
HWND hCombo;
HWND hText;
HWND hText2;
HWND g_hPrzycisk;

namespace {

Argumenty g_polecenie;

// Stand-ins for the window's handles: distinct, never dereferenced.
char g_kontrolki[5];

// Windows-1250 bytes 0x80 to 0xFF as Unicode (0: no character).
const unsigned short CP1250[128] = {
#include "cp1250.inc"
};

std::string utf8_z_cp1250(const char* szTekst)
{
    std::string wynik;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(szTekst); *p; ++p) {
        const unsigned z = *p < 0x80 ? *p : CP1250[*p - 0x80];
        if (z == 0) {
            wynik += '?';
        } else if (z < 0x80) {
            wynik += static_cast<char>(z);
        } else if (z < 0x800) {
            wynik += static_cast<char>(0xC0 | (z >> 6));
            wynik += static_cast<char>(0x80 | (z & 0x3F));
        } else {
            wynik += static_cast<char>(0xE0 | (z >> 12));
            wynik += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            wynik += static_cast<char>(0x80 | (z & 0x3F));
        }
    }
    return wynik;
}

} // namespace

void ustaw_polecenie(const Argumenty& argumenty)
{
    g_polecenie = argumenty;
    hwnd = reinterpret_cast<HWND>(&g_kontrolki[0]);
    hCombo = reinterpret_cast<HWND>(&g_kontrolki[1]);
    hText = reinterpret_cast<HWND>(&g_kontrolki[2]);
    hText2 = reinterpret_cast<HWND>(&g_kontrolki[3]);
    g_hPrzycisk = reinterpret_cast<HWND>(&g_kontrolki[4]);
    szPlikTabeli = std::strcmp(argumenty.szWyjscie, "-") == 0 ? nullptr : argumenty.szWyjscie;
}

int indeks_wyboru(HWND hLista)
{
    return hLista == hCombo ? g_polecenie.iWybor : -1;
}

char* czytaj_tekst_pola(HWND hPole, DWORD* pDlugosc)
{
    const char* szTekst = hPole == hText ? g_polecenie.szPoziomy : hPole == hText2 ? g_polecenie.szMnoznik : "";
    const std::size_t dlugosc = std::strlen(szTekst);
    char* pBufor = static_cast<char*>(std::calloc(dlugosc + 1, 1));
    if (pBufor == nullptr)
        return nullptr;
    std::memcpy(pBufor, szTekst, dlugosc);
    *pDlugosc = static_cast<DWORD>(dlugosc);
    return pBufor;
}

void zwolnij_tekst_pola(char* pTekst)
{
    std::free(pTekst);
}

void pokaz_informacje(HWND hWlasciciel, const char* szTekst, const char* szNazwa, const char* szDalej)
{
    (void)hWlasciciel;
    zetrzyj_postep(); // the one message stands alone on its line
    wypisz(BLEDY, utf8_z_cp1250(szTekst).c_str());
    if (szNazwa != nullptr)
        wypisz_nazwe(BLEDY, szNazwa);
    if (szDalej != nullptr)
        wypisz(BLEDY, utf8_z_cp1250(szDalej).c_str());
    wypisz(BLEDY, "\n");
}
