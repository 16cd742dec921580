// The Unix file behind an output's Windows name, under Wine on Linux.
//
// Under Wine the Wine server opens every name for the program, and follows
// every Unix link on the way as the kernel lets it. Where the machine has the
// kernel's fs.protected_symlinks, protected_regular and protected_fifos at 0,
// nothing stops a link of another user's in a sticky folder everyone may write
// in (/tmp) from sending root's table over root's own files, which the native
// program refuses (posix/operacje_posix.cpp). Wine tells a Windows process
// nothing of Unix owners and modes, so the name Wine gives
// (wine_get_unix_file_name) is walked here with the kernel's own calls, and
// the native rules are applied to what the walk finds before Windows opens
// anything. The server then opens the name by its text again, so what it
// opened is walked again by its caller and must end where this walk ended;
// a folder on the way swapped for a link after both walks is the race the
// native walk closes with descriptors, and that the server gives no way to
// close.
#include "linux_pod_wine.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A chain of more links than this is a loop, as the kernel takes one.
const int NAJWIECEJ_DOWIAZAN = 40;

#if defined(__x86_64__)

// The kernel's calls on x86-64 Linux, by number: Wine runs a Windows
// program's code as a process of its own, so a call made here is the
// process's own, with its own user.
const long long NR_OPEN = 2;
const long long NR_CLOSE = 3;
const long long NR_FSTAT = 5;
const long long NR_FCHMOD = 91;
const long long NR_FCHOWN = 93;
const long long NR_STATFS = 137;
const long long NR_GETEUID = 107;
const long long NR_GETEGID = 108;
const long long NR_NEWFSTATAT = 262;
const long long NR_READLINKAT = 267;
const long long AT_FDCWD_LINUKSA = -100;
const long long AT_SYMLINK_NOFOLLOW_LINUKSA = 0x100;
const long long O_WRONLY_LINUKSA = 01;
const long long O_NOFOLLOW_LINUKSA = 0400000;
const long long O_CLOEXEC_LINUKSA = 02000000;
const long long EPERM_LINUKSA = 1;
const long long ENOENT_LINUKSA = 2;
const long long EINVAL_LINUKSA = 22;
const long long ENOSYS_LINUKSA = 38;
const long long EOPNOTSUPP_LINUKSA = 95;
const std::uint64_t PROC_SUPER_MAGIC_LINUKSA = 0x9fa0;

const unsigned S_IFMT_LINUKSA = 0170000;
const unsigned S_IFLNK_LINUKSA = 0120000;
const unsigned S_IFREG_LINUKSA = 0100000;
const unsigned S_IFDIR_LINUKSA = 0040000;
const unsigned S_IFIFO_LINUKSA = 0010000;
const unsigned S_ISVTX_LINUKSA = 01000;
const unsigned S_IWOTH_LINUKSA = 00002;

// struct stat of x86-64 Linux, as newfstatat fills it.
struct StatLinuksa {
    std::uint64_t st_dev, st_ino, st_nlink;
    std::uint32_t st_mode, st_uid, st_gid, pad;
    std::uint64_t st_rdev;
    std::int64_t st_size, st_blksize, st_blocks;
    std::uint64_t czasy[6];
    std::int64_t zarezerwowane[3];
};
static_assert(sizeof(StatLinuksa) == 144, "struct stat of x86-64 Linux");

// struct statfs of x86-64 Linux: only its type is read.
struct StatfsLinuksa {
    std::uint64_t f_type;
    std::uint64_t reszta[14];
};
static_assert(sizeof(StatfsLinuksa) == 120, "struct statfs of x86-64 Linux");

// The result is the call's, or -errno.
long long wywolaj_jadro(long long nr, long long a, long long b, long long c, long long d)
{
    long long wynik;
    register long long r10 asm("r10") = d;
    asm volatile("syscall"
                 : "=a"(wynik)
                 : "a"(nr), "D"(a), "S"(b), "d"(c), "r"(r10)
                 : "rcx", "r11", "memory");
    return wynik;
}

long long adres(const void* p)
{
    return static_cast<long long>(reinterpret_cast<std::intptr_t>(p));
}

long long lstat_linuksa(const std::string& sciezka, StatLinuksa* pSt)
{
    return wywolaj_jadro(NR_NEWFSTATAT, AT_FDCWD_LINUKSA, adres(sciezka.c_str()), adres(pSt),
                         AT_SYMLINK_NOFOLLOW_LINUKSA);
}

