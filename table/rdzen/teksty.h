// The program's texts, from the one catalogue (teksty/pl.po) as UTF-8: the
// words of a press's outcome that every front end builds its message from.
// The window's Windows-1250 texts are teksty_okna.h's.
#ifndef QUORVEL_TABLE_TEKSTY_H
#define QUORVEL_TABLE_TEKSTY_H

#include <initializer_list>
#include <string>

#include "katalog_tekstow.h"
#include "tabela.h"

// Why a formula cannot be read, in the order of BladWzoru: a Tekst of the
// catalogue (-1 for none).
inline constexpr int TEKSTY_BLEDOW_WZORU[] = {
    -1,
    TEKST_WZOR_BRAK_WARTOSCI,
    TEKST_WZOR_NIEZNANY_ZNAK,
    TEKST_WZOR_NIEZNANA_NAZWA,
    TEKST_WZOR_ZLA_LICZBA,
    TEKST_WZOR_BRAK_DZIALANIA,
    TEKST_WZOR_NADMIAROWY_NAWIAS,
    TEKST_WZOR_BRAK_NAWIASU,
    TEKST_WZOR_BRAK_NAWIASU_FUNKCJI,
    TEKST_WZOR_BRAK_PRZECINKA,
    TEKST_WZOR_ZA_WIELE_ARGUMENTOW,
    TEKST_WZOR_ZA_DLUGI,
    TEKST_WZOR_ZA_GLEBOKI,
    TEKST_WZOR_LANCUCH_POROWNAN,
    TEKST_WZOR_ZLA_ZMIENNA_SUMY,
    TEKST_WZOR_ZLA_GRANICA_SUMY,
    TEKST_WZOR_SUMA_W_SUMIE,
    TEKST_WZOR_DWIE_GWIAZDKI,
    TEKST_WZOR_POW,
    TEKST_WZOR_LOG_BEZ_PODSTAWY,
    TEKST_WZOR_PRZECINEK_DZIESIETNY,
};
static_assert(sizeof TEKSTY_BLEDOW_WZORU / sizeof TEKSTY_BLEDOW_WZORU[0] == ILE_BLEDOW_WZORU,
              "every reason a formula cannot be read needs its words");

// ---------------------------------------------------------------------------
// The words of a press's outcome (komunikaty.cpp).

// The catalogue's text of a refusal (an outcome before the save), the same
// in every front end; -1 for the save's own outcomes, which each front end
// words for where its table goes.
int tekst_odmowy(WynikNacisniecia wynik);

// szWzor (UTF-8, from the catalogue) with each %s replaced by the next of
// wstawki, in order, and %% by a percent sign.
std::string wstaw(const char* szWzor, std::initializer_list<const char*> wstawki);

// The words of a refusal in language iJezyk (UTF-8): its catalogue text,
// and for a curve's refusal that text with the level and values of the
// check it failed (s).
// Why a formula cannot be read (a BladWzoru), in language iJezyk (UTF-8):
// its catalogue text, with the formula's names where it lists them.
std::string slowa_bledu_wzoru(int iBlad, int iJezyk);

std::string slowa_odmowy(WynikNacisniecia wynik, int iJezyk, const SprawdzenieKrzywej& s = sprawdzenieKrzywej);

#endif
