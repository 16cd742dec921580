// The file and memory operations of the table code over POSIX, for the
// terminal program on Linux: open, write, fsync, close, rename, then fsync of
// the folder, so that both the new file's data and its name are on disk
// before the confirmation.
#include "tabela.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <fcntl.h>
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

int rozpoznaj_wyjscie(const char* szNazwa, char* szCel, std::size_t iMiejsce, std::size_t* piNazwa)
{
    const std::size_t dlugosc = std::strlen(szNazwa);
    if (dlugosc + 1 > iMiejsce)
        return WYJSCIE_NIEDOSTEPNE;
    std::memcpy(szCel, szNazwa, dlugosc + 1);
    const char* szUkosnik = std::strrchr(szCel, '/');
    *piNazwa = szUkosnik == nullptr ? 0 : static_cast<std::size_t>(szUkosnik + 1 - szCel);
    struct stat st;
    if (lstat(szNazwa, &st) != 0)
        return errno == ENOENT ? WYJSCIE_PLIK : WYJSCIE_NIEDOSTEPNE;
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
        return WYJSCIE_PLIK;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))
        return WYJSCIE_URZADZENIE;
    return WYJSCIE_NIEDOSTEPNE;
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

int przejmij_tozsamosc(HANDLE hPlik, const char* szWzor)
{
    (void)hPlik;
    (void)szWzor;
    return 1;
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

int zapisz_blok(HANDLE hPlik, const char* pDane, DWORD dwIle, DWORD* pdwZapisane)
{
    // One call of the table code may be more than write() takes at once.
    std::size_t zapisane = 0;
    while (zapisane < dwIle) {
        const ssize_t n = write(deskryptor(hPlik), pDane + zapisane, dwIle - zapisane);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        zapisane += static_cast<std::size_t>(n);
    }
    *pdwZapisane = static_cast<DWORD>(zapisane);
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
// the change of names on disk. Once the rename is done the new table is in
// place, whole, so a folder that cannot be synced (some file systems refuse
// fsync on a folder) does not undo the save.
int zastap_plik(const char* szZrodlo, const char* szCel)
{
    if (std::rename(szZrodlo, szCel) != 0)
        return ODMOWA;
    const int fd = open(folder_pliku(szCel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return ZASTAPIONY;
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
