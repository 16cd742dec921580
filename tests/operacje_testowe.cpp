// Platform operations (tabela.h, komenda.h) of the native tests: the
// window's controls and message, and files in a real folder, as
// operacje_testowe.h tells.
#include "operacje_testowe.h"
#include "teksty_okna.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

StanOperacji g_stan;
const char szPlikWyjscia[] = "wyjscie_standardowe.bin";

HWND hwnd;
HWND hCombo;
HWND hText;
HWND hText2;
HWND g_hPrzycisk;

// Only zeruj_stan uses these here. The types must match those of the definitions, since the
// compiler does not compare declarations across source files.
extern int numer;
extern unsigned long licznik_tymczasowych;

namespace {

// Descriptor of the file that stands for standard output, -1 while none is open. It is not counted
// in iOtwartychPlikow, and zeruj_stan closes it.
int g_iWyjscie = -1;

HANDLE uchwyt(int fd)
{
    // The descriptor is carried in the handle; + 1 keeps descriptor 0 apart from NULL.
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd) + 1);
}

// Undoes uchwyt, so handle 4 is descriptor 3. A null handle gives -1, which write and close
// reject.
int deskryptor(HANDLE hPlik)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(hPlik) - 1);
}

} // namespace

HWND uchwyt_testowy(int iNumer)
{
    // Each handle is the address of a separate byte, hence distinct and never null. iNumer must be
    // 0 to 15; zeruj_stan takes 1 to 5.
    static char miejsca[16];
    return reinterpret_cast<HWND>(&miejsca[iNumer]);
}

void zeruj_stan()
{
    // Clears the logs, counters and fault switches together, so a test must set its faults after
    // this call.
    g_stan = StanOperacji();
    fast = 0;
    liczba = 0;
    liczba2 = 0;
    numer = 0;
    trwa_nacisniecie = 0;
    licznik_tymczasowych = 0;
    szPlikTabeli = "tabela.txt";
    // Freed directly because the counters were just zeroed; going through a releasing operation
    // would leave one of them at -1.
    if (Bufor != nullptr)
        std::free(Bufor);
    Bufor = nullptr;
    if (g_iWyjscie >= 0)
        close(g_iWyjscie);
    g_iWyjscie = -1;
    hwnd = uchwyt_testowy(1);
    hCombo = uchwyt_testowy(2);
    hText = uchwyt_testowy(3);
    hText2 = uchwyt_testowy(4);
    g_hPrzycisk = uchwyt_testowy(5);
}

int indeks_wyboru(HWND hLista)
{
    return hLista == hCombo ? g_stan.iWybor : -1;
}

char* czytaj_tekst_pola(HWND hPole, DWORD* pDlugosc)
{
    // Logged before the failure switch is looked at, so a read that fails still shows in the list.
    g_stan.czytanePola.push_back(hPole);
    if (g_stan.bBrakPamieciNaTekstPola)
        return nullptr;
    // A field the test never set gets an empty entry here and reads as empty text, not as a
    // failure.
    const std::string& tekst = g_stan.teksty[hPole];
    // The extra zeroed byte ends the text, while the reported length leaves it out: "12" takes 3
    // bytes and gives length 2.
    char* pBufor = static_cast<char*>(std::calloc(tekst.size() + 1, 1));
    if (pBufor == nullptr)
        return nullptr;
    std::memcpy(pBufor, tekst.data(), tekst.size());
    *pDlugosc = static_cast<DWORD>(tekst.size());
    ++g_stan.iOtwartychTekstow;
    return pBufor;
}

void zwolnij_tekst_pola(char* pTekst)
{
    --g_stan.iOtwartychTekstow;
    std::free(pTekst);
}

// The message as the window shows it, and the outcome it is of.
void pokaz_wynik(HWND hWlasciciel, WynikNacisniecia wynik, const char* szNazwa)
{
    const KomunikatOkna k = komunikat_okna(wynik, szNazwa);
    std::string tekst = k.szTekst;
    if (k.szNazwa != nullptr)
        tekst += k.szNazwa;
    if (k.szDalej != nullptr)
        tekst += k.szDalej;
    g_stan.komunikaty.push_back(Komunikat{hWlasciciel, tekst, wynik});
}

