// The button's checks: their order, one message per press, which fields are
// read, and what is accepted as a number.
#include "dane.h"
#include "pomocnicze.h"
#include "szybkosci.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// These are expected texts, compared byte for byte with what a press shows. Those with Polish
// letters go through cp1250, while the plain ASCII one needs no conversion.
const std::string NIE_WYBRALES = cp1250("Nie wybrałeś rodzaju gry!");
const std::string ZLE_LEVELE = "Nie poprawna ilosc leveli";
const std::string ZLY_MNOZNIK = cp1250("Mnożnik jest do niczego");
// Success is reported by a message too, so the one-message rule holds for accepted and refused
// presses alike.
const std::string WYGENEROWANA =
    cp1250("Tabela wygenerowana poszukaj pliku tabela.txt (znajduje się w tym samym folderze co program)");
const std::string ZA_DUZA = cp1250("Tabela jest za duża: wartości przekraczają 2147483647");

// How far a press got before it stopped: a missing speed stops it before any field is read, bad
// levels stop it before the multiplier is read, and every later outcome has read both.
enum Czytane { ZADNE, POZIOMY, OBA };

// A field check of the tests' table (przypadki.json) as the button sees it:
// the fields in the window's Windows-1250, the outcome's message, the fields
// the press reads (none without a speed, the levels alone when they are
// wrong, else both) and the file a written table leaves.
struct Przypadek {
    // Also the source of the test's name, so it must stay distinct after punctuation is replaced.
    const char* opis;
    // Position in the speed list: 0, 1 and 2 give speeds 1, 2 and 3, and -1 means nothing is
    // selected.
    int iWybor;
    std::string poziomy;
    std::string mnoznik;
    std::string komunikat;
    Czytane czytane;
    // No value means the file must not exist after the press, which is stricter than an empty
    // file.
    std::optional<std::string> plik;
};

std::vector<Przypadek> przypadki_sprawdzen()
{
    std::vector<Przypadek> przypadki;
    for (const SprawdzeniePolaDanych& d : sprawdzenia_pol()) {
        const int iWynik = wynik_o_nazwie(d.szWynik);
        const std::string poziomy = tekst_pola(d.poziomy), mnoznik = tekst_pola(d.mnoznik);
        Przypadek p{d.szNazwa, wybor_szybkosci(d.szSzybkosc), cp1250(poziomy), cp1250(mnoznik), "", OBA, std::nullopt};
        switch (iWynik) {
        case WYNIK_BRAK_SZYBKOSCI: p.komunikat = NIE_WYBRALES; p.czytane = ZADNE; break;
        case WYNIK_ZLE_POZIOMY: p.komunikat = ZLE_LEVELE; p.czytane = POZIOMY; break;
        case WYNIK_ZLY_MNOZNIK: p.komunikat = ZLY_MNOZNIK; break;
        case WYNIK_ZA_DUZA: p.komunikat = ZA_DUZA; break;
        case WYNIK_ZAPISANA:
            p.komunikat = WYGENEROWANA;
            p.plik = tabela_wzorcowa(szybkosc(d.szSzybkosc), std::strtoull(poziomy.c_str(), nullptr, 10),
                                     std::strtoull(mnoznik.c_str(), nullptr, 10));
            break;
        default: ADD_FAILURE() << d.szNazwa << ": no field check ends with " << d.szWynik;
        }
        przypadki.push_back(p);
    }
    return przypadki;
}

class Sprawdzenia : public WFolderze, public ::testing::WithParamInterface<Przypadek> {};

// The outcome a press returns with each of its messages.
WynikNacisniecia wynik_komunikatu(const std::string& komunikat)
{
    // Keyed by the message, so a case states its outcome only once, through its text.
    const std::map<std::string, WynikNacisniecia> WYNIKI = {
        {NIE_WYBRALES, WYNIK_BRAK_SZYBKOSCI}, {ZLE_LEVELE, WYNIK_ZLE_POZIOMY}, {ZLY_MNOZNIK, WYNIK_ZLY_MNOZNIK},
        {ZA_DUZA, WYNIK_ZA_DUZA}, {WYGENEROWANA, WYNIK_ZAPISANA},
    };
    // at() throws for a text that is not in the map, so a case with a new message fails until its
    // outcome is added above.
    return WYNIKI.at(komunikat);
}

