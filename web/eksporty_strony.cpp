// What the worker calls: one press from the list's choice and the fields'
// UTF-8 bytes, its message in each of the catalogue's languages, the page's
// file, the speeds for the page's list, the own curve's formula read as it
// is typed, the values for the preview and the text a piece at a time.
#include "strona.h"
#include "szybkosci.h"
#include "teksty.h"

#include "krzywa.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int ILE_SZYBKOSCI_STRONY = ile_szybkosci_dla(POKAZ_STRONA);

// The page's form iForma (strona.h), and whether it has one of that number.
bool jest_forma(int iForma)
{
    return iForma >= 0 && iForma < ile_form_dla(POKAZ_STRONA);
}

const Forma* forma_strony(int iForma)
{
    return FORMY[wiersz_formy(POKAZ_STRONA, iForma)];
}

// The page's speed of the core's number fast: 0 for none.
int szybkosc_strony(int iSzybkosc)
{
    if (iSzybkosc == SZYBKOSC_KRZYWEJ)
        return ILE_SZYBKOSCI_STRONY + 1;
    return pozycja_szybkosci(POKAZ_STRONA, iSzybkosc - 1) + 1;
}

const Szybkosc* szybkosc_z_listy(int k)
{
    return k >= 0 && k < ILE_SZYBKOSCI_STRONY ? &SZYBKOSCI[wiersz_szybkosci(POKAZ_STRONA, k)] : nullptr;
}

void dopisz_tekst(const std::string& tekst)
{
    dopisz(tekst.data(), tekst.size());
}

// The press's message in language iJezyk. Where the window names its file
// the page says where the table is in the page, and a table that passed
// every check but is too long to hold here (the page's output refused it,
// or the memory for its block) is told to be made in pieces.
void opisz_wynik(int iJezyk)
{
    const char* const* teksty = TEKSTY[iJezyk];
    zacznij_komunikat();
    const int iOdmowa = g_iWynik >= 0 ? tekst_odmowy(static_cast<WynikNacisniecia>(g_iWynik)) : -1;
    // The file quorvel-cli would write: a named include's is its own (police.inc).
    const char* szPlik = domyslny_plik_tabeli(pFormaTabeli, szNazwaTabeli);
    if (g_iWynik == WYNIK_ZAPISANA) {
        dopisz_tekst(wstaw(teksty[TEKST_ZAPISANA_NA_STRONIE], {szPlik, szPlik}));
    } else if (g_iWynik == WYNIK_NIE_ZAPISANA || g_iWynik == WYNIK_ZA_MALO_PAMIECI) {
        const std::string dlugosc = std::to_string(dlugosc_tekstu_tabeli(fast, liczba, liczba2, pFormaTabeli, szNazwaTabeli));
        dopisz_tekst(wstaw(teksty[TEKST_W_KAWALKACH], {dlugosc.c_str(), szPlik}));
    } else if (iOdmowa >= 0) {
        dopisz_tekst(slowa_odmowy(static_cast<WynikNacisniecia>(g_iWynik), iJezyk));
    }
    zakoncz_komunikat();
}

// The text made a piece at a time.
TekstTabeli g_tekst;

bool jest_szybkosc(int iSzybkosc)
{
    return (iSzybkosc >= 1 && iSzybkosc <= ILE_SZYBKOSCI) || (iSzybkosc == SZYBKOSC_KRZYWEJ && jest_krzywa());
}

// The name field's dlNazwa UTF-8 bytes as a table's name, zero-terminated in
// szNazwa: an empty field is no name. False for a name the rule refuses.
bool nazwa_z_pola(const char* pNazwa, DWORD dlNazwa, char (&szNazwa)[NAJDLUZSZA_NAZWA_TABELI + 1])
{
    szNazwa[0] = '\0';
    if (dlNazwa == 0)
        return true;
    if (pNazwa == nullptr || !nazwa_tabeli_poprawna(pNazwa, dlNazwa))
        return false;
    std::memcpy(szNazwa, pNazwa, dlNazwa);
    szNazwa[dlNazwa] = '\0';
    return true;
}

// Where the formula read last went wrong (1-based character), 0 when it was
// read, and why (a BladWzoru); the formula's bytes.
std::size_t g_iZnakBleduWzoru;
int g_iBladWzoru = WZOR_DOBRY;
std::string g_wzor;

// The table (N, m) the curve read last has passed every check of, since it
// was read (miesci_sie_strony).
bool g_bSprawdzona = false;
int g_iNSprawdzonej = 0;
int g_iMSprawdzonej = 0;

