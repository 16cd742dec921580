// The own curve against the built-in speed it writes out, as a press makes
// the table: the checks of every value (for the curve, each level's), the
// length, then the text a block of ROZMIAR_BLOKU at a time. For Normal Exp
// 20724 x 1, Fast Exp 46340 x 1 (the largest Fast table) and ten million
// levels x 0; it prints each curve's time beside its speed's and the ratio.
#include "szybkosci.h"
#include "tabela.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct Tabela {
    const char* nazwa;
    int iSzybkosc;
    const char* szWzor; // the speed's formula
    int n, m;
};

const Tabela TABELE[] = {
    {"normal_20724_x1", 2, "5*i^2*m", 20724, 1},
    {"fast_46340_x1", 1, "i^2*m", 46340, 1},
    {"zeros_10M_x0", 2, "5*i^2*m", 9999999, 0},
};

void ustaw(const char* szWzor)
{
    std::size_t iZnak = 0;
    ustaw_krzywa(szWzor, std::strlen(szWzor), &iZnak);
}

// What a press does before its save, and the text it saves.
unsigned long long nacisnij(int iSzybkosc, const Tabela& t, std::vector<char>& blok)
{
    if (!tabela_miesci_sie(iSzybkosc, t.n, t.m))
        return 0;
    const unsigned long long len = dlugosc_tekstu_tabeli(iSzybkosc, t.n, t.m);
    TekstTabeli tekst;
    zacznij_tekst_tabeli(&tekst, iSzybkosc, t.n, t.m);
    unsigned long long dano = 0;
    for (std::size_t ile; (ile = nastepny_blok_tabeli(&tekst, blok.data(), blok.size())) > 0;)
        dano += ile;
    return dano == len ? len : 0;
}

void BM_tabela(benchmark::State& stan, Tabela t, bool bKrzywa)
{
    std::vector<char> blok(ROZMIAR_BLOKU);
    ustaw(t.szWzor);
    const int iSzybkosc = bKrzywa ? SZYBKOSC_KRZYWEJ : t.iSzybkosc;
    unsigned long long len = 0;
    for (auto _ : stan) {
        len = nacisnij(iSzybkosc, t, blok);
        benchmark::DoNotOptimize(blok.data());
        benchmark::ClobberMemory();
    }
    if (len == 0)
        stan.SkipWithError("the table was not made");
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations() * len));
}

class Reporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> czasy; // seconds an iteration

    void ReportRuns(const std::vector<Run>& runy) override
    {
        for (const Run& run : runy)
            if (run.iterations > 0)
                czasy[run.benchmark_name()] = run.GetAdjustedRealTime() / 1e3; // kept in ms
        ConsoleReporter::ReportRuns(runy);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The two must make the same bytes, or the times compare nothing.
    for (const Tabela& t : TABELE) {
        ustaw(t.szWzor);
        std::vector<char> a(static_cast<std::size_t>(zloz_tekst_tabeli(t.iSzybkosc, t.n, t.m, nullptr)));
        std::vector<char> b(static_cast<std::size_t>(zloz_tekst_tabeli(SZYBKOSC_KRZYWEJ, t.n, t.m, nullptr)));
        zloz_tekst_tabeli(t.iSzybkosc, t.n, t.m, a.data());
        zloz_tekst_tabeli(SZYBKOSC_KRZYWEJ, t.n, t.m, b.data());
        if (a != b) {
            std::fprintf(stderr, "%s: the curve %s makes other bytes than its speed\n", t.nazwa, t.szWzor);
            return 1;
        }
        benchmark::RegisterBenchmark((std::string("speed/") + t.nazwa).c_str(), BM_tabela, t, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("curve/") + t.nazwa).c_str(), BM_tabela, t, true)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-18s %-10s %12s %12s %10s\n", "table", "formula", "speed (ms)", "curve (ms)", "curve/speed");
    for (const Tabela& t : TABELE) {
        const double s = reporter.czasy[std::string("speed/") + t.nazwa];
        const double k = reporter.czasy[std::string("curve/") + t.nazwa];
        if (s == 0 || k == 0)
            continue;
        std::printf("%-18s %-10s %12.3f %12.3f %10.2f\n", t.nazwa, t.szWzor, s * 1e3, k * 1e3, k / s);
    }
    benchmark::Shutdown();
    return 0;
}
