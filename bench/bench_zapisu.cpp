// What the flush of the save costs end to end: whole presses of the generate
// button, from reading the fields to the renamed output, on real files in a
// folder of the machine's disk, through the real table code and the real POSIX
// file operations. Each size runs four ways in the same run:
//   projekt_fsync      the press as quorvel-cli makes it;
//   projekt_bez_fsync  the same press with a flush that skips the file's fsync
//                      (the rename and the folder's fsync stay as they are);
//   projekt_bez_fsync_nowy  the same again onto an output removed beforehand,
//                      so that nothing in the press waits for the disk at all;
//   wprost_fsync       the straightforward way end to end: the snprintf text of
//                      wprost.h, written to a temporary file beside the output,
//                      fsync'd, closed, renamed over it, then the folder fsync'd.
// The time is wall-clock time, since a flush is mostly waiting for the disk;
// each figure is the median of several repetitions, and the folder's file
// system and disk are printed beside the figures.
#include "operacje_bench.h"
#include "tabela.h"
#include "wprost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <linux/magic.h>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace {

const Rozmiar ROZMIARY[] = {
    {"fast_46340_x1", 1, 46340, 1},
    {"zeros_10M_x0", 1, 9999999, 0},
};

// Repetitions of each benchmark, each at least MINIMALNY_CZAS seconds long; an
// odd count, so that the median is one repetition's own figure.
const int POWTORZENIA = 15;
const double MINIMALNY_CZAS = 0.5;

std::string g_folder;
std::string g_wyjscie;
unsigned long g_licznik_wprost;

std::string czytaj_plik(const std::string& nazwa)
{
    std::ifstream f(nazwa, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string pierwsza_linia(const std::string& nazwa)
{
    std::ifstream f(nazwa);
    std::string linia;
    std::getline(f, linia);
    return linia;
}

// The straightforward save, made of plain POSIX calls.
int zapisz_wprost(const std::string& tekst)
{
    const std::string tymczasowy =
        g_wyjscie + "." + std::to_string(getpid()) + "-" + std::to_string(++g_licznik_wprost) + ".tmp";
    const int fd = open(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return 0;
    const char* p = tekst.data();
    std::size_t zostalo = tekst.size();
    while (zostalo > 0) {
        const ssize_t n = write(fd, p, zostalo);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        p += n;
        zostalo -= static_cast<std::size_t>(n);
    }
    const int zapisany = zostalo == 0 && fsync(fd) == 0;
    if (close(fd) != 0 || !zapisany || std::rename(tymczasowy.c_str(), g_wyjscie.c_str()) != 0) {
        unlink(tymczasowy.c_str());
        return 0;
    }
    const int fdFolderu = open(g_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdFolderu >= 0) {
        fsync(fdFolderu);
        close(fdFolderu);
    }
    return 1;
}

void zapisz_wprost_albo_przerwij(const Rozmiar& r)
{
    if (!zapisz_wprost(zbuduj_wprost(r))) {
        std::fprintf(stderr, "the straightforward save failed: %s\n", std::strerror(errno));
        std::abort();
    }
}

void ustaw_rozmiar(const Rozmiar& r, int bSplukuj)
{
    ustaw_nacisk(r.szybkosc - 1, std::to_string(r.n).c_str(), std::to_string(r.m).c_str());
    ustaw_splukiwanie(bSplukuj);
}

// Every run starts from an output that exists already, as a press by a user
// who has pressed before finds it, and from a disk with nothing left to write.
// With bNowy the output is removed before each press, outside the timed part,
// so that the rename makes a new name rather than replacing a file: on ext4
// the replacing rename itself starts writing the new file out (auto_da_alloc),
// and the folder's fsync then waits for it, flush or no flush.
void BM_projekt(benchmark::State& stan, Rozmiar r, int bSplukuj, int bNowy)
{
    ustaw_rozmiar(r, bSplukuj);
    nacisnij_przycisk();
    sync();
    for (auto _ : stan) {
        if (bNowy) {
            stan.PauseTiming();
            unlink(g_wyjscie.c_str());
            stan.ResumeTiming();
        }
        nacisnij_przycisk();
    }
    const unsigned long long len = zloz_tekst_tabeli(r.szybkosc, r.n, r.m, nullptr);
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations() * len));
}

void BM_wprost(benchmark::State& stan, Rozmiar r)
{
    zapisz_wprost_albo_przerwij(r);
    sync();
    for (auto _ : stan)
        zapisz_wprost_albo_przerwij(r);
    const unsigned long long len = zloz_tekst_tabeli(r.szybkosc, r.n, r.m, nullptr);
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations() * len));
}

