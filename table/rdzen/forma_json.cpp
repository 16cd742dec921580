// One JSON object for other engines and tools:
//
//     {"speed":"fast","highest_level":N,"multiplier":M,"xp":[v0,...,vN]}
//
// on one line, which ends with a line break. The speed is its terminal word;
// the own curve is "curve":"its formula" in its place. Own values have
// neither, nor a multiplier, which counts for nothing with them: the object
// is {"highest_level":N,"xp":[...]}, the xp being the values. A table with a name
// of its own has it after the multiplier, "multiplier":M,"name":"Police",
// which needs no escaping: letters and digits.
#include "krzywa.h"
#include "szybkosci.h"
#include "tabela.h"
#include "katalog_tekstow.h"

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
    // A formula has none of the characters a JSON string must escape.
    const bool bWartosci = pTekst->iSzybkosc == SZYBKOSC_KRZYWEJ && sa_wlasne_wartosci();
    if (bWartosci) {
        p = dopisz(p, "{\"highest_level\":");
    } else if (pTekst->iSzybkosc == SZYBKOSC_KRZYWEJ) {
        p = dopisz(p, "{\"curve\":\"");
        p = dopisz(p, tekst_krzywej());
        p = dopisz(p, "\",\"highest_level\":");
    } else {
        p = dopisz(p, "{\"speed\":\"");
        p = dopisz(p, SZYBKOSCI[pTekst->iSzybkosc - 1].szSlowo);
        p = dopisz(p, "\",\"highest_level\":");
    }
    p = std::to_chars(p, p + 10, pTekst->n).ptr;
    if (!bWartosci) {
        p = dopisz(p, ",\"multiplier\":");
        p = std::to_chars(p, p + 10, pTekst->m).ptr;
    }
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
    "json", "tabela.json", TEKST_OPIS_JSON, naglowek, koniec, ",", "", 0, nullptr, 0, -1,
    POKAZ_TERMINAL | POKAZ_STRONA,
};
