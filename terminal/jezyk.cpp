// The terminal program's language from the environment, decided as gettext
// decides which catalogue to take: the locale of messages is the first of
// LC_ALL, LC_MESSAGES and LANG that is set; in the C (POSIX) locale every
// program speaks English and LANGUAGE is not looked at; otherwise LANGUAGE,
// a list of languages by preference (pl:en), has the first of its languages
// that has a catalogue, and a list with none of ours leaves the texts
// untranslated, English (the locale's own language is no entry of it);
// without LANGUAGE the locale's language decides. Polish is Polish, every
// other language English.
#include "jezyk.h"

#include <cstring>
#include <string>

#include "katalog_tekstow.h"

namespace {

// The language part of a locale's or a list entry's name: "pl" of
// "pl_PL.UTF-8", "pl.UTF-8" or "pl@euro".
std::string jezyk_nazwy(const std::string& nazwa)
{
    return nazwa.substr(0, nazwa.find_first_of("_.@"));
}

bool ustawiona(const char* sz)
{
    return sz != nullptr && sz[0] != '\0';
}

} // namespace

int jezyk_ze_srodowiska(const char* szLanguage, const char* szLcAll, const char* szLcMessages, const char* szLang)
{
    const char* szLokalizacja = ustawiona(szLcAll) ? szLcAll : ustawiona(szLcMessages) ? szLcMessages
                              : ustawiona(szLang)  ? szLang
                                                   : "C";
    if (std::strcmp(szLokalizacja, "C") == 0 || std::strcmp(szLokalizacja, "POSIX") == 0)
        return JEZYK_EN;
    if (ustawiona(szLanguage)) {
        const std::string lista = szLanguage;
        std::size_t poczatek = 0;
        while (poczatek <= lista.size()) {
            std::size_t koniec = lista.find(':', poczatek);
            if (koniec == std::string::npos)
                koniec = lista.size();
            const std::string jezyk = jezyk_nazwy(lista.substr(poczatek, koniec - poczatek));
            if (jezyk == "pl")
                return JEZYK_PL;
            if (jezyk == "en")
                return JEZYK_EN;
            poczatek = koniec + 1;
        }
        return JEZYK_EN;
    }
    return jezyk_nazwy(szLokalizacja) == "pl" ? JEZYK_PL : JEZYK_EN;
}
