// The file and memory operations of the table code over POSIX, for the
// terminal program on Linux: open, write, fsync, close, rename, then fsync of
// the folder, so that both the new file's data and its name are on disk
// before the confirmation. The output is looked at first: links are followed
// to the file they name, a device or a FIFO is written straight into, and a
// folder or a read-only file is refused.
#include "tabela.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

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

std::string folder_pliku(const char* szNazwa)
{
    const std::string nazwa = szNazwa;
    const std::size_t ukosnik = nazwa.rfind('/');
    if (ukosnik == std::string::npos)
        return ".";
    return ukosnik == 0 ? "/" : nazwa.substr(0, ukosnik);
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

// What the output finally is: stat() follows every link the way open() will,
// /proc's links to a pipe or a terminal too, which have no name to read back.
// For a regular file, or for none yet, the chain is then walked by hand to
// the name of the file itself, so that the temporary file is made beside it
// and the rename replaces that file, never a link on the way.
int rozpoznaj_wyjscie(const char* szNazwa, char* szCel, std::size_t iMiejsce, std::size_t* piNazwa)
{
    struct stat st;
    const bool bJest = stat(szNazwa, &st) == 0;
    if (!bJest && errno != ENOENT)
        return WYJSCIE_NIEDOSTEPNE; // a loop, a name too long, a folder that cannot be searched
    if (bJest && S_ISDIR(st.st_mode))
        return WYJSCIE_NIEDOSTEPNE;
    if (bJest && !S_ISREG(st.st_mode)) {
        if (std::strlen(szNazwa) + 1 > iMiejsce)
            return WYJSCIE_NIEDOSTEPNE;
        std::memcpy(szCel, szNazwa, std::strlen(szNazwa) + 1);
        *piNazwa = 0;
        return WYJSCIE_URZADZENIE;
    }
    // No write permission bit is a file its owner keeps as it is; root, whom
    // permissions do not bind, respects it too. Anyone else must also be
    // allowed to write the file, not just to rename in its folder.
    if (bJest && ((st.st_mode & 0222) == 0 ||
                  (geteuid() != 0 && faccessat(AT_FDCWD, szNazwa, W_OK, AT_EACCESS) != 0)))
        return WYJSCIE_NIEDOSTEPNE;

    std::string nazwa = szNazwa;
    for (int skok = 0;; ++skok) {
        struct stat stLinku;
        if (lstat(nazwa.c_str(), &stLinku) != 0) {
            if (errno != ENOENT)
                return WYJSCIE_NIEDOSTEPNE;
            break; // the file is still to be made, as a shell's > would make it
        }
        if (!S_ISLNK(stLinku.st_mode))
            break;
        if (skok == NAJWIECEJ_DOWIAZAN)
            return WYJSCIE_NIEDOSTEPNE;
        char cel[4096];
        const ssize_t n = readlink(nazwa.c_str(), cel, sizeof cel);
        if (n <= 0 || static_cast<std::size_t>(n) == sizeof cel)
            return WYJSCIE_NIEDOSTEPNE;
        const std::string szCelLinku(cel, static_cast<std::size_t>(n));
        // A relative target is relative to the folder the link is in.
        const std::size_t ukosnik = nazwa.rfind('/');
        if (szCelLinku[0] == '/' || ukosnik == std::string::npos)
            nazwa = szCelLinku;
        else
            nazwa = nazwa.substr(0, ukosnik + 1) + szCelLinku;
    }
    if (nazwa.size() + 1 > iMiejsce)
        return WYJSCIE_NIEDOSTEPNE;
    std::memcpy(szCel, nazwa.c_str(), nazwa.size() + 1);
    const std::size_t ukosnik = nazwa.rfind('/');
    *piNazwa = ukosnik == std::string::npos ? 0 : ukosnik + 1;
    return WYJSCIE_PLIK;
}

// O_EXCL: an existing file of the name, or a link of it (even one that points
// nowhere), is never opened, truncated or written through.
HANDLE utworz_plik(const char* szNazwa, int* pbIstnieje)
{
    const int fd = open(szNazwa, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0)
        return uchwyt(fd);
    *pbIstnieje = errno == EEXIST;
    return nullptr;
}

// The owner first: a change of owner clears bits that the mode then sets.
// Only root may give a file away; anyone else's new file simply stays theirs,
// which is no failure. A file system without permissions (FAT) refuses
// fchmod, and its files have none to keep.
int przejmij_tozsamosc(HANDLE hPlik, const char* szWzor)
{
    struct stat st;
    if (stat(szWzor, &st) != 0)
        return errno == ENOENT; // a new file keeps the umask's default
    const int fd = deskryptor(hPlik);
    if ((st.st_uid != geteuid() || st.st_gid != getegid()) && fchown(fd, st.st_uid, st.st_gid) != 0) {
        if (errno != EPERM)
            return 0;
        // A member of the old file's group may still give the file that group.
        if (fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0 && errno != EPERM)
            return 0;
    }
    return fchmod(fd, st.st_mode & 0777) == 0 || errno == EPERM || errno == EOPNOTSUPP;
}

// posix_fallocate fails with ENOSPC at once when the disk cannot take the
// whole table; a file system that cannot set space aside at all is no reason
// to refuse the save.
int zarezerwuj_miejsce(HANDLE hPlik, unsigned long long ullDlugosc)
{
    if (ullDlugosc == 0)
        return 1;
    const int blad = posix_fallocate(deskryptor(hPlik), 0, static_cast<off_t>(ullDlugosc));
    return blad == 0 || blad == EINVAL || blad == EOPNOTSUPP;
}

HANDLE otworz_urzadzenie(const char* szNazwa)
{
    const int fd = open(szNazwa, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    return fd < 0 ? nullptr : uchwyt(fd);
}

HANDLE wyjscie_standardowe()
{
    return uchwyt(STDOUT_FILENO);
}

// A pipe that its reader left non-blocking takes what fits and says EAGAIN;
// poll() then waits until it takes more, so the whole block always goes out.
int zapisz_blok(HANDLE hPlik, const char* pDane, DWORD dwIle, DWORD* pdwZapisane)
{
    const int fd = deskryptor(hPlik);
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
    // The disk starts on this block (SYNC_FILE_RANGE_WRITE), and then the
    // block before it, the ROZMIAR_BLOKU bytes before this one, is waited for
    // until it is on the disk (WAIT_BEFORE | WRITE | WAIT_AFTER), while this
    // one is being written. So at most two blocks of the table, 8 MiB, wait in
    // the page cache, whatever the disk's speed, and the flush at the end has
    // little left to do. Measured on the largest table (docs/wydajnosc.md):
    // with the start alone up to 156 MiB of it waited, with no call at all
    // 2.4 GB, with the wait 8 MiB, and the wait cost no time that stood out
    // from the disk's own spread (4 to 14 s for the same press). A pipe
    // refuses both calls and /dev/null has no offset, which changes nothing;
    // a failure here is the final fsync's to report.
    const off_t koniec = lseek(fd, 0, SEEK_CUR);
    if (koniec > 0 && zapisane == dwIle) {
        const off_t poczatek = koniec - static_cast<off_t>(zapisane);
        sync_file_range(fd, poczatek, static_cast<off_t>(zapisane), SYNC_FILE_RANGE_WRITE);
        if (poczatek > 0) {
            const off_t blok = static_cast<off_t>(ROZMIAR_BLOKU);
            const off_t poprzedni = poczatek > blok ? poczatek - blok : 0;
            sync_file_range(fd, poprzedni, poczatek - poprzedni,
                            SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
        }
    }
    return zapisane == dwIle;
}

// fsync returns once the file's data and size are on the disk.
int splucz_plik(HANDLE hPlik)
{
    return fsync(deskryptor(hPlik)) == 0;
}

int zamknij_plik(HANDLE hPlik)
{
    return close(deskryptor(hPlik)) == 0;
}

// rename() replaces the name in one step; the folder's own fsync then puts
// the change of names on disk. A file system that cannot sync a folder at all
// (EINVAL) has nothing more to do. An I/O error is another matter: the new
// table is in place, but it may not be on the disk, so the save is not
// confirmed. A folder this process may not open (write and search but no
// read permission) cannot be synced by it either, and is taken as it is.
int zastap_plik(const char* szZrodlo, const char* szCel)
{
    if (std::rename(szZrodlo, szCel) != 0)
        return ODMOWA;
    const int fd = open(folder_pliku(szCel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return ZASTAPIONY;
    const int bZsynchronizowany = fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    close(fd);
    return bZsynchronizowany ? ZASTAPIONY : ODMOWA;
}

void usun_plik(const char* szNazwa)
{
    unlink(szNazwa);
}

void odczekaj(unsigned long ulMs)
{
    timespec czas = {static_cast<time_t>(ulMs / 1000), static_cast<long>(ulMs % 1000) * 1000000L};
    while (nanosleep(&czas, &czas) != 0 && errno == EINTR) {
    }
}
