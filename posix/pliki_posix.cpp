// The file and memory operations of the table code over POSIX, for the
// terminal program on Linux: open, write, fsync, close, rename, then fsync of
// the folder, so that both the new file's data and its name are on disk
// before the confirmation. The output is looked at first: links are followed
// to the file they name, a device or a FIFO is written straight into, a name
// for one of the program's own descriptors into that descriptor, and a folder
// or a read-only file is refused.
#include "tabela.h"

#include "pliki_posix.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The descriptor is carried in the handle; + 1 keeps descriptor 0 apart from NULL.
HANDLE uchwyt(int fd)
{
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd) + 1);
}

int deskryptor(HANDLE hPlik)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(hPlik) - 1);
}

} // namespace

char* przydziel_pamiec(std::size_t rozmiar)
{
    return static_cast<char*>(std::malloc(rozmiar == 0 ? 1 : rozmiar));
}

void zwolnij_pamiec(char* pBlok)
{
    std::free(pBlok);
}

unsigned long identyfikator_procesu()
{
    return static_cast<unsigned long>(getpid());
}

// A chain longer than this is taken for a loop, as the kernel takes one of
// 40 links.
const int NAJWIECEJ_DOWIAZAN = 40;

namespace {

// The folder the output was found in, open for the whole save: the
// temporary file is made, renamed, removed and synced through it, so no link
// or folder changed on the way after the walk can move any of them.
int g_fdFolderu = -1;

// One of the program's own descriptors that the output's name, or a link on
// its way, stands for; -1 for none.
int g_iDeskryptorCelu = -1;

// The output's descriptor once it is open, for the terminal's progress line
// (deskryptor_wyjscia).
int g_fdWyjscia = -1;

// The temporary file that exists now, for the signal handler: its name in
// g_fdFolderu.
char g_szTymczasowy[256];
volatile sig_atomic_t g_bJestTymczasowy;

void zamknij_folder()
{
    if (g_fdFolderu >= 0)
        close(g_fdFolderu);
    g_fdFolderu = -1;
}

// A name for one of this process's descriptors: /dev/stdin, /dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N, /proc/thread-self/fd/N and
// /proc/<this process>/fd/N. The descriptor, or -1.
int deskryptor_z_nazwy(const std::string& nazwa)
{
    if (nazwa == "/dev/stdin")
        return 0;
    if (nazwa == "/dev/stdout")
        return 1;
    if (nazwa == "/dev/stderr")
        return 2;
    const std::string wlasny = "/proc/" + std::to_string(getpid()) + "/fd/";
    for (const std::string& przedrostek : {std::string("/dev/fd/"), std::string("/proc/self/fd/"),
                                           std::string("/proc/thread-self/fd/"), wlasny}) {
        if (nazwa.compare(0, przedrostek.size(), przedrostek) != 0 || nazwa.size() == przedrostek.size() ||
            nazwa.size() - przedrostek.size() > 9)
            continue;
        const std::string numer = nazwa.substr(przedrostek.size());
        if (numer.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        return std::atoi(numer.c_str());
    }
    return -1;
}

// The parts of a name between its slashes, "" and "." left out.
void dopisz_czesci(std::vector<std::string>* pCzesci, const std::string& nazwa)
{
    std::vector<std::string> nowe;
    std::size_t poczatek = 0;
    while (poczatek <= nazwa.size()) {
        const std::size_t ukosnik = nazwa.find('/', poczatek);
        const std::size_t koniec = ukosnik == std::string::npos ? nazwa.size() : ukosnik;
        const std::string czesc = nazwa.substr(poczatek, koniec - poczatek);
        if (!czesc.empty() && czesc != ".")
            nowe.push_back(czesc);
        poczatek = koniec + 1;
    }
    // What is still to be walked goes after the link's own target.
    pCzesci->insert(pCzesci->begin(), nowe.begin(), nowe.end());
}

int otworz_korzen(bool bBezwzgledna)
{
    return open(bBezwzgledna ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// What the rename would refuse at the end, refused at once: a file marked
// immutable or append-only (for root too), and another user's file in a
// folder with the sticky bit that the caller does not own.
bool zamiana_zabroniona(int fdFolderu, const char* szNazwa, const struct stat& st)
{
    const int fd = openat(fdFolderu, szNazwa, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        int flagi = 0;
        const bool bZabroniony =
            ioctl(fd, FS_IOC_GETFLAGS, &flagi) == 0 && (flagi & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
        close(fd);
        if (bZabroniony)
            return true;
    }
    struct stat stFolderu;
    return geteuid() != 0 && fstat(fdFolderu, &stFolderu) == 0 && (stFolderu.st_mode & S_ISVTX) != 0 &&
           st.st_uid != geteuid() && stFolderu.st_uid != geteuid();
}

// The signals that end a press from outside take its temporary file with
// them, through the folder it is in, and then end the program as they would
// have: only calls that are safe in a signal handler.
void po_sygnale(int iSygnal)
{
    if (g_bJestTymczasowy && g_fdFolderu >= 0)
        unlinkat(g_fdFolderu, g_szTymczasowy, 0);
    signal(iSygnal, SIG_DFL);
    raise(iSygnal);
}

void lap_sygnaly()
{
    static bool bZlapane = false;
    if (bZlapane)
        return;
    bZlapane = true;
    for (int iSygnal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction teraz{};
        sigaction(iSygnal, nullptr, &teraz);
        if (teraz.sa_handler == SIG_IGN)
            continue; // ignored by whoever started us (nohup): stays so
        struct sigaction nowy{};
        nowy.sa_handler = po_sygnale;
        sigemptyset(&nowy.sa_mask);
        sigaction(iSygnal, &nowy, nullptr);
    }
}

} // namespace

// The output's name is walked one part at a time, each relative to the
// folder open before it (O_PATH, O_NOFOLLOW), and links are read and followed
// by hand, up to 40 of them; what that walk finds is what the save then works
// on, through the folder's descriptor, so that nothing swapped in on the way
// afterwards can be written or replaced by this press.
int rozpoznaj_wyjscie(const char* szNazwa, char* szCel, std::size_t iMiejsce, std::size_t* piNazwa)
{
    zamknij_folder();
    g_iDeskryptorCelu = deskryptor_z_nazwy(szNazwa);
    if (g_iDeskryptorCelu >= 0)
        return WYJSCIE_DESKRYPTOR;

    std::vector<std::string> czesci;
    dopisz_czesci(&czesci, szNazwa);
    int fd = otworz_korzen(szNazwa[0] == '/');
    int iDowiazan = 0;
    while (fd >= 0 && !czesci.empty()) {
        const std::string czesc = czesci.front();
        czesci.erase(czesci.begin());
        const bool bOstatnia = czesci.empty();
        struct stat st;
        if (fstatat(fd, czesc.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || !bOstatnia)
                break; // a folder on the way missing or closed to us
            // The file is still to be made, as a shell's > would make it.
            if (czesc.size() + 1 > iMiejsce)
                break;
            std::memcpy(szCel, czesc.c_str(), czesc.size() + 1);
            *piNazwa = 0;
            g_fdFolderu = fd;
            return WYJSCIE_PLIK;
        }
        if (S_ISLNK(st.st_mode)) {
            if (++iDowiazan > NAJWIECEJ_DOWIAZAN)
                break;
            char cel[4096];
            const ssize_t n = readlinkat(fd, czesc.c_str(), cel, sizeof cel);
            if (n <= 0 || static_cast<std::size_t>(n) == sizeof cel)
                break;
            const std::string celLinku(cel, static_cast<std::size_t>(n));
            // A link to a name of one of our own descriptors is written into
            // that descriptor, and confirmed as the name itself would be:
            // what /proc holds there has no name to walk.
            if (bOstatnia && deskryptor_z_nazwy(celLinku) >= 0) {
                g_iDeskryptorCelu = deskryptor_z_nazwy(celLinku);
                close(fd);
                *piNazwa = 0;
                szCel[0] = '\0';
                return WYJSCIE_DESKRYPTOR;
            }
            dopisz_czesci(&czesci, celLinku);
            if (celLinku[0] == '/') {
                close(fd);
                fd = otworz_korzen(true);
            }
            continue;
        }
        if (!bOstatnia) {
            const int fdDalej = openat(fd, czesc.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            close(fd);
            fd = fdDalej;
            continue;
        }
        if (S_ISDIR(st.st_mode) || czesc.size() + 1 > iMiejsce || czesc == "..")
            break;
        std::memcpy(szCel, czesc.c_str(), czesc.size() + 1);
        *piNazwa = 0;
        if (!S_ISREG(st.st_mode)) {
            g_fdFolderu = fd;
            return WYJSCIE_URZADZENIE;
        }
        // No write permission bit is a file its owner keeps as it is; root,
        // whom permissions do not bind, respects it too. Anyone else must
        // also be allowed to write the file, not just to rename in its folder.
        if ((st.st_mode & 0222) == 0 ||
            (geteuid() != 0 && faccessat(fd, czesc.c_str(), W_OK, AT_EACCESS) != 0) ||
            zamiana_zabroniona(fd, czesc.c_str(), st))
            break;
        g_fdFolderu = fd;
        return WYJSCIE_PLIK;
    }
    if (fd >= 0)
        close(fd);
    return WYJSCIE_NIEDOSTEPNE;
}

// O_EXCL: an existing file of the name, or a link of it (even one that points
// nowhere), is never opened, truncated or written through. The name is the
// temporary one, in the output's folder.
HANDLE utworz_plik(const char* szNazwa, int* pbIstnieje)
{
    lap_sygnaly();
    // The signals wait while the file is made and noted, so that none comes
    // between the two and leaves the file, or takes a name that is not ours.
    sigset_t sygnaly, poprzednie;
    sigemptyset(&sygnaly);
    for (int iSygnal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&sygnaly, iSygnal);
    sigprocmask(SIG_BLOCK, &sygnaly, &poprzednie);
    const int fd = openat(g_fdFolderu, szNazwa, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const int iBlad = errno;
    const std::size_t dlugosc = std::strlen(szNazwa);
    if (fd >= 0 && dlugosc < sizeof g_szTymczasowy) {
        std::memcpy(g_szTymczasowy, szNazwa, dlugosc + 1);
        g_bJestTymczasowy = 1;
    }
    sigprocmask(SIG_SETMASK, &poprzednie, nullptr);
    if (fd < 0) {
        *pbIstnieje = iBlad == EEXIST;
        return nullptr;
    }
    g_fdWyjscia = fd;
    return uchwyt(fd);
}

// The owner first: a change of owner clears bits that the mode then sets.
// What this system or this file system cannot keep is no failure: only root
// may give a file away (EPERM), an owner unknown to a user namespace cannot
// be given at all (EINVAL), and a file system without permissions (FAT, many
// FUSE ones) refuses both (ENOSYS, EOPNOTSUPP); its files have none to keep.
int przejmij_tozsamosc(HANDLE hPlik, const char* szWzor)
{
    const auto nie_tutaj = [](int iBlad) {
        return iBlad == EPERM || iBlad == EINVAL || iBlad == ENOSYS || iBlad == EOPNOTSUPP || iBlad == ENOTSUP;
    };
    struct stat st;
    if (fstatat(g_fdFolderu, szWzor, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT; // a new file keeps the umask's default
    const int fd = deskryptor(hPlik);
    if ((st.st_uid != geteuid() || st.st_gid != getegid()) && fchown(fd, st.st_uid, st.st_gid) != 0) {
        if (!nie_tutaj(errno))
            return 0;
        // A member of the old file's group may still give the file that group.
        if (fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0 && !nie_tutaj(errno))
            return 0;
    }
    return fchmod(fd, st.st_mode & 0777) == 0 || nie_tutaj(errno);
}

// The kernel's own fallocate fails with ENOSPC at once when the disk cannot
// take the whole table. A file system that cannot set space aside (ext2,
// NFSv3) says EOPNOTSUPP and the table is simply written; glibc's
// posix_fallocate would instead write a byte into every block first.
int zarezerwuj_miejsce(HANDLE hPlik, unsigned long long ullDlugosc)
{
    if (ullDlugosc == 0)
        return 1;
    if (fallocate(deskryptor(hPlik), 0, 0, static_cast<off_t>(ullDlugosc)) == 0)
        return 1;
    return errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL;
}

// A device the walk found is opened from its folder without following a link
// that may have come in its place, and looked at once more on the open
// descriptor: a regular file there is a race lost, refused, never written.
// One of our own descriptors is written through a copy of it, at its own
// position, as a shell's >&N would.
HANDLE otworz_urzadzenie(const char* szNazwa)
{
    int fd = -1;
    if (g_iDeskryptorCelu >= 0) {
        fd = fcntl(g_iDeskryptorCelu, F_DUPFD_CLOEXEC, 3);
        g_iDeskryptorCelu = -1;
    } else if (g_fdFolderu >= 0) {
        fd = openat(g_fdFolderu, szNazwa, O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
        struct stat st;
        if (fd >= 0 && (fstat(fd, &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
            close(fd);
            fd = -1;
        }
        zamknij_folder();
    }
    g_fdWyjscia = fd;
    return fd < 0 ? nullptr : uchwyt(fd);
}

int deskryptor_wyjscia()
{
    return g_fdWyjscia;
}

HANDLE wyjscie_standardowe()
{
    g_fdWyjscia = STDOUT_FILENO;
    return uchwyt(STDOUT_FILENO);
}

namespace {

// How much of the table may wait in the page cache for the disk: the blocks
// written whose writeback is started but not waited for. It keeps the
// memory the save takes from the system bounded whatever the disk's speed
// (with no bound the kernel lets gigabytes of the table wait), while the disk
// always has several blocks queued, so the making of the text and the disk's
// writing overlap. Measured on the largest table (docs/wydajnosc.md): with
// one block of slack, each block waiting for the one before, the press was
// the slowest in every run, with two in most; from four blocks on, more
// slack bought nothing that stood out from the disk's own spread. Eight
// blocks, 32 MiB, is twice that, for a disk slower or busier than that one.
const off_t OKNO_ZAPISU = static_cast<off_t>(8 * ROZMIAR_BLOKU);

// Before a block of dwIle bytes goes in at poczatek, the table up to where
// the window then begins must be on the disk: the one block's worth of bytes
// that fell out of the window with this block is waited for (the blocks
// before it were waited for the same way, in order). A wait on pages whose
// writeback is done costs no trip to the disk.
void czekaj_na_koniec_okna(int fd, off_t poczatek, DWORD dwIle)
{
    const off_t granica = poczatek + static_cast<off_t>(dwIle) - OKNO_ZAPISU;
    if (granica <= 0)
        return;
    const off_t od = granica > static_cast<off_t>(dwIle) ? granica - static_cast<off_t>(dwIle) : 0;
    sync_file_range(fd, od, granica - od,
                    SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
}

} // namespace

// A pipe that its reader left non-blocking takes what fits and says EAGAIN;
// poll() then waits until it takes more, so the whole block always goes out.
//
// Around the write, the block's way to the disk: first the block at the far
// end of the window is waited for, so that with this one at most OKNO_ZAPISU
// bytes of the table wait in the page cache; then the disk is started on this
// block (SYNC_FILE_RANGE_WRITE) while the next is made. The final fsync has at
// most the window left to do. A pipe refuses both calls and /dev/null has no
// offset, which changes nothing; a failure here is the final fsync's to
// report.
int zapisz_blok(HANDLE hPlik, const char* pDane, DWORD dwIle, DWORD* pdwZapisane)
{
    const int fd = deskryptor(hPlik);
    const off_t poczatek = lseek(fd, 0, SEEK_CUR);
    if (poczatek >= 0)
        czekaj_na_koniec_okna(fd, poczatek, dwIle);
    std::size_t zapisane = 0;
    while (zapisane < dwIle) {
        const ssize_t n = write(fd, pDane + zapisane, dwIle - zapisane);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd czekaj = {fd, POLLOUT, 0};
            if (poll(&czekaj, 1, -1) < 0 && errno != EINTR)
                break;
            continue;
        }
        if (n <= 0)
            break;
        zapisane += static_cast<std::size_t>(n);
    }
    *pdwZapisane = static_cast<DWORD>(zapisane);
    if (poczatek >= 0 && zapisane == dwIle && zapisane > 0)
        sync_file_range(fd, poczatek, static_cast<off_t>(zapisane), SYNC_FILE_RANGE_WRITE);
    return zapisane == dwIle;
}

// fsync returns once the file's data and size are on the disk.
int splucz_plik(HANDLE hPlik)
{
    return fsync(deskryptor(hPlik)) == 0;
}

int zamknij_plik(HANDLE hPlik)
{
    if (deskryptor(hPlik) == g_fdWyjscia)
        g_fdWyjscia = -1;
    return close(deskryptor(hPlik)) == 0;
}

// renameat() replaces the name in one step; the folder's own fsync then puts
// the change of names on disk. A file system that cannot sync a folder at all
// (EINVAL) has nothing more to do. An I/O error is another matter: the new
// table is in place, but it may not be on the disk, so the save is not
// confirmed. A folder this process may not open (write and search but no
// read permission) cannot be synced by it either, and is taken as it is.
int zastap_plik(const char* szZrodlo, const char* szCel)
{
    if (renameat(g_fdFolderu, szZrodlo, g_fdFolderu, szCel) != 0)
        return ODMOWA;
    g_bJestTymczasowy = 0;
    // An O_PATH descriptor cannot be synced: the folder itself, opened
    // through it.
    const int fd = openat(g_fdFolderu, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    zamknij_folder();
    if (fd < 0)
        return ZASTAPIONY;
    const int bZsynchronizowany = fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    close(fd);
    return bZsynchronizowany ? ZASTAPIONY : ODMOWA;
}

void usun_plik(const char* szNazwa)
{
    unlinkat(g_fdFolderu, szNazwa, 0);
    g_bJestTymczasowy = 0;
    zamknij_folder();
}

void odczekaj(unsigned long ulMs)
{
    timespec czas = {static_cast<time_t>(ulMs / 1000), static_cast<long>(ulMs % 1000) * 1000000L};
    while (nanosleep(&czas, &czas) != 0 && errno == EINTR) {
    }
}
