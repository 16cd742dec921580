// Integers of any size and their exact fractions (the intervals are in
// przedzialy.cpp). See liczby.h.
#include "liczby.h"

#include <new>

namespace {

typedef std::vector<std::uint32_t, PulaCyfr<std::uint32_t>> Cyfry;

// Freed blocks of 8 to 128 bytes, by size in 8-byte steps, each holding the
// next one's address.
const std::size_t NAJWIEKSZY_W_PULI = 128;
// Indexed by klasa, so entry 0 stays empty. The heads start as null before any constructor runs,
// so integers made during static initialisation can use the lists. No lock guards them.
void* g_wolne[NAJWIEKSZY_W_PULI / 8 + 1];

// Rounds up: one digit (4 bytes) gives class 1, 12 bytes give 2, and 128 give 16, the last entry
// of g_wolne.
std::size_t klasa(std::size_t bajty)
{
    return (bajty + 7) / 8;
}

} // namespace

// Under AddressSanitizer every block comes and goes on its own, so that a
// digit read after its integer is gone is still reported.
#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_BEZ_PULI 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_BEZ_PULI 1
#endif
#endif
#ifdef QUORVEL_BEZ_PULI
const bool B_PULA = false;
#else
const bool B_PULA = true;
#endif

void* wez_cyfry(std::size_t bajty)
{
    // oddaj_cyfry makes the same test, so a block goes back the way it came: pooled sizes to their
    // list, the others to operator delete.
    if (!B_PULA || bajty == 0 || bajty > NAJWIEKSZY_W_PULI)
        return ::operator new(bajty == 0 ? 1 : bajty);
    const std::size_t k = klasa(bajty);
    if (void* p = g_wolne[k]) {
        g_wolne[k] = *static_cast<void**>(p);
        return p;
    }
    // The block gets its class's full size, not just the bytes asked for: one made for 12 bytes
    // has 16 and can later serve a request for 16.
    return ::operator new(k * 8);
}

void oddaj_cyfry(void* p, std::size_t bajty)
{
    if (!B_PULA || bajty == 0 || bajty > NAJWIEKSZY_W_PULI) {
        ::operator delete(p);
        return;
    }
    // The link overwrites the block's first bytes, which is why the smallest class is 8 bytes,
    // enough for a pointer.
    const std::size_t k = klasa(bajty);
    *static_cast<void**>(p) = g_wolne[k];
    g_wolne[k] = p;
}