TEST_P(Sprawdzenia, OneMessageAndTheFileAsExpected)
{
    const Przypadek& p = GetParam();
    nacisnij(p.iWybor, p.poziomy, p.mnoznik);

    // Comparing whole lists checks the text and the count at once. It has to be an ASSERT, because
    // the next check indexes the first message.
    ASSERT_EQ(teksty_komunikatow(), std::vector<std::string>{p.komunikat});
    EXPECT_EQ(g_stan.komunikaty[0].hWlasciciel, okno_komendy());
    EXPECT_EQ(wynik_, wynik_komunikatu(p.komunikat));
    // The expected reads in order, levels before multiplier. Comparing lists also catches a field
    // read twice or in the wrong order.
    std::vector<HWND> czytane;
    if (p.czytane != ZADNE)
        czytane.push_back(hText);
    if (p.czytane == OBA)
        czytane.push_back(hText2);
    EXPECT_EQ(g_stan.czytanePola, czytane);
    EXPECT_EQ(zawartosc("tabela.txt"), p.plik);
}

// The press of the other front ends, from the item and the fields' bytes:
// the same message, outcome and file as the button, and no control is read.
TEST_P(Sprawdzenia, PressFromTheFieldsBytesAsTheButton)
{
    const Przypadek& p = GetParam();
    const HWND hWlasciciel = uchwyt_testowy(9);
    // Their press takes the speed's row of the table, which the window's
    // item stands for.
    const int iWiersz = p.iWybor < 0 ? -1 : wiersz_szybkosci(POKAZ_OKNO, p.iWybor);
    const WynikNacisniecia wynik =
        ::nacisnij(hWlasciciel, iWiersz, p.poziomy.data(), static_cast<DWORD>(p.poziomy.size()), p.mnoznik.data(),
                 static_cast<DWORD>(p.mnoznik.size()), "tabela.txt");
    ASSERT_EQ(teksty_komunikatow(), std::vector<std::string>{p.komunikat});
    EXPECT_EQ(g_stan.komunikaty[0].hWlasciciel, hWlasciciel);
    EXPECT_EQ(wynik, wynik_komunikatu(p.komunikat));
    EXPECT_TRUE(g_stan.czytanePola.empty());
    EXPECT_EQ(zawartosc("tabela.txt"), p.plik);
}

const std::string CALA = "new LevelXP[4] = {0,50,200,450}";

INSTANTIATE_TEST_SUITE_P(
    Przycisk, Sprawdzenia, ::testing::ValuesIn(przypadki_sprawdzen()),
    [](const ::testing::TestParamInfo<Przypadek>& info) {
        std::string nazwa;
        for (const char* c = info.param.opis; *c; ++c)
            nazwa += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return nazwa;
    });

class Komendy : public WFolderze {};

TEST_F(Komendy, OtherSendersOnlyRefreshTheSpeed)
{
    g_stan.teksty[hText] = "3";
    g_stan.teksty[hText2] = "10";
    for (const SzybkoscDanych& d : SZYBKOSCI_DANYCH) {
        if (!d.bOkno)
            continue;
        g_stan.iWybor = wybor_szybkosci(d.szSlowo);
        for (HWND hNadawca : {hCombo, hText, hText2, hwnd, static_cast<HWND>(nullptr)}) {
            EXPECT_EQ(komenda_generuj(hNadawca, hwnd), -1) << "not a press";
            EXPECT_EQ(fast, szybkosc(d.szSlowo)) << d.szSlowo;
        }
    }
    EXPECT_TRUE(g_stan.komunikaty.empty());
    EXPECT_TRUE(g_stan.czytanePola.empty());
    EXPECT_FALSE(zawartosc("tabela.txt").has_value());
}

