// The list of loads on the beam model, against beam-table formulas and hand
// work: point, partial and triangular loads, an overhang with a tip load,
// a point load in one span of a continuous beam, the wind's pressure and
// suction as alternatives, and imposed loads of two categories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/ListLoads.h"
#include "CalcTestInput.h"
#include "CalcTestUtil.h"
#include "calc/AssumptionsReport.h"
#include "calc/LoadCases.h"
#include "calc/Loads.h"
#include "calc/MemberLoads.h"

namespace {
using namespace listload;
// C24 100 × 200, service class 1, the loads mode with no typed action read.
TTimberInput ListBase(double Span) {
    TTimberInput in = BaseInput();
    in.Nd = -999;
    in.Myd = 999;
    in.Vzd = 999;
    in.Loads.On = true;
    in.Loads.Span = Span;
    return in;
}



// The governing case's row at x (m), or null.
const TPositionRow* RowAt(const TLoadsRes& R, double X) {
    const auto it = std::find_if(R.Positions.begin(), R.Positions.end(),
                                 [X](const TPositionRow& P) { return std::fabs(P.X - X) < 1e-6; });
    return it == R.Positions.end() ? nullptr : &*it;
}

constexpr double E = 11000, I = 100.0 * 200 * 200 * 200 / 12, GA = 11000.0 / 16 * 20000;
} // namespace

// A point load F = 10 kN (G) at a = 1 m of a 4 m span: 1,35·F gives
// R = F·b/L and F·a/L, M = F·a·b/L under the load; the largest deflection
// is the largest of the beam-table line (bending) plus 1,2·M(x)/(G·A).
TEST(LoadList, PointLoadOnASimpleBeam) {
    TTimberInput in = ListBase(4);
    in.Loads.LoadList = {Point(TListAction::G, 10, 1)};
    const TRun r = Calc(in);
    const TLoadsRes& R = r.Res.Loads;
    ASSERT_EQ(R.Combinations.size(), 1u);
    const double f = 1.35 * 10;
    ASSERT_EQ(R.Reactions.size(), 2u);
    EXPECT_NEAR(R.Reactions[0], f * 3 / 4, 1e-9);
    EXPECT_NEAR(R.Reactions[1], f * 1 / 4, 1e-9);
    const TPositionRow* under = RowAt(R, 1);
    ASSERT_NE(under, nullptr);
    EXPECT_NEAR(under->Myd, f * 1 * 3 / 4, 1e-9);
    // The shear: the larger beside the load; the bending check is under it.
    EXPECT_NEAR(std::fabs(under->Vzd), f * 3 / 4, 1e-9);
    EXPECT_EQ(R.CheckCases.front().Text, "K1: 1,35~xG; polje 1, x = 1,00 m");

    // w(x) of a point load at a: F·b·x·(L² − b² − x²)/(6·E·I·L) left of it,
    // mirrored right of it; in mm from kN and m.
    const double F = 10e3, L = 4000, a = 1000, b = 3000;
    double best = 0;
    for (int i = 0; i <= 40000; ++i) {
        const double x = L * i / 40000;
        const double wb = x <= a ? F * b * x * (L * L - b * b - x * x) / (6 * E * I * L)
                                 : F * a * (L - x) * (L * L - a * a - (L - x) * (L - x)) / (6 * E * I * L);
        const double m = x <= a ? F * b / L * x : F * a / L * (L - x);
        best = std::max(best, wb + 1.2 * m / GA);
    }
    EXPECT_NEAR(r.Res.Loads.Deflection.WInst, best, 1e-4 * best);
    // At midspan by the table: F·a·(3L² − 4a²)/(48·E·I) = 12,5 mm, less than
    // the largest nearer the load.
    EXPECT_NEAR(F * a * (3 * L * L - 4 * a * a) / (48 * E * I), 12.5, 1e-9);
    EXPECT_GT(best, 12.5);
}

