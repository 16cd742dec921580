// Platform operations (tabela.h) of the Windows front ends: the window
// program, beside its own (okno/operacje_okna.cpp), and quorvel-cli.exe.
//
// The file and memory operations of the table code over Win32, shared by the
// window program and the terminal program: each a thin call of the Win32
// function, with its failure turned into what the table code expects.
//
// Names reach these operations as bytes in the program's own code page: the
// window's ANSI code page, or UTF-8 in quorvel-cli, which reads its command
// line as wide text (built with QUORVEL_NAZWY_UTF8). Either way they are made
// wide here and given to the wide functions as full \\?\ paths, so that the
// name of a file is exactly the name given, of any length the disk allows.
#include <windows.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "linux_pod_wine.h"
#include "operacje_win32.h"
#include "tabela.h"

namespace {

#ifdef QUORVEL_NAZWY_UTF8
const UINT STRONA_NAZW = CP_UTF8;
#else
const UINT STRONA_NAZW = CP_ACP;
#endif

// A chain of links longer than this is taken for a loop, as Windows takes one.
const int NAJWIECEJ_DOWIAZAN = 31;

std::wstring szeroka(const char* szNazwa)
{
    const int ile = MultiByteToWideChar(STRONA_NAZW, MB_ERR_INVALID_CHARS, szNazwa, -1, nullptr, 0);
    if (ile <= 1)
        return std::wstring();
    std::wstring wynik(static_cast<std::size_t>(ile), L'\0');
    MultiByteToWideChar(STRONA_NAZW, MB_ERR_INVALID_CHARS, szNazwa, -1, &wynik[0], ile);
    wynik.resize(static_cast<std::size_t>(ile - 1));
    return wynik;
}

// The name back in the program's code page; false when a character of it has
// no byte there, so that the name would stand for another file.
bool waska(const std::wstring& nazwa, std::string* pWynik)
{
    BOOL bZastepczy = FALSE;
    BOOL* pbZastepczy = STRONA_NAZW == CP_UTF8 ? nullptr : &bZastepczy;
    const DWORD dwFlagi = STRONA_NAZW == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    const int ile = WideCharToMultiByte(STRONA_NAZW, dwFlagi, nazwa.c_str(), -1, nullptr, 0, nullptr, pbZastepczy);
    if (ile <= 0 || bZastepczy)
        return false;
    pWynik->assign(static_cast<std::size_t>(ile), '\0');
    WideCharToMultiByte(STRONA_NAZW, dwFlagi, nazwa.c_str(), -1, &(*pWynik)[0], ile, nullptr, pbZastepczy);
    pWynik->resize(static_cast<std::size_t>(ile - 1));
    return !bZastepczy;
}

// The full path, \\?\ first, which lifts MAX_PATH and takes the name as it
// is: no trailing dot or space dropped, no device name looked for. A name
// given so already, or a device's \\.\ name, stays as it is.
std::wstring pelna(const std::wstring& nazwa)
{
    if (nazwa.compare(0, 2, L"\\\\") == 0)
        return nazwa;
    const DWORD dwIle = GetFullPathNameW(nazwa.c_str(), 0, nullptr, nullptr);
    if (dwIle == 0)
        return nazwa;
    std::wstring wynik(dwIle, L'\0');
    const DWORD dwDlugosc = GetFullPathNameW(nazwa.c_str(), dwIle, &wynik[0], nullptr);
    wynik.resize(dwDlugosc);
    if (wynik.compare(0, 4, L"\\\\.\\") == 0)
        return wynik;
    if (wynik.compare(0, 2, L"\\\\") == 0)
        return L"\\\\?\\UNC\\" + wynik.substr(2);
    return L"\\\\?\\" + wynik;
}

std::wstring pelna(const char* szNazwa)
{
    return pelna(szeroka(szNazwa));
}

// CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, also with an extension or
// a folder before them: devices, whatever the folder. A name in the system's
// own spelling, \\?\ or \\.\ first, is taken as it stands: \\?\C:\d\NUL is
// a file of that name, \\.\NUL the device, and what it is is told by what
// opening it finds.
bool nazwa_urzadzenia(const std::wstring& nazwa)
{
    if (nazwa.compare(0, 2, L"\\\\") == 0)
        return false;
    const std::size_t poczatek = nazwa.find_last_of(L"\\/:");
    std::wstring czesc = nazwa.substr(poczatek == std::wstring::npos ? 0 : poczatek + 1);
    czesc = czesc.substr(0, czesc.find(L'.'));
    while (!czesc.empty() && czesc.back() == L' ')
        czesc.pop_back();
    CharUpperBuffW(&czesc[0], static_cast<DWORD>(czesc.size()));
    if (czesc == L"CON" || czesc == L"PRN" || czesc == L"AUX" || czesc == L"NUL" || czesc == L"CONIN$" ||
        czesc == L"CONOUT$")
        return true;
    return czesc.size() == 4 && (czesc.compare(0, 3, L"COM") == 0 || czesc.compare(0, 3, L"LPT") == 0) &&
           czesc[3] >= L'1' && czesc[3] <= L'9';
}

// A name of the system's device namespace, \\.\X or \\?\X with no folder in
// X (\\.\NUL, \\?\COM5, \\.\PhysicalDrive0, \\.\C:), which is also what the
// full path of a device name such as NUL: or COM5: is: a device, whatever
// the name is made to stand for, so never a file to replace.
bool nazwa_w_urzadzeniach(const std::wstring& sciezka)
{
    return (sciezka.compare(0, 4, L"\\\\.\\") == 0 || sciezka.compare(0, 4, L"\\\\?\\") == 0) &&
           sciezka.find(L'\\', 4) == std::wstring::npos;
}

// The reparse data of a symbolic link, as FSCTL_GET_REPARSE_POINT gives it
// (the driver kit's REPARSE_DATA_BUFFER, of which the SDK has no copy).
struct DaneDowiazania {
    DWORD dwZnacznik;
    WORD wDlugosc;
    WORD wZarezerwowane;
    WORD wPrzesuniecieZastepczej;
    WORD wDlugoscZastepczej;
    WORD wPrzesuniecieWyswietlanej;
    WORD wDlugoscWyswietlanej;
    ULONG ulFlagi;
    WCHAR sciezka[1];
};
const DWORD ZNACZNIK_DOWIAZANIA = 0xA000000C; // IO_REPARSE_TAG_SYMLINK
const ULONG DOWIAZANIE_WZGLEDNE = 1;          // SYMLINK_FLAG_RELATIVE
const DWORD POBIERZ_DOWIAZANIE = 0x000900A8;  // FSCTL_GET_REPARSE_POINT

// Where the link sciezka points, when it is a symbolic link; a target that
// is not there cannot be opened through it, so it is read from the link.
bool cel_dowiazania(const std::wstring& sciezka, std::wstring* pCel)
{
    HANDLE h = CreateFileW(sciezka.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    union {
        DaneDowiazania dane;
        BYTE bajty[MAXIMUM_REPARSE_DATA_BUFFER_SIZE];
    } bufor;
    DWORD dwIle = 0;
    const BOOL bJest = DeviceIoControl(h, POBIERZ_DOWIAZANIE, nullptr, 0, &bufor, sizeof bufor, &dwIle, nullptr);
    CloseHandle(h);
    if (!bJest || bufor.dane.dwZnacznik != ZNACZNIK_DOWIAZANIA)
        return false;
    const WCHAR* pPoczatek = bufor.dane.sciezka + bufor.dane.wPrzesuniecieWyswietlanej / sizeof(WCHAR);
    std::wstring cel(pPoczatek, bufor.dane.wDlugoscWyswietlanej / sizeof(WCHAR));
    if (cel.empty())
        return false;
    if (bufor.dane.ulFlagi & DOWIAZANIE_WZGLEDNE)
        cel = sciezka.substr(0, sciezka.find_last_of(L'\\') + 1) + cel;
    *pCel = pelna(cel);
    return true;
}

bool ta_sama_sciezka(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                TRUE) == CSTR_EQUAL;
}

bool pod_wine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Under Wine the Wine server opens every name for the program, and a Unix
// link through /proc/self (/dev/stdout, /dev/stderr, /dev/fd/N,
// /proc/self/fd/N) leads there to the server's own descriptors: its log, its
// lock file, files other programs have open. GetFileAttributesExW is answered
// in this process instead, and follows such a link to this program's own.
struct Widziany {
    BOOL bJest; // a file or a folder is there (Wine tells nothing of devices and pipes)
    WIN32_FILE_ATTRIBUTE_DATA dane;
};

Widziany widziany_tutaj(const std::wstring& sciezka)
{
    Widziany w;
    w.bJest = GetFileAttributesExW(sciezka.c_str(), GetFileExInfoStandard, &w.dane);
    return w;
}

bool zgodny(const Widziany& w, const BY_HANDLE_FILE_INFORMATION& info)
{
    return w.bJest && w.dane.dwFileAttributes == info.dwFileAttributes &&
           w.dane.nFileSizeHigh == info.nFileSizeHigh && w.dane.nFileSizeLow == info.nFileSizeLow &&
           CompareFileTime(&w.dane.ftCreationTime, &info.ftCreationTime) == 0 &&
           CompareFileTime(&w.dane.ftLastAccessTime, &info.ftLastAccessTime) == 0 &&
           CompareFileTime(&w.dane.ftLastWriteTime, &info.ftLastWriteTime) == 0;
}

// A file of which this process tells other sizes, times or attributes than
// the handle the server opened is not the file the name stands for here,
// nor is a device or a pipe where this process finds a file; nor is one of
// the program's own standard streams, which Windows would not let be
// renamed over either (a server the program started itself shares them, and
// finds them behind /proc/self too). This process looks before the open and
// after it, and one of the two must agree: another program's save may
// replace the file between the open and one look, not both.
bool ten_sam_pod_wine(const std::wstring& sciezka, HANDLE h, DWORD dwTyp, const Widziany& przed)
{
    const Widziany po = widziany_tutaj(sciezka);
    if (dwTyp != FILE_TYPE_DISK)
        return !przed.bJest || !po.bJest;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(h, &info) || !(zgodny(przed, info) || zgodny(po, info)))
        return false;
    // Wine gives a standard stream's identity without its volume's.
    FILE_ID_INFO id;
    if (!GetFileInformationByHandleEx(h, FileIdInfo, &id, sizeof id))
        return false;
    for (DWORD dwStrumien : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        FILE_ID_INFO idStrumienia;
        HANDLE hStrumien = GetStdHandle(dwStrumien);
        if (hStrumien != nullptr && hStrumien != INVALID_HANDLE_VALUE &&
            GetFileInformationByHandleEx(hStrumien, FileIdInfo, &idStrumienia, sizeof idStrumienia) &&
            std::memcmp(&idStrumienia.FileId, &id.FileId, sizeof id.FileId) == 0)
            return false;
    }
    return true;
}

