// libFuzzer target: arbitrary bytes become one press of the button, run
// through the test platform operations in a private folder, and the outcome is
// checked against the model of model.cpp.
//
// Input: byte 0 says
//   bits 0-1  the list item: none, 0, 1, 2
//   bits 2-4  a fault to inject: none; the output cannot be opened; a write
//             fails; a write is short; the close fails; the rename is refused
//             for good; the flush fails; the rename is refused for a moment,
//             a few times
//   bits 5-6  how many times for a moment: 1, 3, 40 (the last that is waited
//             out) or 41
//   bit 7     the table goes to standard output instead of tabela.txt
// The rest is the level-count text, a zero byte, and the multiplier text (zero
// bytes cannot be in a field's text, so the multiplier ends at the next one).
// Each text is cut to 30000 bytes, the edit control's limit.
#include "model.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

const std::size_t NAJDLUZSZY_TEKST = 30000;
const int ODMOWY[4] = {1, 3, NAJWIECEJ_PONOWIEN_MODELU, NAJWIECEJ_PONOWIEN_MODELU + 1};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    if (rozmiar == 0)
        return 0;
    Nacisniecie n;
    n.iWybor = (dane[0] & 3) - 1;
    n.awaria = static_cast<Awaria>((dane[0] >> 2) & 7);
    n.iOdmow = ODMOWY[(dane[0] >> 5) & 3];
    n.bNaWyjscie = (dane[0] & 0x80) != 0;

    const char* p = reinterpret_cast<const char*>(dane + 1);
    const char* koniec = reinterpret_cast<const char*>(dane + rozmiar);
    const char* zero = static_cast<const char*>(std::memchr(p, 0, static_cast<std::size_t>(koniec - p)));
    n.poziomy.assign(p, zero ? zero : koniec);
    if (zero) {
        const char* drugie = zero + 1;
        const char* zero2 = static_cast<const char*>(std::memchr(drugie, 0, static_cast<std::size_t>(koniec - drugie)));
        n.mnoznik.assign(drugie, zero2 ? zero2 : koniec);
    }
    n.poziomy.resize(std::min(n.poziomy.size(), NAJDLUZSZY_TEKST));
    n.mnoznik.resize(std::min(n.mnoznik.size(), NAJDLUZSZY_TEKST));

    sprawdz_nacisniecie(n);
    return 0;
}
