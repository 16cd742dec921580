// The platform operations for the native tests: the test sets the list's
// selection and the fields' texts, every message shown is recorded, files go
// to a real folder (the current one), and each file operation can be made to
// fail.
#ifndef QUORVEL_TESTS_OPERACJE_TESTOWE_H
#define QUORVEL_TESTS_OPERACJE_TESTOWE_H

#include "tabela.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct Komunikat {
    HWND hWlasciciel;
    std::string tekst;
};

struct StanOperacji {
    int iWybor = -1;
    std::map<HWND, std::string> teksty;

    std::vector<Komunikat> komunikaty;
    std::vector<HWND> czytanePola;
    std::vector<std::size_t> zapisy; // byte count asked of each write call
    int iOtwartychPlikow = 0;
    int iOtwartychTekstow = 0;
    int iOtwartychBlokow = 0;

    bool bBrakPamieciNaTekstPola = false;
    bool bBrakPamieci = false;
    bool bTworzenieZawodzi = false;
    bool bZapisZawodzi = false;
    bool bZapisKrotki = false;     // reports success, but writes and counts half
    bool bZamkniecieZawodzi = false;
    bool bZastapienieZawodzi = false;
    bool bZapisTylkoLiczy = false; // keeps no bytes, only the ends of what is written
    std::string poczatekZapisu;    // its first bytes
    std::string koniecZapisu;      // its last bytes
};

extern StanOperacji g_stan;

// Fake handles for the controls; distinct, never dereferenced.
HWND uchwyt_testowy(int iNumer);

// Sets every global of the table code and of these operations back to start.
void zeruj_stan();

#endif