void zapamietaj_sprawdzona(int iN, int iM)
{
    g_bSprawdzona = true;
    g_iNSprawdzonej = iN;
    g_iMSprawdzonej = iM;
}

} // namespace

EKSPORT(strona_pamiec) char* strona_pamiec(std::size_t ile)
{
    return static_cast<char*>(std::malloc(ile == 0 ? 1 : ile));
}

// Gives back what strona_pamiec lent, so that an instance that lives long
// (the plot's points asked for again at every new width) does not grow.
EKSPORT(strona_zwolnij) void strona_zwolnij(char* p)
{
    std::free(p);
}

// One press of the button; returns its outcome (strona_nazwa_wyniku names
// it), and its message is the Polish one until strona_opisz_wynik asks for
// another language. The module is instantiated afresh for every press, so
// the settings start at 0 as in a window just opened. The dlNazwa bytes at
// pNazwa are the name field's (none: no name, as a worker that leaves both
// arguments out gets); a name the rule refuses is the press's ZLA_NAZWA,
// checked after the multiplier.
EKSPORT(strona_generuj) int strona_generuj(int iWybor, const char* pPoziomy, DWORD dlPoziomy, const char* pMnoznik,
                                           DWORD dlMnoznik, int iForma, const char* pNazwa, DWORD dlNazwa)
{
    const Forma* pForma = jest_forma(iForma) ? forma_strony(iForma) : FORMY[0];
    g_iWynik = -1;
    const WynikNacisniecia wynik =
        nacisnij(nullptr, wybor_rdzenia(iWybor), pPoziomy, dlPoziomy, pMnoznik, dlMnoznik, nullptr, pForma, pNazwa, dlNazwa);
    g_iWynik = wynik;
    // These come only after the curve's checks have passed.
    if (fast == SZYBKOSC_KRZYWEJ &&
        (wynik == WYNIK_ZAPISANA || wynik == WYNIK_NIE_ZAPISANA || wynik == WYNIK_ZA_MALO_PAMIECI))
        zapamietaj_sprawdzona(liczba, liczba2);
    opisz_wynik(JEZYK_PL);
    return wynik;
}

// The catalogue's languages, by their codes ("en", "pl"), for the page to ask
// for its message in the one it shows.
EKSPORT(strona_ile_jezykow) int strona_ile_jezykow()
{
    return ILE_JEZYKOW;
}

EKSPORT(strona_kod_jezyka) const char* strona_kod_jezyka(int iJezyk)
{
    return iJezyk == JEZYK_PL ? "pl" : iJezyk == JEZYK_EN ? "en" : "";
}

// The last press's message in language iJezyk, in place of the one
// strona_komunikat gives.
EKSPORT(strona_opisz_wynik) void strona_opisz_wynik(int iJezyk)
{
    if (iJezyk >= 0 && iJezyk < ILE_JEZYKOW)
        opisz_wynik(iJezyk);
}

EKSPORT(strona_nazwa_wyniku) const char* strona_nazwa_wyniku(int iWynik)
{
    return iWynik >= 0 && iWynik < ILE_WYNIKOW ? NAZWY_WYNIKOW[iWynik] : "";
}

