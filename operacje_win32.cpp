// The platform operations of the table code, each a thin call of Win32 with
// its failure turned into what the table code expects (NULL or 0).
#include <windows.h>

#include "tabela.h"

int indeks_wyboru(HWND hLista)
{
    return static_cast<int>(SendMessageA(hLista, CB_GETCURSEL, 0, 0));
}

char* czytaj_tekst_pola(HWND hPole, DWORD* pDlugosc)
{
    const int dlugosc = GetWindowTextLengthA(hPole);
    char* pTekst = static_cast<char*>(GlobalAlloc(GMEM_ZEROINIT, static_cast<SIZE_T>(dlugosc) + 1));
    if (pTekst == nullptr)
        return nullptr;
    GetWindowTextA(hPole, pTekst, dlugosc + 1);
    *pDlugosc = static_cast<DWORD>(dlugosc);
    return pTekst;
}

void zwolnij_tekst_pola(char* pTekst)
{
    GlobalFree(pTekst);
}

void pokaz_informacje(HWND hWlasciciel, const char* szTekst)
{
    MessageBoxA(hWlasciciel, szTekst, "Hhihih", MB_ICONINFORMATION);
}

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

HANDLE utworz_plik(const char* szNazwa)
{
    HANDLE hPlik = CreateFileA(szNazwa, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    return hPlik == INVALID_HANDLE_VALUE ? nullptr : hPlik;
}

int zapisz_blok(HANDLE hPlik, const char* pDane, DWORD dwIle, DWORD* pdwZapisane)
{
    return WriteFile(hPlik, pDane, dwIle, pdwZapisane, nullptr) != FALSE;
}

int zamknij_plik(HANDLE hPlik)
{
    return CloseHandle(hPlik) != FALSE;
}

int zastap_plik(const char* szZrodlo, const char* szCel)
{
    return MoveFileExA(szZrodlo, szCel, MOVEFILE_REPLACE_EXISTING) != FALSE;
}

void usun_plik(const char* szNazwa)
{
    DeleteFileA(szNazwa);
}