// A triangular load rising from 0 to 3 kN/m over a 6 m span (G): R = qL/6
// and qL/3, M_max = q·L²/(9·√3) at x = L/√3, all times 1,35.
TEST(LoadList, TriangularAndPartialLoads) {
    TTimberInput in = ListBase(6);
    TListLoad t;
    t.Kind = TListKind::Partial;
    t.QA = 0;
    t.QB = 3;
    t.XA = 0;
    t.XB = 6;
    in.Loads.LoadList = {t};
    const TLoadsRes R = Calc(in).Res.Loads;
    EXPECT_NEAR(R.Reactions[0], 1.35 * 3, 1e-9);
    EXPECT_NEAR(R.Reactions[1], 1.35 * 6, 1e-9);
    const TPositionRow* top = RowAt(R, 6 / std::sqrt(3.0));
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR(top->Myd, 1.35 * 3 * 36 / (9 * std::sqrt(3.0)), 1e-9);

    // A uniform partial load of 2 kN/m from 1 to 3 m of a 4 m span: R_1 =
    // R_2 = 2 and at x = 2 M = R_1·2 − 2·1²/2 = 3 (times 1,35).
    TTimberInput p = ListBase(4);
    TListLoad u;
    u.Kind = TListKind::Partial;
    u.QA = u.QB = 2;
    u.XA = 1;
    u.XB = 3;
    p.Loads.LoadList = {u};
    const TLoadsRes P = Calc(p).Res.Loads;
    EXPECT_NEAR(P.Reactions[0], 1.35 * 2, 1e-9);
    const TPositionRow* mid = RowAt(P, 2);
    ASSERT_NE(mid, nullptr);
    EXPECT_NEAR(mid->Myd, 1.35 * 3, 1e-9);
    // Both ends of the load are checked.
    EXPECT_NE(RowAt(P, 1), nullptr);
    EXPECT_NE(RowAt(P, 3), nullptr);
}

// A 4 m span with a 1 m overhang on the right: G 2 kN/m over all, Q 3 kN at
// the tip. K1 (1,35·G): R_2·4 = 2,7·5·2,5 → R_2 = 8,4375, R_1 = 5,0625, the
// span's largest moment R_1²/(2·2,7) = 4,746 kNm at x = 1,875 m governs with
// k_mod 0,6 (η 0,643). K2 (1,35·G + 1,5·Q, Q on the overhang) is worst over
// support 2: M = −(2,7/2 + 4,5) = −5,85 kNm with k_mod 0,8 (η 0,594). The
// tip under Q alone: θ_2·c + F·c³/(3EI) with θ_2 = F·c·L/(3EI) gives
// F·c²·(L + c)/(3EI) = 6,82 mm, plus 1,2·F·c/(G·A) = 0,26 mm; the
// overhang's limit is 2·c/300 = 6,67 mm.
TEST(LoadList, OverhangWithATipLoad) {
    TTimberInput in = ListBase(4);
    in.Loads.OverhangRight = 1;
    in.Loads.LoadList = {Uniform(TListAction::G, 2), Point(TListAction::Q, 3, 5)};
    const TRun r = Calc(in);
    const TLoadsRes& R = r.Res.Loads;
    ASSERT_EQ(R.Combinations.size(), 2u);
    EXPECT_EQ(R.Governing, 0u);
    EXPECT_EQ(R.CheckCases.front().Text, "K1: 1,35~xG, sva polja i prepusti; polje 1, x = 1,88 m");
    EXPECT_NEAR(R.CheckCases.front().X, 1.875, 1e-12);
    EXPECT_TRUE(HasLine(r.Lines, "FX|R_{1} = 5,06 kN;    R_{2} = 8,44 kN"));
    const TCombination& k2 = R.Combinations[1];
    EXPECT_EQ(k2.Position, 1); // support 2
    EXPECT_NEAR(k2.X, 4, 1e-12);
    EXPECT_NEAR(k2.Myd, -5.85, 1e-9);
    EXPECT_EQ(PlacementText(InputBeam(in.Loads), k2.Placement), "prepust desno");

    TTimberInput q = in;
    q.Loads.LoadList = {Point(TListAction::Q, 3, 5)};
    const TDeflection& D = Calc(q).Res.Loads.Deflection;
    const TDeflection& inst = D.Checks.at(0);
    const double F = 3e3, c = 1000, L = 4000;
    const double tip = F * c * c * (L + c) / (3 * E * I) + 1.2 * F * c / GA;
    EXPECT_NEAR(tip, 7.08, 5e-3);
    EXPECT_NEAR(inst.WInst, tip, 1e-6 * tip);
    EXPECT_NEAR(inst.X, 5, 1e-9);
    EXPECT_NEAR(inst.WInstLim, 2 * c / 300, 1e-9);
}

