/*
 * Runs one simulated press of the button against the test platform operations and compares the
 * outcome with a prediction worked out separately from the same inputs. sprawdz_nacisniecie
 * empties the private folder, lays down an old table when a file is the target, asks model for the
 * expected message, operations and files, and only then sets the faults in g_stan and presses. The
 * prediction stops at the first bad input, and a press that passes them all goes on to
 * zapis_modelu, which spells out the save step by step. The folder's path is shared state in
 * g_folder, created on first use and reused from input to input. Any difference ends the process
 * through niezgodnosc.
 */
#include "model.h"

#include "operacje_testowe.h"
#include "wzorzec.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

// What the output file holds before a press. A press that does not save must leave exactly these
// bytes, so it differs from an empty or missing file.
const std::string POPRZEDNIA = "new LevelXP[2] = {0,1}";

// Tables of more entries than this are not built here, to keep each input
// quick: for them the test operations refuse the press the one block it asks
// for (bBrakPamieci), so the press must end with the memory message and leave
// the old file.
const unsigned long long NAJWIECEJ_WPISOW_W_PAMIECI = 1000000;

// Empty while there is no private folder. The removal functions act on whatever path stands here.
std::string g_folder;

void oproznij_folder()
{
    DIR* d = opendir(g_folder.c_str());
    if (d == nullptr)
        return;
    // The names are gathered first and deleted after closedir, so the directory does not change
    // while it is being read.
    std::vector<std::string> nazwy;
    while (const dirent* w = readdir(d))
        if (std::strcmp(w->d_name, ".") != 0 && std::strcmp(w->d_name, "..") != 0)
            nazwy.push_back(w->d_name);
    closedir(d);
    for (const auto& nazwa : nazwy) {
        const std::string sciezka = g_folder + "/" + nazwa;
        // unlink refuses a directory, so rmdir is tried next; it removes only an empty one.
        if (unlink(sciezka.c_str()) != 0)
            rmdir(sciezka.c_str());
    }
}

void usun_folder()
{
    // A second call finds the name cleared and does nothing, so an explicit removal and the one at
    // exit can both happen.
    if (g_folder.empty())
        return;
    oproznij_folder();
    rmdir(g_folder.c_str());
    g_folder.clear();
}

// A private folder is named PRZEDROSTEK<process>-<random>.
const char PRZEDROSTEK[] = "quorvel-fuzz-";

// A process that ends on a sanitizer's report, a timeout or the memory limit
// leaves through _Exit, past atexit: the folders of processes that are gone
// are removed by the next run.
void usun_porzucone(const char* szBaza)
{
    DIR* d = opendir(szBaza);
    if (d == nullptr)
        return;
    std::vector<std::string> porzucone;
    // sizeof counts the terminating zero, which a folder's name does not have at that place: 14 -
    // 1 = 13 characters to compare.
    const std::size_t dlugosc = sizeof PRZEDROSTEK - 1;
    while (const dirent* w = readdir(d)) {
        if (std::strncmp(w->d_name, PRZEDROSTEK, dlugosc) != 0)
            continue;
        char* szKoniec = nullptr;
        const long pid = std::strtol(w->d_name + dlugosc, &szKoniec, 10);
        if (szKoniec == w->d_name + dlugosc || *szKoniec != '-' || pid <= 0)
            continue;
        // Signal 0 delivers nothing and only asks whether the process exists. Only ESRCH means it
        // is gone; EPERM means it lives under another user, and its folder stays.
        if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            porzucone.push_back(std::string(szBaza) + "/" + w->d_name);
    }
    closedir(d);
    for (const auto& f : porzucone) {
        // usun_folder works on g_folder alone, so each abandoned path is lent to it and cleared
        // again. This must therefore run before the process's own folder is set, or that path
        // would be lost.
        g_folder = f;
        usun_folder();
    }
}

