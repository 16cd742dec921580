// Throughput of building the table text, beside two references run on the
// same sizes in the same run: the straightforward way (snprintf of each piece
// into a small buffer, appended to a string that grows as it goes, wprost.h)
// and the limit (memcpy of a text of the same length into a buffer allocated
// beforehand). At the end it prints the ratios of the project's builder to both.
#include "tabela.h"
#include "wprost.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

const Rozmiar ROZMIARY[] = {
    {"fast_46340_x1", 1, 46340, 1},
    {"normal_20724_x1", 2, 20724, 1},
    {"slow_1290_x1", 3, 1290, 1},
    {"zeros_10M_x0", 1, 9999999, 0},
};

// The project's builder on the whole text at once (zloz_tekst_tabeli): count,
// allocate once, lay the text out into it. A press lays out the same text a
// block of ROZMIAR_BLOKU at a time into one reused buffer (bench_blokow times
// that); what is measured here is the layout itself.
std::size_t zbuduj_projektem(const Rozmiar& r, char** pWynik)
{
    const std::size_t len = zloz_tekst_tabeli(r.szybkosc, r.n, r.m, nullptr);
    char* p = static_cast<char*>(std::malloc(len));
    zloz_tekst_tabeli(r.szybkosc, r.n, r.m, p);
    *pWynik = p;
    return len;
}

void BM_projekt(benchmark::State& stan, Rozmiar r)
{
    std::size_t len = 0;
    for (auto _ : stan) {
        char* p = nullptr;
        len = zbuduj_projektem(r, &p);
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
        std::free(p);
    }
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations() * len));
}

void BM_wprost(benchmark::State& stan, Rozmiar r)
{
    std::size_t len = 0;
    for (auto _ : stan) {
        std::string tekst = zbuduj_wprost(r);
        len = tekst.size();
        benchmark::DoNotOptimize(tekst.data());
        benchmark::ClobberMemory();
    }
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations() * len));
}

void BM_memcpy(benchmark::State& stan, Rozmiar r)
{
    const std::string gotowy = zbuduj_wprost(r);
    std::vector<char> cel(gotowy.size());
    for (auto _ : stan) {
        std::memcpy(cel.data(), gotowy.data(), gotowy.size());
        benchmark::DoNotOptimize(cel.data());
        benchmark::ClobberMemory();
    }
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations() * gotowy.size()));
}

// Keeps each run's bytes per second for the ratios printed at the end.
class Reporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> predkosci;

    void ReportRuns(const std::vector<Run>& runy) override
    {
        for (const Run& run : runy) {
            auto it = run.counters.find("bytes_per_second");
            if (it != run.counters.end())
                predkosci[run.benchmark_name()] = it->second;
        }
        ConsoleReporter::ReportRuns(runy);
    }
};

} // namespace

int main(int argc, char** argv)
{
    for (const Rozmiar& r : ROZMIARY) {
        char* p = nullptr;
        const std::size_t len = zbuduj_projektem(r, &p);
        const std::string wprost = zbuduj_wprost(r);
        if (wprost != std::string(p, len)) {
            std::fprintf(stderr, "%s: the references build a different text\n", r.nazwa);
            return 1;
        }
        std::free(p);
        benchmark::RegisterBenchmark((std::string("projekt/") + r.nazwa).c_str(), BM_projekt, r);
        benchmark::RegisterBenchmark((std::string("wprost/") + r.nazwa).c_str(), BM_wprost, r);
        benchmark::RegisterBenchmark((std::string("memcpy/") + r.nazwa).c_str(), BM_memcpy, r);
    }
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-18s %14s %14s %14s %12s %12s\n", "size", "project MB/s", "snprintf MB/s", "memcpy MB/s",
                "x snprintf", "of memcpy");
    for (const Rozmiar& r : ROZMIARY) {
        const double projekt = reporter.predkosci[std::string("projekt/") + r.nazwa];
        const double wprost = reporter.predkosci[std::string("wprost/") + r.nazwa];
        const double kopia = reporter.predkosci[std::string("memcpy/") + r.nazwa];
        if (projekt == 0 || wprost == 0 || kopia == 0)
            continue;
        std::printf("%-18s %14.0f %14.0f %14.0f %11.1fx %11.2f\n", r.nazwa, projekt / 1e6, wprost / 1e6, kopia / 1e6,
                    projekt / wprost, projekt / kopia);
    }
    benchmark::Shutdown();
    return 0;
}
