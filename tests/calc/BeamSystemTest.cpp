// Cantilevers and continuous beams: support moments, reactions, span moments
// and deflections against the textbook coefficients of beams with equal spans
// and a hand solution of unequal ones; the placement of the variable actions
// that governs; the member's calculation over combinations, placements and
// positions.
#include <gtest/gtest.h>

#include <cmath>

#include "CalcTestInput.h"
#include "calc/BeamSystem.h"
#include "calc/LoadCases.h"
#include "calc/Loads.h"

namespace {
struct TCase {
    const char* Name;
    std::vector<double> Spans;
    std::vector<double> Q;
    std::vector<double> SupportM;  // kNm
    std::vector<double> Reactions; // kN
};

// w = 1 kN/m, L = 4 m unless named.
const TCase Cases[] = {
    // Two equal spans, both loaded: −wL²/8; 3/8, 5/4, 3/8 wL.
    {"two spans both loaded", {4, 4}, {1, 1}, {0, -2, 0}, {1.5, 5, 1.5}},
    // One span loaded: −wL²/16; 7/16, 5/8, −1/16 wL (uplift at the far end).
    {"two spans one loaded", {4, 4}, {1, 0}, {0, -1, 0}, {1.75, 2.5, -0.25}},
    // Three equal spans: −wL²/10 at both inner supports; 0,4, 1,1, 1,1, 0,4 wL.
    {"three spans", {4, 4, 4}, {1, 1, 1}, {0, -1.6, -1.6, 0}, {1.6, 4.4, 4.4, 1.6}},
    // 4 m and 6 m: 2·M1·(4 + 6) = −(4³ + 6³)/4 gives M1 = −3,5 kNm;
    // R0 = 2 − 3,5/4, R2 = 3 − 3,5/6, R1 the rest of 10 kN.
    {"unequal spans", {4, 6}, {1, 1}, {0, -3.5, 0}, {1.125, 6.458333333, 2.416666667}},
    // Cantilever of 2 m under 3 kN/m: −wL²/2 and wL at the fixed end.
    {"cantilever", {2}, {3}, {-6}, {6}},
};
} // namespace

TEST(BeamSystem, SupportMomentsAndReactions) {
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const int system = c.Spans.size() == 1 ? SystemCantilever : SystemContinuous;
        const TBeamModel m = AnalyseBeam(system, c.Spans);
        const TBeamForces f = BeamForces(m, c.Q);
        ASSERT_EQ(f.SupportM.size(), c.SupportM.size());
        for (std::size_t i = 0; i < c.SupportM.size(); ++i) {
            EXPECT_NEAR(f.SupportM[i], c.SupportM[i], 1e-9);
            EXPECT_NEAR(f.Reactions[i], c.Reactions[i], 1e-8);
        }
    }
}

TEST(BeamSystem, LargestSpanMoments) {
    const TBeamModel m = AnalyseBeam(SystemContinuous, {4, 4});
    // Both loaded: 9wL²/128 at 3L/8.
    TBeamForces f = BeamForces(m, {1, 1});
    double x = SpanMaxX(m, f, 0, 1);
    EXPECT_NEAR(x, 1.5, 1e-12);
    EXPECT_NEAR(SpanMoment(m, f, 0, 1, x), 9.0 * 16 / 128, 1e-12);
    EXPECT_NEAR(SpanShear(m, f, 0, 1, x), 0, 1e-12);
    // One loaded: 49wL²/512 at 7L/16.
    f = BeamForces(m, {1, 0});
    x = SpanMaxX(m, f, 0, 1);
    EXPECT_NEAR(x, 1.75, 1e-12);
    EXPECT_NEAR(SpanMoment(m, f, 0, 1, x), 49.0 * 16 / 512, 1e-12);
    // The cantilever's largest moment is at its fixed end.
    const TBeamModel c = AnalyseBeam(SystemCantilever, {2});
    f = BeamForces(c, {3});
    EXPECT_EQ(SpanMaxX(c, f, 0, 3), 0);
    EXPECT_NEAR(SpanMoment(c, f, 0, 3, 0), -6, 1e-12);
    EXPECT_NEAR(SpanShear(c, f, 0, 3, 0), 6, 1e-12);
}

