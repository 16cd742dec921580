// Which of the catalogue's languages the terminal program speaks, from the
// environment's settings as gettext reads them (jezyk.cpp). It calls nothing
// of the system, so the unit tests take it as it is.
#ifndef QUORVEL_TERMINAL_JEZYK_H
#define QUORVEL_TERMINAL_JEZYK_H

// JEZYK_PL or JEZYK_EN from the values of LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, each NULL when not set.
int jezyk_ze_srodowiska(const char* szLanguage, const char* szLcAll, const char* szLcMessages, const char* szLang);

#endif
