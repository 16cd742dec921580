#include "argumenty.h"

#include "szybkosci.h"
#include "tabela.h"
#include "teksty.h"

#include <cstring>
#include <vector>

int iJezykTerminala = JEZYK_EN;

namespace {

const char* tekst(int iTekst)
{
    return TEKSTY[iJezykTerminala][iTekst];
}

// The speeds and forms the terminal offers, the k-th of them (0 the first):
// it lists, and takes, only these.
constexpr int ILE_SZYBKOSCI_TERMINALA = ile_szybkosci_dla(POKAZ_TERMINAL);

int ile_form_terminala()
{
    return ile_form_dla(POKAZ_TERMINAL);
}

const Szybkosc& szybkosc_terminala(int k)
{
    return SZYBKOSCI[wiersz_szybkosci(POKAZ_TERMINAL, k)];
}

const Forma* forma_terminala(int k)
{
    return FORMY[wiersz_formy(POKAZ_TERMINAL, k)];
}

// The speeds' words as the command line takes them: "fast|normal|slow", or
// "fast, normal or slow" in a sentence.
std::string slowa_szybkosci(const char* szMiedzy, const char* szPrzedOstatnim)
{
    std::string wynik;
    for (int k = 0; k < ILE_SZYBKOSCI_TERMINALA; ++k) {
        if (k > 0)
            wynik += k == ILE_SZYBKOSCI_TERMINALA - 1 ? szPrzedOstatnim : szMiedzy;
        wynik += szybkosc_terminala(k).szSlowo;
    }
    return wynik;
}

// The forms' names: "pawn|include|csv|json", or "pawn, include, csv or json".
std::string nazwy_form(const char* szMiedzy, const char* szPrzedOstatnim)
{
    std::string wynik;
    for (int k = 0; k < ile_form_terminala(); ++k) {
        if (k > 0)
            wynik += k == ile_form_terminala() - 1 ? szPrzedOstatnim : szMiedzy;
        wynik += forma_terminala(k)->szNazwa;
    }
    return wynik;
}

std::size_t znaki(const std::string& utf8)
{
    std::size_t ile = 0;
    for (unsigned char b : utf8)
        ile += (b & 0xC0) != 0x80;
    return ile;
}

// Where the help's descriptions start, and the width its lines keep to: a
// terminal's 80 columns. The catalogue's descriptions are words, broken
// into lines here, so a translation of any length keeps to it.
const std::size_t WCIECIE_OPISU = 32;
const std::size_t SZEROKOSC_POMOCY = 80;
// The forms' table under --format: name, default file, what it is.
const std::size_t WCIECIE_FORM = 4;
const std::size_t KOLUMNA_PLIKU_FORMY = WCIECIE_FORM + 9;
const std::size_t KOLUMNA_OPISU_FORMY = KOLUMNA_PLIKU_FORMY + 13;

// poczatek, then the words after it, a line broken before a word that would
// pass SZEROKOSC_POMOCY; a line after the first starts at column wciecie. A
// word wider than a line stands alone on it.
std::string zawin(const std::string& poczatek, const std::vector<std::string>& slowa, std::size_t wciecie)
{
    std::string wynik;
    std::string linia = poczatek;
    bool bBezSlowa = true; // nothing but the beginning or the indent on the line yet
    for (const std::string& slowo : slowa) {
        if (!bBezSlowa && znaki(linia) + 1 + znaki(slowo) > SZEROKOSC_POMOCY) {
            wynik += linia + "\n";
            linia.assign(wciecie, ' ');
            bBezSlowa = true;
        }
        if (!bBezSlowa || (!linia.empty() && linia.back() != ' '))
            linia += ' ';
        linia += slowo;
        bBezSlowa = false;
    }
    return wynik + linia + "\n";
}

// The same with the words of a text, parted by spaces and line breaks.
std::string zawin(const std::string& poczatek, const std::string& tekst, std::size_t wciecie)
{
    std::vector<std::string> slowa;
    for (std::size_t k = 0; k < tekst.size();) {
        std::size_t koniec = tekst.find_first_of(" \n", k);
        if (koniec == std::string::npos)
            koniec = tekst.size();
        if (koniec > k)
            slowa.push_back(tekst.substr(k, koniec - k));
        k = koniec + 1;
    }
    return zawin(poczatek, slowa, wciecie);
}

std::string poczatek_uzycia()
{
    return std::string(tekst(TEKST_UZYCIE)) + " quorvel-cli";
}

// The usage, broken only between an option and the next.
std::string linia_uzycia()
{
    const std::string poczatek = poczatek_uzycia();
    return zawin(poczatek,
                 {"--speed " + slowa_szybkosci("|", "|") + "|--curve " + tekst(TEKST_WZOR) + "|--values " + tekst(TEKST_LISTA),
                  "--levels N",
                  "--multiplier M", "[--format " + nazwy_form("|", "|") + "]",
                  std::string("[--name ") + tekst(TEKST_NAZWA) + "]", std::string("[--output ") + tekst(TEKST_PLIK) + "]"},
                 znaki(poczatek) + 1);
}

// An option and its description, the description from WCIECIE_OPISU on.
std::string linia_opcji(const std::string& opcja, const std::string& opis)
{
    const std::size_t n = znaki(opcja);
    return zawin(opcja + std::string(n + 2 > WCIECIE_OPISU ? 2 : WCIECIE_OPISU - n, ' '), opis, WCIECIE_OPISU);
}

// Each form in a line of its own under the --format option: its name, its
// default file and what it is.
std::string opis_form()
{
    std::string wynik = linia_opcji("  -f, --format FORMAT", wstaw(tekst(TEKST_POMOC_FORMAT), {FORMY[0]->szNazwa}));
    for (int k = 0; k < ile_form_terminala(); ++k) {
        const Forma* pForma = forma_terminala(k);
        std::string linia = std::string(WCIECIE_FORM, ' ') + pForma->szNazwa;
        linia.resize(KOLUMNA_PLIKU_FORMY, ' ');
        linia += pForma->szDomyslnyPlik;
        linia.resize(KOLUMNA_OPISU_FORMY, ' ');
        wynik += zawin(linia, tekst(pForma->iOpis), KOLUMNA_OPISU_FORMY);
    }
    return wynik;
}

// "Fast Exp" (i² × m), "Normal Exp" (5 × i² × m) or "Slow Exp" (i³ × m),
// after the option and wrapped under its description, a speed never broken.
std::string opis_szybkosci()
{
    const std::string albo = std::string(tekst(TEKST_ALBO)).substr(1, std::strlen(tekst(TEKST_ALBO)) - 2);
    std::vector<std::string> slowa;
    for (int k = 0; k < ILE_SZYBKOSCI_TERMINALA; ++k) {
        const Szybkosc& s = szybkosc_terminala(k);
        std::string pozycja = std::string("\"") + s.szPozycjaListy + "\" (" + s.szWzor + ")";
        if (k == ILE_SZYBKOSCI_TERMINALA - 1 && k > 0)
            slowa.push_back(albo);
        else if (k < ILE_SZYBKOSCI_TERMINALA - 2)
            pozycja += ",";
        slowa.push_back(pozycja);
    }
    std::string opcja = "  -s, --speed " + slowa_szybkosci("|", "|");
    opcja.resize(WCIECIE_OPISU < opcja.size() + 2 ? opcja.size() + 2 : WCIECIE_OPISU, ' ');
    return zawin(opcja, slowa, WCIECIE_OPISU);
}

} // namespace

