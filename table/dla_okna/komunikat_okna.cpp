// The press's message as the window shows it, in its Windows-1250 texts:
// the catalogue's words of the outcome (komunikaty.cpp) in the window's code
// page, and the output's name between the two halves of a save's message.
#include "teksty_okna.h"

#include <cstring>
#include <string>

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

// A curve's refusal as the window would show it, Windows-1250, in a buffer
// of its own: its words are made at run time, with the level and values in.
char g_szOdmowaKrzywej[512];

const char* odmowa_krzywej_cp1250(WynikNacisniecia wynik)
{
    const std::string tekst = slowa_odmowy(wynik, JEZYK_PL);
    std::size_t k = 0, d = 0;
    while (k < tekst.size() && d + 1 < sizeof g_szOdmowaKrzywej) {
        std::size_t ile = 1;
        const unsigned z = teksty_szczegoly::znak_utf8(tekst.data() + k, tekst.size() - k, &ile);
        k += ile;
        g_szOdmowaKrzywej[d++] = teksty_szczegoly::bajt_cp1250(z);
    }
    g_szOdmowaKrzywej[d] = '\0';
    return g_szOdmowaKrzywej;
}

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
    if (wynik == WYNIK_KRZYWA_BEZ_WARTOSCI || wynik == WYNIK_KRZYWA_BEZ_WARTOSCI_NA_ZERO || wynik == WYNIK_KRZYWA_UJEMNA || wynik == WYNIK_KRZYWA_ZA_DUZA ||
        wynik == WYNIK_KRZYWA_MALEJE || wynik == WYNIK_KRZYWA_NIEOBLICZALNA)
        return {odmowa_krzywej_cp1250(wynik), nullptr, nullptr};
    const int iTekst = tekst_odmowy(wynik);
    for (const auto& o : ODMOWY_OKNA)
        if (o.iTekst == iTekst)
            return {o.szCp1250, nullptr, nullptr};
    // A refusal the window has no words of its own for cannot come from
    // its controls; it is told in the words closest to it.
    return {szZaDuza, nullptr, nullptr};
}
