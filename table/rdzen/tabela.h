// The table generator: what it keeps, what it offers the programs over it, and
// the few things it needs from the platform.
//
// Nothing in table/ includes a system header. The handle and byte count types
// below are declared exactly as <windows.h> declares them, so a Windows program
// sees one type whichever header comes first, and the native programs can use
// the same declarations without Windows.
#ifndef QUORVEL_TABLE_TABELA_H
#define QUORVEL_TABLE_TABELA_H

#include "pokazywane.h"

#include <cstddef>
#include <cstdint>

struct HWND__;
typedef HWND__* HWND;
typedef void* HANDLE;
typedef unsigned long DWORD;

// ---------------------------------------------------------------------------
// Generation settings, all 0 at start. Only a press writes them.
// fast: 0 = no speed chosen yet, else 1 + the speed's row in SZYBKOSCI
// (szybkosci.h): 1 = "Fast Exp", 2 = "Normal Exp", 3 = "Slow Exp"; one past
// the speeds (SZYBKOSC_KRZYWEJ) is the user's own curve (ustaw_krzywa).
// liczba: the highest level. liczba2: the multiplier.
extern int fast;
extern int liczba;
extern int liczba2;

// Where the table goes: "tabela.txt" in the current folder unless the program
// says otherwise; NULL sends it to the platform's standard output instead.
extern const char* szPlikTabeli;

// The table's output form (FORMY below): the Pawn declaration unless the
// program says otherwise. The window never does.
struct Forma;
extern const Forma* pFormaTabeli;

// The table's own name, so that a gamemode holds several tables side by
// side: the forms put it into every name they write (PoliceLevelXP,
// MAX_POLICE_LEVEL, GetPoliceLevelFromXP, ...). A Pawn identifier of 1 to
// NAJDLUZSZA_NAZWA_TABELI ASCII letters and digits, a letter first: with
// no underscore it cannot run into another table's names, and the longest
// name made of it (GetXXXXToNextLevel, the include's guard) stays within the
// Pawn compiler's 31 characters. Empty: no name, the names as the window
// writes them. Only a press writes it, once the name has passed its check.
const std::size_t NAJDLUZSZA_NAZWA_TABELI = 15;
extern char szNazwaTabeli[NAJDLUZSZA_NAZWA_TABELI + 1];

// Nonzero when the dlNazwa bytes at pNazwa are a name the rule above takes.
int nazwa_tabeli_poprawna(const char* pNazwa, std::size_t dlNazwa);

// ---------------------------------------------------------------------------
// What a press ended with; every press shows exactly the one message of its
// outcome, which each front end words from the outcome alone (teksty.h), so
// every refusal is an outcome of its own. In the order of the checks, then
// of the making and the save.
enum WynikNacisniecia {
    WYNIK_BRAK_SZYBKOSCI,  // "Nie wybrałeś rodzaju gry!"
    WYNIK_ZLE_POZIOMY,     // "Nie poprawna ilosc leveli"
    WYNIK_ZLY_MNOZNIK,     // "Mnożnik jest do niczego"
    WYNIK_ZLA_NAZWA,       // "Niepoprawna nazwa: …": a table's name that breaks its rule
    // The own curve's values, level by level from 0, each level in this order:
    WYNIK_KRZYWA_BEZ_WARTOSCI, // "Krzywa nie ma wartości na poziomie …"
    WYNIK_KRZYWA_BEZ_WARTOSCI_NA_ZERO, // the same at level 0, where the table starts, with what gives it one
    WYNIK_KRZYWA_NIEOBLICZALNA, // "Krzywej nie da się obliczyć na poziomie …": too fine for the most bits
    WYNIK_KRZYWA_UJEMNA,       // "Krzywa schodzi poniżej 0 na poziomie …"
    WYNIK_KRZYWA_ZA_DUZA,      // "Tabela jest za duża: … na poziomie …"
    WYNIK_KRZYWA_MALEJE,       // "Krzywa maleje na poziomie …"
    WYNIK_ZA_DUZA,         // "Tabela jest za duża: …": a value past a Pawn cell
    WYNIK_ZA_DUZA_DLA_FORMY, // "Tabela jest za duża dla …": more levels than the form's reader takes
    WYNIK_ZA_MALO_PAMIECI, // "Za mało pamięci na taką tabelę"
    WYNIK_NIE_ZAPISANA,    // "Nie można zapisać …": the output was not written, or not whole
    WYNIK_ZAPISANA,        // "Tabela wygenerowana …"
};
inline constexpr int ILE_WYNIKOW = WYNIK_ZAPISANA + 1;

