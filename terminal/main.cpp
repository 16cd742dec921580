// quorvel-cli: the press of Quorvel's window, from a terminal. main reads the
// command line, runs the one press, and turns its outcome into the exit
// status: 0 the table was written, 1 any other message, 2 a usage error
// (nothing run, nothing written).
#include "argumenty.h"
#include "tabela.h"
#include "terminal.h"
#include "teksty.h"
#include "wartosci.h"
#include "widoczne.h"

#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    przygotuj_terminal();
    iJezykTerminala = jezyk_uzytkownika();
    argv = argumenty_utf8(&argc, argv);
    Argumenty argumenty;
    std::string blad;
    const char* szCo = "";
    int iWynik = parsuj_argumenty(argc, argv, &argumenty, &blad, &szCo);
    if (iWynik == URUCHOM)
        iWynik = czytaj_wartosci_z_argumentow(&argumenty, &blad, &szCo);
    switch (iWynik) {
    case POMOC:
        wypisz(WYJSCIE, tekst_uzycia().c_str());
        return 0;
    case WERSJA:
        wypisz(WYJSCIE, "quorvel-cli " QUORVEL_WERSJA "\n");
        return 0;
    case BLAD_UZYCIA:
        if (argumenty.iZnakWzoru != 0) {
            // As a compiler shows it: the formula, and a caret under the place.
            wypisz(BLEDY, ("quorvel-cli: " + blad + "\n  ").c_str());
            wypisz(BLEDY, widoczny(szCo, UKOSNIK_JEST_ZNAKIEM).c_str());
            // The caret stands under the character as it is shown: a
            // control or a stray byte spelled out takes more than one column.
            const std::size_t iKolumna = kolumna_znaku(szCo, argumenty.iZnakWzoru, UKOSNIK_JEST_ZNAKIEM);
            wypisz(BLEDY, ("\n  " + std::string(iKolumna, ' ') + "^\n").c_str());
            // The options were right; only the formula was not.
            wypisz(BLEDY, (std::string(TEKSTY[iJezykTerminala][TEKST_WIECEJ]) + "\n").c_str());
            return 2;
        }
        wypisz(BLEDY, ("quorvel-cli: " + blad + ": ").c_str());
        wypisz(BLEDY, widoczny(szCo, UKOSNIK_JEST_ZNAKIEM).c_str());
        wypisz(BLEDY, "\n");
        wypisz(BLEDY, tekst_uzycia_krotki().c_str());
        return 2;
    case BLAD_WARTOSCI:
        wypisz(BLEDY, (blad + "\n").c_str());
        return 1;
    default:
        break;
    }

    const char* szWyjscie = std::strcmp(argumenty.szWyjscie, "-") == 0 ? nullptr : argumenty.szWyjscie;
    const WynikNacisniecia wynik =
        nacisnij(nullptr, argumenty.iWybor, argumenty.szPoziomy, static_cast<DWORD>(std::strlen(argumenty.szPoziomy)),
                 argumenty.szMnoznik, static_cast<DWORD>(std::strlen(argumenty.szMnoznik)), szWyjscie,
                 FORMY[argumenty.iForma], argumenty.szNazwa,
                 static_cast<DWORD>(argumenty.szNazwa != nullptr ? std::strlen(argumenty.szNazwa) : 0));
    // Run with nothing at all, as a newcomer would try it first: where to
    // read what it takes.
    if (argc == 1)
        wypisz(BLEDY, (std::string(TEKSTY[iJezykTerminala][TEKST_WIECEJ]) + "\n").c_str());
    return wynik == WYNIK_ZAPISANA ? 0 : 1;
}
