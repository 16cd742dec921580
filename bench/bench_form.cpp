// Each output form made a block at a time, as a press makes it: ten million
// levels (multiplier 0, the only way so many fit) and the largest Fast table
// with multiplier 1. It prints each form's MB/s and levels per second, and
// its speed per byte beside the Pawn declaration's.
#include "tabela.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Tabela {
    const char* nazwa;
    int iSzybkosc, n, m;
};

const Tabela TABELE[] = {
    {"10M_x0", 1, 9999999, 0},
    {"fast_46340_x1", 1, 46340, 1},
};

void BM_forma(benchmark::State& stan, const Forma* pForma, Tabela t)
{
    std::vector<char> blok(ROZMIAR_BLOKU);
    unsigned long long len = 0;
    for (auto _ : stan) {
        TekstTabeli tekst;
        zacznij_tekst_tabeli(&tekst, t.iSzybkosc, t.n, t.m, pForma);
        len = 0;
        for (std::size_t ile; (ile = nastepny_blok_tabeli(&tekst, blok.data(), blok.size())) > 0;)
            len += ile;
        benchmark::DoNotOptimize(blok.data());
        benchmark::ClobberMemory();
    }
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations() * len));
    stan.SetItemsProcessed(static_cast<std::int64_t>(stan.iterations()) * (t.n + 1));
}

class Reporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::pair<double, double>> predkosci; // bytes and levels a second

    void ReportRuns(const std::vector<Run>& runy) override
    {
        for (const Run& run : runy) {
            const auto b = run.counters.find("bytes_per_second");
            const auto p = run.counters.find("items_per_second");
            if (b != run.counters.end() && p != run.counters.end())
                predkosci[run.benchmark_name()] = {b->second, p->second};
        }
        ConsoleReporter::ReportRuns(runy);
    }
};

std::string nazwa(const Forma* pForma, const Tabela& t)
{
    return std::string(pForma->szNazwa) + "/" + t.nazwa;
}

} // namespace

int main(int argc, char** argv)
{
    for (int f = 0; f < ILE_FORM; ++f)
        for (const Tabela& t : TABELE)
            benchmark::RegisterBenchmark(nazwa(FORMY[f], t).c_str(), BM_forma, FORMY[f], t);
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-24s %10s %14s %16s\n", "form/table", "MB/s", "levels/s (M)", "per byte x pawn");
    for (const Tabela& t : TABELE) {
        const double pawn = reporter.predkosci[nazwa(FORMY[0], t)].first;
        for (int f = 0; f < ILE_FORM; ++f) {
            const auto [bajty, poziomy] = reporter.predkosci[nazwa(FORMY[f], t)];
            if (bajty == 0 || pawn == 0)
                continue;
            std::printf("%-24s %10.0f %14.1f %16.2f\n", nazwa(FORMY[f], t).c_str(), bajty / 1e6, poziomy / 1e6,
                        bajty / pawn);
        }
    }
    benchmark::Shutdown();
    return 0;
}
