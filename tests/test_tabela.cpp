// What a press leaves in tabela.txt: the tables, the bound on values, the
// line breaks of long tables, and the old file kept whole on every failure.
#include "dane.h"
#include "pomocnicze.h"
#include "skrot.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string WYGENEROWANA =
    cp1250("Tabela wygenerowana poszukaj pliku tabela.txt (znajduje się w tym samym folderze co program)");
const std::string ZA_DUZA = cp1250("Tabela jest za duża: wartości przekraczają 2147483647");
const std::string ZA_MALO_PAMIECI = cp1250("Za mało pamięci na taką tabelę");
const std::string NIE_MOZNA_ZAPISAC = cp1250("Nie można zapisać pliku tabela.txt");

class Tabele : public WFolderze {
protected:
    // Presses the window's item of speed iSzybkosc once and expects the
    // confirmation and a file.
    std::string wygeneruj(int iSzybkosc, const std::string& poziomy, const std::string& mnoznik)
    {
        g_stan.komunikaty.clear();
        nacisnij(pozycja_szybkosci(POKAZ_OKNO, iSzybkosc - 1), poziomy, mnoznik);
        EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{WYGENEROWANA});
        EXPECT_EQ(wynik_, WYNIK_ZAPISANA);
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
        {szybkosc("fast"), "3", "10", "new LevelXP[4] = {0,10,40,90}"},
        {szybkosc("normal"), "3", "10", "new LevelXP[4] = {0,50,200,450}"},
        {szybkosc("slow"), "3", "10", "new LevelXP[4] = {0,10,80,270}"},
        {szybkosc("slow"), "10", "1", "new LevelXP[11] = {0,1,8,27,64,125,216,343,512,729,1000}"},
        {szybkosc("fast"), "0", "10", "new LevelXP[1] = {0}"},
        {szybkosc("normal"), "", "", "new LevelXP[1] = {0}"},
        {szybkosc("fast"), "5", "0", "new LevelXP[6] = {0,0,0,0,0,0}"},
        {szybkosc("slow"), "5", "", "new LevelXP[6] = {0,0,0,0,0,0}"},
    };
    for (const auto& p : przyklady) {
        SCOPED_TRACE(std::string(p.poziomy) + " x " + p.mnoznik);
        EXPECT_EQ(wygeneruj(p.iSzybkosc, p.poziomy, p.mnoznik), p.plik);
    }
}

TEST_F(Tabele, ShorterTableReplacesALongerOneWhole)
{
    ASSERT_EQ(wygeneruj(szybkosc("slow"), "10", "1").size(), 56u);
    EXPECT_EQ(wygeneruj(szybkosc("fast"), "1", "1"), "new LevelXP[2] = {0,1}");
}

TEST_F(Tabele, LargestTableOfEachSpeedAndOneLevelMore)
{
    const struct {
        int iSzybkosc;
        int n;
        const char* ostatni;
    } najwieksze[] = {
        {szybkosc("fast"), 46340, ",2147395600}"},
        {szybkosc("normal"), 20724, ",2147420880}"},
        {szybkosc("slow"), 1290, ",2146689000}"},
    };
    for (const auto& t : najwieksze) {
        SCOPED_TRACE(t.n);
        const std::string plik = wygeneruj(t.iSzybkosc, std::to_string(t.n), "1");
        sprawdz_tekst(plik, tabela_wzorcowa(t.iSzybkosc, t.n, 1));
        EXPECT_EQ(plik.substr(plik.size() - 12), t.ostatni);

        // A table that does not fit is refused before any memory is asked for,
        // so it is told as too big even where no memory could be had.
        for (bool bBrakPamieci : {false, true}) {
            zapisz("tabela.txt", "old");
            g_stan.komunikaty.clear();
            g_stan.zapisy.clear();
            g_stan.bBrakPamieci = bBrakPamieci;
            nacisnij(t.iSzybkosc - 1, std::to_string(t.n + 1), "1");
            EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{ZA_DUZA}) << bBrakPamieci;
            EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("old"));
            EXPECT_TRUE(g_stan.zapisy.empty()) << "nothing may be written";
        }
        g_stan.bBrakPamieci = false;
    }
}

