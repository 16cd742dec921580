// The window's texts, from the one catalogue (teksty/pl.po), turned into the
// Windows-1250 bytes it shows while it compiles. A letter the code page does
// not have stops the build (cp1250 below is then not a constant), so no text
// can lose a letter on the way.
#ifndef QUORVEL_TABLE_DLA_OKNA_TEKSTY_OKNA_H
#define QUORVEL_TABLE_DLA_OKNA_TEKSTY_OKNA_H

#include <cstddef>

#include "teksty.h"

// A text as Windows-1250 bytes: zero-terminated, with its length in bytes,
// which the ANSI calls that take a count (TextOutA) get as it is.
template <std::size_t N>
struct TekstCp1250 {
    char sz[N];
    std::size_t dlugosc;
    constexpr operator const char*() const { return sz; }
};

namespace teksty_szczegoly {

// Windows-1250 bytes 0x80 to 0xFF as Unicode code points, 0 where the code page has none.
inline constexpr unsigned short CP1250[128] = {
#include "cp1250.inc"
};

// Reached only for a character outside Windows-1250; not constexpr, so a
// constant text that reaches it does not compile.
inline void znak_spoza_cp1250() {}

constexpr char bajt_cp1250(unsigned z)
{
    if (z < 0x80)
        return static_cast<char>(z);
    for (unsigned k = 0; k < 128; ++k)
        if (CP1250[k] == z)
            return static_cast<char>(0x80 + k);
    znak_spoza_cp1250();
    return '?';
}

// The code point of the UTF-8 character at p, of at most `zostalo` bytes,
// and its length in *pIle. A byte that starts no character of Windows-1250's
// letters (a four-byte sequence, a stray continuation) has none.
constexpr unsigned znak_utf8(const char* p, std::size_t zostalo, std::size_t* pIle)
{
    const unsigned b = static_cast<unsigned char>(p[0]);
    unsigned z = b;
    std::size_t ile = 1;
    if ((b & 0xE0) == 0xC0) {
        z = b & 0x1F;
        ile = 2;
    } else if ((b & 0xF0) == 0xE0) {
        z = b & 0x0F;
        ile = 3;
    } else if (b >= 0x80) {
        znak_spoza_cp1250();
    }
    for (std::size_t d = 1; d < ile && d < zostalo; ++d)
        z = (z << 6) | (static_cast<unsigned char>(p[d]) & 0x3F);
    *pIle = ile < zostalo ? ile : zostalo;
    return z;
}

} // namespace teksty_szczegoly

// Piece iCzesc of the UTF-8 text szUtf8 as Windows-1250 bytes: the pieces
// are what stands between its %s (%% is a percent sign); -1, the default,
// takes the whole text as it stands.
template <std::size_t N>
constexpr TekstCp1250<N> cp1250(const char (&szUtf8)[N], int iCzesc = -1)
{
    TekstCp1250<N> t{};
    std::size_t k = 0;
    int iTa = 0;
    while (k + 1 < N) {
        if (iCzesc >= 0 && szUtf8[k] == '%') {
            if (szUtf8[k + 1] == 's') {
                ++iTa;
                k += 2;
                continue;
            }
            if (szUtf8[k + 1] == '%')
                ++k;
        }
        std::size_t ile = 1;
        const unsigned z = teksty_szczegoly::znak_utf8(szUtf8 + k, N - 1 - k, &ile);
        k += ile;
        if (iCzesc < 0 || iTa == iCzesc)
            t.sz[t.dlugosc++] = teksty_szczegoly::bajt_cp1250(z);
    }
    t.sz[t.dlugosc] = '\0';
    return t;
}

// ---------------------------------------------------------------------------
// The window's texts, Polish, from the catalogue (katalog_tekstow.h, made
// from teksty/pl.po). What a press says:

inline constexpr auto szNieWybrales = cp1250(katalog::PL_BRAK_SZYBKOSCI);
inline constexpr auto szZlaIloscLeveli = cp1250(katalog::PL_ZLE_POZIOMY);
inline constexpr auto szZlyMnoznik = cp1250(katalog::PL_ZLY_MNOZNIK);
inline constexpr auto szZlaNazwa = cp1250(katalog::PL_ZLA_NAZWA);
inline constexpr auto szZaDuza = cp1250(katalog::PL_ZA_DUZA);
inline constexpr auto szZaDuzaDlaPawn = cp1250(katalog::PL_ZA_DUZA_DLA_PAWN);
inline constexpr auto szZaMaloPamieci = cp1250(katalog::PL_ZA_MALO_PAMIECI);

// The texts that name the output file, before and after its name; with the
// default name they read "Tabela wygenerowana poszukaj pliku tabela.txt
// (znajduje się w tym samym folderze co program)" and "Nie można zapisać
// pliku tabela.txt".
inline constexpr auto szWygenerowanaPrzed = cp1250(katalog::PL_WYGENEROWANA_OKNO, 0);
inline constexpr auto szWygenerowanaPo = cp1250(katalog::PL_WYGENEROWANA_OKNO, 1);
inline constexpr auto szWygenerowanaGdzieIndziejPrzed = cp1250(katalog::PL_WYGENEROWANA_GDZIE_INDZIEJ, 0);
inline constexpr auto szWygenerowanaGdzieIndziejPo = cp1250(katalog::PL_WYGENEROWANA_GDZIE_INDZIEJ, 1);
inline constexpr auto szNieMoznaZapisacPliku = cp1250(katalog::PL_NIE_MOZNA_ZAPISAC_PLIKU, 0);
inline constexpr auto szNieMoznaZapisacPlikuPo = cp1250(katalog::PL_NIE_MOZNA_ZAPISAC_PLIKU, 1);

// The same two when the table goes to standard output.
inline constexpr auto szWygenerowanaNaWyjscie = cp1250(katalog::PL_WYGENEROWANA_NA_WYJSCIE);
inline constexpr auto szNieMoznaZapisacNaWyjscie = cp1250(katalog::PL_NIE_MOZNA_ZAPISAC_NA_WYJSCIE);

// The caption of every message box.
inline constexpr auto szTytulKomunikatu = cp1250(katalog::PL_TYTUL_KOMUNIKATU);

// The window's own words: its title, the button and the painted labels.
inline constexpr auto szTytulOkna = cp1250(katalog::PL_TYTUL_OKNA);
inline constexpr auto szPrzycisk = cp1250(katalog::PL_PRZYCISK);
inline constexpr auto szEtykietaRodzaju = cp1250(katalog::PL_ETYKIETA_RODZAJU);
inline constexpr auto szEtykietaPoziomow = cp1250(katalog::PL_ETYKIETA_POZIOMOW);
inline constexpr auto szEtykietaMnoznika = cp1250(katalog::PL_ETYKIETA_MNOZNIKA);
inline constexpr auto szWskazowkaMnoznika = cp1250(katalog::PL_WSKAZOWKA_MNOZNIKA);
inline constexpr auto szPodpis = cp1250(katalog::PL_PODPIS);

// ---------------------------------------------------------------------------
// The words of a press's outcome as the window shows them (komunikat_okna.cpp).

// The press's message as the window shows it, Windows-1250: szTekst, then
// the name (when not NULL), then szDalej. szNazwa is the output's name, NULL
// for standard output.
struct KomunikatOkna {
    const char* szTekst;
    const char* szNazwa;
    const char* szDalej;
};
KomunikatOkna komunikat_okna(WynikNacisniecia wynik, const char* szNazwa);

#endif