std::uint32_t euid_linuksa()
{
    return static_cast<std::uint32_t>(wywolaj_jadro(NR_GETEUID, 0, 0, 0, 0));
}

// A link of /proc (/proc/self/fd/N, and /dev/stdout through it) is no name
// the kernel follows by its text; it is left to the Windows side's own look.
bool w_proc(const std::string& folder)
{
    StatfsLinuksa st;
    return wywolaj_jadro(NR_STATFS, adres(folder.c_str()), adres(&st), 0, 0) == 0 &&
           st.f_type == PROC_SUPER_MAGIC_LINUKSA;
}

bool czytaj_dowiazanie(const std::string& sciezka, std::string* pCel)
{
    char cel[4096];
    const long long n =
        wywolaj_jadro(NR_READLINKAT, AT_FDCWD_LINUKSA, adres(sciezka.c_str()), adres(cel), sizeof cel);
    if (n <= 0 || n >= static_cast<long long>(sizeof cel))
        return false;
    pCel->assign(cel, static_cast<std::size_t>(n));
    return true;
}

// The kernel's rules for a sticky folder everyone may write in, as the
// native program keeps them: an entry there that is neither the caller's nor
// the folder owner's is not followed (a link) or written (a file, a FIFO).
bool obcy_w_lepkim(const StatLinuksa& stFolderu, std::uint32_t wlasciciel, std::uint32_t euid)
{
    return (stFolderu.st_mode & (S_ISVTX_LINUKSA | S_IWOTH_LINUKSA)) == (S_ISVTX_LINUKSA | S_IWOTH_LINUKSA) &&
           wlasciciel != euid && wlasciciel != stFolderu.st_uid;
}

// What the rename would refuse at the end, for anyone but root: another
// user's file in a sticky folder the caller does not own.
bool zamiana_zabroniona(const StatLinuksa& stFolderu, std::uint32_t wlasciciel, std::uint32_t euid)
{
    return euid != 0 && (stFolderu.st_mode & S_ISVTX_LINUKSA) != 0 && wlasciciel != euid &&
           stFolderu.st_uid != euid;
}

std::string polacz(const std::string& folder, const std::string& czesc)
{
    return folder == "/" ? "/" + czesc : folder + "/" + czesc;
}

std::string nadrzedny(const std::string& folder)
{
    const std::size_t ukosnik = folder.find_last_of('/');
    return ukosnik == 0 || ukosnik == std::string::npos ? "/" : folder.substr(0, ukosnik);
}

// A name that ends in /, /. or /.. (or is . or ..) names a folder.
bool konczy_folder(const std::string& nazwa)
{
    const std::size_t ukosnik = nazwa.find_last_of('/');
    const std::string ostatnia = ukosnik == std::string::npos ? nazwa : nazwa.substr(ukosnik + 1);
    return ostatnia.empty() || ostatnia == "." || ostatnia == "..";
}

// The parts of a name put on the stack of those still to walk, the first on top.
void dopisz_czesci(std::vector<std::string>* pCzesci, const std::string& nazwa)
{
    std::vector<std::string> nowe;
    std::size_t poczatek = 0;
    while (poczatek <= nazwa.size()) {
        std::size_t koniec = nazwa.find('/', poczatek);
        if (koniec == std::string::npos)
            koniec = nazwa.size();
        if (koniec > poczatek)
            nowe.push_back(nazwa.substr(poczatek, koniec - poczatek));
        poczatek = koniec + 1;
    }
    pCzesci->insert(pCzesci->end(), nowe.rbegin(), nowe.rend());
}

typedef char*(CDECL* NazwaUniksowa)(LPCWSTR);
typedef WCHAR*(CDECL* NazwaDosowa)(const char*);
typedef void(CDECL* WersjaGospodarza)(const char**, const char**);

bool pod_wine_na_linuksie()
{
    const WersjaGospodarza wersja = reinterpret_cast<WersjaGospodarza>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_host_version")));
    if (wersja == nullptr)
        return false;
    const char* szSystem = nullptr;
    const char* szWydanie = nullptr;
    wersja(&szSystem, &szWydanie);
    return szSystem != nullptr && std::strcmp(szSystem, "Linux") == 0;
}