TEST_F(Tabele, BoundOnTheMultiplierSide)
{
    EXPECT_EQ(wygeneruj(szybkosc("fast"), "2", "536870911"), "new LevelXP[3] = {0,536870911,2147483644}");
    EXPECT_EQ(wygeneruj(szybkosc("normal"), "1", "429496729"), "new LevelXP[2] = {0,2147483645}");
    EXPECT_EQ(wygeneruj(szybkosc("slow"), "2", "268435455"), "new LevelXP[3] = {0,268435455,2147483640}");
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

// A speed's refusal names the first level past a cell and its value, worked
// out by hand: 46341² = 2147488281, 5 × 20725² = 2147628125, 1291³ =
// 2151685171; level 1 or 2 where the multiplier alone is large.
TEST(Granice, FirstLevelPastTheCellOfASpeed)
{
    const struct {
        int iSzybkosc, iN, iM;
        std::uint32_t iPoziom;
        long long llWartosc;
    } przypadki[] = {
        {1, 46341, 1, 46341, 2147488281LL},       {1, 2147483646, 1, 46341, 2147488281LL},
        {2, 20725, 1, 20725, 2147628125LL},       {2, 2147483646, 1, 20725, 2147628125LL},
        {3, 1291, 1, 1291, 2151685171LL},         {3, 2147483646, 1, 1291, 2151685171LL},
        {1, 5, 2147483647, 2, 8589934588LL},      {2, 1, 2147483647, 1, 10737418235LL},
        {3, 3, 2147483647, 2, 17179869176LL},     {1, 2147483646, 2147483647, 2, 8589934588LL},
        {3, 2147483646, 1073741824, 2, 8589934592LL}, {1, 1000, 2147484, 32, 2199023616LL},
    };
    for (const auto& p : przypadki) {
        const SprawdzenieKrzywej s = sprawdz_szybkosc(p.iSzybkosc, p.iN, p.iM);
        EXPECT_EQ(s.wynik, WYNIK_ZA_DUZA) << p.iSzybkosc << " " << p.iN << " " << p.iM;
        EXPECT_EQ(s.iPoziom, p.iPoziom) << p.iSzybkosc << " " << p.iN << " " << p.iM;
        EXPECT_EQ(s.llWartosc, p.llWartosc) << p.iSzybkosc << " " << p.iN << " " << p.iM;
    }
    // A table that fits has no such level.
    EXPECT_EQ(sprawdz_szybkosc(1, 46340, 1).wynik, WYNIK_ZAPISANA);
    EXPECT_EQ(sprawdz_szybkosc(3, 2147483646, 0).wynik, WYNIK_ZAPISANA);
}

TEST_F(Tabele, ManyZerosWithMultiplierZero)
{
    const std::string plik = wygeneruj(szybkosc("slow"), "100000", "0");
    sprawdz_tekst(plik, tabela_wzorcowa(szybkosc("slow"), 100000, 0));
}

TEST_F(Tabele, OneLineUpTo500CharactersThenBrokenAfterAComma)
{
    const std::string piecset = tabela_jednoliniowa(szybkosc("fast"), 87, 10);
    ASSERT_EQ(piecset.size(), 500u);
    EXPECT_EQ(wygeneruj(szybkosc("fast"), "87", "10"), piecset);

    const std::string zerowa = tabela_jednoliniowa(szybkosc("normal"), 239, 0);
    ASSERT_EQ(zerowa.size(), 500u);
    EXPECT_EQ(wygeneruj(szybkosc("normal"), "239", "0"), zerowa);

    const std::string piecsetJeden = tabela_jednoliniowa(szybkosc("fast"), 87, 11);
    ASSERT_EQ(piecsetJeden.size(), 501u);
    ASSERT_EQ(piecsetJeden.substr(495), "83259}");
    EXPECT_EQ(wygeneruj(szybkosc("fast"), "87", "11"), piecsetJeden.substr(0, 495) + "\r\n83259}");

    // An entry that ends exactly at the 500th character stays on the first line.
    const std::string dokladnie = wygeneruj(szybkosc("slow"), "66", "7234");
    ASSERT_EQ(dokladnie.find("\r\n"), 500u);
    sprawdz_tekst(dokladnie, tabela_wzorcowa(szybkosc("slow"), 66, 7234));

    // 240 entries of "0," after the 20-character header: the first line holds 240 of them
    // within 500 characters, and the last entry starts a line of its own.
    std::string zera;
    for (int k = 0; k < 240; ++k)
        zera += "0,";
    EXPECT_EQ(wygeneruj(szybkosc("normal"), "240", "0"), "new LevelXP[241] = {" + zera + "\r\n0}");
}

// Every fault of the careful save: the file operations as far as it gets, in
// order, then the one message; the old file stays whole, no temporary file is
// left, and the next press writes.
const std::string T = "tabela.txt.4242-1.tmp";

struct Awaria {
    const char* nazwa;
    bool StanOperacji::*bFlaga; // none: the save that goes through
    std::vector<std::string> przebieg;
};

class Awarie : public Tabele, public ::testing::WithParamInterface<Awaria> {};

TEST_P(Awarie, FileOperationsThenTheMessageAndTheOldFileWhole)
{
    const Awaria& a = GetParam();
    zapisz("tabela.txt", "new LevelXP[2] = {0,1}");
    if (a.bFlaga != nullptr)
        g_stan.*a.bFlaga = true;
    nacisnij(1, "3", "10");
    EXPECT_EQ(g_stan.przebieg, a.przebieg);
    if (a.bFlaga == nullptr) {
        EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{WYGENEROWANA});
        EXPECT_EQ(wynik_, WYNIK_ZAPISANA);
        EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("new LevelXP[4] = {0,50,200,450}"));
        return;
    }
    EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{NIE_MOZNA_ZAPISAC});
    EXPECT_EQ(wynik_, WYNIK_NIE_ZAPISANA);
    EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("new LevelXP[2] = {0,1}"));
    EXPECT_EQ(pliki_tymczasowe(), std::vector<std::string>{});

    g_stan.*a.bFlaga = false;
    EXPECT_EQ(wygeneruj(szybkosc("normal"), "3", "10"), "new LevelXP[4] = {0,50,200,450}");
}

