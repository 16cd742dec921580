// tworz_tabele: the whole table text is built in memory, written to a
// temporary file of this press's own beside the output, flushed to the disk,
// and only then renamed over the output. The output therefore holds either its
// previous content or the whole new table, after a crash or a power cut too,
// and the confirmation comes only once the new table is on disk.
#include "komunikaty.h"
#include "tabela.h"

#include <charconv>
#include <cstdint>
#include <cstring>

HANDLE hPlik;
DWORD dwPrzeczyt;
const char* szPlikTabeli = "tabela.txt";
int zapisano;

// The temporary names this process has tried so far; every try takes the next.
unsigned long licznik_tymczasowych;

namespace {

// One write call takes at most this many bytes (its count is 32 bits wide).
const unsigned long long NAJWIEKSZY_BLOK = 0xFFFFFFFFu;

// A text longer than this cannot be held in one block of this process at all
// (a 32-bit build cannot address the largest tables).
const unsigned long long NAJWIEKSZY_TEKST = static_cast<unsigned long long>(PTRDIFF_MAX);

// The longest output name taken; longer ones no system opens anyway. The
// temporary name adds a dot, two numbers, a dash and ".tmp".
const std::size_t NAJDLUZSZA_NAZWA = 4096;
char szTymczasowy[NAJDLUZSZA_NAZWA + 48];

// Temporary names that are taken already (by another press, or by a file of
// the user's) are skipped, up to this many.
const int NAJWIECEJ_NAZW = 100;

// An antivirus scanner or the search indexer often opens a freshly written
// file for a moment, and the rename is refused meanwhile: it is tried again
// every 50 ms for up to 2 s.
const unsigned long ODSTEP_PONOWIEN_MS = 50;
const int NAJWIECEJ_PONOWIEN = 40;

int zapisz_wszystko(HANDLE h, const char* pTekst, unsigned long long len)
{
    while (len > 0) {
        const unsigned long long ile = len < NAJWIEKSZY_BLOK ? len : NAJWIEKSZY_BLOK;
        dwPrzeczyt = 0;
        if (!zapisz_blok(h, pTekst, static_cast<DWORD>(ile), &dwPrzeczyt) || dwPrzeczyt != ile)
            return 0;
        pTekst += ile;
        len -= ile;
    }
    return 1;
}

// "<output>.<process>-<try>.tmp" into szTymczasowy: beside the output, and
// plain to a person looking at the folder what it is and that it may go.
void nazwij_tymczasowy(std::size_t dlugoscNazwy)
{
    char* p = szTymczasowy;
    std::memcpy(p, szPlikTabeli, dlugoscNazwy);
    p += dlugoscNazwy;
    *p++ = '.';
    p = std::to_chars(p, p + 20, identyfikator_procesu()).ptr;
    *p++ = '-';
    p = std::to_chars(p, p + 20, ++licznik_tymczasowych).ptr;
    std::memcpy(p, ".tmp", 5);
}

// Puts the temporary file szTymczasowy in place of the output.
int zastap_z_ponowieniami()
{
    for (int ponowienie = 0;; ++ponowienie) {
        const int wynik = zastap_plik(szTymczasowy, szPlikTabeli);
        if (wynik != ODMOWA_CHWILOWA)
            return wynik == ZASTAPIONY;
        if (ponowienie == NAJWIECEJ_PONOWIEN)
            return 0;
        odczekaj(ODSTEP_PONOWIEN_MS);
    }
}

int zapisz_plik_tabeli(const char* pTekst, unsigned long long len)
{
    const std::size_t dlugoscNazwy = std::strlen(szPlikTabeli);
    if (dlugoscNazwy > NAJDLUZSZA_NAZWA)
        return 0;
    hPlik = nullptr;
    for (int proba = 0; proba < NAJWIECEJ_NAZW && hPlik == nullptr; ++proba) {
        nazwij_tymczasowy(dlugoscNazwy);
        int bIstnieje = 0;
        hPlik = utworz_plik(szTymczasowy, &bIstnieje);
        if (hPlik == nullptr && !bIstnieje)
            return 0; // nothing of ours was made, so nothing is removed
    }
    if (hPlik == nullptr)
        return 0;
    const int zapisany = zapisz_wszystko(hPlik, pTekst, len) && splucz_plik(hPlik);
    const int zamkniety = zamknij_plik(hPlik);
    hPlik = nullptr;
    if (zapisany && zamkniety && zastap_z_ponowieniami())
        return 1;
    usun_plik(szTymczasowy);
    return 0;
}

} // namespace

void tworz_tabele(HWND hWlasciciel)
{
    zapisano = 0;
    if (!tabela_miesci_sie(fast, liczba, liczba2)) {
        pokaz_informacje(hWlasciciel, szZaDuza);
        return;
    }
    const unsigned long long len = zloz_tekst_tabeli(fast, liczba, liczba2, nullptr);
    char* pTekst = len <= NAJWIEKSZY_TEKST ? przydziel_pamiec(static_cast<std::size_t>(len)) : nullptr;
    if (pTekst == nullptr) {
        pokaz_informacje(hWlasciciel, szZaMaloPamieci);
        return;
    }
    zloz_tekst_tabeli(fast, liczba, liczba2, pTekst);

    if (szPlikTabeli == nullptr) {
        HANDLE hWyjscie = wyjscie_standardowe();
        zapisano = hWyjscie != nullptr && zapisz_wszystko(hWyjscie, pTekst, len);
        zwolnij_pamiec(pTekst);
        pokaz_informacje(hWlasciciel, zapisano ? szWygenerowanaNaWyjscie : szNieMoznaZapisacNaWyjscie);
        return;
    }
    zapisano = zapisz_plik_tabeli(pTekst, len);
    zwolnij_pamiec(pTekst);
    if (zapisano)
        pokaz_informacje(hWlasciciel, szWygenerowanaPrzed, szPlikTabeli, szWygenerowanaPo);
    else
        pokaz_informacje(hWlasciciel, szNieMoznaZapisacPliku, szPlikTabeli);
}
