// quorvel-cli --values: the list given on the command line goes to the table
// code as the page's field does; a file (@FILE) is read here, a value a line or
// the CSV form's rows, and every item that cannot be taken is a usage error
// that names it.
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

// The text from a to b without the spaces and tabs around it, as the
// messages show an item.
std::string bez_odstepow(const char* a, const char* b)
{
    while (a < b && (*a == ' ' || *a == '\t'))
        ++a;
    while (b > a && (b[-1] == ' ' || b[-1] == '\t'))
        --b;
    return std::string(a, b);
}

bool liczba_calkowita(const std::string& s, WlasnaWartosc* pW)
{
    return wartosc_z_tekstu(s.data(), s.size(), pW) != 0;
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

// The list as the command line gives it, read by the table code as the
// page's field is.
int z_listy(const char* szLista, std::string* pBlad, const char** pszCo, std::size_t* piIle)
{
    std::size_t iPozycja = 0, dlPozycji = 0;
    const char* pPozycja = szLista;
    const int iBlad = ustaw_liste_wartosci(szLista, std::strlen(szLista), &iPozycja, &pPozycja, &dlPozycji);
    const std::string numer = std::to_string(iPozycja);
    const std::string pozycja = bez_odstepow(pPozycja, pPozycja + dlPozycji);
    switch (iBlad) {
    case LISTA_DOBRA:
        *piIle = iPozycja;
        return WARTOSCI_DOBRE;
    case LISTA_PUSTA_POZYCJA:
        return blad(pBlad, pszCo, wstaw(tekst(TEKST_WARTOSC_PUSTA), {numer.c_str()}), szLista);
    case LISTA_NIE_LICZBA:
        return blad(pBlad, pszCo, wstaw(tekst(TEKST_WARTOSC_NIE_LICZBA), {numer.c_str()}), pozycja);
    case LISTA_ZA_DLUGA:
        return blad(pBlad, pszCo, tekst(TEKST_ZA_WIELE_WARTOSCI), pozycja);
    default:
        *pBlad = tekst(TEKST_ZA_MALO_PAMIECI);
        return WARTOSCI_BEZ_PAMIECI;
    }
}

// A CSV line's fields, parted by commas, without the spaces around each.
std::vector<std::string> pola_csv(const std::string& linia)
{
    std::vector<std::string> pola;
    for (std::size_t a = 0;;) {
        const std::size_t b = linia.find(',', a);
        pola.push_back(bez_odstepow(linia.data() + a, linia.data() + (b == std::string::npos ? linia.size() : b)));
        if (b == std::string::npos)
            return pola;
        a = b + 1;
    }
}

// Where a CSV header names its columns: xp (-1 for none: not a header),
// and level (-1 for none).
struct KolumnyCsv {
    long iXp = -1;
    long iPoziom = -1;
};

KolumnyCsv kolumny_csv(const std::string& linia)
{
    KolumnyCsv k;
    const std::vector<std::string> pola = pola_csv(linia);
    for (std::size_t i = 0; i < pola.size(); ++i) {
        if (pola[i] == "xp" && k.iXp < 0)
            k.iXp = static_cast<long>(i);
        else if (pola[i] == "level" && k.iPoziom < 0)
            k.iPoziom = static_cast<long>(i);
    }
    return k;
}

// A file's text: a value a line, or a CSV's xp column under a header that
// names it (level,xp,xp_to_next, as the CSV form writes it); a level column
// beside it must count the rows from 0. CR LF or LF; a last line break ends
// the last line, and a UTF-8 byte order mark before the first is not part of it.
int z_pliku(const std::string& tresc, const char* szArgument, std::vector<WlasnaWartosc>* pWartosci,
            std::string* pBlad, const char** pszCo)
{
    std::size_t k = tresc.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    KolumnyCsv csv;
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
        WlasnaWartosc w{};
        if (iLinia == 1 && !liczba_calkowita(pozycja, &w) && kolumny_csv(pozycja).iXp >= 0) {
            csv = kolumny_csv(pozycja);
            if (k >= tresc.size())
                return blad(pBlad, pszCo, wstaw(tekst(TEKST_WARTOSC_W_PLIKU_PUSTA), {"2"}), szArgument);
            continue;
        }
        if (pozycja.empty())
            return blad(pBlad, pszCo, wstaw(tekst(TEKST_WARTOSC_W_PLIKU_PUSTA), {numer.c_str()}), szArgument);
        if (csv.iXp >= 0) {
            // The row's xp is the value; its level, where there is a column of them, its place.
            const std::vector<std::string> pola = pola_csv(pozycja);
            WlasnaWartosc poziom{};
            const std::size_t iXp = static_cast<std::size_t>(csv.iXp), iPoziom = static_cast<std::size_t>(csv.iPoziom);
            if (iXp >= pola.size() || !liczba_calkowita(pola[iXp], &w) ||
                (csv.iPoziom >= 0 && (iPoziom >= pola.size() || !liczba_calkowita(pola[iPoziom], &poziom))))
                return blad(pBlad, pszCo, wstaw(tekst(TEKST_WARTOSC_W_PLIKU_NIE_LICZBA), {numer.c_str()}), pozycja);
            if (csv.iPoziom >= 0 && (poziom.bPoza || poziom.llWartosc != static_cast<long long>(pWartosci->size())))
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
            return z_listy(szArgument, pBlad, pszCo, piIle);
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
