// The table text made a block at a time: whatever the sizes of the blocks,
// one after the other they are exactly the text, checked against the tests'
// own model of the table, and the counted length is the length of that text.
#include "dane.h"
#include "pomocnicze.h"

#include <vector>

namespace {

struct Rodzaj {
    const char* opis;
    int iSzybkosc;
    int n;
    int m;
};

// Every kind of table: each speed small and at its largest, multiplier 0 on
// one line and on many, values whose width changes every few entries and
// across a line break, one entry, and exactly 500 and 501 characters.
const Rodzaj RODZAJE[] = {
    {"fast 3 x 10", szybkosc("fast"), 3, 10},
    {"normal 3 x 10", szybkosc("normal"), 3, 10},
    {"slow 10 x 1", szybkosc("slow"), 10, 1},
    {"one entry", szybkosc("fast"), 0, 10},
    {"fast largest", szybkosc("fast"), 46340, 1},
    {"normal largest", szybkosc("normal"), 20724, 1},
    {"slow largest", szybkosc("slow"), 1290, 1},
    {"zeros on one line", szybkosc("normal"), 239, 0},
    {"zeros on many lines", szybkosc("slow"), 100000, 0},
    {"500 characters", szybkosc("fast"), 87, 10},
    {"501 characters", szybkosc("fast"), 87, 11},
    {"an entry ends at the 500th character", szybkosc("slow"), 66, 7234},
    {"widths change on every line", szybkosc("slow"), 700, 3},
    {"largest values, multiplier side", szybkosc("fast"), 2, 536870911},
};

// The text made in blocks of the sizes given, taken in turn and over again,
// up to the end; after that every further block must be empty.
std::string w_blokach(const Rodzaj& r, const std::vector<std::size_t>& rozmiary)
{
    TekstTabeli tekst;
    zacznij_tekst_tabeli(&tekst, r.iSzybkosc, r.n, r.m);
    std::string wynik;
    std::vector<char> blok(2 * KROK_TEKSTU, '\x7F');
    for (std::size_t k = 0;; ++k) {
        const std::size_t ile = rozmiary[k % rozmiary.size()];
        blok[ile] = '\x7F';
        const std::size_t dano = nastepny_blok_tabeli(&tekst, blok.data(), ile);
        EXPECT_LE(dano, ile);
        EXPECT_EQ(blok[ile], '\x7F') << "a block was written past its end";
        wynik.append(blok.data(), dano);
        if (dano < ile)
            break;
    }
    for (std::size_t ile : {std::size_t{1}, std::size_t{4096}})
        EXPECT_EQ(nastepny_blok_tabeli(&tekst, blok.data(), ile), 0u) << "more text after the end";
    return wynik;
}

// Whatever the form, and with no name or the longest, the layout counts
// exactly the text it makes, in blocks of any size, and the form's header and
// end stand first and last.
TEST(Bloki, EveryFormCountsWhatItMakes)
{
    ASSERT_GE(ILE_FORM, 1);
    EXPECT_EQ(FORMY[0], &FORMA_PAWN) << "the Pawn declaration is the default";
    for (int k = 0; k < 2 * ILE_FORM; ++k) {
        const Forma* pForma = FORMY[k / 2];
        const char* szNazwa = k % 2 == 0 ? "" : "Abcdefghij12345";
        SCOPED_TRACE(pForma->szNazwa);
        SCOPED_TRACE(szNazwa);
        for (const Rodzaj& r : RODZAJE) {
            SCOPED_TRACE(r.opis);
            const unsigned long long len = dlugosc_tekstu_tabeli(r.iSzybkosc, r.n, r.m, pForma, szNazwa);
            std::string cala(static_cast<std::size_t>(len), '\0');
            EXPECT_EQ(zloz_tekst_tabeli(r.iSzybkosc, r.n, r.m, &cala[0], pForma, szNazwa), len);
            for (std::size_t ile : {std::size_t{1}, KROK_TEKSTU + 1, ROZMIAR_BLOKU}) {
                TekstTabeli tekst;
                zacznij_tekst_tabeli(&tekst, r.iSzybkosc, r.n, r.m, pForma, szNazwa);
                std::vector<char> blok(ile);
                std::string wynik;
                for (std::size_t dano; (dano = nastepny_blok_tabeli(&tekst, blok.data(), ile)) > 0;)
                    wynik.append(blok.data(), dano);
                ASSERT_EQ(wynik.size(), len) << "blocks of " << ile;
                EXPECT_TRUE(wynik == cala) << "blocks of " << ile;
            }
            char obwoluta[KROK_TEKSTU];
            TekstTabeli tekst;
            zacznij_tekst_tabeli(&tekst, r.iSzybkosc, r.n, r.m, pForma, szNazwa);
            const std::size_t naglowek = pForma->naglowek(&tekst, obwoluta);
            EXPECT_EQ(cala.compare(0, naglowek, obwoluta, naglowek), 0) << "the text does not begin with the header";
            const std::size_t koniec = pForma->koniec(&tekst, obwoluta);
            EXPECT_EQ(cala.compare(cala.size() - koniec, koniec, obwoluta, koniec), 0) << "nor end with the end";
        }
    }
}

TEST(Bloki, AnyBlockSizesMakeTheTextOfTheModel)
{
    // Around KROK_TEKSTU, the longest step, a block stops taking steps whole
    // and takes the rest of one in part.
    const std::size_t K = KROK_TEKSTU;
    const std::vector<std::vector<std::size_t>> rozmiary = {
        {1}, {7}, {K}, {3, K - 1, 1, K, 2, K + 1, 4096, 7, 1000, 1}, {2 * K - 1}, {501, 503},
    };
    for (const Rodzaj& r : RODZAJE) {
        SCOPED_TRACE(r.opis);
        const std::string wzorcowy = tabela_wzorcowa(r.iSzybkosc, r.n, r.m);
        const unsigned long long len = dlugosc_tekstu_tabeli(r.iSzybkosc, r.n, r.m);
        for (const auto& r2 : rozmiary) {
            SCOPED_TRACE("blocks of " + std::to_string(r2[0]) + (r2.size() > 1 ? " and others" : ""));
            const std::string tekst = w_blokach(r, r2);
            sprawdz_tekst(tekst, wzorcowy);
            EXPECT_EQ(tekst.size(), len) << "the counted length is not the text's";
        }
    }
}

// Two blocks cut the text at every position in turn: inside each entry, at
// each comma, between the CR and the LF of each line break, just before and
// inside the last entry and its '}'. The second block is larger than what
// is left, so it ends the text.
TEST(Bloki, CutAtEveryPositionOfAMultiLineText)
{
    const Rodzaj rodzaje[] = {{"fast 120 x 3", szybkosc("fast"), 120, 3}, {"zeros, 600", szybkosc("normal"), 600, 0}, {"slow 300 x 5", szybkosc("slow"), 300, 5}};
    for (const Rodzaj& r : rodzaje) {
        SCOPED_TRACE(r.opis);
        const std::string wzorcowy = tabela_wzorcowa(r.iSzybkosc, r.n, r.m);
        const std::string caly = w_blokach(r, {8191});
        sprawdz_tekst(caly, wzorcowy);
        ASSERT_GT(caly.size(), 600u);
        ASSERT_LT(caly.size(), 8191u);
        ASSERT_NE(caly.find("\r\n"), std::string::npos);
        for (std::size_t ciecie = 1; ciecie < caly.size(); ++ciecie) {
            const std::string tekst = w_blokach(r, {ciecie, caly.size()});
            if (tekst != caly) {
                ADD_FAILURE() << "cut at " << ciecie << " of " << caly.size() << " ('" << caly[ciecie - 1] << "' | '"
                              << caly[ciecie] << "')";
                break;
            }
        }
    }
}

// The largest table (2147483646 levels, multiplier 0): 4312147189 bytes,
// counted past 4 GiB both ways, in a 32-bit build too. Its bytes are checked
// as a press makes them (Tabele.TextAbove4GiBGoesOutInBlocks).
TEST(Bloki, LargestTableLengthIsCountedPast4GiB)
{
    EXPECT_EQ(dlugosc_tekstu_tabeli(1, 2147483646, 0), 4312147189ull);
    EXPECT_EQ(zloz_tekst_tabeli(1, 2147483646, 0, nullptr), 4312147189ull);
}

// A disk that cannot take the whole table refuses it before the first block:
// not one write, the old file kept, the temporary file gone.
class PelnyDysk : public WFolderze {};

TEST_F(PelnyDysk, RefusedBeforeTheFirstBlock)
{
    zapisz("tabela.txt", "old");
    g_stan.bRezerwacjaZawodzi = true;
    nacisnij(2, "9999999", "0");
    EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{cp1250("Nie można zapisać pliku tabela.txt")});
    const std::string tymczasowy = "tabela.txt.4242-1.tmp";
    EXPECT_EQ(g_stan.przebieg, (std::vector<std::string>{"utworz " + tymczasowy, "zarezerwuj 20080025", "zamknij",
                                                         "usun " + tymczasowy}));
    EXPECT_TRUE(g_stan.zapisy.empty());
    EXPECT_TRUE(g_stan.postep.empty()) << "no progress where nothing is written";
    EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("old"));
}

} // namespace
