// What a press leaves in tabela.txt: the tables, the bound on values, the
// line breaks of long tables, and the old file kept whole on every failure.
#include "pomocnicze.h"

namespace {

const std::string WYGENEROWANA =
    cp1250("Tabela wygenerowana poszukaj pliku tabela.txt (znajduje się w tym samym folderze co program)");
const std::string ZA_DUZA = cp1250("Tabela jest za duża: wartości przekraczają 2147483647");
const std::string ZA_MALO_PAMIECI = cp1250("Za mało pamięci na taką tabelę");
const std::string NIE_MOZNA_ZAPISAC = cp1250("Nie można zapisać pliku tabela.txt");

class Tabele : public WFolderze {
protected:
    // Presses once and expects the confirmation and a file.
    std::string wygeneruj(int iSzybkosc, const std::string& poziomy, const std::string& mnoznik)
    {
        g_stan.komunikaty.clear();
        nacisnij(iSzybkosc - 1, poziomy, mnoznik);
        EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{WYGENEROWANA});
        return zawartosc("tabela.txt").value_or("<no file>");
    }
};

TEST_F(Tabele, ExamplesByteForByte)
{
    const struct {
        int iSzybkosc;
        const char* poziomy;
        const char* mnoznik;
        const char* plik;
    } przyklady[] = {
        {1, "3", "10", "new LevelXP[4] = {0,10,40,90}"},
        {2, "3", "10", "new LevelXP[4] = {0,50,200,450}"},
        {3, "3", "10", "new LevelXP[4] = {0,10,80,270}"},
        {3, "10", "1", "new LevelXP[11] = {0,1,8,27,64,125,216,343,512,729,1000}"},
        {1, "0", "10", "new LevelXP[1] = {0}"},
        {2, "", "", "new LevelXP[1] = {0}"},
        {1, "5", "0", "new LevelXP[6] = {0,0,0,0,0,0}"},
        {3, "5", "", "new LevelXP[6] = {0,0,0,0,0,0}"},
    };
    for (const auto& p : przyklady) {
        SCOPED_TRACE(std::string(p.poziomy) + " x " + p.mnoznik);
        EXPECT_EQ(wygeneruj(p.iSzybkosc, p.poziomy, p.mnoznik), p.plik);
    }
}

TEST_F(Tabele, ShorterTableReplacesALongerOneWhole)
{
    ASSERT_EQ(wygeneruj(3, "10", "1").size(), 56u);
    EXPECT_EQ(wygeneruj(1, "1", "1"), "new LevelXP[2] = {0,1}");
}

TEST_F(Tabele, LargestTableOfEachSpeedAndOneLevelMore)
{
    const struct {
        int iSzybkosc;
        int n;
        const char* ostatni;
    } najwieksze[] = {
        {1, 46340, ",2147395600}"},
        {2, 20724, ",2147420880}"},
        {3, 1290, ",2146689000}"},
    };
    for (const auto& t : najwieksze) {
        SCOPED_TRACE(t.n);
        const std::string plik = wygeneruj(t.iSzybkosc, std::to_string(t.n), "1");
        sprawdz_lamanie(plik, tabela_wzorcowa(t.iSzybkosc, t.n, 1));
        EXPECT_EQ(plik.substr(plik.size() - 12), t.ostatni);

        zapisz("tabela.txt", "old");
        g_stan.komunikaty.clear();
        g_stan.zapisy.clear();
        nacisnij(t.iSzybkosc - 1, std::to_string(t.n + 1), "1");
        EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{ZA_DUZA});
        EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("old"));
        EXPECT_TRUE(g_stan.zapisy.empty()) << "nothing may be written";
    }
}

TEST_F(Tabele, BoundOnTheMultiplierSide)
{
    EXPECT_EQ(wygeneruj(1, "2", "536870911"), "new LevelXP[3] = {0,536870911,2147483644}");
    EXPECT_EQ(wygeneruj(2, "1", "429496729"), "new LevelXP[2] = {0,2147483645}");
    EXPECT_EQ(wygeneruj(3, "2", "268435455"), "new LevelXP[3] = {0,268435455,2147483640}");
    for (const auto& [iSzybkosc, mnoznik] :
         {std::pair{1, "536870912"}, std::pair{2, "429496730"}, std::pair{3, "268435456"}}) {
        g_stan.komunikaty.clear();
        nacisnij(iSzybkosc - 1, iSzybkosc == 2 ? "1" : "2", mnoznik);
        EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{ZA_DUZA}) << mnoznik;
    }
}

TEST(Granice, MultiplierZeroFitsAtAnyLevelCount)
{
    for (int iSzybkosc = 1; iSzybkosc <= 3; ++iSzybkosc) {
        EXPECT_TRUE(tabela_miesci_sie(iSzybkosc, 2147483646, 0));
        EXPECT_FALSE(tabela_miesci_sie(iSzybkosc, 2147483646, 1));
        EXPECT_FALSE(tabela_miesci_sie(iSzybkosc, 65536, 1)) << "65536 squared wraps to 0 in 32 bits";
    }
}

TEST_F(Tabele, ManyZerosWithMultiplierZero)
{
    const std::string plik = wygeneruj(3, "100000", "0");
    sprawdz_lamanie(plik, tabela_wzorcowa(3, 100000, 0));
}