// A name that ends in \ or /, or in a last part . or .., names a folder,
// whatever stands there: the system would drop that end and find the file
// or the link before it, which the name does not mean.
bool nazwa_folderu(const std::wstring& nazwa)
{
    std::size_t koniec = nazwa.size();
    if (koniec > 0 && (nazwa[koniec - 1] == L'\\' || nazwa[koniec - 1] == L'/'))
        return true;
    while (koniec > 0 && nazwa[koniec - 1] == L'.')
        --koniec;
    const std::size_t kropki = nazwa.size() - koniec;
    return (kropki == 1 || kropki == 2) && (koniec == 0 || nazwa[koniec - 1] == L'\\' || nazwa[koniec - 1] == L'/');
}

int kopiuj_cel(const char* szNazwa, char* szCel, std::size_t iMiejsce, std::size_t* piNazwa)
{
    const std::size_t dlugosc = lstrlenA(szNazwa);
    if (dlugosc + 1 > iMiejsce)
        return 0;
    CopyMemory(szCel, szNazwa, dlugosc + 1);
    *piNazwa = 0;
    for (std::size_t k = 0; k < dlugosc; ++k)
        if (szCel[k] == '\\' || szCel[k] == '/' || szCel[k] == ':')
            *piNazwa = k + 1;
    return 1;
}

