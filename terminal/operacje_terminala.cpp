// Platform operations (tabela.h) of quorvel-cli, on every system.
//
// The terminal program's own platform operation of the table code, the same
// on every system: the one message, in the user's language, goes to
// standard error as UTF-8 text, the name in it made visible (widoczne.h), so
// the message stays one line. A confirmation names the file by its full
// path, wherever the program was started from; a failed write says the
// system's reason after the file's name.
#include "argumenty.h"
#include "tabela.h"
#include "terminal.h"
#include "teksty.h"
#include "widoczne.h"

#include <string>

namespace {

const char* tekst(int iTekst)
{
    return TEKSTY[iJezykTerminala][iTekst];
}

std::string tekst_wyniku(WynikNacisniecia wynik, const char* szNazwa)
{
    if (tekst_odmowy(wynik) >= 0)
        return slowa_odmowy(wynik, iJezykTerminala);
    if (wynik == WYNIK_ZAPISANA)
        return szNazwa == nullptr ? tekst(TEKST_WYGENEROWANA_NA_WYJSCIE)
                                  : wstaw(tekst(TEKST_WYGENEROWANA),
                                          {widoczny(pelna_nazwa(szNazwa).c_str(), UKOSNIK_JEST_ZNAKIEM).c_str()});
    const std::string komunikat = szNazwa == nullptr ? std::string(tekst(TEKST_NIE_MOZNA_ZAPISAC_NA_WYJSCIE))
                                                     : wstaw(tekst(TEKST_NIE_MOZNA_ZAPISAC_PLIKU),
                                                             {widoczny(szNazwa, UKOSNIK_JEST_ZNAKIEM).c_str()});
    const std::string powod = powod_bledu(ulKodBledu, iJezykTerminala);
    return powod.empty() ? komunikat : wstaw(tekst(TEKST_Z_POWODEM), {komunikat.c_str(), powod.c_str()});
}

} // namespace

void pokaz_wynik(HWND hWlasciciel, WynikNacisniecia wynik, const char* szNazwa)
{
    (void)hWlasciciel;
    zetrzyj_postep(); // the one message stands alone on its line
    // A table on standard output ends as its form ends it, for a file or a
    // pipe; on a terminal, the message after it would stand on the table's
    // last line, so the line is ended there.
    if (wynik == WYNIK_ZAPISANA && szPlikTabeli == nullptr && cOstatniBajtTabeli != '\n' && jest_terminalem(WYJSCIE))
        wypisz(WYJSCIE, "\n");
    wypisz(BLEDY, (tekst_wyniku(wynik, szNazwa) + "\n").c_str());
}