template <typename T>
T z_kernel32(const char* szNazwa)
{
    return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), szNazwa)));
}

// The Windows name Wine gives a Unix one (Z:\..., or \\?\unix\... where no
// drive holds it).
bool nazwa_dosowa(const std::string& sciezka, std::wstring* pNazwa)
{
    const NazwaDosowa dosowa = z_kernel32<NazwaDosowa>("wine_get_dos_file_name");
    WCHAR* szNazwa = dosowa == nullptr ? nullptr : dosowa(sciezka.c_str());
    if (szNazwa == nullptr)
        return false;
    pNazwa->assign(szNazwa);
    HeapFree(GetProcessHeap(), 0, szNazwa);
    return true;
}

// The regular file the last walk ended at, the one whose owner and mode the
// replacement takes.
StatLinuksa g_stKonca;
bool g_bJestKoniec;

std::uint32_t egid_linuksa()
{
    return static_cast<std::uint32_t>(wywolaj_jadro(NR_GETEGID, 0, 0, 0, 0));
}

// What this system or this file system cannot keep is no failure, as
// natively: only root may give a file away, an owner a user namespace does
// not map cannot be given, and a file system without permissions has none.
bool nie_tutaj(long long iWynik)
{
    return iWynik == -EPERM_LINUKSA || iWynik == -EINVAL_LINUKSA || iWynik == -ENOSYS_LINUKSA ||
           iWynik == -EOPNOTSUPP_LINUKSA;
}

int odmowa(DWORD dwBlad, DWORD* pdwBlad)
{
    *pdwBlad = dwBlad;
    return POD_WINE_ODMOWA;
}

#endif

} // namespace

int sprawdz_pod_wine(const std::wstring& sciezka, std::string* pKoniec, std::wstring* pCel, DWORD* pdwBlad)
{
#if defined(__x86_64__)
    g_bJestKoniec = false;
    if (!pod_wine_na_linuksie())
        return POD_WINE_NIEZNANE;
    const NazwaUniksowa uniksowa = z_kernel32<NazwaUniksowa>("wine_get_unix_file_name");
    // Wine names the file without following its last part; a folder on the
    // way that is not there gives no name, and Windows says so itself.
    char* szUniksowa = uniksowa == nullptr ? nullptr : uniksowa(sciezka.c_str());
    if (szUniksowa == nullptr)
        return POD_WINE_NIEZNANE;
    const std::string nazwa(szUniksowa);
    HeapFree(GetProcessHeap(), 0, szUniksowa);
    if (nazwa.empty() || nazwa[0] != '/')
        return POD_WINE_NIEZNANE;

    const std::uint32_t euid = euid_linuksa();
    std::vector<std::string> czesci;
    dopisz_czesci(&czesci, nazwa);
    // Only folders that are no links make up the folder walked so far, so
    // its parent by its text is its parent on the disk.
    std::string folder = "/";
    int iDowiazan = 0;
    while (!czesci.empty()) {
        const std::string czesc = czesci.back();
        czesci.pop_back();
        if (czesc == ".")
            continue;
        if (czesc == "..") {
            folder = nadrzedny(folder);
            continue;
        }
        const bool bOstatnia = czesci.empty();
        const std::string wpis = polacz(folder, czesc);
        StatLinuksa st;
        const long long iWynik = lstat_linuksa(wpis, &st);
        if (iWynik == -ENOENT_LINUKSA && bOstatnia && iDowiazan == 0) {
            *pKoniec = wpis; // a new file
            return POD_WINE_DOZWOLONE;
        }
        if (iWynik == -ENOENT_LINUKSA && iDowiazan > 0) {
            // A link that points nowhere: its target is made, as a shell's >
            // makes it, where its folder is there to make it in.
            if (!bOstatnia || !nazwa_dosowa(wpis, pCel))
                return odmowa(ERROR_PATH_NOT_FOUND, pdwBlad);
            *pKoniec = wpis;
            return POD_WINE_NOWY_CEL;
        }
        if (iWynik != 0)
            return POD_WINE_NIEZNANE;
        StatLinuksa stFolderu;
        if (lstat_linuksa(folder, &stFolderu) != 0)
            return POD_WINE_NIEZNANE;
        const unsigned uRodzaj = st.st_mode & S_IFMT_LINUKSA;
        if (uRodzaj == S_IFLNK_LINUKSA) {
            if (w_proc(folder))
                return POD_WINE_NIEZNANE;
            if (obcy_w_lepkim(stFolderu, st.st_uid, euid))
                return odmowa(ERROR_ACCESS_DENIED, pdwBlad);
            if (++iDowiazan > NAJWIECEJ_DOWIAZAN)
                return odmowa(ERROR_CANT_RESOLVE_FILENAME, pdwBlad);
            std::string cel;
            if (!czytaj_dowiazanie(wpis, &cel))
                return POD_WINE_NIEZNANE;
            // A target that ends like a folder's names one, whatever is there.
            if (bOstatnia && konczy_folder(cel))
                return odmowa(ERROR_ACCESS_DENIED, pdwBlad);
            dopisz_czesci(&czesci, cel);
            if (cel[0] == '/')
                folder = "/";
            continue;
        }
        if (uRodzaj == S_IFDIR_LINUKSA && !bOstatnia) {
            folder = wpis;
            continue;
        }
        if (!bOstatnia)
            return POD_WINE_NIEZNANE; // a file with more after it: Windows says the path is not found
        if ((uRodzaj == S_IFREG_LINUKSA || uRodzaj == S_IFIFO_LINUKSA) && obcy_w_lepkim(stFolderu, st.st_uid, euid))
            return odmowa(ERROR_ACCESS_DENIED, pdwBlad);
        if (uRodzaj == S_IFREG_LINUKSA && zamiana_zabroniona(stFolderu, st.st_uid, euid))
            return odmowa(ERROR_ACCESS_DENIED, pdwBlad);
        g_stKonca = st;
        g_bJestKoniec = uRodzaj == S_IFREG_LINUKSA;
        *pKoniec = wpis;
        return POD_WINE_DOZWOLONE;
    }
    *pKoniec = folder;
    return POD_WINE_DOZWOLONE;
#else
    (void)sciezka;
    (void)pKoniec;
    (void)pCel;
    (void)pdwBlad;
    return POD_WINE_NIEZNANE;
#endif
}