// The temporary file that exists now, for porzuc_tymczasowy on another
// thread: its full name, and its handle while it is open. The press holds
// the lock while it makes, closes, renames or removes the file, so that the
// other thread sees the file either before or after each of these, and never
// a handle that is being closed.
SRWLOCK g_blokadaTymczasowego = SRWLOCK_INIT;
std::wstring g_tymczasowy;
HANDLE g_hTymczasowy;

HANDLE g_hUrzadzenie;

} // namespace

// The lock is taken and kept: the press waits at its next step on the file
// until the process ends. An open file is marked to go when its handle is
// closed, which the process's end does; marking it through the press's own
// handle needs no second handle, which the file's sharing (reading only)
// would refuse, and no closing of a handle the press may be writing through.
void porzuc_tymczasowy()
{
    AcquireSRWLockExclusive(&g_blokadaTymczasowego);
    if (g_hTymczasowy != nullptr) {
        FILE_DISPOSITION_INFO usun = {TRUE};
        SetFileInformationByHandle(g_hTymczasowy, FileDispositionInfo, &usun, sizeof usun);
    } else if (!g_tymczasowy.empty()) {
        DeleteFileW(g_tymczasowy.c_str());
    }
}

// VirtualAlloc rather than the C heap: a press asks for one block of the text,
// ROZMIAR_BLOKU (4 MiB) or the whole text when it is shorter, whatever the
// table's size; its pages are committed zero-filled and go straight back to
// the system once the text is written.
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

