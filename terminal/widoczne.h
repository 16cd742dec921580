// What the terminal program shows of a text it was given (a name, an option,
// a value): a control character written to a terminal moves its cursor,
// changes its title or hides what follows, so one message would no longer be
// the one line it says. Reading it calls nothing of the system.
#ifndef QUORVEL_TERMINAL_WIDOCZNE_H
#define QUORVEL_TERMINAL_WIDOCZNE_H

#include <cstddef>
#include <string>

// szTekst with every C0 control, DEL and C1 control, and every byte that is
// not part of a well-formed UTF-8 character, spelled as a shell's $'...'
// spells it: \n, \t and the like, \x1b for a byte, \u009b for a C1
// character. With bUkosnikJakoZnak a backslash is doubled, so that no text
// reads like one of these; a system whose names part folders with it keeps
// it single. Everything else is left as it is, so an ordinary name shows as
// it was given.
std::string widoczny(const char* szTekst, bool bUkosnikJakoZnak);

// How many characters widoczny shows for the characters of szTekst before its
// iZnak-th (1-based, each byte that begins no character one of its own, as
// the formula's reader counts them): the column, after the text's start, of
// a caret under that character. An escaped byte takes its four columns.
std::size_t kolumna_znaku(const char* szTekst, std::size_t iZnak, bool bUkosnikJakoZnak);

#endif