EKSPORT(strona_ile_wynikow) int strona_ile_wynikow()
{
    return ILE_WYNIKOW;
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

// The name the last press's table is downloaded under, as quorvel-cli names
// its output when none is given: the form's file, a named include's own.
EKSPORT(strona_nazwa_pliku) const char* strona_nazwa_pliku()
{
    return domyslny_plik_tabeli(pFormaTabeli, szNazwaTabeli);
}

EKSPORT(strona_dlugosc_pliku) std::size_t strona_dlugosc_pliku()
{
    return static_cast<std::size_t>(g_ullPlik);
}

// The speeds, for the page's list and its address: the list item, the word
// and the formula (zero-terminated UTF-8) of row k.
EKSPORT(strona_ile_szybkosci) int strona_ile_szybkosci()
{
    return ILE_SZYBKOSCI_STRONY;
}

EKSPORT(strona_pozycja_szybkosci) const char* strona_pozycja_szybkosci(int k)
{
    return szybkosc_z_listy(k) != nullptr ? szybkosc_z_listy(k)->szPozycjaListy : "";
}

EKSPORT(strona_slowo_szybkosci) const char* strona_slowo_szybkosci(int k)
{
    return szybkosc_z_listy(k) != nullptr ? szybkosc_z_listy(k)->szSlowo : "";
}

EKSPORT(strona_wzor_szybkosci) const char* strona_wzor_szybkosci(int k)
{
    return szybkosc_z_listy(k) != nullptr ? szybkosc_z_listy(k)->szWzor : "";
}

// The speed's constant and power (value = constant × i^power × m), for the
// page's help in choosing a curve: the largest level and multiplier that fit.
EKSPORT(strona_stala_szybkosci) int strona_stala_szybkosci(int k)
{
    return szybkosc_z_listy(k) != nullptr ? static_cast<int>(szybkosc_z_listy(k)->iStala) : 0;
}

EKSPORT(strona_potega_szybkosci) int strona_potega_szybkosci(int k)
{
    return szybkosc_z_listy(k) != nullptr ? static_cast<int>(szybkosc_z_listy(k)->iPotega) : 0;
}

// The forms, for the page's list, its address and the download's name: the
// name and the file of row k (zero-terminated).
EKSPORT(strona_ile_form) int strona_ile_form()
{
    return ile_form_dla(POKAZ_STRONA);
}

EKSPORT(strona_nazwa_formy) const char* strona_nazwa_formy(int k)
{
    return jest_forma(k) ? forma_strony(k)->szNazwa : "";
}

EKSPORT(strona_plik_formy) const char* strona_plik_formy(int k)
{
    return jest_forma(k) ? forma_strony(k)->szDomyslnyPlik : "";
}

// The rule of the name field, for the page to tell a name it refuses as it
// is typed: 1 when the dlNazwa bytes at pNazwa are a name (or none, an empty
// field), 0 otherwise; and the longest name, for the field's maxlength.
EKSPORT(strona_nazwa_poprawna) int strona_nazwa_poprawna(const char* pNazwa, DWORD dlNazwa)
{
    char szNazwa[NAJDLUZSZA_NAZWA_TABELI + 1];
    return nazwa_z_pola(pNazwa, dlNazwa, szNazwa) ? 1 : 0;
}

EKSPORT(strona_najdluzsza_nazwa) int strona_najdluzsza_nazwa()
{
    return static_cast<int>(NAJDLUZSZA_NAZWA_TABELI);
}

// The settings the press left, for the preview, the plot and the pieces.
EKSPORT(strona_szybkosc) int strona_szybkosc()
{
    return szybkosc_strony(fast);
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
    iSzybkosc = szybkosc_rdzenia(iSzybkosc);
    return jest_szybkosc(iSzybkosc) ? wartosc_poziomu_tabeli(iSzybkosc, i, iM) : 0;
}

// 1 when every value of a table (speed, N, m) fits a Pawn cell: the plot's
// reading, with the speeds compared, gives a speed's value at a level only
// where it does, the values never falling as the level rises.
EKSPORT(strona_miesci_sie) int strona_miesci_sie(int iSzybkosc, int iN, int iM)
{
    return miesci_sie_strony(szybkosc_rdzenia(iSzybkosc), iN, iM);
}

int szybkosc_rdzenia(int iSzybkosc)
{
    if (iSzybkosc == ILE_SZYBKOSCI_STRONY + 1)
        return SZYBKOSC_KRZYWEJ;
    return wiersz_szybkosci(POKAZ_STRONA, iSzybkosc - 1) + 1;
}

int wybor_rdzenia(int iWybor)
{
    if (iWybor == ILE_SZYBKOSCI_STRONY)
        return WYBOR_KRZYWEJ;
    return wiersz_szybkosci(POKAZ_STRONA, iWybor);
}

int miesci_sie_strony(int iSzybkosc, int iN, int iM)
{
    if (iSzybkosc != SZYBKOSC_KRZYWEJ)
        return tabela_miesci_sie(iSzybkosc, iN, iM);
    if (g_bSprawdzona && iN == g_iNSprawdzonej && iM == g_iMSprawdzonej && jest_krzywa())
        return 1;
    const int bMiesci = tabela_miesci_sie(iSzybkosc, iN, iM);
    if (bMiesci)
        zapamietaj_sprawdzona(iN, iM);
    return bMiesci;
}

int wartosc_strony(int iSzybkosc, int i, int iN, int iM)
{
    if (iSzybkosc != SZYBKOSC_KRZYWEJ)
        return wartosc_poziomu_tabeli(iSzybkosc, i, iM);
    long long v = 0;
    int bPoza = 0;
    if (!jest_krzywa() || i < 0 || iN < 0 || iM < 0 ||
        wartosc_krzywej(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(iN), static_cast<std::uint32_t>(iM),
                        &v, &bPoza) != WARTOSC_JEST)
        return -1;
    return v < 0 ? -1 : v > MAKS_KOMORKI ? static_cast<int>(MAKS_KOMORKI) : static_cast<int>(v);
}

// The length of the text, before its first byte, under the name field's
// dlNazwa bytes at pNazwa (none: no name); -1 for a table that does not fit
// or a name the rule refuses.
EKSPORT(strona_dlugosc_tekstu) long long strona_dlugosc_tekstu(int iSzybkosc, int iN, int iM, int iForma,
                                                               const char* pNazwa, DWORD dlNazwa)
{
    char szNazwa[NAJDLUZSZA_NAZWA_TABELI + 1];
    iSzybkosc = szybkosc_rdzenia(iSzybkosc);
    if (!miesci_sie_strony(iSzybkosc, iN, iM) || !jest_forma(iForma) || !forma_miesci(forma_strony(iForma), iN) ||
        !nazwa_z_pola(pNazwa, dlNazwa, szNazwa))
        return -1;
    return static_cast<long long>(dlugosc_tekstu_tabeli(iSzybkosc, iN, iM, forma_strony(iForma), szNazwa));
}

// The text of a table that fits, a piece at a time, under the name as
// above: 1 once started, 0 for a table that does not fit or a name refused.
EKSPORT(strona_zacznij_kawalki) int strona_zacznij_kawalki(int iSzybkosc, int iN, int iM, int iForma,
                                                           const char* pNazwa, DWORD dlNazwa)
{
    char szNazwa[NAJDLUZSZA_NAZWA_TABELI + 1];
    iSzybkosc = szybkosc_rdzenia(iSzybkosc);
    if (!miesci_sie_strony(iSzybkosc, iN, iM) || !jest_forma(iForma) || !forma_miesci(forma_strony(iForma), iN) ||
        !nazwa_z_pola(pNazwa, dlNazwa, szNazwa))
        return 0;
    zacznij_tekst_tabeli(&g_tekst, iSzybkosc, iN, iM, forma_strony(iForma), szNazwa);
    return 1;
}

EKSPORT(strona_kawalek) std::size_t strona_kawalek(char* pCel, std::size_t ile)
{
    return nastepny_blok_tabeli(&g_tekst, pCel, ile);
}

// The own curve. strona_ustaw_krzywa reads a formula (UTF-8 bytes) and
// makes it the curve of this instance: WZOR_DOBRY (0), or why it cannot be
// read (strona_nazwa_bledu_wzoru names it, strona_opis_bledu_wzoru says it
// in Polish) with the character it went wrong at in strona_znak_bledu_wzoru,
// so the page can point at it while the formula is typed. A press of the
// list's item strona_wybor_krzywej then makes its table, and the settings it
// leaves have strona_szybkosc() == strona_szybkosc_krzywej(), which
// strona_wartosc, strona_dlugosc_tekstu and strona_zacznij_kawalki take as
// they take a speed.
//
// The worker reads the formula of the table shown again before each request
// about it; the same formula as the curve already read is kept as it is, so
// that what has been checked of it stays known.
EKSPORT(strona_ustaw_krzywa) int strona_ustaw_krzywa(const char* pWzor, DWORD dlWzor)
{
    const std::string wzor(pWzor == nullptr ? "" : pWzor, pWzor == nullptr ? 0 : dlWzor);
    if (jest_krzywa() && !sa_wlasne_wartosci() && g_iBladWzoru == WZOR_DOBRY && wzor == g_wzor)
        return WZOR_DOBRY;
    g_bSprawdzona = false;
    g_wzor = wzor;
    g_iBladWzoru = ustaw_krzywa(pWzor, dlWzor, &g_iZnakBleduWzoru);
    return g_iBladWzoru;
}

// The table (N, m) of the curve read, which the press of the table shown has
// checked: a request about that table says so, so that a worker started
// afresh after a large press does not walk every level again for the
// table's plot, preview and pieces (kept until another formula is read).
EKSPORT(strona_krzywa_sprawdzona) void strona_krzywa_sprawdzona(int iN, int iM)
{
    if (jest_krzywa() && g_iBladWzoru == WZOR_DOBRY && iN >= 0 && iM >= 0)
        zapamietaj_sprawdzona(iN, iM);
}

// Why the formula read last cannot be read, as quorvel-cli words it (the
// character, then the reason), in language iJezyk, in place of the message
// strona_komunikat gives: the page says it under the formula field and as
// its press's refusal in the language it speaks. Nothing for a formula read.
EKSPORT(strona_opisz_blad_wzoru) void strona_opisz_blad_wzoru(int iJezyk)
{
    zacznij_komunikat();
    if (g_iBladWzoru > WZOR_DOBRY && g_iBladWzoru < ILE_BLEDOW_WZORU && iJezyk >= 0 && iJezyk < ILE_JEZYKOW) {
        const std::string znak = std::to_string(g_iZnakBleduWzoru);
        dopisz_tekst(wstaw(TEKSTY[iJezyk][TEKST_BLAD_WE_WZORZE],
                           {znak.c_str(), slowa_bledu_wzoru(g_iBladWzoru, iJezyk).c_str()}));
    }
    zakoncz_komunikat();
}

EKSPORT(strona_znak_bledu_wzoru) int strona_znak_bledu_wzoru()
{
    return static_cast<int>(g_iZnakBleduWzoru);
}

EKSPORT(strona_ile_bledow_wzoru) int strona_ile_bledow_wzoru()
{
    return ILE_BLEDOW_WZORU;
}

EKSPORT(strona_nazwa_bledu_wzoru) const char* strona_nazwa_bledu_wzoru(int iBlad)
{
    return iBlad >= 0 && iBlad < ILE_BLEDOW_WZORU ? NAZWY_BLEDOW_WZORU[iBlad] : "";
}

EKSPORT(strona_opis_bledu_wzoru) const char* strona_opis_bledu_wzoru(int iBlad)
{
    static std::string slowa;
    slowa = slowa_bledu_wzoru(iBlad, JEZYK_PL);
    return slowa.c_str();
}

EKSPORT(strona_wybor_krzywej) int strona_wybor_krzywej()
{
    return ILE_SZYBKOSCI_STRONY;
}

EKSPORT(strona_szybkosc_krzywej) int strona_szybkosc_krzywej()
{
    return ILE_SZYBKOSCI_STRONY + 1;
}

EKSPORT(strona_najdluzszy_wzor) int strona_najdluzszy_wzor()
{
    return NAJDLUZSZY_WZOR;
}

// The curve's value at level i of a table (N, m), before any check: for the
// comparison and for the target field, which tries multipliers. Past 64 bits
// it is held at the nearest 64-bit bound; -2^63 stands for no value.
EKSPORT(strona_wartosc_krzywej) long long strona_wartosc_krzywej(int i, int iN, int iM)
{
    if (!jest_krzywa() || i < 0 || iN < 0 || iM < 0)
        return -0x7FFFFFFFFFFFFFFFLL - 1;
    long long v = 0;
    int bPoza = 0;
    const int stan = wartosc_krzywej(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(iN),
                                     static_cast<std::uint32_t>(iM), &v, &bPoza);
    if (stan == WARTOSC_BRAK || stan == WARTOSC_NIEOBLICZALNA)
        return -0x7FFFFFFFFFFFFFFFLL - 1;
    return stan == WARTOSC_OGROMNA ? 0x7FFFFFFFFFFFFFFFLL : v;
}

// The curve's checks for a table (N, m) without a press: the outcome
// (ZAPISANA when every level passes) and, for a refusal, its message in
// strona_komunikat and its level in strona_poziom_odmowy; strona_opisz_sprawdzenie
// words it again in another language.
std::uint32_t g_iPoziomOdmowy;
SprawdzenieKrzywej g_sprawdzenie{WYNIK_ZAPISANA, 0, 0, 0, 0};

EKSPORT(strona_sprawdz_krzywa) int strona_sprawdz_krzywa(int iN, int iM)
{
    if (!jest_krzywa() || iN < 0 || iM < 0 || iN >= MAKS_KOMORKI) {
        g_sprawdzenie = SprawdzenieKrzywej{WYNIK_ZLE_POZIOMY, 0, 0, 0, 0};
        return WYNIK_ZLE_POZIOMY;
    }
    const SprawdzenieKrzywej s = sprawdz_krzywa(iN, iM);
    g_iPoziomOdmowy = s.iPoziom;
    g_sprawdzenie = s;
    zacznij_komunikat();
    if (s.wynik != WYNIK_ZAPISANA)
        dopisz_tekst(slowa_odmowy(s.wynik, JEZYK_PL, s));
    zakoncz_komunikat();
    return s.wynik;
}

// The last strona_sprawdz_krzywa's refusal in language iJezyk, in place of
// the message strona_komunikat gives (nothing where every level passed).
EKSPORT(strona_opisz_sprawdzenie) void strona_opisz_sprawdzenie(int iJezyk)
{
    zacznij_komunikat();
    if (g_sprawdzenie.wynik != WYNIK_ZAPISANA && iJezyk >= 0 && iJezyk < ILE_JEZYKOW)
        dopisz_tekst(slowa_odmowy(g_sprawdzenie.wynik, iJezyk, g_sprawdzenie));
    zakoncz_komunikat();
}

EKSPORT(strona_poziom_odmowy) int strona_poziom_odmowy()
{
    return static_cast<int>(g_iPoziomOdmowy);
}

// The own values ("Own values" in the page's list, after the own curve's
// item): strona_ustaw_wartosci reads the field's UTF-8 bytes, whole numbers
// parted by commas, level 0 first, as quorvel-cli --values does, and makes
// them this instance's own curve: LISTA_DOBRA (0), or why not, with the
// 1-based item in strona_pozycja_bledu_wartosci and the words, naming it, from
// strona_opisz_blad_wartosci. A press of strona_wybor_krzywej() then makes
// their table: its highest level is strona_ile_wartosci() less one, and its
// multiplier 0, which counts for nothing. The same list as the one set is
// kept as it is, as the formula is.
namespace {

int g_iBladWartosci = LISTA_DOBRA;
std::size_t g_iPozycjaBleduWartosci;
std::string g_pozycjaBleduWartosci;
std::string g_wartosci;

} // namespace

EKSPORT(strona_ustaw_wartosci) int strona_ustaw_wartosci(const char* pLista, DWORD dlLista)
{
    const std::string lista(pLista == nullptr ? "" : pLista, pLista == nullptr ? 0 : dlLista);
    if (sa_wlasne_wartosci() && g_iBladWartosci == LISTA_DOBRA && lista == g_wartosci)
        return LISTA_DOBRA;
    g_bSprawdzona = false;
    g_wartosci = lista;
    // A formula read after these is read afresh.
    g_wzor.clear();
    const char* pPozycja = lista.data();
    std::size_t dlPozycji = 0;
    g_iBladWartosci = ustaw_liste_wartosci(lista.data(), lista.size(), &g_iPozycjaBleduWartosci, &pPozycja, &dlPozycji);
    // The item as the message shows it: without the spaces around it.
    std::size_t a = 0, b = dlPozycji;
    while (a < b && (pPozycja[a] == ' ' || pPozycja[a] == '\t'))
        ++a;
    while (b > a && (pPozycja[b - 1] == ' ' || pPozycja[b - 1] == '\t'))
        --b;
    g_pozycjaBleduWartosci.assign(pPozycja + a, b - a);
    return g_iBladWartosci;
}

EKSPORT(strona_ile_wartosci) int strona_ile_wartosci()
{
    return sa_wlasne_wartosci() ? static_cast<int>(ile_wlasnych_wartosci()) : 0;
}

EKSPORT(strona_pozycja_bledu_wartosci) int strona_pozycja_bledu_wartosci()
{
    return static_cast<int>(g_iPozycjaBleduWartosci);
}

// Why the list read last cannot be read, in language iJezyk, into
// strona_komunikat: the field's note and its press's refusal.
EKSPORT(strona_opisz_blad_wartosci) void strona_opisz_blad_wartosci(int iJezyk)
{
    zacznij_komunikat();
    if (iJezyk >= 0 && iJezyk < ILE_JEZYKOW && g_iBladWartosci != LISTA_DOBRA) {
        const std::string pozycja = std::to_string(g_iPozycjaBleduWartosci);
        const char* const* teksty = TEKSTY[iJezyk];
        if (g_iBladWartosci == LISTA_PUSTA_POZYCJA)
            dopisz_tekst(wstaw(teksty[TEKST_WARTOSCI_STRONY_PUSTA], {pozycja.c_str()}));
        else if (g_iBladWartosci == LISTA_NIE_LICZBA)
            dopisz_tekst(wstaw(teksty[TEKST_WARTOSCI_STRONY_NIE_LICZBA], {pozycja.c_str(),
                                                                          g_pozycjaBleduWartosci.c_str()}));
        else if (g_iBladWartosci == LISTA_ZA_DLUGA)
            dopisz_tekst(teksty[TEKST_WARTOSCI_STRONY_ZA_DLUGIE]);
        else
            dopisz_tekst(teksty[TEKST_ZA_MALO_PAMIECI]);
    }
    zakoncz_komunikat();
}