INSTANTIATE_TEST_SUITE_P(
    Plik, Awarie,
    ::testing::Values(
        Awaria{"NoFault", nullptr,
               {"utworz " + T, "zarezerwuj 31", "zapisz 31", "splucz", "zamknij", "zastap " + T + " tabela.txt"}},
        Awaria{"CreateFails", &StanOperacji::bTworzenieZawodzi, {"utworz " + T}},
        Awaria{"ReserveFails", &StanOperacji::bRezerwacjaZawodzi,
               {"utworz " + T, "zarezerwuj 31", "zamknij", "usun " + T}},
        Awaria{"WriteFails", &StanOperacji::bZapisZawodzi,
               {"utworz " + T, "zarezerwuj 31", "zapisz 31", "zamknij", "usun " + T}},
        Awaria{"ShortWrite", &StanOperacji::bZapisKrotki,
               {"utworz " + T, "zarezerwuj 31", "zapisz 31", "zamknij", "usun " + T}},
        Awaria{"FlushFails", &StanOperacji::bSplukanieZawodzi,
               {"utworz " + T, "zarezerwuj 31", "zapisz 31", "splucz", "zamknij", "usun " + T}},
        Awaria{"CloseFails", &StanOperacji::bZamkniecieZawodzi,
               {"utworz " + T, "zarezerwuj 31", "zapisz 31", "splucz", "zamknij", "usun " + T}},
        // Refused for good: not tried again.
        Awaria{"ReplaceFails", &StanOperacji::bZastapienieZawodzi,
               {"utworz " + T, "zarezerwuj 31", "zapisz 31", "splucz", "zamknij", "zastap " + T + " tabela.txt",
                "usun " + T}}),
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
    EXPECT_EQ(wygeneruj(szybkosc("fast"), "3", "10"), "new LevelXP[4] = {0,10,40,90}");
}

TEST_F(Tabele, SmallTableIsOneWriteCall)
{
    wygeneruj(szybkosc("normal"), "3", "10");
    EXPECT_EQ(g_stan.zapisy, std::vector<std::size_t>{31});
}

} // namespace

