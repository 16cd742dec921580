// The page saves no file itself: its download is the browser's, and a press
// always sends the table to the page ("standard output"). In place of the
// careful save, which the page never reaches, a refusal, so that none of the
// file operations is linked.
#include "zapis.h"

int bZapisDoDeskryptora;

int zapisz_plik_tabeli(char* pBlok, std::size_t iBlok, unsigned long long len)
{
    (void)pBlok;
    (void)iBlok;
    (void)len;
    return 0;
}