std::string tekst_uzycia_krotki()
{
    return linia_uzycia() + tekst(TEKST_WIECEJ) + "\n";
}

std::string tekst_uzycia()
{
    // The other ways under the first, whatever the length of "Usage:".
    const std::string wciecie(znaki(tekst(TEKST_UZYCIE)) + 1, ' ');
    return linia_uzycia() + wciecie + "quorvel-cli --help\n" + wciecie + "quorvel-cli --version\n\n" +
           tekst(TEKST_POMOC_OPIS) + "\n\n" + opis_szybkosci() +
           linia_opcji(std::string("  -c, --curve ") + tekst(TEKST_WZOR), tekst(TEKST_POMOC_KRZYWA)) +
           linia_opcji(std::string("  -v, --values ") + tekst(TEKST_LISTA), tekst(TEKST_POMOC_WARTOSCI)) +
           linia_opcji("  -l, --levels N", tekst(TEKST_POMOC_POZIOMY)) +
           linia_opcji("  -m, --multiplier M", tekst(TEKST_POMOC_MNOZNIK)) + opis_form() +
           linia_opcji(std::string("  -n, --name ") + tekst(TEKST_NAZWA), tekst(TEKST_POMOC_NAZWA)) +
           linia_opcji(std::string("  -o, --output ") + tekst(TEKST_PLIK), tekst(TEKST_POMOC_WYJSCIE)) +
           linia_opcji("", tekst(TEKST_POMOC_WYJSCIE_MINUS)) + linia_opcji("  -h, --help", tekst(TEKST_POMOC_POMOC)) +
           linia_opcji("  -V, --version", tekst(TEKST_POMOC_WERSJA)) + "\n" + tekst(TEKST_POMOC_KONIEC) + "\n";
}

