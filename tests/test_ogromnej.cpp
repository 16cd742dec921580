// The largest level count with multiplier 0: a text above 4 GiB, more than
// one write call can take. It is built whole in memory, so this is the one
// press that builds it; its test holds the lock of the tests that need
// gigabytes (see cmake/native.cmake).
#include "pomocnicze.h"

namespace {

const std::string WYGENEROWANA =
    cp1250("Tabela wygenerowana poszukaj pliku tabela.txt (znajduje się w tym samym folderze co program)");

class Ogromna : public WFolderze {};

TEST_F(Ogromna, TextAbove4GiBGoesOutInTwoWriteCallsBeforeTheFlush)
{
    g_stan.bZapisTylkoLiczy = true;
    nacisnij(0, "2147483646", "0");
    ASSERT_EQ(teksty_komunikatow(), std::vector<std::string>{WYGENEROWANA});
    EXPECT_EQ(zapisano, 1);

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

    // Both writes come before the flush, the close and the rename.
    const std::string tymczasowy = "tabela.txt.4242-1.tmp";
    EXPECT_EQ(g_stan.przebieg,
              (std::vector<std::string>{"utworz " + tymczasowy, "zapisz 4294967295",
                                        "zapisz " + std::to_string(len - 0xFFFFFFFFu), "splucz", "zamknij",
                                        "zastap " + tymczasowy + " tabela.txt"}));
}

} // namespace