TEST_F(Tabele, OneLineUpTo500CharactersThenBrokenAfterAComma)
{
    const std::string piecset = tabela_wzorcowa(1, 87, 10);
    ASSERT_EQ(piecset.size(), 500u);
    EXPECT_EQ(wygeneruj(1, "87", "10"), piecset);

    const std::string zerowa = tabela_wzorcowa(2, 239, 0);
    ASSERT_EQ(zerowa.size(), 500u);
    EXPECT_EQ(wygeneruj(2, "239", "0"), zerowa);

    const std::string piecsetJeden = tabela_wzorcowa(1, 87, 11);
    ASSERT_EQ(piecsetJeden.size(), 501u);
    ASSERT_EQ(piecsetJeden.substr(495), "83259}");
    EXPECT_EQ(wygeneruj(1, "87", "11"), piecsetJeden.substr(0, 495) + "\r\n83259}");

    // 240 entries of "0," after the 20-character header: the first line holds 240 of them
    // within 500 characters, and the last entry starts a line of its own.
    std::string zera;
    for (int k = 0; k < 240; ++k)
        zera += "0,";
    EXPECT_EQ(wygeneruj(2, "240", "0"), "new LevelXP[241] = {" + zera + "\r\n0}");
}

struct Awaria {
    const char* nazwa;
    bool StanOperacji::*bFlaga;
};

class Awarie : public Tabele, public ::testing::WithParamInterface<Awaria> {};

TEST_P(Awarie, OldFileStaysWholeAndTheNextPressWrites)
{
    zapisz("tabela.txt", "new LevelXP[2] = {0,1}");
    g_stan.*GetParam().bFlaga = true;
    nacisnij(1, "3", "10");
    EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{NIE_MOZNA_ZAPISAC});
    EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("new LevelXP[2] = {0,1}"));
    EXPECT_FALSE(zawartosc("tabela.txt.tmp").has_value());

    g_stan.*GetParam().bFlaga = false;
    EXPECT_EQ(wygeneruj(2, "3", "10"), "new LevelXP[4] = {0,50,200,450}");
}

INSTANTIATE_TEST_SUITE_P(Plik, Awarie,
                         ::testing::Values(Awaria{"CreateFails", &StanOperacji::bTworzenieZawodzi},
                                           Awaria{"WriteFails", &StanOperacji::bZapisZawodzi},
                                           Awaria{"ShortWrite", &StanOperacji::bZapisKrotki},
                                           Awaria{"CloseFails", &StanOperacji::bZamkniecieZawodzi},
                                           Awaria{"ReplaceFails", &StanOperacji::bZastapienieZawodzi}),
                         [](const ::testing::TestParamInfo<Awaria>& info) { return std::string(info.param.nazwa); });

TEST_F(Tabele, OutOfMemoryWritesNothing)
{
    zapisz("tabela.txt", "old");
    g_stan.bBrakPamieci = true;
    nacisnij(0, "3", "10");
    EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{ZA_MALO_PAMIECI});
    EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("old"));
    EXPECT_TRUE(g_stan.zapisy.empty());

    g_stan.bBrakPamieci = false;
    g_stan.bBrakPamieciNaTekstPola = true;
    g_stan.komunikaty.clear();
    nacisnij(0, "3", "10");
    EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{ZA_MALO_PAMIECI});
    EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("old"));

    g_stan.bBrakPamieciNaTekstPola = false;
    EXPECT_EQ(wygeneruj(1, "3", "10"), "new LevelXP[4] = {0,10,40,90}");
}

TEST_F(Tabele, SmallTableIsOneWriteCall)
{
    wygeneruj(2, "3", "10");
    EXPECT_EQ(g_stan.zapisy, std::vector<std::size_t>{31});
}

} // namespace

namespace {

// The largest level count with multiplier 0: a text above 4 GiB, more than
// one write call can take.
TEST_F(Tabele, TextAbove4GiBGoesOutInTwoWriteCalls)
{
    g_stan.bZapisTylkoLiczy = true;
    nacisnij(0, "2147483646", "0");
    ASSERT_EQ(teksty_komunikatow(), std::vector<std::string>{WYGENEROWANA});

    // The first line holds the 27-character header and 236 entries of "0,"; every
    // following line 250 entries; 2147483647 entries in all.
    const std::size_t wpisy = 2147483647u;
    const std::size_t pelneLinie = (wpisy - 236) / 250;
    const std::size_t ostatnia = (wpisy - 236) % 250;
    const std::size_t len = 27 + 2 * wpisy + 2 * (pelneLinie + (ostatnia ? 1 : 0));
    ASSERT_EQ(g_stan.zapisy, (std::vector<std::size_t>{0xFFFFFFFFu, len - 0xFFFFFFFFu}));
    EXPECT_EQ(g_stan.poczatekZapisu, "new LevelXP[2147483647] = {0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    std::string koniec;
    for (std::size_t k = 0; k < ostatnia - 1; ++k)
        koniec += "0,";
    koniec = "\r\n" + koniec + "0}";
    EXPECT_EQ(g_stan.koniecZapisu, koniec.substr(koniec.size() - 64));
}

} // namespace

namespace {

// The length is counted a line at a time; it must agree with the text that is
// written, at each point where lines break.
TEST(DlugoscTekstu, AllZeroTablesAtTheirLineBreaks)
{
    for (int n : {0, 1, 235, 236, 237, 238, 239, 240, 241, 485, 486, 487, 736, 737, 9999, 10000, 100000}) {
        const std::string wzorzec = tabela_wzorcowa(1, n, 0);
        std::string tekst(zloz_tekst_tabeli(1, n, 0, nullptr), '\0');
        ASSERT_EQ(zloz_tekst_tabeli(1, n, 0, &tekst[0]), tekst.size()) << n;
        sprawdz_lamanie(tekst, wzorzec);
    }
}

} // namespace