// The window's list holds the speeds the facts give the window, in their
// order, and each item, through the command, chooses its own speed, however
// many rows the window does not offer stand between.
TEST_F(Komendy, TheListsItemsAreTheWindowsSpeedsInOrder)
{
    std::vector<std::string> oczekiwane, pozycje;
    for (const SzybkoscDanych& d : SZYBKOSCI_DANYCH)
        if (d.bOkno)
            oczekiwane.push_back(d.szPozycja);
    // The items as the window adds them (okno/main.cpp).
    for (int k = 0; k < ile_szybkosci_dla(POKAZ_OKNO); ++k)
        pozycje.push_back(SZYBKOSCI[wiersz_szybkosci(POKAZ_OKNO, k)].szPozycjaListy);
    EXPECT_EQ(pozycje, oczekiwane);
    for (int k = 0; k < static_cast<int>(oczekiwane.size()); ++k) {
        g_stan.iWybor = k;
        komenda_generuj(hCombo, hwnd);
        ASSERT_GE(fast, 1) << oczekiwane[static_cast<std::size_t>(k)];
        EXPECT_EQ(SZYBKOSCI[fast - 1].szPozycjaListy, oczekiwane[static_cast<std::size_t>(k)]) << "item " << k;
    }
    g_stan.iWybor = static_cast<int>(oczekiwane.size());
    komenda_generuj(hCombo, hwnd);
    EXPECT_EQ(SZYBKOSCI[fast - 1].szPozycjaListy, oczekiwane.back()) << "an item past the list keeps the speed";
}

TEST_F(Komendy, LostSelectionKeepsTheLastSpeed)
{
    // A command from the list stores speed 3, and the press with no selection then uses it: 10 *
    // i^3 gives 0, 10, 80, 270. The "no speed" refusal thus depends on no speed having been stored
    // earlier.
    g_stan.iWybor = 2;
    komenda_generuj(hCombo, hwnd);
    nacisnij(-1, "3", "10");
    EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{WYGENEROWANA});
    EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("new LevelXP[4] = {0,10,80,270}"));
}

TEST_F(Komendy, PressUsesTheItemSelectedAtThatMoment)
{
    nacisnij(0, "3", "10");
    EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("new LevelXP[4] = {0,10,40,90}"));
    // The second press must replace both the stored speed and the file left by the first one.
    nacisnij(1, "3", "10");
    EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("new LevelXP[4] = {0,50,200,450}"));
    EXPECT_EQ(g_stan.komunikaty.size(), 2u);
}

// Every message of a press, the checks' and the table writer's, belongs to the
// window that received the command, which here is not the main window.
TEST_F(Komendy, MessagesAreOwnedByTheReceivingWindow)
{
    const HWND hInne = uchwyt_testowy(9);
    // The row without a selection has to stay first: once another row has stored a speed, -1 would
    // keep it and the press would go on. 46341 is the first level too large for speed 1, as
    // 46341^2 = 2147488281 is above 2147483647.
    const struct {
        int iWybor;
        const char* poziomy;
        const char* mnoznik;
        // The failure to switch on for this row, or null for none.
        bool StanOperacji::*bAwaria;
        WynikNacisniecia wynik;
    } nacisniecia[] = {
        {-1, "", "", nullptr, WYNIK_BRAK_SZYBKOSCI},
        {0, "x", "", nullptr, WYNIK_ZLE_POZIOMY},
        {0, "3", "x", nullptr, WYNIK_ZLY_MNOZNIK},
        {0, "46341", "1", nullptr, WYNIK_ZA_DUZA},
        {0, "3", "10", &StanOperacji::bBrakPamieci, WYNIK_ZA_MALO_PAMIECI},
        {0, "3", "10", &StanOperacji::bZapisZawodzi, WYNIK_NIE_ZAPISANA},
        {0, "3", "10", nullptr, WYNIK_ZAPISANA},
    };
    for (const auto& n : nacisniecia) {
        g_stan.komunikaty.clear();
        // Both failures are switched off first, or the memory failure of one row would still be on
        // in the next.
        g_stan.bBrakPamieci = g_stan.bZapisZawodzi = false;
        if (n.bAwaria != nullptr)
            g_stan.*n.bAwaria = true;
        g_stan.iWybor = n.iWybor;
        g_stan.teksty[hText] = n.poziomy;
        g_stan.teksty[hText2] = n.mnoznik;
        EXPECT_EQ(komenda_generuj(g_hPrzycisk, hInne), n.wynik) << n.poziomy << " x " << n.mnoznik;
        ASSERT_EQ(g_stan.komunikaty.size(), 1u) << n.poziomy << " x " << n.mnoznik;
        EXPECT_EQ(g_stan.komunikaty[0].hWlasciciel, hInne) << g_stan.komunikaty[0].tekst;
    }
}

