// The program's own words, as the window shows them: each text's
// Windows-1250 bytes, made from the readable UTF-8 in the source.
#include "tabela.h"
#include "teksty_okna.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Teksty, TheWindows1250BytesOfEveryText)
{
    const struct {
        const char* zrobiony;
        std::string bajty;
    } teksty[] = {
        {szNieWybrales, "Nie wybra\xB3" "e\x9C rodzaju gry!"},
        {szZlaIloscLeveli, "Nie poprawna ilosc leveli"},
        {szZlyMnoznik, "Mno\xBFnik jest do niczego"},
        {szZlaNazwa, "Niepoprawna nazwa: od 1 do 15 liter A-Z, a-z i cyfr, na pocz\xB9tku litera"},
        {szZaDuza, "Tabela jest za du\xBF" "a: warto\x9C" "ci przekraczaj\xB9 2147483647"},
        {szZaMaloPamieci, "Za ma\xB3o pami\xEA" "ci na tak\xB9 tabel\xEA"},
        {szZaDuzaDlaPawn, "Tabela jest za du\xBF" "a dla kompilatora Pawn: najwy\xBF" "ej 536870910 poziom\xF3w"},
        {szWygenerowanaPrzed, "Tabela wygenerowana poszukaj pliku "},
        {szWygenerowanaPo, " (znajduje si\xEA w tym samym folderze co program)"},
        {szWygenerowanaGdzieIndziejPrzed, "Tabela wygenerowana poszukaj pliku "},
        {szWygenerowanaGdzieIndziejPo, ""},
        {szNieMoznaZapisacPliku, "Nie mo\xBFna zapisa\xE6 pliku "},
        {szNieMoznaZapisacPlikuPo, ""},
        {szWygenerowanaNaWyjscie, "Tabela wygenerowana na standardowe wyj\x9C" "cie"},
        {szNieMoznaZapisacNaWyjscie, "Nie mo\xBFna zapisa\xE6 tabeli na standardowe wyj\x9C" "cie"},
        {szTytulKomunikatu, "Hhihih"},
        {szTytulOkna, "Quorvel"},
        {szPrzycisk, "Generuj Tabele"},
    };
    for (const auto& t : teksty)
        EXPECT_EQ(std::string(t.zrobiony), t.bajty);
}

// TextOutA draws exactly the count it is given: each label's bytes and count.
TEST(Teksty, LabelsAndTheirByteCounts)
{
    // sz takes the text through the label's conversion to a C string, while dlugosc takes the
    // count the label itself carries.
    const struct {
        const char* sz;
        std::size_t dlugosc;
        std::string bajty;
    } etykiety[] = {
        {szEtykietaRodzaju, szEtykietaRodzaju.dlugosc, "Rodzaj bicia expa"},
        {szEtykietaPoziomow, szEtykietaPoziomow.dlugosc, "Ile leveli"},
        {szEtykietaMnoznika, szEtykietaMnoznika.dlugosc, "Mno\xBFnik"},
        {szWskazowkaMnoznika, szWskazowkaMnoznika.dlugosc, "Liczba ca\xB3kowita"},
        {szPodpis, szPodpis.dlugosc, "Programmed by Pemrix"},
    };
    // Counts are Windows-1250 bytes without the closing zero: Mno\xBFnik is 7, though its UTF-8
    // form takes 8. The loop runs over this array and pairs by index, so etykiety needs the same
    // rows in the same order.
    const std::size_t dlugosci[] = {17, 10, 7, 16, 20};
    for (std::size_t k = 0; k < sizeof dlugosci / sizeof dlugosci[0]; ++k) {
        EXPECT_EQ(std::string(etykiety[k].sz), etykiety[k].bajty);
        EXPECT_EQ(etykiety[k].dlugosc, dlugosci[k]) << etykiety[k].bajty;
    }
}

// Every text of the catalogue in both languages, as the programs get it.
TEST(Teksty, EveryTextInBothLanguages)
{
    for (int j = 0; j < ILE_JEZYKOW; ++j)
        for (int k = 0; k < ILE_TEKSTOW; ++k)
            EXPECT_NE(std::string(TEKSTY[j][k]), "") << "language " << j << ", text " << k;
    EXPECT_STREQ(TEKSTY[JEZYK_EN][TEKST_ZLY_MNOZNIK], "The multiplier is not valid");
    EXPECT_STREQ(TEKSTY[JEZYK_PL][TEKST_ZLY_MNOZNIK], "Mno\u017cnik jest do niczego");
}

// Each refusal is an outcome of its own with a text of its own, the window's
// the Polish text's bytes: no front end tells two apart by their words.
TEST(Teksty, EachRefusalItsOwnTextAndTheWindowsWords)
{
    const struct {
        WynikNacisniecia wynik;
        int iTekst;
        const char* szOkna;
    } odmowy[] = {
        {WYNIK_BRAK_SZYBKOSCI, TEKST_BRAK_SZYBKOSCI, szNieWybrales},
        {WYNIK_ZLE_POZIOMY, TEKST_ZLE_POZIOMY, szZlaIloscLeveli},
        {WYNIK_ZLY_MNOZNIK, TEKST_ZLY_MNOZNIK, szZlyMnoznik},
        {WYNIK_ZA_DUZA, TEKST_ZA_DUZA, szZaDuza},
        {WYNIK_ZA_DUZA_DLA_FORMY, TEKST_ZA_DUZA_DLA_PAWN, szZaDuzaDlaPawn},
        {WYNIK_ZA_MALO_PAMIECI, TEKST_ZA_MALO_PAMIECI, szZaMaloPamieci},
    };
    const Forma* pPrzed = pFormaTabeli;
    pFormaTabeli = FORMY[1]; // the include, whose bound is the Pawn compiler's
    for (const auto& o : odmowy) {
        EXPECT_EQ(tekst_odmowy(o.wynik), o.iTekst) << NAZWY_WYNIKOW[o.wynik];
        const KomunikatOkna k = komunikat_okna(o.wynik, nullptr);
        EXPECT_STREQ(k.szTekst, o.szOkna) << NAZWY_WYNIKOW[o.wynik];
        EXPECT_EQ(k.szNazwa, nullptr);
    }
    pFormaTabeli = pPrzed;
    EXPECT_EQ(tekst_odmowy(WYNIK_ZAPISANA), -1);
    EXPECT_EQ(tekst_odmowy(WYNIK_NIE_ZAPISANA), -1);
    EXPECT_STRNE(NAZWY_WYNIKOW[WYNIK_ZA_DUZA], NAZWY_WYNIKOW[WYNIK_ZA_DUZA_DLA_FORMY]);
}

// The catalogue's %s filled in order, %% a percent sign.
TEST(Teksty, PiecesPutIn)
{
    EXPECT_EQ(wstaw("%s: %s", {"a", "b"}), "a: b");
    EXPECT_EQ(wstaw("%s%% of %s MB", {"50", "7"}), "50% of 7 MB");
    EXPECT_EQ(wstaw(TEKSTY[JEZYK_PL][TEKST_WYGENEROWANA], {"/tmp/t.txt"}), "Tabela wygenerowana: /tmp/t.txt");
}

} // namespace
