// A drop-in include file for a gamemode: an include guard, a line that says
// what made it, a few lines on what the table holds and how to compile it,
// MAX_LEVEL, the table as a constant array of MAX_LEVEL + 1 values, and four
// helpers that turn a player's XP into a level, a level into its XP, XP into
// what is left to the next level, and a level into the XP of its one step up
// (for gamemodes whose XP starts from 0 at each level). CR LF, and no line
// longer than 500 characters, for the older Pawn compilers' 511. The helpers
// are stock functions: a gamemode that uses none of them compiles none. Each
// has a documentation comment, which the compiler's -r puts into its XML
// report; so those comments hold no raw < or &.
//
// A table with a name of its own (Police) has its own guard and its own
// names (PoliceLevelXP, MAX_POLICE_LEVEL, GetPoliceLevelFromXP, ...), so
// several tables live side by side in one script, beside a gamemode's own
// MAX_LEVEL and LevelXP. The helpers' parameters and locals carry a prefix
// of the table's own (quorvel_Police_xp, quorvel_xp without a name): a
// gamemode's short macros (#define xp ..., #define level ...) are whole
// words that never match them. Pawn's #define matches names, not parts.
#include "krzywa.h"
#include "szybkosci.h"
#include "tabela.h"
#include "katalog_tekstow.h"

#include <charconv>
#include <cstring>

