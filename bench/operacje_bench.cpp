// Platform operations (tabela.h) of the save's benchmark.
//
// The platform operations the save's benchmark gives the table code beside
// the real POSIX file operations: the message, and the press of the fields'
// bytes. The
// flush is the real one too; the benchmark is linked with --wrap=fsync, so
// that the fsync of a written file can be skipped while that of a folder,
// after the rename, stays.
#include "operacje_bench.h"

#include "tabela.h"
#include "teksty.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int g_iWybor = -1;
std::string g_poziomy;
std::string g_mnoznik;
int g_bSplukuj = 1;

} // namespace

void ustaw_nacisk(int iWybor, const char* szPoziomy, const char* szMnoznik)
{
    g_iWybor = iWybor;
    g_poziomy = szPoziomy;
    g_mnoznik = szMnoznik;
}

void ustaw_splukiwanie(int bSplukuj)
{
    g_bSplukuj = bSplukuj;
}

void nacisnij_przycisk()
{
    const WynikNacisniecia wynik =
        nacisnij(nullptr, g_iWybor, g_poziomy.data(), static_cast<DWORD>(g_poziomy.size()), g_mnoznik.data(),
                 static_cast<DWORD>(g_mnoznik.size()), szPlikTabeli);
    if (wynik != WYNIK_ZAPISANA) {
        std::fprintf(stderr, "the press wrote no table\n");
        std::abort();
    }
}

// Every timed press must end in the confirmation; anything else would time
// some other path than the save.
void pokaz_wynik(HWND hWlasciciel, WynikNacisniecia wynik, const char* szNazwa)
{
    (void)hWlasciciel;
    if (wynik != WYNIK_ZAPISANA) {
        std::fprintf(stderr, "the press ended with another message: %s %s\n", NAZWY_WYNIKOW[wynik],
                     szNazwa != nullptr ? szNazwa : "");
        std::abort();
    }
}

extern "C" int __real_fsync(int fd);

extern "C" int __wrap_fsync(int fd)
{
    struct stat st;
    if (!g_bSplukuj && fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        return 0;
    return __real_fsync(fd);
}

void postep_zapisu(unsigned long long ullZapisane, unsigned long long ullCalosc)
{
    (void)ullZapisane;
    (void)ullCalosc;
}

void postep_sprawdzania(unsigned long long ullSprawdzone, unsigned long long ullCalosc)
{
    (void)ullSprawdzone;
    (void)ullCalosc;
}