// Two spans of 4 m, F = 10 kN (G) at the middle of span 1: M_B = −3FL/32,
// R = 13/32, 22/32, −3/32 of F (the far end lifts), times 1,35.
TEST(LoadList, PointLoadInOneSpanOfAContinuousBeam) {
    TTimberInput in = ListBase(4);
    in.Loads.System = SystemContinuous;
    in.Loads.Spans = {4, 4};
    in.Loads.LoadList = {Point(TListAction::G, 10, 2)};
    const TLoadsRes R = Calc(in).Res.Loads;
    const double f = 13.5;
    ASSERT_EQ(R.Reactions.size(), 3u);
    EXPECT_NEAR(R.Reactions[0], f * 13 / 32, 1e-9);
    EXPECT_NEAR(R.Reactions[1], f * 22 / 32, 1e-9);
    EXPECT_NEAR(R.Reactions[2], -f * 3 / 32, 1e-9);
    const TPositionRow* support = RowAt(R, 4);
    ASSERT_NE(support, nullptr);
    EXPECT_NEAR(support->Myd, -3 * f * 4 / 32, 1e-9);
    EXPECT_NEAR(R.MinReaction, -f * 3 / 32, 1e-9);
}

// The wind's pressure and suction in one list: the pressure in the
// combinations of 6.10, the suction alone with γ_G,inf·G in the uplift
// combination; the suction lessens no deflection.
TEST(LoadList, WindPressureAndSuctionAreAlternatives) {
    TTimberInput in = ListBase(4);
    in.Loads.LoadList = {Uniform(TListAction::G, 0.5), Uniform(TListAction::W, 0.6),
                         Uniform(TListAction::W, -0.8)};
    const TRun r = Calc(in);
    const TLoadsRes& R = r.Res.Loads;
    ASSERT_EQ(R.Combinations.size(), 3u);
    EXPECT_EQ(CombinationName(in.Loads, R.Combinations[1]), "1,35~xG + 1,5~xW");
    EXPECT_NEAR(R.Combinations[1].Qd, 1.35 * 0.5 + 1.5 * 0.6, 1e-12);
    EXPECT_TRUE(R.Combinations[2].Uplift);
    EXPECT_NEAR(R.Combinations[2].Qd, 0.5 - 1.5 * 0.8, 1e-12);
    EXPECT_TRUE(HasLine(r.Lines, "RW|W - vjetar (pritisak)\t0,60\t0,00\t0,6\t0,2\t0,0\ttrenutno"));
    EXPECT_TRUE(HasLine(r.Lines, "RW|W - vjetar (sisanje)\t-0,80\t0,00\t0,6\t0,2\t0,0\ttrenutno"));
    // w_inst from G and the pressure: 5qL⁴/(384EI) + 1,2qL²/(8GA) with q = 1,1.
    const double q = 1.1, L = 4000;
    EXPECT_NEAR(R.Deflection.WInst, 5 * q * L * L * L * L / (384 * E * I) + 1.2 * q * L * L / (8 * GA),
                1e-9);
}

