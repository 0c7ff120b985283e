// Report line writers and number text.
#include "markup/ReportLines.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
std::vector<std::string>* Target = nullptr;
std::size_t Used = 0; // lines of Target written by this report; the rest are storage
char Separator = ',';

// Rounds the decimal digit string Digits (no sign, no separator, last Drop digits
// to be removed) half away from zero and returns it without those digits.
std::string RoundDigitsHalfUp(std::string Digits, std::size_t Drop) {
    bool up = Digits[Digits.size() - Drop] >= '5';
    Digits.resize(Digits.size() - Drop);
    if (up) {
        std::size_t i = Digits.size();
        while (i > 0) {
            --i;
            if (Digits[i] == '9') {
                Digits[i] = '0';
            } else {
                ++Digits[i];
                return Digits;
            }
        }
        Digits.insert(Digits.begin(), '1');
    }
    return Digits;
}

// Number of binary digits after the point in the exact value of a finite X.
int FractionBits(double X) {
    int e = 0;
    double m = std::frexp(std::fabs(X), &e); // |X| = m · 2^e, m in [0.5, 1)
    auto mant = static_cast<std::uint64_t>(std::ldexp(m, 53));
    int tz = mant == 0 ? 0 : std::countr_zero(mant);
    int f = 53 - e - tz;
    return f > 0 ? f : 0;
}

// An unsigned 128-bit integer as two 64-bit halves, with the few operations
// the fixed-point digits need (standard C++ has no 128-bit type everywhere).
struct TU128 {
    std::uint64_t Hi = 0;
    std::uint64_t Lo = 0;
};

// A · B for A < 2^64 and B < 2^32.
TU128 MulSmall(std::uint64_t A, std::uint32_t B) {
    const std::uint64_t low = (A & 0xFFFFFFFFu) * B;
    const std::uint64_t high = (A >> 32) * B; // < 2^64
    TU128 r;
    r.Lo = low + (high << 32);
    r.Hi = (high >> 32) + (r.Lo < low ? 1 : 0);
    return r;
}

TU128 ShiftLeft(TU128 X, int S) {
    if (S == 0) return X;
    if (S >= 128) return {};
    if (S >= 64) return {X.Lo << (S - 64), 0};
    return {(X.Hi << S) | (X.Lo >> (64 - S)), X.Lo << S};
}

TU128 ShiftRight(TU128 X, int S) {
    if (S == 0) return X;
    if (S >= 128) return {};
    if (S >= 64) return {0, X.Hi >> (S - 64)};
    return {X.Hi >> S, (X.Lo >> S) | (X.Hi << (64 - S))};
}

bool BitSet(TU128 X, int Bit) {
    return Bit >= 64 ? ((X.Hi >> (Bit - 64)) & 1) != 0 : ((X.Lo >> Bit) & 1) != 0;
}

void Increment(TU128& X) {
    if (++X.Lo == 0) ++X.Hi;
}

// X / D with the remainder returned, for D < 2^32: long division in 32-bit steps.
std::uint32_t DivSmall(TU128& X, std::uint32_t D) {
    std::uint32_t limbs[4] = {static_cast<std::uint32_t>(X.Hi >> 32), static_cast<std::uint32_t>(X.Hi),
                              static_cast<std::uint32_t>(X.Lo >> 32), static_cast<std::uint32_t>(X.Lo)};
    std::uint64_t rem = 0;
    for (std::uint32_t& limb : limbs) {
        const std::uint64_t cur = (rem << 32) | limb;
        limb = static_cast<std::uint32_t>(cur / D);
        rem = cur % D;
    }
    X.Hi = (std::uint64_t{limbs[0]} << 32) | limbs[1];
    X.Lo = (std::uint64_t{limbs[2]} << 32) | limbs[3];
    return static_cast<std::uint32_t>(rem);
}