// The files of the folder and their bytes.
std::map<std::string, std::string> pliki_folderu()
{
    std::map<std::string, std::string> pliki;
    DIR* d = opendir(g_folder.c_str());
    if (d == nullptr)
        niezgodnosc("the private folder is gone");
    while (const dirent* w = readdir(d)) {
        if (std::strcmp(w->d_name, ".") == 0 || std::strcmp(w->d_name, "..") == 0)
            continue;
        // An entry that cannot be opened is still listed, with empty contents, so the comparison
        // sees that it is there.
        std::ifstream f(g_folder + "/" + w->d_name, std::ios::binary);
        std::ostringstream s;
        if (f)
            s << f.rdbuf();
        pliki[w->d_name] = s.str();
    }
    closedir(d);
    return pliki;
}

struct Oczekiwane {
    // The exact text of the one message, in the program's single-byte Polish encoding.
    std::string komunikat;
    int zapisano = 0;
    bool bBrakPamieci = false;
    // The file operations in the order they must be logged, arguments included; empty when the
    // press ends before any.
    std::vector<std::string> przebieg;
    std::map<std::string, std::string> pliki; // the folder afterwards
};

// Digits only, value at most maks; leading zeros count for nothing.
bool liczba_modelu(const std::string& tekst, unsigned long long maks, unsigned long long* wynik)
{
    // An empty text passes as 0, since neither loop finds anything to refuse. For "000123"
    // pierwsza stops at 3 and the value is 123.
    std::size_t pierwsza = 0;
    for (char c : tekst)
        if (c < '0' || c > '9')
            return false;
    while (pierwsza < tekst.size() && tekst[pierwsza] == '0')
        ++pierwsza;
    // Ten significant digits reach at most 9999999999, so v cannot overflow, and a longer number
    // is above both limits in use.
    if (tekst.size() - pierwsza > 10)
        return false;
    unsigned long long v = 0;
    for (std::size_t k = pierwsza; k < tekst.size(); ++k)
        v = v * 10 + static_cast<unsigned long long>(tekst[k] - '0');
    *wynik = v;
    return v <= maks;
}

// A Pawn name of 1 to 15 ASCII letters and digits, a letter first.
bool nazwa_modelu(const std::string& nazwa)
{
    const auto litera = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (nazwa.empty() || nazwa.size() > 15 || !litera(nazwa[0]))
        return false;
    for (char c : nazwa)
        if (!litera(c) && (c < '0' || c > '9'))
            return false;
    return true;
}

unsigned __int128 wartosc_modelu(int szybkosc, unsigned __int128 i, unsigned __int128 m)
{
    return wartosc_szybkosci(szybkosc, i, m);
}

