// libFuzzer target: arbitrary bytes become the terminal program's command
// line, each argument ended by a zero byte (the last one may end with the
// input). A model of the command line of its own says what quorvel-cli must
// make of it: help, the version, which usage error about which argument, or a
// press with which list item, field texts, table name and output. parsuj_argumenty must
// give exactly that; the press is then run as quorvel-cli runs it, through the
// test platform operations in the private folder, and checked against the
// model of the press.
//
// The output file stays inside the private folder: only the last component
// of the name given is taken, and one that could not be a file of its own
// there becomes tabela.txt.
#include "argumenty.h"
#include "katalog_tekstow.h"
#include "model.h"
#include "przypadki_danych.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Leaves room for ".<pid>-<try>.tmp" within a file name's 255 bytes.
const std::size_t NAJDLUZSZA_NAZWA = 200;

// What a usage error is about, or where a value comes from: argument
// iArgument (1 is the first one given), from byte iOd on.
struct Miejsce {
    int iArgument = 0;
    std::size_t iOd = 0;
};

struct Przewidziane {
    int iWynik = URUCHOM;
    std::string blad; // a usage error's text, UTF-8
    Miejsce co;       // and what it is about
    const char* szBrakujaca = nullptr; // or the option it names as missing
    int iWybor = -1;
    int iForma = 0;
    std::string poziomy, mnoznik, wyjscie = "tabela.txt";
    bool bNazwa = false;
    std::string nazwa;
    Miejsce krzywa; // where --curve's formula was given, if it was
    Miejsce wartosci; // where --values' list was given, if it was (read after the command line)
};

enum { SZYBKOSC, POZIOMY, MNOZNIK, WYJSCIE, POMOC_OPCJA, WERSJA_OPCJA, FORMA, NAZWA, KRZYWA, WARTOSCI };

// The forms and the speeds of the tests' table (przypadki.json).
const int ILE_FORM_DANYCH = sizeof FORMY_DANYCH / sizeof FORMY_DANYCH[0];
const int ILE_SZYBKOSCI_DANYCH = sizeof SZYBKOSCI_DANYCH / sizeof SZYBKOSCI_DANYCH[0];

// "fast, normal albo slow", "pawn, include, csv albo json": the rows the
// terminal offers.
template <class T>
std::string wyliczenie(const T* wiersze, int ile, const char* T::*pole)
{
    std::vector<const char*> slowa;
    for (int k = 0; k < ile; ++k)
        if (wiersze[k].bTerminal)
            slowa.push_back(wiersze[k].*pole);
    std::string w;
    for (std::size_t k = 0; k < slowa.size(); ++k)
        w += std::string(k == 0 ? "" : k + 1 == slowa.size() ? katalog::PL_ALBO : ", ") + slowa[k];
    return w;
}

// The options as the help text lists them: long name, short letter, and
// whether a value follows.
struct OpisOpcji {
    int iOpcja;
    bool bWartosc;
};
const std::map<std::string, OpisOpcji> DLUGIE = {
    {"speed", {SZYBKOSC, true}},     {"levels", {POZIOMY, true}}, {"multiplier", {MNOZNIK, true}},
    {"output", {WYJSCIE, true}},     {"help", {POMOC_OPCJA, false}}, {"version", {WERSJA_OPCJA, false}},
    {"format", {FORMA, true}},       {"name", {NAZWA, true}},     {"curve", {KRZYWA, true}},
    {"values", {WARTOSCI, true}},
};
const std::map<char, OpisOpcji> KROTKIE = {
    {'s', {SZYBKOSC, true}}, {'l', {POZIOMY, true}}, {'m', {MNOZNIK, true}},
    {'o', {WYJSCIE, true}},  {'h', {POMOC_OPCJA, false}}, {'V', {WERSJA_OPCJA, false}},
    {'f', {FORMA, true}},    {'n', {NAZWA, true}},        {'c', {KRZYWA, true}},
    {'v', {WARTOSCI, true}},
};

Przewidziane blad_uzycia(const std::string& szTekst, int iArgument, std::size_t iOd = 0)
{
    Przewidziane p;
    p.iWynik = BLAD_UZYCIA;
    p.blad = szTekst;
    p.co.iArgument = iArgument;
    p.co.iOd = iOd;
    return p;
}

// Whether a formula names the multiplier: m standing alone, neither part of a
// longer name (max, min, mod) nor of a number. Asked only of a formula the
// program reads, where such an m is the variable.
bool nazywa_m(const std::string& wzor)
{
    const auto czesc_nazwy = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    for (std::size_t k = 0; k < wzor.size(); ++k)
        if (wzor[k] == 'm' && (k == 0 || !czesc_nazwy(wzor[k - 1])) &&
            (k + 1 == wzor.size() || !czesc_nazwy(wzor[k + 1])))
            return true;
    return false;
}

