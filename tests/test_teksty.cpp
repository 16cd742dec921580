// The program's own words, as the window shows them: each text's
// Windows-1250 bytes, made from the readable UTF-8 in the source, and the
// speeds' list as the window fills it.
#include "szybkosci.h"
#include "teksty.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Teksty, TheWindows1250BytesOfEveryText)
{
    // A \x escape takes in every hex digit that follows it, so a literal is split where the next
    // letter is one: "\xB3" "e" is the byte B3 and then e, while "\xB3e" would be one escape too
    // large for a char. Before n or a space no split is needed.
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
        {szWygenerowanaPrzed, "Tabela wygenerowana poszukaj pliku "},
        {szWygenerowanaPo, " (znajduje si\xEA w tym samym folderze co program)"},
        {szNieMoznaZapisacPliku, "Nie mo\xBFna zapisa\xE6 pliku "},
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

TEST(Szybkosci, TheListAndTheWordsInOrder)
{
    // ASSERT ends the test on another count, because the loop below indexes arrays of three with
    // it.
    ASSERT_EQ(ILE_SZYBKOSCI, 3);
    const char* const POZYCJE[] = {"Fast Exp", "Normal Exp", "Slow Exp"};
    const char* const SLOWA[] = {"fast", "normal", "slow"};
    for (int k = 0; k < ILE_SZYBKOSCI; ++k) {
        // STREQ compares characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(SZYBKOSCI[k].szPozycjaListy, POZYCJE[k]);
        EXPECT_STREQ(SZYBKOSCI[k].szSlowo, SLOWA[k]);
    }
}

} // namespace