// The outcomes' names, in the order above, for a front end that passes them
// on by name (the page's worker).
extern const char* const NAZWY_WYNIKOW[ILE_WYNIKOW];

// ---------------------------------------------------------------------------
// What the table code offers.

// One press from what the controls hold: the list's item (0-based, -1 for
// none, which keeps the speed chosen before; WYBOR_KRZYWEJ, one past the
// speeds, for the own curve set by ustaw_krzywa), the two fields' bytes, and the
// output (szWyjscie as szPlikTabeli). The same checks in the same order as
// the button, and the same one message, owned by hWlasciciel.
// pForma, when given, becomes pFormaTabeli. The dlNazwa bytes at pNazwa are
// the table's name (none when there are none), checked after the multiplier.
WynikNacisniecia nacisnij(HWND hWlasciciel, int iWybor, const char* pPoziomy, DWORD dlPoziomy,
                          const char* pMnoznik, DWORD dlMnoznik, const char* szWyjscie,
                          const Forma* pForma = nullptr, const char* pNazwa = nullptr, DWORD dlNazwa = 0);

// Builds the table of the current settings, saves it where szPlikTabeli says,
// then shows, owned by hWlasciciel, either the confirmation or what went wrong.
WynikNacisniecia tworz_tabele(HWND hWlasciciel);

// 1 while a press is making its table. A command that comes meanwhile (the
// window still takes messages between blocks) is ignored whole: it neither
// starts a second press nor changes the settings of the running one.
extern int trwa_nacisniecie;

// The table text goes out in blocks of this many bytes (fewer for a smaller
// table), so a press needs this much memory whatever the table's size.
const std::size_t ROZMIAR_BLOKU = std::size_t{4} << 20;

// Highest value a Pawn cell holds; no table value may exceed it.
const long long MAKS_KOMORKI = 2147483647;

// Nonzero when every value of the table for (fast, N, m) fits in a Pawn cell;
// for the own curve, when every value also passes its checks (sprawdz_krzywa).
int tabela_miesci_sie(int iSzybkosc, int iN, int iM);

// Nonzero when a table of N levels may be written in pForma.
int forma_miesci(const Forma* pForma, int iN);

// The value of level i in the table for (fast, m), as the table holds it.
// The own curve's formula may name the highest level: it is liczba, the
// press's.
int wartosc_poziomu_tabeli(int iSzybkosc, int i, int iM);

// ---------------------------------------------------------------------------
// The user's own curve: a formula of the level i, the highest level n and
// the multiplier m, read once (ustaw_krzywa) and worked out exactly at each
// level, its value rounded to the nearest integer, a half away from zero.

// The longest formula, in characters: the include's comment line holds it.
const int NAJDLUZSZY_WZOR = 200;
// How deep parentheses, minus signs and powers may nest.
const int NAJGLEBSZY_WZOR = 100;