namespace {

// The SHA-256 of the table of 2147483647 zeros (2147483646 levels, multiplier
// 0; 4312147189 bytes), as the programs wrote it when the whole text was made
// in memory at once (quorvel-cli of that layout, -o -, through sha256sum), and
// as a Python stream of the same lines gives it.
const char SHA_NAJWIEKSZEJ[] = "0410b09ef8c48f826e42e84605871a1123809dc9e581af34b980f0e67b3ecc1e";

// The largest level count with multiplier 0: a text above 4 GiB, more than a
// 32-bit process can address, made and written a block at a time, each write
// call a whole block but the last, and every byte the whole-text layout's.
TEST_F(Tabele, TextAbove4GiBGoesOutInBlocks)
{
    zapisz("tabela.txt", "old");
    Sha256 skrot;
    g_stan.bZapisTylkoLiczy = true;
    g_stan.naZapis = [&skrot](const char* pDane, std::size_t ile) { skrot.dodaj(pDane, ile); };
    nacisnij(0, "2147483646", "0");
    ASSERT_EQ(teksty_komunikatow(), std::vector<std::string>{WYGENEROWANA});
    EXPECT_EQ(wynik_, WYNIK_ZAPISANA);

    // The first line holds the 27-character header and 236 entries of "0,"; every
    // following line 250 entries; 2147483647 entries in all.
    const unsigned long long wpisy = 2147483647u;
    const unsigned long long pelneLinie = (wpisy - 236) / 250;
    const unsigned long long ostatnia = (wpisy - 236) % 250;
    const unsigned long long len = 27 + 2 * wpisy + 2 * (pelneLinie + (ostatnia ? 1 : 0));
    const unsigned long long bloki = (len + ROZMIAR_BLOKU - 1) / ROZMIAR_BLOKU;
    ASSERT_EQ(g_stan.zapisy.size(), bloki);
    for (std::size_t k = 0; k + 1 < g_stan.zapisy.size(); ++k)
        ASSERT_EQ(g_stan.zapisy[k], ROZMIAR_BLOKU) << "block " << k;
    EXPECT_EQ(g_stan.zapisy.back(), len - (bloki - 1) * ROZMIAR_BLOKU);
    EXPECT_EQ(g_stan.poczatekZapisu, "new LevelXP[2147483647] = {0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    std::string koniec;
    for (std::size_t k = 0; k < ostatnia - 1; ++k)
        koniec += "0,";
    koniec = "\r\n" + koniec + "0}";
    EXPECT_EQ(g_stan.koniecZapisu, koniec.substr(koniec.size() - 64));
    EXPECT_EQ(skrot.hex(), SHA_NAJWIEKSZEJ);

    // Create, reserve the whole length before the first block, the writes,
    // then flush, close and put the file in place of the old one.
    const std::vector<std::string>& przebieg = g_stan.przebieg;
    ASSERT_EQ(przebieg.size(), bloki + 5);
    EXPECT_EQ(przebieg[0], "utworz tabela.txt.4242-1.tmp");
    EXPECT_EQ(przebieg[1], "zarezerwuj " + std::to_string(len));
    EXPECT_EQ(std::vector<std::string>(przebieg.end() - 3, przebieg.end()),
              (std::vector<std::string>{"splucz", "zamknij", "zastap tabela.txt.4242-1.tmp tabela.txt"}));
    // Progress before the first block, then after every 64 KiB made, rising,
    // each block's end among them.
    const unsigned long long kawalki = (bloki - 1) * (ROZMIAR_BLOKU / 65536) +
                                       (len - (bloki - 1) * ROZMIAR_BLOKU + 65535) / 65536;
    ASSERT_EQ(g_stan.postep.size(), kawalki + 1) << "progress before the first block and after each 64 KiB";
    EXPECT_EQ(g_stan.postep.front(), 0u);
    for (std::size_t k = 1; k < g_stan.postep.size(); ++k)
        ASSERT_EQ(g_stan.postep[k], k < g_stan.postep.size() - 1 ? k * 65536ull : len) << "report " << k;
}

// Not even one block of the largest table to be had: the memory message,
// and not one file operation.
TEST_F(Tabele, LargestTableWithoutMemoryForABlockTouchesNothing)
{
    zapisz("tabela.txt", "old");
    g_stan.bBrakPamieci = true;
    nacisnij(0, "2147483646", "0");
    EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{ZA_MALO_PAMIECI});
    EXPECT_TRUE(g_stan.przebieg.empty());
    EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("old"));
}

