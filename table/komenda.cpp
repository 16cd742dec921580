// The generate command: every WM_COMMAND keeps the speed in step with the
// list; the button's command then checks the speed, the level count and the
// multiplier, in that order, and hands over to tworz_tabele. The first failed
// check shows its message and ends the press.
#include "komunikaty.h"
#include "tabela.h"

int fast;
int liczba;
int liczba2;
char* Bufor;

int numer;
long long potega;
long long potega2;

namespace {

// N + 1 entries must still be counted in a Pawn cell.
const long long MAKS_POZIOMU = MAKS_KOMORKI - 1;

// Reads the whole text of a field into Bufor, releasing the one read before.
int wczytaj_pole(HWND hPole, DWORD* pDlugosc)
{
    if (Bufor != nullptr) {
        zwolnij_tekst_pola(Bufor);
        Bufor = nullptr;
    }
    *pDlugosc = 0;
    Bufor = czytaj_tekst_pola(hPole, pDlugosc);
    return Bufor != nullptr;
}

// Accepts a text made only of ASCII digits (the empty text is 0) whose value
// is at most llMaks; leading zeros are allowed, since only the value counts.
// The digits are taken from the last one to the first, each worth *pPotega,
// which stops growing once it alone is beyond llMaks, so nothing overflows.
int parsuj_liczbe(const char* pTekst, DWORD dlugosc, long long llMaks, long long* pPotega, int* pWynik)
{
    long long wartosc = 0;
    *pPotega = 1;
    for (DWORD k = dlugosc; k > 0; --k) {
        const unsigned char znak = static_cast<unsigned char>(pTekst[k - 1]);
        if (znak < '0' || znak > '9')
            return 0;
        const int cyfra = znak - '0';
        if (cyfra != 0) {
            if (*pPotega > llMaks)
                return 0;
            wartosc += cyfra * *pPotega;
            if (wartosc > llMaks)
                return 0;
        }
        if (*pPotega <= llMaks)
            *pPotega *= 10;
    }
    *pWynik = static_cast<int>(wartosc);
    return 1;
}

} // namespace

void komenda_generuj(HWND hNadawca, HWND hOkno)
{
    if (trwa_nacisniecie)
        return;
    numer = indeks_wyboru(hCombo);
    if (numer >= 0 && numer <= 2)
        fast = numer + 1;

    if (hNadawca != g_hPrzycisk)
        return;
    zapisano = 0;

    if (fast == 0) {
        pokaz_informacje(hOkno, szNieWybrales);
        return;
    }

    DWORD dlugosc = 0;
    if (!wczytaj_pole(hText, &dlugosc)) {
        pokaz_informacje(hOkno, szZaMaloPamieci);
        return;
    }
    liczba = 0;
    const int poprawne = parsuj_liczbe(Bufor, dlugosc, MAKS_POZIOMU, &potega, &liczba);
    if (!poprawne) {
        pokaz_informacje(hOkno, szZlaIloscLeveli);
        return;
    }

    DWORD dlugosc2 = 0;
    if (!wczytaj_pole(hText2, &dlugosc2)) {
        pokaz_informacje(hOkno, szZaMaloPamieci);
        return;
    }
    liczba2 = 0;
    const int poprawne2 = parsuj_liczbe(Bufor, dlugosc2, MAKS_KOMORKI, &potega2, &liczba2);
    if (!poprawne2) {
        pokaz_informacje(hOkno, szZlyMnoznik);
        return;
    }

    tworz_tabele(hOkno);
}
