// The terminal on Windows. A console shows wide text right whatever its code
// page, so there the texts go out through WriteConsoleW; redirected to a file
// or a pipe they go out as UTF-8. The command line is read as wide text and
// made UTF-8, so a name or a digit the ANSI code page lacks is never mapped
// to a look-alike; names are UTF-8 from then on.
#include <windows.h>

#include <cstring>
#include <string>

#include "katalog_tekstow.h"
#include "operacje_win32.h"
#include "tabela.h"
#include "terminal.h"

namespace {

std::wstring szeroki(const char* szUtf8)
{
    const int ile = MultiByteToWideChar(CP_UTF8, 0, szUtf8, -1, nullptr, 0);
    if (ile <= 1)
        return std::wstring();
    std::wstring wynik(static_cast<std::size_t>(ile), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, szUtf8, -1, &wynik[0], ile);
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

// The C runtime's own split of the wide command line, by the same rules as
// the argv that main gets.
struct InformacjeStartowe {
    int iNowyTryb;
};
extern "C" int __wgetmainargs(int* pArgc, wchar_t*** pArgv, wchar_t*** pSrodowisko, int bWzorce,
                              InformacjeStartowe* pInformacje);

// An argument as UTF-8. A lone surrogate, which no UTF-8 holds, keeps its
// own three bytes (ED A0 80 to ED BF BF) instead of becoming U+FFFD: a name
// that holds one then converts back to no name at all and is refused, never
// taken for a look-alike with U+FFFD in it.
std::string utf8(const wchar_t* szTekst)
{
    std::string wynik;
    for (const wchar_t* p = szTekst; *p; ++p) {
        unsigned z = static_cast<unsigned>(*p) & 0xFFFF;
        const unsigned nastepny = static_cast<unsigned>(p[1]) & 0xFFFF;
        if (z >= 0xD800 && z < 0xDC00 && nastepny >= 0xDC00 && nastepny < 0xE000) {
            z = 0x10000 + ((z - 0xD800) << 10) + (nastepny - 0xDC00);
            ++p;
        }
        if (z < 0x80) {
            wynik += static_cast<char>(z);
        } else if (z < 0x800) {
            wynik += static_cast<char>(0xC0 | (z >> 6));
            wynik += static_cast<char>(0x80 | (z & 0x3F));
        } else if (z < 0x10000) {
            wynik += static_cast<char>(0xE0 | (z >> 12));
            wynik += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            wynik += static_cast<char>(0x80 | (z & 0x3F));
        } else {
            wynik += static_cast<char>(0xF0 | (z >> 18));
            wynik += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
            wynik += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            wynik += static_cast<char>(0x80 | (z & 0x3F));
        }
    }
    return wynik;
}

// Ctrl+C, Ctrl+Break and the console's closing end the program as Windows's
// own handler would, with STATUS_CONTROL_C_EXIT, but take the press's
// temporary file with them first. The system runs this on a thread of its
// own while the press goes on, hence porzuc_tymczasowy's lock. A Ctrl+C that
// whoever started the program ignores (SetConsoleCtrlHandler(NULL, TRUE),
// which a child inherits) never comes here and stays ignored.
BOOL WINAPI po_przerwaniu(DWORD dwZdarzenie)
{
    if (dwZdarzenie != CTRL_C_EVENT && dwZdarzenie != CTRL_BREAK_EVENT && dwZdarzenie != CTRL_CLOSE_EVENT)
        return FALSE;
    porzuc_tymczasowy();
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

} // namespace

char** argumenty_utf8(int* pArgc, char** argv)
{
    int argc = 0;
    wchar_t** wargv = nullptr;
    wchar_t** srodowisko = nullptr;
    InformacjeStartowe informacje = {0};
    if (__wgetmainargs(&argc, &wargv, &srodowisko, 0, &informacje) != 0 || wargv == nullptr)
        return argv;
    // Kept for the whole run: the arguments point into them.
    static std::string* teksty = new std::string[static_cast<std::size_t>(argc) + 1];
    static char** wynik = new char*[static_cast<std::size_t>(argc) + 1];
    for (int k = 0; k < argc; ++k) {
        teksty[k] = utf8(wargv[k]);
        wynik[k] = &teksty[k][0];
    }
    wynik[argc] = nullptr;
    *pArgc = argc;
    return wynik;
}

// A backslash parts folders in every name here, as / does; doubling it would
// only make every path harder to read.
const bool UKOSNIK_JEST_ZNAKIEM = false;

void przygotuj_terminal()
{
    SetConsoleCtrlHandler(po_przerwaniu, TRUE);
}

void wypisz(int iStrumien, const char* szUtf8)
{
    wypisz_szeroki(iStrumien, szeroki(szUtf8));
}

// A console is what a person watches; a redirected stream is a file or a pipe.
// A console has no name to compare, but a process has one console at most:
// the table is on it when it goes to standard output and that is the console
// too, or into a device that is a console (CON, CONOUT$). Such a device is
// open for writing only, which GetConsoleMode refuses; writing nothing to it
// as console text is what only a console takes.
int wyjscie_na_terminalu_bledow()
{
    DWORD dwZapisane = 0;
    HANDLE hUrzadzenie = urzadzenie_zapisu();
    return (szPlikTabeli == nullptr && jest_terminalem(WYJSCIE)) ||
           (hUrzadzenie != nullptr && WriteConsoleW(hUrzadzenie, L"", 0, &dwZapisane, nullptr));
}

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

int jezyk_uzytkownika()
{
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_POLISH ? JEZYK_PL : JEZYK_EN;
}

// A file is named as the system names it once every link on the way is
// followed, the file the table went into; a device (NUL, CON) by its full
// name.
std::string pelna_nazwa(const char* szNazwa)
{
    const std::wstring nazwa = szeroki(szNazwa);
    if (nazwa.empty())
        return szNazwa;
    HANDLE h = CreateFileW(nazwa.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        std::wstring koncowa(32768, L'\0');
        const DWORD dwDlugosc = GetFileType(h) == FILE_TYPE_DISK
                                    ? GetFinalPathNameByHandleW(h, &koncowa[0], 32768, FILE_NAME_NORMALIZED)
                                    : 0;
        CloseHandle(h);
        if (dwDlugosc > 0 && dwDlugosc < 32768) {
            koncowa.resize(dwDlugosc);
            // \\?\C:\... and \\?\UNC\server\... as a person writes them, where
            // that names the same file: a last part such as NUL or nul.txt
            // would name a device without the prefix, and keeps it.
            std::wstring krotka = koncowa;
            if (koncowa.compare(0, 8, L"\\\\?\\UNC\\") == 0)
                krotka = L"\\" + koncowa.substr(7);
            else if (koncowa.compare(0, 4, L"\\\\?\\") == 0)
                krotka = koncowa.substr(4);
            WCHAR szTa[32768];
            const DWORD dwTa = GetFullPathNameW(krotka.c_str(), 32768, szTa, nullptr);
            return utf8(dwTa > 0 && dwTa < 32768 && krotka == szTa ? krotka.c_str() : koncowa.c_str());
        }
    }
    const DWORD ile = GetFullPathNameW(nazwa.c_str(), 0, nullptr, nullptr);
    if (ile == 0)
        return szNazwa;
    std::wstring pelna(ile, L'\0');
    const DWORD dlugosc = GetFullPathNameW(nazwa.c_str(), ile, &pelna[0], nullptr);
    if (dlugosc == 0 || dlugosc >= ile)
        return szNazwa;
    pelna.resize(dlugosc);
    return utf8(pelna.c_str());
}

int czytaj_plik(const char* szNazwa, std::string* pTresc, unsigned long* pulKod)
{
    *pulKod = 0;
    HANDLE h = CreateFileW(szeroki(szNazwa).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        *pulKod = GetLastError();
        return 0;
    }
    pTresc->clear();
    char bufor[65536];
    for (;;) {
        DWORD dwPrzeczytane = 0;
        if (!ReadFile(h, bufor, sizeof bufor, &dwPrzeczytane, nullptr)) {
            *pulKod = GetLastError();
            CloseHandle(h);
            return 0;
        }
        if (dwPrzeczytane == 0)
            break;
        pTresc->append(bufor, dwPrzeczytane);
    }
    CloseHandle(h);
    return 1;
}

// The system's words in the language asked for where Windows has that
// language's messages, else in its own default; without the line break
// FormatMessage ends them with.
std::string powod_bledu(unsigned long ulKod, int iJezyk)
{
    if (ulKod == 0)
        return std::string();
    const DWORD dwJezyk = MAKELANGID(iJezyk == JEZYK_PL ? LANG_POLISH : LANG_ENGLISH,
                                     iJezyk == JEZYK_PL ? SUBLANG_DEFAULT : SUBLANG_ENGLISH_US);
    const DWORD dwFlagi = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    wchar_t szTekst[512];
    DWORD n = FormatMessageW(dwFlagi, nullptr, ulKod, dwJezyk, szTekst, sizeof szTekst / sizeof szTekst[0], nullptr);
    if (n == 0)
        n = FormatMessageW(dwFlagi, nullptr, ulKod, 0, szTekst, sizeof szTekst / sizeof szTekst[0], nullptr);
    while (n > 0 && (szTekst[n - 1] == L'\r' || szTekst[n - 1] == L'\n' || szTekst[n - 1] == L' '))
        --n;
    szTekst[n] = L'\0';
    return utf8(szTekst);
}