namespace {

const std::size_t SZEROKOSC_LINII = 500;
static_assert(SZEROKOSC_LINII <= NAJSZERSZA_LINIA, "the layout's steps hold lines up to NAJSZERSZA_LINIA");

// Pawn compilers take an array of at most 536870911 cells.
const unsigned long NAJWIECEJ_POZIOMOW = 536870910;

// In the texts below, where the table's name goes into a Pawn name: as it
// is given ("Get" NAZWA "LevelFromXP": GetPoliceLevelFromXP), or in capitals
// with an underscore after it ("MAX_" NAZWA_WIELKIMI "LEVEL":
// MAX_POLICE_LEVEL). Without a name both are nothing, and the names are
// those of a table without one. Control characters, which no text holds.
const char ZNAK_NAZWY = '\x01';
const char ZNAK_WIELKIMI = '\x02';
#define NAZWA "\x01"
#define NAZWA_WIELKIMI "\x02"
// Before a helper's parameter or local: "quorvel_" and the name with an
// underscore after it ("quorvel_" alone without a name).
const char ZNAK_PREFIKSU = '\x03';
#define PREFIKS "\x03"
const char szPrefiks[] = "quorvel_";

// The guard without a name, as ever, and with one: _quorvel_ and _levels
// around the name keep it within 31 characters and apart from the first.
// Names equal apart from case (Police, police) have guards of their own but
// one MAX_POLICE_LEVEL, in the capitals of Pawn's constants, and the names a
// scripter calls stay as they are: the second such include stops the compile
// with the reason, not with the compiler's "redefinition of constant/macro".
const char szStraz[] =
    "#if defined _quorvel_levels_included\r\n"
    "\t#endinput\r\n"
    "#endif\r\n"
    "#define _quorvel_levels_included\r\n"
    "\r\n";
const char szStrazNazwy[] =
    "#if defined _quorvel_" NAZWA "_levels\r\n"
    "\t#endinput\r\n"
    "#endif\r\n"
    "#define _quorvel_" NAZWA "_levels\r\n"
    "\r\n"
    "#if defined MAX_" NAZWA_WIELKIMI "LEVEL\r\n"
    "\t#error MAX_" NAZWA_WIELKIMI "LEVEL is defined already, by the script or by a table whose name equals " NAZWA
    " apart from case\r\n"
    "#endif\r\n"
    "\r\n";
// The longest Pawn names made of a name: the guard, and the longest helper.
static_assert(sizeof "_quorvel__levels" - 1 + NAJDLUZSZA_NAZWA_TABELI <= 31, "the guard is a Pawn name");
static_assert(sizeof "GetXPToNextLevel" - 1 + NAJDLUZSZA_NAZWA_TABELI <= 31, "a helper's name is a Pawn name");
static_assert(sizeof szPrefiks - 1 + NAJDLUZSZA_NAZWA_TABELI + 1 + sizeof "level" - 1 <= 31,
              "the longest parameter, quorvel_NAME_level, is a Pawn name");

// After the line that says how to make the file again: what the table holds
// (the levels, then the highest value, filled in between), and the two
// things a scripter trips over, a line each.
const char szPoziomy[] = "// Levels 0 to MAX_" NAZWA_WIELKIMI "LEVEL (";
const char szNajwyzsza[] = "); the highest value, " NAZWA "LevelXP[MAX_" NAZWA_WIELKIMI "LEVEL], is ";
const char szUwagi[] =
    ".\r\n"
    "// Values from about 2^27 (134217728) on can bring warning 232 about compact encoding, an error under -E: "
    "compile with -C- or put #pragma compress 0 in the script.\r\n"
    "// XP held in a Float: goes through floatround first, as in Get" NAZWA "LevelFromXP(floatround(xp)): a Float: "
    "passed as it is is warning 213, or silently the wrong level.\r\n"
    "/**\r\n"
    " * <library name=\"" NAZWA "LevelXP\" summary=\"Quorvel's XP table: " NAZWA "LevelXP, MAX_" NAZWA_WIELKIMI
    "LEVEL and four helpers.\"></library>\r\n"
    " * <summary>The highest level, MAX_" NAZWA_WIELKIMI "LEVEL: " NAZWA "LevelXP holds levels 0 to MAX_" NAZWA_WIELKIMI
    "LEVEL.</summary>\r\n"
    " */\r\n"
    "#define MAX_" NAZWA_WIELKIMI "LEVEL (";
const char szTablica[] =
    ")\r\n"
    "\r\n"
    "/**\r\n"
    " * <library>" NAZWA "LevelXP</library>\r\n"
    " * <summary>The total XP of each level, " NAZWA "LevelXP[level] for level 0 to MAX_" NAZWA_WIELKIMI
    "LEVEL, never falling.</summary>\r\n"
    " * <remarks>The thresholds are values at run time, not constants: a message puts them in with format "
    "(%d), never with # in a string.</remarks>\r\n"
    " */\r\n"
    "new const " NAZWA "LevelXP[MAX_" NAZWA_WIELKIMI "LEVEL + 1] = {\r\n";

constexpr char szPomocnicze[] =
    "\r\n"
    "};\r\n"
    "\r\n"
    "/**\r\n"
    " * <library>" NAZWA "LevelXP</library>\r\n"
    " * <summary>The highest level whose XP is at most xp; 0 for any xp below 0.</summary>\r\n"
    " * <param name=\"" PREFIKS "xp\">A player's total XP.</param>\r\n"
    " * <returns>A level from 0 to MAX_" NAZWA_WIELKIMI "LEVEL.</returns>\r\n"
    " * <remarks>" NAZWA "LevelXP's values are read at run time: a message puts them in with format (%d), "
    "not with #.</remarks>\r\n"
    " */\r\n"
    "stock Get" NAZWA "LevelFromXP(" PREFIKS "xp)\r\n"
    "{\r\n"
    "\tif (" PREFIKS "xp < 0)\r\n"
    "\t\treturn 0;\r\n"
    "\tnew " PREFIKS "lo = 0, " PREFIKS "hi = MAX_" NAZWA_WIELKIMI "LEVEL;\r\n"
    "\twhile (" PREFIKS "lo < " PREFIKS "hi)\r\n"
    "\t{\r\n"
    "\t\tnew " PREFIKS "mid = " PREFIKS "lo + (" PREFIKS "hi - " PREFIKS "lo + 1) / 2;\r\n"
    "\t\tif (" NAZWA "LevelXP[" PREFIKS "mid] <= " PREFIKS "xp)\r\n"
    "\t\t\t" PREFIKS "lo = " PREFIKS "mid;\r\n"
    "\t\telse\r\n"
    "\t\t\t" PREFIKS "hi = " PREFIKS "mid - 1;\r\n"
    "\t}\r\n"
    "\treturn " PREFIKS "lo;\r\n"
    "}\r\n"
    "\r\n"
    "/**\r\n"
    " * <library>" NAZWA "LevelXP</library>\r\n"
    " * <summary>The total XP a player needs to reach a level.</summary>\r\n"
    " * <param name=\"" PREFIKS "level\">A level; below 0 it counts as 0, past MAX_" NAZWA_WIELKIMI "LEVEL as MAX_"
    NAZWA_WIELKIMI "LEVEL.</param>\r\n"
    " * <returns>" NAZWA "LevelXP[level], the level held within 0 .. MAX_" NAZWA_WIELKIMI "LEVEL.</returns>\r\n"
    " * <remarks>" NAZWA "LevelXP's values are read at run time: a message puts them in with format (%d), "
    "not with #.</remarks>\r\n"
    " */\r\n"
    "stock Get" NAZWA "XPForLevel(" PREFIKS "level)\r\n"
    "{\r\n"
    "\tif (" PREFIKS "level < 0)\r\n"
    "\t\t" PREFIKS "level = 0;\r\n"
    "\telse if (" PREFIKS "level > MAX_" NAZWA_WIELKIMI "LEVEL)\r\n"
    "\t\t" PREFIKS "level = MAX_" NAZWA_WIELKIMI "LEVEL;\r\n"
    "\treturn " NAZWA "LevelXP[" PREFIKS "level];\r\n"
    "}\r\n"
    "\r\n"
    "/**\r\n"
    " * <library>" NAZWA "LevelXP</library>\r\n"
    " * <summary>The XP still missing from xp to the next level.</summary>\r\n"
    " * <param name=\"" PREFIKS "xp\">A player's total XP.</param>\r\n"
    " * <returns>The XP of the level after xp's, less xp; 0 at MAX_" NAZWA_WIELKIMI "LEVEL.</returns>\r\n"
    " * <remarks>" NAZWA "LevelXP's values are read at run time: a message puts them in with format (%d), "
    "not with #.</remarks>\r\n"
    " */\r\n"
    "stock Get" NAZWA "XPToNextLevel(" PREFIKS "xp)\r\n"
    "{\r\n"
    "\tnew " PREFIKS "level = Get" NAZWA "LevelFromXP(" PREFIKS "xp);\r\n"
    "\tif (" PREFIKS "level >= MAX_" NAZWA_WIELKIMI "LEVEL)\r\n"
    "\t\treturn 0;\r\n"
    "\treturn " NAZWA "LevelXP[" PREFIKS "level + 1] - " PREFIKS "xp;\r\n"
    "}\r\n"
    "\r\n"
    "/**\r\n"
    " * <library>" NAZWA "LevelXP</library>\r\n"
    " * <summary>The XP that takes a player from level to level + 1, for a gamemode whose XP starts from 0 "
    "at each level.</summary>\r\n"
    " * <param name=\"" PREFIKS "level\">A level; below 0 it counts as 0.</param>\r\n"
    " * <returns>" NAZWA "LevelXP[level + 1] - " NAZWA "LevelXP[level]; cellmax at MAX_" NAZWA_WIELKIMI
    "LEVEL and past it, where no level follows, so that a loop taking each step off the XP stops at MAX_"
    NAZWA_WIELKIMI "LEVEL.</returns>\r\n"
    " * <remarks>" NAZWA "LevelXP's values are read at run time: a message puts them in with format (%d), "
    "not with #.</remarks>\r\n"
    " */\r\n"
    "stock Get" NAZWA "LevelUpXP(" PREFIKS "level)\r\n"
    "{\r\n"
    "\tif (" PREFIKS "level < 0)\r\n"
    "\t\t" PREFIKS "level = 0;\r\n"
    "\tif (" PREFIKS "level >= MAX_" NAZWA_WIELKIMI "LEVEL)\r\n"
    "\t\treturn cellmax;\r\n"
    "\treturn " NAZWA "LevelXP[" PREFIKS "level + 1] - " NAZWA "LevelXP[" PREFIKS "level];\r\n"
    "}\r\n";

// The length of szWzor with the longest name in it.
constexpr std::size_t najdluzszy(const char* szWzor)
{
    std::size_t n = 0;
    for (; *szWzor != '\0'; ++szWzor)
        n += *szWzor == ZNAK_NAZWY      ? NAJDLUZSZA_NAZWA_TABELI
             : *szWzor == ZNAK_WIELKIMI ? NAJDLUZSZA_NAZWA_TABELI + 1
             : *szWzor == ZNAK_PREFIKSU ? sizeof szPrefiks - 1 + NAJDLUZSZA_NAZWA_TABELI + 1
                                        : 1;
    return n;
}
static_assert(najdluzszy(szPomocnicze) <= KROK_TEKSTU, "the end must fit a step");

char* dopisz(char* p, const char* sz)
{
    const std::size_t n = std::strlen(sz);
    std::memcpy(p, sz, n);
    return p + n;
}

// szWzor with the table's name put in where it goes.
char* dopisz_z_nazwa(char* p, const char* szWzor, const char* szNazwa)
{
    for (; *szWzor != '\0'; ++szWzor) {
        if (*szWzor == ZNAK_NAZWY) {
            p = dopisz(p, szNazwa);
        } else if (*szWzor == ZNAK_WIELKIMI) {
            if (*szNazwa == '\0')
                continue;
            for (const char* z = szNazwa; *z != '\0'; ++z)
                *p++ = *z >= 'a' && *z <= 'z' ? static_cast<char>(*z - 'a' + 'A') : *z;
            *p++ = '_';
        } else if (*szWzor == ZNAK_PREFIKSU) {
            p = dopisz(p, szPrefiks);
            if (*szNazwa != '\0') {
                p = dopisz(p, szNazwa);
                *p++ = '_';
            }
        } else {
            *p++ = *szWzor;
        }
    }
    return p;
}

char* dopisz_liczbe(char* p, std::uint32_t v)
{
    return std::to_chars(p, p + 10, v).ptr;
}

// A file's name that a shell and cmd.exe take as it is in double quotes, and
// that a comment line holds: printable ASCII but for what either would act
// on there (" \\ $ ` % !).
bool plik_w_cudzyslowie(const char* szPlik)
{
    if (*szPlik == '\0')
        return false;
    for (; *szPlik != '\0'; ++szPlik)
        if (*szPlik < ' ' || *szPlik > '~' || std::strchr("\"\\$`%!", *szPlik) != nullptr)
            return false;
    return true;
}

// The own values on the line that says how to make the file again. As they
// are when they fit the line: --values "0,10,50". Else the file they came
// from, --values "@ranks.txt"; a list too long for the line, or from a file
// no line can name, is --values @FILE, and a second line says what FILE
// holds: the array's values, one a line, as the file's name cannot be known.
char* dopisz_zrodlo_wartosci(char* p, const TekstTabeli* pTekst, bool* pbPlikBezNazwy)
{
    *pbPlikBezNazwy = false;
    const std::size_t ile = ile_wlasnych_wartosci();
    // The rest of the line: the form and the name, then the line break.
    std::size_t dlugosc = std::strlen("// Quorvel " QUORVEL_WERSJA ": quorvel-cli --values \"\" --format include") +
                          (pTekst->szNazwaTabeli[0] != '\0' ? 8 + std::strlen(pTekst->szNazwaTabeli) : 0);
    for (std::uint32_t i = 0; i < ile && dlugosc <= SZEROKOSC_LINII; ++i) {
        char cyfry[10];
        dlugosc += static_cast<std::size_t>(dopisz_liczbe(cyfry, wartosc_w_tekscie_tabeli(pTekst, i)) - cyfry) + (i > 0);
    }
    const char* szPlik = plik_wlasnych_wartosci();
    if (*szPlik == '\0' && dlugosc <= SZEROKOSC_LINII) {
        p = dopisz(p, "--values \"");
        for (std::uint32_t i = 0; i < ile; ++i) {
            if (i > 0)
                *p++ = ',';
            p = dopisz_liczbe(p, wartosc_w_tekscie_tabeli(pTekst, i));
        }
        return dopisz(p, "\"");
    }
    if (plik_w_cudzyslowie(szPlik) && std::strlen(szPlik) <= SZEROKOSC_LINII / 2) {
        p = dopisz(p, "--values \"@");
        p = dopisz(p, szPlik);
        return dopisz(p, "\"");
    }
    *pbPlikBezNazwy = true;
    return dopisz(p, "--values @FILE");
}

std::size_t naglowek(const TekstTabeli* pTekst, char* p)
{
    char* const pPoczatek = p;
    const char* const szNazwa = pTekst->szNazwaTabeli;
    bool bPlikBezNazwy = false;
    p = dopisz_z_nazwa(p, *szNazwa != '\0' ? szStrazNazwy : szStraz, szNazwa);
    if (pTekst->iSzybkosc == SZYBKOSC_KRZYWEJ && sa_wlasne_wartosci()) {
        p = dopisz(p, "// Quorvel " QUORVEL_WERSJA ": quorvel-cli ");
        p = dopisz_zrodlo_wartosci(p, pTekst, &bPlikBezNazwy);
    } else if (pTekst->iSzybkosc == SZYBKOSC_KRZYWEJ) {
        // In double quotes, which every shell and cmd.exe take it in as it is.
        p = dopisz(p, "// Quorvel " QUORVEL_WERSJA ": quorvel-cli --curve \"");
        p = dopisz(p, tekst_krzywej());
        p = dopisz(p, "\"");
    } else {
        p = dopisz(p, "// Quorvel " QUORVEL_WERSJA ": quorvel-cli --speed ");
        p = dopisz(p, SZYBKOSCI[pTekst->iSzybkosc - 1].szSlowo);
    }
    if (!sa_wlasne_wartosci() || pTekst->iSzybkosc != SZYBKOSC_KRZYWEJ) {
        p = dopisz(p, " --levels ");
        p = dopisz_liczbe(p, pTekst->n);
        p = dopisz(p, " --multiplier ");
        p = dopisz_liczbe(p, pTekst->m);
    }
    p = dopisz(p, " --format include");
    if (*szNazwa != '\0') {
        p = dopisz(p, " --name ");
        p = dopisz(p, szNazwa);
    }
    p = dopisz(p, "\r\n");
    if (bPlikBezNazwy)
        p = dopisz_z_nazwa(p, "// FILE: " NAZWA "LevelXP's values below, one a line.\r\n", szNazwa);
    p = dopisz_z_nazwa(p, szPoziomy, szNazwa);
    p = dopisz_liczbe(p, pTekst->n);
    p = dopisz_z_nazwa(p, szNajwyzsza, szNazwa);
    // The values never fall as the level rises (a speed's by szybkosci.h, a curve's by its
    // check before the table is made): the last is the highest.
    p = dopisz_liczbe(p, wartosc_w_tekscie_tabeli(pTekst, pTekst->n));
    p = dopisz_z_nazwa(p, szUwagi, szNazwa);
    p = dopisz_liczbe(p, pTekst->n);
    p = dopisz_z_nazwa(p, szTablica, szNazwa);
    return static_cast<std::size_t>(p - pPoczatek);
}

std::size_t koniec(const TekstTabeli* pTekst, char* p)
{
    return static_cast<std::size_t>(dopisz_z_nazwa(p, szPomocnicze, pTekst->szNazwaTabeli) - p);
}

} // namespace

extern const Forma FORMA_INCLUDE = {
    "include", "tabela.inc", TEKST_OPIS_INCLUDE, naglowek, koniec, ",", "\r\n", SZEROKOSC_LINII, nullptr,
    NAJWIECEJ_POZIOMOW, TEKST_ZA_DUZA_DLA_PAWN, POKAZ_TERMINAL | POKAZ_STRONA,
};
