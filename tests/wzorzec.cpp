/*
 * Builds the expected table text in one shared loop for both layouts, looking up the speed's facts
 * again for each level's value, so a speed without facts throws out of the table functions too.
 */
#include "wzorzec.h"

#include "szybkosci.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

const std::size_t NAJDLUZSZA_LINIA = 500;

std::string tabela(int iSzybkosc, unsigned long long n, unsigned long long m, bool bLamana,
                   const std::string& nazwa = "")
{
    std::string tekst = "new " + nazwa;
    char kawalek[40];
    // The declaration, name included, counts towards the first line's 500 characters.
    std::size_t linia = tekst.size() + static_cast<std::size_t>(
                                           std::snprintf(kawalek, sizeof kawalek, "LevelXP[%llu] = {", n + 1));
    tekst += kawalek;
    for (unsigned long long i = 0; i <= n; ++i) {
        const std::size_t dlugosc = static_cast<std::size_t>(
            std::snprintf(kawalek, sizeof kawalek, i == n ? "%llu}" : "%llu,", wartosc_wzorcowa(iSzybkosc, i, m)));
        // The comma or brace counts and CR LF does not; exactly 500 stays, so at 495 a
        // five-character "1000," still fits and at 496 it starts a new line.
        if (bLamana && linia + dlugosc > NAJDLUZSZA_LINIA) {
            tekst += "\r\n";
            linia = 0;
        }
        tekst += kawalek;
        linia += dlugosc;
    }
    return tekst;
}

} // namespace

const SzybkoscDanych& fakty_szybkosci(int iSzybkosc)
{
    // Checked first because iSzybkosc - 1 indexes SZYBKOSCI; a number out of range and a word
    // without facts reach the same throw.
    if (iSzybkosc >= 1 && iSzybkosc <= ILE_SZYBKOSCI)
        for (const SzybkoscDanych& s : SZYBKOSCI_DANYCH)
            if (std::strcmp(s.szSlowo, SZYBKOSCI[iSzybkosc - 1].szSlowo) == 0)
                return s;
    throw std::invalid_argument("przypadki.json: no facts of the program's speed " + std::to_string(iSzybkosc));
}

unsigned long long wartosc_wzorcowa(int iSzybkosc, unsigned long long i, unsigned long long m)
{
    return wartosc_szybkosci(iSzybkosc, i, m);
}

std::string tabela_jednoliniowa(int iSzybkosc, unsigned long long n, unsigned long long m)
{
    return tabela(iSzybkosc, n, m, false);
}

std::string tabela_wzorcowa(int iSzybkosc, unsigned long long n, unsigned long long m, const std::string& nazwa)
{
    return tabela(iSzybkosc, n, m, true, nazwa);
}
