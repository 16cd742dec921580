// The tests' one table of facts (przypadki.json) against the program's own
// tables: the speeds, the forms and the formula's names, row by row and in
// order. Every other test takes its speeds, forms and names from the facts,
// so this is the one test a new row of the program's tables makes fail until
// the facts have it too.
#include "szybkosci.h"
#include "tabela.h"
#include "teksty.h"
#include "wzor.h"

#include "przypadki_danych.h"

#include <gtest/gtest.h>

#include <cstddef>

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

TEST(Dane, TheFormulasNamesAreTheProgramsNames)
{
    ASSERT_EQ(ile(NAZWY_WZORU_DANYCH), ILE_FUNKCJI);
    for (int k = 0; k < ILE_FUNKCJI; ++k) {
        EXPECT_STREQ(FUNKCJE[k].szNazwa, NAZWY_WZORU_DANYCH[k].szNazwa) << k;
        EXPECT_EQ(FUNKCJE[k].iArgumentow, NAZWY_WZORU_DANYCH[k].iArgumentow) << FUNKCJE[k].szNazwa;
    }
}

} // namespace