// The press of a front end with a name field (the page): the name comes with
// the fields and is checked after the multiplier, before the table; the rule
// refuses with its own message and outcome and nothing written, a good name
// goes into the array's name, no bytes are no name. The bytes are the field's
// as they come, a zero byte or UTF-8 letters included.
class NazwaTabeli : public WFolderze {};

TEST_F(NazwaTabeli, CheckedAfterTheMultiplierAndBeforeTheTable)
{
    const std::string ZLA_NAZWA = cp1250("Niepoprawna nazwa: od 1 do 15 liter A-Z, a-z i cyfr, na początku litera");
    // Rows with two faults fix the order: a bad multiplier wins over a bad name, and a bad name
    // wins over a table that is too large. The names of 15 and 16 characters stand on either side
    // of the limit. "Pol\0ice" is built with its length, 7, because otherwise the string would end
    // at the zero byte and become the good name "Pol".
    const struct {
        const char* poziomy;
        const char* mnoznik;
        std::string nazwa;
        std::string komunikat;
        WynikNacisniecia wynik;
        std::optional<std::string> plik;
    } przypadki[] = {
        {"3", "10", "Police", WYGENEROWANA, WYNIK_ZAPISANA, "new PoliceLevelXP[4] = {0,50,200,450}"},
        {"3", "10", "Abcdefghij12345", WYGENEROWANA, WYNIK_ZAPISANA, "new Abcdefghij12345LevelXP[4] = {0,50,200,450}"},
        {"3", "10", "", WYGENEROWANA, WYNIK_ZAPISANA, CALA},
        {"3", "10", "1st", ZLA_NAZWA, WYNIK_ZLA_NAZWA, std::nullopt},
        {"3", "10", "Abcdefghij123456", ZLA_NAZWA, WYNIK_ZLA_NAZWA, std::nullopt},
        {"3", "10", "Pol_ice", ZLA_NAZWA, WYNIK_ZLA_NAZWA, std::nullopt},
        {"3", "10", "Pol ice", ZLA_NAZWA, WYNIK_ZLA_NAZWA, std::nullopt},
        {"3", "10", std::string("Pol\0ice", 7), ZLA_NAZWA, WYNIK_ZLA_NAZWA, std::nullopt},
        {"3", "10", "Z\xC5\x82odziej", ZLA_NAZWA, WYNIK_ZLA_NAZWA, std::nullopt},
        {"3", "x", "1st", ZLY_MNOZNIK, WYNIK_ZLY_MNOZNIK, std::nullopt},
        {"46341", "1", "1st", ZLA_NAZWA, WYNIK_ZLA_NAZWA, std::nullopt},
        {"46341", "1", "Police", ZA_DUZA, WYNIK_ZA_DUZA, std::nullopt},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // A file from the previous row would make a refusal look as if it had written one.
        std::remove("tabela.txt");
        g_stan.komunikaty.clear();
        // The name's length comes from size(), not strlen, so that a zero byte inside it reaches
        // the check.
        const WynikNacisniecia wynik = ::nacisnij(okno_komendy(), 1, p.poziomy, static_cast<DWORD>(std::strlen(p.poziomy)),
                                                  p.mnoznik, static_cast<DWORD>(std::strlen(p.mnoznik)), "tabela.txt",
                                                  &FORMA_PAWN, p.nazwa.data(), static_cast<DWORD>(p.nazwa.size()));
        EXPECT_EQ(wynik, p.wynik);
        EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{p.komunikat});
        EXPECT_EQ(zawartosc("tabela.txt"), p.plik);
    }
    // The window's press that follows has no name.
    std::remove("tabela.txt");
    // A name belongs to its own press only, so the array's name here is the plain one again.
    nacisnij(1, "3", "10");
    EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>(CALA));
}

// Two presses read four field texts, yet only one may remain open: the multiplier of the second
// press, which was read last and is still held although it was refused.
TEST_F(Komendy, OnlyTheLastFieldTextIsHeld)
{
    nacisnij(0, "3", "10");
    nacisnij(0, "4", "x");
    EXPECT_EQ(g_stan.iOtwartychTekstow, 1);
    ASSERT_NE(Bufor, nullptr);
    EXPECT_STREQ(Bufor, "x");
}

} // namespace