namespace {

// Restores the rule that the top digit is not zero. porownaj_cyfry, bity_cyfr and jest_zerem go by
// the digit count and give wrong answers without it.
void obetnij(Cyfry& a)
{
    while (!a.empty() && a.back() == 0)
        a.pop_back();
}

int porownaj_cyfry(const Cyfry& a, const Cyfry& b)
{
    // With no zero digits at the top, the longer magnitude is the larger.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t k = a.size(); k > 0; --k)
        if (a[k - 1] != b[k - 1])
            return a[k - 1] < b[k - 1] ? -1 : 1;
    return 0;
}

Cyfry dodaj_cyfry(const Cyfry& a, const Cyfry& b)
{
    const Cyfry& d = a.size() >= b.size() ? a : b;
    const Cyfry& k = a.size() >= b.size() ? b : a;
    // One digit more for the last carry: 0xFFFFFFFF + 1 gives the digits {0, 1}. Where no carry
    // comes, obetnij takes the extra digit off.
    Cyfry w(d.size() + 1);
    std::uint64_t przeniesienie = 0;
    for (std::size_t j = 0; j < d.size(); ++j) {
        przeniesienie += std::uint64_t{d[j]} + (j < k.size() ? k[j] : 0u);
        w[j] = static_cast<std::uint32_t>(przeniesienie);
        przeniesienie >>= 32;
    }
    w[d.size()] = static_cast<std::uint32_t>(przeniesienie);
    obetnij(w);
    return w;
}

// a - b for a >= b.
Cyfry odejmij_cyfry(const Cyfry& a, const Cyfry& b)
{
    Cyfry w(a.size());
    std::int64_t pozyczka = 0;
    for (std::size_t j = 0; j < a.size(); ++j) {
        // The borrow is 0 or 1. For 2^32 - 1, digits {0, 1} less {1}: the low digit comes to -1
        // and is stored as 0xFFFFFFFF with a borrow, the next is 1 - 0 - 1 = 0 and is trimmed.
        std::int64_t r = std::int64_t{a[j]} - (j < b.size() ? b[j] : 0u) - pozyczka;
        pozyczka = r < 0;
        if (r < 0)
            r += std::int64_t{1} << 32;
        w[j] = static_cast<std::uint32_t>(r);
    }
    obetnij(w);
    return w;
}

Cyfry mnoz_cyfry(const Cyfry& a, const Cyfry& b)
{
    if (a.empty() || b.empty())
        return {};
    Cyfry w(a.size() + b.size());
    for (std::size_t j = 0; j < a.size(); ++j) {
        std::uint64_t przeniesienie = 0;
        for (std::size_t k = 0; k < b.size(); ++k) {
            // Cannot overflow: (2^32 - 1)^2 plus two values of at most 2^32 - 1, the carry and the
            // digit already there, is at most 2^64 - 1.
            przeniesienie += std::uint64_t{a[j]} * b[k] + w[j + k];
            w[j + k] = static_cast<std::uint32_t>(przeniesienie);
            przeniesienie >>= 32;
        }
        // Plain assignment is enough, as the earlier rows reached only up to the digit below this
        // one.
        w[j + b.size()] = static_cast<std::uint32_t>(przeniesienie);
    }
    obetnij(w);
    return w;
}

Cyfry w_lewo(const Cyfry& a, unsigned long long k)
{
    if (a.empty())
        return {};
    const std::size_t slowa = static_cast<std::size_t>(k / 32);
    const unsigned b = static_cast<unsigned>(k % 32);
    Cyfry w(a.size() + slowa + 1);
    for (std::size_t j = 0; j < a.size(); ++j) {
        // Shifted in 64 bits, so that the part passing into the next digit is v >> 32, which is
        // simply 0 when b is 0. Taking it as a[j] >> (32 - b) would then shift by the full width.
        const std::uint64_t v = std::uint64_t{a[j]} << b;
        w[j + slowa] |= static_cast<std::uint32_t>(v);
        w[j + slowa + 1] |= static_cast<std::uint32_t>(v >> 32);
    }
    obetnij(w);
    return w;
}

// The magnitude shifted right; *pUtracone says whether a nonzero bit fell out.
Cyfry w_prawo(const Cyfry& a, unsigned long long k, bool* pUtracone)
{
    const unsigned long long slowa = k / 32;
    const unsigned b = static_cast<unsigned>(k % 32);
    bool utracone = false;
    if (slowa >= a.size()) {
        *pUtracone = !a.empty();
        return {};
    }
    for (std::size_t j = 0; j < slowa; ++j)
        utracone = utracone || a[j] != 0;
    // Bits are lost in two places: the whole digits skipped above, and the low b bits of the first
    // digit kept.
    if (b != 0 && (a[slowa] & ((1u << b) - 1)) != 0)
        utracone = true;
    Cyfry w(a.size() - static_cast<std::size_t>(slowa));
    for (std::size_t j = 0; j < w.size(); ++j) {
        std::uint64_t v = a[j + slowa];
        if (j + slowa + 1 < a.size())
            v |= std::uint64_t{a[j + slowa + 1]} << 32;
        w[j] = static_cast<std::uint32_t>(v >> b);
    }
    obetnij(w);
    *pUtracone = utracone;
    return w;
}

long long bity_cyfr(const Cyfry& a)
{
    if (a.empty())
        return 0;
    // Full digits below the top one count 32 bits each, then the top digit's own bits are added:
    // {0, 1}, which is 2^32, has 33.
    long long n = static_cast<long long>(a.size() - 1) * 32;
    for (std::uint32_t g = a.back(); g != 0; g >>= 1)
        ++n;
    return n;
}

// Long division of magnitudes (Knuth's algorithm D), b not empty.
void dziel_cyfry(const Cyfry& a, const Cyfry& b, Cyfry* pQ, Cyfry* pR)
{
    // Also covers a = 0, and makes sure that below a has at least as many digits as b.
    if (porownaj_cyfry(a, b) < 0) {
        *pQ = {};
        *pR = a;
        return;
    }
    // The general way reads the divisor's second digit, v[n - 2], so a one-digit divisor needs its
    // own. Here r < b[0] at each step, so each quotient digit fits 32 bits.
    if (b.size() == 1) {
        Cyfry q(a.size());
        std::uint64_t r = 0;
        for (std::size_t j = a.size(); j > 0; --j) {
            const std::uint64_t v = (r << 32) | a[j - 1];
            q[j - 1] = static_cast<std::uint32_t>(v / b[0]);
            r = v % b[0];
        }
        obetnij(q);
        *pQ = q;
        *pR = r != 0 ? Cyfry{static_cast<std::uint32_t>(r)} : Cyfry{};
        return;
    }
    // Normalise so that the divisor's top digit has its top bit set.
    unsigned s = 0;
    for (std::uint32_t g = b.back(); (g & 0x80000000u) == 0; g <<= 1)
        ++s;
    const Cyfry v = w_lewo(b, s);
    Cyfry u = w_lewo(a, s);
    // The dividend needs a zero digit on top, so that its leading n digits start below v and the
    // first quotient digit fits. w_lewo may have trimmed or filled that place, hence the two
    // cases; a needless top digit of q is trimmed at the end.
    u.resize(a.size() + 1 > u.size() ? a.size() + 1 : u.size() + 1);
    const std::size_t n = v.size();
    const std::size_t m = u.size() - n - 1;
    Cyfry q(m + 1);
    const std::uint64_t baza = std::uint64_t{1} << 32;
    for (std::size_t j = m + 1; j > 0; --j) {
        const std::size_t jj = j - 1;
        // The quotient digit is guessed from the top two digits of what is left over the divisor's
        // top digit. The loop below lowers the guess using one more digit of each, after which it
        // is at most one too large.
        const std::uint64_t gora = (std::uint64_t{u[jj + n]} << 32) | u[jj + n - 1];
        std::uint64_t qhat = gora / v[n - 1];
        std::uint64_t rhat = gora % v[n - 1];
        while (qhat >= baza || qhat * v[n - 2] > ((rhat << 32) | u[jj + n - 2])) {
            --qhat;
            rhat += v[n - 1];
            // Once rhat reaches 2^32 the test can no longer hold, and rhat << 32 would overflow.
            if (rhat >= baza)
                break;
        }
        // u[jj .. jj + n] -= qhat × v
        std::int64_t pozyczka = 0;
        std::uint64_t przeniesienie = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const std::uint64_t p = qhat * v[k] + przeniesienie;
            przeniesienie = p >> 32;
            const std::int64_t t = std::int64_t{u[jj + k]} - pozyczka - static_cast<std::int64_t>(p & 0xFFFFFFFFu);
            // The cast keeps t modulo 2^32, and the borrow carries the rest to the next digit.
            u[jj + k] = static_cast<std::uint32_t>(t);
            pozyczka = t < 0;
        }
        const std::int64_t t = std::int64_t{u[jj + n]} - pozyczka - static_cast<std::int64_t>(przeniesienie);
        u[jj + n] = static_cast<std::uint32_t>(t);
        if (t < 0) {
            // qhat was one too many: add the divisor back.
            --qhat;
            std::uint64_t c = 0;
            for (std::size_t k = 0; k < n; ++k) {
                c += std::uint64_t{u[jj + k]} + v[k];
                u[jj + k] = static_cast<std::uint32_t>(c);
                c >>= 32;
            }
            // The carry out of the top is dropped on purpose: it cancels the borrow that made t
            // negative.
            u[jj + n] = static_cast<std::uint32_t>(u[jj + n] + c);
        }
        q[jj] = static_cast<std::uint32_t>(qhat);
    }
    obetnij(q);
    // What is left in the low n digits is the remainder times 2^s, since both operands were
    // shifted by s. Shifting it back therefore loses no bits, and utracone is not looked at.
    u.resize(n);
    obetnij(u);
    bool utracone = false;
    *pQ = q;
    *pR = w_prawo(u, s, &utracone);
}