TEST(BeamSystem, PlacementsThatGovern) {
    // Three equal spans, the permanent load 0 and a variable one of 1 kN/m:
    // the first inner support's moment is largest with spans 1 and 2 loaded,
    // the first span's moment with spans 1 and 3 (alternate spans).
    const TBeamModel m = AnalyseBeam(SystemContinuous, {4, 4, 4});
    unsigned supportBest = 0, spanBest = 0;
    double supportM = 0, spanM = 0;
    for (unsigned p = 1; p <= m.AllSpans(); ++p) {
        const std::vector<double> q = PlacedLoads(m, 0, 1, p);
        const TBeamForces f = BeamForces(m, q);
        if (f.SupportM[1] < supportM) {
            supportM = f.SupportM[1];
            supportBest = p;
        }
        const double s = SpanMoment(m, f, 0, q[0], SpanMaxX(m, f, 0, q[0]));
        if (s > spanM) {
            spanM = s;
            spanBest = p;
        }
    }
    EXPECT_EQ(supportBest, 0b011u);
    EXPECT_EQ(spanBest, 0b101u);
    EXPECT_NEAR(supportM, -0.1167 * 16, 0.001 * 16); // −0,1167 wL² (tables)
    EXPECT_NEAR(spanM, 0.1013 * 16, 0.001 * 16);     // 0,1013 wL²
    EXPECT_EQ(PlacementText(m, 0b101), "polja 1, 3");
    EXPECT_EQ(PlacementText(m, 0b010), "polje 2");
    EXPECT_EQ(PlacementText(m, 0b111), "sva polja");
}

TEST(BeamSystem, UnitDeflections) {
    // Two equal spans both loaded: wL⁴/192 at midspan, the largest
    // 0,005416·wL⁴/EI at 0,4215·L; the shear part 1,2·wL²/8 at midspan.
    const TBeamModel m = AnalyseBeam(SystemContinuous, {4, 4});
    const double L4 = std::pow(4000.0, 4);
    TUnitDeflection u = UnitDeflection(m, 0, 0b11, 0.5);
    EXPECT_NEAR(u.Bending, L4 / 192, L4 * 1e-12);
    EXPECT_NEAR(u.Shear, 1.2 * 4000.0 * 4000.0 / 8, 1e-6);
    u = UnitDeflection(m, 0, 0b11, 0.4215);
    EXPECT_NEAR(u.Bending / L4, 0.005416, 0.000002);
    // The unloaded span of a one-span placement lifts, and has no shear part.
    u = UnitDeflection(m, 1, 0b01, 0.5);
    EXPECT_LT(u.Bending, 0);
    EXPECT_EQ(u.Shear, 0);
    // Cantilever at its free end: L⁴/8 and 1,2·L²/2.
    const TBeamModel c = AnalyseBeam(SystemCantilever, {2});
    u = UnitDeflection(c, 0, 1, 1.0);
    EXPECT_NEAR(u.Bending, std::pow(2000.0, 4) / 8, 1e-3);
    EXPECT_NEAR(u.Shear, 1.2 * 2000.0 * 2000.0 / 2, 1e-9);
}

namespace {
// C24, 100 × 200 mm in the loads mode with g_k and q_k.
TTimberInput Member(int System, std::vector<double> Spans, double G, double Q) {
    TTimberInput in = BaseInput();
    in.Loads.On = true;
    in.Loads.System = System;
    in.Loads.Spans = Spans;
    in.Loads.Span = Spans.front();
    SetAction(in, ActG, G);
    SetAction(in, ActQ, Q);
    return in;
}
} // namespace