// The command line read from left to right; the first thing wrong ends it,
// except an unknown speed, which is told once every argument has been read.
Przewidziane przewiduj(const std::vector<std::string>& argumenty)
{
    std::map<int, std::string> wartosci; // option -> its value
    std::map<int, Miejsce> skad;         // option -> where its value was given
    std::map<int, int> gdzie;            // option -> the argument that gave it
    const int ile = static_cast<int>(argumenty.size());
    for (int k = 1; k < ile; ++k) {
        const std::string& a = argumenty[k];
        OpisOpcji opcja{};
        bool bWartoscWArgumencie = false;
        std::size_t iOdWartosci = 0;
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            const std::size_t rowna = a.find('=');
            const auto znaleziona = DLUGIE.find(a.substr(2, rowna == std::string::npos ? std::string::npos : rowna - 2));
            if (znaleziona == DLUGIE.end())
                return blad_uzycia("nieznana opcja", k);
            opcja = znaleziona->second;
            if (rowna != std::string::npos) {
                bWartoscWArgumencie = true;
                iOdWartosci = rowna + 1;
            }
        } else if (a.size() >= 2 && a[0] == '-' && a[1] != '-') {
            const auto znaleziona = KROTKIE.find(a[1]);
            if (znaleziona == KROTKIE.end())
                return blad_uzycia("nieznana opcja", k);
            opcja = znaleziona->second;
            if (a.size() > 2) {
                bWartoscWArgumencie = true;
                iOdWartosci = 2;
            }
        } else {
            // Not an option: "", "-", "--" and anything without a dash.
            return blad_uzycia("nadmiarowy argument", k);
        }

        const int iOpcji = k;
        Miejsce miejsce;
        if (bWartoscWArgumencie) {
            if (!opcja.bWartosc)
                return blad_uzycia("opcja nie przyjmuje wartości", iOpcji);
            miejsce = {k, iOdWartosci};
        } else if (opcja.bWartosc) {
            if (k + 1 == ile)
                return blad_uzycia("opcja wymaga wartości", iOpcji);
            miejsce = {++k, 0};
        }
        const std::string wartosc = opcja.bWartosc ? argumenty[miejsce.iArgument].substr(miejsce.iOd) : "";
        if (opcja.iOpcja == WYJSCIE && wartosc.empty())
            return blad_uzycia("opcja wymaga wartości", iOpcji);
        if (skad.count(opcja.iOpcja))
            return blad_uzycia("opcja podana dwa razy", iOpcji);
        skad[opcja.iOpcja] = miejsce;
        wartosci[opcja.iOpcja] = wartosc;
        gdzie[opcja.iOpcja] = iOpcji;
    }

    Przewidziane p;
    if (skad.count(SZYBKOSC) && skad.count(KRZYWA))
        return blad_uzycia("--speed albo --curve, nie obie", std::max(gdzie[SZYBKOSC], gdzie[KRZYWA]));
    if (skad.count(WARTOSCI)) {
        // The own values in place of the other two, and with no multiplier.
        for (int iInna : {SZYBKOSC, KRZYWA})
            if (skad.count(iInna))
                return blad_uzycia(std::string(iInna == SZYBKOSC ? "--speed" : "--curve") + " albo --values, nie obie",
                                   std::max(gdzie[iInna], gdzie[WARTOSCI]));
        if (skad.count(MNOZNIK))
            return blad_uzycia("--multiplier nie idzie z --values (warto\u015bci s\u0105 tabel\u0105, jak j\u0105 "
                               "napisano)",
                               gdzie[MNOZNIK]);
        p.wartosci = skad[WARTOSCI];
    }
    if (skad.count(SZYBKOSC)) {
        const std::string& s = wartosci[SZYBKOSC];
        for (int k = 0; k < ILE_SZYBKOSCI_DANYCH; ++k)
            if (s == SZYBKOSCI_DANYCH[k].szSlowo && SZYBKOSCI_DANYCH[k].bTerminal)
                p.iWybor = k;
        if (p.iWybor < 0)
            return blad_uzycia("nieznana szybkość (" +
                                   wyliczenie(SZYBKOSCI_DANYCH, ILE_SZYBKOSCI_DANYCH, &SzybkoscDanych::szSlowo) + ")",
                               skad[SZYBKOSC].iArgument, skad[SZYBKOSC].iOd);
    }
    if (skad.count(FORMA)) {
        p.iForma = -1;
        for (int k = 0; k < ILE_FORM_DANYCH; ++k)
            if (wartosci[FORMA] == FORMY_DANYCH[k].szNazwa && FORMY_DANYCH[k].bTerminal)
                p.iForma = k;
        if (p.iForma < 0)
            return blad_uzycia("nieznany format (" + wyliczenie(FORMY_DANYCH, ILE_FORM_DANYCH, &FormaDanych::szNazwa) +
                                   ")",
                               skad[FORMA].iArgument, skad[FORMA].iOd);
    }
    if (skad.count(NAZWA)) {
        const std::string& s = wartosci[NAZWA];
        bool dobra = !s.empty() && s.size() <= 15;
        for (std::size_t k = 0; k < s.size(); ++k) {
            const char c = s[k];
            const bool litera = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            dobra = dobra && (litera || (k > 0 && c >= '0' && c <= '9'));
        }
        if (!dobra)
            return blad_uzycia("niepoprawna nazwa (od 1 do 15 liter A-Z, a-z i cyfr, na początku litera; nazwy różne tylko wielkością liter mają wspólne MAX_..._LEVEL)",
                               skad[NAZWA].iArgument, skad[NAZWA].iOd);
        p.bNazwa = true;
        p.nazwa = s;
    }
    if (skad.count(KRZYWA)) {
        // Whether the formula reads is the curve's cases' to tell (tests/cli);
        // here, that a curve is the list's item after the speeds, and that
        // an unreadable one is a usage error about the formula itself.
        p.iWybor = ILE_SZYBKOSCI_DANYCH;
        p.krzywa = skad[KRZYWA];
    }
    p.wyjscie = FORMY_DANYCH[p.iForma].szPlik;
    // A named include's own file: the name in lower case.
    if (p.bNazwa && std::string(FORMY_DANYCH[p.iForma].szNazwa) == "include") {
        p.wyjscie = p.nazwa + ".inc";
        for (char& c : p.wyjscie)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (skad.count(POMOC_OPCJA))
        p.iWynik = POMOC;
    else if (skad.count(WERSJA_OPCJA))
        p.iWynik = WERSJA;
    if (skad.count(POZIOMY))
        p.poziomy = wartosci[POZIOMY];
    if (skad.count(MNOZNIK))
        p.mnoznik = wartosci[MNOZNIK];
    if (skad.count(WYJSCIE))
        p.wyjscie = wartosci[WYJSCIE];
    // A press that is to run with a speed or a curve needs its levels, and
    // its multiplier where the speed or the formula takes one.
    if (p.iWynik == URUCHOM && p.iWybor >= 0) {
        const char* szBrakujaca = !skad.count(POZIOMY) ? "--levels"
                                  : !skad.count(MNOZNIK) && (!skad.count(KRZYWA) || nazywa_m(wartosci[KRZYWA]))
                                      ? "--multiplier"
                                      : nullptr;
        if (szBrakujaca != nullptr) {
            const Miejsce krzywa = p.krzywa;
            p = blad_uzycia("brak opcji", 0);
            p.szBrakujaca = szBrakujaca;
            p.krzywa = krzywa;
        }
    }
    return p;
}

