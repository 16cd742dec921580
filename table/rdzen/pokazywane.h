// Which front ends offer a speed or a form: a row of SZYBKOSCI (szybkosci.h)
// or of FORMY (tabela.h) holds these bits, and each front end lists, accepts
// and exports only the rows with its own.
#ifndef QUORVEL_TABLE_POKAZYWANE_H
#define QUORVEL_TABLE_POKAZYWANE_H

inline constexpr unsigned POKAZ_OKNO = 1u;     // the window's list
inline constexpr unsigned POKAZ_TERMINAL = 2u; // quorvel-cli's words, its usage and help
inline constexpr unsigned POKAZ_STRONA = 4u;   // the page's list and address
inline constexpr unsigned POKAZ_WSZEDZIE = POKAZ_OKNO | POKAZ_TERMINAL | POKAZ_STRONA;

#endif
