// The resultant √(x² + y²) that the checks and figures use: right at the
// extremes, and bit for bit glibc's hypot, which the Linux outputs were made
// with (the Windows build then gives the same bits).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/Hypot.h"

TEST(Hypot, ExactValuesAndExtremes) {
    EXPECT_EQ(Hypot(3, 4), 5);
    EXPECT_EQ(Hypot(-5, 12), 13);
    EXPECT_EQ(Hypot(0, 0), 0);
    EXPECT_EQ(Hypot(7, 0), 7);
    // Squares that would overflow or underflow in double.
    EXPECT_DOUBLE_EQ(Hypot(3e300, 4e300), 5e300);
    EXPECT_DOUBLE_EQ(Hypot(3e-310, 4e-310), 5e-310);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Hypot(inf, std::nan("")), inf);
    EXPECT_TRUE(std::isnan(Hypot(1, std::nan(""))));
}

#if defined(__GLIBC__)
TEST(Hypot, SameBitsAsGlibc) {
    std::uint64_t s = 88172645463325252ull;
    const auto next = [&s] {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    };
    for (int i = 0; i < 200000; ++i) {
        // Values of the size of stresses, moments and deflections, and wider.
        const double a = static_cast<double>(next() % 10000000) / 1000.0;
        const double b = std::ldexp(static_cast<double>(next() % 1000000) / 999983.0,
                                    static_cast<int>(next() % 80) - 40);
        ASSERT_EQ(Hypot(a, b), std::hypot(a, b)) << a << " " << b;
        ASSERT_EQ(Hypot(b, a), std::hypot(b, a)) << b << " " << a;
    }
}
#endif
