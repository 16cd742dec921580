// The words of a press's outcome: which text of the catalogue a refusal
// takes in every front end, the window's Windows-1250 message, and the
// catalogue's %s filled in for the front ends that build their texts.
#include "teksty.h"

#include <cstring>

int tekst_odmowy(WynikNacisniecia wynik)
{
    switch (wynik) {
    case WYNIK_BRAK_SZYBKOSCI:
        return TEKST_BRAK_SZYBKOSCI;
    case WYNIK_ZLE_POZIOMY:
        return TEKST_ZLE_POZIOMY;
    case WYNIK_ZLY_MNOZNIK:
        return TEKST_ZLY_MNOZNIK;
    case WYNIK_ZLA_NAZWA:
        return TEKST_ZLA_NAZWA;
    case WYNIK_ZA_DUZA:
        return TEKST_ZA_DUZA;
    case WYNIK_ZA_DUZA_DLA_FORMY:
        return pFormaTabeli->iZaDuzaDlaFormy;
    case WYNIK_ZA_MALO_PAMIECI:
        return TEKST_ZA_MALO_PAMIECI;
    case WYNIK_NIE_ZAPISANA:
    case WYNIK_ZAPISANA:
        break;
    }
    return -1;
}

namespace {

// The refusals' texts as the window shows them, by their text.
const struct {
    int iTekst;
    const char* szCp1250;
} ODMOWY_OKNA[] = {
    {TEKST_BRAK_SZYBKOSCI, szNieWybrales},  {TEKST_ZLE_POZIOMY, szZlaIloscLeveli},
    {TEKST_ZLY_MNOZNIK, szZlyMnoznik},      {TEKST_ZLA_NAZWA, szZlaNazwa},
    {TEKST_ZA_DUZA, szZaDuza},
    {TEKST_ZA_DUZA_DLA_PAWN, szZaDuzaDlaPawn}, {TEKST_ZA_MALO_PAMIECI, szZaMaloPamieci},
};

// The window writes tabela.txt into its current folder, which is the
// program's own when Explorer starts it: its message says so. A file of
// another name may be anywhere.
const char szDomyslnyPlik[] = "tabela.txt";

} // namespace

KomunikatOkna komunikat_okna(WynikNacisniecia wynik, const char* szNazwa)
{
    if (wynik == WYNIK_ZAPISANA) {
        if (szNazwa == nullptr)
            return {szWygenerowanaNaWyjscie, nullptr, nullptr};
        if (std::strcmp(szNazwa, szDomyslnyPlik) == 0)
            return {szWygenerowanaPrzed, szNazwa, szWygenerowanaPo};
        return {szWygenerowanaGdzieIndziejPrzed, szNazwa, szWygenerowanaGdzieIndziejPo};
    }
    if (wynik == WYNIK_NIE_ZAPISANA) {
        if (szNazwa == nullptr)
            return {szNieMoznaZapisacNaWyjscie, nullptr, nullptr};
        return {szNieMoznaZapisacPliku, szNazwa, szNieMoznaZapisacPlikuPo};
    }
    const int iTekst = tekst_odmowy(wynik);
    for (const auto& o : ODMOWY_OKNA)
        if (o.iTekst == iTekst)
            return {o.szCp1250, nullptr, nullptr};
    // A refusal the window has no words of its own for cannot come from
    // its controls; it is told in the words closest to it.
    return {szZaDuza, nullptr, nullptr};
}

std::string wstaw(const char* szWzor, std::initializer_list<const char*> wstawki)
{
    std::string wynik;
    const char* const* pWstawka = wstawki.begin();
    for (const char* p = szWzor; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            if (pWstawka != wstawki.end())
                wynik += *pWstawka++;
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            wynik += '%';
            ++p;
        } else {
            wynik += *p;
        }
    }
    return wynik;
}
