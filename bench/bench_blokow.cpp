// How the size of the block a press makes and writes at a time weighs on the
// largest table (2147483646 levels x 0, 4.3 GB): each size makes the whole
// text a block at a time and writes it to /dev/null (the making and the write
// calls alone), to a new file in memory (/dev/shm: the copy into the page
// cache too) and to a new file on the disk that is then fsync'd, as a press
// saves. Prints seconds and GB/s per size, the best of a few runs.
//   bench_blokow [FOLDER ON THE DISK (/tmp)] [RUNS (3)]
#include "tabela.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

double zapisz_tabele(const char* szPlik, std::size_t iBlok, bool bSplucz, unsigned long long* pDlugosc)
{
    std::vector<char> blok(iBlok);
    const auto start = std::chrono::steady_clock::now();
    const int fd = open(szPlik, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::perror(szPlik);
        std::exit(1);
    }
    TekstTabeli tekst;
    zacznij_tekst_tabeli(&tekst, 1, 2147483646, 0);
    *pDlugosc = 0;
    for (std::size_t n; (n = nastepny_blok_tabeli(&tekst, blok.data(), iBlok)) > 0;) {
        for (std::size_t zapisane = 0; zapisane < n;) {
            const ssize_t w = write(fd, blok.data() + zapisane, n - zapisane);
            if (w <= 0) {
                std::perror("write");
                std::exit(1);
            }
            zapisane += static_cast<std::size_t>(w);
        }
        *pDlugosc += n;
    }
    if (bSplucz && fsync(fd) != 0) {
        std::perror("fsync");
        std::exit(1);
    }
    close(fd);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "/tmp";
    const std::string plik = folder + "/bench_blokow.tmp";
    const int iPowtorzen = argc > 2 ? std::atoi(argv[2]) : 3;
    const std::string wPamieci = "/dev/shm/bench_blokow.tmp";
    std::printf("%-10s %-22s %-22s %-22s\n", "block", "to /dev/null", "to a file in memory", "to a file, fsync'd");
    for (std::size_t kB : {64u, 256u, 1024u, 2048u, 4096u, 8192u, 16384u}) {
        double najlepszyNull = 1e9, najlepszyPamiec = 1e9, najlepszyPlik = 1e9;
        unsigned long long len = 0;
        for (int k = 0; k < iPowtorzen; ++k) {
            const double tNull = zapisz_tabele("/dev/null", kB * 1024, false, &len);
            najlepszyNull = tNull < najlepszyNull ? tNull : najlepszyNull;
            const double tPamiec = zapisz_tabele(wPamieci.c_str(), kB * 1024, false, &len);
            unlink(wPamieci.c_str());
            najlepszyPamiec = tPamiec < najlepszyPamiec ? tPamiec : najlepszyPamiec;
            const double tPlik = zapisz_tabele(plik.c_str(), kB * 1024, true, &len);
            unlink(plik.c_str());
            najlepszyPlik = tPlik < najlepszyPlik ? tPlik : najlepszyPlik;
        }
        std::printf("%5zu KiB  %6.2f s %6.2f GB/s   %6.2f s %6.2f GB/s   %6.2f s %6.2f GB/s\n", kB, najlepszyNull,
                    len / najlepszyNull / 1e9, najlepszyPamiec, len / najlepszyPamiec / 1e9, najlepszyPlik,
                    len / najlepszyPlik / 1e9);
        std::fflush(stdout);
    }
    return 0;
}