namespace {

struct Opcja {
    const char* szDluga;
    char cKrotka;
    bool bWartosc;
};

// Help and version take no value.
const Opcja OPCJE[] = {
    {"speed", 's', true}, {"levels", 'l', true}, {"multiplier", 'm', true},
    {"output", 'o', true}, {"help", 'h', false}, {"version", 'V', false},
    {"format", 'f', true}, {"name", 'n', true}, {"curve", 'c', true},
    {"values", 'v', true},
};
enum { SPEED, LEVELS, MULTIPLIER, OUTPUT, HELP, VERSION, FORMAT, NAME, CURVE, VALUES };
const int ILE_OPCJI = sizeof OPCJE / sizeof OPCJE[0];

int blad(std::string* pBlad, const char** pszCo, const std::string& opis, const char* szCo)
{
    *pBlad = opis;
    *pszCo = szCo;
    return BLAD_UZYCIA;
}

// The row in FORMY, or in SZYBKOSCI, of the name among the terminal's own;
// -1 for a name it does not offer, whatever another front end offers.
int forma(const char* szNazwa)
{
    for (int k = 0; k < ile_form_terminala(); ++k)
        if (std::strcmp(szNazwa, forma_terminala(k)->szNazwa) == 0)
            return wiersz_formy(POKAZ_TERMINAL, k);
    return -1;
}

int szybkosc(const char* szNazwa)
{
    for (int k = 0; k < ILE_SZYBKOSCI_TERMINALA; ++k)
        if (std::strcmp(szNazwa, szybkosc_terminala(k).szSlowo) == 0)
            return wiersz_szybkosci(POKAZ_TERMINAL, k);
    return -1;
}

// --values in place of --speed and --curve, and without --multiplier: a
// usage error named by the later of the two options, as for --speed and
// --curve. The values themselves are read once the command line is
// (wartosci.h), as reading a file is the system's.
int opcje_wartosci(const bool* podane, const int* iKolejnosc, const char* const* szArgumenty, const char* szWartosci,
                   Argumenty* pArgumenty, std::string* pBlad, const char** pszCo)
{
    for (int iInna : {SPEED, CURVE})
        if (podane[iInna])
            return blad(pBlad, pszCo, wstaw(tekst(TEKST_WARTOSCI_ALBO), {iInna == SPEED ? "--speed" : "--curve"}),
                        szArgumenty[iKolejnosc[iInna] > iKolejnosc[VALUES] ? iInna : VALUES]);
    if (podane[MULTIPLIER])
        return blad(pBlad, pszCo, tekst(TEKST_WARTOSCI_BEZ_MNOZNIKA), szArgumenty[MULTIPLIER]);
    pArgumenty->szWartosci = szWartosci;
    pArgumenty->bPoziomyPodane = podane[LEVELS];
    return URUCHOM;
}

} // namespace

