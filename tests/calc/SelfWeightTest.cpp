// The loads mode's self-weight γ · b · h and the snow of a site above 1000 m,
// against numbers worked out by hand.
#include "CalcTestInput.h"
#include "CalcTestUtil.h"
#include "calc/AssumptionsReport.h"
#include "calc/Loads.h"
#include "calc/SectionSearch.h"
#include "calc/SelfWeight.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// C24, L = 3 m, g_k = 1, q_k = 2 kN/m (category A), the self-weight on.
TTimberInput SelfWeightBase(double B, double H) {
    TTimberInput in = BaseInput();
    in.B = B;
    in.H = H;
    in.Loads.On = true;
    in.Loads.Span = 3;
    in.Loads.SelfWeight = true;
    SetAction(in, ActG, 1);
    SetAction(in, ActQ, 2);
    return in;
}

TMaterial Typed(double RhoK) {
    TMaterial m = Materials[5];
    m.Name = "Korisnički";
    m.RhoMean = 0;
    m.RhoK = RhoK;
    return m;
}

} // namespace

// γ = ρ_mean · g / 1000 and g_k,vl = γ · b · h: C24 ρ_mean 420, GL28h 460,
// a typed material 1,2 · ρ_k, and a typed γ that takes precedence.
TEST(SelfWeight, UnitWeightAndLineLoadOfTheSection) {
    struct TCase {
        const char* Name;
        TMaterial Material;
        double UnitWeight, B, H;
        double Gamma, Line; // kN/m³, kN/m
    };
    const TCase cases[] = {
        {"C24 60 x 200", Materials[5], 0, 60, 200, 4.1202, 0.0494424},
        {"GL28h 160 x 600", Materials[12], 0, 160, 600, 4.5126, 0.4332096},
        {"typed rho_k 400", Typed(400), 0, 100, 200, 4.7088, 0.094176},
        {"typed gamma 5", Materials[5], 5, 100, 200, 5, 0.1},
    };
    for (const TCase& c : cases) {
        TTimberInput in = SelfWeightBase(c.B, c.H);
        in.Material = c.Material;
        in.Loads.UnitWeight = c.UnitWeight;
        EXPECT_NEAR(UnitWeight(in), c.Gamma, 1e-9) << c.Name;
        EXPECT_NEAR(SelfWeightLine(in), c.Line, 1e-9) << c.Name;
        // Added to the permanent load once, also when applied again.
        const TTimberInput once = WithSelfWeight(in);
        const TTimberInput twice = WithSelfWeight(once);
        EXPECT_NEAR(twice.Loads.Actions[ActG].Line, 1 + c.Line, 1e-12) << c.Name;
        EXPECT_NEAR(twice.Loads.SelfWeightLine, c.Line, 1e-12) << c.Name;
    }
}

// C24 60 × 200: the report derives g_k,vl, the combinations carry it in G
// (K1: q_d = 1,35 · 1,0494 = 1,4167 kN/m, M = q_d · 3² / 8) and the floor's
// mass from the permanent load includes it (m = 1,0494 / 0,5 · 1000 / 9,81).
TEST(SelfWeight, ReportCombinationsAndFloorMassIncludeIt) {
    TTimberInput in = SelfWeightBase(60, 200);
    in.Vibration.On = true;
    const TRun r = Calc(in);
    EXPECT_TRUE(HasLine(r.Lines, "FX|~g = ~o_{mean} ~x g = 420 ~x 9,81 / 1000 = 4,12 kN/m^{3}   "
                                 "(~o_{mean} prema HRN EN 338)"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|g_{k,vl} = ~g ~x b ~x h = 4,12 ~x 0,060 ~x 0,200 = 0,0494 "
                                 "kN/m;    g_{k} = 1,00 + 0,0494 = 1,05 kN/m"));
    const TCombination& k1 = r.Res.Loads.Combinations.at(0);
    EXPECT_NEAR(k1.Qd, 1.35 * 1.0494424, 1e-9);
    EXPECT_NEAR(k1.Myd, 1.35 * 1.0494424 * 9 / 8, 1e-9);
    EXPECT_NEAR(r.Res.Vibration.Mass, 1.0494424 / 0.5 * 1000 / 9.81, 1e-6);

    // A typed material shows where its ρ_mean comes from.
    in.Material = Typed(400);
    const TRun t = Calc(in);
    EXPECT_TRUE(HasLine(t.Lines, "FX|~o_{mean} = 1,2 ~x ~o_{k} = 1,2 ~x 400 = 480 kg/m^{3}"));
    EXPECT_TRUE(HasLine(t.Lines, "FX|~g = ~o_{mean} ~x g = 480 ~x 9,81 / 1000 = 4,71 kN/m^{3}"));
}

