// The progress of a long press on the terminal: once a press has run for a
// second, one line on standard error, written over in place, tells how much
// of the table is written and how fast; it is erased before the one message.
// A press that ends within the second shows nothing, and nothing at all goes
// to a standard error that is a file or a pipe: a script reads the message
// alone, as before.
#include "tabela.h"
#include "terminal.h"

#include <cstdio>
#include <cstring>

namespace {

// A person reads a line that changes some five times a second; more often
// only costs writes.
const unsigned long long PO_MS = 1000;
const unsigned long long ODSTEP_MS = 200;

unsigned long long g_ullPoczatek;
unsigned long long g_ullOstatni;
int g_bPokazywac;
// The length of the line on the terminal now; 0: none is shown.
std::size_t g_iPokazany;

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
    char szLinia[128];
    int iDlugosc = std::snprintf(szLinia + 1, sizeof szLinia - 1, "Zapisywanie tabeli: %llu%%, %llu z %llu MB, %llu MB/s",
                                 ullZapisane * 100 / ullCalosc, ullZapisane / 1000000, ullCalosc / 1000000,
                                 ullZapisane / 1000 / ullMs);
    if (iDlugosc < 0)
        return;
    std::size_t iLinia = static_cast<std::size_t>(iDlugosc) + 1;
    szLinia[0] = '\r';
    // A shorter line than the one shown covers what is left of it with spaces.
    while (iLinia < g_iPokazany + 1 && iLinia + 1 < sizeof szLinia)
        szLinia[iLinia++] = ' ';
    szLinia[iLinia] = '\0';
    wypisz(BLEDY, szLinia);
    g_iPokazany = iLinia - 1;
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
