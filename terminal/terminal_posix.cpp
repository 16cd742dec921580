// The terminal on Linux: texts are UTF-8 already and names are bytes, so both
// go out as they are (a name once made visible: widoczne.h).
#include "terminal.h"

#include "jezyk.h"
#include "katalog_tekstow.h"
#include "operacje_posix.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

void przygotuj_terminal()
{
    // Writing the table into a closed pipe must end in the write-failure
    // message and exit status 1, not in a silent death by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit (ulimit -f) is a write that fails with EFBIG, told
    // and cleaned up like any other, not a death that leaves the temporary
    // file behind.
    std::signal(SIGXFSZ, SIG_IGN);
}

// A name may hold any byte but / and the zero.
const bool UKOSNIK_JEST_ZNAKIEM = true;

char** argumenty_utf8(int* pArgc, char** argv)
{
    (void)pArgc;
    return argv;
}

void wypisz(int iStrumien, const char* szUtf8)
{
    const int fd = iStrumien == WYJSCIE ? STDOUT_FILENO : STDERR_FILENO;
    std::size_t zostalo = std::strlen(szUtf8);
    while (zostalo > 0) {
        const ssize_t n = write(fd, szUtf8, zostalo);
        if (n <= 0)
            return; // nowhere left to tell anything
        szUtf8 += n;
        zostalo -= static_cast<std::size_t>(n);
    }
}

namespace {

// The controlling terminal's device, from tty_nr in /proc/self/stat (the
// seventh field, after the command's name in parentheses); 0 for none.
dev_t terminal_sterujacy()
{
    const int fd = open("/proc/self/stat", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char bufor[1024];
    const ssize_t n = read(fd, bufor, sizeof bufor - 1);
    close(fd);
    if (n <= 0)
        return 0;
    bufor[n] = '\0';
    const char* p = std::strrchr(bufor, ')');
    unsigned long long tty = 0;
    char stan = 0;
    long long rodzic = 0, grupa = 0, sesja = 0;
    if (p == nullptr || std::sscanf(p + 1, " %c %lld %lld %lld %llu", &stan, &rodzic, &grupa, &sesja, &tty) != 5)
        return 0;
    return makedev((tty >> 8) & 0xFFF, (tty & 0xFF) | ((tty >> 12) & 0xFFF00));
}

} // namespace

int wyjscie_na_terminalu_bledow()
{
    struct stat stWyjscia, stBledow;
    const int fd = deskryptor_wyjscia();
    if (fd < 0 || fstat(fd, &stWyjscia) != 0 || fstat(STDERR_FILENO, &stBledow) != 0)
        return 0;
    if (S_ISCHR(stWyjscia.st_mode) && S_ISCHR(stBledow.st_mode)) {
        // /dev/tty stands for the process's controlling terminal, which
        // /proc/self/stat names.
        if (major(stWyjscia.st_rdev) == 5 && minor(stWyjscia.st_rdev) == 0)
            return terminal_sterujacy() == stBledow.st_rdev;
        return stWyjscia.st_rdev == stBledow.st_rdev;
    }
    return stWyjscia.st_dev == stBledow.st_dev && stWyjscia.st_ino == stBledow.st_ino;
}

int jest_terminalem(int iStrumien)
{
    return isatty(iStrumien == WYJSCIE ? STDOUT_FILENO : STDERR_FILENO);
}

unsigned long long milisekundy()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<unsigned long long>(t.tv_sec) * 1000u + static_cast<unsigned long long>(t.tv_nsec) / 1000000u;
}

int jezyk_uzytkownika()
{
    return jezyk_ze_srodowiska(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"));
}

std::string pelna_nazwa(const char* szNazwa)
{
    char* szPelna = realpath(szNazwa, nullptr);
    if (szPelna == nullptr)
        return szNazwa;
    std::string wynik = szPelna;
    std::free(szPelna);
    return wynik;
}

int czytaj_plik(const char* szNazwa, std::string* pTresc, unsigned long* pulKod)
{
    *pulKod = 0;
    const int fd = open(szNazwa, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *pulKod = static_cast<unsigned long>(errno);
        return 0;
    }
    pTresc->clear();
    char bufor[65536];
    for (;;) {
        const ssize_t n = read(fd, bufor, sizeof bufor);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *pulKod = static_cast<unsigned long>(errno);
            close(fd);
            return 0;
        }
        pTresc->append(bufor, static_cast<std::size_t>(n));
    }
    close(fd);
    return 1;
}

// glibc's reasons come in the language of the locale's messages (and of
// LANGUAGE, as every message of its own does), in the locale's character
// set: the user's locale for Polish, with UTF-8 characters whatever it has,
// since everything else the program writes is UTF-8; for English the C
// locale, whose words are English.
std::string powod_bledu(unsigned long ulKod, int iJezyk)
{
    if (ulKod == 0 || ulKod > INT_MAX)
        return std::string();
    locale_t lokalizacja = nullptr;
    if (iJezyk == JEZYK_PL) {
        lokalizacja = newlocale(LC_ALL_MASK, "", nullptr);
        if (lokalizacja == nullptr)
            lokalizacja = newlocale(LC_ALL_MASK, "pl_PL.UTF-8", nullptr);
        if (lokalizacja != nullptr) {
            locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", lokalizacja);
            if (utf8 != nullptr)
                lokalizacja = utf8;
        }
    }
    if (lokalizacja == nullptr)
        lokalizacja = newlocale(LC_ALL_MASK, "C", nullptr);
    if (lokalizacja == nullptr)
        return std::string();
    std::string wynik = strerror_l(static_cast<int>(ulKod), lokalizacja);
    freelocale(lokalizacja);
    return wynik;
}