int przejmij_pod_wine(HANDLE hPlik, const std::wstring& tymczasowy)
{
#if defined(__x86_64__)
    if (!g_bJestKoniec)
        return 1;
    const NazwaUniksowa uniksowa = z_kernel32<NazwaUniksowa>("wine_get_unix_file_name");
    char* szUniksowa = uniksowa == nullptr ? nullptr : uniksowa(tymczasowy.c_str());
    if (szUniksowa == nullptr)
        return 0;
    const long long fd = wywolaj_jadro(NR_OPEN, adres(szUniksowa),
                                       O_WRONLY_LINUKSA | O_NOFOLLOW_LINUKSA | O_CLOEXEC_LINUKSA, 0, 0);
    HeapFree(GetProcessHeap(), 0, szUniksowa);
    if (fd < 0)
        return 0;
    // The file opened by its name must be the one the handle writes.
    StatLinuksa st;
    BY_HANDLE_FILE_INFORMATION info;
    bool bWynik = wywolaj_jadro(NR_FSTAT, fd, adres(&st), 0, 0) == 0 && GetFileInformationByHandle(hPlik, &info) &&
                  st.st_ino == ((static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
    // The owner first: a change of owner clears bits that the mode then sets.
    if (bWynik && (g_stKonca.st_uid != euid_linuksa() || g_stKonca.st_gid != egid_linuksa())) {
        long long iWynik = wywolaj_jadro(NR_FCHOWN, fd, g_stKonca.st_uid, g_stKonca.st_gid, 0);
        // A member of the old file's group may still give the file that group.
        if (iWynik != 0 && nie_tutaj(iWynik))
            iWynik = wywolaj_jadro(NR_FCHOWN, fd, 0xffffffffLL, g_stKonca.st_gid, 0);
        bWynik = iWynik == 0 || nie_tutaj(iWynik);
    }
    if (bWynik) {
        const long long iWynik = wywolaj_jadro(NR_FCHMOD, fd, g_stKonca.st_mode & 0777, 0, 0);
        bWynik = iWynik == 0 || nie_tutaj(iWynik);
    }
    wywolaj_jadro(NR_CLOSE, fd, 0, 0, 0);
    return bWynik ? 1 : 0;
#else
    (void)hPlik;
    (void)tymczasowy;
    return 1;
#endif
}
