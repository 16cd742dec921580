// The plot's points, from the table code's values.
#include "strona.h"

#include <cstdint>

// The plot's series: at most two points for each of iKubelki runs of levels,
// the lowest and the highest value of the run, at their levels and in level
// order, so that a curve of ten million levels is drawn from a few thousand
// points and still passes through every extreme. Returns the point count.
// Past NAJWIECEJ_PRZEJRZANYCH levels only the ends of each run are taken: the
// values never fall (szybkosci.h checks it of every speed, and the checks let
// no negative multiplier through), so they are its extremes, and two billion
// levels are not walked one by one.
namespace {

const std::uint64_t NAJWIECEJ_PRZEJRZANYCH = std::uint64_t{1} << 25;

} // namespace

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
        int iNajmniejszy = iOd, iNajwiekszy = iOd;
        int vMin = wartosc_strony(iSzybkosc, iOd, iN, iM), vMax = vMin;
        if (ileWpisow > NAJWIECEJ_PRZEJRZANYCH) {
            iNajwiekszy = iDo - 1;
            vMax = wartosc_strony(iSzybkosc, iNajwiekszy, iN, iM);
        }
        for (int i = iOd + 1; i < iDo && ileWpisow <= NAJWIECEJ_PRZEJRZANYCH; ++i) {
            const int v = wartosc_strony(iSzybkosc, i, iN, iM);
            if (v < vMin) {
                vMin = v;
                iNajmniejszy = i;
            }
            if (v > vMax) {
                vMax = v;
                iNajwiekszy = i;
            }
        }
        const int iPierwszy = iNajmniejszy <= iNajwiekszy ? iNajmniejszy : iNajwiekszy;
        const int iDrugi = iNajmniejszy <= iNajwiekszy ? iNajwiekszy : iNajmniejszy;
        pX[iPunkty] = iPierwszy;
        pY[iPunkty++] = wartosc_strony(iSzybkosc, iPierwszy, iN, iM);
        if (iDrugi != iPierwszy) {
            pX[iPunkty] = iDrugi;
            pY[iPunkty++] = wartosc_strony(iSzybkosc, iDrugi, iN, iM);
        }
    }
    return iPunkty;
}
