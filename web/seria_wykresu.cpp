// The plot's points, from the table code's values.
#include "strona.h"

#include <cstdint>

// The plot's series: at most two points for each of iKubelki runs of levels,
// the lowest and the highest value of the run, at their levels and in level
// order, so that a curve of ten million levels is drawn from a few thousand
// points and still passes through every extreme. Returns the point count.
// The values never fall (szybkosci.h checks it of every speed, the curve's
// checks refuse a curve that falls, and no negative multiplier gets through),
// so a run's first level holds its lowest value and its last its highest:
// two values a run are read, never every level of the table again.
EKSPORT(strona_seria) int strona_seria(int iSzybkosc, int iN, int iM, int iKubelki, double* pX, double* pY)
{
    iSzybkosc = szybkosc_rdzenia(iSzybkosc);
    if (!miesci_sie_strony(iSzybkosc, iN, iM) || iKubelki < 1)
        return 0;
    const std::uint64_t ileWpisow = static_cast<std::uint64_t>(iN) + 1u;
    int iPunkty = 0;
    if (ileWpisow <= 2u * static_cast<std::uint64_t>(iKubelki)) {
        for (int i = 0; i <= iN; ++i) {
            pX[iPunkty] = i;
            pY[iPunkty++] = wartosc_strony(iSzybkosc, i, iN, iM);
        }
        return iPunkty;
    }
    for (std::uint64_t k = 0; k < static_cast<std::uint64_t>(iKubelki); ++k) {
        const int iOd = static_cast<int>(k * ileWpisow / static_cast<std::uint64_t>(iKubelki));
        const int iDo = static_cast<int>((k + 1) * ileWpisow / static_cast<std::uint64_t>(iKubelki));
        pX[iPunkty] = iOd;
        pY[iPunkty++] = wartosc_strony(iSzybkosc, iOd, iN, iM);
        if (iDo - 1 != iOd) {
            pX[iPunkty] = iDo - 1;
            pY[iPunkty++] = wartosc_strony(iSzybkosc, iDo - 1, iN, iM);
        }
    }
    return iPunkty;
}
