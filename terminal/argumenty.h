// The terminal program's command line, read into what the window would hold:
// the list item, the two fields' texts and where the table goes. Reading it
// calls nothing of the system, so the fuzzer can take it as it is.
#ifndef QUORVEL_TERMINAL_ARGUMENTY_H
#define QUORVEL_TERMINAL_ARGUMENTY_H

#include <string>

struct Argumenty {
    int iWybor = -1;                      // the speed's row in SZYBKOSCI, as the list's item; -1 none
    const char* szPoziomy = "";           // the level-count field's text, byte for byte
    const char* szMnoznik = "";           // the multiplier field's text
    int iForma = 0;                       // the form's row in FORMY; 0 the Pawn declaration
    const char* szWyjscie = "tabela.txt"; // "-" is standard output; without --output, the form's own name
    const char* szNazwa = nullptr;        // the table's name (a good one), NULL without --name
};

enum WynikArgumentow { URUCHOM, POMOC, WERSJA, BLAD_UZYCIA };

// Reads argv[1] .. argv[argc - 1]. On BLAD_UZYCIA, *pBlad says what is wrong
// (UTF-8) and *pszCo is the argument it is about (as the system gave it).
int parsuj_argumenty(int argc, char* const* argv, Argumenty* pArgumenty, std::string* pBlad, const char** pszCo);

// The usage texts, UTF-8, with the speeds of the table code's list: the
// short one follows a usage error, the whole one is --help.
std::string tekst_uzycia_krotki();
std::string tekst_uzycia();

#endif
