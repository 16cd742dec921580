// The careful save of a table into a file: the text is made a block at a
// time and written to a temporary file of this press's own beside the output,
// flushed to the disk, and only then renamed over the output. The output
// therefore holds either its previous content or the whole new table, after a
// crash or a power cut too, and the press confirms only once the new table is
// on disk. A device, a FIFO or a socket is written straight into; nothing
// that is not a regular file is ever replaced.
#include "zapis.h"

#include <charconv>
#include <cstring>

HANDLE hPlik;
int bZapisDoDeskryptora;

// The temporary names this process has tried so far; every try takes the next.
unsigned long licznik_tymczasowych;

namespace {

// The longest output name taken; longer ones no system opens anyway.
const std::size_t NAJDLUZSZA_NAZWA = 4096;
char szCel[NAJDLUZSZA_NAZWA + 1];

// The temporary name is the output's last part, cut to this many bytes, then
// ".<process>-<try>.tmp" (at most 36 more): within the 255 that file systems
// allow in one part of a name, however long the output's own is.
const std::size_t NAJDLUZSZY_PRZEDROSTEK = 200;
char szTymczasowy[NAJDLUZSZA_NAZWA + 48];

// Temporary names that are taken already (by another press, or by a file of
// the user's) are skipped, up to this many.
const int NAJWIECEJ_NAZW = 100;

// An antivirus scanner or the search indexer often opens a freshly written
// file for a moment, and the rename is refused meanwhile: it is tried again
// every 50 ms for up to 2 s.
const unsigned long ODSTEP_PONOWIEN_MS = 50;
const int NAJWIECEJ_PONOWIEN = 40;

// "<output>.<process>-<try>.tmp" into szTymczasowy, beside szCel: plain to
// a person looking at the folder what it is and that it may go.
void nazwij_tymczasowy(std::size_t iNazwa)
{
    std::size_t dlugosc = std::strlen(szCel);
    if (dlugosc - iNazwa > NAJDLUZSZY_PRZEDROSTEK) {
        // Cut before a byte that may continue a character of several bytes,
        // so a UTF-8 name keeps whole characters.
        dlugosc = iNazwa + NAJDLUZSZY_PRZEDROSTEK;
        while (dlugosc > iNazwa && (static_cast<unsigned char>(szCel[dlugosc]) & 0xC0) == 0x80)
            --dlugosc;
    }
    char* p = szTymczasowy;
    std::memcpy(p, szCel, dlugosc);
    p += dlugosc;
    *p++ = '.';
    p = std::to_chars(p, p + 20, identyfikator_procesu()).ptr;
    *p++ = '-';
    p = std::to_chars(p, p + 20, ++licznik_tymczasowych).ptr;
    std::memcpy(p, ".tmp", 5);
}

// Puts the temporary file szTymczasowy in place of szCel.
int zastap_z_ponowieniami()
{
    for (int ponowienie = 0;; ++ponowienie) {
        const int wynik = zastap_plik(szTymczasowy, szCel);
        if (wynik != ODMOWA_CHWILOWA)
            return wynik == ZASTAPIONY;
        if (ponowienie == NAJWIECEJ_PONOWIEN)
            return 0;
        odczekaj(ODSTEP_PONOWIEN_MS);
    }
}

// Straight into a device, a FIFO, a socket or one of the program's own
// outputs: there is nothing to rename and nothing to flush.
int zapisz_do_urzadzenia(char* pBlok, std::size_t iBlok, unsigned long long len)
{
    hPlik = otworz_urzadzenie(szCel);
    if (hPlik == nullptr)
        return 0;
    const int zapisany = zapisz_tekst(hPlik, pBlok, iBlok, len);
    const int zamkniety = zamknij_plik(hPlik);
    hPlik = nullptr;
    return zapisany && zamkniety;
}

} // namespace

int zapisz_plik_tabeli(char* pBlok, std::size_t iBlok, unsigned long long len)
{
    if (std::strlen(szPlikTabeli) > NAJDLUZSZA_NAZWA)
        return 0;
    std::size_t iNazwa = 0;
    szCel[0] = '\0';
    const int rodzaj = rozpoznaj_wyjscie(szPlikTabeli, szCel, sizeof szCel, &iNazwa);
    bZapisDoDeskryptora = rodzaj == WYJSCIE_DESKRYPTOR;
    if (rodzaj == WYJSCIE_URZADZENIE || rodzaj == WYJSCIE_DESKRYPTOR)
        return zapisz_do_urzadzenia(pBlok, iBlok, len);
    if (rodzaj != WYJSCIE_PLIK)
        return 0;

    hPlik = nullptr;
    for (int proba = 0; proba < NAJWIECEJ_NAZW && hPlik == nullptr; ++proba) {
        nazwij_tymczasowy(iNazwa);
        int bIstnieje = 0;
        hPlik = utworz_plik(szTymczasowy, &bIstnieje);
        if (hPlik == nullptr && !bIstnieje)
            return 0; // nothing of ours was made, so nothing is removed
    }
    if (hPlik == nullptr)
        return 0;
    // The whole length is set aside first, so a disk that cannot take the
    // table says so before the first block, not after gigabytes.
    const int zapisany = przejmij_tozsamosc(hPlik, szCel) && zarezerwuj_miejsce(hPlik, len) &&
                         zapisz_tekst(hPlik, pBlok, iBlok, len) && splucz_plik(hPlik);
    const int zamkniety = zamknij_plik(hPlik);
    hPlik = nullptr;
    if (zapisany && zamkniety && zastap_z_ponowieniami())
        return 1;
    usun_plik(szTymczasowy);
    return 0;
}
