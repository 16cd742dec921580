// The program's texts as UTF-8, for the front ends that show Unicode: the
// terminal program and the page. The texts are Windows-1250 bytes.
#include "tabela.h"

namespace {

// Windows-1250 bytes 0x80 to 0xFF as Unicode (0: no character).
const unsigned short CP1250[128] = {
#include "cp1250.inc"
};

} // namespace

std::size_t utf8_z_cp1250(const char* szTekst, char* pCel, std::size_t iMiejsce)
{
    std::size_t dano = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(szTekst); *p; ++p) {
        const unsigned z = *p < 0x80 ? *p : CP1250[*p - 0x80];
        char znak[3];
        std::size_t ile = 0;
        if (z == 0) {
            znak[ile++] = '?';
        } else if (z < 0x80) {
            znak[ile++] = static_cast<char>(z);
        } else if (z < 0x800) {
            znak[ile++] = static_cast<char>(0xC0 | (z >> 6));
            znak[ile++] = static_cast<char>(0x80 | (z & 0x3F));
        } else {
            znak[ile++] = static_cast<char>(0xE0 | (z >> 12));
            znak[ile++] = static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            znak[ile++] = static_cast<char>(0x80 | (z & 0x3F));
        }
        if (ile > iMiejsce - dano)
            break; // only whole characters
        for (std::size_t k = 0; k < ile; ++k)
            pCel[dano++] = znak[k];
    }
    return dano;
}
