/*
 * Resolves the words and names in the generated test table to text and indexes, throwing on an
 * unknown one so a misspelt case cannot pass unnoticed.
 */
#include "dane.h"

#include "tabela.h"

#include <cstring>
#include <stdexcept>

std::string tekst_pola(const PoleDanych& pole)
{
    std::string tekst;
    // A piece "ab" with iRazy 3 adds "ababab"; a null szTekst or a zero count adds nothing.
    for (const KawalekPolaDanych& k : pole.kawalki)
        for (int r = 0; k.szTekst != nullptr && r < k.iRazy; ++r)
            tekst += k.szTekst;
    return tekst;
}

int wybor_szybkosci(const char* szSlowo)
{
    if (szSlowo == nullptr)
        return -1;
    // szybkosc counts from 1, the row passed here from 0: the first row's word gives 1 - 1 = 0.
    const int iPozycja = pozycja_szybkosci(POKAZ_OKNO, szybkosc(szSlowo) - 1);
    if (iPozycja < 0)
        throw std::invalid_argument(std::string("no speed of the window's ") + szSlowo);
    return iPozycja;
}

int wynik_o_nazwie(const char* szNazwa)
{
    for (int k = 0; k < ILE_WYNIKOW; ++k)
        if (std::strcmp(NAZWY_WYNIKOW[k], szNazwa) == 0)
            return k;
    throw std::invalid_argument(std::string("przypadki.json: no outcome ") + szNazwa);
}

std::vector<SprawdzeniePolaDanych> sprawdzenia_pol()
{
    return {std::begin(SPRAWDZENIA_POL_DANYCH), std::end(SPRAWDZENIA_POL_DANYCH)};
}
