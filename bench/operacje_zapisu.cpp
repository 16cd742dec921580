// The platform operations the save's benchmark gives the table code beside
// the real POSIX file operations: the list, the fields and the message. The
// flush is the real one too; the benchmark is linked with --wrap=fsync, so
// that the fsync of a written file can be skipped while that of a folder,
// after the rename, stays.
#include "operacje_zapisu.h"

#include "komunikaty.h"
#include "tabela.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

HWND hwnd;
HWND hCombo;
HWND hText;
HWND hText2;
HWND g_hPrzycisk;

namespace {

// Stand-ins for the window's handles: distinct, never dereferenced.
char g_kontrolki[5];

int g_iWybor = -1;
std::string g_poziomy;
std::string g_mnoznik;
int g_bSplukuj = 1;

} // namespace

void ustaw_nacisk(int iWybor, const char* szPoziomy, const char* szMnoznik)
{
    hwnd = reinterpret_cast<HWND>(&g_kontrolki[0]);
    hCombo = reinterpret_cast<HWND>(&g_kontrolki[1]);
    hText = reinterpret_cast<HWND>(&g_kontrolki[2]);
    hText2 = reinterpret_cast<HWND>(&g_kontrolki[3]);
    g_hPrzycisk = reinterpret_cast<HWND>(&g_kontrolki[4]);
    g_iWybor = iWybor;
    g_poziomy = szPoziomy;
    g_mnoznik = szMnoznik;
}

void ustaw_splukiwanie(int bSplukuj)
{
    g_bSplukuj = bSplukuj;
}

void nacisnij()
{
    komenda_generuj(g_hPrzycisk, hwnd);
    if (!zapisano) {
        std::fprintf(stderr, "the press wrote no table\n");
        std::abort();
    }
}

int indeks_wyboru(HWND hLista)
{
    return hLista == hCombo ? g_iWybor : -1;
}

char* czytaj_tekst_pola(HWND hPole, DWORD* pDlugosc)
{
    const std::string& tekst = hPole == hText ? g_poziomy : g_mnoznik;
    char* pBufor = static_cast<char*>(std::calloc(tekst.size() + 1, 1));
    if (pBufor == nullptr)
        return nullptr;
    std::memcpy(pBufor, tekst.data(), tekst.size());
    *pDlugosc = static_cast<DWORD>(tekst.size());
    return pBufor;
}

void zwolnij_tekst_pola(char* pTekst)
{
    std::free(pTekst);
}

// Every timed press must end in the confirmation; anything else would time
// some other path than the save.
void pokaz_informacje(HWND hWlasciciel, const char* szTekst, const char* szNazwa, const char* szDalej)
{
    (void)szDalej;
    if (hWlasciciel != hwnd || std::strcmp(szTekst, szWygenerowanaPrzed) != 0) {
        std::fprintf(stderr, "the press ended with another message: %s%s\n", szTekst,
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
