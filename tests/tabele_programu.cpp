// The program's own tables of speeds, forms and the formula's names, written
// as JSON for the Python suites (tests/teksty_z_danych.py): the lists in the
// texts they expect (the usage, "unknown speed (...)", the help's forms) are
// the program's, so that a new row of a table turns one test red, the one
// that holds the tables against the facts of przypadki.json (test_dane.cpp),
// and not every test that shows a list.
//   tabele_programu tabele_programu.json
#include "szybkosci.h"
#include "tabela.h"
#include "teksty.h"
#include "wzor.h"

#include <cstdio>
#include <string>

namespace {

std::string napis(const char* sz)
{
    std::string wynik = "\"";
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(sz); *p != 0; ++p) {
        if (*p == '"' || *p == '\\') {
            wynik += '\\';
            wynik += static_cast<char>(*p);
        } else if (*p < 0x20) {
            char szKod[8];
            std::snprintf(szKod, sizeof szKod, "\\u%04x", *p);
            wynik += szKod;
        } else {
            wynik += static_cast<char>(*p);
        }
    }
    return wynik + "\"";
}

std::string frontendy(unsigned iPokaz)
{
    std::string wynik = "[";
    const char* szPrzecinek = "";
    for (const auto& [iBit, szNazwa] : {std::pair{POKAZ_OKNO, "okno"}, std::pair{POKAZ_TERMINAL, "terminal"},
                                        std::pair{POKAZ_STRONA, "strona"}})
        if ((iPokaz & iBit) != 0) {
            wynik += szPrzecinek + napis(szNazwa);
            szPrzecinek = ", ";
        }
    return wynik + "]";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: tabele_programu FILE.json\n", stderr);
        return 2;
    }
    std::string json = "{\n    \"szybkosci\": [";
    for (int k = 0; k < ILE_SZYBKOSCI; ++k) {
        const Szybkosc& s = SZYBKOSCI[k];
        json += std::string(k > 0 ? "," : "") + "\n        {\"slowo\": " + napis(s.szSlowo) +
                ", \"pozycja\": " + napis(s.szPozycjaListy) + ", \"stala\": " + std::to_string(s.iStala) +
                ", \"potega\": " + std::to_string(s.iPotega) + ", \"frontendy\": " + frontendy(s.iPokaz) + "}";
    }
    json += "\n    ],\n    \"formy\": [";
    for (int k = 0; k < ILE_FORM; ++k) {
        const Forma* f = FORMY[k];
        // What it is, by the catalogue's English words (its msgid).
        json += std::string(k > 0 ? "," : "") + "\n        {\"nazwa\": " + napis(f->szNazwa) +
                ", \"plik\": " + napis(f->szDomyslnyPlik) + ", \"opis_en\": " + napis(TEKSTY[JEZYK_EN][f->iOpis]) +
                ", \"frontendy\": " + frontendy(f->iPokaz) + "}";
    }
    json += "\n    ],\n    \"nazwy_wzoru\": [";
    for (int k = 0; k < ILE_FUNKCJI; ++k)
        json += std::string(k > 0 ? "," : "") + "\n        {\"nazwa\": " + napis(FUNKCJE[k].szNazwa) +
                ", \"argumenty\": " + std::to_string(FUNKCJE[k].iArgumentow) + "}";
    json += "\n    ]\n}\n";
    std::FILE* plik = std::fopen(argv[1], "wb");
    if (plik == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool bZapisana = std::fputs(json.c_str(), plik) >= 0;
    if (std::fclose(plik) != 0 || !bZapisana) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
