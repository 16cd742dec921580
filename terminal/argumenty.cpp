#include "argumenty.h"

#include <cstring>

const char szUzycieKrotkie[] =
    "U\u017cycie: quorvel-cli --speed fast|normal|slow --levels N --multiplier M [--output PLIK]\n"
    "Wi\u0119cej: quorvel-cli --help\n";

const char szUzycie[] =
    "U\u017cycie: quorvel-cli --speed fast|normal|slow --levels N --multiplier M [--output PLIK]\n"
    "       quorvel-cli --help\n"
    "       quorvel-cli --version\n"
    "\n"
    "Zapisuje tabel\u0119 punkt\u00f3w do\u015bwiadczenia poziom\u00f3w od 0 do N jako jedn\u0105 deklaracj\u0119\n"
    "tablicy j\u0119zyka Pawn, tak jak przycisk \"Generuj Tabele\" programu Quorvel.\n"
    "\n"
    "  -s, --speed fast|normal|slow  \"Fast Exp\" (i\u00b2 \u00d7 m), \"Normal Exp\" (5 \u00d7 i\u00b2 \u00d7 m) albo\n"
    "                                \"Slow Exp\" (i\u00b3 \u00d7 m)\n"
    "  -l, --levels N                najwy\u017cszy poziom: same cyfry, najwy\u017cej 2147483646 (puste: 0)\n"
    "  -m, --multiplier M            mno\u017cnik: same cyfry, najwy\u017cej 2147483647 (puste: 0)\n"
    "  -o, --output PLIK             plik tabeli, domy\u015blnie tabela.txt w bie\u017c\u0105cym folderze;\n"
    "                                - wypisuje tabel\u0119 na standardowe wyj\u015bcie\n"
    "  -h, --help                    ten opis\n"
    "  -V, --version                 wersja programu\n"
    "\n"
    "Plik jest zapisywany najpierw obok, do pliku tymczasowego, i dopiero ca\u0142y zast\u0119puje\n"
    "poprzedni. Jeden komunikat trafia na standardowe wyj\u015bcie b\u0142\u0119d\u00f3w.\n"
    "Kod wyj\u015bcia: 0 tabela zapisana, 1 ka\u017cdy inny komunikat, 2 b\u0142\u0105d u\u017cycia.\n";

namespace {

struct Opcja {
    const char* szDluga;
    char cKrotka;
    bool bWartosc;
};

// In the order of Argumenty's fields; help and version take no value.
const Opcja OPCJE[] = {
    {"speed", 's', true}, {"levels", 'l', true}, {"multiplier", 'm', true},
    {"output", 'o', true}, {"help", 'h', false}, {"version", 'V', false},
};
const int ILE_OPCJI = sizeof OPCJE / sizeof OPCJE[0];

int blad(std::string* pBlad, const char** pszCo, const char* szOpis, const char* szCo)
{
    *pBlad = szOpis;
    *pszCo = szCo;
    return BLAD_UZYCIA;
}

int szybkosc(const char* szNazwa)
{
    const char* const NAZWY[] = {"fast", "normal", "slow"};
    for (int k = 0; k < 3; ++k)
        if (std::strcmp(szNazwa, NAZWY[k]) == 0)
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
        if (iOpcja == 3 && szWartosc[0] == '\0')
            return blad(pBlad, pszCo, "opcja wymaga warto\u015bci", szArgument);
        if (podane[iOpcja])
            return blad(pBlad, pszCo, "opcja podana dwa razy", szArgument);
        podane[iOpcja] = true;
        wartosci[iOpcja] = szWartosc;
    }

    if (podane[0]) {
        pArgumenty->iWybor = szybkosc(wartosci[0]);
        if (pArgumenty->iWybor < 0)
            return blad(pBlad, pszCo, "nieznana szybko\u015b\u0107 (fast, normal albo slow)", wartosci[0]);
    }
    if (podane[1])
        pArgumenty->szPoziomy = wartosci[1];
    if (podane[2])
        pArgumenty->szMnoznik = wartosci[2];
    if (podane[3])
        pArgumenty->szWyjscie = wartosci[3];
    if (podane[4])
        return POMOC;
    if (podane[5])
        return WERSJA;
    return URUCHOM;
}
