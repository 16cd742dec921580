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

// A Windows-1250 text of the table code's as UTF-8: each byte is at most
// three bytes of UTF-8.
std::string utf8(const char* szTekst)
{
    std::string wynik(3 * std::strlen(szTekst), '\0');
    wynik.resize(utf8_z_cp1250(szTekst, &wynik[0], wynik.size()));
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
    wypisz(BLEDY, utf8(szTekst).c_str());
    if (szNazwa != nullptr)
        wypisz(BLEDY, szNazwa);
    if (szDalej != nullptr)
        wypisz(BLEDY, utf8(szDalej).c_str());
    wypisz(BLEDY, "\n");
}