char* przydziel_pamiec(std::size_t rozmiar)
{
    if (g_stan.bBrakPamieci)
        return nullptr;
    // malloc(0) may return null, which would look like lack of memory, so at least one byte is
    // asked for.
    char* pBlok = static_cast<char*>(std::malloc(rozmiar == 0 ? 1 : rozmiar));
    if (pBlok != nullptr)
        ++g_stan.iOtwartychBlokow;
    return pBlok;
}

void zwolnij_pamiec(char* pBlok)
{
    --g_stan.iOtwartychBlokow;
    std::free(pBlok);
}

unsigned long identyfikator_procesu()
{
    return PID_TESTOWY;
}

// A link is taken for the name itself unless the test names its target; a
// folder is refused and anything else that is not a file is a device.
int rozpoznaj_wyjscie(const char* szNazwa, char* szCel, std::size_t iMiejsce, std::size_t* piNazwa)
{
    const std::string cel = g_stan.celWyjscia.empty() ? szNazwa : g_stan.celWyjscia;
    // The terminator needs room too: a name of 9 characters fits only when iMiejsce is 10 or more.
    if (cel.size() + 1 > iMiejsce)
        return WYJSCIE_NIEDOSTEPNE;
    std::memcpy(szCel, cel.c_str(), cel.size() + 1);
    // Offset of the bare name inside szCel: 2 for "a/b.txt", 0 for "b.txt".
    const std::size_t ukosnik = cel.rfind('/');
    *piNazwa = ukosnik == std::string::npos ? 0 : ukosnik + 1;
    // A forced kind is returned only after szCel and piNazwa are filled, so the caller can use
    // both.
    if (g_stan.iRodzajWyjscia >= 0)
        return g_stan.iRodzajWyjscia;
    struct stat st;
    // When lstat fails, as for a name not there yet, the output counts as a plain file still to be
    // created.
    if (lstat(cel.c_str(), &st) != 0)
        return WYJSCIE_PLIK;
    if (S_ISDIR(st.st_mode))
        return WYJSCIE_NIEDOSTEPNE;
    return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) ? WYJSCIE_PLIK : WYJSCIE_URZADZENIE;
}

HANDLE utworz_plik(const char* szNazwa, int* pbIstnieje)
{
    g_stan.przebieg.push_back(std::string("utworz ") + szNazwa);
    if (g_stan.bTworzenieZawodzi)
        return nullptr;
    // O_EXCL makes an existing name an error instead of opening it. pbIstnieje is written only
    // when open itself fails; otherwise the caller's value stays.
    const int fd = open(szNazwa, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        *pbIstnieje = errno == EEXIST;
        return nullptr;
    }
    ++g_stan.iOtwartychPlikow;
    return uchwyt(fd);
}

int przejmij_tozsamosc(HANDLE hPlik, const char* szWzor)
{
    (void)hPlik;
    (void)szWzor;
    return 1;
}

int zarezerwuj_miejsce(HANDLE hPlik, unsigned long long ullDlugosc)
{
    (void)hPlik;
    g_stan.przebieg.push_back("zarezerwuj " + std::to_string(ullDlugosc));
    return !g_stan.bRezerwacjaZawodzi;
}

