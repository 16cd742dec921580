// The program's texts, written once as they read, in UTF-8, and turned into
// the Windows-1250 bytes the program shows while it compiles. A letter the
// code page does not have stops the build (cp1250 below is then not a
// constant), so no text can lose a letter on the way.
#ifndef QUORVEL_TABLE_TEKSTY_H
#define QUORVEL_TABLE_TEKSTY_H

#include <cstddef>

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

} // namespace teksty_szczegoly

// The UTF-8 text szUtf8 as Windows-1250 bytes.
template <std::size_t N>
constexpr TekstCp1250<N> cp1250(const char (&szUtf8)[N])
{
    TekstCp1250<N> t{};
    std::size_t k = 0;
    while (k + 1 < N) {
        const unsigned b = static_cast<unsigned char>(szUtf8[k]);
        unsigned z = b;
        std::size_t ile = 1;
        if ((b & 0xE0) == 0xC0) {
            z = b & 0x1F;
            ile = 2;
        } else if ((b & 0xF0) == 0xE0) {
            z = b & 0x0F;
            ile = 3;
        } else if (b >= 0x80) {
            teksty_szczegoly::znak_spoza_cp1250();
        }
        for (std::size_t d = 1; d < ile; ++d)
            z = (z << 6) | (static_cast<unsigned char>(szUtf8[k + d]) & 0x3F);
        k += ile;
        t.sz[t.dlugosc++] = teksty_szczegoly::bajt_cp1250(z);
    }
    t.sz[t.dlugosc] = '\0';
    return t;
}

// ---------------------------------------------------------------------------
// What a press says.

inline constexpr auto szNieWybrales = cp1250("Nie wybrałeś rodzaju gry!");
inline constexpr auto szZlaIloscLeveli = cp1250("Nie poprawna ilosc leveli");
inline constexpr auto szZlyMnoznik = cp1250("Mnożnik jest do niczego");
inline constexpr auto szZlaNazwa =
    cp1250("Niepoprawna nazwa: od 1 do 15 liter A-Z, a-z i cyfr, na początku litera");
inline constexpr auto szZaDuza = cp1250("Tabela jest za duża: wartości przekraczają 2147483647");
inline constexpr auto szZaDuzaDlaPawn = cp1250("Tabela jest za duża dla kompilatora Pawn: najwyżej 536870910 poziomów");
inline constexpr auto szZaMaloPamieci = cp1250("Za mało pamięci na taką tabelę");

// The two texts that name the output file; with the default name they read
// "Tabela wygenerowana poszukaj pliku tabela.txt (znajduje się w tym samym
// folderze co program)" and "Nie można zapisać pliku tabela.txt".
inline constexpr auto szWygenerowanaPrzed = cp1250("Tabela wygenerowana poszukaj pliku ");
inline constexpr auto szWygenerowanaPo = cp1250(" (znajduje się w tym samym folderze co program)");
inline constexpr auto szNieMoznaZapisacPliku = cp1250("Nie można zapisać pliku ");

// The same two when the table goes to standard output.
inline constexpr auto szWygenerowanaNaWyjscie = cp1250("Tabela wygenerowana na standardowe wyjście");
inline constexpr auto szNieMoznaZapisacNaWyjscie = cp1250("Nie można zapisać tabeli na standardowe wyjście");

// The caption of every message box.
inline constexpr auto szTytulKomunikatu = cp1250("Hhihih");

// ---------------------------------------------------------------------------
// The window's own words: its title, the button and the painted labels.

inline constexpr auto szTytulOkna = cp1250("Quorvel");
inline constexpr auto szPrzycisk = cp1250("Generuj Tabele");
inline constexpr auto szEtykietaRodzaju = cp1250("Rodzaj bicia expa");
inline constexpr auto szEtykietaPoziomow = cp1250("Ile leveli");
inline constexpr auto szEtykietaMnoznika = cp1250("Mnożnik");
inline constexpr auto szWskazowkaMnoznika = cp1250("Liczba całkowita");
inline constexpr auto szPodpis = cp1250("Programmed by Pemrix");

#endif
