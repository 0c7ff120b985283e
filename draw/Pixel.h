// Real values to pixel coordinates.
#pragma once

#include <cmath>

// Rounds to the nearest integer, halves to the even neighbour. The value is
// clamped into ±10^6 first (far inside int, so sums of a few stay in range), so a huge or infinite value
// stays a drawable integer and NaN becomes 0; no conversion is undefined.
inline int RoundPx(double V) {
    constexpr double Limit = 1.0e6;
    if (std::isnan(V)) return 0;
    if (V > Limit) V = Limit;
    if (V < -Limit) V = -Limit;
    return static_cast<int>(std::nearbyint(V));
}