// Takes trimmed digits over without copying them, and drops the sign of an empty magnitude, so
// that zero has one form only.
Duza z_cyfr(Cyfry c, bool bUjemna)
{
    Duza d;
    d.c = static_cast<Cyfry&&>(c);
    d.bUjemna = bUjemna && !d.c.empty();
    return d;
}

} // namespace

Duza duza(long long v)
{
    Duza d;
    // Negated as unsigned, because the lowest long long has no positive counterpart: its magnitude
    // 2^63 comes out right this way.
    std::uint64_t modul = v < 0 ? 0u - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    while (modul != 0) {
        d.c.push_back(static_cast<std::uint32_t>(modul));
        modul >>= 32;
    }
    d.bUjemna = v < 0;
    return d;
}

bool jest_zerem(const Duza& a)
{
    return a.c.empty();
}

long long bity(const Duza& a)
{
    return bity_cyfr(a.c);
}

int porownaj_modul(const Duza& a, const Duza& b)
{
    return porownaj_cyfry(a.c, b.c);
}

int porownaj(const Duza& a, const Duza& b)
{
    if (a.bUjemna != b.bUjemna)
        return a.bUjemna ? -1 : 1;
    const int w = porownaj_cyfry(a.c, b.c);
    // Of two negative values the one larger in size is the lower: -5 against -3 gives w = 1 and
    // the answer -1.
    return a.bUjemna ? -w : w;
}