// The save of tekst to standard output or to the file, with n's fault. The
// text goes out in blocks of ROZMIAR_BLOKU bytes; a failed or short write
// ends the save at its first block.
void zapis_modelu(const Nacisniecie& n, const std::string& tekst, Oczekiwane* o)
{
    std::vector<std::string> zapisy;
    // One entry a block, the last with what remains: a text of two and a half blocks gives three
    // writes. The text must not be empty, as front() below needs a first entry.
    for (std::size_t k = 0; k < tekst.size(); k += ROZMIAR_BLOKU)
        zapisy.push_back("zapisz " + std::to_string(std::min(ROZMIAR_BLOKU, tekst.size() - k)));
    const std::size_t pierwszy = std::min(ROZMIAR_BLOKU, tekst.size());
    const std::string zapisz = zapisy.front();
    std::vector<std::string>& p = o->przebieg;
    if (n.bNaWyjscie) {
        // Nothing is logged and no output file is expected when standard output cannot be opened.
        if (n.awaria == AWARIA_OTWARCIA) {
            o->komunikat = "Nie mo\xBFna zapisa\xE6 tabeli na standardowe wyj\x9C" "cie";
            return;
        }
        // Taking the reference creates the entry, so after a failed write the file is expected to
        // exist and be empty.
        std::string &wyjscie = o->pliki[szPlikWyjscia];
        if (n.awaria == AWARIA_ZAPISU || n.awaria == ZAPIS_KROTKI) {
            p = {zapisz};
            if (n.awaria == ZAPIS_KROTKI)
                wyjscie = tekst.substr(0, pierwszy / 2);
            o->komunikat = "Nie mo\xBFna zapisa\xE6 tabeli na standardowe wyj\x9C" "cie";
            return;
        }
        // The other faults are of files only.
        p = zapisy;
        wyjscie = tekst;
        o->zapisano = 1;
        o->komunikat = "Tabela wygenerowana na standardowe wyj\x9C" "cie";
        return;
    }

    const std::string wyjscie = g_folder + "/" + n.nazwa;
    // The temporary file lies beside the target, named after the test process number and the first
    // try.
    const std::string tymczasowy = wyjscie + "." + std::to_string(PID_TESTOWY) + "-1.tmp";
    const std::string zastap = "zastap " + tymczasowy + " " + wyjscie;
    // The attempt to create is logged even when it fails; space is reserved only once the file is
    // open.
    p.push_back("utworz " + tymczasowy);
    if (n.awaria != AWARIA_OTWARCIA)
        p.push_back("zarezerwuj " + std::to_string(tekst.size()));
    bool bZapisany = false;
    switch (n.awaria) {
    case AWARIA_OTWARCIA:
        break;
    case AWARIA_ZAPISU:
    case ZAPIS_KROTKI:
        p.insert(p.end(), {zapisz, "zamknij", "usun " + tymczasowy});
        break;
    case AWARIA_SPLUKANIA:
    // Both faults leave the same trace, because the file is closed even after a failed flush.
    case AWARIA_ZAMKNIECIA:
        p.insert(p.end(), zapisy.begin(), zapisy.end());
        p.insert(p.end(), {"splucz", "zamknij", "usun " + tymczasowy});
        break;
    case ODMOWA_ZASTAPIENIA:
        // A lasting refusal is tried once, with no waiting, and the temporary file is removed.
        p.insert(p.end(), zapisy.begin(), zapisy.end());
        p.insert(p.end(), {"splucz", "zamknij", zastap, "usun " + tymczasowy});
        break;
    case ODMOWY_CHWILOWE: {
        p.insert(p.end(), zapisy.begin(), zapisy.end());
        p.insert(p.end(), {"splucz", "zamknij"});
        // Each refusal that is waited out gives a replace and a wait, and one more replace
        // follows. With 3 refusals the fourth replace succeeds. With a limit of 40, 41 refusals
        // give 40 pairs and a last replace that is refused too, so the temporary file is deleted.
        const int ile = std::min(n.iOdmow, NAJWIECEJ_PONOWIEN_MODELU);
        for (int k = 0; k < ile; ++k)
            p.insert(p.end(), {zastap, "odczekaj 50"});
        p.push_back(zastap);
        bZapisany = n.iOdmow <= NAJWIECEJ_PONOWIEN_MODELU;
        if (!bZapisany)
            p.push_back("usun " + tymczasowy);
        break;
    }
    case BEZ_AWARII:
        p.insert(p.end(), zapisy.begin(), zapisy.end());
        p.insert(p.end(), {"splucz", "zamknij", zastap});
        bZapisany = true;
        break;
    }
    if (bZapisany) {
        // Only the default tabela.txt is said to be beside the program.
        o->zapisano = 1;
        o->pliki[n.nazwa] = tekst;
        o->komunikat = "Tabela wygenerowana poszukaj pliku " + wyjscie;
    } else {
        o->komunikat = "Nie mo\xBFna zapisa\xE6 pliku " + wyjscie;
    }
}