// Why a formula cannot be read.
enum BladWzoru {
    WZOR_DOBRY,
    WZOR_BRAK_WARTOSCI,        // a number, a name or a parenthesis is missing
    WZOR_NIEZNANY_ZNAK,        // a character no formula has
    WZOR_NIEZNANA_NAZWA,       // a name other than i, n, m and the functions
    WZOR_ZLA_LICZBA,           // no digit after a decimal point
    WZOR_BRAK_DZIALANIA,       // two values with nothing between them
    WZOR_NADMIAROWY_NAWIAS,    // a closing parenthesis that closes nothing
    WZOR_BRAK_NAWIASU,         // a parenthesis is not closed
    WZOR_BRAK_NAWIASU_FUNKCJI, // a function's name with no parenthesis after it
    WZOR_BRAK_PRZECINKA,       // a function with fewer values than it takes
    WZOR_ZA_WIELE_ARGUMENTOW,  // a function with more values than it takes
    WZOR_ZA_DLUGI,             // more than NAJDLUZSZY_WZOR characters
    WZOR_ZA_GLEBOKI,           // nested deeper than NAJGLEBSZY_WZOR
    WZOR_LANCUCH_POROWNAN,     // a comparison of a comparison: a < b < c
    WZOR_ZLA_ZMIENNA_SUMY,     // sum's variable is not one letter other than i, n and m
    WZOR_ZLA_GRANICA_SUMY,     // a sum's bound neither a constant nor i plus or minus one
    WZOR_SUMA_W_SUMIE,         // a sum inside a sum
    WZOR_DWIE_GWIAZDKI,        // ** for a power, which is written ^
    WZOR_POW,                  // pow(a, b) for a^b
    WZOR_LOG_BEZ_PODSTAWY,     // log(x) with no base
    WZOR_PRZECINEK_DZIESIETNY, // a decimal comma, 5,5
};
inline constexpr int ILE_BLEDOW_WZORU = WZOR_PRZECINEK_DZIESIETNY + 1;
// Their names, for the page, which says them in its own languages.
extern const char* const NAZWY_BLEDOW_WZORU[ILE_BLEDOW_WZORU];

// Reads the formula (dlugosc bytes, UTF-8) and makes it the own curve.
// Returns WZOR_DOBRY, or why it cannot be read, with the 1-based character
// it went wrong at in *piZnak (one past the last where something is missing
// at the end); the curve set before is then gone.
int ustaw_krzywa(const char* pWzor, std::size_t dlugosc, std::size_t* piZnak);
// Nonzero while a formula is set.
int jest_krzywa();
// Nonzero when the formula set names the multiplier m: without m, the
// multiplier's field has no say in its table.
int krzywa_uzywa_mnoznika();

// The user's own values in place of a formula: the table as written, level
// 0 first (quorvel-cli --values, the page's "Own values"). While they are
// set they are the own curve, with its checks level by level; the highest
// level is their count less one, and the multiplier counts for nothing. A
// value past 64 bits is held at the nearest 64-bit bound, with bPoza set.
struct WlasnaWartosc {
    long long llWartosc;
    int bPoza;
};
// Sets the ile values at p (1 to MAKS_KOMORKI of them) as the own curve, in
// place of any formula; szPlik is the file they were read from, for the
// forms that say how to make the table again, or NULL for values given as
// they are. 0 when there is no memory for them: nothing is set then.
int ustaw_wartosci(const WlasnaWartosc* p, std::size_t ile, const char* szPlik);
// One whole number of a list: an optional sign and decimal digits, with
// spaces and tabs around them, the dlugosc bytes at p. Nonzero when it is
// one, and *pW is its value (past 64 bits, the bound, with bPoza).
int wartosc_z_tekstu(const char* p, std::size_t dlugosc, WlasnaWartosc* pW);
// Why a list of own values cannot be read.
enum BladListy {
    LISTA_DOBRA,
    LISTA_PUSTA_POZYCJA, // an item with nothing but spaces in it
    LISTA_NIE_LICZBA,    // an item that is not a whole number
    LISTA_ZA_DLUGA,      // more items than MAKS_KOMORKI
    LISTA_BEZ_PAMIECI,   // no memory for them
};
// Reads the dlugosc bytes at pLista, whole numbers parted by commas, level 0
// first, and sets them (ustaw_wartosci, with no file). On LISTA_DOBRA
// *piPozycja is their count; otherwise the 1-based item that is wrong, and
// *ppPozycja, *pdlPozycji the item's bytes as given.
int ustaw_liste_wartosci(const char* pLista, std::size_t dlugosc, std::size_t* piPozycja, const char** ppPozycja,
                         std::size_t* pdlPozycji);

// Nonzero while own values (not a formula) are the own curve; their count,
// and the file they came from ("" for none).
int sa_wlasne_wartosci();
std::size_t ile_wlasnych_wartosci();
const char* plik_wlasnych_wartosci();

