// The page's platform operations of the table code, over WebAssembly memory.
// The worker hands in the list's choice and the fields' texts as the UTF-8
// bytes typed; a press's one message is kept as UTF-8 text for the worker to
// post; the table goes to "standard output", which here is a block of this
// memory that the worker reads in place. No table logic lives here: the
// checks, their order, the text and its length are all the table code's.
#include "komunikaty.h"
#include "komunikaty_strony.h"
#include "tabela.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#define EKSPORT(nazwa) extern "C" __attribute__((export_name(#nazwa)))

HWND hwnd;
HWND hCombo;
HWND hText;
HWND hText2;
HWND g_hPrzycisk;

namespace {

// Stand-ins for the window's handles and for the page's output: distinct,
// never dereferenced.
char g_kontrolki[6];
HANDLE const hStrona = &g_kontrolki[5];

// A text longer than this is not held whole: the page's tab would take it
// from a memory it shares with everything else it shows. Such a table is made
// again a piece at a time as it is saved.
const std::size_t NAJWIEKSZY_TEKST_STRONY = std::size_t{256} << 20;

// What the page typed and chose for the press under way.
int g_iWybor = -1;
const char* g_pPola[2];
DWORD g_dlPol[2];
int g_bPoleZawiodlo;
int g_bZaMaloPamieci;
int g_bZaDlugi; // the text passed every check but is too long for the page to hold

// The press's one message, UTF-8.
char g_szKomunikat[1024];
std::size_t g_dlKomunikatu;

// The block przydziel_pamiec gave for the text, and the page's "file": the
// bytes the press wrote to its output.
char* g_pBlokTekstu;
char* g_pPlik;
unsigned long long g_ullPlik;
unsigned long long g_ullZapisane;

// The text made a piece at a time.
TekstTabeli g_tekst;

void dopisz(const char* p, std::size_t ile)
{
    const std::size_t miejsce = sizeof g_szKomunikat - g_dlKomunikatu;
    if (ile > miejsce)
        ile = miejsce;
    std::memcpy(g_szKomunikat + g_dlKomunikatu, p, ile);
    g_dlKomunikatu += ile;
}

void dopisz_z_cp1250(const char* szTekst)
{
    g_dlKomunikatu += utf8_z_cp1250(szTekst, g_szKomunikat + g_dlKomunikatu, sizeof g_szKomunikat - g_dlKomunikatu);
}

void dopisz_utf8(const char* szTekst)
{
    dopisz(szTekst, std::strlen(szTekst));
}

void dopisz_liczbe(unsigned long long v)
{
    char cyfry[20];
    std::size_t k = sizeof cyfry;
    do {
        cyfry[--k] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    dopisz(cyfry + k, sizeof cyfry - k);
}

} // namespace

// What a press ended with, for the worker.
const int TYLKO_KOMUNIKAT = 0; // a check failed: the message is all
const int TABELA_W_PAMIECI = 1; // the table is the page's file
const int TABELA_W_KAWALKACH = 2; // the table fits a Pawn cell but not the page's memory

EKSPORT(strona_pamiec) char* strona_pamiec(std::size_t ile)
{
    return static_cast<char*>(std::malloc(ile == 0 ? 1 : ile));
}

// One press of the button. The module is instantiated afresh for every press,
// so the settings start at 0 as in a window just opened.
EKSPORT(strona_generuj) int strona_generuj(int iWybor, const char* pPoziomy, DWORD dlPoziomy, const char* pMnoznik,
                                           DWORD dlMnoznik)
{
    hwnd = reinterpret_cast<HWND>(&g_kontrolki[0]);
    hCombo = reinterpret_cast<HWND>(&g_kontrolki[1]);
    hText = reinterpret_cast<HWND>(&g_kontrolki[2]);
    hText2 = reinterpret_cast<HWND>(&g_kontrolki[3]);
    g_hPrzycisk = reinterpret_cast<HWND>(&g_kontrolki[4]);
    szPlikTabeli = nullptr;
    g_iWybor = iWybor;
    g_pPola[0] = pPoziomy;
    g_dlPol[0] = dlPoziomy;
    g_pPola[1] = pMnoznik;
    g_dlPol[1] = dlMnoznik;
    g_dlKomunikatu = 0;
    g_bZaDlugi = 0;

    komenda_generuj(g_hPrzycisk, hwnd);
    if (Bufor != nullptr) {
        zwolnij_tekst_pola(Bufor);
        Bufor = nullptr;
    }
    if (zapisano && g_pPlik != nullptr && g_ullZapisane == g_ullPlik)
        return TABELA_W_PAMIECI;

    // Past the fields, the memory message comes only from the text's own
    // block, and the page's file is refused only for its length: the table
    // passed every check, it is only too long to hold.
    if ((g_bZaMaloPamieci || g_bZaDlugi) && !g_bPoleZawiodlo && tabela_miesci_sie(fast, liczba, liczba2)) {
        g_dlKomunikatu = 0;
        dopisz_utf8(szWKawalkachPrzed);
        dopisz_liczbe(dlugosc_tekstu_tabeli(fast, liczba, liczba2));
        dopisz_utf8(szWKawalkachPo);
        g_szKomunikat[g_dlKomunikatu < sizeof g_szKomunikat ? g_dlKomunikatu : sizeof g_szKomunikat - 1] = '\0';
        return TABELA_W_KAWALKACH;
    }
    return TYLKO_KOMUNIKAT;
}

EKSPORT(strona_komunikat) const char* strona_komunikat()
{
    return g_szKomunikat;
}

EKSPORT(strona_dlugosc_komunikatu) std::size_t strona_dlugosc_komunikatu()
{
    return g_dlKomunikatu;
}

EKSPORT(strona_plik) const char* strona_plik()
{
    return g_pPlik;
}

EKSPORT(strona_dlugosc_pliku) std::size_t strona_dlugosc_pliku()
{
    return static_cast<std::size_t>(g_ullPlik);
}

// The settings the press left, for the preview, the plot and the pieces.
EKSPORT(strona_szybkosc) int strona_szybkosc()
{
    return fast;
}

EKSPORT(strona_poziomy) int strona_poziomy()
{
    return liczba;
}

EKSPORT(strona_mnoznik) int strona_mnoznik()
{
    return liczba2;
}

// The value of level i of the table (fast, N, m), which the page has made.
EKSPORT(strona_wartosc) int strona_wartosc(int iSzybkosc, int i, int iM)
{
    return wartosc_poziomu_tabeli(iSzybkosc, i, iM);
}

// The length of the text, before its first byte; -1 for a table that does
// not fit.
EKSPORT(strona_dlugosc_tekstu) long long strona_dlugosc_tekstu(int iSzybkosc, int iN, int iM)
{
    if (iSzybkosc < 1 || iSzybkosc > 3 || !tabela_miesci_sie(iSzybkosc, iN, iM))
        return -1;
    return static_cast<long long>(dlugosc_tekstu_tabeli(iSzybkosc, iN, iM));
}

// The text of a table that fits, a piece at a time: 1 once started, 0 for a
// table that does not fit.
EKSPORT(strona_zacznij_kawalki) int strona_zacznij_kawalki(int iSzybkosc, int iN, int iM)
{
    if (iSzybkosc < 1 || iSzybkosc > 3 || !tabela_miesci_sie(iSzybkosc, iN, iM))
        return 0;
    zacznij_tekst_tabeli(&g_tekst, iSzybkosc, iN, iM);
    return 1;
}

EKSPORT(strona_kawalek) std::size_t strona_kawalek(char* pCel, std::size_t ile)
{
    return nastepny_blok_tabeli(&g_tekst, pCel, ile);
}

// The plot's series: at most two points for each of iKubelki runs of levels,
// the lowest and the highest value of the run, at their levels and in level
// order, so that a curve of ten million levels is drawn from a few thousand
// points and still passes through every extreme. Returns the point count.
// Past NAJWIECEJ_PRZEJRZANYCH levels only the ends of each run are taken: the
// values never fall (the checks let no negative multiplier through), so they
// are its extremes, and two billion levels are not walked one by one.
const std::uint64_t NAJWIECEJ_PRZEJRZANYCH = std::uint64_t{1} << 25;

EKSPORT(strona_seria) int strona_seria(int iSzybkosc, int iN, int iM, int iKubelki, double* pX, double* pY)
{
    const std::uint64_t ileWpisow = static_cast<std::uint64_t>(iN) + 1u;
    int iPunkty = 0;
    if (ileWpisow <= 2u * static_cast<std::uint64_t>(iKubelki)) {
        for (int i = 0; i <= iN; ++i) {
            pX[iPunkty] = i;
            pY[iPunkty++] = wartosc_poziomu_tabeli(iSzybkosc, i, iM);
        }
        return iPunkty;
    }
    for (std::uint64_t k = 0; k < static_cast<std::uint64_t>(iKubelki); ++k) {
        const int iOd = static_cast<int>(k * ileWpisow / static_cast<std::uint64_t>(iKubelki));
        const int iDo = static_cast<int>((k + 1) * ileWpisow / static_cast<std::uint64_t>(iKubelki));
        int iNajmniejszy = iOd, iNajwiekszy = iOd;
        int vMin = wartosc_poziomu_tabeli(iSzybkosc, iOd, iM), vMax = vMin;
        if (ileWpisow > NAJWIECEJ_PRZEJRZANYCH) {
            iNajwiekszy = iDo - 1;
            vMax = wartosc_poziomu_tabeli(iSzybkosc, iNajwiekszy, iM);
        }
        for (int i = iOd + 1; i < iDo && ileWpisow <= NAJWIECEJ_PRZEJRZANYCH; ++i) {
            const int v = wartosc_poziomu_tabeli(iSzybkosc, i, iM);
            if (v < vMin) {
                vMin = v;
                iNajmniejszy = i;
            }
            if (v > vMax) {
                vMax = v;
                iNajwiekszy = i;
            }
        }
        const int iPierwszy = iNajmniejszy <= iNajwiekszy ? iNajmniejszy : iNajwiekszy;
        const int iDrugi = iNajmniejszy <= iNajwiekszy ? iNajwiekszy : iNajmniejszy;
        pX[iPunkty] = iPierwszy;
        pY[iPunkty++] = wartosc_poziomu_tabeli(iSzybkosc, iPierwszy, iM);
        if (iDrugi != iPierwszy) {
            pX[iPunkty] = iDrugi;
            pY[iPunkty++] = wartosc_poziomu_tabeli(iSzybkosc, iDrugi, iM);
        }
    }
    return iPunkty;
}

// ---------------------------------------------------------------------------
// The platform operations of tabela.h.

int indeks_wyboru(HWND hLista)
{
    return hLista == hCombo ? g_iWybor : -1;
}

char* czytaj_tekst_pola(HWND hPole, DWORD* pDlugosc)
{
    const int k = hPole == hText ? 0 : hPole == hText2 ? 1 : -1;
    const DWORD dlugosc = k < 0 ? 0 : g_dlPol[k];
    char* pBufor = static_cast<char*>(std::calloc(std::size_t{dlugosc} + 1, 1));
    if (pBufor == nullptr) {
        g_bPoleZawiodlo = 1;
        return nullptr;
    }
    if (dlugosc > 0)
        std::memcpy(pBufor, g_pPola[k], dlugosc);
    *pDlugosc = dlugosc;
    return pBufor;
}

void zwolnij_tekst_pola(char* pTekst)
{
    std::free(pTekst);
}

void pokaz_informacje(HWND hWlasciciel, const char* szTekst, const char* szNazwa, const char* szDalej)
{
    (void)hWlasciciel;
    g_dlKomunikatu = 0;
    g_bZaMaloPamieci = szTekst == szZaMaloPamieci;
    // "Standard output" is the page itself: the table is in the page, to
    // download or copy, and the message says so.
    if (szTekst == szWygenerowanaNaWyjscie) {
        dopisz_utf8(szWygenerowanaNaStronie);
    } else if (szTekst == szNieMoznaZapisacNaWyjscie) {
        dopisz_utf8(szNieMoznaPrzekazacStronie);
    } else {
        dopisz_z_cp1250(szTekst);
        if (szNazwa != nullptr)
            dopisz(szNazwa, std::strlen(szNazwa));
        if (szDalej != nullptr)
            dopisz_z_cp1250(szDalej);
    }
    g_szKomunikat[g_dlKomunikatu < sizeof g_szKomunikat ? g_dlKomunikatu : sizeof g_szKomunikat - 1] = '\0';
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
        if (g_pPlik == nullptr) {
            g_bZaDlugi = 1;
            return 0;
        }
    }
    if (dwIle > g_ullPlik - g_ullZapisane)
        return 0;
    if (g_pPlik + g_ullZapisane != pDane)
        std::memcpy(g_pPlik + g_ullZapisane, pDane, dwIle);
    g_ullZapisane += dwIle;
    *pdwZapisane = dwIle;
    return 1;
}