Duza suma(const Duza& a, const Duza& b)
{
    if (a.bUjemna == b.bUjemna)
        return z_cyfr(dodaj_cyfry(a.c, b.c), a.bUjemna);
    // odejmij_cyfry needs the larger magnitude first. Equal ones come this way too, and 3 + (-3)
    // ends with no digits, so z_cyfr clears the sign.
    if (porownaj_cyfry(a.c, b.c) >= 0)
        return z_cyfr(odejmij_cyfry(a.c, b.c), a.bUjemna);
    return z_cyfr(odejmij_cyfry(b.c, a.c), b.bUjemna);
}

Duza przeciwna(Duza a)
{
    a.bUjemna = !a.bUjemna && !a.c.empty();
    return a;
}

Duza roznica(const Duza& a, const Duza& b)
{
    return suma(a, przeciwna(b));
}

Duza iloczyn(const Duza& a, const Duza& b)
{
    return z_cyfr(mnoz_cyfry(a.c, b.c), a.bUjemna != b.bUjemna);
}

Duza przesun(const Duza& a, long long k)
{
    if (k >= 0)
        return z_cyfr(w_lewo(a.c, static_cast<unsigned long long>(k)), a.bUjemna);
    bool utracone = false;
    // -(k + 1) + 1 is -k without overflow at the lowest long long: for k = -3 it is 2 + 1 = 3.
    Duza w = z_cyfr(w_prawo(a.c, static_cast<unsigned long long>(-(k + 1)) + 1u, &utracone), a.bUjemna);
    // w_prawo cuts the magnitude, which moves a negative value up: -5 shifted by one gives -2 with
    // a bit lost, and one less is the floor, -3.
    if (a.bUjemna && utracone)
        w = roznica(w, duza(1)); // the floor of a negative value
    return w;
}

// -7 by 2 gives -3 and -1. The signs of a and b are read while the results are being written, so
// pIloraz must not point to a.
void podziel(const Duza& a, const Duza& b, Duza* pIloraz, Duza* pReszta)
{
    Cyfry q, r;
    dziel_cyfry(a.c, b.c, &q, &r);
    *pIloraz = z_cyfr(q, a.bUjemna != b.bUjemna);
    *pReszta = z_cyfr(r, a.bUjemna);
}

Duza podloga_ilorazu(const Duza& a, const Duza& b)
{
    Duza q, r;
    podziel(a, b, &q, &r);
    // With b > 0 a negative remainder means that truncation went up: -7 / 2 gives -3 with
    // remainder -1, so the floor is -4.
    if (!jest_zerem(r) && r.bUjemna)
        q = roznica(q, duza(1));
    return q;
}

// Euclid's steps on the magnitudes: 12 and 18 go to (18, 12), (12, 6), (6, 0) and give 6. With one
// argument 0 the result is the other's magnitude.
Duza nwd(Duza a, Duza b)
{
    a.bUjemna = b.bUjemna = false;
    while (!jest_zerem(b)) {
        Duza q, r;
        podziel(a, b, &q, &r);
        a = static_cast<Duza&&>(b);
        b = static_cast<Duza&&>(r);
    }
    return a;
}

// Square and multiply: for k = 5 the result takes a, then a^4. For k = 0 it is 1, also when a is
// 0.
Duza potega(const Duza& a, unsigned long long k)
{
    Duza w = duza(1), p = a;
    while (k != 0) {
        if (k & 1u)
            w = iloczyn(w, p);
        k >>= 1;
        // The square after the last bit would be the largest of all and not used.
        if (k != 0)
            p = iloczyn(p, p);
    }
    return w;
}

// The floor of the q-th root of a >= 0, by Newton's steps from above.
Duza pierwiastek(const Duza& a, unsigned q)
{
    if (jest_zerem(a))
        return a;
    // 2 to the power bity(a) / q rounded up, which is above the root since a < 2^bity(a). The
    // steps must start above it, for only then does the first one that does not fall mark the
    // floor.
    Duza x = przesun(duza(1), (bity(a) + q - 1) / q);
    for (;;) {
        Duza p = potega(x, q - 1);
        // y = (x(q - 1) + a / x^(q - 1)) / q, with floors. For a = 10, q = 2: x = 4 gives (4 + 2)
        // / 2 = 3, then x = 3 gives (3 + 3) / 2 = 3, no lower, so 3 is returned.
        Duza y = podloga_ilorazu(suma(iloczyn(x, duza(q - 1)), podloga_ilorazu(a, p)), duza(q));
        if (porownaj(y, x) >= 0)
            return x;
        x = y;
    }
}

