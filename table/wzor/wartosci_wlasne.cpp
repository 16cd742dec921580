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

namespace {

bool odstep(char z)
{
    return z == ' ' || z == '\t';
}

bool tylko_odstepy(const char* p, std::size_t dlugosc)
{
    for (std::size_t k = 0; k < dlugosc; ++k)
        if (!odstep(p[k]))
            return false;
    return true;
}

} // namespace

int wartosc_z_tekstu(const char* p, std::size_t dlugosc, WlasnaWartosc* pW)
{
    const char* a = p;
    const char* b = p + dlugosc;
    while (a < b && odstep(*a))
        ++a;
    while (b > a && odstep(b[-1]))
        --b;
    const bool bUjemna = a < b && *a == '-';
    if (a < b && (*a == '-' || *a == '+'))
        ++a;
    if (a == b)
        return 0;
    // Up to 2^63 for a negative value, 2^63 - 1 for the rest; past that, the bound.
    const unsigned long long granica = bUjemna ? 9223372036854775808ULL : 9223372036854775807ULL;
    unsigned long long v = 0;
    bool bPoza = false;
    for (; a < b; ++a) {
        if (*a < '0' || *a > '9')
            return 0;
        const unsigned cyfra = static_cast<unsigned>(*a - '0');
        if (bPoza || v > (granica - cyfra) / 10)
            bPoza = true;
        else
            v = v * 10 + cyfra;
    }
    if (bPoza)
        v = granica;
    const long long llNajwieksza = 0x7FFFFFFFFFFFFFFFLL;
    pW->llWartosc = !bUjemna ? static_cast<long long>(v)
                    : v == granica ? -llNajwieksza - 1
                                   : -static_cast<long long>(v);
    pW->bPoza = bPoza;
    return 1;
}

int ustaw_liste_wartosci(const char* pLista, std::size_t dlugosc, std::size_t* piPozycja, const char** ppPozycja,
                         std::size_t* pdlPozycji)
{
    zapomnij_wzor();
    zapomnij_wartosci();
    std::size_t ile = 1;
    for (std::size_t k = 0; k < dlugosc; ++k)
        ile += pLista[k] == ',';
    // Each item read in turn, so that the first wrong one is named whatever
    // follows; room for no more than a table takes, past which is the error.
    const std::size_t iMiejsca =
        ile > static_cast<unsigned long long>(MAKS_KOMORKI) ? static_cast<std::size_t>(MAKS_KOMORKI) : ile;
    WlasnaWartosc* pWartosci = new (std::nothrow) WlasnaWartosc[iMiejsca];
    if (pWartosci == nullptr) {
        *piPozycja = 0;
        return LISTA_BEZ_PAMIECI;
    }
    std::size_t iPozycja = 0;
    int iBlad = LISTA_DOBRA;
    for (std::size_t a = 0; iBlad == LISTA_DOBRA && a <= dlugosc; ++iPozycja) {
        std::size_t b = a;
        while (b < dlugosc && pLista[b] != ',')
            ++b;
        *ppPozycja = pLista + a;
        *pdlPozycji = b - a;
        if (iPozycja >= static_cast<unsigned long long>(MAKS_KOMORKI))
            iBlad = LISTA_ZA_DLUGA;
        else if (!wartosc_z_tekstu(pLista + a, b - a, &pWartosci[iPozycja]))
            iBlad = tylko_odstepy(pLista + a, b - a) ? LISTA_PUSTA_POZYCJA : LISTA_NIE_LICZBA;
        a = b + 1;
    }
    if (iBlad != LISTA_DOBRA) {
        delete[] pWartosci;
        *piPozycja = iPozycja;
        return iBlad;
    }
    g_pWartosci = pWartosci;
    g_iWartosci = ile;
    *piPozycja = ile;
    return LISTA_DOBRA;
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
