// Reads back the VERSIONINFO resource of a program as Windows shows it in
// the file's Properties, and prints it one value a line:
//
//   wersja PROGRAM.exe
//
//   stale 1.1.0.0 1.1.0.0        VS_FIXEDFILEINFO: file version, product version
//   tlumaczenie 0415 04e2        the first language and code page of VarFileInfo
//   FileVersion HEX HEX          each string: its ANSI bytes (VerQueryValueA),
//   ...                          then its UTF-8 bytes from the wide text (VerQueryValueW)
//
// Texts are printed as hex so that any byte survives the trip. Exit status 1
// when the program has no version resource at all.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string hex(const char* pBajty, std::size_t ile)
{
    static const char cyfry[] = "0123456789abcdef";
    std::string wynik;
    for (std::size_t k = 0; k < ile; ++k) {
        const unsigned char b = static_cast<unsigned char>(pBajty[k]);
        wynik += cyfry[b >> 4];
        wynik += cyfry[b & 15];
    }
    return wynik.empty() ? "-" : wynik;
}

std::string utf8(const wchar_t* szTekst)
{
    const int ile = WideCharToMultiByte(CP_UTF8, 0, szTekst, -1, nullptr, 0, nullptr, nullptr);
    if (ile <= 1)
        return std::string();
    std::string wynik(static_cast<std::size_t>(ile), '\0');
    WideCharToMultiByte(CP_UTF8, 0, szTekst, -1, &wynik[0], ile, nullptr, nullptr);
    wynik.resize(static_cast<std::size_t>(ile - 1));
    return wynik;
}

std::wstring szeroki(const std::string& tekst)
{
    return std::wstring(tekst.begin(), tekst.end()); // ASCII only: the query paths
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: wersja PROGRAM.exe\n");
        return 2;
    }
    DWORD dwUchwyt = 0;
    const DWORD dwRozmiar = GetFileVersionInfoSizeA(argv[1], &dwUchwyt);
    if (dwRozmiar == 0) {
        std::printf("brak %lu\n", GetLastError());
        return 1;
    }
    std::vector<char> dane(dwRozmiar);
    if (!GetFileVersionInfoA(argv[1], 0, dwRozmiar, dane.data())) {
        std::printf("brak %lu\n", GetLastError());
        return 1;
    }

    VS_FIXEDFILEINFO* pStale = nullptr;
    UINT uDlugosc = 0;
    if (VerQueryValueA(dane.data(), "\\", reinterpret_cast<void**>(&pStale), &uDlugosc) && pStale != nullptr &&
        uDlugosc >= sizeof *pStale && pStale->dwSignature == 0xFEEF04BD) {
        std::printf("stale %u.%u.%u.%u %u.%u.%u.%u\n", HIWORD(pStale->dwFileVersionMS),
                    LOWORD(pStale->dwFileVersionMS), HIWORD(pStale->dwFileVersionLS), LOWORD(pStale->dwFileVersionLS),
                    HIWORD(pStale->dwProductVersionMS), LOWORD(pStale->dwProductVersionMS),
                    HIWORD(pStale->dwProductVersionLS), LOWORD(pStale->dwProductVersionLS));
    } else {
        std::printf("stale -\n");
    }

    WORD* pTlumaczenie = nullptr;
    if (!VerQueryValueA(dane.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&pTlumaczenie),
                        &uDlugosc) ||
        uDlugosc < 4) {
        std::printf("tlumaczenie -\n");
        return 0;
    }
    char szBlok[16];
    std::snprintf(szBlok, sizeof szBlok, "%04x%04x", pTlumaczenie[0], pTlumaczenie[1]);
    std::printf("tlumaczenie %04x %04x\n", pTlumaczenie[0], pTlumaczenie[1]);

    const char* const NAZWY[] = {"FileVersion", "ProductVersion", "ProductName", "FileDescription",
                                 "InternalName", "OriginalFilename"};
    for (const char* szNazwa : NAZWY) {
        const std::string sciezka = std::string("\\StringFileInfo\\") + szBlok + "\\" + szNazwa;
        char* szA = nullptr;
        UINT uA = 0;
        const bool bA = VerQueryValueA(dane.data(), sciezka.c_str(), reinterpret_cast<void**>(&szA), &uA) &&
                        szA != nullptr;
        wchar_t* szW = nullptr;
        UINT uW = 0;
        const bool bW = VerQueryValueW(dane.data(), szeroki(sciezka).c_str(), reinterpret_cast<void**>(&szW),
                                       &uW) &&
                        szW != nullptr;
        const std::string a = bA ? std::string(szA) : std::string();
        const std::string w = bW ? utf8(szW) : std::string();
        std::printf("%s %s %s\n", szNazwa, hex(a.data(), a.size()).c_str(), hex(w.data(), w.size()).c_str());
    }
    return 0;
}
