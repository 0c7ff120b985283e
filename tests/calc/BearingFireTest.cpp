// The two opt-in checks: compression perpendicular to the grain at a support
// (6.1.5) and the fire resistance of the residual section (HRN EN 1995-1-2,
// reduced cross-section method), checked against numbers worked out by hand.
#include "calc/FireCheck.h"
#include "calc/Loads.h"
#include "calc/SectionSearch.h"
#include "calc/TimberCalc.h"
#include "tests/calc/CalcTestInput.h"
#include "tests/calc/CalcTestUtil.h"
#include "markup/ReportLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// ---------------------------------------------------------------------------
// Bearing

// GL30c typed by hand (f_c,90,k 2,5), 140 × 585 mm, k_mod 0,8, γ_M 1,15, end
// support l = 225 mm, a = 0, F_c,90,d = 75,8 kN; no other action.
TTimberInput PublishedBearing() {
    // Starts from the C24 section of BaseInput and overwrites what the bearing check reads. By
    // hand: f_c,90,d = 0,8 · 2,5 / 1,15 = 1,739 N/mm², which times k_c,90 = 1,75 gives the 3,04
    // N/mm² expected in the report.
    TTimberInput in = BaseInput();
    in.Material.Name = "Korisnički";
    in.Material.Glulam = true;
    in.Material.Fc90k = 2.5;
    in.B = 140;
    in.H = 585;
    in.KMod = 0.8;
    in.GammaM = 1.15;
    in.CheckBearing = true;
    in.Fc90Force = 75.8;
    in.BearingL = 225;
    // With a = 0 the support is flush with the beam end, so no contact length can be added on that
    // side.
    in.BearingA = 0;
    // Zero stands for no neighbouring load, not for a load at distance zero: e_2 still reaches its
    // full 30 mm in the test below.
    in.BearingL1 = 0;
    return in;
}

