// Section properties, design strengths and the size factors k_h.
#include "calc/TimberCalc.h"
#include "tests/calc/CalcTestInput.h"
#include "tests/calc/CalcTestUtil.h"

#include <gtest/gtest.h>

namespace {
TEST(SectionValues, RectangleAndDesignStrengths) {
    const TTimberRes r = Calc(BaseInput()).Res; // b = 100, h = 200, C24, 0.8 / 1.3
    // The expected values follow from the formulas of a rectangle: A = b · h, W_y = b · h² / 6 and
    // I_y = b · h³ / 12, with b and h swapped for the z axis. Each radius is the side over √12, so
    // 200 / 3.4641 = 57.735.
    EXPECT_DOUBLE_EQ(r.A, 20000);
    EXPECT_NEAR(r.Wy, 666666.667, 1e-3);
    EXPECT_NEAR(r.Iy, 66666666.667, 1e-3);
    EXPECT_NEAR(r.Wz, 333333.333, 1e-3);
    EXPECT_NEAR(r.Iz, 16666666.667, 1e-3);
    EXPECT_NEAR(r.RadY, 57.735, 1e-3);
    EXPECT_NEAR(r.RadZ, 28.868, 1e-3);
    // Each design strength is the characteristic one times 0.8 / 1.3 = 0.61538: bending gives 24 ·
    // 0.61538 = 14.7692, compression along the grain 21 · 0.61538 = 12.9231.
    EXPECT_NEAR(r.Fmd, 14.7692, 1e-4);
    EXPECT_NEAR(r.Ft0d, 8.9231, 1e-4);
    EXPECT_NEAR(r.Ft90d, 0.24615, 1e-5);
    EXPECT_NEAR(r.Fc0d, 12.9231, 1e-4);
    EXPECT_NEAR(r.Fvd, 2.4615, 1e-4);
    // Both factors stay at 1 because the 200 mm side lies above the 150 mm limit of solid timber.
    EXPECT_DOUBLE_EQ(r.KhM, 1);
    EXPECT_DOUBLE_EQ(r.KhT, 1);
}

struct TKhCase {
    const char* Name;
    bool Glulam;
    // Dimension in mm, compared with 150 for solid timber and with 600 for glulam.
    double D;
    double Kh;
};

// clang-format off
const TKhCase KhCases[] = {
    {"Solid100",       false, 100, 1.0844717712},  // 1.5^0.2
    {"Solid40Capped",  false, 40,  1.3},           // 3.75^0.2 ≈ 1.3026
    {"Solid150",       false, 150, 1.0},           // first branch at exactly 150
    {"Solid149",       false, 149, 1.0013387},     // (150/149)^0.2
    {"Glulam300",      true,  300, 1.0717734625},  // 2^0.1
    {"Glulam100Capped",true,  100, 1.1},           // 6^0.1 ≈ 1.196
    {"Glulam600",      true,  600, 1.0},
    {"Glulam1000",     true,  1000, 1.0},
};
// clang-format on

class KhFactor : public testing::TestWithParam<TKhCase> {};

// The tolerance of 1e-6 keeps the capped 1.3 apart from the uncapped 1.3026, and 149 mm (1.0013)
// apart from the limit at 150 mm (1.0).
TEST_P(KhFactor, FollowsClauseRule) {
    const TKhCase& c = GetParam();
    EXPECT_NEAR(CalcKh(c.Glulam, c.D), c.Kh, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(All, KhFactor, testing::ValuesIn(KhCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The k_h lines of section 4, by material and dimension.
struct TKhLineCase {
    const char* Name;
    bool Glulam;
    // Bending takes H, tension the larger side: 200 x 100 gives k_{h,m} from 100 mm and k_{h,t}
    // from 200 mm.
    double B, H;
    const char* LineM;
    // The line prints the symbol h even where the number is the width, as in SolidWideSection.
    const char* LineT;
};

// clang-format off
const TKhLineCase KhLineCases[] = {
    {"Solid150", false, 100, 150,
     "FX|h = 150 mm ~> 150 mm   ~e   k_{h,m} = 1,000",
     "FX|h = 150 mm ~> 150 mm   ~e   k_{h,t} = 1,000"},
    {"SolidWideSection", false, 200, 100,
     "FX|k_{h,m} = min{(150 / h)^{0,2}; 1,3} = min{(150 / 100)^{0,2}; 1,3} = 1,084",
     "FX|h = 200 mm ~> 150 mm   ~e   k_{h,t} = 1,000"},
    {"Solid40", false, 30, 40,
     "FX|k_{h,m} = min{(150 / h)^{0,2}; 1,3} = min{(150 / 40)^{0,2}; 1,3} = 1,300",
     "FX|k_{h,t} = min{(150 / h)^{0,2}; 1,3} = min{(150 / 40)^{0,2}; 1,3} = 1,300"},
    {"Glulam600", true, 200, 600,
     "FX|h = 600 mm ~> 600 mm   ~e   k_{h,m} = 1,000",
     "FX|h = 600 mm ~> 600 mm   ~e   k_{h,t} = 1,000"},
    {"Glulam300", true, 100, 300,
     "FX|k_{h,m} = min{(600 / h)^{0,1}; 1,1} = min{(600 / 300)^{0,1}; 1,1} = 1,072",
     "FX|k_{h,t} = min{(600 / h)^{0,1}; 1,1} = min{(600 / 300)^{0,1}; 1,1} = 1,072"},
    {"Glulam100", true, 80, 100,
     "FX|k_{h,m} = min{(600 / h)^{0,1}; 1,1} = min{(600 / 100)^{0,1}; 1,1} = 1,100",
     "FX|k_{h,t} = min{(600 / h)^{0,1}; 1,1} = min{(600 / 100)^{0,1}; 1,1} = 1,100"},
};
// clang-format on

class KhLines : public testing::TestWithParam<TKhLineCase> {};

TEST_P(KhLines, ShowRuleAndDimension) {
    const TKhLineCase& c = GetParam();
    TTimberInput in = BaseInput();
    // Only the flag and the two sides differ from the base input; k_h needs nothing else.
    in.Material.Glulam = c.Glulam;
    in.B = c.B;
    in.H = c.H;
    const TReport lines = Calc(in).Lines;
    EXPECT_TRUE(HasLine(lines, c.LineM)) << c.LineM;
    EXPECT_TRUE(HasLine(lines, c.LineT)) << c.LineT;
    // The heading must cite the clause of the chosen material, 3.3(3) for glulam and 3.2(3) for
    // solid timber.
    EXPECT_TRUE(
        HasLine(lines, c.Glulam ? "TX|Faktor visine presjeka za savijanje (3.3(3), lijepljeno "
                                  "lamelirano drvo):"
                                : "TX|Faktor visine presjeka za savijanje (3.2(3), puno drvo):"));
}

INSTANTIATE_TEST_SUITE_P(All, KhLines, testing::ValuesIn(KhLineCases),
                         [](const auto& info) { return std::string(info.param.Name); });
} // namespace
