// The window's Polish letters on a Windows whose code page for programs like
// this one is not Central European. The texts are Windows-1250 bytes, which
// the ANSI calls read in the system's code page: on a Windows set to 1250
// they are right as they are, and nothing here changes what the window does.
// Elsewhere the labels are drawn with a Central European font, in which
// TextOutA reads the same bytes as 1250, and the message boxes get their text
// as Unicode.
#include "okno.h"

#include <string>

namespace {

bool kod_1250()
{
    static const bool bTak = GetACP() == 1250;
    return bTak;
}

// szTekst from code page uKod as UTF-16; empty when it holds a byte the code
// page has no character for.
std::wstring szerokie(const char* szTekst, UINT uKod, DWORD dwFlagi)
{
    const int ile = MultiByteToWideChar(uKod, dwFlagi, szTekst, -1, nullptr, 0);
    if (ile <= 0)
        return std::wstring();
    std::wstring wynik(static_cast<std::size_t>(ile), L'\0');
    MultiByteToWideChar(uKod, dwFlagi, szTekst, -1, &wynik[0], ile);
    wynik.resize(static_cast<std::size_t>(ile - 1));
    return wynik;
}

} // namespace

HFONT czcionka_etykiet(HDC hdc)
{
    if (kod_1250())
        return nullptr;
    // The DC's own default font, in the same face and size as far as the
    // system has one of the Central European set.
    LOGFONTA lf;
    if (GetObjectA(GetCurrentObject(hdc, OBJ_FONT), sizeof lf, &lf) == 0)
        return nullptr;
    lf.lfCharSet = EASTEUROPE_CHARSET;
    HFONT hCzcionka = CreateFontIndirectA(&lf);
    return hCzcionka != nullptr ? static_cast<HFONT>(SelectObject(hdc, hCzcionka)) : nullptr;
}

void przywroc_czcionke(HDC hdc, HFONT hPoprzednia)
{
    if (hPoprzednia != nullptr)
        DeleteObject(SelectObject(hdc, hPoprzednia));
}

void okno_informacji(HWND hWlasciciel, const char* szTekst, const char* szNazwa, const char* szDalej,
                     const char* szTytul)
{
    // The file name is the program's own ANSI name, in the system's code page.
    std::string tekst = szTekst;
    const std::string nazwa = szNazwa != nullptr ? szNazwa : "";
    const std::string dalej = szDalej != nullptr ? szDalej : "";
    if (kod_1250()) {
        tekst += nazwa + dalej;
        MessageBoxA(hWlasciciel, tekst.c_str(), szTytul, MB_ICONINFORMATION);
        return;
    }
    const std::wstring caly = szerokie(szTekst, 1250, MB_ERR_INVALID_CHARS) + szerokie(nazwa.c_str(), CP_ACP, 0) +
                              szerokie(dalej.c_str(), 1250, MB_ERR_INVALID_CHARS);
    MessageBoxW(hWlasciciel, caly.c_str(), szerokie(szTytul, 1250, MB_ERR_INVALID_CHARS).c_str(),
                MB_ICONINFORMATION);
}
