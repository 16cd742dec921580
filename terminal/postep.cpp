// The progress of a long press on the terminal: once a press has run for a
// second, one line on standard error, written over in place, tells how much
// of the table is written and how fast; it is erased before the one message.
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

unsigned long long g_ullPoczatek;
unsigned long long g_ullOstatni;
int g_bPokazywac;
// The width of the line on the terminal now, in characters; 0: none is shown.
std::size_t g_iPokazany;
// zetrzyj_postep covers at most this many.
const std::size_t NAJDLUZSZA_LINIA = 127;

} // namespace

void postep_zapisu(unsigned long long ullZapisane, unsigned long long ullCalosc)
{
    const unsigned long long ullTeraz = milisekundy();
    if (ullZapisane == 0) {
        g_ullPoczatek = ullTeraz;
        g_ullOstatni = 0;
        // The table on the same terminal would be broken up by the line.
        g_bPokazywac = jest_terminalem(BLEDY) && !wyjscie_na_terminalu_bledow();
        return;
    }
    // The last block always shows, so the line says 100 % while the flush
    // waits for the disk.
    if (!g_bPokazywac || ullTeraz - g_ullPoczatek < PO_MS ||
        (ullTeraz - g_ullOstatni < ODSTEP_MS && ullZapisane < ullCalosc))
        return;
    g_ullOstatni = ullTeraz;
    const unsigned long long ullMs = ullTeraz - g_ullPoczatek;
    const std::string liczby[] = {std::to_string(ullZapisane * 100 / ullCalosc), std::to_string(ullZapisane / 1000000),
                                  std::to_string(ullCalosc / 1000000), std::to_string(ullZapisane / 1000 / ullMs)};
    std::string linia = wstaw(TEKSTY[iJezykTerminala][TEKST_POSTEP], {liczby[0].c_str(), liczby[1].c_str(),
                                                                       liczby[2].c_str(), liczby[3].c_str()});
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