// The checks of the own curve's values for the table (N, m), level by
// level from 0 and at each level in the order of the outcomes: the first
// level that breaks one, with its value and the level's before it. Values
// past 64 bits are held at the nearest 64-bit bound, with bPoza set.
struct SprawdzenieKrzywej {
    WynikNacisniecia wynik; // WYNIK_ZAPISANA when every level passes
    std::uint32_t iPoziom;
    long long llWartosc;
    long long llPoprzednia;
    int bPoza;
};
// A press's checks tell how far they have got to pPostep (postep_sprawdzania).
SprawdzenieKrzywej sprawdz_krzywa(int iN, int iM,
                                  void (*pPostep)(unsigned long long, unsigned long long) = nullptr);
// The same for a speed (fast 1 .. ILE_SZYBKOSCI): WYNIK_ZA_DUZA with the
// first level whose value is past a Pawn cell, and that value, or
// WYNIK_ZAPISANA when every level fits (tabela_miesci_sie).
SprawdzenieKrzywej sprawdz_szybkosc(int iSzybkosc, int iN, int iM);
// The check of the last press's values, which the words of its outcome name
// (slowa_odmowy, teksty.h): the own curve's every check, a speed's size.
extern SprawdzenieKrzywej sprawdzenieKrzywej;

// ---------------------------------------------------------------------------
// The text, in an output form. A form says what surrounds the values; the
// layout (tekst_tabeli.cpp) lays the values out, breaks the lines, counts the
// length and hands the text out in blocks, the same for every form.

struct TekstTabeli;

// The layout's steps are at most this long, and so are a form's header and
// end; a line of values is at most NAJSZERSZA_LINIA characters and its break
// at most NAJDLUZSZE_LAMANIE.
const std::size_t KROK_TEKSTU = 4096;
const std::size_t NAJSZERSZA_LINIA = 4000;
const std::size_t NAJDLUZSZE_LAMANIE = 2;
static_assert(NAJSZERSZA_LINIA + NAJDLUZSZE_LAMANIE <= KROK_TEKSTU,
              "a step of values, with the line break before it, must fit the step's buffer");

// The longest row a form that writes whole rows (wiersz below) may write.
const std::size_t NAJDLUZSZY_WIERSZ = 64;

struct Forma {
    const char* szNazwa;         // the form's name: quorvel-cli --format, the page's list and address
    const char* szDomyslnyPlik;  // the output's name when none is given
    int iOpis;                   // what it is, for quorvel-cli --help: a Tekst of the catalogue
    // The text before the first value and after the last, for the table
    // pTekst is making: written into p, which has room for KROK_TEKSTU bytes;
    // returns its length.
    std::size_t (*naglowek)(const TekstTabeli* pTekst, char* p);
    std::size_t (*koniec)(const TekstTabeli* pTekst, char* p);
    const char* szSeparator;     // between two values
    const char* szLamanie;       // the line break
    std::size_t iSzerokoscLinii; // a line's characters before its break, header included; 0: one line
    // A form whose lines hold more than the values (a row a level) writes
    // each row itself, at most NAJDLUZSZY_WIERSZ bytes, break included, in
    // place of the values and separators: level i, its value and the next
    // level's (undefined for the last level, N). NULL for a form of values.
    std::size_t (*wiersz)(const TekstTabeli* pTekst, std::uint32_t i, std::uint32_t v, std::uint32_t vNastepny,
                          char* p);
    // The most levels a table in this form may have, for the program that
    // reads it; 0: no bound but the Pawn cell's.
    unsigned long ulNajwiecejPoziomow;
    int iZaDuzaDlaFormy;          // the message past that bound (WYNIK_ZA_DUZA_DLA_FORMY): a Tekst
    unsigned iPokaz;              // the front ends that offer it: POKAZ_* (pokazywane.h); the window
                                  // offers no form, it always writes the Pawn declaration
};

// The default form: the one line (broken at 500 characters) of the Pawn
// declaration new LevelXP[N+1] = {v0,...,vN}.
extern const Forma FORMA_PAWN;

// Every form, the default first (formy.cpp), for a front end that offers them.
// The default is offered by every front end that offers forms.
extern const Forma* const FORMY[];
extern const int ILE_FORM;

