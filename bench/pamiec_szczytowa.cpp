// Peak resident memory of making the largest table (2147483646 levels x 0,
// 4.3 GB) as a press makes it, one block of ROZMIAR_BLOKU after another: what
// it grows by is the block, whatever the table.
#include "tabela.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The process's peak resident set so far, in bytes (VmHWM of /proc/self/status).
long long szczyt_pamieci()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr)
        return -1;
    char linia[256];
    long long kB = -1;
    while (std::fgets(linia, sizeof linia, f))
        if (std::strncmp(linia, "VmHWM:", 6) == 0)
            kB = std::atoll(linia + 6);
    std::fclose(f);
    return kB * 1024;
}

} // namespace

int main()
{
    const long long przed = szczyt_pamieci();
    char* pBlok = static_cast<char*>(std::malloc(ROZMIAR_BLOKU));
    if (pBlok == nullptr)
        return 1;
    TekstTabeli tekst;
    zacznij_tekst_tabeli(&tekst, 1, 2147483646, 0);
    unsigned long long len = 0;
    char ostatni = 0;
    for (std::size_t n; (n = nastepny_blok_tabeli(&tekst, pBlok, ROZMIAR_BLOKU)) > 0;) {
        len += n;
        ostatni = pBlok[n - 1];
    }
    const long long po = szczyt_pamieci();
    std::free(pBlok);

    if (przed < 0 || po < 0 || ostatni != '}' || len != dlugosc_tekstu_tabeli(1, 2147483646, 0))
        return 1;
    std::printf("largest table: text %llu bytes in blocks of %zu, peak resident memory grew by %.0f bytes (%.2f MiB)\n",
                len, ROZMIAR_BLOKU, static_cast<double>(po - przed), static_cast<double>(po - przed) / (1 << 20));
    return 0;
}
