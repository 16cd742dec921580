// The page's own words, as UTF-8: where the window says the table is in its
// folder, the page says where it is in the page. The texts of the checks are
// the window's (table/komunikaty.h), turned into UTF-8 as they are shown.
#ifndef QUORVEL_WEB_KOMUNIKATY_STRONY_H
#define QUORVEL_WEB_KOMUNIKATY_STRONY_H

inline constexpr char szWygenerowanaNaStronie[] =
    "Tabela wygenerowana: pobierz plik tabela.txt przyciskiem \xE2\x80\x9EPobierz tabela.txt\xE2\x80\x9D "
    "albo skopiuj j\xC4\x85 przyciskiem \xE2\x80\x9EKopiuj\xE2\x80\x9D";
inline constexpr char szNieMoznaPrzekazacStronie[] = "Nie mo\xC5\xBCna przekaza\xC4\x87 tabeli stronie";

// A table longer than the page keeps in its memory: made again, a piece at a
// time, as it is saved. The length in bytes goes between the two.
inline constexpr char szWKawalkachPrzed[] = "Tabela wygenerowana: ma ";
inline constexpr char szWKawalkachPo[] =
    " bajt\xC3\xB3w, za du\xC5\xBCo na pami\xC4\x99\xC4\x87 strony; przycisk \xE2\x80\x9EPobierz tabela.txt\xE2\x80\x9D "
    "zapisze j\xC4\x85 w kawa\xC5\x82kach";

#endif
