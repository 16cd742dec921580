#include "widoczne.h"

namespace {

const char CYFRY[] = "0123456789abcdef";

void bajt(std::string* pWynik, unsigned char b)
{
    *pWynik += "\\x";
    *pWynik += CYFRY[b >> 4];
    *pWynik += CYFRY[b & 0xF];
}

// The length of the well-formed UTF-8 character at p, its code point in
// *pZnak; 0 when the bytes are none. The bounds of the second byte are those
// of Unicode's table of well-formed sequences: they leave out every overlong
// form, the surrogates and everything past U+10FFFF.
std::size_t znak_utf8(const unsigned char* p, unsigned* pZnak)
{
    const unsigned b = p[0];
    std::size_t ile;
    unsigned drugiOd = 0x80, drugiDo = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        ile = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        ile = 3;
        if (b == 0xE0)
            drugiOd = 0xA0;
        if (b == 0xED)
            drugiDo = 0x9F; // the surrogates, which stand for no character
    } else if (b >= 0xF0 && b <= 0xF4) {
        ile = 4;
        if (b == 0xF0)
            drugiOd = 0x90;
        if (b == 0xF4)
            drugiDo = 0x8F;
    } else {
        return 0;
    }
    if (p[1] < drugiOd || p[1] > drugiDo)
        return 0;
    unsigned z = b & (0x7F >> ile);
    for (std::size_t k = 1; k < ile; ++k) {
        if ((p[k] & 0xC0) != 0x80) // a zero, too: the text ends within the character
            return 0;
        z = (z << 6) | (p[k] & 0x3F);
    }
    *pZnak = z;
    return ile;
}

} // namespace

std::string widoczny(const char* szTekst, bool bUkosnikJakoZnak)
{
    std::string wynik;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(szTekst);
    while (*p != 0) {
        const unsigned char b = *p;
        if (b >= 0x20 && b < 0x7F) {
            if (b == '\\' && bUkosnikJakoZnak)
                wynik += '\\';
            wynik += static_cast<char>(b);
            ++p;
            continue;
        }
        if (b < 0x80) {
            // The C0 controls a shell's $'...' spells by a letter; every other
            // one, and DEL, by its number.
            const char* szLitery = "\a\b\t\n\v\f\r";
            const char* szNazwy = "abtnvfr";
            std::size_t k = 0;
            while (szLitery[k] != 0 && szLitery[k] != static_cast<char>(b))
                ++k;
            if (szLitery[k] != 0) {
                wynik += '\\';
                wynik += szNazwy[k];
            } else {
                bajt(&wynik, b);
            }
            ++p;
            continue;
        }
        unsigned z = 0;
        const std::size_t ile = znak_utf8(p, &z);
        if (ile == 0) {
            // One byte that begins no character; the bytes after it are
            // looked at afresh, so each stray one shows as well.
            bajt(&wynik, b);
            ++p;
        } else if (z <= 0x9F) {
            // A C1 control (U+0080 to U+009F; U+009B is a terminal's CSI).
            wynik += "\\u00";
            wynik += CYFRY[z >> 4];
            wynik += CYFRY[z & 0xF];
            p += ile;
        } else {
            wynik.append(reinterpret_cast<const char*>(p), ile);
            p += ile;
        }
    }
    return wynik;
}

std::size_t kolumna_znaku(const char* szTekst, std::size_t iZnak, bool bUkosnikJakoZnak)
{
    // The bytes before the character: it starts at the iZnak-th byte that
    // continues no character.
    std::size_t k = 0;
    for (std::size_t iZnakow = 1; szTekst[k] != '\0'; ++k) {
        if ((static_cast<unsigned char>(szTekst[k]) & 0xC0) != 0x80 && iZnakow++ == iZnak)
            break;
    }
    const std::string przed = widoczny(std::string(szTekst, k).c_str(), bUkosnikJakoZnak);
    std::size_t iKolumn = 0;
    for (unsigned char b : przed)
        iKolumn += (b & 0xC0) != 0x80;
    return iKolumn;
}