// Exact fixed-point digits of A (finite, 0 ≤ A < 10^18) with D ≤ 9 decimals,
// rounded half away from zero, in scaled-integer arithmetic: A = M · 2^E, so
// A · 10^D = M · 10^D · 2^E, which fits 128 bits here. Returns the number of
// digits written to Out (at least D + 1; Out holds 48).
std::size_t FixDigitsScaled(double A, int D, char* Out) {
    static constexpr std::uint32_t Pow10[] = {1,      10,      100,      1000,      10000,
                                              100000, 1000000, 10000000, 100000000, 1000000000};
    // A = mant · 2^exp2, read from the bits (subnormals have no hidden bit).
    const auto bits = std::bit_cast<std::uint64_t>(A);
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t frac = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mant = field == 0 ? frac : frac | (std::uint64_t{1} << 52);
    const int exp2 = (field == 0 ? 1 : field) - 1075;
    const TU128 n = MulSmall(mant, Pow10[D]);
    TU128 q;
    if (exp2 >= 0) {
        q = ShiftLeft(n, exp2); // mant < 2^53 and A < 2^60 keep this below 2^90
    } else if (-exp2 > 100) {
        q = TU128{}; // n < 2^84, so the value is below one half
    } else {
        const int s = -exp2;
        q = ShiftRight(n, s);
        // The dropped part is at least one half exactly when its top bit is set.
        if (BitSet(n, s - 1)) Increment(q); // ties away from zero
    }
    // Decimal digits of q (< 10^28), written straight into Out: two 64-bit
    // halves of 18 digits when it does not fit one.
    char* p = Out;
    if (q.Hi == 0) {
        p = std::to_chars(p, Out + 40, q.Lo).ptr;
    } else {
        constexpr std::uint32_t Giga = 1000000000u;
        const std::uint64_t r1 = DivSmall(q, Giga);
        const std::uint64_t r2 = DivSmall(q, Giga);
        const std::uint64_t hi = q.Lo; // q / 10^18 < 2^64
        const std::uint64_t lo = r2 * Giga + r1;
        p = std::to_chars(p, Out + 40, hi).ptr;
        char low[24] = {};
        char* le = std::to_chars(low, low + sizeof low, lo).ptr;
        for (std::ptrdiff_t k = le - low; k < 18; ++k) *p++ = '0';
        for (char* c = low; c != le; ++c) *p++ = *c;
    }
    const auto len = static_cast<std::size_t>(p - Out);
    const std::size_t want = static_cast<std::size_t>(D) + 1;
    if (len >= want) return len;
    // Fewer digits than D + 1: leading zeros in front ("0,05").
    std::memmove(Out + (want - len), Out, len);
    std::memset(Out, '0', want - len);
    return want;
}

// 10^E in extended precision; the common exponents come from a table of
// correctly rounded constants instead of powl.
long double Pow10L(int E) {
    static constexpr long double Table[] = {
        1e-20L, 1e-19L, 1e-18L, 1e-17L, 1e-16L, 1e-15L, 1e-14L, 1e-13L, 1e-12L, 1e-11L, 1e-10L,
        1e-9L,  1e-8L,  1e-7L,  1e-6L,  1e-5L,  1e-4L,  1e-3L,  1e-2L,  1e-1L,  1e0L,   1e1L,
        1e2L,   1e3L,   1e4L,   1e5L,   1e6L,   1e7L,   1e8L,   1e9L,   1e10L,  1e11L,  1e12L,
        1e13L,  1e14L,  1e15L,  1e16L,  1e17L,  1e18L,  1e19L,  1e20L};
    if (E >= -20 && E <= 20) return Table[E + 20];
    return std::pow(10.0L, E);
}

std::string WithSeparator(std::string S) {
    for (char& c : S)
        if (c == '.') c = Separator;
    return S;
}
} // namespace

void SetReportTarget(std::vector<std::string>* T) {
    Target = T;
    Used = T ? T->size() : 0;
}

void BeginReport(std::vector<std::string>* T) {
    Target = T;
    Used = 0;
}

void EndReport() {
    if (Target && Used < Target->size()) Target->resize(Used);
}

void AddLine(const std::string& Kind, std::string Text) {
    if (!Target) return;
    if (Used < Target->size()) {
        // Written into the old line's storage; Text's own memory goes back at
        // once and serves the next line's text.
        std::string& line = (*Target)[Used++];
        line.assign(Kind);
        line += '|';
        line += Text;
        return;
    }
    ++Used;
    // Shift the text right and write the kind and "|" in front of it.
    const std::size_t n = Text.size();
    const std::size_t k = Kind.size() + 1;
    Text.resize(n + k);
    std::memmove(Text.data() + k, Text.data(), n);
    std::memcpy(Text.data(), Kind.data(), Kind.size());
    Text[k - 1] = '|';
    Target->push_back(std::move(Text));
}
void AddH1(std::string Text) { AddLine("H1", std::move(Text)); }
void AddH2(std::string Text) { AddLine("H2", std::move(Text)); }
void AddH3(std::string Text) { AddLine("H3", std::move(Text)); }
void AddTX(std::string Text) { AddLine("TX", std::move(Text)); }
void AddFX(std::string Text) { AddLine("FX", std::move(Text)); }
void AddNT(std::string Text) { AddLine("NT", std::move(Text)); }
void AddRW(std::string Text) { AddLine("RW", std::move(Text)); }
void AddPI(int Figure) { AddLine("PI", std::to_string(Figure)); }