// q_k of category A (the key) and a uniform Q of category B in the list:
// each its own variable action with its own ψ_0 (0,7 both) and duration.
TEST(LoadList, ImposedLoadsOfTwoCategories) {
    TTimberInput in = ListBase(4);
    SetAction(in, ActG, 1);
    SetAction(in, ActQ, 1);
    in.Loads.LoadList = {Uniform(TListAction::Q, 2, 1)};
    const TLoadsRes R = Calc(in).Res.Loads;
    std::vector<std::string> names;
    for (const TCombination& C : R.Combinations) names.push_back(CombinationName(ResolvedLoads(in).Loads, C));
    const std::vector<std::string> hand = {"1,35~xG", "1,35~xG + 1,5~xQ_{A}", "1,35~xG + 1,5~xQ_{B}",
                                           "1,35~xG + 1,5~xQ_{A} + 1,05~xQ_{B}",
                                           "1,35~xG + 1,05~xQ_{A} + 1,5~xQ_{B}"};
    EXPECT_EQ(names, hand);
    EXPECT_NEAR(R.Combinations[3].Qd, 1.35 + 1.5 + 1.05 * 2, 1e-12);
    // The assumptions name the ψ and the duration of both categories.
    const TReport a = AssumptionLines(in);
    EXPECT_TRUE(HasLine(a, "RW|Q - uporabno, kategorija A (stanovi)\t0,7\t0,5\t0,3\tsrednjetrajno\t0,80"));
    EXPECT_TRUE(HasLine(a, "RW|Q - uporabno, kategorija B (uredi)\t0,7\t0,5\t0,3\tsrednjetrajno\t0,80"));
}

// In fire each check takes its own worst case of the accidental combination
// G + 0,3·Q: spans 3 and 6 m, C24 120 × 240 (R30: 58 × 209), g 1 and q 2
// kN/m, a point load G 15 kN at 0,4 m. Shear governs at support 1 with Q on
// span 1 (R_1 = 1,6·1,5 − 3,6/3 + 15·2,6/3 − 0,982/3 = 13,87 kN); bending
// is worst over support 2 with Q on both spans: M_B = −1,6·(27 + 216)/72 −
// 15·0,4·(9 − 0,16)/(2·3·9) = −6,382 kNm, η = 6,382·10⁶/W_fi / 30.
TEST(LoadList, FireChecksEachAtTheirOwnCase) {
    TTimberInput in = ListBase(3);
    in.B = 120;
    in.H = 240;
    in.Loads.System = SystemContinuous;
    in.Loads.Spans = {3, 6};
    SetAction(in, ActG, 1);
    SetAction(in, ActQ, 2);
    in.Loads.LoadList = {Point(TListAction::G, 15, 0.4)};
    in.CheckFire = true;
    in.FireTime = 30;
    const TRun r = Calc(in);
    const TTimberRes& R = r.Res;
    std::vector<const TCheck*> fire;
    for (const TCheck& c : R.Checks)
        if (c.Fire) fire.push_back(&c);
    ASSERT_EQ(fire.size(), 2u);
    ASSERT_EQ(R.Loads.FireCheckCases.size(), 2u);
    const double mb = 1.6 * 243 / 72 + 15 * 0.4 * (9 - 0.16) / 54;
    const double wfi = 58.0 * 209 * 209 / 6;
    EXPECT_NEAR(fire[0]->Eta, mb * 1e6 / wfi / 30, 1e-9);
    EXPECT_TRUE(R.Loads.FireCheckCases[0].Own);
    EXPECT_EQ(R.Loads.FireCheckCases[0].Position, 1); // support 2
    const double v = 1.6 * 1.5 - 3.6 / 3 + 15 * 2.6 / 3 - 15 * 0.4 * (9 - 0.16) / 54 / 3;
    EXPECT_NEAR(fire[1]->Eta, 1.5 * v * 1e3 / (0.67 * 58 * 209) / 5, 1e-9);
    EXPECT_FALSE(R.Loads.FireCheckCases[1].Own);
    EXPECT_EQ(R.Loads.FireCheckCases[1].Position, 0); // support 1
    EXPECT_NEAR(R.EtaMaxFire, fire[1]->Eta, 0);
    // The ratio of the whole loads: (1,6·9 + 15) / (4,35·9 + 1,35·15).
    EXPECT_EQ(CountPrefix(r.Lines, "FX|E_{d,fi} / E_{d} = F_{d,fi} / F_{d} = 29,40 / 59,40 = 0,495"), 1);
    EXPECT_TRUE(HasLine(r.Lines, "TX|Najveća iskoristivost ove kontrole u požaru je u slučaju "
                                 "E_{d,fi} = 1~xG + 0,3~xQ, sva polja; ležaj 2, x = 3,00 m, s "
                                 "proračunskim vrijednostima djelovanja u požaru:"));
}

