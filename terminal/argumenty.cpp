#include "argumenty.h"

#include "szybkosci.h"
#include "tabela.h"

#include <cstring>

namespace {

// The speeds' words as the command line takes them: "fast|normal|slow", or
// "fast, normal albo slow" in a sentence.
std::string slowa_szybkosci(const char* szMiedzy, const char* szPrzedOstatnim)
{
    std::string wynik;
    for (int k = 0; k < ILE_SZYBKOSCI; ++k) {
        if (k > 0)
            wynik += k == ILE_SZYBKOSCI - 1 ? szPrzedOstatnim : szMiedzy;
        wynik += SZYBKOSCI[k].szSlowo;
    }
    return wynik;
}

// The forms' names: "pawn|include|csv|json", or "pawn, include, csv albo json".
std::string nazwy_form(const char* szMiedzy, const char* szPrzedOstatnim)
{
    std::string wynik;
    for (int k = 0; k < ILE_FORM; ++k) {
        if (k > 0)
            wynik += k == ILE_FORM - 1 ? szPrzedOstatnim : szMiedzy;
        wynik += FORMY[k]->szNazwa;
    }
    return wynik;
}

// The rule of a table's name, as a usage error and the help say it.
const std::string REGULA_NAZWY =
    "od 1 do " + std::to_string(NAJDLUZSZA_NAZWA_TABELI) + " liter A-Z, a-z i cyfr, na pocz\u0105tku litera";

std::size_t znaki(const std::string& utf8)
{
    std::size_t ile = 0;
    for (unsigned char b : utf8)
        ile += (b & 0xC0) != 0x80;
    return ile;
}

// Where the help's descriptions start, and the width its lines keep to.
const std::size_t WCIECIE_OPISU = 32;
const std::size_t SZEROKOSC_POMOCY = 90;

std::string linia_uzycia()
{
    return "U\u017cycie: quorvel-cli --speed " + slowa_szybkosci("|", "|") +
           " --levels N --multiplier M [--format " + nazwy_form("|", "|") + "] [--name NAZWA] [--output PLIK]\n";
}

// Each form, its default file and what it is, under the --format option.
std::string opis_form()
{
    std::string wynik = "  -f, --format FORMAT           posta\u0107 tabeli (domy\u015blnie " +
                        std::string(FORMY[0]->szNazwa) + "):\n";
    for (int k = 0; k < ILE_FORM; ++k) {
        std::string linia = std::string(WCIECIE_OPISU + 2, ' ') + FORMY[k]->szNazwa;
        linia.resize(WCIECIE_OPISU + 11, ' ');
        wynik += linia + FORMY[k]->szDomyslnyPlik + ": " + FORMY[k]->szOpis + "\n";
    }
    return wynik;
}

// "Fast Exp" (i² × m), "Normal Exp" (5 × i² × m) albo "Slow Exp" (i³ × m),
// after the option and wrapped under its description.
std::string opis_szybkosci()
{
    std::string linia = "  -s, --speed " + slowa_szybkosci("|", "|");
    linia.resize(WCIECIE_OPISU < linia.size() + 2 ? linia.size() + 2 : WCIECIE_OPISU, ' ');
    std::string wynik;
    for (int k = 0; k < ILE_SZYBKOSCI; ++k) {
        const std::string pozycja =
            std::string("\"") + SZYBKOSCI[k].szPozycjaListy + "\" (" + SZYBKOSCI[k].szWzor + ")";
        if (k > 0) {
            linia += k == ILE_SZYBKOSCI - 1 ? " albo" : ",";
            if (znaki(linia) + 1 + znaki(pozycja) > SZEROKOSC_POMOCY) {
                wynik += linia + "\n";
                linia.assign(WCIECIE_OPISU, ' ');
            } else {
                linia += ' ';
            }
        }
        linia += pozycja;
    }
    return wynik + linia + "\n";
}

} // namespace

std::string tekst_uzycia_krotki()
{
    return linia_uzycia() + "Wi\u0119cej: quorvel-cli --help\n";
}

std::string tekst_uzycia()
{
    return linia_uzycia() +
           "       quorvel-cli --help\n"
           "       quorvel-cli --version\n"
           "\n"
           "Zapisuje tabel\u0119 punkt\u00f3w do\u015bwiadczenia poziom\u00f3w od 0 do N jako jedn\u0105 deklaracj\u0119\n"
           "tablicy j\u0119zyka Pawn, tak jak przycisk \"Generuj Tabele\" programu Quorvel.\n"
           "\n" +
           opis_szybkosci() +
           "  -l, --levels N                najwy\u017cszy poziom: same cyfry, najwy\u017cej 2147483646 (puste: 0)\n"
           "  -m, --multiplier M            mno\u017cnik: same cyfry, najwy\u017cej 2147483647 (puste: 0)\n"
           + opis_form() +
           "  -n, --name NAZWA              nazwa tabeli w nazwach, kt\u00f3re pisze format (Police:\n"
           "                                PoliceLevelXP, MAX_POLICE_LEVEL, GetPoliceLevelFromXP...),\n"
           "                                by kilka tabel zmie\u015bci\u0142o si\u0119 w jednym skrypcie;\n"
           "                                " +
           REGULA_NAZWY + "\n"
           "  -o, --output PLIK             plik tabeli, domy\u015blnie ten formatu w bie\u017c\u0105cym folderze;\n"
           "                                - wypisuje tabel\u0119 na standardowe wyj\u015bcie\n"
           "  -h, --help                    ten opis\n"
           "  -V, --version                 wersja programu\n"
           "\n"
           "Plik jest zapisywany najpierw obok, do pliku tymczasowego, i dopiero ca\u0142y zast\u0119puje\n"
           "poprzedni. Jeden komunikat trafia na standardowe wyj\u015bcie b\u0142\u0119d\u00f3w.\n"
           "Kod wyj\u015bcia: 0 tabela zapisana, 1 ka\u017cdy inny komunikat, 2 b\u0142\u0105d u\u017cycia.\n";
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
    {"format", 'f', true}, {"name", 'n', true},
};
enum { SPEED, LEVELS, MULTIPLIER, OUTPUT, HELP, VERSION, FORMAT, NAME };
const int ILE_OPCJI = sizeof OPCJE / sizeof OPCJE[0];

