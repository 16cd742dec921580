// The words of a press's outcome: which text of the catalogue a refusal
// takes in every front end, the window's too (komunikat_okna.cpp), and the
// catalogue's %s filled in for the front ends that build their texts.
#include "teksty.h"
#include "wzor.h"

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
    case WYNIK_KRZYWA_BEZ_WARTOSCI_NA_ZERO:
        return TEKST_KRZYWA_BEZ_WARTOSCI_NA_ZERO;
    case WYNIK_KRZYWA_NIEOBLICZALNA:
        return TEKST_KRZYWA_NIEOBLICZALNA;
    // Own values were written, not worked out: the words say so.
    case WYNIK_KRZYWA_UJEMNA:
        return sa_wlasne_wartosci() ? TEKST_WARTOSCI_UJEMNE : TEKST_KRZYWA_UJEMNA;
    case WYNIK_KRZYWA_ZA_DUZA:
        return TEKST_KRZYWA_ZA_DUZA;
    case WYNIK_KRZYWA_MALEJE:
        return sa_wlasne_wartosci() ? TEKST_WARTOSCI_MALEJA : TEKST_KRZYWA_MALEJE;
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

// A value of a curve's check as its message gives it; one past 64 bits by
// the bound it is held at.
std::string wartosc(long long v, int bPoza, int iJezyk)
{
    const std::string liczba = std::to_string(v);
    if (!bPoza)
        return liczba;
    return wstaw(TEKSTY[iJezyk][v < 0 ? TEKST_KRZYWA_PONIZEJ : TEKST_KRZYWA_PONAD], {liczba.c_str()});
}

} // namespace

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

namespace {

// "min, max, log i mod": the names of the functions of iArgumentow values, in
// the table's order, the catalogue's "and" before the last.
std::string funkcje_o_liczbie_wartosci(int iArgumentow, int iJezyk)
{
    int iIle = 0, iDotad = 0;
    for (int k = 0; k < ILE_FUNKCJI; ++k)
        iIle += FUNKCJE[k].iArgumentow == iArgumentow;
    std::string nazwy;
    for (int k = 0; k < ILE_FUNKCJI; ++k) {
        if (FUNKCJE[k].iArgumentow != iArgumentow)
            continue;
        if (iDotad > 0)
            nazwy += iDotad + 1 == iIle ? TEKSTY[iJezyk][TEKST_I] : ", ";
        nazwy += FUNKCJE[k].szNazwa;
        ++iDotad;
    }
    return nazwy;
}

const int NAJWIECEJ_WARTOSCI_FUNKCJI = 4;
const int TEKSTY_LICZB_WARTOSCI[NAJWIECEJ_WARTOSCI_FUNKCJI + 1] = {
    -1, TEKST_LICZBA_WARTOSCI_1, TEKST_LICZBA_WARTOSCI_2, TEKST_LICZBA_WARTOSCI_3, TEKST_LICZBA_WARTOSCI_4,
};

std::string liczba_wartosci(int iArgumentow, int iJezyk)
{
    if (iArgumentow < 1 || iArgumentow > NAJWIECEJ_WARTOSCI_FUNKCJI)
        return std::to_string(iArgumentow);
    return TEKSTY[iJezyk][TEKSTY_LICZB_WARTOSCI[iArgumentow]];
}

// The functions from those of iOd values up, by how many values they take:
// the words of the first group, how many that is, and the rest as
// WZOR_DALSZE_FUNKCJE, into the text szWzor.
std::string funkcje_od(const char* szWzor, int iOd, int iJezyk)
{
    int iNajwiecej = 0;
    for (int k = 0; k < ILE_FUNKCJI; ++k)
        iNajwiecej = FUNKCJE[k].iArgumentow > iNajwiecej ? FUNKCJE[k].iArgumentow : iNajwiecej;
    std::string pierwsze, ile, dalsze;
    for (int a = iOd; a <= iNajwiecej; ++a) {
        const std::string nazwy = funkcje_o_liczbie_wartosci(a, iJezyk);
        if (nazwy.empty())
            continue;
        if (pierwsze.empty()) {
            pierwsze = nazwy;
            ile = liczba_wartosci(a, iJezyk);
        } else {
            dalsze += wstaw(TEKSTY[iJezyk][TEKST_WZOR_DALSZE_FUNKCJE], {nazwy.c_str(), liczba_wartosci(a, iJezyk).c_str()});
        }
    }
    return wstaw(szWzor, {pierwsze.c_str(), ile.c_str(), dalsze.c_str()});
}

} // namespace

std::string slowa_bledu_wzoru(int iBlad, int iJezyk)
{
    if (iBlad <= WZOR_DOBRY || iBlad >= ILE_BLEDOW_WZORU)
        return "";
    const char* szWzor = TEKSTY[iJezyk][TEKSTY_BLEDOW_WZORU[iBlad]];
    // A comma is missing only where a function takes two values or more;
    // one too many, anywhere.
    if (iBlad == WZOR_BRAK_PRZECINKA)
        return funkcje_od(szWzor, 2, iJezyk);
    if (iBlad == WZOR_ZA_WIELE_ARGUMENTOW)
        return funkcje_od(szWzor, 1, iJezyk);
    std::string nazwy;
    for (int k = 0; k < ILE_FUNKCJI; ++k)
        nazwy += (k > 0 ? ", " : "") + std::string(FUNKCJE[k].szNazwa);
    return wstaw(szWzor, {nazwy.c_str()});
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
    case WYNIK_KRZYWA_NIEOBLICZALNA:
        return wstaw(szTekst, {poziom.c_str()});
    case WYNIK_KRZYWA_UJEMNA:
    case WYNIK_KRZYWA_ZA_DUZA:
        return wstaw(szTekst, {poziom.c_str(), wartosc(s.llWartosc, s.bPoza, iJezyk).c_str()});
    case WYNIK_ZA_DUZA:
        // A speed's first level past the cell, where its check was made, in
        // the words of a curve's; the window keeps the plain text.
        if (s.wynik != WYNIK_ZA_DUZA)
            return szTekst;
        return wstaw(TEKSTY[iJezyk][TEKST_KRZYWA_ZA_DUZA], {poziom.c_str(), std::to_string(s.llWartosc).c_str()});
    case WYNIK_KRZYWA_MALEJE:
        return wstaw(szTekst, {poziom.c_str(), std::to_string(s.llWartosc).c_str(),
                               std::to_string(s.llPoprzednia).c_str()});
    default:
        return szTekst;
    }
}