int do_int64(const Duza& a, long long* pWynik)
{
    if (a.c.size() > 2)
        return 0;
    std::uint64_t modul = 0;
    for (std::size_t k = a.c.size(); k > 0; --k)
        modul = (modul << 32) | a.c[k - 1];
    // The negative side reaches one further, to -2^63. On failure *pWynik is left as it was.
    if (modul > (a.bUjemna ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1))
        return 0;
    *pWynik = a.bUjemna ? static_cast<long long>(0u - modul) : static_cast<long long>(modul);
    return 1;
}

// ---------------------------------------------------------------------------
// Fractions.

Wymierna wymierna(Duza l, Duza m)
{
    // The sign is kept in the numerator alone; porownaj and podloga rely on a denominator above 0.
    if (m.bUjemna) {
        l = przeciwna(l);
        m = przeciwna(m);
    }
    Wymierna w;
    // Zero is held as 0 / 1 whatever the denominator was, so that jest_calkowita knows it for
    // whole.
    if (jest_zerem(l)) {
        w.l = l;
        w.m = duza(1);
        return w;
    }
    const Duza d = nwd(l, m);
    // Nothing to cancel: the two divisions are spared.
    if (d.c.size() == 1 && d.c[0] == 1) {
        w.l = static_cast<Duza&&>(l);
        w.m = static_cast<Duza&&>(m);
        return w;
    }
    Duza r;
    podziel(l, d, &w.l, &r);
    podziel(m, d, &w.m, &r);
    return w;
}

Wymierna wymierna(long long v)
{
    Wymierna w;
    w.l = duza(v);
    w.m = duza(1);
    return w;
}

Wymierna suma(const Wymierna& a, const Wymierna& b)
{
    // Equal denominators need no cross products, but the sum may still reduce: 1/4 + 1/4 = 2/4
    // becomes 1/2.
    if (porownaj(a.m, b.m) == 0)
        return wymierna(suma(a.l, b.l), a.m);
    return wymierna(suma(iloczyn(a.l, b.m), iloczyn(b.l, a.m)), iloczyn(a.m, b.m));
}

Wymierna przeciwna(Wymierna a)
{
    a.l = przeciwna(a.l);
    return a;
}

Wymierna roznica(const Wymierna& a, const Wymierna& b)
{
    return suma(a, przeciwna(b));
}

Wymierna iloczyn(const Wymierna& a, const Wymierna& b)
{
    return wymierna(iloczyn(a.l, b.l), iloczyn(a.m, b.m));
}

Wymierna iloraz(const Wymierna& a, const Wymierna& b)
{
    // A negative b puts its sign into the denominator, and wymierna moves it up: 1/2 by -3/4 is 4
    // / -6, then -2/3.
    return wymierna(iloczyn(a.l, b.m), iloczyn(a.m, b.l));
}

int porownaj(const Wymierna& a, const Wymierna& b)
{
    // Multiplying across keeps the order because both denominators are above 0.
    return porownaj(iloczyn(a.l, b.m), iloczyn(b.l, a.m));
}

bool jest_calkowita(const Wymierna& a)
{
    // Enough only because fractions are kept in lowest terms: 4/2 is held as 2/1.
    return a.m.c.size() == 1 && a.m.c[0] == 1;
}

Duza podloga(const Wymierna& a)
{
    return podloga_ilorazu(a.l, a.m);
}

Duza sufit(const Wymierna& a)
{
    // The ceiling is the floor of the opposite value, negated: for 7/2 the floor of -7/2 is -4, so
    // 4.
    return przeciwna(podloga_ilorazu(przeciwna(a.l), a.m));
}

Duza zaokraglenie(const Wymierna& a)
{
    // |a| + 1/2 taken down, with a's sign: (2|l| + m) / 2m.
    Duza l = a.l;
    const bool bUjemna = l.bUjemna;
    l.bUjemna = false;
    // For -5/2: (2 × 5 + 2) / 4 = 3, so -3. Working on the size is what takes a half away from
    // zero on both sides.
    const Duza q = podloga_ilorazu(suma(przesun(l, 1), a.m), przesun(a.m, 1));
    return bUjemna ? przeciwna(q) : q;
}

// A measure of how long the fraction is to work with, not of its value: 3/4 has 2 + 3 = 5 bits.
long long bity(const Wymierna& a)
{
    return bity(a.l) + bity(a.m);
}
