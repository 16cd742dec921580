// The program's texts, as Windows-1250 bytes (ł B3, ś 9C, ż BF, ę EA, ą B9,
// ć E6). A literal is split where the letter after an escape is a hex digit.
#ifndef QUORVEL_TABLE_KOMUNIKATY_H
#define QUORVEL_TABLE_KOMUNIKATY_H

inline constexpr char szNieWybrales[] = "Nie wybra\xB3" "e\x9C rodzaju gry!";
inline constexpr char szZlaIloscLeveli[] = "Nie poprawna ilosc leveli";
inline constexpr char szZlyMnoznik[] = "Mno\xBFnik jest do niczego";
inline constexpr char szZaDuza[] =
    "Tabela jest za du\xBF" "a: warto\x9C" "ci przekraczaj\xB9 2147483647";
inline constexpr char szZaMaloPamieci[] = "Za ma\xB3o pami\xEA" "ci na tak\xB9 tabel\xEA";

// The two texts that name the output file; with the default name they read
// "Tabela wygenerowana poszukaj pliku tabela.txt (znajduje się w tym samym
// folderze co program)" and "Nie można zapisać pliku tabela.txt".
inline constexpr char szWygenerowanaPrzed[] = "Tabela wygenerowana poszukaj pliku ";
inline constexpr char szWygenerowanaPo[] = " (znajduje si\xEA w tym samym folderze co program)";
inline constexpr char szNieMoznaZapisacPliku[] = "Nie mo\xBFna zapisa\xE6 pliku ";

// The same two when the table goes to standard output.
inline constexpr char szWygenerowanaNaWyjscie[] = "Tabela wygenerowana na standardowe wyj\x9C" "cie";
inline constexpr char szNieMoznaZapisacNaWyjscie[] =
    "Nie mo\xBFna zapisa\xE6 tabeli na standardowe wyj\x9C" "cie";

#endif
