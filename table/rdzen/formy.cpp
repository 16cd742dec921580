// The output forms, each in a file of its own (forma_*.cpp); the first is the
// default. A new form is its file and its line here.
#include "tabela.h"

#include <cstring>

extern const Forma FORMA_INCLUDE;
extern const Forma FORMA_CSV;
extern const Forma FORMA_JSON;

const Forma* const FORMY[] = {
    &FORMA_PAWN,
    &FORMA_INCLUDE,
    &FORMA_CSV,
    &FORMA_JSON,
};
const int ILE_FORM = static_cast<int>(sizeof FORMY / sizeof FORMY[0]);

int ile_form_dla(unsigned iPokaz)
{
    int ile = 0;
    for (int k = 0; k < ILE_FORM; ++k)
        ile += (FORMY[k]->iPokaz & iPokaz) != 0;
    return ile;
}

int wiersz_formy(unsigned iPokaz, int iPozycja)
{
    for (int k = 0; k < ILE_FORM; ++k)
        if ((FORMY[k]->iPokaz & iPokaz) != 0 && iPozycja-- == 0)
            return k;
    return -1;
}

const char* domyslny_plik_tabeli(const Forma* pForma, const char* szNazwa)
{
    static char szPlik[NAJDLUZSZA_NAZWA_TABELI + sizeof ".inc"];
    if (pForma != &FORMA_INCLUDE || szNazwa == nullptr || *szNazwa == '\0')
        return pForma->szDomyslnyPlik;
    std::size_t k = 0;
    for (; szNazwa[k] != '\0' && k < NAJDLUZSZA_NAZWA_TABELI; ++k)
        szPlik[k] = szNazwa[k] >= 'A' && szNazwa[k] <= 'Z' ? static_cast<char>(szNazwa[k] - 'A' + 'a') : szNazwa[k];
    std::memcpy(szPlik + k, ".inc", sizeof ".inc");
    return szPlik;
}
