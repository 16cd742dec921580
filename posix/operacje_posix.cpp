// Platform operations (tabela.h) of the POSIX front ends: quorvel-cli on
// Linux, and the save's benchmark beside its own (bench/operacje_bench.cpp).
//
// The file and memory operations of the table code over POSIX, for the
// terminal program on Linux: open, write, fsync, close, rename, then fsync of
// the folder, so that both the new file's data and its name are on disk
// before the confirmation. The output is looked at first: links are followed
// to the file they name (none that the kernel's rules for sticky folders
// would not follow), a device or a FIFO is written straight into, a name for
// one of the program's own descriptors into that descriptor, and a folder, a
// read-only file and whatever a shell's > would refuse are refused.
#include "tabela.h"

#include "operacje_posix.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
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

// The reason of a failure, for the message, unless an earlier one of the
// same save has given its own; returns 0, the failure, to pass on.
int niepowodzenie(int iBlad)
{
    if (ulKodBledu == 0)
        ulKodBledu = static_cast<unsigned long>(iBlad);
    return 0;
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

// A device, FIFO or the like that a /proc magic link led to has no folder to
// be opened from: the walk keeps the object itself open (O_PATH), and it is
// opened for writing through the kernel's link to that descriptor.
int g_fdObiektu = -1;

// What the walk found at the output's name, looked at on the entry itself:
// the owner and mode a replacement takes, and what a device opened by its
// name afterwards must still be.
struct stat g_stCelu;
bool g_bCelIstnieje;

// The output's descriptor once it is open, for the terminal's progress line
// (deskryptor_wyjscia).
int g_fdWyjscia = -1;

// The temporary file that exists now, for the signal handler: its name in
// g_fdFolderu.
char g_szTymczasowy[256];
volatile sig_atomic_t g_bJestTymczasowy;

void zamknij(int* pfd)
{
    if (*pfd >= 0)
        close(*pfd);
    *pfd = -1;
}

void zamknij_folder()
{
    zamknij(&g_fdFolderu);
}

// The parts of a name between its slashes, "" and "." left out, as the
// kernel takes a//b and a/./b.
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

// A name that ends in "/", "/." or "/.." (or is "." or "..") names a folder
// whatever stands there: the kernel opens no file by it ("Is a directory",
// "Not a directory"), and neither does the save.
bool nazwa_folderu(const std::string& nazwa)
{
    if (nazwa.empty())
        return false;
    if (nazwa.back() == '/')
        return true;
    const std::size_t ukosnik = nazwa.rfind('/');
    const std::string ostatnia = nazwa.substr(ukosnik == std::string::npos ? 0 : ukosnik + 1);
    return ostatnia == "." || ostatnia == "..";
}

// A descriptor's number as a /proc fd folder takes it: digits with no
// leading zero; -1 for anything else.
int numer_deskryptora(const std::string& tekst)
{
    if (tekst.empty() || tekst.size() > 9 || (tekst.size() > 1 && tekst[0] == '0') ||
        tekst.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::atoi(tekst.c_str());
}

// A name for one of this process's descriptors, spelled any way the kernel
// takes alike (/dev//fd/1, /proc/self/fd/./1): /dev/stdin, /dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N, /proc/thread-self/fd/N and
// /proc/<this process>/fd/N. These are known by their names, as a shell knows
// them, even where /dev or /proc lacks them. A ".." is left to the walk, which
// takes it where the kernel does, after the links before it. The
// descriptor, or -1.
int deskryptor_z_nazwy(const std::string& nazwa)
{
    if (nazwa.empty() || nazwa[0] != '/')
        return -1;
    std::vector<std::string> czesci;
    dopisz_czesci(&czesci, nazwa);
    std::string prosta;
    for (const std::string& czesc : czesci) {
        if (czesc == "..")
            return -1;
        prosta += "/" + czesc;
    }
    if (prosta == "/dev/stdin")
        return 0;
    if (prosta == "/dev/stdout")
        return 1;
    if (prosta == "/dev/stderr")
        return 2;
    const std::string wlasny = "/proc/" + std::to_string(getpid()) + "/fd/";
    for (const std::string& przedrostek : {std::string("/dev/fd/"), std::string("/proc/self/fd/"),
                                           std::string("/proc/thread-self/fd/"), wlasny}) {
        if (prosta.compare(0, przedrostek.size(), przedrostek) == 0)
            return numer_deskryptora(prosta.substr(przedrostek.size()));
    }
    return -1;
}

int otworz_korzen(bool bBezwzgledna)
{
    return open(bBezwzgledna ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The kernel's rules for a folder with the sticky bit that everyone may write
// in (as /tmp), the ones fs.protected_symlinks, fs.protected_fifos and
// fs.protected_regular set, kept here whatever this machine's settings: a
// link there is followed, and a FIFO or a regular file there written, only
// when it belongs to the caller or to the folder's owner. Anyone else's may
// have been planted there to send the caller's table where its owner chose;
// a shell's > on a default Linux refuses it too, for root as well.
bool obcy_w_lepkim(int fdFolderu, uid_t wlasciciel)
{
    struct stat stFolderu;
    if (fstat(fdFolderu, &stFolderu) != 0)
        return true;
    return (stFolderu.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH) && wlasciciel != geteuid() &&
           wlasciciel != stFolderu.st_uid;
}

// What the rename would refuse at the end, refused at once: a file marked
// immutable or append-only (for root too), and another user's file in a
// folder with the sticky bit that the caller does not own. The file looked
// at must be the one the walk found; another one there is a race, refused.
bool zamiana_zabroniona(int fdFolderu, const char* szNazwa, const struct stat& st)
{
    const int fd = openat(fdFolderu, szNazwa, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        int flagi = 0;
        struct stat stOtwartego;
        const bool bZabroniony =
            fstat(fd, &stOtwartego) != 0 || stOtwartego.st_dev != st.st_dev || stOtwartego.st_ino != st.st_ino ||
            (ioctl(fd, FS_IOC_GETFLAGS, &flagi) == 0 && (flagi & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0);
        close(fd);
        if (bZabroniony)
            return true;
    }
    struct stat stFolderu;
    return geteuid() != 0 && fstat(fdFolderu, &stFolderu) == 0 && (stFolderu.st_mode & S_ISVTX) != 0 &&
           st.st_uid != geteuid() && stFolderu.st_uid != geteuid();
}

// An append-only or immutable folder (chattr +a, +i) takes no new name and
// gives none up, for root too: the temporary file could be made in it but
// neither renamed nor removed, and would stay there for good. A folder this
// process may not read cannot be asked; its rename tells.
bool folder_zablokowany(int fdFolderu)
{
    const int fd = openat(fdFolderu, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flagi = 0;
    const bool bZablokowany =
        ioctl(fd, FS_IOC_GETFLAGS, &flagi) == 0 && (flagi & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    close(fd);
    return bZablokowany;
}

bool w_proc(int fdFolderu)
{
    struct statfs st;
    return fstatfs(fdFolderu, &st) == 0 && st.f_type == PROC_SUPER_MAGIC;
}

// Whether a folder of /proc is this process's own descriptors' folder
// (/proc/<it>/fd, or its thread's), told by identity from what the kernel
// opens for /proc/self/fd: the folder is held open meanwhile, so the kernel
// finds that very one for the same process.
bool wlasne_deskryptory(int fdFolderu)
{
    struct stat st;
    if (fstat(fdFolderu, &st) != 0)
        return false;
    for (const char* szWzor : {"/proc/self/fd", "/proc/thread-self/fd"}) {
        struct stat stWzoru;
        if (stat(szWzor, &stWzoru) == 0 && stWzoru.st_dev == st.st_dev && stWzoru.st_ino == st.st_ino)
            return true;
    }
    return false;
}

// The signals whose default ends the program and that another process or
// the terminal sends: each of them during a press takes its temporary file
// with it. SIGXFSZ is not one: it is ignored (terminal_posix.cpp), and a
// file-size limit is a write that fails.
void sygnaly_konczace(sigset_t* pSygnaly)
{
    sigemptyset(pSygnaly);
    for (int iSygnal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU})
        sigaddset(pSygnaly, iSygnal);
    // Linux's own, which not every processor's Linux has.
#ifdef SIGPWR
    sigaddset(pSygnaly, SIGPWR);
#endif
#ifdef SIGSTKFLT
    sigaddset(pSygnaly, SIGSTKFLT);
#endif
    for (int iSygnal = SIGRTMIN; iSygnal <= SIGRTMAX; ++iSygnal)
        sigaddset(pSygnaly, iSygnal);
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
    sigset_t sygnaly;
    sygnaly_konczace(&sygnaly);
    for (int iSygnal = 1; iSygnal < NSIG; ++iSygnal) {
        if (sigismember(&sygnaly, iSygnal) != 1)
            continue;
        struct sigaction teraz{};
        sigaction(iSygnal, nullptr, &teraz);
        if (teraz.sa_handler == SIG_IGN)
            continue; // ignored by whoever started us (nohup, a background job): stays so
        struct sigaction nowy{};
        nowy.sa_handler = po_sygnale;
        sigemptyset(&nowy.sa_mask);
        sigaction(iSygnal, &nowy, nullptr);
    }
}

} // namespace

// The output's name is walked one part at a time, each entry opened itself
// (O_PATH | O_NOFOLLOW) relative to the folder open before it and looked at
// on that descriptor, and links are read from it and followed by hand, up to
// 40 of them: what is looked at is what was opened, whatever is swapped in
// under its name meanwhile. A link in /proc (a process's cwd, root, fd/N) is
// no name to walk by its text: the kernel follows that one link (O_PATH) and
// the walk goes on from what it reached. What the walk finds is what the save
// then works on, through the folder's descriptor, so that nothing swapped in
// on the way afterwards can be written or replaced by this press.
int rozpoznaj_wyjscie(const char* szNazwa, char* szCel, std::size_t iMiejsce, std::size_t* piNazwa)
{
    zamknij_folder();
    zamknij(&g_fdObiektu);
    g_bCelIstnieje = false;
    *piNazwa = 0;
    szCel[0] = '\0';
    if (nazwa_folderu(szNazwa)) {
        // Said as a shell says it: "Not a directory" after a file's name.
        struct stat st;
        niepowodzenie(stat(szNazwa, &st) != 0 && errno == ENOTDIR ? ENOTDIR : EISDIR);
        return WYJSCIE_NIEDOSTEPNE;
    }
    g_iDeskryptorCelu = deskryptor_z_nazwy(szNazwa);
    if (g_iDeskryptorCelu >= 0)
        return WYJSCIE_DESKRYPTOR;

    std::vector<std::string> czesci;
    dopisz_czesci(&czesci, szNazwa);
    int fd = otworz_korzen(szNazwa[0] == '/');
    int iDowiazan = 0;
    int iRodzaj = WYJSCIE_NIEDOSTEPNE;
    while (fd >= 0 && !czesci.empty()) {
        const std::string czesc = czesci.front();
        czesci.erase(czesci.begin());
        const bool bOstatnia = czesci.empty();
        struct stat st;
        const int fdCzesci = openat(fd, czesc.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fdCzesci < 0) {
            if (errno != ENOENT || !bOstatnia || czesc.size() + 1 > iMiejsce) {
                niepowodzenie(errno == ENOENT && bOstatnia ? ENAMETOOLONG : errno);
                break; // a folder on the way missing or closed to us
            }
            // The file is still to be made, as a shell's > would make it.
            std::memcpy(szCel, czesc.c_str(), czesc.size() + 1);
            iRodzaj = WYJSCIE_PLIK;
            break;
        }
        if (fstat(fdCzesci, &st) != 0) {
            niepowodzenie(errno);
            close(fdCzesci);
            break;
        }
        if (S_ISLNK(st.st_mode)) {
            if (++iDowiazan > NAJWIECEJ_DOWIAZAN) {
                niepowodzenie(ELOOP);
                close(fdCzesci);
                break;
            }
            if (w_proc(fd)) {
                close(fdCzesci);
                // A name of one of our own descriptors, however it was
                // reached, is written into that descriptor.
                const int iNumer = bOstatnia ? numer_deskryptora(czesc) : -1;
                if (iNumer >= 0 && wlasne_deskryptory(fd)) {
                    g_iDeskryptorCelu = iNumer;
                    iRodzaj = WYJSCIE_DESKRYPTOR;
                    break;
                }
                const int fdObiektu = openat(fd, czesc.c_str(), O_PATH | O_CLOEXEC);
                if (fdObiektu < 0 || fstat(fdObiektu, &st) != 0) {
                    niepowodzenie(errno);
                    if (fdObiektu >= 0)
                        close(fdObiektu);
                    break;
                }
                if (S_ISDIR(st.st_mode) && !bOstatnia) {
                    close(fd);
                    fd = fdObiektu;
                    continue;
                }
                if (bOstatnia && !S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) {
                    g_fdObiektu = fdObiektu;
                    g_stCelu = st;
                    g_bCelIstnieje = true;
                    iRodzaj = WYJSCIE_URZADZENIE;
                    break;
                }
                // A folder, or a file with no folder known to replace it in.
                niepowodzenie(S_ISDIR(st.st_mode) ? EISDIR : EACCES);
                close(fdObiektu);
                break;
            }
            if (obcy_w_lepkim(fd, st.st_uid)) {
                niepowodzenie(EACCES);
                close(fdCzesci);
                break;
            }
            char cel[4096];
            const ssize_t n = readlinkat(fdCzesci, "", cel, sizeof cel);
            close(fdCzesci);
            if (n <= 0 || static_cast<std::size_t>(n) == sizeof cel) {
                niepowodzenie(n < 0 ? errno : ENAMETOOLONG);
                break;
            }
            const std::string celLinku(cel, static_cast<std::size_t>(n));
            if (bOstatnia && nazwa_folderu(celLinku)) {
                niepowodzenie(EISDIR);
                break;
            }
            dopisz_czesci(&czesci, celLinku);
            if (celLinku[0] == '/') {
                close(fd);
                fd = otworz_korzen(true);
            }
            continue;
        }
        if (S_ISDIR(st.st_mode) && !bOstatnia) {
            close(fd);
            fd = fdCzesci;
            continue;
        }
        close(fdCzesci);
        if (S_ISDIR(st.st_mode) || !bOstatnia || czesc.size() + 1 > iMiejsce) {
            niepowodzenie(S_ISDIR(st.st_mode) ? EISDIR : !bOstatnia ? ENOTDIR : ENAMETOOLONG);
            break;
        }
        if (!S_ISREG(st.st_mode)) {
            if (S_ISFIFO(st.st_mode) && obcy_w_lepkim(fd, st.st_uid)) {
                niepowodzenie(EACCES);
                break;
            }
            iRodzaj = WYJSCIE_URZADZENIE;
        } else {
            // No write permission bit is a file its owner keeps as it is;
            // root, whom permissions do not bind, respects it too. Anyone
            // else must also be allowed to write the file, not just to
            // rename in its folder.
            if ((st.st_mode & 0222) == 0 ||
                (geteuid() != 0 && faccessat(fd, czesc.c_str(), W_OK, AT_EACCESS) != 0) ||
                obcy_w_lepkim(fd, st.st_uid) || zamiana_zabroniona(fd, czesc.c_str(), st)) {
                niepowodzenie(EACCES);
                break;
            }
            iRodzaj = WYJSCIE_PLIK;
        }
        std::memcpy(szCel, czesc.c_str(), czesc.size() + 1);
        g_stCelu = st;
        g_bCelIstnieje = true;
        break;
    }
    if (iRodzaj == WYJSCIE_PLIK || (iRodzaj == WYJSCIE_URZADZENIE && g_fdObiektu < 0)) {
        g_fdFolderu = fd;
        fd = -1;
    }
    if (fd >= 0)
        close(fd);
    else if (iRodzaj == WYJSCIE_NIEDOSTEPNE)
        niepowodzenie(errno); // the folder at the start, or one on the way, would not open
    // Refused before the first block, rather than found out at the rename.
    if (iRodzaj == WYJSCIE_PLIK && folder_zablokowany(g_fdFolderu)) {
        niepowodzenie(EPERM);
        zamknij_folder();
        iRodzaj = WYJSCIE_NIEDOSTEPNE;
    }
    if (iRodzaj == WYJSCIE_NIEDOSTEPNE)
        szCel[0] = '\0';
    return iRodzaj;
}

// O_EXCL: an existing file of the name, or a link of it (even one that points
// nowhere), is never opened, truncated or written through. The name is the
// temporary one, in the output's folder. It is made 0600, so that nobody but
// this process can open it until it has its owner and mode
// (przejmij_tozsamosc), before its first byte.
HANDLE utworz_plik(const char* szNazwa, int* pbIstnieje)
{
    lap_sygnaly();
    // The signals wait while the file is made and noted, so that none comes
    // between the two and leaves the file, or takes a name that is not ours.
    sigset_t sygnaly, poprzednie;
    sygnaly_konczace(&sygnaly);
    sigprocmask(SIG_BLOCK, &sygnaly, &poprzednie);
    const int fd = openat(g_fdFolderu, szNazwa, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const int iBlad = errno;
    const std::size_t dlugosc = std::strlen(szNazwa);
    if (fd >= 0 && dlugosc < sizeof g_szTymczasowy) {
        std::memcpy(g_szTymczasowy, szNazwa, dlugosc + 1);
        g_bJestTymczasowy = 1;
    }
    sigprocmask(SIG_SETMASK, &poprzednie, nullptr);
    if (fd < 0) {
        *pbIstnieje = iBlad == EEXIST;
        if (iBlad != EEXIST)
            niepowodzenie(iBlad);
        return nullptr;
    }
    g_fdWyjscia = fd;
    return uchwyt(fd);
}

// The owner first: a change of owner clears bits that the mode then sets.
// The old file is the one the walk looked at, not whatever has its name now.
// What this system or this file system cannot keep is no failure: only root
// may give a file away (EPERM), an owner unknown to a user namespace cannot
// be given at all (EINVAL), and a file system without permissions (FAT, many
// FUSE ones) refuses both (ENOSYS, EOPNOTSUPP); its files have none to keep.
int przejmij_tozsamosc(HANDLE hPlik, const char* szWzor)
{
    (void)szWzor;
    const auto nie_tutaj = [](int iBlad) {
        return iBlad == EPERM || iBlad == EINVAL || iBlad == ENOSYS || iBlad == EOPNOTSUPP || iBlad == ENOTSUP;
    };
    const int fd = deskryptor(hPlik);
    if (!g_bCelIstnieje) {
        // A new output gets what a shell's > gives a new file: 0666 less
        // the umask.
        const mode_t maska = umask(0);
        umask(maska);
        return fchmod(fd, 0666 & ~maska) == 0 || nie_tutaj(errno) || niepowodzenie(errno);
    }
    const struct stat& st = g_stCelu;
    if ((st.st_uid != geteuid() || st.st_gid != getegid()) && fchown(fd, st.st_uid, st.st_gid) != 0) {
        if (!nie_tutaj(errno))
            return niepowodzenie(errno);
        // A member of the old file's group may still give the file that group.
        if (fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0 && !nie_tutaj(errno))
            return niepowodzenie(errno);
    }
    return fchmod(fd, st.st_mode & 0777) == 0 || nie_tutaj(errno) || niepowodzenie(errno);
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
    return errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL || niepowodzenie(errno);
}

// A device the walk found is opened from its folder without following a link
// that may have come in its place (one a /proc link led to, through the
// kernel's link to the descriptor the walk kept), and looked at once more on
// the open descriptor: anything but the entry the walk looked at, a regular
// file above all, is a race lost, refused, never written. One of our own
// descriptors is written through a copy of it, at its own position, as a
// shell's >&N would.
HANDLE otworz_urzadzenie(const char* szNazwa)
{
    int fd = -1;
    if (g_iDeskryptorCelu >= 0) {
        fd = fcntl(g_iDeskryptorCelu, F_DUPFD_CLOEXEC, 3);
        if (fd < 0)
            niepowodzenie(errno);
        g_iDeskryptorCelu = -1;
    } else if (g_fdObiektu >= 0 || g_fdFolderu >= 0) {
        if (g_fdObiektu >= 0) {
            const std::string link = "/proc/self/fd/" + std::to_string(g_fdObiektu);
            fd = open(link.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        } else {
            fd = openat(g_fdFolderu, szNazwa, O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (fd < 0)
            niepowodzenie(errno);
        struct stat st;
        if (fd >= 0 && (fstat(fd, &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode) ||
                        st.st_dev != g_stCelu.st_dev || st.st_ino != g_stCelu.st_ino)) {
            niepowodzenie(EACCES);
            close(fd);
            fd = -1;
        }
        zamknij(&g_fdObiektu);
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
// most the window left to do. A pipe has no offset to call them with, and a
// character device (/dev/null, a terminal) refuses them, which changes
// nothing; a failure here is the final fsync's to report.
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
            if (poll(&czekaj, 1, -1) < 0 && errno != EINTR) {
                niepowodzenie(errno);
                break;
            }
            continue;
        }
        if (n <= 0) {
            niepowodzenie(n < 0 ? errno : ENOSPC);
            break;
        }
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
    return fsync(deskryptor(hPlik)) == 0 || niepowodzenie(errno);
}

int zamknij_plik(HANDLE hPlik)
{
    if (deskryptor(hPlik) == g_fdWyjscia)
        g_fdWyjscia = -1;
    return close(deskryptor(hPlik)) == 0 || niepowodzenie(errno);
}

// renameat() replaces the name in one step; the folder's own fsync then puts
// the change of names on disk. A file system that cannot sync a folder at all
// (EINVAL) has nothing more to do. An I/O error is another matter: the new
// table is in place, but it may not be on the disk, so the save is not
// confirmed. A folder this process may not open (write and search but no
// read permission) cannot be synced by it either, and is taken as it is.
int zastap_plik(const char* szZrodlo, const char* szCel)
{
    if (renameat(g_fdFolderu, szZrodlo, g_fdFolderu, szCel) != 0) {
        niepowodzenie(errno);
        return ODMOWA;
    }
    g_bJestTymczasowy = 0;
    // An O_PATH descriptor cannot be synced: the folder itself, opened
    // through it.
    const int fd = openat(g_fdFolderu, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    zamknij_folder();
    if (fd < 0)
        return ZASTAPIONY;
    const int bZsynchronizowany = fsync(fd) == 0 || errno == EINVAL || errno == EROFS || niepowodzenie(errno);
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
