// Flexural buckling (6.3.2) and lateral-torsional buckling (6.3.3).
#include "calc/TimberCalc.h"
#include "tests/calc/CalcTestInput.h"
#include "tests/calc/CalcTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
// C24, b = 100, h = 200, L_c = 3 m on both axes; reference values recomputed in Python.
TEST(Buckling, AxisValuesOfSolidTimber) {
    const double i_y = 200 / std::sqrt(12.0), i_z = 100 / std::sqrt(12.0);
    const TBucklingValues y = BucklingValues(3, i_y, 0.2, 21, 7400);
    EXPECT_NEAR(y.Lambda, 51.962, 1e-3);
    EXPECT_NEAR(y.LambdaRel, 0.8811, 1e-4);
    EXPECT_NEAR(y.K, 0.94628, 1e-5);
    EXPECT_NEAR(y.Kc, 0.77436, 1e-5);
    const TBucklingValues z = BucklingValues(3, i_z, 0.2, 21, 7400);
    EXPECT_NEAR(z.Lambda, 103.923, 1e-3);
    EXPECT_NEAR(z.LambdaRel, 1.7622, 1e-4);
    EXPECT_NEAR(z.K, 2.19890, 1e-5);
    EXPECT_NEAR(z.Kc, 0.28457, 1e-5);
}

TEST(Buckling, KcIsOneUpToRelativeSlenderness03) {
    EXPECT_EQ(BucklingKc(0.2, 0.3), 1.0);
    EXPECT_EQ(BucklingKc(0.1, 0.0), 1.0);
    EXPECT_LT(BucklingKc(0.2, 0.3000001), 1.0);
    EXPECT_NEAR(BucklingKc(0.2, 0.3000001), 1.0, 1e-6); // continuous at the limit
    // k is still worked out below the limit: 0.5 · (1 + 0 + 0.09).
    const double i = 100.0;
    const double L = 0.3 * std::numbers::pi * i / 1000 / std::sqrt(21.0 / 7400);
    const TBucklingValues v = BucklingValues(L, i, 0.2, 21, 7400);
    EXPECT_NEAR(v.LambdaRel, 0.3, 1e-12);
    EXPECT_NEAR(v.K, 0.545, 1e-9);
}

TEST(Buckling, StraightnessFactor) {
    EXPECT_EQ(BetaC(true), 0.1);
    EXPECT_EQ(BetaC(false), 0.2);
}

TEST(Buckling, SectionInReportAndResult) {
    TTimberInput in = BaseInput();
    in.Nd = -50;
    in.CheckBuckling = true;
    const TRun r = Calc(in);
    EXPECT_NEAR(r.Res.KcY, 0.77436, 1e-5);
    EXPECT_NEAR(r.Res.KcZ, 0.2846, 1e-4);
    ASSERT_EQ(r.Res.Checks.size(), 2u);
    EXPECT_EQ(r.Res.Checks[1].Clause, "6.3.2");
    EXPECT_EQ(r.Res.Checks[1].Point, "5.2");
    EXPECT_EQ(r.Res.Checks[1].Figure, 4);
    EXPECT_NEAR(r.Res.Checks[1].Eta, 2.5 / (r.Res.KcZ * r.Res.Fc0d), 1e-12);
    EXPECT_TRUE(HasLine(r.Lines, "FX|2,50 ~< 0,285 ~x 12,92 = 3,68 N/mm^{2}"));
}

// Both axes stocky: k_c,min = 1 and the buckling check repeats 6.1.4; the
// stability section under compression and bending carries the note.
TEST(Buckling, BothAxesStocky) {
    TTimberInput in = BaseInput();
    in.Nd = -50;
    in.Myd = 5;
    in.CheckBuckling = true;
    in.Lcy = 0.5;
    in.Lcz = 0.3;
    const TRun r = Calc(in);
    EXPECT_LE(r.Res.LambdaRelY, 0.3);
    EXPECT_LE(r.Res.LambdaRelZ, 0.3);
    EXPECT_EQ(r.Res.KcY, 1.0);
    EXPECT_EQ(r.Res.KcZ, 1.0);
    ASSERT_GE(r.Res.Checks.size(), 2u);
    EXPECT_EQ(r.Res.Checks[0].Clause, "6.1.4");
    EXPECT_EQ(r.Res.Checks[1].Clause, "6.3.2");
    EXPECT_EQ(r.Res.Checks[0].Eta, r.Res.Checks[1].Eta);
    EXPECT_TRUE(HasLine(
        r.Lines, "NT|Obje relativne vitkosti su ~< 0,3 pa su prema 6.3.2(2) dovoljni izrazi "
                 "6.19 i 6.20; izrazi 6.23 i 6.24 prikazani su radi potpunosti (k_{c} = 1)."));
    EXPECT_TRUE(HasLine(r.Lines, "FX|~l_{rel,z} = 0,176 ~< 0,3   ~e   k_{c,z} = 1,000   (utjecaj "
                                 "izvijanja zanemariv, 6.3.2(2))"));
    // Only one axis stocky: no note.
    in.Lcz = 3;
    EXPECT_EQ(CountPrefix(Calc(in).Lines, "NT|Obje relativne"), 0);
}

