// The terminal program's own platform operation of the table code, the same
// on every system: the one message goes to standard error as UTF-8 text, the
// name in it made visible (widoczne.h), so the message stays one line.
#include "tabela.h"
#include "terminal.h"
#include "widoczne.h"

#include <cstring>
#include <string>

namespace {

// A Windows-1250 text of the table code's as UTF-8: each byte is at most
// three bytes of UTF-8.
std::string utf8(const char* szTekst)
{
    std::string wynik(3 * std::strlen(szTekst), '\0');
    wynik.resize(utf8_z_cp1250(szTekst, &wynik[0], wynik.size()));
    return wynik;
}

} // namespace

void pokaz_informacje(HWND hWlasciciel, const char* szTekst, const char* szNazwa, const char* szDalej)
{
    (void)hWlasciciel;
    zetrzyj_postep(); // the one message stands alone on its line
    wypisz(BLEDY, utf8(szTekst).c_str());
    if (szNazwa != nullptr)
        wypisz(BLEDY, widoczny(szNazwa, UKOSNIK_JEST_ZNAKIEM).c_str());
    if (szDalej != nullptr)
        wypisz(BLEDY, utf8(szDalej).c_str());
    wypisz(BLEDY, "\n");
}