// The file a table in pForma goes to when no other is given: the form's
// own, or for the include of a table named szNazwa (NULL or "" for none)
// the name's own in lower case (police.inc), so that two tables never write
// over each other, nor a generic name shadow another package's file on a
// shared include path. Valid until the next call.
const char* domyslny_plik_tabeli(const Forma* pForma, const char* szNazwa);

// As for the speeds (szybkosci.h): how many forms the front end iPokaz
// offers, and the row in FORMY of its iPozycja-th (0 the first), -1 past
// its last.
int ile_form_dla(unsigned iPokaz);
int wiersz_formy(unsigned iPokaz, int iPozycja);

// How far the making of one text has got; the fields are the layout's.
struct TekstTabeli {
    const Forma* pForma;
    char szNazwaTabeli[NAJDLUZSZA_NAZWA_TABELI + 1]; // the table's name, "" for none
    int iSzybkosc;
    unsigned iPotega;
    std::uint32_t k;                   // the speed's constant times the multiplier, modulo 2^32
    std::uint32_t n;
    std::uint32_t m;
    std::uint64_t ullPoziom;           // the next level to lay out
    std::uint64_t ullNastepnyPrzebieg; // the first level past the current run of equal widths
    std::size_t iCyfry;                // the width of the current run's values
    int bStalyPrzebieg;                // every value of the current run is the same ...
    std::uint32_t iWartoscPrzebiegu;   // ... this one
    std::size_t iLinia;                // characters on the current line
    int iEtap;                         // the header, the values, the end, or all out
    char resztaKroku[KROK_TEKSTU];     // what the last step laid out past the end of its block
    std::size_t iPoczatekReszty;
    std::size_t iKoniecReszty;
};

// Starts the text of the table for (fast, N, m), which must fit, in pForma,
// under the name szNazwa ("" for none), which must keep the name's rule.
void zacznij_tekst_tabeli(TekstTabeli* pTekst, int iSzybkosc, int iN, int iM, const Forma* pForma = &FORMA_PAWN,
                          const char* szNazwa = "");

// The value of level i of the table pTekst is making, for a form that names
// one (the own curve's with the text's own highest level).
std::uint32_t wartosc_w_tekscie_tabeli(const TekstTabeli* pTekst, std::uint32_t i);

// Puts the next bytes of the text into pCel, ile of them unless the text ends
// first; returns how many. Blocks of any size, one after the other, make
// exactly the text; 0 once it is all out.
std::size_t nastepny_blok_tabeli(TekstTabeli* pTekst, char* pCel, std::size_t ile);

// The length in bytes of the table text for (fast, N, m), which must fit,
// counted in 64 bits: the largest table is above 4 GiB, more than a 32-bit
// process can address.
unsigned long long dlugosc_tekstu_tabeli(int iSzybkosc, int iN, int iM, const Forma* pForma = &FORMA_PAWN,
                                         const char* szNazwa = "");

// The whole text at once: with pCel NULL it only counts; otherwise it writes
// the text into pCel, which holds at least the counted length. Returns the
// length.
unsigned long long zloz_tekst_tabeli(int iSzybkosc, int iN, int iM, char* pCel, const Forma* pForma = &FORMA_PAWN,
                                     const char* szNazwa = "");

// ---------------------------------------------------------------------------
// What the table code needs from the platform. Every operation reports its
// failure in the return value and never shows anything by itself.

// The press's one message, of its outcome, owned by hWlasciciel; each front
// end words it in its own language (teksty.h). szNazwa is the output the
// save went to, spelled as the platform spells names, or NULL for standard
// output (and for a refusal); it is shown as it stands but for what the
// front end's display would act on (a terminal shows its control characters
// as escapes). Returns once the user has dismissed it.
void pokaz_wynik(HWND hWlasciciel, WynikNacisniecia wynik, const char* szNazwa);

// The last byte of the table the last save wrote, 0 for none: a front end
// that shows the table on a terminal ends the table's line there, where the
// form does not end it itself.
extern char cOstatniBajtTabeli;

// Why the last save failed, as the system's own code (errno, GetLastError),
// for the message to give the system's reason; 0 when the platform gave none.
// A save starts it at 0, and the platform's operations set it where they
// fail while it is still 0, so it holds the first failure, not a clean-up's.
extern unsigned long ulKodBledu;

