// Peak resident memory of building the 10-million-level table (multiplier 0)
// as a press builds it, as a ratio to the text's size.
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
    const int szybkosc = 1, n = 9999999, m = 0;
    const long long przed = szczyt_pamieci();

    const std::size_t len = zloz_tekst_tabeli(szybkosc, n, m, nullptr);
    char* tekst = static_cast<char*>(std::malloc(len));
    if (tekst == nullptr)
        return 1;
    zloz_tekst_tabeli(szybkosc, n, m, tekst);
    const long long po = szczyt_pamieci();
    const bool dobry = tekst[len - 1] == '}';
    std::free(tekst);

    if (przed < 0 || po < 0 || !dobry)
        return 1;
    const double przyrost = static_cast<double>(po - przed);
    std::printf("10M-level table: text %zu bytes, peak resident memory grew by %.0f bytes: %.3f x the text\n", len,
                przyrost, przyrost / static_cast<double>(len));
    return 0;
}