int parsuj_argumenty(int argc, char* const* argv, Argumenty* pArgumenty, std::string* pBlad, const char** pszCo)
{
    bool podane[ILE_OPCJI] = {};
    const char* wartosci[ILE_OPCJI] = {};
    int iKolejnosc[ILE_OPCJI] = {};
    const char* szArgumenty[ILE_OPCJI] = {};
    for (int k = 1; k < argc; ++k) {
        const char* szArgument = argv[k];
        int iOpcja = -1;
        const char* szWartosc = nullptr;
        if (szArgument[0] == '-' && szArgument[1] == '-' && szArgument[2] != '\0') {
            // --name, --name=value or --name value
            const char* szNazwa = szArgument + 2;
            const char* szRowna = std::strchr(szNazwa, '=');
            const std::size_t dlugosc = szRowna ? static_cast<std::size_t>(szRowna - szNazwa) : std::strlen(szNazwa);
            for (int o = 0; o < ILE_OPCJI; ++o)
                if (std::strlen(OPCJE[o].szDluga) == dlugosc && std::strncmp(OPCJE[o].szDluga, szNazwa, dlugosc) == 0)
                    iOpcja = o;
            if (iOpcja < 0)
                return blad(pBlad, pszCo, tekst(TEKST_NIEZNANA_OPCJA), szArgument);
            if (szRowna != nullptr) {
                if (!OPCJE[iOpcja].bWartosc)
                    return blad(pBlad, pszCo, tekst(TEKST_OPCJA_BEZ_WARTOSCI), szArgument);
                szWartosc = szRowna + 1;
            }
        } else if (szArgument[0] == '-' && szArgument[1] != '\0' && szArgument[1] != '-') {
            // -x, -xvalue or -x value
            for (int o = 0; o < ILE_OPCJI; ++o)
                if (OPCJE[o].cKrotka == szArgument[1])
                    iOpcja = o;
            if (iOpcja < 0)
                return blad(pBlad, pszCo, tekst(TEKST_NIEZNANA_OPCJA), szArgument);
            if (szArgument[2] != '\0') {
                if (!OPCJE[iOpcja].bWartosc)
                    return blad(pBlad, pszCo, tekst(TEKST_OPCJA_BEZ_WARTOSCI), szArgument);
                szWartosc = szArgument + 2;
            }
        } else {
            return blad(pBlad, pszCo, tekst(TEKST_NADMIAROWY_ARGUMENT), szArgument);
        }
        if (OPCJE[iOpcja].bWartosc && szWartosc == nullptr) {
            if (k + 1 >= argc)
                return blad(pBlad, pszCo, tekst(TEKST_OPCJA_WYMAGA_WARTOSCI), szArgument);
            szWartosc = argv[++k];
        }
        // An output with no name is a value missing as well.
        if (iOpcja == OUTPUT && szWartosc[0] == '\0')
            return blad(pBlad, pszCo, tekst(TEKST_OPCJA_WYMAGA_WARTOSCI), szArgument);
        if (podane[iOpcja])
            return blad(pBlad, pszCo, tekst(TEKST_OPCJA_DWA_RAZY), szArgument);
        podane[iOpcja] = true;
        wartosci[iOpcja] = szWartosc;
        iKolejnosc[iOpcja] = k;
        szArgumenty[iOpcja] = szArgument;
    }

    if (podane[SPEED] && podane[CURVE])
        return blad(pBlad, pszCo, tekst(TEKST_SPEED_ALBO_CURVE),
                    szArgumenty[iKolejnosc[SPEED] > iKolejnosc[CURVE] ? SPEED : CURVE]);

    if (podane[VALUES]) {
        const int iWynik = opcje_wartosci(podane, iKolejnosc, szArgumenty, wartosci[VALUES], pArgumenty, pBlad, pszCo);
        if (iWynik != URUCHOM)
            return iWynik;
    }

    if (podane[SPEED]) {
        pArgumenty->iWybor = szybkosc(wartosci[SPEED]);
        if (pArgumenty->iWybor < 0)
            return blad(pBlad, pszCo, wstaw(tekst(TEKST_NIEZNANA_SZYBKOSC), {slowa_szybkosci(", ", tekst(TEKST_ALBO)).c_str()}),
                        wartosci[SPEED]);
    }
    if (podane[FORMAT]) {
        pArgumenty->iForma = forma(wartosci[FORMAT]);
        if (pArgumenty->iForma < 0)
            return blad(pBlad, pszCo, wstaw(tekst(TEKST_NIEZNANY_FORMAT), {nazwy_form(", ", tekst(TEKST_ALBO)).c_str()}), wartosci[FORMAT]);
    }
    if (podane[NAME]) {
        if (!nazwa_tabeli_poprawna(wartosci[NAME], std::strlen(wartosci[NAME])))
            return blad(pBlad, pszCo, tekst(TEKST_NIEPOPRAWNA_NAZWA), wartosci[NAME]);
        pArgumenty->szNazwa = wartosci[NAME];
    }
    if (podane[CURVE]) {
        std::size_t iZnak = 0;
        const int iBlad = ustaw_krzywa(wartosci[CURVE], std::strlen(wartosci[CURVE]), &iZnak);
        if (iBlad != WZOR_DOBRY) {
            pArgumenty->iZnakWzoru = iZnak;
            return blad(pBlad, pszCo,
                        wstaw(tekst(TEKST_BLAD_WE_WZORZE),
                              {std::to_string(iZnak).c_str(), slowa_bledu_wzoru(iBlad, iJezykTerminala).c_str()}),
                        wartosci[CURVE]);
        }
        pArgumenty->szKrzywa = wartosci[CURVE];
        pArgumenty->iWybor = WYBOR_KRZYWEJ;
    }
    if (podane[LEVELS])
        pArgumenty->szPoziomy = wartosci[LEVELS];
    if (podane[MULTIPLIER])
        pArgumenty->szMnoznik = wartosci[MULTIPLIER];
    pArgumenty->szWyjscie =
        podane[OUTPUT] ? wartosci[OUTPUT] : domyslny_plik_tabeli(FORMY[pArgumenty->iForma], pArgumenty->szNazwa);
    if (podane[HELP])
        return POMOC;
    if (podane[VERSION])
        return WERSJA;
    // An empty field in the window is in plain sight; a forgotten option on a
    // command line is not, and its empty field would make a table of zeros
    // that a build script takes for a good one. -l "" and -m "" are the empty
    // fields themselves, and keep their meaning.
    if (pArgumenty->iWybor >= 0 && !podane[LEVELS])
        return blad(pBlad, pszCo, tekst(TEKST_BRAK_OPCJI), "--levels");
    if (pArgumenty->iWybor >= 0 && !podane[MULTIPLIER] && (!podane[CURVE] || krzywa_uzywa_mnoznika()))
        return blad(pBlad, pszCo, tekst(TEKST_BRAK_OPCJI), "--multiplier");
    return URUCHOM;
}
