// The Pawn declaration, the table's first form and the default:
//
//     new LevelXP[N+1] = {v0,v1,...,vN}
//
// with no spaces, no semicolon and no line break at the end; the array of a
// table with a name of its own is PoliceLevelXP. Pawn compilers reject a
// source line longer than their limit (511 in the older compilers still in
// use), so a long table is broken into lines of at most 500 characters,
// CR LF not counted.
#include "tabela.h"
#include "katalog_tekstow.h"

#include <charconv>
#include <cstring>

namespace {

const std::size_t SZEROKOSC_LINII = 500;
static_assert(SZEROKOSC_LINII <= NAJSZERSZA_LINIA, "the layout's steps hold lines up to NAJSZERSZA_LINIA");

const char szPoczatek[] = "new ";
const char szTablica[] = "LevelXP[";
const char szPoNaglowku[] = "] = {";

std::size_t naglowek(const TekstTabeli* pTekst, char* p)
{
    char* const pPoczatek = p;
    std::memcpy(p, szPoczatek, sizeof szPoczatek - 1);
    p += sizeof szPoczatek - 1;
    const std::size_t iNazwa = std::strlen(pTekst->szNazwaTabeli);
    std::memcpy(p, pTekst->szNazwaTabeli, iNazwa);
    p += iNazwa;
    std::memcpy(p, szTablica, sizeof szTablica - 1);
    p += sizeof szTablica - 1;
    p = std::to_chars(p, p + 10, pTekst->n + 1u).ptr; // the number of entries
    std::memcpy(p, szPoNaglowku, sizeof szPoNaglowku - 1);
    return static_cast<std::size_t>(p - pPoczatek) + sizeof szPoNaglowku - 1;
}

std::size_t koniec(const TekstTabeli*, char* p)
{
    *p = '}';
    return 1;
}

} // namespace

extern const Forma FORMA_PAWN = {
    "pawn", "tabela.txt", TEKST_OPIS_PAWN, naglowek, koniec, ",", "\r\n", SZEROKOSC_LINII, nullptr, 0, -1,
    POKAZ_TERMINAL | POKAZ_STRONA,
};