const char* nazwa_wyniku(int iWynik)
{
    switch (iWynik) {
    case URUCHOM:
        return "a press";
    case POMOC:
        return "help";
    case WERSJA:
        return "the version";
    case BLAD_UZYCIA:
        return "a usage error";
    }
    return "no known result";
}

std::string opis_linii(const std::vector<std::string>& argumenty)
{
    std::string opis;
    for (std::size_t k = 1; k < argumenty.size(); ++k)
        opis += " [" + argumenty[k] + "]";
    return opis;
}

std::string nazwa_w_folderze(const std::string& wyjscie)
{
    const std::size_t ukosnik = wyjscie.rfind('/');
    const std::string nazwa = ukosnik == std::string::npos ? wyjscie : wyjscie.substr(ukosnik + 1);
    if (nazwa.empty() || nazwa == "." || nazwa == ".." || nazwa.size() > NAJDLUZSZA_NAZWA)
        return "tabela.txt";
    return nazwa;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    // The model words its usage errors in Polish, as a Polish user reads them.
    iJezykTerminala = JEZYK_PL;
    // Each argument in a block of its own of exactly its size, so that a read
    // past its end is reported by AddressSanitizer.
    std::vector<std::string> argumenty{"quorvel-cli"};
    std::vector<std::unique_ptr<char[]>> teksty;
    const char* p = reinterpret_cast<const char*>(dane);
    const char* koniec = p + rozmiar;
    while (p < koniec) {
        const char* zero = static_cast<const char*>(std::memchr(p, 0, static_cast<std::size_t>(koniec - p)));
        const std::size_t dlugosc = static_cast<std::size_t>((zero ? zero : koniec) - p);
        argumenty.emplace_back(p, dlugosc);
        teksty.emplace_back(new char[dlugosc + 1]);
        std::memcpy(teksty.back().get(), p, dlugosc);
        teksty.back()[dlugosc] = '\0';
        p = zero ? zero + 1 : koniec;
    }
    char program[] = "quorvel-cli";
    std::vector<char*> argv{program};
    for (auto& t : teksty)
        argv.push_back(t.get());
    const int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);

    const Przewidziane o = przewiduj(argumenty);
    Argumenty a;
    std::string blad;
    const char* szCo = nullptr;
    const int iWynik = parsuj_argumenty(argc, argv.data(), &a, &blad, &szCo);
    const std::string linia = opis_linii(argumenty);
    const bool bBladWzoru =
        blad.compare(0, std::strlen("b\u0142\u0105d we wzorze przy znaku "), "b\u0142\u0105d we wzorze przy znaku ") == 0;
    // A formula that cannot be read is told before a missing option.
    if (o.krzywa.iArgument != 0 && iWynik == BLAD_UZYCIA &&
        (o.iWynik != BLAD_UZYCIA || (o.szBrakujaca != nullptr && bBladWzoru))) {
        if (!bBladWzoru || szCo != argv[o.krzywa.iArgument] + o.krzywa.iOd || a.iZnakWzoru == 0)
            niezgodnosc("the usage error \"" + blad + "\" is not one of the formula's for" + linia);
        return 0;
    }
    if (iWynik != o.iWynik)
        niezgodnosc(std::string(nazwa_wyniku(iWynik)) + " instead of " + nazwa_wyniku(o.iWynik) + " for" + linia);
    if (iWynik == BLAD_UZYCIA) {
        if (blad != o.blad)
            niezgodnosc("usage error \"" + blad + "\" instead of \"" + o.blad + "\" for" + linia);
        if (o.szBrakujaca != nullptr) {
            if (szCo == nullptr || std::strcmp(szCo, o.szBrakujaca) != 0)
                niezgodnosc("the usage error \"" + blad + "\" does not name " + o.szBrakujaca + " for" + linia);
            return 0;
        }
        // The argument as the system gave it, so that the message names it as typed.
        if (szCo != argv[o.co.iArgument] + o.co.iOd)
            niezgodnosc("the usage error \"" + blad + "\" is not about argument " + std::to_string(o.co.iArgument) +
                        " from byte " + std::to_string(o.co.iOd) + " for" + linia);
        return 0;
    }
    if (iWynik != URUCHOM)
        return 0;
    if (a.iWybor != o.iWybor)
        niezgodnosc("list item " + std::to_string(a.iWybor) + " instead of " + std::to_string(o.iWybor) + " for" + linia);
    if (a.szPoziomy != o.poziomy || a.szMnoznik != o.mnoznik)
        niezgodnosc("fields [" + std::string(a.szPoziomy) + "] [" + a.szMnoznik + "] instead of [" + o.poziomy + "] [" +
                    o.mnoznik + "] for" + linia);
    if (a.szWyjscie != o.wyjscie)
        niezgodnosc("output [" + std::string(a.szWyjscie) + "] instead of [" + o.wyjscie + "] for" + linia);
    if (a.iForma != o.iForma)
        niezgodnosc("form " + std::to_string(a.iForma) + " instead of " + std::to_string(o.iForma) + " for" + linia);
    const char* szWartosci = o.wartosci.iArgument != 0 ? argv[o.wartosci.iArgument] + o.wartosci.iOd : nullptr;
    if (a.szWartosci != szWartosci)
        niezgodnosc("--values' list not taken from where it was given for" + linia);
    if ((a.szNazwa != nullptr) != o.bNazwa || (o.bNazwa && a.szNazwa != o.nazwa))
        niezgodnosc("name [" + std::string(a.szNazwa != nullptr ? a.szNazwa : "(none)") + "] instead of [" +
                    (o.bNazwa ? o.nazwa : "(none)") + "] for" + linia);
    // The model of the press knows the Pawn declaration of the speeds; the
    // other forms' texts and the curves have tests of their own against the
    // programs that read them.
    if (o.iForma != 0 || o.krzywa.iArgument != 0 || o.wartosci.iArgument != 0)
        return 0;

    Nacisniecie n;
    n.iWybor = o.iWybor;
    n.poziomy = o.poziomy;
    n.mnoznik = o.mnoznik;
    n.nazwaTabeli = o.nazwa;
    n.bNaWyjscie = o.wyjscie == "-";
    if (!n.bNaWyjscie)
        n.nazwa = nazwa_w_folderze(o.wyjscie);
    sprawdz_nacisniecie(n);
    return 0;
}