struct Wynik {
    double mediana = 0; // bytes per second
    double najwolniej = 0;
    double najszybciej = 0;
};

// Keeps the median, min and max bytes per second of each benchmark.
class Reporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, Wynik> wyniki;

    void ReportRuns(const std::vector<Run>& runy) override
    {
        for (const Run& run : runy) {
            auto it = run.counters.find("bytes_per_second");
            if (run.run_type != Run::RT_Aggregate || it == run.counters.end())
                continue;
            Wynik& w = wyniki[run.run_name.function_name];
            if (run.aggregate_name == "median")
                w.mediana = it->second;
            else if (run.aggregate_name == "min")
                w.najwolniej = it->second;
            else if (run.aggregate_name == "max")
                w.najszybciej = it->second;
        }
        ConsoleReporter::ReportRuns(runy);
    }
};

double najmniejsza(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}

double najwieksza(const std::vector<double>& v)
{
    return *std::max_element(v.begin(), v.end());
}

benchmark::internal::Benchmark* ustaw_pomiar(benchmark::internal::Benchmark* b)
{
    return b->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(MINIMALNY_CZAS)
        ->Repetitions(POWTORZENIA)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", najmniejsza)
        ->ComputeStatistics("max", najwieksza);
}

// The file system and the disk under the folder, from /proc/self/mountinfo and
// sysfs, with the processor and the kernel.
std::string opis_maszyny(const std::string& folder)
{
    std::string najdluzszy, typ, zrodlo, opcje, urzadzenie;
    std::ifstream mounty("/proc/self/mountinfo");
    std::string linia;
    while (std::getline(mounty, linia)) {
        std::istringstream s(linia);
        std::string id, rodzic, majmin, korzen, punkt, pole;
        s >> id >> rodzic >> majmin >> korzen >> punkt;
        while (s >> pole && pole != "-") {
        }
        std::string t, z, o;
        s >> t >> z >> o;
        const bool pasuje = folder.compare(0, punkt.size(), punkt) == 0 &&
                            (punkt == "/" || folder.size() == punkt.size() || folder[punkt.size()] == '/');
        if (pasuje && punkt.size() >= najdluzszy.size()) {
            najdluzszy = punkt;
            typ = t;
            zrodlo = z;
            opcje = o;
            urzadzenie = majmin;
        }
    }
    // A partition's queue is its disk's, one folder up.
    auto z_sysfs = [&](const char* szPlik) {
        const std::string baza = "/sys/dev/block/" + urzadzenie;
        std::string w = pierwsza_linia(baza + "/" + szPlik);
        if (w.empty())
            w = pierwsza_linia(baza + "/../" + szPlik);
        return w.empty() ? std::string("?") : w;
    };
    std::string sterownik = "?";
    char bufor[PATH_MAX];
    const std::string dowiazanie = "/sys/dev/block/" + urzadzenie + "/device/driver";
    const ssize_t n = readlink(dowiazanie.c_str(), bufor, sizeof bufor - 1);
    if (n > 0) {
        bufor[n] = '\0';
        sterownik = std::strrchr(bufor, '/') ? std::strrchr(bufor, '/') + 1 : bufor;
    }
    std::string procesor = "?";
    std::ifstream cpuinfo("/proc/cpuinfo");
    while (std::getline(cpuinfo, linia))
        if (linia.compare(0, 10, "model name") == 0) {
            procesor = linia.substr(linia.find(':') + 2);
            break;
        }
    utsname u{};
    uname(&u);

    std::ostringstream o;
    o << "folder " << folder << ": " << typ << " on " << zrodlo << " (" << urzadzenie << ", mounted at " << najdluzszy
      << ", " << opcje << ")\n"
      << "disk: driver " << sterownik << ", model " << z_sysfs("device/model") << ", vendor "
      << z_sysfs("device/vendor") << ", rotational " << z_sysfs("queue/rotational") << ", write cache \""
      << z_sysfs("queue/write_cache") << "\", FUA " << z_sysfs("queue/fua") << "\n"
      << "processor: " << procesor << ", " << sysconf(_SC_NPROCESSORS_ONLN) << " online; kernel " << u.sysname << " "
      << u.release << "\n";
    return o.str();
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::string baza = "/tmp";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--folder=", 9) == 0) {
            baza = argv[i] + 9;
        } else {
            std::fprintf(stderr, "usage: bench_zapisu [benchmark options] [--folder=FOLDER (default /tmp)]\n");
            return 2;
        }
    }

    std::string wzor = baza + "/quorvel-zapis-XXXXXX";
    std::vector<char> nazwa(wzor.begin(), wzor.end());
    nazwa.push_back('\0');
    if (mkdtemp(nazwa.data()) == nullptr) {
        std::fprintf(stderr, "cannot make a folder in %s: %s\n", baza.c_str(), std::strerror(errno));
        return 1;
    }
    char pelna[PATH_MAX];
    g_folder = realpath(nazwa.data(), pelna) ? pelna : nazwa.data();
    g_wyjscie = g_folder + "/tabela.txt";
    szPlikTabeli = g_wyjscie.c_str();

    struct statfs fs {};
    if (statfs(g_folder.c_str(), &fs) != 0 || fs.f_type == TMPFS_MAGIC || fs.f_type == RAMFS_MAGIC) {
        std::fprintf(stderr, "%s is in memory (tmpfs or ramfs), where a flush costs nothing; give --folder= on a disk\n",
                     g_folder.c_str());
        rmdir(g_folder.c_str());
        return 1;
    }
    const std::string maszyna = opis_maszyny(g_folder);
    std::printf("%s\n", maszyna.c_str());

    // Both ways must leave the same file.
    for (const Rozmiar& r : ROZMIARY) {
        const std::string oczekiwany = zbuduj_wprost(r);
        ustaw_rozmiar(r, 1);
        nacisnij_przycisk();
        const bool projekt = czytaj_plik(g_wyjscie) == oczekiwany;
        zapisz_wprost_albo_przerwij(r);
        const bool wprost = czytaj_plik(g_wyjscie) == oczekiwany;
        if (!projekt || !wprost) {
            std::fprintf(stderr, "%s: the two saves leave different files\n", r.nazwa);
            return 1;
        }
    }

    for (const Rozmiar& r : ROZMIARY) {
        ustaw_pomiar(benchmark::RegisterBenchmark((std::string("projekt_fsync/") + r.nazwa).c_str(), BM_projekt, r, 1, 0));
        ustaw_pomiar(
            benchmark::RegisterBenchmark((std::string("projekt_bez_fsync/") + r.nazwa).c_str(), BM_projekt, r, 0, 0));
        ustaw_pomiar(
            benchmark::RegisterBenchmark((std::string("projekt_bez_fsync_nowy/") + r.nazwa).c_str(), BM_projekt, r, 0, 1));
        ustaw_pomiar(benchmark::RegisterBenchmark((std::string("wprost_fsync/") + r.nazwa).c_str(), BM_wprost, r));
    }
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%s", maszyna.c_str());
    std::printf("medians of %d repetitions of at least %.1f s each, wall-clock time; MB/s (ms per press) "
                "[slowest .. fastest repetition, MB/s]\n",
                POWTORZENIA, MINIMALNY_CZAS);
    for (const Rozmiar& r : ROZMIARY) {
        const double len = static_cast<double>(zloz_tekst_tabeli(r.szybkosc, r.n, r.m, nullptr));
        std::printf("\n%s, %.0f bytes:\n", r.nazwa, len);
        for (const char* szWariant : {"projekt_fsync/", "projekt_bez_fsync/", "projekt_bez_fsync_nowy/", "wprost_fsync/"}) {
            const Wynik& w = reporter.wyniki[std::string(szWariant) + r.nazwa];
            if (w.mediana == 0)
                continue;
            std::printf("  %-24s %10.1f MB/s (%8.3f ms)  [%.1f .. %.1f]\n", szWariant, w.mediana / 1e6,
                        len / w.mediana * 1e3, w.najwolniej / 1e6, w.najszybciej / 1e6);
        }
    }

    std::printf("\nspeed ratios of the medians (time ratios are their inverses):\n%-16s %16s %18s %20s\n", "size",
                "fsync/no fsync", "fsync/no fsync,", "project/snprintf,");
    std::printf("%-16s %16s %18s %20s\n", "", "", "new output name", "both with fsync");
    for (const Rozmiar& r : ROZMIARY) {
        const double z = reporter.wyniki[std::string("projekt_fsync/") + r.nazwa].mediana;
        const double bez = reporter.wyniki[std::string("projekt_bez_fsync/") + r.nazwa].mediana;
        const double nowy = reporter.wyniki[std::string("projekt_bez_fsync_nowy/") + r.nazwa].mediana;
        const double wprost = reporter.wyniki[std::string("wprost_fsync/") + r.nazwa].mediana;
        if (z == 0 || bez == 0 || nowy == 0 || wprost == 0)
            continue;
        std::printf("%-16s %16.2f %18.2f %19.2fx\n", r.nazwa, z / bez, z / nowy, z / wprost);
    }

    unlink(g_wyjscie.c_str());
    rmdir(g_folder.c_str());
    benchmark::Shutdown();
    return 0;
}
