// libFuzzer target: any bytes, as a name or a value quorvel-cli echoes in a
// message, through widoczny. What it shows must hold no byte a terminal acts
// on (C0, DEL) and only well-formed UTF-8 with no C1 character, and reading
// its escapes back, as a shell reads $'...', must give exactly the bytes it
// was given: nothing hidden, nothing mistaken for something else.
#include "widoczne.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void zle()
{
    std::abort();
}

int cyfra(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    zle(); // only lowercase hex digits are written
}

// The shown text's own check: every byte printable ASCII or part of a
// well-formed UTF-8 character above U+009F.
void sprawdz_pokazany(const std::string& t)
{
    for (std::size_t k = 0; k < t.size();) {
        const unsigned char b = static_cast<unsigned char>(t[k]);
        if (b < 0x80) {
            if (b < 0x20 || b == 0x7F)
                zle();
            ++k;
            continue;
        }
        std::size_t ile = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        if (b < 0xC2 || b > 0xF4 || k + ile > t.size())
            zle();
        std::uint32_t z = b & (0x7F >> ile);
        for (std::size_t d = 1; d < ile; ++d) {
            const unsigned char c = static_cast<unsigned char>(t[k + d]);
            if ((c & 0xC0) != 0x80)
                zle();
            z = (z << 6) | (c & 0x3F);
        }
        const std::uint32_t najmniejszy[] = {0, 0, 0x80, 0x800, 0x10000};
        if (z < najmniejszy[ile] || z > 0x10FFFF || (z >= 0xD800 && z < 0xE000) || z <= 0x9F)
            zle();
        k += ile;
    }
}

// The escapes read back.
std::string odczytaj(const std::string& t)
{
    std::string wynik;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k] != '\\') {
            wynik += t[k];
            continue;
        }
        if (k + 1 >= t.size())
            zle(); // a backslash of the text's own is doubled, so none ends the shown text
        const char c = t[++k];
        const std::string litery = "abtnvfr";
        const std::size_t l = litery.find(c);
        if (l != std::string::npos) {
            wynik += "\a\b\t\n\v\f\r"[l];
        } else if (c == '\\') {
            wynik += '\\';
        } else if (c == 'x' && k + 2 < t.size()) {
            wynik += static_cast<char>(cyfra(t[k + 1]) * 16 + cyfra(t[k + 2]));
            k += 2;
        } else if (c == 'u' && k + 4 < t.size() && t[k + 1] == '0' && t[k + 2] == '0') {
            const int z = cyfra(t[k + 3]) * 16 + cyfra(t[k + 4]);
            if (z < 0x80 || z > 0x9F)
                zle();
            wynik += static_cast<char>(0xC0 | (z >> 6));
            wynik += static_cast<char>(0x80 | (z & 0x3F));
            k += 4;
        } else {
            zle();
        }
    }
    return wynik;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pDane, std::size_t ile)
{
    std::string tekst(reinterpret_cast<const char*>(pDane), ile);
    tekst = tekst.substr(0, tekst.find('\0')); // a command line holds no zero byte
    const std::string pokazany = widoczny(tekst.c_str(), true);
    sprawdz_pokazany(pokazany);
    if (odczytaj(pokazany) != tekst)
        zle();
    // With a backslash that parts folders it stays single: only a text with
    // none reads back the same way.
    if (tekst.find('\\') == std::string::npos) {
        const std::string pokazanyWindows = widoczny(tekst.c_str(), false);
        if (pokazanyWindows != pokazany)
            zle();
    }
    return 0;
}