#ifdef QUORVEL_32BIT
// The native32 preset's unit tests are those of a 32-bit process, where the
// largest tables are past what it can address.
TEST(Budowa, IsA32BitProgram)
{
    EXPECT_EQ(sizeof(void*), 4u);
}
#endif

} // namespace

namespace {

// The length is counted a line at a time; it must agree with the text that is
// written, at each point where lines break.
TEST(DlugoscTekstu, AllZeroTablesAtTheirLineBreaks)
{
    for (int n : {0, 1, 235, 236, 237, 238, 239, 240, 241, 485, 486, 487, 736, 737, 9999, 10000, 100000}) {
        SCOPED_TRACE(n);
        std::string tekst(zloz_tekst_tabeli(1, n, 0, nullptr), '\0');
        ASSERT_EQ(zloz_tekst_tabeli(1, n, 0, &tekst[0]), tekst.size());
        sprawdz_tekst(tekst, tabela_wzorcowa(szybkosc("fast"), n, 0));
    }
}

} // namespace

namespace {

const std::string TYMCZASOWY = "tabela.txt.4242-1.tmp";

// The careful save: all the writes, then the flush, the close and the rename,
// in that order, and a rename refused for a moment tried again.
class Zapis : public Tabele {};

// A text of several blocks: every block written before the flush.
TEST_F(Zapis, EveryBlockIsWrittenBeforeTheFlush)
{
    g_stan.bZapisTylkoLiczy = true;
    nacisnij(0, "9999999", "0"); // ten million entries
    const std::size_t len = 20080025;
    const std::size_t pelne = len / ROZMIAR_BLOKU;
    std::vector<std::string> oczekiwany = {"utworz " + TYMCZASOWY, "zarezerwuj " + std::to_string(len)};
    for (std::size_t k = 0; k < pelne; ++k)
        oczekiwany.push_back("zapisz " + std::to_string(ROZMIAR_BLOKU));
    oczekiwany.push_back("zapisz " + std::to_string(len - pelne * ROZMIAR_BLOKU));
    oczekiwany.insert(oczekiwany.end(), {"splucz", "zamknij", "zastap " + TYMCZASOWY + " tabela.txt"});
    EXPECT_EQ(g_stan.przebieg, oczekiwany);
}

TEST_F(Zapis, RenameRefusedForAMomentIsTriedAgain)
{
    zapisz("tabela.txt", "old");
    g_stan.iOdmowChwilowych = 3;
    EXPECT_EQ(wygeneruj(szybkosc("normal"), "3", "10"), "new LevelXP[4] = {0,50,200,450}");
    const std::string zastap = "zastap " + TYMCZASOWY + " tabela.txt";
    EXPECT_EQ(std::vector<std::string>(g_stan.przebieg.begin() + 5, g_stan.przebieg.end()),
              (std::vector<std::string>{zastap, "odczekaj 50", zastap, "odczekaj 50", zastap, "odczekaj 50", zastap}));
}

TEST_F(Zapis, RenameRefusedPastTwoSecondsIsAWriteFailure)
{
    zapisz("tabela.txt", "old");
    g_stan.iOdmowChwilowych = 1000;
    nacisnij(1, "3", "10");
    EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{NIE_MOZNA_ZAPISAC});
    EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("old"));
    const auto ile = [](const std::string& co) {
        return std::count_if(g_stan.przebieg.begin(), g_stan.przebieg.end(),
                             [&](const std::string& krok) { return krok.rfind(co, 0) == 0; });
    };
    EXPECT_EQ(ile("zastap "), 41) << "the first try and 40 more, 50 ms apart";
    EXPECT_EQ(ile("odczekaj 50"), 40);
    EXPECT_EQ(g_stan.przebieg.back(), "usun " + TYMCZASOWY);
}

