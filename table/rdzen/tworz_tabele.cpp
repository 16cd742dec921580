// tworz_tabele: a table that fits a Pawn cell is made a block at a time,
// in one block of memory however long it is, and goes to standard output or,
// through zapis.cpp, to its file; the one message, of the press's outcome,
// then says which.
#include "szybkosci.h"
#include "zapis.h"

DWORD dwPrzeczyt;
const char* szPlikTabeli = "tabela.txt";
const Forma* pFormaTabeli = &FORMA_PAWN;
char szNazwaTabeli[NAJDLUZSZA_NAZWA_TABELI + 1];
int trwa_nacisniecie;
SprawdzenieKrzywej sprawdzenieKrzywej;

char cOstatniBajtTabeli;

namespace {

// A block is made this much at a time, its progress told after each piece:
// a slow curve takes seconds, or minutes, to make 4 MiB of its text.
const std::size_t KAWALEK_POSTEPU = 65536;

// The next block's bytes into pBlok, a piece at a time, told as made; how many.
std::size_t zrob_blok(TekstTabeli* pTekst, char* pBlok, std::size_t iBlok, unsigned long long zapisane,
                      unsigned long long len)
{
    std::size_t ile = 0;
    while (ile < iBlok) {
        const std::size_t iKawalek =
            nastepny_blok_tabeli(pTekst, pBlok + ile, iBlok - ile < KAWALEK_POSTEPU ? iBlok - ile : KAWALEK_POSTEPU);
        if (iKawalek == 0)
            break;
        ile += iKawalek;
        // The block's end, and the text's, are told once written.
        if (ile < iBlok && zapisane + ile < len)
            postep_zapisu(zapisane + ile, len);
    }
    return ile;
}

} // namespace

int zapisz_tekst(HANDLE h, char* pBlok, std::size_t iBlok, unsigned long long len)
{
    cOstatniBajtTabeli = 0;
    TekstTabeli tekst;
    zacznij_tekst_tabeli(&tekst, fast, liczba, liczba2, pFormaTabeli, szNazwaTabeli);
    unsigned long long zapisane = 0;
    postep_zapisu(0, len);
    while (zapisane < len) {
        const std::size_t ile = zrob_blok(&tekst, pBlok, iBlok, zapisane, len);
        if (ile == 0)
            return 0; // the text ended before its counted length
        dwPrzeczyt = 0;
        if (!zapisz_blok(h, pBlok, static_cast<DWORD>(ile), &dwPrzeczyt) || dwPrzeczyt != ile)
            return 0;
        zapisane += ile;
        cOstatniBajtTabeli = pBlok[ile - 1];
        postep_zapisu(zapisane, len);
    }
    return 1;
}

unsigned long ulKodBledu;

namespace {

WynikNacisniecia zapisz_i_powiadom(HWND hWlasciciel, char* pBlok, std::size_t iBlok, unsigned long long len)
{
    ulKodBledu = 0;
    if (szPlikTabeli == nullptr) {
        HANDLE hWyjscie = wyjscie_standardowe();
        const int zapisana = hWyjscie != nullptr && zapisz_tekst(hWyjscie, pBlok, iBlok, len);
        zwolnij_pamiec(pBlok);
        const WynikNacisniecia wynik = zapisana ? WYNIK_ZAPISANA : WYNIK_NIE_ZAPISANA;
        pokaz_wynik(hWlasciciel, wynik, nullptr);
        return wynik;
    }
    bZapisDoDeskryptora = 0;
    const int zapisana = zapisz_plik_tabeli(pBlok, iBlok, len);
    zwolnij_pamiec(pBlok);
    if (!zapisana) {
        pokaz_wynik(hWlasciciel, WYNIK_NIE_ZAPISANA, szPlikTabeli);
        return WYNIK_NIE_ZAPISANA;
    }
    // A name for one of the program's own outputs is confirmed as they are.
    pokaz_wynik(hWlasciciel, WYNIK_ZAPISANA, bZapisDoDeskryptora ? nullptr : szPlikTabeli);
    return WYNIK_ZAPISANA;
}

WynikNacisniecia odmowa(HWND hWlasciciel, WynikNacisniecia wynik)
{
    pokaz_wynik(hWlasciciel, wynik, nullptr);
    return wynik;
}

} // namespace

WynikNacisniecia tworz_tabele(HWND hWlasciciel)
{
    if (fast == SZYBKOSC_KRZYWEJ) {
        // The curve's values, level by level, before anything is made; a
        // program may show how far they have got as it shows the writing,
        // so the press has begun.
        trwa_nacisniecie = 1;
        sprawdzenieKrzywej = sprawdz_krzywa(liczba, liczba2, postep_sprawdzania);
        trwa_nacisniecie = 0;
        if (sprawdzenieKrzywej.wynik != WYNIK_ZAPISANA)
            return odmowa(hWlasciciel, sprawdzenieKrzywej.wynik);
    } else if (!tabela_miesci_sie(fast, liczba, liczba2)) {
        sprawdzenieKrzywej = sprawdz_szybkosc(fast, liczba, liczba2);
        return odmowa(hWlasciciel, WYNIK_ZA_DUZA);
    }
    if (!forma_miesci(pFormaTabeli, liczba))
        return odmowa(hWlasciciel, WYNIK_ZA_DUZA_DLA_FORMY);
    const unsigned long long len = dlugosc_tekstu_tabeli(fast, liczba, liczba2, pFormaTabeli, szNazwaTabeli);
    const std::size_t iBlok = len < ROZMIAR_BLOKU ? static_cast<std::size_t>(len) : ROZMIAR_BLOKU;
    char* pBlok = przydziel_pamiec(iBlok);
    if (pBlok == nullptr)
        return odmowa(hWlasciciel, WYNIK_ZA_MALO_PAMIECI);
    trwa_nacisniecie = 1;
    const WynikNacisniecia wynik = zapisz_i_powiadom(hWlasciciel, pBlok, iBlok, len);
    trwa_nacisniecie = 0;
    return wynik;
}
