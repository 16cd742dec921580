// The progress of a long press on the terminal: once a press has run for a
// second, one line on standard error, written over in place, tells how far
// the own curve's checks have got, then how much of the table is written and
// how fast; it is erased before the one message.
// A press that ends within the second shows nothing, and nothing at all goes
// to a standard error that is a file or a pipe: a script reads the message
// alone, as before.
#include "argumenty.h"
#include "tabela.h"
#include "teksty.h"
#include "terminal.h"

#include <cstring>
#include <string>

namespace {

// A person reads a line that changes some five times a second; more often
// only costs writes.
const unsigned long long PO_MS = 1000;
const unsigned long long ODSTEP_MS = 200;

// When the press began (its curve's checks, or its first block), and when
// its writing did, which the rate counts from.
unsigned long long g_ullPoczatek;
unsigned long long g_ullPoczatekZapisu;
unsigned long long g_ullOstatni;
int g_bPokazywac;
// The checks of this press began, and its writing goes on from them.
int g_bPoSprawdzaniu;
// The width of the line on the terminal now, in characters; 0: none is shown.
std::size_t g_iPokazany;
// zetrzyj_postep covers at most this many.
const std::size_t NAJDLUZSZA_LINIA = 127;

void zacznij(unsigned long long ullTeraz)
{
    g_ullPoczatek = ullTeraz;
    g_ullOstatni = 0;
    // The table on the same terminal would be broken up by the line.
    g_bPokazywac = jest_terminalem(BLEDY) && !wyjscie_na_terminalu_bledow();
}

// Whether a report now is to be shown: after the press's first second, at
// most every ODSTEP_MS, and always its last, so that the line says 100 %
// while the flush waits for the disk.
int pokazac(unsigned long long ullTeraz, int bOstatni)
{
    if (!g_bPokazywac || ullTeraz - g_ullPoczatek < PO_MS || (ullTeraz - g_ullOstatni < ODSTEP_MS && !bOstatni))
        return 0;
    g_ullOstatni = ullTeraz;
    return 1;
}

// A count of tenths as the language writes it: "3,7" in Polish, "3.7" in English.
std::string dziesiate(unsigned long long ullDziesiatych)
{
    return std::to_string(ullDziesiatych / 10) + (iJezykTerminala == JEZYK_PL ? "," : ".") +
           std::to_string(ullDziesiatych % 10);
}

// The table's size in its unit: whole MB, or kB with a tenth for a table
// under 1 MB, which would be "0 MB"; the count written in the same unit.
void rozmiary(unsigned long long ullZapisane, unsigned long long ullCalosc, std::string* pZapisane,
              std::string* pCalosc)
{
    if (ullCalosc >= 1000000) {
        *pZapisane = std::to_string(ullZapisane / 1000000);
        *pCalosc = std::to_string(ullCalosc / 1000000) + " MB";
    } else {
        *pZapisane = dziesiate(ullZapisane / 100);
        *pCalosc = dziesiate(ullCalosc / 100) + " kB";
    }
}

// Bytes a second: whole MB/s, under that kB/s (with a tenth under 10 kB/s),
// never "0 MB/s" for a slow curve's text.
std::string tempo(unsigned long long ullBajtow, unsigned long long ullMs)
{
    const unsigned long long ullNaSekunde = ullBajtow * 1000 / (ullMs == 0 ? 1 : ullMs);
    if (ullNaSekunde >= 1000000)
        return std::to_string(ullNaSekunde / 1000000) + " MB/s";
    if (ullNaSekunde >= 10000)
        return std::to_string(ullNaSekunde / 1000) + " kB/s";
    return dziesiate(ullNaSekunde / 100) + " kB/s";
}

void pokaz(std::string linia)
{
    // The terminal's columns: characters, not the bytes of their UTF-8.
    std::size_t iZnakow = 0;
    for (unsigned char b : linia)
        iZnakow += (b & 0xC0) != 0x80;
    if (iZnakow > NAJDLUZSZA_LINIA)
        return;
    // A shorter line than the one shown covers what is left of it with spaces.
    if (iZnakow < g_iPokazany)
        linia.append(g_iPokazany - iZnakow, ' ');
    wypisz(BLEDY, ("\r" + linia).c_str());
    g_iPokazany = iZnakow > g_iPokazany ? iZnakow : g_iPokazany;
}

} // namespace

void postep_sprawdzania(unsigned long long ullSprawdzone, unsigned long long ullCalosc)
{
    const unsigned long long ullTeraz = milisekundy();
    if (ullSprawdzone == 0) {
        zacznij(ullTeraz);
        g_bPoSprawdzaniu = 1;
        return;
    }
    if (!pokazac(ullTeraz, 0))
        return;
    const std::string liczby[] = {std::to_string(ullSprawdzone * 100 / ullCalosc), std::to_string(ullSprawdzone),
                                  std::to_string(ullCalosc)};
    pokaz(wstaw(TEKSTY[iJezykTerminala][TEKST_POSTEP_SPRAWDZANIA],
                {liczby[0].c_str(), liczby[1].c_str(), liczby[2].c_str()}));
}

void postep_zapisu(unsigned long long ullZapisane, unsigned long long ullCalosc)
{
    const unsigned long long ullTeraz = milisekundy();
    if (ullZapisane == 0) {
        // After the curve's checks the press's second has been counted from them.
        if (!g_bPoSprawdzaniu)
            zacznij(ullTeraz);
        g_bPoSprawdzaniu = 0;
        g_ullPoczatekZapisu = ullTeraz;
        return;
    }
    if (!pokazac(ullTeraz, ullZapisane >= ullCalosc))
        return;
    std::string zapisane, calosc;
    rozmiary(ullZapisane, ullCalosc, &zapisane, &calosc);
    const std::string procent = std::to_string(ullZapisane * 100 / ullCalosc);
    const std::string naSekunde = tempo(ullZapisane, ullTeraz - g_ullPoczatekZapisu);
    pokaz(wstaw(TEKSTY[iJezykTerminala][TEKST_POSTEP],
                {procent.c_str(), zapisane.c_str(), calosc.c_str(), naSekunde.c_str()}));
}

// Spaces over the line and back to its start, which every terminal and every
// Windows console understands.
void zetrzyj_postep()
{
    if (g_iPokazany == 0)
        return;
    char szLinia[130];
    szLinia[0] = '\r';
    std::memset(szLinia + 1, ' ', g_iPokazany);
    szLinia[g_iPokazany + 1] = '\r';
    szLinia[g_iPokazany + 2] = '\0';
    wypisz(BLEDY, szLinia);
    g_iPokazany = 0;
}
