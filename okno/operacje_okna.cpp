// Platform operations (tabela.h, komenda.h) of the window program.
//
// The window's own platform operations of the table code: the list, the
// fields and the message box, each a thin call of Win32. The file and memory
// operations are those of win32/, shared with the terminal program.
#include <windows.h>

#include "komenda.h"
#include "okno.h"
#include "teksty_okna.h"

int indeks_wyboru(HWND hLista)
{
    return static_cast<int>(SendMessageA(hLista, CB_GETCURSEL, 0, 0));
}

char* czytaj_tekst_pola(HWND hPole, DWORD* pDlugosc)
{
    const int dlugosc = GetWindowTextLengthA(hPole);
    char* pTekst = static_cast<char*>(GlobalAlloc(GMEM_ZEROINIT, static_cast<SIZE_T>(dlugosc) + 1));
    if (pTekst == nullptr)
        return nullptr;
    GetWindowTextA(hPole, pTekst, dlugosc + 1);
    *pDlugosc = static_cast<DWORD>(dlugosc);
    return pTekst;
}

void zwolnij_tekst_pola(char* pTekst)
{
    GlobalFree(pTekst);
}

// The name goes into the box as it is: the window names only its own
// tabela.txt, and a message box, unlike a terminal, acts on no control
// character in its text.
void pokaz_wynik(HWND hWlasciciel, WynikNacisniecia wynik, const char* szNazwa)
{
    koniec_oczekiwania();
    const KomunikatOkna k = komunikat_okna(wynik, szNazwa);
    okno_informacji(hWlasciciel, k.szTekst, k.szNazwa, k.szDalej, szTytulKomunikatu);
    po_komunikacie();
}
