// What the terminal program needs of the system beyond the table code's
// operations: writing its texts to the terminal. terminal_posix.cpp and
// terminal_win32.cpp give it, each for its own system.
#ifndef QUORVEL_TERMINAL_TERMINAL_H
#define QUORVEL_TERMINAL_TERMINAL_H

#include <string>

enum Strumien { WYJSCIE = 1, BLEDY = 2 };

// Sets the process up for its one run (on Linux: a closed pipe is a failed
// write to report, not a signal that ends the program; on Windows: the
// console's Ctrl+C, Ctrl+Break and closing take the press's temporary file
// with them).
void przygotuj_terminal();

// The command line as UTF-8 text: on Linux argv as it is; on Windows read
// from the wide command line, so that no character is mapped to another.
char** argumenty_utf8(int* pArgc, char** argv);

// Writes UTF-8 text to standard output or standard error. A name, an option
// or a value from the command line is passed through widoczny (widoczne.h)
// first, so its control characters show rather than act on the terminal.
void wypisz(int iStrumien, const char* szUtf8);

// True where a backslash is a character of a name like any other (Linux),
// false where it parts a name's folders (Windows), for widoczny.
extern const bool UKOSNIK_JEST_ZNAKIEM;

// Nonzero when the stream goes to a terminal that a person watches, not to a
// file or a pipe.
int jest_terminalem(int iStrumien);
// Nonzero when the table goes to the terminal that standard error shows, by
// whatever name: a progress line there would land in the table.
int wyjscie_na_terminalu_bledow();

// The user's language, JEZYK_PL or JEZYK_EN: on Linux from the environment
// as gettext reads it (jezyk.h), on Windows the user's UI language.
int jezyk_uzytkownika();

// The full path of the file szNazwa (as the command line gave it) now
// names, for the confirmation; the name as it is when the system cannot say.
std::string pelna_nazwa(const char* szNazwa);

// The system's own words for its failure code ulKod (errno, GetLastError),
// UTF-8, in language iJezyk where the system has them; empty for none.
std::string powod_bledu(unsigned long ulKod, int iJezyk);

// The whole of the file szNazwa (as the command line gave it) into *pTresc;
// nonzero on success, else the system's failure code in *pulKod (0 for none).
int czytaj_plik(const char* szNazwa, std::string* pTresc, unsigned long* pulKod);

// Milliseconds from some fixed moment; never goes back, whatever the clock on
// the wall does.
unsigned long long milisekundy();

// The progress line of a long press (postep.cpp): erased from the terminal,
// when it is shown, before anything else goes to standard error.
void zetrzyj_postep();

#endif
