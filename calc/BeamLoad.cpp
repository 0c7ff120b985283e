// The closed-form integrals of a load part: resultants, first moments and
// the end rotations of a simple span.
#include "calc/BeamLoad.h"

#include <algorithm>

namespace {
// The line load of P at s (kN/m), linear from A to B.
double LineAt(const TLoadPart& P, double S) {
    if (P.B <= P.A) return P.QA;
    return P.QA + (P.QB - P.QA) * (S - P.A) / (P.B - P.A);
}

// ∫ q(s)·g(s) ds of P over the part of [Lo, Hi] it covers; a point load
// gives F·g(A) when it lies inside.
template <class G>
double Weighted(const TLoadPart& P, double Lo, double Hi, bool WithLo, bool WithHi, const G& g) {
    if (P.Point) {
        const bool inside =
            (P.A > Lo || (WithLo && P.A == Lo)) && (P.A < Hi || (WithHi && P.A == Hi));
        return inside ? P.QA * g(P.A) : 0;
    }
    const double c = std::max(Lo, P.A), d = std::min(Hi, P.B);
    if (!(d > c)) return 0;
    return GaussIntegral([&](double s) { return LineAt(P, s) * g(s); }, c, d);
}
} // namespace

TLoadSum PartSum(const TLoadPart& P, double Lo, double Hi, bool WithLo, bool WithHi) {
    if (P.Point) {
        const bool inside =
            (P.A > Lo || (WithLo && P.A == Lo)) && (P.A < Hi || (WithHi && P.A == Hi));
        return inside ? TLoadSum{P.QA, P.QA * P.A} : TLoadSum{};
    }
    const double c = std::max(Lo, P.A), d = std::min(Hi, P.B);
    if (!(d > c)) return {};
    // A line load from qc at c to qd at d: W = (qc + qd)·(d − c)/2 and
    // Wx = (d − c)·(qc·(2c + d) + qd·(c + 2d))/6.
    const double qc = LineAt(P, c), qd = LineAt(P, d), len = d - c;
    return {(qc + qd) * len / 2, len * (qc * (2 * c + d) + qd * (c + 2 * d)) / 6};
}

TEndRotations PartRotations(const TLoadPart& P, double L) {
    // A unit load at u turns the ends by u·(L − u)·(2L − u) / (6L) and
    // u·(L − u)·(L + u) / (6L) (times 1/EI).
    const auto left = [L](double u) { return u * (L - u) * (2 * L - u) / (6 * L); };
    const auto right = [L](double u) { return u * (L - u) * (L + u) / (6 * L); };
    return {Weighted(P, 0, L, true, true, left), Weighted(P, 0, L, true, true, right)};
}