// The page saves nothing by itself: its download is the browser's. The file
// operations below are never reached while szPlikTabeli is NULL, and fail
// safely if they ever are.
unsigned long identyfikator_procesu()
{
    return 1;
}

int rozpoznaj_wyjscie(const char* szNazwa, char* szCel, std::size_t iMiejsce, std::size_t* piNazwa)
{
    (void)szNazwa;
    (void)szCel;
    (void)iMiejsce;
    *piNazwa = 0;
    return WYJSCIE_NIEDOSTEPNE;
}

HANDLE utworz_plik(const char* szNazwa, int* pbIstnieje)
{
    (void)szNazwa;
    *pbIstnieje = 0;
    return nullptr;
}

int przejmij_tozsamosc(HANDLE hPlik, const char* szWzor)
{
    (void)hPlik;
    (void)szWzor;
    return 0;
}

int zarezerwuj_miejsce(HANDLE hPlik, unsigned long long ullDlugosc)
{
    (void)hPlik;
    (void)ullDlugosc;
    return 0;
}

HANDLE otworz_urzadzenie(const char* szNazwa)
{
    (void)szNazwa;
    return nullptr;
}

int splucz_plik(HANDLE hPlik)
{
    return hPlik == hStrona;
}

int zamknij_plik(HANDLE hPlik)
{
    return hPlik == hStrona;
}

int zastap_plik(const char* szZrodlo, const char* szCel)
{
    (void)szZrodlo;
    (void)szCel;
    return ODMOWA;
}

void usun_plik(const char* szNazwa)
{
    (void)szNazwa;
}

void odczekaj(unsigned long ulMs)
{
    (void)ulMs;
}

// The worker runs the press apart from the page, which keeps drawing; the
// report before the first block gives the length of the page's file.
void postep_zapisu(unsigned long long ullZapisane, unsigned long long ullCalosc)
{
    if (ullZapisane == 0)
        g_ullPlik = ullCalosc;
}