// Each press has a temporary file of its own; a name that is taken, by a file
// of the user's or by a link, is left alone and the next one is used.
TEST_F(Zapis, TakenTemporaryNamesAreLeftAlone)
{
    zapisz(TYMCZASOWY.c_str(), "the user's own file");
    zapisz("poza_folderem", "outside");
    ASSERT_EQ(symlink("poza_folderem", "tabela.txt.4242-2.tmp"), 0);
    ASSERT_EQ(symlink("nie_ma_takiego", "tabela.txt.4242-3.tmp"), 0);
    ASSERT_EQ(mkdir("tabela.txt.4242-4.tmp", 0755), 0);
    tymczasoweTestu_ = {TYMCZASOWY, "tabela.txt.4242-2.tmp", "tabela.txt.4242-3.tmp", "tabela.txt.4242-4.tmp"};

    EXPECT_EQ(wygeneruj(szybkosc("fast"), "3", "10"), "new LevelXP[4] = {0,10,40,90}");
    EXPECT_EQ(zawartosc(TYMCZASOWY.c_str()), std::optional<std::string>("the user's own file"));
    EXPECT_EQ(zawartosc("poza_folderem"), std::optional<std::string>("outside"));
    EXPECT_FALSE(zawartosc("nie_ma_takiego").has_value());
    EXPECT_EQ(g_stan.przebieg.back(), "zastap tabela.txt.4242-5.tmp tabela.txt");

    g_stan.przebieg.clear();
    wygeneruj(szybkosc("fast"), "3", "10");
    EXPECT_EQ(g_stan.przebieg.front(), "utworz tabela.txt.4242-6.tmp") << "the next press takes a new name";
}

TEST_F(Zapis, OtherOutputIsNamedInItsMessages)
{
    ASSERT_EQ(mkdir("inc", 0755), 0);
    szPlikTabeli = "inc/levels.inc";
    g_stan.komunikaty.clear();
    nacisnij(0, "3", "10");
    EXPECT_EQ(teksty_komunikatow(),
              std::vector<std::string>{
                  cp1250("Tabela wygenerowana poszukaj pliku inc/levels.inc")})
        << "only the default tabela.txt is said to be beside the program";
    EXPECT_EQ(zawartosc("inc/levels.inc"), std::optional<std::string>("new LevelXP[4] = {0,10,40,90}"));
    EXPECT_EQ(g_stan.przebieg.front(), "utworz inc/levels.inc.4242-1.tmp") << "the temporary file sits beside it";

    g_stan.komunikaty.clear();
    szPlikTabeli = "brak/levels.inc";
    nacisnij(0, "3", "10");
    EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{cp1250("Nie można zapisać pliku brak/levels.inc")});
    std::system("rm -rf inc");
}

// A device, a FIFO or a socket: opened as it is and written, with no
// temporary file, no flush and no rename.
TEST_F(Zapis, DeviceIsWrittenStraight)
{
    zapisz("urzadzenie", "old");
    szPlikTabeli = "urzadzenie";
    g_stan.iRodzajWyjscia = WYJSCIE_URZADZENIE;
    nacisnij(0, "3", "10");
    EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{cp1250("Tabela wygenerowana poszukaj pliku urzadzenie")});
    EXPECT_EQ(g_stan.przebieg, (std::vector<std::string>{"otworz urzadzenie", "zapisz 29", "zamknij"}));
    EXPECT_EQ(zawartosc("urzadzenie"), std::optional<std::string>("new LevelXP[4] = {0,10,40,90}"));

    // A device that cannot be opened, or takes less than it is given, is a write failure.
    for (bool StanOperacji::*bAwaria : {&StanOperacji::bTworzenieZawodzi, &StanOperacji::bZapisKrotki}) {
        g_stan.komunikaty.clear();
        g_stan.przebieg.clear();
        g_stan.*bAwaria = true;
        nacisnij(0, "3", "10");
        EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{cp1250("Nie można zapisać pliku urzadzenie")});
        EXPECT_EQ(wynik_, WYNIK_NIE_ZAPISANA);
        EXPECT_EQ(g_stan.przebieg.front(), "otworz urzadzenie");
        EXPECT_EQ(std::count(g_stan.przebieg.begin(), g_stan.przebieg.end(), "splucz"), 0);
        g_stan.*bAwaria = false;
    }
    EXPECT_EQ(g_stan.iOtwartychPlikow, 0);
}

