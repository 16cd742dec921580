#include "operacje_testowe.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

StanOperacji g_stan;

HWND hwnd;
HWND hCombo;
HWND hText;
HWND hText2;
HWND g_hPrzycisk;

extern int numer;

HWND uchwyt_testowy(int iNumer)
{
    static char miejsca[16];
    return reinterpret_cast<HWND>(&miejsca[iNumer]);
}

void zeruj_stan()
{
    g_stan = StanOperacji();
    fast = 0;
    liczba = 0;
    liczba2 = 0;
    numer = 0;
    if (Bufor != nullptr)
        std::free(Bufor);
    Bufor = nullptr;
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
    g_stan.czytanePola.push_back(hPole);
    if (g_stan.bBrakPamieciNaTekstPola)
        return nullptr;
    const std::string& tekst = g_stan.teksty[hPole];
    char* pBufor = static_cast<char*>(std::calloc(tekst.size() + 1, 1));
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

void pokaz_informacje(HWND hWlasciciel, const char* szTekst)
{
    g_stan.komunikaty.push_back(Komunikat{hWlasciciel, szTekst});
}

char* przydziel_pamiec(std::size_t rozmiar)
{
    if (g_stan.bBrakPamieci)
        return nullptr;
    ++g_stan.iOtwartychBlokow;
    return static_cast<char*>(std::malloc(rozmiar == 0 ? 1 : rozmiar));
}

void zwolnij_pamiec(char* pBlok)
{
    --g_stan.iOtwartychBlokow;
    std::free(pBlok);
}

HANDLE utworz_plik(const char* szNazwa)
{
    if (g_stan.bTworzenieZawodzi)
        return nullptr;
    const int fd = open(szNazwa, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return nullptr;
    ++g_stan.iOtwartychPlikow;
    // The descriptor is carried in the handle; + 1 keeps descriptor 0 apart from NULL.
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd) + 1);
}

static int deskryptor(HANDLE hPlik)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(hPlik) - 1);
}

int zapisz_blok(HANDLE hPlik, const char* pDane, DWORD dwIle, DWORD* pdwZapisane)
{
    g_stan.zapisy.push_back(dwIle);
    *pdwZapisane = 0;
    if (g_stan.bZapisZawodzi)
        return 0;
    std::size_t ile = dwIle;
    if (g_stan.bZapisKrotki)
        ile /= 2;
    if (g_stan.bZapisTylkoLiczy) {
        const std::size_t kraniec = ile < 64 ? ile : 64;
        if (g_stan.poczatekZapisu.empty())
            g_stan.poczatekZapisu.assign(pDane, kraniec);
        g_stan.koniecZapisu.assign(pDane + ile - kraniec, kraniec);
        *pdwZapisane = static_cast<DWORD>(ile);
        return 1;
    }
    std::size_t zapisane = 0;
    while (zapisane < ile) {
        const ssize_t n = write(deskryptor(hPlik), pDane + zapisane, ile - zapisane);
        if (n <= 0)
            return 0;
        zapisane += static_cast<std::size_t>(n);
    }
    *pdwZapisane = static_cast<DWORD>(zapisane);
    return 1;
}

int zamknij_plik(HANDLE hPlik)
{
    --g_stan.iOtwartychPlikow;
    const int wynik = close(deskryptor(hPlik));
    return wynik == 0 && !g_stan.bZamkniecieZawodzi;
}

int zastap_plik(const char* szZrodlo, const char* szCel)
{
    if (g_stan.bZastapienieZawodzi)
        return 0;
    return std::rename(szZrodlo, szCel) == 0;
}

void usun_plik(const char* szNazwa)
{
    unlink(szNazwa);
}
