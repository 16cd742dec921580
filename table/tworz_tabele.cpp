// tworz_tabele: a table that fits a Pawn cell is made a block at a time,
// in one block of memory however long it is, and goes to standard output or,
// through zapis.cpp, to its file; the one message then says which.
#include "teksty.h"
#include "zapis.h"

#include <cstring>

// Checks and counts the table of the global settings, then writes it and reports the outcome.
// tworz_tabele refuses what does not fit before it takes any memory, then hands its block to
// zapisz_i_powiadom, which chooses the output, releases the block and shows the message. Both
// outputs end in zapisz_tekst, which lays the text out from the same globals, so these must not
// change between the counting and the last block.
DWORD dwPrzeczyt;
const char* szPlikTabeli = "tabela.txt";
const Forma* pFormaTabeli = &FORMA_PAWN;
char szNazwaTabeli[NAJDLUZSZA_NAZWA_TABELI + 1];
int trwa_nacisniecie;

int zapisz_tekst(HANDLE h, char* pBlok, std::size_t iBlok, unsigned long long len)
{
    TekstTabeli tekst;
    zacznij_tekst_tabeli(&tekst, fast, liczba, liczba2, pFormaTabeli, szNazwaTabeli);
    unsigned long long zapisane = 0;
    postep_zapisu(0, len);
    while (zapisane < len) {
        const std::size_t ile = nastepny_blok_tabeli(&tekst, pBlok, iBlok);
        if (ile == 0)
            return 0; // the text ended before its counted length
        dwPrzeczyt = 0;
        // A write that takes fewer bytes than the block holds counts as failed: the next block is
        // laid out over this one, so the rest would be lost.
        if (!zapisz_blok(h, pBlok, static_cast<DWORD>(ile), &dwPrzeczyt) || dwPrzeczyt != ile)
            return 0;
        zapisane += ile;
        postep_zapisu(zapisane, len);
    }
    return 1;
}

namespace {

const char szDomyslnyPlik[] = "tabela.txt";

WynikNacisniecia zapisz_i_powiadom(HWND hWlasciciel, char* pBlok, std::size_t iBlok, unsigned long long len)
{
    if (szPlikTabeli == nullptr) {
        HANDLE hWyjscie = wyjscie_standardowe();
        const int zapisana = hWyjscie != nullptr && zapisz_tekst(hWyjscie, pBlok, iBlok, len);
        // The block is released before the message, because pokaz_informacje returns only once the
        // user has dismissed it. Both routes release it here, so tworz_tabele must not.
        zwolnij_pamiec(pBlok);
        pokaz_informacje(hWlasciciel, zapisana ? szWygenerowanaNaWyjscie : szNieMoznaZapisacNaWyjscie);
        return zapisana ? WYNIK_ZAPISANA : WYNIK_NIE_ZAPISANA;
    }
    bZapisDoDeskryptora = 0;
    const int zapisana = zapisz_plik_tabeli(pBlok, iBlok, len);
    zwolnij_pamiec(pBlok);
    if (!zapisana) {
        pokaz_informacje(hWlasciciel, szNieMoznaZapisacPliku, szPlikTabeli);
        return WYNIK_NIE_ZAPISANA;
    }
    if (bZapisDoDeskryptora)
        pokaz_informacje(hWlasciciel, szWygenerowanaNaWyjscie);
    else if (std::strcmp(szPlikTabeli, szDomyslnyPlik) == 0)
        pokaz_informacje(hWlasciciel, szWygenerowanaPrzed, szPlikTabeli, szWygenerowanaPo);
    else
        pokaz_informacje(hWlasciciel, szWygenerowanaPrzed, szPlikTabeli); // the file may be anywhere
    return WYNIK_ZAPISANA;
}

} // namespace

WynikNacisniecia tworz_tabele(HWND hWlasciciel)
{
    if (!tabela_miesci_sie(fast, liczba, liczba2)) {
        pokaz_informacje(hWlasciciel, szZaDuza);
        return WYNIK_ZA_DUZA;
    }
    if (!forma_miesci(pFormaTabeli, liczba)) {
        pokaz_informacje(hWlasciciel, pFormaTabeli->szZaDuzaDlaFormy);
        return WYNIK_ZA_DUZA;
    }
    const unsigned long long len = dlugosc_tekstu_tabeli(fast, liczba, liczba2, pFormaTabeli, szNazwaTabeli);
    // The comparison comes before the cast, so a length too large for size_t picks ROZMIAR_BLOKU
    // and is not cut short.
    const std::size_t iBlok = len < ROZMIAR_BLOKU ? static_cast<std::size_t>(len) : ROZMIAR_BLOKU;
    char* pBlok = przydziel_pamiec(iBlok);
    if (pBlok == nullptr) {
        pokaz_informacje(hWlasciciel, szZaMaloPamieci);
        return WYNIK_ZA_MALO_PAMIECI;
    }
    trwa_nacisniecie = 1;
    const WynikNacisniecia wynik = zapisz_i_powiadom(hWlasciciel, pBlok, iBlok, len);
    trwa_nacisniecie = 0;
    return wynik;
}
