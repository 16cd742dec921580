// --values: the table's own values from the command line, as a list or from
// a file (@FILE), read into the table code's own values (ustaw_wartosci).
#ifndef QUORVEL_TERMINAL_WARTOSCI_H
#define QUORVEL_TERMINAL_WARTOSCI_H

#include <cstddef>
#include <string>

enum WynikWartosci {
    WARTOSCI_DOBRE,          // set; *piIle holds their count
    WARTOSCI_BLAD_UZYCIA,    // *pBlad says what is wrong, *pszCo the item (or the argument) it is about
    WARTOSCI_BEZ_PLIKU,      // the file cannot be read: *pBlad is the whole message, the system's reason in it
    WARTOSCI_BEZ_PAMIECI,    // no memory for them: *pBlad is the whole message
};

// Reads --values' argument (UTF-8, as the command line gave it) in the
// terminal's language: whole numbers parted by commas, spaces and tabs
// around them allowed, level 0 first; or, after an @, the name of a file of
// them, one a line or the CSV that --format csv writes (its header first).
int czytaj_wartosci(const char* szArgument, std::string* pBlad, const char** pszCo, std::size_t* piIle);

// czytaj_wartosci for the command line read into *pArgumenty, when it has
// --values: the press then takes the own values, their highest level, and a
// --levels given beside them must be that level. URUCHOM, or BLAD_UZYCIA
// (with *pBlad and *pszCo) or BLAD_WARTOSCI (*pBlad the whole message).
struct Argumenty;
int czytaj_wartosci_z_argumentow(Argumenty* pArgumenty, std::string* pBlad, const char** pszCo);

#endif