int blad(std::string* pBlad, const char** pszCo, const std::string& opis, const char* szCo)
{
    *pBlad = opis;
    *pszCo = szCo;
    return BLAD_UZYCIA;
}

int forma(const char* szNazwa)
{
    for (int k = 0; k < ILE_FORM; ++k)
        if (std::strcmp(szNazwa, FORMY[k]->szNazwa) == 0)
            return k;
    return -1;
}

int szybkosc(const char* szNazwa)
{
    for (int k = 0; k < ILE_SZYBKOSCI; ++k)
        if (std::strcmp(szNazwa, SZYBKOSCI[k].szSlowo) == 0)
            return k;
    return -1;
}

} // namespace

int parsuj_argumenty(int argc, char* const* argv, Argumenty* pArgumenty, std::string* pBlad, const char** pszCo)
{
    bool podane[ILE_OPCJI] = {};
    const char* wartosci[ILE_OPCJI] = {};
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
                return blad(pBlad, pszCo, "nieznana opcja", szArgument);
            if (szRowna != nullptr) {
                if (!OPCJE[iOpcja].bWartosc)
                    return blad(pBlad, pszCo, "opcja nie przyjmuje warto\u015bci", szArgument);
                szWartosc = szRowna + 1;
            }
        } else if (szArgument[0] == '-' && szArgument[1] != '\0' && szArgument[1] != '-') {
            // -x, -xvalue or -x value
            for (int o = 0; o < ILE_OPCJI; ++o)
                if (OPCJE[o].cKrotka == szArgument[1])
                    iOpcja = o;
            if (iOpcja < 0)
                return blad(pBlad, pszCo, "nieznana opcja", szArgument);
            if (szArgument[2] != '\0') {
                if (!OPCJE[iOpcja].bWartosc)
                    return blad(pBlad, pszCo, "opcja nie przyjmuje warto\u015bci", szArgument);
                szWartosc = szArgument + 2;
            }
        } else {
            return blad(pBlad, pszCo, "nadmiarowy argument", szArgument);
        }
        if (OPCJE[iOpcja].bWartosc && szWartosc == nullptr) {
            if (k + 1 >= argc)
                return blad(pBlad, pszCo, "opcja wymaga warto\u015bci", szArgument);
            szWartosc = argv[++k];
        }
        // An output with no name is a value missing as well.
        if (iOpcja == OUTPUT && szWartosc[0] == '\0')
            return blad(pBlad, pszCo, "opcja wymaga warto\u015bci", szArgument);
        if (podane[iOpcja])
            return blad(pBlad, pszCo, "opcja podana dwa razy", szArgument);
        podane[iOpcja] = true;
        wartosci[iOpcja] = szWartosc;
    }

    if (podane[SPEED]) {
        pArgumenty->iWybor = szybkosc(wartosci[SPEED]);
        if (pArgumenty->iWybor < 0)
            return blad(pBlad, pszCo, "nieznana szybko\u015b\u0107 (" + slowa_szybkosci(", ", " albo ") + ")",
                        wartosci[SPEED]);
    }
    if (podane[FORMAT]) {
        pArgumenty->iForma = forma(wartosci[FORMAT]);
        if (pArgumenty->iForma < 0)
            return blad(pBlad, pszCo, "nieznany format (" + nazwy_form(", ", " albo ") + ")", wartosci[FORMAT]);
    }
    if (podane[NAME]) {
        if (!nazwa_tabeli_poprawna(wartosci[NAME], std::strlen(wartosci[NAME])))
            return blad(pBlad, pszCo, "niepoprawna nazwa (" + REGULA_NAZWY + ")", wartosci[NAME]);
        pArgumenty->szNazwa = wartosci[NAME];
    }
    if (podane[LEVELS])
        pArgumenty->szPoziomy = wartosci[LEVELS];
    if (podane[MULTIPLIER])
        pArgumenty->szMnoznik = wartosci[MULTIPLIER];
    pArgumenty->szWyjscie = podane[OUTPUT] ? wartosci[OUTPUT] : FORMY[pArgumenty->iForma]->szDomyslnyPlik;
    if (podane[HELP])
        return POMOC;
    if (podane[VERSION])
        return WERSJA;
    return URUCHOM;
}