Oczekiwane model(const Nacisniecie& n)
{
    Oczekiwane o;
    // Expected from the start, so each early return below demands the old file unchanged; only a
    // completed save overwrites this entry.
    if (!n.bNaWyjscie)
        o.pliki[n.nazwa] = POPRZEDNIA;
    if (n.iWybor < 0) {
        o.komunikat = "Nie wybra\xB3" "e\x9C rodzaju gry!";
        return o;
    }
    // List items count from 0, speeds from 1.
    const int szybkosc = n.iWybor + 1;
    unsigned long long poziomy = 0, mnoznik = 0;
    // One less than the multiplier's limit, because the table has an entry for level 0 too:
    // 2147483646 levels make 2147483647 entries. The order of these checks decides which message a
    // press with several faults must give.
    if (!liczba_modelu(n.poziomy, 2147483646ull, &poziomy)) {
        o.komunikat = "Nie poprawna ilosc leveli";
        return o;
    }
    if (!liczba_modelu(n.mnoznik, 2147483647ull, &mnoznik)) {
        o.komunikat = "Mno\xBFnik jest do niczego";
        return o;
    }
    if (!n.nazwaTabeli.empty() && !nazwa_modelu(n.nazwaTabeli)) {
        o.komunikat = "Niepoprawna nazwa: od 1 do 15 liter A-Z, a-z i cyfr, na pocz\xB9tku litera";
        return o;
    }
    // Compared in 128 bits, before anything is narrowed, and only for the highest level.
    if (wartosc_modelu(szybkosc, poziomy, mnoznik) > 2147483647u) {
        o.komunikat = "Tabela jest za du\xBF" "a: warto\x9C" "ci przekraczaj\xB9 2147483647";
        return o;
    }
    // 999999 levels are the most that are built, making 1000000 entries. Values that are too large
    // have already been told above, whatever the table's size.
    if (poziomy + 1 > NAJWIECEJ_WPISOW_W_PAMIECI) {
        o.bBrakPamieci = true;
        o.komunikat = "Za ma\xB3o pami\xEA" "ci na tak\xB9 tabel\xEA";
        return o;
    }
    zapis_modelu(n, tabela_wzorcowa(szybkosc, poziomy, mnoznik, n.nazwaTabeli), &o);
    return o;
}

std::string opis_przebiegu(const std::vector<std::string>& przebieg)
{
    std::string opis;
    for (const auto& krok : przebieg)
        opis += "\n    " + krok;
    return opis;
}

} // namespace