// Traces one bearing check from geometry to verdict: l_ef = 225 + 0 + 30 = 255 mm, A_ef = 140 ·
// 255 = 35 700 mm², σ = 75 800 / 35 700 = 2,123 N/mm² and η = 2,123 / 3,043 = 0,698. The report
// lines are compared whole, so a change of spacing, rounding or decimal comma fails here as well.
TEST(Bearing, PublishedCheck) {
    const TRun r = Calc(PublishedBearing());
    EXPECT_DOUBLE_EQ(r.Res.BearingE1, 0);
    EXPECT_DOUBLE_EQ(r.Res.BearingE2, 30);
    EXPECT_DOUBLE_EQ(r.Res.BearingLef, 255);
    EXPECT_NEAR(r.Res.SigmaC90d, 2.12, 0.005);
    EXPECT_DOUBLE_EQ(r.Res.Kc90, 1.75);
    // ASSERT rather than EXPECT, because the next line takes a reference to the first check and
    // must not run on an empty list.
    ASSERT_EQ(r.Res.Checks.size(), 1u);
    const TCheck& c = r.Res.Checks[0];
    EXPECT_EQ(c.Point, "5.1");
    EXPECT_EQ(c.Clause, "6.1.5");
    EXPECT_EQ(c.Figure, 11);
    EXPECT_FALSE(c.Fire);
    EXPECT_NEAR(c.Eta, 0.70, 0.005);
    EXPECT_DOUBLE_EQ(r.Res.EtaMax, c.Eta);
    EXPECT_TRUE(HasLine(r.Lines, "H3|5.1 Tlak okomito na vlakna na ležaju (6.1.5)"));
    EXPECT_TRUE(HasLine(r.Lines, "PI|11"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|l_{ef} = l + e_{1} + e_{2} = 225 + 0,0 + 30,0 = 255,0 mm"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|~s_{c,90,d} = F_{c,90,d} / A_{ef} = 75,80 ~x 10^{3} / 35700 = "
                                 "2,12 N/mm^{2}"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|2,12 ~< 1,750 ~x 1,74 = 3,04 N/mm^{2}"));
    EXPECT_TRUE(HasLine(r.Lines, "RS|~h = ~s_{c,90,d} / (k_{c,90} ~x f_{c,90,d}) = 0,698 ~< 1,00   "
                                 "~e   @~GZADOVOLJAVA~K@"));
    // No "no actions" line: the bearing is a check of the section.
    EXPECT_FALSE(HasLine(r.Lines, "TX|Nisu zadana djelovanja - nema kontrola nosivosti."));
}

// Bearing is appended after the checks that the actions call for and takes the next free point.
// The example gives nine checks on eight points, since the two stability expressions share 5.7, so
// bearing is the tenth check but point 5.9.
TEST(Bearing, IsTheNextPointAfterTheChecksOfSection5) {
    TTimberInput in = DefaultExampleInput();
    in.CheckBearing = true;
    const TRun r = Calc(in);
    // 5.1 compression, 5.2 buckling, 5.3 bending, 5.4 shear, 5.5 torsion,
    // 5.6 compression + bending, 5.7 stability (two checks), 5.8 torsion + shear.
    ASSERT_EQ(r.Res.Checks.size(), 10u);
    EXPECT_EQ(r.Res.Checks.back().Point, "5.9");
    EXPECT_EQ(r.Res.Checks.back().Clause, "6.1.5");
    // The sign of the reaction does not matter.
    in.Fc90Force = -in.Fc90Force;
    EXPECT_DOUBLE_EQ(Calc(in).Res.Checks.back().Eta, r.Res.Checks.back().Eta);
}

// One support situation with the factor it must give, lengths in mm. L is the contact length and
// L1 the clear distance to the next load, 0 if there is none. Name becomes part of the test name,
// so it must be unique and hold no spaces or punctuation.
struct TKc90Case {
    const char* Name;
    bool Glulam, Continuous;
    double L, L1, Kc90;
};

// h = 200 mm, so 2h = 400 mm.
// clang-format off
const TKc90Case Kc90Cases[] = {
    {"SolidDiscrete",           false, false, 100, 0,   1.50},
    {"GlulamDiscrete",          true,  false, 225, 0,   1.75},
    {"GlulamDiscreteAt400",     true,  false, 400, 0,   1.75},
    {"GlulamDiscreteLongPlate", true,  false, 450, 0,   1.00},
    {"SolidDiscreteLongPlate",  false, false, 450, 0,   1.50},
    {"SolidContinuous",         false, true,  100, 0,   1.25},
    {"GlulamContinuous",        true,  true,  450, 0,   1.50},
    {"SolidNextLoadClose",      false, false, 100, 300, 1.00},
    {"GlulamContinuousClose",   true,  true,  100, 399, 1.00},
    {"SolidNextLoadAt2h",       false, false, 100, 400, 1.50},
    {"GlulamContinuousFar",     true,  true,  100, 800, 1.50},
};
// clang-format on

class Kc90 : public testing::TestWithParam<TKc90Case> {};

// The rows fix this order of decisions: a next load closer than 2h gives 1,00 whatever the support
// and material, and exactly 2h already counts as far. Otherwise a continuous support gives 1,25
// for solid timber and 1,50 for glulam. A discrete one gives 1,50 for solid timber, and for glulam
// 1,75 up to l = 400 mm and 1,00 beyond it.
TEST_P(Kc90, FollowsSupportMaterialAndDistances) {
    const TKc90Case& k = GetParam();
    TTimberInput in = BaseInput();
    in.Material.Glulam = k.Glulam;
    in.CheckBearing = true;
    in.ContinuousSupport = k.Continuous;
    in.BearingL = k.L;
    in.BearingL1 = k.L1;
    // Far enough from the end that the extension on that side is not cut short by a.
    in.BearingA = 100;
    TTimberRes res;
    EvaluateTimber(in, res);
    EXPECT_DOUBLE_EQ(res.Kc90, k.Kc90);
    ASSERT_EQ(res.Checks.size(), 1u);
    // Rebuilds η from the expected factor, so a check that stored the right k_c,90 but divided by
    // another one would still fail.
    EXPECT_DOUBLE_EQ(res.Checks[0].Eta, res.SigmaC90d / (k.Kc90 * res.Fc90d));
}

INSTANTIATE_TEST_SUITE_P(Cases, Kc90, testing::ValuesIn(Kc90Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// E1 is the extension towards the beam end and E2 the one on the other side, in mm. Only E1
// depends on the end distance A.
struct TExtensionCase {
    const char* Name;
    double L, A, L1, E1, E2;
};

// clang-format off
const TExtensionCase ExtensionCases[] = {
    {"AtTheEnd",          100, 0,   0,   0,  30},
    {"CloseToTheEnd",     100, 10,  0,   10, 30},
    {"FarFromTheEnd",     100, 50,  0,   30, 30},
    {"ShortContact",      20,  50,  0,   20, 20},
    {"NextLoadClose",     100, 50,  40,  20, 20},
    {"NextLoadFar",       100, 100, 100, 30, 30},
    {"EndCloserThanLoad", 100, 12,  30,  12, 15},
};
// clang-format on

class Extensions : public testing::TestWithParam<TExtensionCase> {};

// The rows amount to e_1 = min(30, a, l, l_1/2) and e_2 = min(30, l, l_1/2), where l_1 = 0 drops
// the last limit. For EndCloserThanLoad, with a = 12 and l_1 = 30, that is e_1 = min(30, 12, 100,
// 15) = 12 and e_2 = min(30, 100, 15) = 15, so l_ef = 127 mm.
TEST_P(Extensions, AreLimitedByTheEndTheContactAndHalfL1) {
    const TExtensionCase& k = GetParam();
    TTimberInput in = BaseInput();
    in.CheckBearing = true;
    in.BearingL = k.L;
    in.BearingA = k.A;
    in.BearingL1 = k.L1;
    TTimberRes res;
    EvaluateTimber(in, res);
    EXPECT_DOUBLE_EQ(res.BearingE1, k.E1);
    EXPECT_DOUBLE_EQ(res.BearingE2, k.E2);
    EXPECT_DOUBLE_EQ(res.BearingLef, k.L + k.E1 + k.E2);
    // The 100 is the width b of BaseInput; the extensions lengthen the contact along the grain but
    // do not widen it.
    EXPECT_DOUBLE_EQ(res.BearingAef, 100 * (k.L + k.E1 + k.E2));
    EXPECT_DOUBLE_EQ(res.SigmaC90d, 30000 / res.BearingAef); // 30 kN on b · l_ef
}

INSTANTIATE_TEST_SUITE_P(Cases, Extensions, testing::ValuesIn(ExtensionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Fire

TTimberInput FireExample() {
    // The base of most fire tests. The actions are those of the cold example (N_d = -50, M_y,d =
    // 12, V_z,d = 15, T_d = 0,5), and the fire pass reduces them by η_fi itself, so they must not
    // be scaled here.
    TTimberInput in = DefaultExampleInput(); // C24, 160 × 240 mm
    in.CheckFire = true;
    in.FireTime = 30;
    // Three exposed sides take d_ef off the width twice but off the height once; four sides take
    // it off both twice.
    in.FireSides = 3;
    in.EtaFi = 0.6;
    return in;
}

// Copies out the checks marked as fire checks and keeps their order, so that index i can be
// compared with the cold check at the same place. An empty result means that no fire pass produced
// checks.
std::vector<TCheck> FireChecks(const TTimberRes& Res) {
    std::vector<TCheck> out;
    for (const TCheck& c : Res.Checks)
        if (c.Fire) out.push_back(c);
    return out;
}

// Follows one fire pass from charring depth to report. Solid timber chars 0,8 mm/min, so 30 min
// give 24 mm; the 7 mm of the zero-strength layer count in full from 20 min on, which makes d_ef =
// 31 mm.
TEST(Fire, WorkedCheckC24ThreeSides) {
    const TRun r = Calc(FireExample());
    EXPECT_DOUBLE_EQ(r.Res.DChar, 24);
    EXPECT_DOUBLE_EQ(r.Res.DEf, 31);
    EXPECT_DOUBLE_EQ(r.Res.BFi, 98);
    EXPECT_DOUBLE_EQ(r.Res.HFi, 209);
    EXPECT_DOUBLE_EQ(r.Res.KFi, 1.25);
    EXPECT_TRUE(HasLine(r.Lines, "FX|d_{ef} = d_{char,n} + k_{0} ~x d_{0} = 24,0 + 1,00 ~x 7 = 31,00 mm"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|b_{fi} = b - 2 ~x d_{ef} = 160 - 2 ~x 31,00 = 98,0 mm"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|h_{fi} = h - d_{ef} = 240 - 31,00 = 209,0 mm"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|f_{m,d,fi} = k_{mod,fi} ~x k_{fi} ~x f_{m,k} / ~g_{M,fi} = 1,00 "
                                 "~x 1,25 ~x 24,00 / 1,00 = 30,00 N/mm^{2}"));

    // Every check of the cold design again, in the same order, under section 6.
    std::vector<TCheck> cold;
    // The result holds the cold and the fire checks in one list; they are split here so that the
    // two can be walked in parallel.
    for (const TCheck& c : r.Res.Checks)
        if (!c.Fire) cold.push_back(c);
    const std::vector<TCheck> fire = FireChecks(r.Res);
    ASSERT_EQ(cold.size(), 9u);
    // Equal lengths are asserted before the loop, which indexes both lists with the same i.
    ASSERT_EQ(fire.size(), cold.size());
    for (std::size_t i = 0; i < fire.size(); ++i) {
        EXPECT_EQ(fire[i].Clause, cold[i].Clause);
        EXPECT_EQ(fire[i].Title, cold[i].Title);
        EXPECT_EQ(fire[i].Figure, cold[i].Figure);
        // Only the section digit changes: substr(1) keeps everything from the dot on, so 5.7
        // becomes 6.7.
        EXPECT_EQ(fire[i].Point, "6" + cold[i].Point.substr(1));
    }
    // Bending in fire: M_y,d,fi = 0,6 · 12 kNm on 98 × 209 mm against f_m,d,fi = 30 N/mm².
    const double w = 98.0 * 209 * 209 / 6;
    // W = 713 456 mm³ and M = 7,2 · 10⁶ Nmm give σ = 10,09 N/mm² and η = 0,336. Index 2 is bending
    // because compression and buckling come before it.
    EXPECT_NEAR(fire[2].Eta, 0.6 * 12e6 / w / 30, 1e-12);
    EXPECT_EQ(fire[2].Clause, "6.1.6");
    // η_max,fi is the fire checks' own; η_max stays the cold one.
    double coldMax = 0, fireMax = 0;
    // Both maxima are worked out again from the checks, so a fire check that leaked into the cold
    // maximum, or the other way round, would show.
    for (const TCheck& c : cold) coldMax = std::max(coldMax, c.Eta);
    for (const TCheck& c : fire) fireMax = std::max(fireMax, c.Eta);
    EXPECT_DOUBLE_EQ(r.Res.EtaMax, coldMax);
    EXPECT_DOUBLE_EQ(r.Res.EtaMaxFire, fireMax);

    // The report: fire section 6, summary 7, figures not repeated, verdict for R30.
    EXPECT_TRUE(HasLine(r.Lines, "H2|6. Požarna otpornost R30 (HRN EN 1995-1-2, metoda smanjenog "
                                 "poprečnog presjeka)"));
    EXPECT_TRUE(HasLine(r.Lines, "H2|7. Sažetak rezultata"));
    EXPECT_TRUE(HasLine(r.Lines, "H3|6.3 Savijanje oko osi y (6.1.6)"));
    // A fire check carries the same figure number as its cold partner, yet the picture may be
    // placed in the report only once.
    EXPECT_EQ(CountPrefix(r.Lines, "PI|5"), 1);
    EXPECT_EQ(CountPrefix(r.Lines, "PI|12"), 1);
    EXPECT_EQ(CountPrefix(r.Lines, "RS|Mjerodavna iskoristivost u požaru: ~h_{max,fi} = "), 1);
    EXPECT_EQ(CountPrefix(r.Lines, "RW|6.3\tSavijanje M_y - požar\t6.1.6\t"), 1);
    EXPECT_TRUE(SectionPasses(r.Res));
    // The closing note lists what was checked. With bearing off, compression perpendicular to the
    // grain must stand among the things not covered.
    EXPECT_EQ(r.Lines.back(),
              "NT|Proračun obuhvaća granično stanje nosivosti poprečnog presjeka, stabilnost "
              "elementa i otpornost na požar (metoda smanjenog poprečnog presjeka). Granično stanje "
              "uporabljivosti (progibi, vibracije), tlak okomito na vlakna na ležajevima i spojevi "
              "nisu obuhvaćeni. Provjeriti vrijednosti iz nacionalnog dodatka.");
}

// A fire check is the check at normal temperature of the transformed input,
// built here by hand: 98 × 209 mm, strengths and E_0,05 × 1,25, k_mod = γ_M
// = 1, actions × 0,6. With h_fi ≥ 150 mm k_h is 1 in both.
TEST(Fire, EqualsTheColdCheckOfTheTransformedInput) {
    TTimberInput t = DefaultExampleInput();
    t.B = 98;
    t.H = 209;
    // Each characteristic strength and the stiffness used for stability gets k_fi; a strength left
    // out here would show as a difference in its own check.
    for (double* v : {&t.Material.Fmk, &t.Material.Ft0k, &t.Material.Ft90k, &t.Material.Fc0k,
                      &t.Material.Fc90k, &t.Material.Fvk, &t.Material.E005})
        *v *= 1.25;
    // With both factors at 1 the design strength equals k_fi · f_k, which is what the fire pass
    // uses.
    t.KMod = t.GammaM = 1;
    for (double* v : {&t.Nd, &t.Myd, &t.Vzd, &t.Td}) *v *= 0.6;
    TTimberRes cold, withFire;
    EvaluateTimber(t, cold);
    EvaluateTimber(FireExample(), withFire);
    const std::vector<TCheck> fire = FireChecks(withFire);
    ASSERT_EQ(fire.size(), cold.Checks.size());
    // The tolerance is relative, 10⁻¹² of η, because the two routes reach the same number by
    // different arithmetic and may differ in the last bits.
    for (std::size_t i = 0; i < fire.size(); ++i)
        EXPECT_NEAR(fire[i].Eta, cold.Checks[i].Eta, 1e-12 * cold.Checks[i].Eta)
            << cold.Checks[i].Clause;
}

// The case of a check in fire is the pass in fire as the calculation ran it:
// the same checks with the same η, on the residual section with the strengths
// times k_fi and the actions times η_fi (in the loads mode those of the
// governing combination in fire, which differs from the governing one here).
TEST(Fire, CheckCaseIsThePassInFire) {
    TTimberInput four = FireExample();
    four.FireSides = 4;
    four.FireTime = 15;
    four.CheckLTB = true;
    TTimberInput glulam = FireExample();
    glulam.Material = Materials[10];
    glulam.Nd = 40; // tension with bending
    TTimberInput loads = FireExample();
    loads.CheckBearing = true;
    loads.Loads.On = true;
    loads.Loads.Span = 4;
    SetAction(loads, ActG, 2);
    SetAction(loads, ActQ, 1.5);
    SetAction(loads, ActS, 2);
    SetAction(loads, ActW, 1);
    for (const TTimberInput& in : {FireExample(), four, glulam, loads}) {
        SCOPED_TRACE(std::to_string(in.FireSides) + " sides, loads " + std::to_string(in.Loads.On));
        TTimberRes res;
        EvaluateTimber(in, res);
        TFireCheckCase fire;
        ASSERT_TRUE(FireCheckCase(in, res, fire));
        const std::vector<TCheck> checks = FireChecks(res);
        ASSERT_FALSE(checks.empty());
        ASSERT_EQ(fire.Res.Checks.size(), checks.size());
        for (std::size_t i = 0; i < checks.size(); ++i) {
            const TCheck &a = fire.Res.Checks[i], &b = checks[i];
            EXPECT_EQ(a.Point, b.Point);
            EXPECT_EQ(a.Title, b.Title);
            EXPECT_EQ(a.Eta, b.Eta) << b.Title;
            EXPECT_EQ(a.Figure, b.Figure) << b.Title;
            EXPECT_TRUE(a.Fire);
        }
        EXPECT_EQ(fire.Res.EtaMax, res.EtaMaxFire);
        EXPECT_EQ(fire.In.B, res.BFi);
        EXPECT_EQ(fire.In.H, res.HFi);
        EXPECT_DOUBLE_EQ(fire.In.Material.Fmk, res.KFi * in.Material.Fmk);
        EXPECT_DOUBLE_EQ(fire.In.Material.E005, res.KFi * in.Material.E005);
        EXPECT_EQ(fire.In.KMod, 1);
        EXPECT_EQ(fire.In.GammaM, 1);
        EXPECT_FALSE(fire.In.CheckBearing);
        if (in.Loads.On) {
            // The accidental combination, not η_fi: g + ψ_2,Q·q = 2 + 0,3·1,5 =
            // 2,45 kN/m on L = 4 m (ψ_2 of snow and wind are 0).
            EXPECT_NEAR(fire.In.Myd, 2.45 * 16 / 8, 1e-12);
            EXPECT_NEAR(fire.In.Vzd, 2.45 * 4 / 2, 1e-12);
            EXPECT_EQ(fire.In.Nd, 0);
        } else {
            EXPECT_DOUBLE_EQ(fire.In.Myd, in.EtaFi * in.Myd);
            EXPECT_DOUBLE_EQ(fire.In.Nd, in.EtaFi * in.Nd);
            EXPECT_DOUBLE_EQ(fire.In.Vzd, in.EtaFi * in.Vzd);
        }
    }

    // No pass in fire: the box off, or the section burns through.
    TTimberInput off = FireExample();
    off.CheckFire = false;
    TTimberInput burnt = FireExample();
    burnt.FireTime = 120;
    for (const TTimberInput& in : {off, burnt}) {
        TTimberRes res;
        EvaluateTimber(in, res);
        TFireCheckCase fire;
        EXPECT_FALSE(FireCheckCase(in, res, fire));
    }
}

// Below 150 mm the cold check gains k_h; the fire check keeps k_h = 1.
TEST(Fire, SizeFactorsStayOne) {
    // Fire time, exposed sides and η_fi are left at the defaults of TTimberInput, which match the
    // 30 min, three sides and 0,6 used in the expected values.
    TTimberInput in = BaseInput(); // C24, 100 × 200
    in.H = 160;
    in.Myd = 3;
    in.CheckFire = true; // h_fi = 160 - 31 = 129 mm
    TTimberRes res;
    EvaluateTimber(in, res);
    const std::vector<TCheck> fire = FireChecks(res);
    ASSERT_EQ(fire.size(), 1u);
    const double w = 38.0 * 129 * 129 / 6; // b_fi = 100 - 62
    // W = 105 393 mm³ and M = 1,8 · 10⁶ Nmm give η = 17,08 / 30 = 0,569. A size factor of
    // (150/129)^0,2 = 1,031 would lower this by about 3 %, far outside the tolerance.
    EXPECT_NEAR(fire[0].Eta, 0.6 * 3e6 / w / 30, 1e-12);
    // Proves that the factor would differ from 1 at this height, so the line above really tests
    // that it is left out.
    EXPECT_GT(CalcKh(false, 129), 1.02);
}

// One exposure and the residual section it must leave. Material is an index into Materials, T is
// in minutes, Sides is 3 or 4 and the sizes are in mm.
struct TCharCase {
    const char* Name;
    int Material;
    double B, H, T;
    int Sides;
    double K0, DEf, BFi, HFi, KFi;
};

// clang-format off
const TCharCase CharCases[] = {
    // t < 20 min: k_0 = t/20 = 0,75, d_ef = 0,8 · 15 + 0,75 · 7 = 17,25
    {"ShortTime",       5,  160, 240, 15, 3, 0.75, 17.25, 125.5, 222.75, 1.25},
    // four sides: h_fi = 240 - 2 · 31
    {"FourSides",       5,  160, 240, 30, 4, 1.0,  31,    98,    178,    1.25},
    // glulam: β_n = 0,7, k_fi = 1,15: d_ef = 42 + 7
    {"GlulamSixty",     10, 160, 240, 60, 3, 1.0,  49,    62,    191,    1.15},
    // exactly 20 min: k_0 = 1
    {"TwentyMinutes",   5,  160, 240, 20, 3, 1.0,  23,    114,   217,    1.25},
};
// clang-format on

class Charring : public testing::TestWithParam<TCharCase> {};

// Besides the stored depths, this checks that the bending check really uses the residual section.
// ShortTime: W = 125,5 · 222,75² / 6 = 1 037 834 mm³, σ = 3 · 10⁶ / W = 2,89 N/mm², η = 2,89 / 30
// = 0,096.
TEST_P(Charring, GivesTheResidualSection) {
    const TCharCase& k = GetParam();
    TTimberInput in = BaseInput();
    in.Material = Materials[k.Material];
    in.B = k.B;
    in.H = k.H;
    // Some action is needed, since without one there would be no check to repeat in fire.
    in.Myd = 5;
    in.CheckFire = true;
    in.FireTime = k.T;
    in.FireSides = k.Sides;
    TTimberRes res;
    EvaluateTimber(in, res);
    EXPECT_DOUBLE_EQ(res.K0, k.K0);
    EXPECT_DOUBLE_EQ(res.DEf, k.DEf);
    EXPECT_DOUBLE_EQ(res.BFi, k.BFi);
    EXPECT_DOUBLE_EQ(res.HFi, k.HFi);
    EXPECT_DOUBLE_EQ(res.KFi, k.KFi);
    EXPECT_FALSE(res.FireBurnThrough);
    const std::vector<TCheck> fire = FireChecks(res);
    ASSERT_EQ(fire.size(), 1u);
    const double fmfi = k.KFi * in.Material.Fmk;
    EXPECT_NEAR(fire[0].Eta, 0.6 * 5e6 / (k.BFi * k.HFi * k.HFi / 6) / fmfi, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, Charring, testing::ValuesIn(CharCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Fire, ShortTimeReportShowsK0) {
    TTimberInput in = FireExample();
    // Below 20 min the zero-strength layer counts only in part, and the report then has to show
    // how k_0 was found.
    in.FireTime = 15;
    const TRun r = Calc(in);
    EXPECT_TRUE(HasLine(r.Lines, "FX|t = 15 min < 20 min   ~e   k_{0} = t / 20 = 15 / 20 = 0,75"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|Požarna otpornost: t = 15 min;    izloženost s 3 strane;    "
                                 "~h_{fi} = 0,60"));
}

// C24 100 × 200 mm for 60 min: d_ef = 48 + 7 = 55 mm, b_fi = 100 - 110 < 0.
TEST(Fire, SectionThatBurnsThroughFails) {
    TTimberInput in = BaseInput();
    in.Myd = 1; // passes easily at normal temperature
    in.CheckFire = true;
    in.FireTime = 60;
    const TRun r = Calc(in);
    EXPECT_TRUE(r.Res.FireBurnThrough);
    // The width is kept negative and not cut off at zero, so that the report can print the
    // subtraction as it came out.
    EXPECT_DOUBLE_EQ(r.Res.BFi, -10);
    EXPECT_TRUE(FireChecks(r.Res).empty());
    EXPECT_TRUE(Passes(r.Res.EtaMax));
    // There is no fire check whose η could exceed 1, so the verdict has to come from the
    // burn-through flag; judging by the largest fire utilisation alone would pass this section.
    EXPECT_FALSE(FirePasses(r.Res));
    EXPECT_FALSE(SectionPasses(r.Res));
    EXPECT_TRUE(HasLine(r.Lines, "FX|b_{fi} = b - 2 ~x d_{ef} = 100 - 2 ~x 55,00 = -10,0 mm"));
    EXPECT_TRUE(HasLine(r.Lines, "RS|Požarna otpornost: presjek izgara   ~e   @~RNE ZADOVOLJAVA ZA "
                                 "R60~K@"));
    EXPECT_EQ(CountPrefix(r.Lines, "RS|Mjerodavna iskoristivost: ~h_{max} = "), 1);
    // The final line names the burn-through in place of a fire utilisation and still turns the
    // whole verdict negative, although the cold value passes with η ≈ 0,10.
    EXPECT_TRUE(HasLine(r.Lines, "RS|Mjerodavna iskoristivost: ~h_{max} = " +
                                     FixStr(r.Res.EtaMax, 3) +
                                     ";   u požaru R60 presjek izgara   ~e   @~RPRESJEK NE "
                                     "ZADOVOLJAVA~K@"));
}

// Cold passes, fire fails: the overall verdict needs both.
// C24 100 × 200, M = 9,35 kNm: η ≈ 0,95 cold; in fire 38 × 169 mm, η ≈ 1,03.
TEST(Fire, OverallVerdictNeedsBoth) {
    TTimberInput in = BaseInput();
    in.Myd = 9.35;
    in.CheckFire = true;
    const TRun r = Calc(in);
    EXPECT_NEAR(r.Res.EtaMax, 0.95, 0.005);
    // W = 180 886 mm³ and M = 5,61 · 10⁶ Nmm give 31,01 / 30 = 1,034.
    EXPECT_NEAR(r.Res.EtaMaxFire, 0.6 * 9.35e6 / (38.0 * 169 * 169 / 6) / 30, 1e-12);
    EXPECT_GT(r.Res.EtaMaxFire, 1.0);
    EXPECT_FALSE(SectionPasses(r.Res));
    EXPECT_EQ(CountPrefix(r.Lines, "RS|Mjerodavna iskoristivost u požaru: ~h_{max,fi} = 1,0"), 1);
    // The overall verdict stands directly before the closing note, which is the last line of the
    // report.
    EXPECT_EQ(r.Lines[r.Lines.size() - 2].find("@~RPRESJEK NE ZADOVOLJAVA~K@") != std::string::npos,
              true);
    EXPECT_TRUE(HasLine(r.Lines, "RS|Mjerodavna iskoristivost u požaru: ~h_{max,fi} = " +
                                     FixStr(r.Res.EtaMaxFire, 3) +
                                     "   ~e   @~RNE ZADOVOLJAVA ZA R30~K@"));
}

// EvaluateTimber gives no report and CalculateTimber does, but both must end in the same checks
// with identical numbers, or a caller that uses only the first would judge a section differently
// from the printed calculation.
TEST(BearingAndFire, EvaluateMatchesCalculateAndBearingIsNotRepeatedInFire) {
    TTimberInput in = FireExample();
    in.CheckBearing = true;
    const TRun r = Calc(in);
    TTimberRes e;
    EvaluateTimber(in, e);
    ASSERT_EQ(e.Checks.size(), r.Res.Checks.size());
    for (std::size_t i = 0; i < e.Checks.size(); ++i) {
        EXPECT_EQ(e.Checks[i].Point, r.Res.Checks[i].Point);
        EXPECT_EQ(e.Checks[i].Eta, r.Res.Checks[i].Eta);
        EXPECT_EQ(e.Checks[i].Fire, r.Res.Checks[i].Fire);
    }
    // Counting instead of taking the last check catches a second bearing check, which a fire pass
    // that forgot to leave it out would add.
    int bearing = 0;
    for (const TCheck& c : r.Res.Checks)
        if (c.Clause == "6.1.5") {
            ++bearing;
            EXPECT_FALSE(c.Fire);
            EXPECT_EQ(c.Point, "5.9");
        }
    EXPECT_EQ(bearing, 1);
    EXPECT_EQ(r.Lines.back(),
              "NT|Proračun obuhvaća granično stanje nosivosti poprečnog presjeka, stabilnost "
              "elementa, tlak okomito na vlakna na ležaju i otpornost na požar (metoda smanjenog "
              "poprečnog presjeka). Granično stanje uporabljivosti (progibi, vibracije) i spojevi "
              "nisu obuhvaćeni. Provjeriti vrijednosti iz nacionalnog dodatka.");
}

// The section search asks for the fire too: R60 needs a larger section than
// the cold checks alone, and the chosen one passes both.
TEST(Fire, SectionSearchKeepsTheFireVerdict) {
    TTimberInput in = DefaultExampleInput();
    // The baseline has to be found before the fire box is ticked on the same input.
    const TSectionSearch cold = SearchSection(in, {});
    in.CheckFire = true;
    in.FireTime = 60;
    const TSectionSearch fire = SearchSection(in, {});
    ASSERT_TRUE(cold.Found);
    ASSERT_TRUE(fire.Found);
    EXPECT_GT(fire.Best.B * fire.Best.H, cold.Best.B * cold.Best.H);
    // The chosen size is put back into the input and evaluated afresh, so the verdict does not
    // rest on what the search itself reported.
    in.B = fire.Best.B;
    in.H = fire.Best.H;
    TTimberRes res;
    EvaluateTimber(in, res);
    EXPECT_TRUE(SectionPasses(res));
}

// With both boxes off the summary moves up to section 6, the number the fire section takes when it
// is present, and figures 11 and 12 stay out.
TEST(BearingAndFire, OffLeavesNoTrace) {
    const TRun r = Calc(DefaultExampleInput());
    EXPECT_FALSE(r.Res.FireChecked);
    for (const TCheck& c : r.Res.Checks) EXPECT_FALSE(c.Fire);
    EXPECT_TRUE(HasLine(r.Lines, "H2|6. Sažetak rezultata"));
    EXPECT_EQ(CountPrefix(r.Lines, "PI|11"), 0);
    EXPECT_EQ(CountPrefix(r.Lines, "PI|12"), 0);
}
} // namespace

// A calculation into the list of a longer earlier report gives exactly the
// lines of a calculation into an empty list.
TEST(Fire, ReportIntoTheListOfALongerReportIsTheSame) {
    // The report carries a date line, so the text is fixed to keep it equal in the two runs that
    // are compared.
    SetReportDateText("16.12.2026.");
    TTimberInput both = DefaultExampleInput();
    both.CheckBearing = both.CheckFire = true;
    const TTimberInput plain = DefaultExampleInput();
    TTimberRes res;
    TReport fresh, reused;
    CalculateTimber(plain, res, fresh);
    CalculateTimber(both, res, reused);
    // The earlier report must be the longer one, otherwise lines left over at its end could not
    // occur and the test would prove nothing.
    ASSERT_GT(reused.size(), fresh.size());
    CalculateTimber(plain, res, reused);
    EXPECT_EQ(reused, fresh);
}
