// quorvel-cli: the generate command of Quorvel's window, from a terminal.
// main reads the command line, runs the one press, and turns its outcome
// into the exit status: 0 the table was written, 1 any other message, 2 a
// usage error (nothing run, nothing written).
#include "argumenty.h"
#include "tabela.h"
#include "terminal.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    przygotuj_terminal();
    argv = argumenty_utf8(&argc, argv);
    Argumenty argumenty;
    std::string blad;
    const char* szCo = "";
    switch (parsuj_argumenty(argc, argv, &argumenty, &blad, &szCo)) {
    case POMOC:
        wypisz(WYJSCIE, szUzycie);
        return 0;
    case WERSJA:
        wypisz(WYJSCIE, "quorvel-cli " QUORVEL_WERSJA "\n");
        return 0;
    case BLAD_UZYCIA:
        wypisz(BLEDY, ("quorvel-cli: " + blad + ": ").c_str());
        wypisz(BLEDY, szCo);
        wypisz(BLEDY, "\n");
        wypisz(BLEDY, szUzycieKrotkie);
        return 2;
    default:
        break;
    }

    ustaw_polecenie(argumenty);
    komenda_generuj(g_hPrzycisk, hwnd);
    if (Bufor != nullptr) {
        zwolnij_tekst_pola(Bufor);
        Bufor = nullptr;
    }
    return zapisano ? 0 : 1;
}
