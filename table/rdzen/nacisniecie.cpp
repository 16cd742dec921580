// A press: the speed, the level count, the multiplier and, where a front end
// gives one, the table's name are checked in that order, and tworz_tabele
// makes the table. The first failed check shows its message and ends the
// press, which returns what it ended with.
#include "nacisniecie.h"

#include "szybkosci.h"

#include <cstring>

long long potega;
long long potega2;

const char* const NAZWY_WYNIKOW[ILE_WYNIKOW] = {
    "BRAK_SZYBKOSCI", "ZLE_POZIOMY", "ZLY_MNOZNIK", "ZLA_NAZWA", "KRZYWA_BEZ_WARTOSCI", "KRZYWA_BEZ_WARTOSCI_NA_ZERO", "KRZYWA_NIEOBLICZALNA",
    "KRZYWA_UJEMNA",
    "KRZYWA_ZA_DUZA", "KRZYWA_MALEJE", "ZA_DUZA", "ZA_DUZA_DLA_FORMY", "ZA_MALO_PAMIECI", "NIE_ZAPISANA", "ZAPISANA",
};

namespace {

// N + 1 entries must still be counted in a Pawn cell.
const long long MAKS_POZIOMU = MAKS_KOMORKI - 1;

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

WynikNacisniecia odmowa(HWND hWlasciciel, WynikNacisniecia wynik)
{
    pokaz_wynik(hWlasciciel, wynik, nullptr);
    return wynik;
}

// The fields nacisnij was given, and the table's name.
const char* g_pPola[2];
DWORD g_dlPol[2];
const char* g_pNazwa;
DWORD g_dlNazwy;

int litera(unsigned char znak)
{
    return (znak >= 'A' && znak <= 'Z') || (znak >= 'a' && znak <= 'z');
}

int pole_podane(int iPole, const char** ppTekst, DWORD* pDlugosc)
{
    *ppTekst = g_pPola[iPole];
    *pDlugosc = g_dlPol[iPole];
    return 1;
}

} // namespace

int nazwa_tabeli_poprawna(const char* pNazwa, std::size_t dlNazwa)
{
    if (dlNazwa < 1 || dlNazwa > NAJDLUZSZA_NAZWA_TABELI || !litera(static_cast<unsigned char>(pNazwa[0])))
        return 0;
    for (std::size_t k = 1; k < dlNazwa; ++k) {
        const unsigned char znak = static_cast<unsigned char>(pNazwa[k]);
        if (!litera(znak) && (znak < '0' || znak > '9'))
            return 0;
    }
    return 1;
}

void wybierz_szybkosc(int iWybor)
{
    if ((iWybor >= 0 && iWybor < ILE_SZYBKOSCI) || (iWybor == WYBOR_KRZYWEJ && jest_krzywa()))
        fast = iWybor + 1;
}

WynikNacisniecia przebieg_nacisniecia(HWND hWlasciciel, DajPole dajPole)
{
    if (fast == 0)
        return odmowa(hWlasciciel, WYNIK_BRAK_SZYBKOSCI);

    const char* pTekst = nullptr;
    DWORD dlugosc = 0;
    if (!dajPole(0, &pTekst, &dlugosc))
        return odmowa(hWlasciciel, WYNIK_ZA_MALO_PAMIECI);
    liczba = 0;
    if (!parsuj_liczbe(pTekst, dlugosc, MAKS_POZIOMU, &potega, &liczba))
        return odmowa(hWlasciciel, WYNIK_ZLE_POZIOMY);

    const char* pTekst2 = nullptr;
    DWORD dlugosc2 = 0;
    if (!dajPole(1, &pTekst2, &dlugosc2))
        return odmowa(hWlasciciel, WYNIK_ZA_MALO_PAMIECI);
    liczba2 = 0;
    if (!parsuj_liczbe(pTekst2, dlugosc2, MAKS_KOMORKI, &potega2, &liczba2))
        return odmowa(hWlasciciel, WYNIK_ZLY_MNOZNIK);

    // The window has no name; a front end that has one gives it with the fields.
    szNazwaTabeli[0] = '\0';
    if (g_dlNazwy > 0) {
        if (!nazwa_tabeli_poprawna(g_pNazwa, g_dlNazwy))
            return odmowa(hWlasciciel, WYNIK_ZLA_NAZWA);
        std::memcpy(szNazwaTabeli, g_pNazwa, g_dlNazwy);
        szNazwaTabeli[g_dlNazwy] = '\0';
    }

    return tworz_tabele(hWlasciciel);
}

WynikNacisniecia nacisnij(HWND hWlasciciel, int iWybor, const char* pPoziomy, DWORD dlPoziomy,
                          const char* pMnoznik, DWORD dlMnoznik, const char* szWyjscie, const Forma* pForma,
                          const char* pNazwa, DWORD dlNazwa)
{
    wybierz_szybkosc(iWybor);
    szPlikTabeli = szWyjscie;
    if (pForma != nullptr)
        pFormaTabeli = pForma;
    g_pPola[0] = pPoziomy;
    g_dlPol[0] = dlPoziomy;
    g_pPola[1] = pMnoznik;
    g_dlPol[1] = dlMnoznik;
    g_pNazwa = pNazwa;
    g_dlNazwy = pNazwa != nullptr ? dlNazwa : 0;
    const WynikNacisniecia wynik = przebieg_nacisniecia(hWlasciciel, pole_podane);
    // A press of the window after it, in a program that has both, has no name.
    g_dlNazwy = 0;
    return wynik;
}