// HRN EN 1995-1-1 6.1.7(3) on a simple beam of 4 m, C24 100 × 200, bearings
// of l = 100 mm: a point load F = 10 kN (G) at x = 0,20 m is 0,15 m from
// the edge of the bearing at 0,05 m, within h = 0,20 m, and does not count
// in the shear beside support 1, though it does in R_1; at 0,30 m (0,25 m
// from the edge) it counts. With g = 2 kN/m and the same load mirrored at
// the other end: V_z,d = 1,35·(q·L/2 + F·a/L) = 1,35·(4 + 0,5) = 6,075 kN
// beside each support instead of 1,35·(4 + 10) = 18,9 kN, and
// R = 1,35·(4 + 10) = 18,9 kN either way.
TEST(LoadList, PointLoadNearASupportLeftOutOfItsShear) {
    const auto shear = [](const TRun& R) {
        for (std::size_t k = 0; k < R.Res.Checks.size(); ++k)
            if (R.Res.Checks[k].Title.find("Posmik") == 0)
                return std::pair{R.Res.Checks[k].Eta, R.Res.Loads.CheckCases.at(k).Text};
        return std::pair{0.0, std::string()};
    };
    const auto run = [](double A) {
        TTimberInput in = ListBase(4);
        in.Loads.LoadList = {Uniform(TListAction::G, 2), Point(TListAction::G, 10, A),
                             Point(TListAction::G, 10, 4 - A)};
        return Calc(in);
    };
    const TRun near = run(0.2), far = run(0.3);
    for (const TRun* r : {&near, &far}) {
        ASSERT_EQ(r->Res.Loads.Reactions.size(), 2u);
        EXPECT_NEAR(r->Res.Loads.Reactions[0], 18.9, 1e-9);
        EXPECT_NEAR(r->Res.Loads.Reactions[1], 18.9, 1e-9);
    }
    const auto [etaNear, caseNear] = shear(near);
    const auto [etaFar, caseFar] = shear(far);
    EXPECT_NEAR(etaNear / etaFar, 6.075 / 18.9, 1e-9);
    EXPECT_EQ(caseNear, "K1: 1,35~xG; ležaj 1, x = 0,00 m");
    EXPECT_EQ(caseFar, caseNear);
    const std::string note = "TX|Koncentrirano opterećenje F = 10,00 kN na x = 0,20 m unutar h od "
                             "ruba ležaja ne uzima se u poprečnoj sili uz ležaj (HRN EN 1995-1-1, "
                             "6.1.7(3)).";
    EXPECT_EQ(std::count(near.Lines.begin(), near.Lines.end(), note), 1);
    EXPECT_EQ(CountPrefix(far.Lines, "TX|Koncentrirano opterećenje"), 0);

    // One load at 0,20 m (and an imposed one beside it): support 1 leaves
    // out those of the combination (V = 0 there from them, only g: 1,35·4 =
    // 5,4 kN), support 2 keeps G's share 1,35·10·0,2/4 = 0,675 kN, and the
    // reaction keeps both.
    TTimberInput one = ListBase(4);
    one.Loads.LoadList = {Uniform(TListAction::G, 2), Point(TListAction::G, 10, 0.2),
                          Point(TListAction::Q, 5, 0.2)};
    const TTimberInput resolved = ResolvedLoads(one);
    const TBeamModel model = InputBeam(resolved.Loads);
    const std::vector<TCombination> all = LoadCombinations(resolved);
    ASSERT_EQ(all.size(), 2u);
    ASSERT_EQ(resolved.Loads.Parts.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        std::vector<TLoadCase> cases;
        PlacementCases(model, resolved.Loads, all[k], model.AllSpans(),
                       PlacementForces(model, resolved.Loads, all[k], model.AllSpans()), cases,
                       ShearRelief(resolved, model));
        ASSERT_GE(cases.size(), 2u);
        EXPECT_NEAR(cases[0].Actions.Vzd, 5.4, 1e-9);
        EXPECT_EQ(cases[0].Actions.ShearSupport, 0);
        EXPECT_EQ(cases[0].Actions.ShearParts, k == 0 ? 0b01u : 0b11u);
        EXPECT_NEAR(std::fabs(cases[1].Actions.Vzd), 1.35 * 4.5 + (k == 1 ? 1.5 * 0.25 : 0), 1e-9);
        EXPECT_EQ(cases[1].Actions.ShearSupport, -1);
        EXPECT_NEAR(cases[0].Actions.Fc90Force, 1.35 * 13.5 + (k == 1 ? 1.5 * 4.75 : 0), 1e-9);
    }
}