// A block for the table text; NULL when it cannot be had.
char* przydziel_pamiec(std::size_t rozmiar);
void zwolnij_pamiec(char* pBlok);

// A number of this process that no other running process has; it keeps the
// temporary files of two programs in one folder apart.
unsigned long identyfikator_procesu();

// What an output name stands for, once every link on the way is followed.
const int WYJSCIE_PLIK = 0;        // a regular file, or no file yet: saved the careful way
const int WYJSCIE_URZADZENIE = 1;  // a device, a FIFO or a socket: written straight into
const int WYJSCIE_NIEDOSTEPNE = 2; // a folder, a read-only file, or what cannot be looked at: refused
const int WYJSCIE_DESKRYPTOR = 3;  // a name for one of the program's own open outputs (/dev/stdout):
                                   // written into it where it stands, as standard output is

// Looks at what szNazwa names. For a file it puts into szCel (iMiejsce bytes
// of room) the name of the file that finally stands there, as the operations
// below take it (a platform may make it relative to the folder it found),
// and into *piNazwa where that name's last part starts, so that a temporary
// file can be made beside it; for a device or a descriptor, what
// otworz_urzadzenie takes. Returns one of the four.
int rozpoznaj_wyjscie(const char* szNazwa, char* szCel, std::size_t iMiejsce, std::size_t* piNazwa);

// Creates a new file for writing; others may only read it meanwhile. A name
// that exists already, as a file, a folder or a link, is never opened: the
// call fails and sets *pbIstnieje to 1. NULL on any failure.
HANDLE utworz_plik(const char* szNazwa, int* pbIstnieje);
// Gives the new file hPlik what the file szWzor, which it is to replace, has
// of its own: its permissions and, where the program may, its owner. Nonzero
// on success, and when there is no szWzor.
int przejmij_tozsamosc(HANDLE hPlik, const char* szWzor);
// Has the disk set aside ullDlugosc bytes for the new file hPlik; nonzero
// when it could, zero when the disk cannot take them.
int zarezerwuj_miejsce(HANDLE hPlik, unsigned long long ullDlugosc);
// Opens a device, a FIFO or a socket for writing as it is; NULL on failure.
HANDLE otworz_urzadzenie(const char* szNazwa);
// The platform's standard output, open for writing; NULL when there is none.
HANDLE wyjscie_standardowe();
// Writes the whole block, waiting while the output cannot take more; nonzero
// on success, the count written goes to *pdwZapisane.
int zapisz_blok(HANDLE hPlik, const char* pDane, DWORD dwIle, DWORD* pdwZapisane);
// Has the file's data reach the disk itself, past every cache the system
// controls; nonzero on success.
int splucz_plik(HANDLE hPlik);
int zamknij_plik(HANDLE hPlik);

// What zastap_plik reports.
const int ZASTAPIONY = 1;         // szCel now is the file szZrodlo was, on disk
const int ODMOWA = 0;             // refused for good
const int ODMOWA_CHWILOWA = 2;    // refused while another program has szCel open for a moment

// Puts szZrodlo in place of szCel, replacing it whole, and returns once the
// change of names itself is on disk.
int zastap_plik(const char* szZrodlo, const char* szCel);
void usun_plik(const char* szNazwa);
// Waits this many milliseconds.
void odczekaj(unsigned long ulMs);

// Told how far a press has got: with 0 before its first block, then after
// each 64 KiB of a block made and after each block written, ullZapisane of
// ullCalosc bytes. A program may show it, and the
// window looks at its message queue meanwhile, so that it is still drawn.
void postep_zapisu(unsigned long long ullZapisane, unsigned long long ullCalosc);
// Told how far the own curve's checks of a press have got, before its first
// block: with 0 before the first level, then ullSprawdzone of ullCalosc
// (N + 1) levels after every CO_ILE_SPRAWDZONYCH levels checked one by one
// (a slow formula's level takes milliseconds) or every batch of a
// polynomial's. A curve's checks walk every level, as long as the writing
// of its text, so a program shows them too.
void postep_sprawdzania(unsigned long long ullSprawdzone, unsigned long long ullCalosc);
const unsigned long long CO_ILE_SPRAWDZONYCH = 16;

#endif