std::string LineKind(const std::string& Line) { return Line.substr(0, 2); }
std::string LineText(const std::string& Line) {
    return Line.size() > 3 ? Line.substr(3) : std::string();
}

void SetDecimalSeparator(char Sep) { Separator = Sep; }
char DecimalSeparator() { return Separator; }

std::string DateText(int Year, int Month, int Day) {
    const auto two = [](int N) { return (N < 10 && N >= 0 ? "0" : "") + std::to_string(N); };
    return two(Day) + "." + two(Month) + "." + std::to_string(Year) + ".";
}

std::string ShortNumber(double X) {
    std::string f = FixStr(X, 3);
    const std::size_t sep = f.find(DecimalSeparator());
    if (sep != std::string::npos) {
        while (f.back() == '0')
            f.pop_back();
        if (f.size() == sep + 1) f.pop_back();
    }
    return f;
}

std::string FixStr(double X, int Decimals) {
    if (Decimals < 0) Decimals = 0;
    if (Decimals > 30) Decimals = 30;
    if (std::isnan(X)) return "NaN";
    if (std::isinf(X)) return X > 0 ? "Inf" : "-Inf";

    char buf[400];
    if (std::fabs(X) >= 1e18) {
        auto r = std::to_chars(buf, buf + sizeof buf, X, std::chars_format::scientific, Decimals);
        std::string s(buf, r.ptr);
        // "1.00e+20" -> "1,00E+20"
        for (char& c : s)
            if (c == 'e') c = 'E';
        return WithSeparator(s);
    }

    const bool negative = std::signbit(X);
    const double a = std::fabs(X);
    if (Decimals <= 9) {
        // Common case: the text is put together in one buffer.
        char digits[48];
        const std::size_t n = FixDigitsScaled(a, Decimals, digits);
        bool allZero = true;
        for (std::size_t k = 0; k < n && allZero; ++k) allZero = digits[k] == '0';
        char text[56];
        std::size_t t = 0;
        if (negative && !allZero) text[t++] = '-';
        const std::size_t intLen = n - static_cast<std::size_t>(Decimals);
        for (std::size_t k = 0; k < intLen; ++k) text[t++] = digits[k];
        if (Decimals > 0) {
            text[t++] = Separator;
            for (std::size_t k = intLen; k < n; ++k) text[t++] = digits[k];
        }
        return std::string(text, t);
    }
    // More decimals than the scaled integers hold: from the exact decimal expansion.
    std::string digits; // integer and fraction digits, Decimals of them after the point
    if (FractionBits(a) <= Decimals + 1) {
        // The exact value has at most Decimals + 1 fraction digits: print it
        // exactly and round the last digit by hand, ties away from zero.
        auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, Decimals + 1);
        for (char* p = buf; p != r.ptr; ++p)
            if (*p != '.') digits.push_back(*p);
        digits = RoundDigitsHalfUp(digits, 1);
    } else {
        // Digits beyond position Decimals + 1 are not all zero, so there is no
        // tie and the correctly rounded result is the nearest one.
        auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, Decimals);
        for (char* p = buf; p != r.ptr; ++p)
            if (*p != '.') digits.push_back(*p);
    }
    while (digits.size() < static_cast<std::size_t>(Decimals) + 1) digits.insert(digits.begin(), '0');

    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    std::string out;
    out.reserve(digits.size() + 2);
    if (negative && !allZero) out.push_back('-');
    const std::size_t intLen = digits.size() - static_cast<std::size_t>(Decimals);
    out.append(digits, 0, intLen);
    if (Decimals > 0) {
        out.push_back(Separator);
        out.append(digits, intLen, std::string::npos);
    }
    return out;
}

std::string NumStr(double X) {
    if (X == 0) return "0";
    if (!std::isfinite(X)) return FixStr(X, 0);
    long double a = std::fabs(static_cast<long double>(X));
    int e = static_cast<int>(std::floor(std::log10(a)));
    // log10 may land a hair off an exact power of ten; settle e exactly.
    if (Pow10L(e + 1) <= a) ++e;
    else if (Pow10L(e) > a) --e;
    if (e < -2 || e > 4) {
        double mant = static_cast<double>(static_cast<long double>(X) / Pow10L(e));
        return FixStr(mant, 3) + " ~x 10^{" + std::to_string(e) + "}";
    }
    if (e >= 3) return FixStr(X, 0);
    if (e <= 0) return FixStr(X, 3);
    return FixStr(X, 2);
}

std::string NumStrP(double X) {
    std::string s = NumStr(X);
    if (s.find("10^") != std::string::npos) return "(" + s + ")";
    return s;
}

std::string CmpSign(double A, double B) {
    long double a = A, b = B;
    return a > b + 1e-9L ? "~>" : "~<";
}
