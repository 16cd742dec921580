// The terminal on Windows. A console shows wide text right whatever its code
// page, so there the texts go out through WriteConsoleW; redirected to a file
// or a pipe they go out as UTF-8. Names come from the system as ANSI text.
#include <windows.h>

#include <cstring>
#include <string>

#include "terminal.h"

namespace {

std::wstring szeroki(const char* szTekst, UINT uStrona)
{
    const int ile = MultiByteToWideChar(uStrona, 0, szTekst, -1, nullptr, 0);
    if (ile <= 1)
        return std::wstring();
    std::wstring wynik(static_cast<std::size_t>(ile), L'\0');
    MultiByteToWideChar(uStrona, 0, szTekst, -1, &wynik[0], ile);
    wynik.resize(static_cast<std::size_t>(ile - 1));
    return wynik;
}

void wypisz_szeroki(int iStrumien, const std::wstring& tekst)
{
    HANDLE h = GetStdHandle(iStrumien == WYJSCIE ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (h == nullptr || h == INVALID_HANDLE_VALUE || tekst.empty())
        return;
    DWORD dwTryb = 0;
    DWORD dwZapisane = 0;
    if (GetConsoleMode(h, &dwTryb)) {
        WriteConsoleW(h, tekst.data(), static_cast<DWORD>(tekst.size()), &dwZapisane, nullptr);
        return;
    }
    const int ile = WideCharToMultiByte(CP_UTF8, 0, tekst.data(), static_cast<int>(tekst.size()), nullptr, 0,
                                        nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(ile), '\0');
    WideCharToMultiByte(CP_UTF8, 0, tekst.data(), static_cast<int>(tekst.size()), &utf8[0], ile, nullptr, nullptr);
    WriteFile(h, utf8.data(), static_cast<DWORD>(utf8.size()), &dwZapisane, nullptr);
}

} // namespace

void przygotuj_terminal()
{
}

void wypisz(int iStrumien, const char* szUtf8)
{
    wypisz_szeroki(iStrumien, szeroki(szUtf8, CP_UTF8));
}

void wypisz_nazwe(int iStrumien, const char* szNazwa)
{
    wypisz_szeroki(iStrumien, szeroki(szNazwa, CP_ACP));
}

// A console is what a person watches; a redirected stream is a file or a pipe.
int jest_terminalem(int iStrumien)
{
    HANDLE h = GetStdHandle(iStrumien == WYJSCIE ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD dwTryb = 0;
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &dwTryb);
}

unsigned long long milisekundy()
{
    return GetTickCount64();
}
