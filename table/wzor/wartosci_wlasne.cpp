// The own values: a table the user wrote out, level by level, held as the
// user gave it so that the own curve's checks can name the first level that
// breaks one (below 0, past a Pawn cell, falling), and handed to the layout
// as the curve's values are.
#include "krzywa.h"
#include "wzor.h"

#include <cstring>
#include <new>

namespace {

WlasnaWartosc* g_pWartosci;
std::size_t g_iWartosci;
// The file's name, cut at the longest the forms would ever say.
const std::size_t NAJDLUZSZY_PLIK = 400;
char g_szPlik[NAJDLUZSZY_PLIK + 1];

} // namespace

void zapomnij_wartosci()
{
    delete[] g_pWartosci;
    g_pWartosci = nullptr;
    g_iWartosci = 0;
    g_szPlik[0] = '\0';
}

int ustaw_wartosci(const WlasnaWartosc* p, std::size_t ile, const char* szPlik)
{
    zapomnij_wzor();
    zapomnij_wartosci();
    if (ile < 1 || ile > static_cast<unsigned long long>(MAKS_KOMORKI))
        return 0;
    g_pWartosci = new (std::nothrow) WlasnaWartosc[ile];
    if (g_pWartosci == nullptr)
        return 0;
    std::memcpy(g_pWartosci, p, ile * sizeof *p);
    g_iWartosci = ile;
    if (szPlik != nullptr) {
        const std::size_t n = std::strlen(szPlik);
        if (n <= NAJDLUZSZY_PLIK)
            std::memcpy(g_szPlik, szPlik, n + 1);
    }
    return 1;
}

int sa_wlasne_wartosci()
{
    return g_pWartosci != nullptr;
}

std::size_t ile_wlasnych_wartosci()
{
    return g_iWartosci;
}

const char* plik_wlasnych_wartosci()
{
    return g_szPlik;
}

int wlasna_wartosc(std::uint32_t i, long long* pWartosc, int* pbPoza)
{
    // Past the last value the table ends: the press's highest level is theirs.
    const WlasnaWartosc w = i < g_iWartosci ? g_pWartosci[i] : g_pWartosci[g_iWartosci - 1];
    *pWartosc = w.llWartosc;
    *pbPoza = w.bPoza;
    return WARTOSC_JEST;
}
