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
    case WYNIK_KRZYWA_BEZ_WARTOSCI:
        return TEKST_KRZYWA_BEZ_WARTOSCI;
    case WYNIK_KRZYWA_UJEMNA:
        return TEKST_KRZYWA_UJEMNA;
    case WYNIK_KRZYWA_ZA_DUZA:
        return TEKST_KRZYWA_ZA_DUZA;
    case WYNIK_KRZYWA_MALEJE:
        return TEKST_KRZYWA_MALEJE;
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

// A value of a curve's check as its message gives it; one past 64 bits by
// the bound it is held at.
std::string wartosc(long long v, int bPoza, int iJezyk)
{
    const std::string liczba = std::to_string(v);
    if (!bPoza)
        return liczba;
    return wstaw(TEKSTY[iJezyk][v < 0 ? TEKST_KRZYWA_PONIZEJ : TEKST_KRZYWA_PONAD], {liczba.c_str()});
}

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
    if (wynik == WYNIK_KRZYWA_BEZ_WARTOSCI || wynik == WYNIK_KRZYWA_UJEMNA || wynik == WYNIK_KRZYWA_ZA_DUZA ||
        wynik == WYNIK_KRZYWA_MALEJE)
        return {odmowa_krzywej_cp1250(wynik), nullptr, nullptr};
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

std::string slowa_odmowy(WynikNacisniecia wynik, int iJezyk, const SprawdzenieKrzywej& s)
{
    const int iTekst = tekst_odmowy(wynik);
    if (iTekst < 0)
        return "";
    const char* szTekst = TEKSTY[iJezyk][iTekst];
    const std::string poziom = std::to_string(s.iPoziom);
    switch (wynik) {
    case WYNIK_KRZYWA_BEZ_WARTOSCI:
        return wstaw(szTekst, {poziom.c_str()});
    case WYNIK_KRZYWA_UJEMNA:
    case WYNIK_KRZYWA_ZA_DUZA:
        return wstaw(szTekst, {poziom.c_str(), wartosc(s.llWartosc, s.bPoza, iJezyk).c_str()});
    case WYNIK_KRZYWA_MALEJE:
        return wstaw(szTekst, {poziom.c_str(), std::to_string(s.llWartosc).c_str(),
                               std::to_string(s.llPoprzednia).c_str()});
    default:
        return szTekst;
    }
}
