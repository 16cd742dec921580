#include "wartosci.h"

#include "argumenty.h"
#include "szybkosci.h"
#include "tabela.h"
#include "teksty.h"
#include "terminal.h"
#include "widoczne.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

const char* tekst(int iTekst)
{
    return TEKSTY[iJezykTerminala][iTekst];
}

// What a usage error points at; kept here, as *pszCo must outlive the call.
std::string g_co;
// The values' highest level, the press's level field.
std::string g_szPoziomy;

const long long NAJWIEKSZA_64 = 0x7FFFFFFFFFFFFFFFLL;

bool odstep(char z)
{
    return z == ' ' || z == '\t';
}

// The text from a to b without the spaces and tabs around it.
std::string bez_odstepow(const char* a, const char* b)
{
    while (a < b && odstep(*a))
        ++a;
    while (b > a && odstep(b[-1]))
        --b;
    return std::string(a, b);
}

// A whole number: an optional sign and decimal digits. One past 64 bits is
// held at the nearest 64-bit bound, with bPoza set, for the checks to name.
bool liczba_calkowita(const std::string& s, WlasnaWartosc* pW)
{
    std::size_t k = 0;
    const bool bUjemna = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+'))
        k = 1;
    if (k == s.size())
        return false;
    unsigned long long v = 0;
    bool bPoza = false;
    const unsigned long long granica = bUjemna ? 9223372036854775808ULL : 9223372036854775807ULL;
    for (; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9')
            return false;
        const unsigned cyfra = static_cast<unsigned>(s[k] - '0');
        if (bPoza || v > (granica - cyfra) / 10)
            bPoza = true;
        else
            v = v * 10 + cyfra;
    }
    if (bPoza)
        pW->llWartosc = bUjemna ? -NAJWIEKSZA_64 - 1 : NAJWIEKSZA_64;
    else
        pW->llWartosc = bUjemna ? (v == granica ? -NAJWIEKSZA_64 - 1 : -static_cast<long long>(v))
                                : static_cast<long long>(v);
    pW->bPoza = bPoza;
    return true;
}

int blad(std::string* pBlad, const char** pszCo, const std::string& opis, const std::string& co)
{
    *pBlad = opis;
    g_co = co;
    *pszCo = g_co.c_str();
    return WARTOSCI_BLAD_UZYCIA;
}

// One more value, or the usage error of one too many.
bool dodaj(std::vector<WlasnaWartosc>* pWartosci, const WlasnaWartosc& w)
{
    if (pWartosci->size() >= static_cast<unsigned long long>(MAKS_KOMORKI))
        return false;
    pWartosci->push_back(w);
    return true;
}

// The list as the command line gives it.
int z_listy(const char* szLista, std::vector<WlasnaWartosc>* pWartosci, std::string* pBlad, const char** pszCo)
{
    const char* p = szLista;
    for (std::size_t iPozycja = 1;; ++iPozycja) {
        const char* pKoniec = std::strchr(p, ',');
        if (pKoniec == nullptr)
            pKoniec = p + std::strlen(p);
        const std::string pozycja = bez_odstepow(p, pKoniec);
        const std::string numer = std::to_string(iPozycja);
        WlasnaWartosc w{};
        if (pozycja.empty())
            return blad(pBlad, pszCo, wstaw(tekst(TEKST_WARTOSC_PUSTA), {numer.c_str()}), szLista);
        if (!liczba_calkowita(pozycja, &w))
            return blad(pBlad, pszCo, wstaw(tekst(TEKST_WARTOSC_NIE_LICZBA), {numer.c_str()}), pozycja);
        if (!dodaj(pWartosci, w))
            return blad(pBlad, pszCo, tekst(TEKST_ZA_WIELE_WARTOSCI), pozycja);
        if (*pKoniec == '\0')
            return WARTOSCI_DOBRE;
        p = pKoniec + 1;
    }
}

const char NAGLOWEK_CSV[] = "level,xp,xp_to_next";

