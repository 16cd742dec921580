// tworz_tabele: the whole table text is built in memory, written to a
// temporary file beside tabela.txt, and only then put in its place, so
// tabela.txt always holds either its previous content or the whole new table.
#include "komunikaty.h"
#include "tabela.h"

HANDLE hPlik;
DWORD dwPrzeczyt;

namespace {

const char szNazwaPliku[] = "tabela.txt";
const char szNazwaTymczasowa[] = "tabela.txt.tmp";

// One write call takes at most this many bytes (its count is 32 bits wide).
const std::size_t NAJWIEKSZY_BLOK = 0xFFFFFFFFu;

int zapisz_wszystko(const char* pTekst, std::size_t len)
{
    while (len > 0) {
        const std::size_t ile = len < NAJWIEKSZY_BLOK ? len : NAJWIEKSZY_BLOK;
        dwPrzeczyt = 0;
        if (!zapisz_blok(hPlik, pTekst, static_cast<DWORD>(ile), &dwPrzeczyt) || dwPrzeczyt != ile)
            return 0;
        pTekst += ile;
        len -= ile;
    }
    return 1;
}

int zapisz_plik_tabeli(const char* pTekst, std::size_t len)
{
    hPlik = utworz_plik(szNazwaTymczasowa);
    if (hPlik == nullptr)
        return 0;
    const int zapisany = zapisz_wszystko(pTekst, len);
    const int zamkniety = zamknij_plik(hPlik);
    hPlik = nullptr;
    if (zapisany && zamkniety && zastap_plik(szNazwaTymczasowa, szNazwaPliku))
        return 1;
    usun_plik(szNazwaTymczasowa);
    return 0;
}

} // namespace

void tworz_tabele()
{
    if (!tabela_miesci_sie(fast, liczba, liczba2)) {
        pokaz_informacje(hwnd, szZaDuza);
        return;
    }
    const std::size_t len = zloz_tekst_tabeli(fast, liczba, liczba2, nullptr);
    char* pTekst = przydziel_pamiec(len);
    if (pTekst == nullptr) {
        pokaz_informacje(hwnd, szZaMaloPamieci);
        return;
    }
    zloz_tekst_tabeli(fast, liczba, liczba2, pTekst);
    const int zapisany = zapisz_plik_tabeli(pTekst, len);
    zwolnij_pamiec(pTekst);
    pokaz_informacje(hwnd, zapisany ? szWygenerowana : szNieMoznaZapisac);
}
