// The curve's values as they are first worked out, level by level from 0,
// kept for the levels' later readers: the checks go through every level,
// then the text (and its search for where the width of the values changes)
// asks for them again. Kept for the first NAJWIECEJ_ZAPAMIETANYCH levels
// only, so the memory stays bounded for any table; past them a level is
// worked out again.
#include "wzor.h"

namespace {

struct PamiecWartosci {
    unsigned iWersja;
    std::uint32_t n, m;
    std::vector<std::uint32_t> wartosci; // of levels 0 .. size - 1
};
PamiecWartosci g_pamiec{0, 0, 0, {}};

bool tej_tabeli(std::uint32_t n, std::uint32_t m)
{
    return g_pamiec.iWersja == g_iWersjaWzoru && g_pamiec.n == n && g_pamiec.m == m;
}

} // namespace

int zapamietana_wartosc(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc)
{
    if (!tej_tabeli(n, m) || i >= g_pamiec.wartosci.size())
        return 0;
    *pWartosc = g_pamiec.wartosci[i];
    return 1;
}

void zapamietaj_wartosc(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long v)
{
    if (i == 0 && !tej_tabeli(n, m)) {
        g_pamiec.iWersja = g_iWersjaWzoru;
        g_pamiec.n = n;
        g_pamiec.m = m;
        g_pamiec.wartosci.clear();
    }
    if (tej_tabeli(n, m) && i == g_pamiec.wartosci.size() && i < NAJWIECEJ_ZAPAMIETANYCH && v >= 0 &&
        v <= 0xFFFFFFFFLL)
        g_pamiec.wartosci.push_back(static_cast<std::uint32_t>(v));
}