// A file's text: a value a line, or the CSV form's rows (level,xp,xp_to_next)
// under its header. CR LF or LF; a last line break ends the last line, and a
// UTF-8 byte order mark before the first is not part of it.
int z_pliku(const std::string& tresc, const char* szArgument, std::vector<WlasnaWartosc>* pWartosci,
            std::string* pBlad, const char** pszCo)
{
    std::size_t k = tresc.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    bool bCsv = false;
    for (std::size_t iLinia = 1; k < tresc.size() || iLinia == 1; ++iLinia) {
        std::size_t koniec = tresc.find('\n', k);
        if (koniec == std::string::npos)
            koniec = tresc.size();
        std::size_t dlugosc = koniec - k;
        if (dlugosc > 0 && tresc[k + dlugosc - 1] == '\r')
            --dlugosc;
        const char* pLinia = tresc.data() + k;
        k = koniec + 1;
        std::string pozycja = bez_odstepow(pLinia, pLinia + dlugosc);
        const std::string numer = std::to_string(iLinia);
        if (iLinia == 1 && pozycja == NAGLOWEK_CSV) {
            bCsv = true;
            if (k >= tresc.size())
                return blad(pBlad, pszCo, wstaw(tekst(TEKST_WARTOSC_W_PLIKU_PUSTA), {"2"}), szArgument);
            continue;
        }
        if (pozycja.empty())
            return blad(pBlad, pszCo, wstaw(tekst(TEKST_WARTOSC_W_PLIKU_PUSTA), {numer.c_str()}), szArgument);
        WlasnaWartosc w{};
        if (bCsv) {
            // The row's level must be its place; its xp is the value.
            const std::size_t p1 = pozycja.find(','), p2 = p1 == std::string::npos ? p1 : pozycja.find(',', p1 + 1);
            WlasnaWartosc poziom{};
            if (p1 == std::string::npos || !liczba_calkowita(bez_odstepow(pozycja.data(), pozycja.data() + p1), &poziom) ||
                !liczba_calkowita(bez_odstepow(pozycja.data() + p1 + 1, pozycja.data() + (p2 == std::string::npos
                                                                                                  ? pozycja.size()
                                                                                                  : p2)),
                                  &w))
                return blad(pBlad, pszCo, wstaw(tekst(TEKST_WARTOSC_W_PLIKU_NIE_LICZBA), {numer.c_str()}), pozycja);
            if (poziom.bPoza || poziom.llWartosc != static_cast<long long>(pWartosci->size()))
                return blad(pBlad, pszCo,
                            wstaw(tekst(TEKST_WARTOSC_W_PLIKU_POZIOM),
                                  {numer.c_str(), std::to_string(pWartosci->size()).c_str()}),
                            pozycja);
        } else if (!liczba_calkowita(pozycja, &w)) {
            return blad(pBlad, pszCo, wstaw(tekst(TEKST_WARTOSC_W_PLIKU_NIE_LICZBA), {numer.c_str()}), pozycja);
        }
        if (!dodaj(pWartosci, w))
            return blad(pBlad, pszCo, tekst(TEKST_ZA_WIELE_WARTOSCI), pozycja);
    }
    return WARTOSCI_DOBRE;
}

} // namespace

int czytaj_wartosci(const char* szArgument, std::string* pBlad, const char** pszCo, std::size_t* piIle)
{
    std::vector<WlasnaWartosc> wartosci;
    const char* szPlik = szArgument[0] == '@' ? szArgument + 1 : nullptr;
    int iWynik = WARTOSCI_DOBRE;
    try {
        if (szPlik != nullptr) {
            std::string tresc;
            unsigned long ulKod = 0;
            if (!czytaj_plik(szPlik, &tresc, &ulKod)) {
                *pBlad = wstaw(tekst(TEKST_NIE_MOZNA_ODCZYTAC_PLIKU), {widoczny(szPlik, UKOSNIK_JEST_ZNAKIEM).c_str()});
                const std::string powod = powod_bledu(ulKod, iJezykTerminala);
                if (!powod.empty())
                    *pBlad = wstaw(tekst(TEKST_Z_POWODEM), {pBlad->c_str(), powod.c_str()});
                return WARTOSCI_BEZ_PLIKU;
            }
            iWynik = z_pliku(tresc, szArgument, &wartosci, pBlad, pszCo);
        } else {
            iWynik = z_listy(szArgument, &wartosci, pBlad, pszCo);
        }
    } catch (const std::bad_alloc&) {
        *pBlad = tekst(TEKST_ZA_MALO_PAMIECI);
        return WARTOSCI_BEZ_PAMIECI;
    }
    if (iWynik != WARTOSCI_DOBRE)
        return iWynik;
    if (!ustaw_wartosci(wartosci.data(), wartosci.size(), szPlik)) {
        *pBlad = tekst(TEKST_ZA_MALO_PAMIECI);
        return WARTOSCI_BEZ_PAMIECI;
    }
    *piIle = wartosci.size();
    return WARTOSCI_DOBRE;
}

int czytaj_wartosci_z_argumentow(Argumenty* pArgumenty, std::string* pBlad, const char** pszCo)
{
    if (pArgumenty->szWartosci == nullptr)
        return URUCHOM;
    std::size_t ile = 0;
    switch (czytaj_wartosci(pArgumenty->szWartosci, pBlad, pszCo, &ile)) {
    case WARTOSCI_DOBRE:
        break;
    case WARTOSCI_BLAD_UZYCIA:
        return BLAD_UZYCIA;
    default:
        return BLAD_WARTOSCI;
    }
    g_szPoziomy = std::to_string(ile - 1);
    if (pArgumenty->bPoziomyPodane) {
        // The same number, however many zeros lead it.
        const char* p = pArgumenty->szPoziomy;
        while (*p == '0' && p[1] != '\0')
            ++p;
        if (g_szPoziomy != p) {
            blad(pBlad, pszCo, wstaw(tekst(TEKST_WARTOSCI_INNE_POZIOMY), {g_szPoziomy.c_str()}), pArgumenty->szPoziomy);
            return BLAD_UZYCIA;
        }
    }
    pArgumenty->szPoziomy = g_szPoziomy.c_str();
    pArgumenty->szMnoznik = "0";
    pArgumenty->iWybor = WYBOR_KRZYWEJ;
    return URUCHOM;
}