namespace {

// The reason of a failure, for the message, unless an earlier one of the
// same save has given its own; returns 0, the failure, to pass on.
int niepowodzenie(DWORD dwBlad)
{
    if (ulKodBledu == 0)
        ulKodBledu = dwBlad;
    return 0;
}

int niedostepne(DWORD dwBlad)
{
    niepowodzenie(dwBlad);
    return WYJSCIE_NIEDOSTEPNE;
}

} // namespace

// The name is opened as it is, following every link (a query handle, which
// no other program's sharing can refuse): its type tells a device from a
// file, and the final path names the file a link stands for. A link whose
// target is not there is read link by link, and the target made, as a
// shell's > would make it.
int rozpoznaj_wyjscie(const char* szNazwa, char* szCel, std::size_t iMiejsce, std::size_t* piNazwa)
{
    const std::wstring nazwa = szeroka(szNazwa);
    // A name that ends like a folder's names one, which is not written:
    // access denied, as Windows itself says of writing a folder.
    if (nazwa.empty() || nazwa_folderu(nazwa))
        return niedostepne(nazwa.empty() ? ERROR_INVALID_NAME : ERROR_ACCESS_DENIED);
    if (nazwa_urzadzenia(nazwa))
        return kopiuj_cel(szNazwa, szCel, iMiejsce, piNazwa) ? WYJSCIE_URZADZENIE : WYJSCIE_NIEDOSTEPNE;
    const std::wstring podana = pelna(nazwa);
    if (nazwa_w_urzadzeniach(podana))
        return kopiuj_cel(szNazwa, szCel, iMiejsce, piNazwa) ? WYJSCIE_URZADZENIE : WYJSCIE_NIEDOSTEPNE;
    std::wstring sciezka = podana;
    const bool bPodWine = pod_wine();
    // Under Wine the Unix file behind the name is looked at first, with the
    // native program's rules; a link that points nowhere gets its target made.
    std::string koniec;
    std::wstring nowyCel;
    DWORD dwOdmowy = 0;
    const int iPodWine = bPodWine ? sprawdz_pod_wine(podana, &koniec, &nowyCel, &dwOdmowy) : POD_WINE_NIEZNANE;
    if (iPodWine == POD_WINE_ODMOWA)
        return niedostepne(dwOdmowy);
    if (iPodWine == POD_WINE_NOWY_CEL)
        sciezka = pelna(nowyCel);
    for (int skok = 0; iPodWine != POD_WINE_NOWY_CEL; ++skok) {
        const Widziany przed = bPodWine ? widziany_tutaj(sciezka) : Widziany{};
        HANDLE h = CreateFileW(sciezka.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD dwBlad = GetLastError();
            if (dwBlad != ERROR_FILE_NOT_FOUND && dwBlad != ERROR_PATH_NOT_FOUND)
                return niedostepne(dwBlad);
            std::wstring cel;
            if (!cel_dowiazania(sciezka, &cel))
                break; // nothing there yet: the file is made new
            if (skok == NAJWIECEJ_DOWIAZAN)
                return niedostepne(ERROR_CANT_RESOLVE_FILENAME);
            sciezka = cel;
            continue;
        }
        const DWORD dwTyp = GetFileType(h);
        BY_HANDLE_FILE_INFORMATION info;
        const BOOL bInfo = GetFileInformationByHandle(h, &info);
        const bool bTenSam = !bPodWine || ten_sam_pod_wine(sciezka, h, dwTyp, przed);
        WCHAR koncowa[32768];
        const DWORD dwKoncowa = GetFinalPathNameByHandleW(h, koncowa, 32768, FILE_NAME_NORMALIZED);
        CloseHandle(h);
        if (!bTenSam)
            return niedostepne(ERROR_ACCESS_DENIED);
        if (dwTyp != FILE_TYPE_DISK)
            return kopiuj_cel(szNazwa, szCel, iMiejsce, piNazwa) ? WYJSCIE_URZADZENIE : WYJSCIE_NIEDOSTEPNE;
        // A read-only file is refused for good at once, not retried as a file
        // another program holds open for a moment.
        if (!bInfo)
            return niedostepne(GetLastError());
        // Access denied is what Windows itself says of writing either.
        if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
            return niedostepne(ERROR_ACCESS_DENIED);
        if (dwKoncowa > 0 && dwKoncowa < 32768)
            sciezka.assign(koncowa, dwKoncowa);
        break;
    }
    // The server opened the name by its text after the walk: what it found
    // must be where the walk ended, walked again, or another user has
    // swapped a link in meanwhile (a new name in a sticky folder, say).
    if (iPodWine == POD_WINE_DOZWOLONE) {
        std::string koniecPo;
        std::wstring nic;
        if (sprawdz_pod_wine(sciezka, &koniecPo, &nic, &dwOdmowy) != POD_WINE_DOZWOLONE || koniecPo != koniec)
            return niedostepne(ERROR_ACCESS_DENIED);
    }
    // The name itself when it is the file; the link's final file otherwise.
    if (ta_sama_sciezka(sciezka, podana))
        return kopiuj_cel(szNazwa, szCel, iMiejsce, piNazwa) ? WYJSCIE_PLIK : WYJSCIE_NIEDOSTEPNE;
    std::string cel;
    if (!waska(sciezka, &cel))
        return WYJSCIE_NIEDOSTEPNE; // no name in this code page stands for that file
    return kopiuj_cel(cel.c_str(), szCel, iMiejsce, piNazwa) ? WYJSCIE_PLIK : WYJSCIE_NIEDOSTEPNE;
}

