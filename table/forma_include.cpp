// A drop-in include file for a gamemode: an include guard, a line that says
// what made it, MAX_LEVEL, the table as a constant array of MAX_LEVEL + 1
// values, and three helpers that turn a player's XP into a level, a level into
// its XP, and XP into what is left to the next level. CR LF, and no line
// longer than 500 characters, for the older Pawn compilers' 511. The helpers
// are stock functions: a gamemode that uses none of them compiles none.
#include "krzywa.h"
#include "szybkosci.h"
#include "tabela.h"
#include "teksty.h"

#include <charconv>
#include <cstring>

namespace {

const std::size_t SZEROKOSC_LINII = 500;
static_assert(SZEROKOSC_LINII <= NAJSZERSZA_LINIA, "the layout's steps hold lines up to NAJSZERSZA_LINIA");

// Pawn compilers take an array of at most 536870911 cells.
const unsigned long NAJWIECEJ_POZIOMOW = 536870910;

const char szStraz[] =
    "#if defined _quorvel_levels_included\r\n"
    "\t#endinput\r\n"
    "#endif\r\n"
    "#define _quorvel_levels_included\r\n"
    "\r\n";

const char szPomocnicze[] =
    "\r\n"
    "};\r\n"
    "\r\n"
    "// The highest level whose XP is at most xp; 0 for any xp below 0.\r\n"
    "stock GetLevelFromXP(xp)\r\n"
    "{\r\n"
    "\tif (xp < 0)\r\n"
    "\t\treturn 0;\r\n"
    "\tnew lo = 0, hi = MAX_LEVEL;\r\n"
    "\twhile (lo < hi)\r\n"
    "\t{\r\n"
    "\t\tnew mid = lo + (hi - lo + 1) / 2;\r\n"
    "\t\tif (LevelXP[mid] <= xp)\r\n"
    "\t\t\tlo = mid;\r\n"
    "\t\telse\r\n"
    "\t\t\thi = mid - 1;\r\n"
    "\t}\r\n"
    "\treturn lo;\r\n"
    "}\r\n"
    "\r\n"
    "// The XP of a level, the level held within 0 .. MAX_LEVEL.\r\n"
    "stock GetXPForLevel(level)\r\n"
    "{\r\n"
    "\tif (level < 0)\r\n"
    "\t\tlevel = 0;\r\n"
    "\telse if (level > MAX_LEVEL)\r\n"
    "\t\tlevel = MAX_LEVEL;\r\n"
    "\treturn LevelXP[level];\r\n"
    "}\r\n"
    "\r\n"
    "// The XP still missing to the next level; 0 at MAX_LEVEL.\r\n"
    "stock GetXPToNextLevel(xp)\r\n"
    "{\r\n"
    "\tnew level = GetLevelFromXP(xp);\r\n"
    "\tif (level >= MAX_LEVEL)\r\n"
    "\t\treturn 0;\r\n"
    "\treturn LevelXP[level + 1] - xp;\r\n"
    "}\r\n";
static_assert(sizeof szPomocnicze - 1 <= KROK_TEKSTU, "the end must fit a step");

char* dopisz(char* p, const char* sz)
{
    const std::size_t n = std::strlen(sz);
    std::memcpy(p, sz, n);
    return p + n;
}

char* dopisz_liczbe(char* p, std::uint32_t v)
{
    return std::to_chars(p, p + 10, v).ptr;
}

std::size_t naglowek(const TekstTabeli* pTekst, char* p)
{
    char* const pPoczatek = p;
    p = dopisz(p, szStraz);
    if (pTekst->iSzybkosc == SZYBKOSC_KRZYWEJ) {
        // In double quotes, which every shell and cmd.exe take it in as it is.
        p = dopisz(p, "// Quorvel " QUORVEL_WERSJA ": quorvel-cli --curve \"");
        p = dopisz(p, tekst_krzywej());
        p = dopisz(p, "\"");
    } else {
        p = dopisz(p, "// Quorvel " QUORVEL_WERSJA ": quorvel-cli --speed ");
        p = dopisz(p, SZYBKOSCI[pTekst->iSzybkosc - 1].szSlowo);
    }
    p = dopisz(p, " --levels ");
    p = dopisz_liczbe(p, pTekst->n);
    p = dopisz(p, " --multiplier ");
    p = dopisz_liczbe(p, pTekst->m);
    p = dopisz(p, " --format include\r\n#define MAX_LEVEL (");
    p = dopisz_liczbe(p, pTekst->n);
    p = dopisz(p, ")\r\n\r\nnew const LevelXP[MAX_LEVEL + 1] = {\r\n");
    return static_cast<std::size_t>(p - pPoczatek);
}

std::size_t koniec(const TekstTabeli*, char* p)
{
    std::memcpy(p, szPomocnicze, sizeof szPomocnicze - 1);
    return sizeof szPomocnicze - 1;
}

} // namespace

extern const Forma FORMA_INCLUDE = {
    "include", "tabela.inc", "plik include: MAX_LEVEL, tablica i funkcje poziom\u00f3w", naglowek, koniec, ",",
    "\r\n", SZEROKOSC_LINII, nullptr, NAJWIECEJ_POZIOMOW, szZaDuzaDlaPawn,
};
