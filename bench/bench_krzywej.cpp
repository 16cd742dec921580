// The own curve against the built-in speed it writes out, as a press makes
// the table: the checks of every value (for the curve, each level's), the
// length, then the text a block of ROZMIAR_BLOKU at a time. For Normal Exp
// 20724 x 1, Fast Exp 46340 x 1 (the largest Fast table) and ten million
// levels x 0; it prints each curve's time beside its speed's and the ratio.
// Then a running sum and a curve in pieces against closed formulas of the
// same values, over large tables: a sum's time beside its closed form's.
// Then fractional powers, ln and e^ beside the polynomial i^2/500 over as
// many levels, each run next to the polynomial's.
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

// A formula of the new parts and a closed one with the same values.
struct Para {
    const char* nazwa;
    const char* szZamkniety;
    const char* szWzor;
    int n, m;
};

const Para PARY[] = {
    {"running_sum_10M_x0", "floor(i*(i+1)/400000)", "floor(sum(k, 1, i, k)/200000)", 9999999, 0},
    {"to_next_18000_x3", "2*m*i*(i+1)", "sum(k, 0, i-1, (k+1)*4*m)", 18000, 3},
    {"pieces_1M_x0", "max(i, 2*i - 500000)", "if(i < 500000, i, 500000 + 2*(i-500000))", 999999, 0},
};

// Fractional powers, logarithms and e^ against the polynomial i^2/500 over
// as many levels (their values differ: it is the time that is compared).
const Para RZECZYWISTE[] = {
    {"pow_1.5_1M", "i^2/500", "2*i^1.5", 1000000, 0},
    {"pow_0.5_1M", "i^2/500", "1000*i^0.5", 1000000, 0},
    {"pow_1.05_3400", "i^2/500", "floor(100*1.05^(i/10))", 3400, 0},
    {"ln_1M", "i^2/500", "floor(1000*ln(i+1))", 1000000, 0},
    {"skill_sum_140", "i^2/500", "floor(sum(k, 1, i-1, floor(k + 300*2^(k/7)))/4)", 140, 0},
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

void BM_para(benchmark::State& stan, Para p, bool bZamkniety)
{
    std::vector<char> blok(ROZMIAR_BLOKU);
    ustaw(bZamkniety ? p.szZamkniety : p.szWzor);
    const Tabela t{p.nazwa, SZYBKOSC_KRZYWEJ, "", p.n, p.m};
    unsigned long long len = 0;
    for (auto _ : stan) {
        len = nacisnij(SZYBKOSC_KRZYWEJ, t, blok);
        benchmark::DoNotOptimize(blok.data());
        benchmark::ClobberMemory();
    }
    if (len == 0)
        stan.SkipWithError("the table was not made");
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations() * len));
}

std::string tekst_krzywej_tabeli(const char* szWzor, int n, int m)
{
    ustaw(szWzor);
    std::string t(static_cast<std::size_t>(zloz_tekst_tabeli(SZYBKOSC_KRZYWEJ, n, m, nullptr)), '\0');
    zloz_tekst_tabeli(SZYBKOSC_KRZYWEJ, n, m, t.data());
    return t;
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
    for (const Para& p : PARY) {
        if (tekst_krzywej_tabeli(p.szZamkniety, p.n, p.m) != tekst_krzywej_tabeli(p.szWzor, p.n, p.m)) {
            std::fprintf(stderr, "%s: %s makes other bytes than %s\n", p.nazwa, p.szWzor, p.szZamkniety);
            return 1;
        }
        benchmark::RegisterBenchmark((std::string("closed/") + p.nazwa).c_str(), BM_para, p, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("formula/") + p.nazwa).c_str(), BM_para, p, false)
            ->Unit(benchmark::kMillisecond);
    }
    for (const Para& p : RZECZYWISTE) {
        // Interleaved, the polynomial's run beside each formula's.
        benchmark::RegisterBenchmark((std::string("polynomial/") + p.nazwa).c_str(), BM_para, p, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("real/") + p.nazwa).c_str(), BM_para, p, false)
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
    std::printf("\n%-20s %-42s %12s %12s %8s\n", "table", "formula", "closed (ms)", "formula (ms)", "ratio");
    for (const Para& p : PARY) {
        const double z = reporter.czasy[std::string("closed/") + p.nazwa];
        const double w = reporter.czasy[std::string("formula/") + p.nazwa];
        if (z == 0 || w == 0)
            continue;
        std::printf("%-20s %-42s %12.3f %12.3f %8.2f\n", p.nazwa, p.szWzor, z * 1e3, w * 1e3, w / z);
    }
    std::printf("\n%-16s %-48s %12s %12s %8s\n", "table", "formula", "i^2/500 (ms)", "formula (ms)", "ratio");
    for (const Para& p : RZECZYWISTE) {
        const double z = reporter.czasy[std::string("polynomial/") + p.nazwa];
        const double w = reporter.czasy[std::string("real/") + p.nazwa];
        if (z == 0 || w == 0)
            continue;
        std::printf("%-16s %-48s %12.3f %12.3f %8.2f\n", p.nazwa, p.szWzor, z * 1e3, w * 1e3, w / z);
    }
    benchmark::Shutdown();
    return 0;
}