// The self-weight decides between two heights. C24, b = 100 kept, L = 5 m,
// g_k = 1,70 kN/m alone (K1 = 1,35·G, stalno, k_mod = 0,6), deflection
// limits L/1 so that bending governs: f_m,d = 0,6 · 24 / 1,3 = 11,077 N/mm²,
// M_y,d = 1,35 · q · 5² / 8 = 4,21875 · q.
//  h = 200 (W = 666 667 mm³): without self-weight η = 7,172 / 7,385 = 0,971;
//    with 4,1202 · 0,1 · 0,2 = 0,0824 kN/m, η = 7,520 / 7,385 = 1,018 fails.
//  h = 220 (W = 806 667 mm³): q = 1,70 + 0,0906 = 1,7906, η = 7,554 / 8,935 = 0,845.
TEST(SelfWeight, SizingSearchTakesEachSectionsOwnSelfWeight) {
    TTimberInput in = BaseInput();
    in.Loads.On = true;
    in.Loads.Span = 5;
    in.Loads.WInstLimit = in.Loads.WNetFinLimit = in.Loads.WFinLimit = 1;
    SetAction(in, ActG, 1.70);
    TSectionOptions keep;
    keep.KeepWidth = true;

    const TSectionSearch without = SearchSection(in, keep);
    ASSERT_TRUE(without.Found);
    EXPECT_EQ(without.Best.H, 200);
    EXPECT_NEAR(without.Best.EtaMax, 4.21875 * 1.70 / (0.6 * 24 / 1.3 * 100 * 200 * 200 / 6 / 1e6),
                1e-6);

    in.Loads.SelfWeight = true;
    const TSectionSearch with = SearchSection(in, keep);
    ASSERT_TRUE(with.Found);
    EXPECT_EQ(with.Best.H, 220);
    const double q = 1.70 + 0.420 * 9.81 * 0.1 * 0.22;
    EXPECT_NEAR(with.Best.EtaMax, 4.21875 * q / (0.6 * 24 / 1.3 * 100 * 220 * 220 / 6 / 1e6), 1e-6);
    // The section it chose is reported with its own self-weight.
    in.H = 200;
    EXPECT_GT(Calc(in).Res.EtaMax, 1);
}

// Snow above 1000 m: ψ_0 of S 0,5 → 0,7. C24 100 × 200, L = 4 m, g = 1,
// q = 4 (A, srednjetrajno), s = 1 kN/m (kratkotrajno); η ∝ q_d / k_mod.
//  up to 1000 m: K2 1,35·G + 1,5·Q: 7,35 / 0,8 = 9,19 over 1,35·G + 1,5·Q +
//    0,75·S: 8,10 / 0,9 = 9,00, so K2 governs with M = 7,35 · 4² / 8 = 14,70;
//  above: 1,35·G + 1,5·Q + 1,05·S: 8,40 / 0,9 = 9,33 governs, M = 16,80 kNm.
TEST(SnowHigh, PsiOfSnowChangesTheGoverningCombination) {
    TTimberInput in = BaseInput();
    in.Loads.On = true;
    in.Loads.Span = 4;
    SetAction(in, ActG, 1);
    SetAction(in, ActQ, 4);
    SetAction(in, ActS, 1);
    const TRun low = Calc(in);
    const TCombination& gl = low.Res.Loads.Combinations.at(low.Res.Loads.Governing);
    EXPECT_EQ(CombinationName(gl), "1,35~xG + 1,5~xQ");
    EXPECT_NEAR(gl.Myd, 14.70, 1e-9);

    in.Loads.SnowHigh = true;
    const TRun high = Calc(in);
    const TCombination& gh = high.Res.Loads.Combinations.at(high.Res.Loads.Governing);
    EXPECT_EQ(CombinationName(gh), "1,35~xG + 1,5~xQ + 1,05~xS");
    EXPECT_NEAR(gh.Qd, 8.40, 1e-9);
    EXPECT_NEAR(gh.Myd, 16.80, 1e-9);
    // The ψ line of the loads section and of the assumptions names the site.
    EXPECT_TRUE(HasLine(high.Lines, "RW|S - snijeg (iznad 1000 m nadmorske visine)\t1,00\t0,00\t"
                                    "0,7\t0,5\t0,2\tkratkotrajno"));
    EXPECT_FALSE(HasLine(low.Lines, "RW|S - snijeg (iznad 1000 m nadmorske visine)\t1,00\t0,00\t"
                                    "0,7\t0,5\t0,2\tkratkotrajno"));
    EXPECT_TRUE(HasLine(AssumptionLines(in), "RW|S - snijeg (iznad 1000 m nadmorske visine)\t0,7\t"
                                             "0,5\t0,2\tkratkotrajno\t0,90"));
}
