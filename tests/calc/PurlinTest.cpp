// A purlin on a pitched roof: the line loads split along the section's axes,
// the actions about both axes of every combination, and the deflections as
// the resultant of both directions. Expected values worked by hand
// (α = 30°: cos α = 0,8660, sin α = 0,5).
#include <gtest/gtest.h>

#include <cmath>

#include "CalcTestInput.h"
#include "CalcTestUtil.h"
#include "calc/Loads.h"

namespace {
// C24, 100 × 200 mm, a simple beam of 4,0 m, γ_G 1,35, γ_Q 1,5.
TTimberInput Purlin(double Pitch, bool RoofNormal) {
    TTimberInput in = BaseInput();
    in.Loads.On = true;
    in.Loads.Span = 4.0;
    in.Loads.Pitch = Pitch;
    in.Loads.RoofNormal = RoofNormal;
    return in;
}
} // namespace

TEST(Purlin, LoadsSplitByTheOrientationOfTheSection) {
    // Turned with the roof: g_k = 2 vertical gives q_z = 2 · 0,866, q_y = 2 · 0,5.
    TTimberInput in = Purlin(30, true);
    SetAction(in, ActG, 2);
    std::vector<TCombination> all = LoadCombinations(in);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_NEAR(all[0].Myd, 4.67654, 1e-5); // 1,35 · 1,7321 · 4² / 8
    EXPECT_NEAR(all[0].Vzd, 4.67654, 1e-5); // 1,35 · 1,7321 · 4 / 2
    EXPECT_NEAR(all[0].Mzd, 2.7, 1e-9);     // 1,35 · 1,0 · 4² / 8
    EXPECT_NEAR(all[0].Vyd, 2.7, 1e-9);

    // Upright: the vertical loads stay on z, the wind normal to the roof splits.
    in = Purlin(30, false);
    SetAction(in, ActG, 1);
    SetAction(in, ActW, 1);
    all = LoadCombinations(in);
    ASSERT_EQ(all.size(), 2u); // 1,35 G; 1,35 G + 1,5 W
    EXPECT_NEAR(all[1].Qd, 1.35 + 1.5 * 0.866025, 1e-6);
    EXPECT_NEAR(all[1].Qdy, 0.75, 1e-9);
    EXPECT_EQ(all[0].Qdy, 0); // G alone: nothing along y
    EXPECT_NEAR(all[1].Mzd, 0.75 * 2, 1e-9);

    // Turned with the roof, the wind acts on z alone.
    in.Loads.RoofNormal = true;
    all = LoadCombinations(in);
    EXPECT_NEAR(all[1].Qd, 1.35 * 0.866025 + 1.5, 1e-6);
    EXPECT_NEAR(all[1].Qdy, 1.35 * 0.5, 1e-9);
}

TEST(Purlin, GoverningActionsAboutBothAxesAndResultantDeflection) {
    TTimberInput in = Purlin(30, true);
    SetAction(in, ActG, 2);
    const TRun r = Calc(in);
    // The section is checked with M_z,d and V_y,d of the combination.
    bool biaxial = false;
    for (const TCheck& c : r.Res.Checks)
        biaxial = biaxial || c.Clause == "6.1.6 (6.12)";
    EXPECT_TRUE(biaxial);
    EXPECT_NEAR(r.Res.Loads.Actions.Mzd, 2.7, 1e-9);
    // E = 11000, G = 687,5, I_y = 66,67·10⁶, I_z = 16,67·10⁶ mm⁴, A = 20000 mm²:
    // w_z = 7,87 + 0,30 = 8,18 mm from q_z = 1,732; w_y = 18,18 + 0,17 = 18,36 mm
    // from q_y = 1,0; w_inst = √(8,18² + 18,36²) = 20,09 mm; k_def 0,6.
    const TDeflection& D = r.Res.Loads.Deflection;
    EXPECT_TRUE(D.Biaxial);
    EXPECT_NEAR(D.WAction[ActG], 8.17528, 1e-4);
    EXPECT_NEAR(D.WActionY[ActG], 18.35636, 1e-4);
    EXPECT_NEAR(D.WInst, 20.09456, 1e-4);
    EXPECT_NEAR(D.WFin, 20.09456 * 1.6, 1e-4);
    EXPECT_TRUE(HasLine(r.Lines, "FX|w_{inst} = ~r(8,18^{2} + 18,36^{2}) = 20,09 mm;    w_{fin} = "
                                 "~r(13,08^{2} + 29,37^{2}) = 32,15 mm   (1 + k_{def} = 1,60)"));
}

// α = 0 changes nothing: the same combinations and deflections as without a pitch.
TEST(Purlin, ZeroPitchIsThePlainBeam) {
    TTimberInput in = Purlin(0, true);
    SetAction(in, ActG, 2);
    SetAction(in, ActW, 1.5);
    const TRun turned = Calc(in);
    in.Loads.RoofNormal = false;
    const TRun upright = Calc(in);
    EXPECT_EQ(turned.Lines, upright.Lines);
    EXPECT_FALSE(turned.Res.Loads.Deflection.Biaxial);
    for (const TCombination& c : turned.Res.Loads.Combinations)
        EXPECT_EQ(c.Mzd, 0);
}
