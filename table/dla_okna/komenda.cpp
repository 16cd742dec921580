// The window's generate command: every WM_COMMAND keeps the speed in step
// with the list; the button's command then presses, reading each field from
// its control only when the press comes to it.
#include "komenda.h"
#include "nacisniecie.h"
#include "szybkosci.h"

char* Bufor;
int numer;

namespace {

// Reads the whole text of a field into Bufor, releasing the one read before.
int pole_okna(int iPole, const char** ppTekst, DWORD* pDlugosc)
{
    zwolnij_bufor();
    *pDlugosc = 0;
    Bufor = czytaj_tekst_pola(iPole == 0 ? hText : hText2, pDlugosc);
    *ppTekst = Bufor;
    return Bufor != nullptr;
}

} // namespace

void zwolnij_bufor()
{
    if (Bufor != nullptr) {
        zwolnij_tekst_pola(Bufor);
        Bufor = nullptr;
    }
}

int komenda_generuj(HWND hNadawca, HWND hOkno)
{
    if (trwa_nacisniecie)
        return -1;
    numer = indeks_wyboru(hCombo);
    // The list holds only the window's speeds, so a row the window does not
    // offer would shift every item after it: the item is the row the core
    // says, and no item (-1) stays none.
    wybierz_szybkosc(wiersz_szybkosci(POKAZ_OKNO, numer));
    if (hNadawca != g_hPrzycisk)
        return -1;
    return przebieg_nacisniecia(hOkno, pole_okna);
}