const std::string& folder_prywatny()
{
    if (g_folder.empty()) {
        const char* szBaza = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        usun_porzucone(szBaza);
        std::string szablon = std::string(szBaza) + "/" + PRZEDROSTEK + std::to_string(getpid()) + "-XXXXXX";
        // mkdtemp writes the random part over the six X's, so it needs the string's own writable
        // buffer.
        if (mkdtemp(&szablon[0]) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        g_folder = szablon;
        // The folder can be made again after a removal, but the exit handler is registered once.
        static bool bZarejestrowane = false;
        if (!bZarejestrowane)
            std::atexit(usun_folder);
        bZarejestrowane = true;
    }
    return g_folder;
}

// Does not return. abort skips the atexit handlers, so the folder is removed here first; libFuzzer
// reports the abort as a crash of this input.
void niezgodnosc(const std::string& co)
{
    std::fprintf(stderr, "mismatch with the model: %s\n", co.c_str());
    usun_folder();
    std::abort();
}

void sprawdz_nacisniecie(const Nacisniecie& n)
{
    folder_prywatny();
    // Files and test state of the previous input must be gone before this one is prepared, or they
    // would count as this press's doing.
    oproznij_folder();
    zeruj_stan();
    const HWND hOkno = uchwyt_testowy(7);

    // Static because szPlikTabeli and g_stan keep pointers into these strings after this function
    // returns.
    static std::string wyjscie, wyjscieStandardowe;
    wyjscie = g_folder + "/" + n.nazwa;
    wyjscieStandardowe = g_folder + "/" + szPlikWyjscia;
    if (n.bNaWyjscie) {
        szPlikTabeli = nullptr;
    } else {
        szPlikTabeli = wyjscie.c_str();
        // The unnamed stream is closed at the end of the statement, so the old table is in the
        // file before the press.
        std::ofstream(wyjscie, std::ios::binary) << POPRZEDNIA;
    }
    // Worked out before the press, because bBrakPamieci from the model decides whether the test
    // operations refuse the memory.
    const Oczekiwane o = model(n);

    g_stan.szWyjscie = wyjscieStandardowe.c_str();
    g_stan.iWybor = n.iWybor;
    g_stan.teksty[hText] = n.poziomy;
    g_stan.teksty[hText2] = n.mnoznik;
    g_stan.bBrakPamieci = o.bBrakPamieci;
    // One fault sets two switches, for the file and for standard output; the press meets the one
    // that belongs to its target.
    g_stan.bTworzenieZawodzi = n.awaria == AWARIA_OTWARCIA;
    g_stan.bBrakWyjscia = n.awaria == AWARIA_OTWARCIA;
    g_stan.bZapisZawodzi = n.awaria == AWARIA_ZAPISU;
    g_stan.bZapisKrotki = n.awaria == ZAPIS_KROTKI;
    g_stan.bZamkniecieZawodzi = n.awaria == AWARIA_ZAMKNIECIA;
    g_stan.bZastapienieZawodzi = n.awaria == ODMOWA_ZASTAPIENIA;
    g_stan.bSplukanieZawodzi = n.awaria == AWARIA_SPLUKANIA;
    g_stan.iOdmowChwilowych = n.awaria == ODMOWY_CHWILOWE ? n.iOdmow : 0;
    // Without a table name the press goes through the window's command, with the texts placed in
    // g_stan. With one, nacisnij is called directly and given the texts and their lengths.
    const int wynik =
        n.nazwaTabeli.empty()
            ? komenda_generuj(g_hPrzycisk, hOkno)
            : nacisnij(hOkno, n.iWybor, n.poziomy.data(), static_cast<DWORD>(n.poziomy.size()), n.mnoznik.data(),
                       static_cast<DWORD>(n.mnoznik.size()), szPlikTabeli, &FORMA_PAWN, n.nazwaTabeli.data(),
                       static_cast<DWORD>(n.nazwaTabeli.size()));

    // Must come first, as the checks below read the first message.
    if (g_stan.komunikaty.size() != 1)
        niezgodnosc(std::to_string(g_stan.komunikaty.size()) + " messages instead of one");
    if (g_stan.komunikaty[0].tekst != o.komunikat)
        niezgodnosc("message \"" + g_stan.komunikaty[0].tekst + "\" instead of \"" + o.komunikat + "\"");
    if (g_stan.komunikaty[0].hWlasciciel != hOkno)
        niezgodnosc("the message is not owned by the window that received the command");
    if ((wynik == WYNIK_ZAPISANA) != (o.zapisano == 1))
        niezgodnosc("the press returned " + std::to_string(wynik));
    if (g_stan.przebieg != o.przebieg)
        niezgodnosc("file operations:" + opis_przebiegu(g_stan.przebieg) + "\ninstead of:" +
                    opis_przebiegu(o.przebieg));
    // Standard output stays open until the next press; its file holds every
    // byte written all the same.
    const std::map<std::string, std::string> pliki = pliki_folderu();
    // This loop catches files that are extra, such as a temporary one left behind, or changed; the
    // next one catches those missing.
    for (const auto& plik : pliki) {
        const auto oczekiwany = o.pliki.find(plik.first);
        if (oczekiwany == o.pliki.end())
            niezgodnosc("a file was left: " + plik.first);
        if (plik.second != oczekiwany->second)
            niezgodnosc(plik.first + " differs from the model's: " + plik.second.substr(0, 200));
    }
    for (const auto& plik : o.pliki)
        if (pliki.count(plik.first) == 0)
            niezgodnosc(plik.first + " is gone");
    // Checked on failed presses too, so each error path must release what it took.
    if (g_stan.iOtwartychPlikow != 0 || g_stan.iOtwartychBlokow != 0)
        niezgodnosc("a file or a block was not released");
}
