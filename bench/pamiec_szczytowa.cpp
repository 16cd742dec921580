// Peak resident memory of making the largest table (2147483646 levels x 0,
// 4.3 GB) as a press makes it, one block of ROZMIAR_BLOKU after another: what
// it grows by is the block, whatever the table. Then the same table from the
// own curve "5*i^2*m", which must grow it by no more.
#include "szybkosci.h"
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

int zmierz(int iSzybkosc, const char* szCo)
{
    const long long przed = szczyt_pamieci();
    char* pBlok = static_cast<char*>(std::malloc(ROZMIAR_BLOKU));
    if (pBlok == nullptr || !tabela_miesci_sie(iSzybkosc, 2147483646, 0))
        return 1;
    TekstTabeli tekst;
    zacznij_tekst_tabeli(&tekst, iSzybkosc, 2147483646, 0);
    unsigned long long len = 0;
    char ostatni = 0;
    for (std::size_t n; (n = nastepny_blok_tabeli(&tekst, pBlok, ROZMIAR_BLOKU)) > 0;) {
        len += n;
        ostatni = pBlok[n - 1];
    }
    const long long po = szczyt_pamieci();
    std::free(pBlok);

    if (przed < 0 || po < 0 || ostatni != '}' || len != dlugosc_tekstu_tabeli(iSzybkosc, 2147483646, 0))
        return 1;
    std::printf("largest table, %s: text %llu bytes in blocks of %zu, peak resident memory grew by %.0f bytes "
                "(%.2f MiB)\n",
                szCo, len, ROZMIAR_BLOKU, static_cast<double>(po - przed), static_cast<double>(po - przed) / (1 << 20));
    return 0;
}

} // namespace

int main()
{
    std::size_t iZnak = 0;
    if (zmierz(1, "Fast Exp") != 0 || ustaw_krzywa("5*i^2*m", 7, &iZnak) != WZOR_DOBRY)
        return 1;
    return zmierz(SZYBKOSC_KRZYWEJ, "the curve 5*i^2*m");
}
