// The platform operations for the native tests: the test sets the list's
// selection and the fields' texts, every message shown is recorded, files go
// to a real folder (the current one), every file operation is logged in
// order, and each of them can be made to fail.
#ifndef QUORVEL_TESTS_OPERACJE_TESTOWE_H
#define QUORVEL_TESTS_OPERACJE_TESTOWE_H

#include "komenda.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A message as the window words it (Windows-1250), and the outcome it is of.
struct Komunikat {
    HWND hWlasciciel;
    std::string tekst;
    WynikNacisniecia wynik;
};

// The process number the operations report, so temporary names are known.
const unsigned long PID_TESTOWY = 4242;

// What the table code writes to its standard output is kept in this file of
// the current folder, unless a test names another (StanOperacji::szWyjscie).
extern const char szPlikWyjscia[];

struct StanOperacji {
    int iWybor = -1;
    std::map<HWND, std::string> teksty;

    std::vector<Komunikat> komunikaty;
    std::vector<HWND> czytanePola;
    std::vector<std::size_t> zapisy; // byte count asked of each write call
    // Every file operation, in order: "utworz NAME", "zarezerwuj COUNT",
    // "otworz NAME" (a device), "zapisz COUNT", "splucz", "zamknij",
    // "zastap FROM TO", "odczekaj MS", "usun NAME".
    std::vector<std::string> przebieg;
    int iOtwartychPlikow = 0;
    int iOtwartychTekstow = 0;
    int iOtwartychBlokow = 0;

    bool bBrakPamieciNaTekstPola = false;
    bool bBrakPamieci = false;
    bool bTworzenieZawodzi = false;
    bool bZapisZawodzi = false;
    bool bZapisKrotki = false;       // reports success, but writes and counts half
    bool bSplukanieZawodzi = false;
    bool bZamkniecieZawodzi = false;
    bool bZastapienieZawodzi = false; // refused for good
    int iOdmowChwilowych = 0;         // refusals, each for a moment, before a rename goes through
    bool bBrakWyjscia = false;        // no standard output
    bool bRezerwacjaZawodzi = false;  // the disk cannot take the table
    int iRodzajWyjscia = -1;          // what the output is taken for; -1: what the folder holds
    std::string celWyjscia;           // the file the output name stands for, when not itself
    std::vector<unsigned long long> postep; // every progress report of the last press, in order
    std::vector<unsigned long long> sprawdzone; // every report of its curve's checks, in order
    const char* szWyjscie = szPlikWyjscia; // the file that stands for standard output
    bool bZapisTylkoLiczy = false;    // keeps no bytes, only the ends of what is written
    std::string poczatekZapisu;       // its first bytes
    std::string koniecZapisu;         // its last bytes
    std::function<void(const char*, std::size_t)> naZapis; // with bZapisTylkoLiczy, sees every byte written
};

extern StanOperacji g_stan;

// Fake handles for the controls; distinct, never dereferenced.
HWND uchwyt_testowy(int iNumer);

// Sets every global of the table code and of these operations back to start.
void zeruj_stan();

#endif
