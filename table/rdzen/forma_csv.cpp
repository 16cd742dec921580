// A spreadsheet's table (RFC 4180): the header level,xp,xp_to_next, then a
// row a level, each ended with CR LF; the last level has no next one, and
// its xp_to_next is empty.
#include "tabela.h"
#include "katalog_tekstow.h"

#include <charconv>
#include <cstring>

namespace {

const char szNaglowek[] = "level,xp,xp_to_next\r\n";

std::size_t naglowek(const TekstTabeli*, char* p)
{
    std::memcpy(p, szNaglowek, sizeof szNaglowek - 1);
    return sizeof szNaglowek - 1;
}

std::size_t koniec(const TekstTabeli*, char*)
{
    return 0;
}

// "i,v,d\r\n": at most 10 + 1 + 10 + 1 + 10 + 2 bytes.
std::size_t wiersz(const TekstTabeli* pTekst, std::uint32_t i, std::uint32_t v, std::uint32_t vNastepny, char* p)
{
    char* const pPoczatek = p;
    p = std::to_chars(p, p + 10, i).ptr;
    *p++ = ',';
    p = std::to_chars(p, p + 10, v).ptr;
    *p++ = ',';
    if (i < pTekst->n)
        p = std::to_chars(p, p + 10, vNastepny - v).ptr;
    *p++ = '\r';
    *p++ = '\n';
    return static_cast<std::size_t>(p - pPoczatek);
}
static_assert(10 + 1 + 10 + 1 + 10 + 2 <= NAJDLUZSZY_WIERSZ, "a row must fit its room");

} // namespace

extern const Forma FORMA_CSV = {
    "csv", "tabela.csv", TEKST_OPIS_CSV, naglowek, koniec, "", "", 0, wiersz, 0, -1,
    POKAZ_TERMINAL | POKAZ_STRONA,
};