HANDLE otworz_urzadzenie(const char* szNazwa)
{
    g_stan.przebieg.push_back(std::string("otworz ") + szNazwa);
    if (g_stan.bTworzenieZawodzi)
        return nullptr;
    // Without O_CREAT a missing name fails here and no file is made.
    const int fd = open(szNazwa, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    ++g_stan.iOtwartychPlikow;
    return uchwyt(fd);
}

HANDLE wyjscie_standardowe()
{
    if (g_stan.bBrakWyjscia)
        return nullptr;
    // O_TRUNC acts only on the first call after a reset. Later calls share the descriptor and its
    // position, so their output follows what is already there.
    if (g_iWyjscie < 0)
        g_iWyjscie = open(g_stan.szWyjscie, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return g_iWyjscie < 0 ? nullptr : uchwyt(g_iWyjscie);
}

int zapisz_blok(HANDLE hPlik, const char* pDane, DWORD dwIle, DWORD* pdwZapisane)
{
    g_stan.zapisy.push_back(dwIle);
    g_stan.przebieg.push_back("zapisz " + std::to_string(dwIle));
    *pdwZapisane = 0;
    if (g_stan.bZapisZawodzi)
        return 0;
    std::size_t ile = dwIle;
    // A request for 5 bytes writes 2 and still returns 1, so only the count in pdwZapisane reveals
    // the shortfall.
    if (g_stan.bZapisKrotki)
        ile /= 2;
    if (g_stan.bZapisTylkoLiczy) {
        // A 100-byte write gives bytes 0 to 63 as the start and 36 to 99 as the end. The start is
        // kept from the first non-empty write, while each write replaces the end, so a last write
        // of 10 bytes leaves just those 10.
        const std::size_t kraniec = ile < 64 ? ile : 64;
        if (g_stan.poczatekZapisu.empty())
            g_stan.poczatekZapisu.assign(pDane, kraniec);
        g_stan.koniecZapisu.assign(pDane + ile - kraniec, kraniec);
        if (g_stan.naZapis)
            g_stan.naZapis(pDane, ile);
        *pdwZapisane = static_cast<DWORD>(ile);
        return 1;
    }
    std::size_t zapisane = 0;
    // write may take fewer bytes than asked, so the rest is offered again. On an error pdwZapisane
    // stays 0 even if part went out.
    while (zapisane < ile) {
        const ssize_t n = write(deskryptor(hPlik), pDane + zapisane, ile - zapisane);
        if (n <= 0)
            return 0;
        zapisane += static_cast<std::size_t>(n);
    }
    *pdwZapisane = static_cast<DWORD>(zapisane);
    return 1;
}

int splucz_plik(HANDLE hPlik)
{
    g_stan.przebieg.push_back("splucz");
    (void)hPlik; // the tests' files need not reach the disk
    return !g_stan.bSplukanieZawodzi;
}

int zamknij_plik(HANDLE hPlik)
{
    g_stan.przebieg.push_back("zamknij");
    --g_stan.iOtwartychPlikow;
    // The descriptor is closed even when a failure is to be reported, so a forced fault leaks
    // nothing.
    const int wynik = close(deskryptor(hPlik));
    return wynik == 0 && !g_stan.bZamkniecieZawodzi;
}

int zastap_plik(const char* szZrodlo, const char* szCel)
{
    g_stan.przebieg.push_back(std::string("zastap ") + szZrodlo + " " + szCel);
    if (g_stan.bZastapienieZawodzi)
        return ODMOWA;
    // Each call uses up one refusal: with 2 set, two calls return ODMOWA_CHWILOWA and the third
    // renames. A lasting refusal is tested first and leaves this count alone.
    if (g_stan.iOdmowChwilowych > 0) {
        --g_stan.iOdmowChwilowych;
        return ODMOWA_CHWILOWA;
    }
    return std::rename(szZrodlo, szCel) == 0 ? ZASTAPIONY : ODMOWA;
}

void usun_plik(const char* szNazwa)
{
    g_stan.przebieg.push_back(std::string("usun ") + szNazwa);
    unlink(szNazwa);
}

void odczekaj(unsigned long ulMs)
{
    // Only logged, with no real wait, so repeated tries cost a test no time.
    g_stan.przebieg.push_back("odczekaj " + std::to_string(ulMs));
}

void postep_zapisu(unsigned long long ullZapisane, unsigned long long ullCalosc)
{
    (void)ullCalosc;
    // A report of 0 starts a new series, which is what limits the list to the latest one.
    if (ullZapisane == 0)
        g_stan.postep.clear();
    g_stan.postep.push_back(ullZapisane);
}

void postep_sprawdzania(unsigned long long ullSprawdzone, unsigned long long ullCalosc)
{
    (void)ullCalosc;
    if (ullSprawdzone == 0)
        g_stan.sprawdzone.clear();
    g_stan.sprawdzone.push_back(ullSprawdzone);
}