TEST(BeamSystem, CantileverMember) {
    // 1,5 m, g_k = 1: M_y,d = −1,35·1,5²/2, V_z,d = F_c,90,d = 1,35·1,5.
    TTimberInput in = Member(SystemCantilever, {1.5}, 1, 0);
    TTimberRes res;
    EvaluateTimber(in, res);
    const TLoadsRes& L = res.Loads;
    ASSERT_EQ(L.Combinations.size(), 1u);
    EXPECT_NEAR(L.Actions.Myd, -1.35 * 2.25 / 2, 1e-12);
    EXPECT_NEAR(L.Actions.Vzd, 1.35 * 1.5, 1e-12);
    EXPECT_NEAR(L.Actions.Fc90Force, 1.35 * 1.5, 1e-12);
    // w = qL⁴/(8EI) + 1,2·qL²/(2GA), limit 2L/300.
    const TDeflection& D = L.Deflection;
    const double E = in.Material.E0Mean, I = 100.0 * 200 * 200 * 200 / 12, A = 100.0 * 200;
    EXPECT_NEAR(D.WAction[ActG],
                std::pow(1500.0, 4) / (8 * E * I) + 1.2 * 1500.0 * 1500 / (2 * E / 16 * A), 1e-9);
    EXPECT_NEAR(D.WInstLim, 2 * 1500.0 / 300, 1e-12);
}

TEST(BeamSystem, ContinuousMemberGovernsOverPlacementsAndPositions) {
    // Two spans of 4 m, g_k = 1, q_k = 2: the inner support governs with both
    // spans loaded: M = −(1,35 + 1,5·2)·4²/8 = −8,7 kNm; the largest reaction
    // 5/4·4,35·4 = 21,75 kN at the middle support.
    TTimberInput in = Member(SystemContinuous, {4, 4}, 1, 2);
    TTimberRes res;
    EvaluateTimber(in, res);
    const TLoadsRes& L = res.Loads;
    const TCombination& G = L.Combinations.at(L.Governing);
    EXPECT_EQ(G.Placement, 0b11u);
    EXPECT_EQ(G.Position, 1);
    EXPECT_NEAR(G.X, 4, 1e-12);
    EXPECT_NEAR(L.Actions.Myd, -8.7, 1e-9);
    EXPECT_NEAR(L.Actions.Fc90Force, 21.75, 1e-9);
    EXPECT_EQ(G.ReactionSupport, 1);
    ASSERT_EQ(L.Positions.size(), 5u); // three supports, two spans
    EXPECT_NEAR(L.Positions[3].Myd, 9.0 / 128 * 4.35 * 16, 1e-9);
    // The end supports lift under one loaded span when q_k outweighs g_k:
    // R = 3/8·g·L − 1/16·q·L with γ_G·g = 1,35 and γ_Q·q = 3: 2,025 − 0,75 > 0,
    // so no uplift here; with g_k = 0,1 the far support lifts.
    EXPECT_GT(L.MinReaction, 0);
    in = Member(SystemContinuous, {4, 4}, 0.1, 2);
    EvaluateTimber(in, res);
    EXPECT_NEAR(res.Loads.MinReaction, 0.375 * 0.135 * 4 - 0.0625 * 3 * 4, 1e-9);
    EXPECT_EQ(res.Loads.MinReactionPlacement, 0b01u);
    EXPECT_EQ(res.Loads.MinReactionSupport, 2);
}

TEST(BeamSystem, ContinuousDeflectionTakesTheWorstSpanAndPlacement) {
    // Two equal spans of 4 m, q_k alone placed: the largest w_inst of span 1
    // is with span 1 alone loaded (0,00915·qL⁴/EI at 0,472·L), more
    // than with both spans (0,00542·qL⁴/EI).
    TTimberInput in = Member(SystemContinuous, {4, 4}, 0, 2);
    TTimberRes res;
    EvaluateTimber(in, res);
    const TDeflection& D = res.Loads.Deflection;
    ASSERT_EQ(D.Checks.size(), 3u);
    const TDeflection& inst = D.Checks[0];
    EXPECT_EQ(inst.Span, 0);
    EXPECT_EQ(inst.Placement, 0b01u);
    const double EI = in.Material.E0Mean * (100.0 * 200 * 200 * 200 / 12);
    EXPECT_NEAR(inst.WBending[ActQ] * EI / (2 * std::pow(4000.0, 4)), 0.00915, 0.00002);
    EXPECT_NEAR(inst.X, 0.472 * 4, 0.02);
    EXPECT_NEAR(D.WInstLim, 4000.0 / 300, 1e-12);
    EXPECT_EQ(D.WInst, inst.WInst);
}
