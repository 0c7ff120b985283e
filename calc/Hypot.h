// √(x² + y²) with the same bits on every system. The C libraries differ in
// the last bit of hypot (MinGW's from glibc's in about one case of ten), and
// a resultant that reaches the report or the JSON must not depend on where
// the program runs. This is the algorithm of glibc's hypot (Borges, "An
// improved algorithm for hypot(a, b)", without a fused multiply-add): plain
// IEEE operations and a correctly rounded square root, so it gives glibc's
// results on Linux and the same results on Windows.
#pragma once

#include <cmath>

namespace hypot_detail {

inline double Kernel(double Ax, double Ay) {
    double h = std::sqrt(Ax * Ax + Ay * Ay);
    double t1 = 0, t2 = 0;
    if (h <= 2.0 * Ay) {
        const double delta = h - Ay;
        t1 = Ax * (2.0 * delta - Ax);
        t2 = (delta - 2.0 * (Ax - Ay)) * delta;
    } else {
        const double delta = h - Ax;
        t1 = 2.0 * delta * (Ax - 2.0 * Ay);
        t2 = (4.0 * delta - Ay) * Ay + delta * delta;
    }
    h -= (t1 + t2) / (2.0 * h);
    return h;
}

} // namespace hypot_detail

inline double Hypot(double X, double Y) {
    // Infinities and NaN as the standard has them (both libraries agree).
    if (!std::isfinite(X) || !std::isfinite(Y)) return std::hypot(X, Y);
    X = std::fabs(X);
    Y = std::fabs(Y);
    const double ax = X < Y ? Y : X, ay = X < Y ? X : Y;
    // Scaled where the squares would overflow or underflow.
    constexpr double Scale = 0x1p-600, Large = 0x1p+511, Tiny = 0x1p-511, Eps = 0x1p-54;
    if (ax > Large) {
        if (ay <= ax * Eps) return ax + ay;
        return hypot_detail::Kernel(ax * Scale, ay * Scale) / Scale;
    }
    if (ay < Tiny) {
        if (ax >= ay / Eps) return ax + ay;
        return hypot_detail::Kernel(ax / Scale, ay / Scale) * Scale;
    }
    if (ay <= ax * Eps) return ax + ay;
    return hypot_detail::Kernel(ax, ay);
}