// λ_rel,m = √(f_m,k / σ_m,crit) with σ_m,crit = 0.78 · b² · E_0,05 / (h · l_ef).
// With b = 100, h = 78, E_0,05 = 1000 and l_ef = 1 m, σ_m,crit is exactly 100,
// so f_m,k = 56.25 and 196 put λ_rel,m exactly on the range limits 0.75 and 1.4.
struct TLtbCase {
    const char* Name;
    double B, H, E005, Fmk, Lef;
    double KCrit; // expected k_crit
    const char* Line;
};

// clang-format off
const TLtbCase LtbCases[] = {
    // C24, b = 100, h = 200: σ_crit = 288.6, λ_rel,m = 0.2884
    {"Stocky",     100, 200, 7400, 24,    1,  1.0,
     "FX|~l_{rel,m} = 0,288 ~< 0,75   ~e   k_{crit} = 1,000"},
    // σ_crit = 28.86, λ_rel,m = 0.9119, k_crit = 1.56 - 0.6839
    {"Middle",     100, 200, 7400, 24,    10, 0.876059,
     "FX|0,75 < ~l_{rel,m} = 0,912 ~< 1,4   ~e   k_{crit} = 1,56 - 0,75 ~x 0,912 = 0,876"},
    // σ_crit = 7.215, λ_rel,m = 1.8238, k_crit = 1 / 3.3264
    {"Slender",    100, 200, 7400, 24,    40, 0.300625,
     "FX|~l_{rel,m} = 1,824 > 1,4   ~e   k_{crit} = 1 / ~l_{rel,m}^{2} = 0,301"},
    {"Exactly075", 100, 78,  1000, 56.25, 1,  1.0,
     "FX|~l_{rel,m} = 0,750 ~< 0,75   ~e   k_{crit} = 1,000"},
    {"Exactly14",  100, 78,  1000, 196,   1,  0.51,
     "FX|0,75 < ~l_{rel,m} = 1,400 ~< 1,4   ~e   k_{crit} = 1,56 - 0,75 ~x 1,400 = 0,510"},
    // λ_rel,m = 1.40036: 1 / 1.961 = 0.50994
    {"JustAbove14", 100, 78, 1000, 196.1, 1,  1 / 1.961,
     "FX|~l_{rel,m} = 1,400 > 1,4   ~e   k_{crit} = 1 / ~l_{rel,m}^{2} = 0,510"},
};
// clang-format on

class LateralTorsional : public testing::TestWithParam<TLtbCase> {};

TEST_P(LateralTorsional, KCritByRange) {
    const TLtbCase& c = GetParam();
    TTimberInput in = BaseInput();
    in.B = c.B;
    in.H = c.H;
    in.Material.E005 = c.E005;
    in.Material.Fmk = c.Fmk;
    in.Myd = 5;
    in.CheckLTB = true;
    in.Lef = c.Lef;
    const TRun r = Calc(in);
    EXPECT_NEAR(r.Res.KCrit, c.KCrit, 1e-6);
    EXPECT_TRUE(HasLine(r.Lines, c.Line)) << c.Line;
    ASSERT_EQ(r.Res.Checks.size(), 2u);
    EXPECT_EQ(r.Res.Checks[1].Clause, "6.3.3");
    EXPECT_EQ(r.Res.Checks[1].Figure, 5);
    EXPECT_DOUBLE_EQ(r.Res.Checks[1].Eta, r.Res.SigmaMyd / (r.Res.KCrit * r.Res.Fmd));
    // The section has no picture of its own: figure 5 appears once.
    EXPECT_EQ(CountPrefix(r.Lines, "PI|5"), 1);
}

INSTANTIATE_TEST_SUITE_P(All, LateralTorsional, testing::ValuesIn(LtbCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LateralTorsional, OffWithoutBending) {
    TTimberInput in = BaseInput();
    in.Nd = 50;
    in.CheckLTB = true;
    in.Lef = 40;
    const TRun r = Calc(in);
    EXPECT_EQ(r.Res.KCrit, 1.0);
    EXPECT_EQ(r.Res.SigmaMCrit, 0.0);
    EXPECT_EQ(r.Res.LambdaRelM, 0.0);
    EXPECT_EQ(CountPrefix(r.Lines, "FX|Efektivna duljina"), 0);
    ASSERT_EQ(r.Res.Checks.size(), 1u);
}
} // namespace