// A post standing on a sill C24 160 × 160 of 1,2 m at its middle: its loads
// G 4,2185 and S 9,6 kN press 1,35·4,2185 + 1,5·9,6 = 20,09 kN (k_mod 0,9)
// on l = 160 mm, extended 30 mm on each side (a = 600 − 80 = 520 mm, l_1 =
// 600 − 80 − 50 = 470 mm ≥ 2h): σ = 20,09·10³ / (160·220), k_c,90 = 1,5.
TEST(LoadList, BearingUnderAPostStandingOnTheMember) {
    TTimberInput in = ListBase(1.2);
    in.B = in.H = 160;
    std::vector<TListLoad> post = {Point(TListAction::G, 4.2185, 0.6), Point(TListAction::S, 9.6, 0.6)};
    for (TListLoad& l : post) {
        l.From = "S3";
        l.Support = 1;
        l.ContactL = l.ContactB = 160;
    }
    in.Loads.LoadList = post;
    const TRun r = Calc(in);
    const auto c = std::find_if(r.Res.Checks.begin(), r.Res.Checks.end(), [](const TCheck& C) {
        return C.Title == "Tlak okomito na vlakna pod stupom S3";
    });
    ASSERT_NE(c, r.Res.Checks.end());
    const double f = 1.35 * 4.2185 + 1.5 * 9.6;
    EXPECT_NEAR(c->Eta, f * 1e3 / (160.0 * 220) / (1.5 * 0.9 * 2.5 / 1.3), 1e-9);
    EXPECT_TRUE(HasLine(r.Lines, "FX|e_{1} = min{30; a; l; l_{1}/2} = min{30; 520; 160; 235,0} = 30,0 mm   "
                                 "(strana prema kraju elementa)"));
    // Without a post on it the member has no such check, and no bearing
    // check when its box is off.
    in.Loads.LoadList = {Point(TListAction::G, 4.2185, 0.6)};
    for (const TCheck& k : Calc(in).Res.Checks) EXPECT_EQ(k.Clause == "6.1.5", false) << k.Title;
}