// CREATE_NEW: an existing file of the name, or a link of it, is never
// opened, truncated or written through. DELETE lets porzuc_tymczasowy mark
// the file through this handle.
HANDLE utworz_plik(const char* szNazwa, int* pbIstnieje)
{
    const std::wstring sciezka = pelna(szNazwa);
    AcquireSRWLockExclusive(&g_blokadaTymczasowego);
    HANDLE hPlik =
        CreateFileW(sciezka.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, CREATE_NEW, 0, nullptr);
    const DWORD dwBlad = GetLastError();
    if (hPlik != INVALID_HANDLE_VALUE) {
        g_tymczasowy = sciezka;
        g_hTymczasowy = hPlik;
    }
    ReleaseSRWLockExclusive(&g_blokadaTymczasowego);
    if (hPlik != INVALID_HANDLE_VALUE)
        return hPlik;
    // A folder of the name may be refused as access denied rather than as
    // existing; it is taken all the same.
    *pbIstnieje = dwBlad == ERROR_FILE_EXISTS || dwBlad == ERROR_ALREADY_EXISTS ||
                  GetFileAttributesW(sciezka.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (!*pbIstnieje)
        niepowodzenie(dwBlad);
    return nullptr;
}

// What a new file can take of the old one here is its attributes: hidden,
// system, not indexed. Its access rights are those the folder gives a new
// file; under Wine on Linux it takes the old file's Unix owner and mode too.
int przejmij_tozsamosc(HANDLE hPlik, const char* szWzor)
{
    if (!przejmij_pod_wine(hPlik, g_tymczasowy))
        return niepowodzenie(ERROR_ACCESS_DENIED);
    const DWORD dwAtrybuty = GetFileAttributesW(pelna(szWzor).c_str());
    if (dwAtrybuty == INVALID_FILE_ATTRIBUTES)
        return 1;
    FILE_BASIC_INFO info = {};
    info.FileAttributes =
        dwAtrybuty & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    if (info.FileAttributes == 0)
        return 1;
    info.FileAttributes |= FILE_ATTRIBUTE_ARCHIVE;
    return SetFileInformationByHandle(hPlik, FileBasicInfo, &info, sizeof info) != FALSE || niepowodzenie(GetLastError());
}

// Setting the end of file far out makes the file system find room for the
// whole table now; the writes then fill it from the start.
int zarezerwuj_miejsce(HANDLE hPlik, unsigned long long ullDlugosc)
{
    LARGE_INTEGER liKoniec, liPoczatek;
    liKoniec.QuadPart = static_cast<LONGLONG>(ullDlugosc);
    liPoczatek.QuadPart = 0;
    return (SetFilePointerEx(hPlik, liKoniec, nullptr, FILE_BEGIN) && SetEndOfFile(hPlik) &&
            SetFilePointerEx(hPlik, liPoczatek, nullptr, FILE_BEGIN)) ||
           niepowodzenie(GetLastError());
}

// What the open finds is looked at again: a file on a disk (a system where
// nul.txt is a file, one put in place since the first look, a disk or a
// volume by its \\.\ name) is never written into in place, where the table
// would overwrite the start of it and leave the rest.
HANDLE otworz_urzadzenie(const char* szNazwa)
{
    HANDLE hPlik = CreateFileW(szeroka(szNazwa).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    if (hPlik == INVALID_HANDLE_VALUE) {
        niepowodzenie(GetLastError());
        return nullptr;
    }
    if (GetFileType(hPlik) == FILE_TYPE_DISK) {
        // A device name that opens a file on a disk is not written over in place.
        niepowodzenie(ERROR_ACCESS_DENIED);
        CloseHandle(hPlik);
        return nullptr;
    }
    g_hUrzadzenie = hPlik;
    return hPlik;
}

HANDLE urzadzenie_zapisu()
{
    return g_hUrzadzenie;
}

HANDLE wyjscie_standardowe()
{
    HANDLE hWyjscie = GetStdHandle(STD_OUTPUT_HANDLE);
    return hWyjscie == INVALID_HANDLE_VALUE ? nullptr : hWyjscie;
}

// A pipe's WriteFile waits until the reader has taken it all, so every block
// goes out whole or fails.
int zapisz_blok(HANDLE hPlik, const char* pDane, DWORD dwIle, DWORD* pdwZapisane)
{
    return WriteFile(hPlik, pDane, dwIle, pdwZapisane, nullptr) != FALSE || niepowodzenie(GetLastError());
}

int splucz_plik(HANDLE hPlik)
{
    return FlushFileBuffers(hPlik) != FALSE || niepowodzenie(GetLastError());
}

int zamknij_plik(HANDLE hPlik)
{
    AcquireSRWLockExclusive(&g_blokadaTymczasowego);
    if (hPlik == g_hTymczasowy)
        g_hTymczasowy = nullptr;
    if (hPlik == g_hUrzadzenie)
        g_hUrzadzenie = nullptr;
    const BOOL bZamkniety = CloseHandle(hPlik);
    ReleaseSRWLockExclusive(&g_blokadaTymczasowego);
    return bZamkniety != FALSE || niepowodzenie(GetLastError());
}

// MOVEFILE_WRITE_THROUGH: the call returns once the rename is on disk. A scanner
// or indexer holding the target open shows as one of the two refusals that
// are worth trying again; access denied to a folder or a read-only file that
// has come in place meanwhile is for good.
int zastap_plik(const char* szZrodlo, const char* szCel)
{
    const std::wstring cel = pelna(szCel);
    const std::wstring zrodlo = pelna(szZrodlo);
    AcquireSRWLockExclusive(&g_blokadaTymczasowego);
    const BOOL bZastapiony =
        MoveFileExW(zrodlo.c_str(), cel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    const DWORD dwBlad = GetLastError();
    if (bZastapiony)
        g_tymczasowy.clear();
    ReleaseSRWLockExclusive(&g_blokadaTymczasowego);
    if (bZastapiony)
        return ZASTAPIONY;
    if (dwBlad == ERROR_SHARING_VIOLATION)
        return ODMOWA_CHWILOWA;
    if (dwBlad != ERROR_ACCESS_DENIED) {
        niepowodzenie(dwBlad);
        return ODMOWA;
    }
    const DWORD dwAtrybuty = GetFileAttributesW(cel.c_str());
    if (dwAtrybuty != INVALID_FILE_ATTRIBUTES && !(dwAtrybuty & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return ODMOWA_CHWILOWA;
    niepowodzenie(dwBlad);
    return ODMOWA;
}

void usun_plik(const char* szNazwa)
{
    const std::wstring sciezka = pelna(szNazwa);
    AcquireSRWLockExclusive(&g_blokadaTymczasowego);
    DeleteFileW(sciezka.c_str());
    g_tymczasowy.clear();
    ReleaseSRWLockExclusive(&g_blokadaTymczasowego);
}

void odczekaj(unsigned long ulMs)
{
    Sleep(ulMs);
}
