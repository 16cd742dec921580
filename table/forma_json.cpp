// One JSON object for other engines and tools:
//
//     {"speed":"fast","highest_level":N,"multiplier":M,"xp":[v0,...,vN]}
//
// on one line, which ends with a line break. The speed is its terminal word.
// A table with a name of its own has it after the multiplier,
// "multiplier":M,"name":"Police", which needs no escaping: letters and digits.
#include "szybkosci.h"
#include "tabela.h"

#include <charconv>
#include <cstring>

namespace {

char* dopisz(char* p, const char* sz)
{
    const std::size_t n = std::strlen(sz);
    std::memcpy(p, sz, n);
    return p + n;
}

std::size_t naglowek(const TekstTabeli* pTekst, char* p)
{
    char* const pPoczatek = p;
    p = dopisz(p, "{\"speed\":\"");
    p = dopisz(p, SZYBKOSCI[pTekst->iSzybkosc - 1].szSlowo);
    p = dopisz(p, "\",\"highest_level\":");
    p = std::to_chars(p, p + 10, pTekst->n).ptr;
    p = dopisz(p, ",\"multiplier\":");
    p = std::to_chars(p, p + 10, pTekst->m).ptr;
    if (pTekst->szNazwaTabeli[0] != '\0') {
        p = dopisz(p, ",\"name\":\"");
        p = dopisz(p, pTekst->szNazwaTabeli);
        p = dopisz(p, "\"");
    }
    p = dopisz(p, ",\"xp\":[");
    return static_cast<std::size_t>(p - pPoczatek);
}

std::size_t koniec(const TekstTabeli*, char* p)
{
    std::memcpy(p, "]}\n", 3);
    return 3;
}

} // namespace

extern const Forma FORMA_JSON = {
    "json", "tabela.json", "obiekt JSON", naglowek, koniec, ",", "", 0, nullptr, 0, nullptr,
};
