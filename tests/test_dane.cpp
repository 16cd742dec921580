// The tests' one table of facts (przypadki.json) against the program's own
// tables: the speeds, the forms and the formula's names, row by row and in
// order. The other tests take what each row means from the facts and the
// lists they show from the program's tables (tabele_programu.cpp), so a new
// row of the program's tables makes one of these fail, and nothing else,
// until the facts have it too.
#include "szybkosci.h"
#include "tabela.h"
#include "teksty.h"
#include "wzor.h"

#include "przypadki_danych.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

template <class T, std::size_t N>
constexpr int ile(const T (&)[N])
{
    return static_cast<int>(N);
}

// The facts' front ends ("frontendy") as the program's bits.
template <class Dane>
unsigned pokaz(const Dane& d)
{
    return (d.bOkno ? POKAZ_OKNO : 0u) | (d.bTerminal ? POKAZ_TERMINAL : 0u) | (d.bStrona ? POKAZ_STRONA : 0u);
}

TEST(Dane, TheSpeedsAreTheProgramsSpeeds)
{
    ASSERT_EQ(ile(SZYBKOSCI_DANYCH), ILE_SZYBKOSCI);
    for (int k = 0; k < ILE_SZYBKOSCI; ++k) {
        const SzybkoscDanych& d = SZYBKOSCI_DANYCH[k];
        EXPECT_STREQ(SZYBKOSCI[k].szSlowo, d.szSlowo) << k;
        EXPECT_STREQ(SZYBKOSCI[k].szPozycjaListy, d.szPozycja) << d.szSlowo;
        EXPECT_EQ(SZYBKOSCI[k].iStala, d.ullStala) << d.szSlowo;
        EXPECT_EQ(SZYBKOSCI[k].iPotega, d.iPotega) << d.szSlowo;
        EXPECT_EQ(pokaz(d), SZYBKOSCI[k].iPokaz) << d.szSlowo << ": the front ends that offer it";
    }
}

TEST(Dane, TheFormsAreTheProgramsForms)
{
    ASSERT_EQ(ile(FORMY_DANYCH), ILE_FORM);
    for (int k = 0; k < ILE_FORM; ++k) {
        const FormaDanych& d = FORMY_DANYCH[k];
        EXPECT_STREQ(FORMY[k]->szNazwa, d.szNazwa) << k;
        EXPECT_STREQ(FORMY[k]->szDomyslnyPlik, d.szPlik) << d.szNazwa;
        EXPECT_EQ(FORMY[k]->iOpis, OPISY_FORM_DANYCH[k]) << d.szNazwa << ": " << d.szOpis;
        EXPECT_EQ(pokaz(d), FORMY[k]->iPokaz) << d.szNazwa << ": the front ends that offer it";
    }
}

// Each front end's speeds and forms, as it numbers them (its list's items,
// quorvel-cli's words, the page's exports), are exactly the rows that say
// they are its own, in the table's order, and each turns back into its own
// number. (Which rows those are, the tests above hold against the facts.)
TEST(Dane, EachFrontEndOffersExactlyItsRows)
{
    for (const unsigned iPokaz : {POKAZ_OKNO, POKAZ_TERMINAL, POKAZ_STRONA}) {
        std::vector<std::string> oczekiwane, slowa;
        for (const Szybkosc& s : SZYBKOSCI)
            if ((s.iPokaz & iPokaz) != 0)
                oczekiwane.push_back(s.szSlowo);
        for (int k = 0; k < ile_szybkosci_dla(iPokaz); ++k) {
            const int iWiersz = wiersz_szybkosci(iPokaz, k);
            ASSERT_GE(iWiersz, 0) << iPokaz << ": item " << k;
            slowa.push_back(SZYBKOSCI[iWiersz].szSlowo);
            EXPECT_EQ(pozycja_szybkosci(iPokaz, iWiersz), k) << iPokaz << ": " << SZYBKOSCI[iWiersz].szSlowo;
        }
        EXPECT_EQ(slowa, oczekiwane) << "the speeds of " << iPokaz;
        EXPECT_EQ(wiersz_szybkosci(iPokaz, ile_szybkosci_dla(iPokaz)), -1) << iPokaz;
        EXPECT_EQ(wiersz_szybkosci(iPokaz, -1), -1) << iPokaz;
        for (int k = 0; k < ILE_SZYBKOSCI; ++k)
            if ((SZYBKOSCI[k].iPokaz & iPokaz) == 0) {
                EXPECT_EQ(pozycja_szybkosci(iPokaz, k), -1) << iPokaz << ": " << SZYBKOSCI[k].szSlowo;
            }

        std::vector<std::string> oczekiwaneFormy, formy;
        for (int k = 0; k < ILE_FORM; ++k)
            if ((FORMY[k]->iPokaz & iPokaz) != 0)
                oczekiwaneFormy.push_back(FORMY[k]->szNazwa);
        for (int k = 0; k < ile_form_dla(iPokaz); ++k) {
            const int iWiersz = wiersz_formy(iPokaz, k);
            ASSERT_GE(iWiersz, 0) << iPokaz << ": form " << k;
            formy.push_back(FORMY[iWiersz]->szNazwa);
        }
        EXPECT_EQ(formy, oczekiwaneFormy) << "the forms of " << iPokaz;
        EXPECT_EQ(wiersz_formy(iPokaz, ile_form_dla(iPokaz)), -1) << iPokaz;
        if (!formy.empty()) {
            EXPECT_EQ(wiersz_formy(iPokaz, 0), 0) << iPokaz << ": a front end with forms offers the default";
        }
    }
}

TEST(Dane, TheFormulasNamesAreTheProgramsNames)
{
    ASSERT_EQ(ile(NAZWY_WZORU_DANYCH), ILE_FUNKCJI);
    for (int k = 0; k < ILE_FUNKCJI; ++k) {
        EXPECT_STREQ(FUNKCJE[k].szNazwa, NAZWY_WZORU_DANYCH[k].szNazwa) << k;
        EXPECT_EQ(FUNKCJE[k].iArgumentow, NAZWY_WZORU_DANYCH[k].iArgumentow) << FUNKCJE[k].szNazwa;
    }
}

} // namespace
