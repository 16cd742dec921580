// Platform operations (tabela.h) of the page.
//
// The page's platform operations of the table code, over WebAssembly memory:
// a press's outcome is kept for the worker to have it worded, and
// the table goes to "standard output", which here is a block of this memory
// that the worker reads in place. No table logic lives here: the checks,
// their order, the text and its length are all the table code's.
#include "strona.h"

#include <cstdlib>
#include <cstring>

char* g_pPlik;
unsigned long long g_ullPlik;
unsigned long long g_ullZapisane;

char g_szKomunikat[1024];
std::size_t g_dlKomunikatu;
int g_iWynik = -1;

namespace {

// Stands for the page's output: distinct, never dereferenced.
char g_wyjscie;
HANDLE const hStrona = &g_wyjscie;

// The block przydziel_pamiec gave for the text.
char* g_pBlokTekstu;

} // namespace

void zacznij_komunikat()
{
    g_dlKomunikatu = 0;
}

void dopisz(const char* p, std::size_t ile)
{
    const std::size_t miejsce = sizeof g_szKomunikat - 1 - g_dlKomunikatu;
    if (ile > miejsce)
        ile = miejsce;
    std::memcpy(g_szKomunikat + g_dlKomunikatu, p, ile);
    g_dlKomunikatu += ile;
}

void zakoncz_komunikat()
{
    g_szKomunikat[g_dlKomunikatu] = '\0';
}

// The page words the press's outcome itself, in the language it asks for
// (eksporty_strony.cpp): the outcome is all it keeps of the message.
void pokaz_wynik(HWND hWlasciciel, WynikNacisniecia wynik, const char* szNazwa)
{
    (void)hWlasciciel;
    (void)szNazwa;
    g_iWynik = wynik;
}

char* przydziel_pamiec(std::size_t rozmiar)
{
    if (rozmiar > NAJWIEKSZY_TEKST_STRONY)
        return nullptr;
    char* pBlok = static_cast<char*>(std::malloc(rozmiar == 0 ? 1 : rozmiar));
    if (g_pBlokTekstu == nullptr)
        g_pBlokTekstu = pBlok;
    return pBlok;
}

void zwolnij_pamiec(char* pBlok)
{
    // The text's block, once written out, is the page's file and stays.
    if (pBlok != nullptr && pBlok == g_pPlik)
        return;
    std::free(pBlok);
}

HANDLE wyjscie_standardowe()
{
    return hStrona;
}

// The text written in one piece from its own block becomes the page's file
// as it stands; written in parts, it is gathered into a block of its length.
// A text longer than the page holds is refused, and the press then reports
// it not written.
int zapisz_blok(HANDLE hPlik, const char* pDane, DWORD dwIle, DWORD* pdwZapisane)
{
    *pdwZapisane = 0;
    if (hPlik != hStrona)
        return 0;
    if (g_pPlik == nullptr) {
        g_ullZapisane = 0;
        if (pDane == g_pBlokTekstu && dwIle == g_ullPlik)
            g_pPlik = g_pBlokTekstu;
        else if (g_ullPlik <= NAJWIEKSZY_TEKST_STRONY)
            g_pPlik = static_cast<char*>(std::malloc(static_cast<std::size_t>(g_ullPlik) + 1));
        if (g_pPlik == nullptr)
            return 0;
    }
    if (dwIle > g_ullPlik - g_ullZapisane)
        return 0;
    if (g_pPlik + g_ullZapisane != pDane)
        std::memcpy(g_pPlik + g_ullZapisane, pDane, dwIle);
    g_ullZapisane += dwIle;
    *pdwZapisane = dwIle;
    return 1;
}

// The worker's one import: how far the press has got, which the worker
// passes on to the page while the press still runs (the page shows it for a
// long table). Doubles, as JavaScript numbers: a length past 4 GiB stays whole.
// The stage comes first: ETAP_SPRAWDZANIA for the curve's checks (levels),
// ETAP_ZAPISU for the writing (bytes).
__attribute__((import_module("strona"), import_name("postep"))) void strona_postep(double zapisane, double calosc,
                                                                                 int iEtap);

namespace {

const int ETAP_SPRAWDZANIA = 0;
const int ETAP_ZAPISU = 1;

} // namespace

// The worker runs the press apart from the page, which keeps drawing; the
// report before the first block gives the length of the page's file.
void postep_zapisu(unsigned long long ullZapisane, unsigned long long ullCalosc)
{
    if (ullZapisane == 0)
        g_ullPlik = ullCalosc;
    strona_postep(static_cast<double>(ullZapisane), static_cast<double>(ullCalosc), ETAP_ZAPISU);
}

void postep_sprawdzania(unsigned long long ullSprawdzone, unsigned long long ullCalosc)
{
    strona_postep(static_cast<double>(ullSprawdzone), static_cast<double>(ullCalosc), ETAP_SPRAWDZANIA);
}
