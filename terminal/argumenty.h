// The terminal program's command line, read into what the window would hold:
// the list item, the two fields' texts and where the table goes. Reading it
// calls nothing of the system, so the fuzzer can take it as it is.
#ifndef QUORVEL_TERMINAL_ARGUMENTY_H
#define QUORVEL_TERMINAL_ARGUMENTY_H

#include <cstddef>
#include <string>

struct Argumenty {
    int iWybor = -1;                      // the speed's row in SZYBKOSCI, as the list's item; -1 none
    const char* szPoziomy = "";           // the level-count field's text, byte for byte
    const char* szMnoznik = "";           // the multiplier field's text
    int iForma = 0;                       // the form's row in FORMY; 0 the Pawn declaration
    const char* szWyjscie = "tabela.txt"; // "-" is standard output; without --output, the form's own name
    const char* szNazwa = nullptr;        // the table's name (a good one), NULL without --name
    const char* szKrzywa = nullptr;       // --curve's formula, set as the own curve (iWybor then picks it)
    std::size_t iZnakWzoru = 0;           // on a formula that cannot be read: the character it went wrong at
    const char* szWartosci = nullptr;     // --values' argument, read by czytaj_wartosci_z_argumentow (wartosci.h)
    bool bPoziomyPodane = false;          // --levels given, which own values must then agree with
};

// BLAD_WARTOSCI: --values' file could not be read (or held in memory), a
// message of its own, not a usage error.
enum WynikArgumentow { URUCHOM, POMOC, WERSJA, BLAD_UZYCIA, BLAD_WARTOSCI };

// Reads argv[1] .. argv[argc - 1]. On BLAD_UZYCIA, *pBlad says what is wrong
// (UTF-8) and *pszCo is the argument it is about (as the system gave it); for
// a formula that cannot be read, *pszCo is the formula and iZnakWzoru the
// 1-based character to point at.
int parsuj_argumenty(int argc, char* const* argv, Argumenty* pArgumenty, std::string* pBlad, const char** pszCo);

// The language of the terminal program's texts (JEZYK_EN, JEZYK_PL), set
// once from the user's before anything is said; English until then.
extern int iJezykTerminala;

// The usage texts, UTF-8, in that language, with the speeds of the table
// code's list: the short one follows a usage error, the whole one is --help.
std::string tekst_uzycia_krotki();
std::string tekst_uzycia();

#endif
