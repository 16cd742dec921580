// The file and memory operations of the table code over Win32, shared by the
// window program and the terminal program: each a thin call of the Win32
// function, with its failure turned into what the table code expects.
#include <windows.h>

#include "tabela.h"

// VirtualAlloc rather than the C heap: the table text can take gigabytes, and
// its pages are committed zero-filled and go straight back to the system.
char* przydziel_pamiec(std::size_t rozmiar)
{
    return static_cast<char*>(VirtualAlloc(nullptr, rozmiar == 0 ? 1 : rozmiar, MEM_COMMIT | MEM_RESERVE,
                                           PAGE_READWRITE));
}

void zwolnij_pamiec(char* pBlok)
{
    VirtualFree(pBlok, 0, MEM_RELEASE);
}

unsigned long identyfikator_procesu()
{
    return GetCurrentProcessId();
}

int rozpoznaj_wyjscie(const char* szNazwa, char* szCel, std::size_t iMiejsce, std::size_t* piNazwa)
{
    const std::size_t dlugosc = lstrlenA(szNazwa);
    if (dlugosc + 1 > iMiejsce)
        return WYJSCIE_NIEDOSTEPNE;
    lstrcpynA(szCel, szNazwa, static_cast<int>(iMiejsce));
    *piNazwa = 0;
    for (std::size_t k = 0; k < dlugosc; ++k)
        if (szCel[k] == '\\' || szCel[k] == '/' || szCel[k] == ':')
            *piNazwa = k + 1;
    const DWORD dwAtrybuty = GetFileAttributesA(szNazwa);
    if (dwAtrybuty == INVALID_FILE_ATTRIBUTES)
        return WYJSCIE_PLIK;
    if (dwAtrybuty & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
        return WYJSCIE_NIEDOSTEPNE;
    return WYJSCIE_PLIK;
}

// CREATE_NEW: an existing file of the name, or a link of it, is never
// opened, truncated or written through.
HANDLE utworz_plik(const char* szNazwa, int* pbIstnieje)
{
    HANDLE hPlik = CreateFileA(szNazwa, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, 0, nullptr);
    if (hPlik != INVALID_HANDLE_VALUE)
        return hPlik;
    // A folder of the name may be refused as access denied rather than as
    // existing; it is taken all the same.
    const DWORD dwBlad = GetLastError();
    *pbIstnieje = dwBlad == ERROR_FILE_EXISTS || dwBlad == ERROR_ALREADY_EXISTS ||
                  GetFileAttributesA(szNazwa) != INVALID_FILE_ATTRIBUTES;
    return nullptr;
}

int przejmij_tozsamosc(HANDLE hPlik, const char* szWzor)
{
    (void)hPlik;
    (void)szWzor;
    return 1;
}

// Setting the end of file far out makes the file system find room for the
// whole table now; the writes then fill it from the start.
int zarezerwuj_miejsce(HANDLE hPlik, unsigned long long ullDlugosc)
{
    LARGE_INTEGER liKoniec, liPoczatek;
    liKoniec.QuadPart = static_cast<LONGLONG>(ullDlugosc);
    liPoczatek.QuadPart = 0;
    return SetFilePointerEx(hPlik, liKoniec, nullptr, FILE_BEGIN) && SetEndOfFile(hPlik) &&
           SetFilePointerEx(hPlik, liPoczatek, nullptr, FILE_BEGIN);
}

HANDLE otworz_urzadzenie(const char* szNazwa)
{
    HANDLE hPlik = CreateFileA(szNazwa, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                               nullptr);
    return hPlik == INVALID_HANDLE_VALUE ? nullptr : hPlik;
}

HANDLE wyjscie_standardowe()
{
    HANDLE hWyjscie = GetStdHandle(STD_OUTPUT_HANDLE);
    return hWyjscie == INVALID_HANDLE_VALUE ? nullptr : hWyjscie;
}

int zapisz_blok(HANDLE hPlik, const char* pDane, DWORD dwIle, DWORD* pdwZapisane)
{
    return WriteFile(hPlik, pDane, dwIle, pdwZapisane, nullptr) != FALSE;
}

int splucz_plik(HANDLE hPlik)
{
    return FlushFileBuffers(hPlik) != FALSE;
}

int zamknij_plik(HANDLE hPlik)
{
    return CloseHandle(hPlik) != FALSE;
}

// MOVEFILE_WRITE_THROUGH: the call returns once the rename is on disk. A scanner
// or indexer holding the target open shows as one of the two refusals that
// are worth trying again.
int zastap_plik(const char* szZrodlo, const char* szCel)
{
    if (MoveFileExA(szZrodlo, szCel, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return ZASTAPIONY;
    const DWORD dwBlad = GetLastError();
    return dwBlad == ERROR_ACCESS_DENIED || dwBlad == ERROR_SHARING_VIOLATION ? ODMOWA_CHWILOWA : ODMOWA;
}

void usun_plik(const char* szNazwa)
{
    DeleteFileA(szNazwa);
}

void odczekaj(unsigned long ulMs)
{
    Sleep(ulMs);
}