// A folder or a read-only file is refused before anything is made.
TEST_F(Zapis, RefusedOutputIsLeftUntouched)
{
    zapisz("tabela.txt", "old");
    g_stan.iRodzajWyjscia = WYJSCIE_NIEDOSTEPNE;
    nacisnij(1, "3", "10");
    EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{NIE_MOZNA_ZAPISAC});
    EXPECT_EQ(wynik_, WYNIK_NIE_ZAPISANA);
    EXPECT_TRUE(g_stan.przebieg.empty()) << "no file made, opened, waited for or removed";
    EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("old"));
}

// A link: the temporary file is made beside the file it finally names, and
// that file is replaced; the message still names what the user gave.
TEST_F(Zapis, TemporaryFileIsBesideTheLinksTarget)
{
    ASSERT_EQ(mkdir("gm", 0755), 0);
    zapisz("gm/levels.inc", "old");
    g_stan.celWyjscia = "gm/levels.inc";
    nacisnij(1, "3", "10");
    EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{WYGENEROWANA});
    EXPECT_EQ(g_stan.przebieg.front(), "utworz gm/levels.inc.4242-1.tmp");
    EXPECT_EQ(g_stan.przebieg.back(), "zastap gm/levels.inc.4242-1.tmp gm/levels.inc");
    EXPECT_EQ(zawartosc("gm/levels.inc"), std::optional<std::string>("new LevelXP[4] = {0,50,200,450}"));
    EXPECT_FALSE(zawartosc("tabela.txt").has_value());
    std::system("rm -rf gm");
}

// However long the output's last part, the temporary name's is within the
// 255 bytes a file system allows, and its cut keeps whole UTF-8 characters.
TEST_F(Zapis, LongNamesGetATemporaryNameThatFits)
{
    std::string dlugie;
    for (int k = 0; k < 127; ++k)
        dlugie += "\xc4\x85"; // 'ą', two bytes
    dlugie += "x";
    for (const std::string& nazwa : {std::string(255, 'a'), dlugie, std::string(199, 'b') + "\xc4\x85" + "cc"}) {
        SCOPED_TRACE(nazwa.size());
        g_stan = StanOperacji();
        szPlikTabeli = nazwa.c_str();
        nacisnij(0, "3", "10");
        ASSERT_FALSE(g_stan.przebieg.empty());
        const std::string tymczasowy = g_stan.przebieg.front().substr(std::string("utworz ").size());
        EXPECT_LE(tymczasowy.size(), 255u);
        const std::size_t kropka = tymczasowy.find(".4242-");
        ASSERT_NE(kropka, std::string::npos) << tymczasowy;
        EXPECT_LE(kropka, 200u);
        EXPECT_EQ(tymczasowy.substr(0, kropka), nazwa.substr(0, kropka)) << "the start of the output's own name";
        EXPECT_NE(static_cast<unsigned char>(nazwa[kropka]) & 0xC0, 0x80u) << "a character cut in two";
        EXPECT_EQ(zawartosc(nazwa.c_str()), std::optional<std::string>("new LevelXP[4] = {0,10,40,90}"));
        EXPECT_EQ(g_stan.przebieg.back(), "zastap " + tymczasowy + " " + nazwa);
        unlink(nazwa.c_str());
    }
    szPlikTabeli = "tabela.txt";
}

TEST_F(Zapis, StandardOutputGetsTheTableStraight)
{
    szPlikTabeli = nullptr;
    nacisnij(2, "3", "10");
    EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{cp1250("Tabela wygenerowana na standardowe wyjście")});
    EXPECT_EQ(g_stan.przebieg, std::vector<std::string>{"zapisz 30"}) << "no temporary file, no flush, no rename";
    EXPECT_EQ(zawartosc(szPlikWyjscia), std::optional<std::string>("new LevelXP[4] = {0,10,80,270}"));
    EXPECT_FALSE(zawartosc("tabela.txt").has_value());

    for (bool StanOperacji::*bAwaria : {&StanOperacji::bZapisZawodzi, &StanOperacji::bBrakWyjscia}) {
        g_stan.komunikaty.clear();
        g_stan.*bAwaria = true;
        nacisnij(2, "3", "10");
        EXPECT_EQ(teksty_komunikatow(),
                  std::vector<std::string>{cp1250("Nie można zapisać tabeli na standardowe wyjście")});
        EXPECT_EQ(wynik_, WYNIK_NIE_ZAPISANA);
        g_stan.*bAwaria = false;
    }
}

} // namespace
