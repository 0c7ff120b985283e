// The beam model under point, partial and triangular loads, with overhangs,
// against the beam tables and hand solutions: reactions, moments, shear
// forces on both sides of a load, the points to check and the deflections.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/BeamSystem.h"

namespace {
// With E·I = 10¹² N·mm² (1000 kNm²) a deflection in mm is the tables'
// coefficient in kN and m: w = F·L³ etc.
constexpr double UnitEI = 1e12;
constexpr double StiffGA = 1e300; // no shear part

TBeamLoad Point(double F, double X, unsigned Segments = ~0u) {
    TBeamLoad l;
    l.Kind = TBeamLoadKind::Point;
    l.Q = F;
    l.XA = X;
    l.Segments = Segments;
    return l;
}

TBeamLoad Partial(double QA, double XA, double QB, double XB) {
    TBeamLoad l;
    l.Kind = TBeamLoadKind::Partial;
    l.Q = QA;
    l.QB = QB;
    l.XA = XA;
    l.XB = XB;
    return l;
}

TBeamLoad Uniform(double Q, unsigned Segments = ~0u) {
    TBeamLoad l;
    l.Q = Q;
    l.Segments = Segments;
    return l;
}

double W(const TBeamModel& M, const TBeamForces& F, double X) {
    return BeamDeflection(M, F, X, UnitEI, StiffGA).Bending;
}

bool HasPoint(const std::vector<TCheckPoint>& P, double X, TCheckPointKind Kind) {
    for (const TCheckPoint& p : P)
        if (p.Kind == Kind && std::fabs(p.X - X) < 1e-9) return true;
    return false;
}
} // namespace

TEST(BeamModel, PointLoadOnASimpleBeam) {
    // L = 6 m, F = 10 kN at a = 2 m (b = 4 m): R_A = F·b/L, R_B = F·a/L,
    // M = F·a·b/L under the load, V = R_A left of it and −R_B right of it;
    // w = F·a²·b²/(3·L·EI) under it, F·a·(L − x)·(2L·x − x² − a²)/(6·L·EI)
    // at midspan.
    const TBeamModel m = AnalyseBeam(SystemSimple, {6});
    const TBeamForces f = ForcesOfLoads(m, {Point(10, 2)});
    EXPECT_NEAR(f.Reactions[0], 10.0 * 4 / 6, 1e-12);
    EXPECT_NEAR(f.Reactions[1], 10.0 * 2 / 6, 1e-12);
    const TSectionForces s = ForcesAt(m, f, 2);
    EXPECT_NEAR(s.M, 10.0 * 2 * 4 / 6, 1e-12);
    EXPECT_NEAR(s.VLeft, 10.0 * 4 / 6, 1e-12);
    EXPECT_NEAR(s.VRight, -10.0 * 2 / 6, 1e-12);
    EXPECT_NEAR(W(m, f, 2), 10.0 * 4 * 16 / (3 * 6), 1e-9);
    EXPECT_NEAR(W(m, f, 3), 10.0 * 2 * 3 * (36 - 9 - 4) / 36, 1e-9);
    // The shear part: 1,2·M/(G·A), M in N·mm.
    EXPECT_NEAR(BeamDeflection(m, f, 2, UnitEI, 1e6).Shear, 1.2 * 40.0 / 3, 1e-9);
    // Checked: both supports and the load, where V changes sign.
    const std::vector<TCheckPoint> p = CheckPoints(m, f);
    EXPECT_TRUE(HasPoint(p, 0, TCheckPointKind::Support));
    EXPECT_TRUE(HasPoint(p, 6, TCheckPointKind::Support));
    EXPECT_TRUE(HasPoint(p, 2, TCheckPointKind::PointLoad));
    EXPECT_TRUE(HasPoint(p, 2, TCheckPointKind::Extreme));
}

TEST(BeamModel, TwoPointLoads) {
    // F = 10 kN at a = 2 m from each end of L = 6 m: R = F, M = F·a between
    // the loads, w = F·a·(3L² − 4a²)/(24·EI) at midspan.
    const TBeamModel m = AnalyseBeam(SystemSimple, {6});
    const TBeamForces f = ForcesOfLoads(m, {Point(10, 2), Point(10, 4)});
    EXPECT_NEAR(f.Reactions[0], 10, 1e-12);
    EXPECT_NEAR(f.Reactions[1], 10, 1e-12);
    EXPECT_NEAR(ForcesAt(m, f, 3).M, 20, 1e-12);
    EXPECT_NEAR(ForcesAt(m, f, 3).VRight, 0, 1e-12);
    EXPECT_NEAR(W(m, f, 3), 10.0 * 2 * (3 * 36 - 16) / 24, 1e-9);
}

TEST(BeamModel, PartialAndTriangularLoads) {
    // q = 2 kN/m from 1 m to 4 m on L = 6 m: R_A = q·c·(L − 2,5)/L = 3,5 kN;
    // V = 0 at 1 + 3,5/2 = 2,75 m with M = 3,5·2,75 − 2·1,75²/2 = 6,5625 kNm.
    // At midspan, the point load's w = P·u·(3L² − 4u²)/(48·EI) integrated
    // over the load: (352 + 205)/24.
    const TBeamModel m = AnalyseBeam(SystemSimple, {6});
    TBeamForces f = ForcesOfLoads(m, {Partial(2, 1, 2, 4)});
    EXPECT_NEAR(f.Reactions[0], 3.5, 1e-12);
    EXPECT_NEAR(f.Reactions[1], 2.5, 1e-12);
    ASSERT_EQ(SegmentExtremes(m, f, 0).size(), 1u);
    EXPECT_NEAR(SegmentExtremes(m, f, 0)[0], 2.75, 1e-12);
    EXPECT_NEAR(ForcesAt(m, f, 2.75).M, 6.5625, 1e-12);
    EXPECT_NEAR(W(m, f, 3), 557.0 / 24, 1e-9);
    std::vector<TCheckPoint> p = CheckPoints(m, f);
    EXPECT_TRUE(HasPoint(p, 1, TCheckPointKind::LoadEnd));
    EXPECT_TRUE(HasPoint(p, 4, TCheckPointKind::LoadEnd));
    EXPECT_TRUE(HasPoint(p, 2.75, TCheckPointKind::Extreme));

    // A triangle from 0 to q₀ = 3 kN/m over L = 6 m: R_A = q₀·L/6, R_B = q₀·L/3,
    // M_max = q₀·L²/(9√3) at L/√3, w = 5·q₀·L⁴/(768·EI) at midspan.
    f = ForcesOfLoads(m, {Partial(0, 0, 3, 6)});
    EXPECT_NEAR(f.Reactions[0], 3, 1e-12);
    EXPECT_NEAR(f.Reactions[1], 6, 1e-12);
    ASSERT_EQ(SegmentExtremes(m, f, 0).size(), 1u);
    EXPECT_NEAR(SegmentExtremes(m, f, 0)[0], 6 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(ForcesAt(m, f, 6 / std::sqrt(3.0)).M, 3.0 * 36 / (9 * std::sqrt(3.0)), 1e-12);
    EXPECT_NEAR(W(m, f, 3), 5.0 * 3 * 1296 / 768, 1e-9);
}

TEST(BeamModel, SimpleBeamWithOverhangs) {
    // L = 6 m and a right overhang a = 2 m, P = 10 kN at its tip: R_A = −P·a/L
    // (uplift), R_B = P·(L + a)/L, M_B = −P·a; the tip goes down by
    // P·a²·(L + a)/(3·EI), the span's middle up by P·a·L²/(16·EI).
    TBeamModel m = AnalyseBeam(SystemSimple, {6}, 0, 2);
    ASSERT_EQ(m.SegmentCount(), 2u);
    TBeamForces f = ForcesOfLoads(m, {Point(10, 8)});
    EXPECT_NEAR(f.Reactions[0], -10.0 * 2 / 6, 1e-12);
    EXPECT_NEAR(f.Reactions[1], 10.0 * 8 / 6, 1e-12);
    EXPECT_NEAR(f.SupportM[1], -20, 1e-12);
    EXPECT_NEAR(ForcesAt(m, f, 6).VLeft, -10.0 * 2 / 6, 1e-12);
    EXPECT_NEAR(ForcesAt(m, f, 6).VRight, 10, 1e-12);
    EXPECT_NEAR(W(m, f, 8), 10.0 * 4 * 8 / 3, 1e-9);
    EXPECT_NEAR(W(m, f, 3), -10.0 * 2 * 36 / 16, 1e-9);

    // Overhangs of 1,5 m at both ends, q = 2 kN/m over all: R = q·(L + 2a)/2,
    // M = −q·a²/2 over the supports and q·L²/8 − q·a²/2 at midspan;
    // w = 5qL⁴/(384EI) − (q·a²/2)·L²/(8EI) there and
    // q·a·(3a³ + 6a²·L − L³)/(24·EI) at either tip (upwards here). x runs
    // from the left tip.
    m = AnalyseBeam(SystemSimple, {6}, 1.5, 1.5);
    ASSERT_EQ(m.SegmentCount(), 3u);
    EXPECT_NEAR(m.SupportX[0], 1.5, 1e-12);
    f = ForcesOfLoads(m, {Uniform(2)});
    EXPECT_NEAR(f.Reactions[0], 9, 1e-12);
    EXPECT_NEAR(f.Reactions[1], 9, 1e-12);
    EXPECT_NEAR(f.SupportM[0], -2.25, 1e-12);
    EXPECT_NEAR(f.SupportM[1], -2.25, 1e-12);
    EXPECT_NEAR(ForcesAt(m, f, 4.5).M, 6.75, 1e-12);
    EXPECT_NEAR(W(m, f, 4.5), 33.75 - 10.125, 1e-9);
    const double tip = 2 * 1.5 * (3 * 3.375 + 6 * 2.25 * 6 - 216) / 24;
    EXPECT_NEAR(W(m, f, 0), tip, 1e-9);
    EXPECT_NEAR(W(m, f, 9), tip, 1e-9);
    // The overhang's shear part is measured from the support's moment.
    EXPECT_NEAR(BeamDeflection(m, f, 0, UnitEI, 1e6).Shear, 1.2 * 2.25, 1e-9);
    // The uniform load's answer segment by segment is the same.
    const TBeamForces byQ = BeamForces(m, std::vector<double>{2, 2, 2});
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(byQ.SupportM[i], f.SupportM[i], 1e-12);
        EXPECT_NEAR(byQ.Reactions[i], f.Reactions[i], 1e-12);
    }
    // A load on the left overhang alone, placed by its bit.
    f = ForcesOfLoads(m, {Uniform(2, 0b001)});
    EXPECT_NEAR(f.Reactions[0], 3 + 2.25 / 6, 1e-12);
    EXPECT_NEAR(f.Reactions[1], -2.25 / 6, 1e-12);
}

TEST(BeamModel, TwoSpansWithAPointLoadInOne) {
    // Two spans of 4 m, P = 10 kN at the middle of the first: M_B = −3PL/32,
    // R = 13P/32, 22P/32, −3P/32; M = 13PL/64 under the load and
    // w = 23·P·L³/(1536·EI) there.
    const TBeamModel m = AnalyseBeam(SystemContinuous, {4, 4});
    const TBeamForces f = ForcesOfLoads(m, {Point(10, 2)});
    EXPECT_NEAR(f.SupportM[1], -3.0 * 10 * 4 / 32, 1e-12);
    EXPECT_NEAR(f.Reactions[0], 13.0 * 10 / 32, 1e-12);
    EXPECT_NEAR(f.Reactions[1], 22.0 * 10 / 32, 1e-12);
    EXPECT_NEAR(f.Reactions[2], -3.0 * 10 / 32, 1e-12);
    EXPECT_NEAR(ForcesAt(m, f, 2).M, 13.0 * 10 * 4 / 64, 1e-12);
    EXPECT_NEAR(W(m, f, 2), 23.0 * 10 * 64 / 1536, 1e-9);
    // A point load on a support bends nothing and goes into it.
    const TBeamForces onSupport = ForcesOfLoads(m, {Point(10, 4)});
    EXPECT_NEAR(onSupport.Reactions[1], 10, 1e-12);
    EXPECT_NEAR(onSupport.SupportM[1], 0, 1e-12);
    EXPECT_NEAR(W(m, onSupport, 2), 0, 1e-12);
    // Placed on the first span alone, a load in the second is off, and a
    // partial load across the support keeps only its part in the first.
    const TBeamForces off = ForcesOfLoads(m, {Point(10, 6, 0b01)});
    EXPECT_EQ(off.Reactions, std::vector<double>(3, 0.0));
    TBeamLoad across = Partial(2, 2, 2, 6);
    across.Segments = 0b01;
    const TBeamForces part = ForcesOfLoads(m, {across});
    const TBeamForces inFirst = ForcesOfLoads(m, {Partial(2, 2, 2, 4)});
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(part.SupportM[i], inFirst.SupportM[i], 1e-12);
        EXPECT_NEAR(part.Reactions[i], inFirst.Reactions[i], 1e-12);
    }
}

TEST(BeamModel, ContinuousBeamWithOverhangsUnderPartialLoads) {
    // Three spans of 4 m with overhangs of 1 m: q = 3 kN/m on the left
    // overhang gives M_0 = −1,5 kNm, and the three-moment equation
    // 2·M1·8 + 4·M2 = 1,5·4, 4·M1 + 2·M2·8 = 0: M1 = 0,4, M2 = −0,1 kNm.
    const TBeamModel m = AnalyseBeam(SystemContinuous, {4, 4, 4}, 1, 1);
    ASSERT_EQ(m.SegmentCount(), 5u);
    const TBeamForces f = ForcesOfLoads(m, {Partial(3, 0, 3, 1)});
    EXPECT_NEAR(f.SupportM[0], -1.5, 1e-12);
    EXPECT_NEAR(f.SupportM[1], 0.4, 1e-12);
    EXPECT_NEAR(f.SupportM[2], -0.1, 1e-12);
    EXPECT_NEAR(f.SupportM[3], 0, 1e-12);
    double sum = 0;
    for (const double r : f.Reactions) sum += r;
    EXPECT_NEAR(sum, 3, 1e-12);
    // The same load as a uniform one on the overhang's bit.
    const TBeamForces u = ForcesOfLoads(m, {Uniform(3, 0b00001)});
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(u.SupportM[i], f.SupportM[i], 1e-12);
}

TEST(BeamModel, GirderWithAPost) {
    // GL28h 160 × 600, L = 8 m, a post at 3 m with G_k = 12 kN, Q_k = 8 kN, on
    // g_k = 4,0 and q_k = 3,0 kN/m: 1,35·G + 1,5·Q gives 28,2 kN and 9,9 kN/m,
    // R_A = 28,2·5/8 + 9,9·4 = 57,225 kN, and under the post
    // M = 57,225·3 − 9,9·3²/2 = 127,125 kNm (the 127,13 of the hand check).
    const TBeamModel m = AnalyseBeam(SystemSimple, {8});
    TBeamForces f = ForcesOfLoads(m, {Uniform(9.9), Point(28.2, 3)});
    EXPECT_NEAR(f.Reactions[0], 57.225, 1e-9);
    EXPECT_NEAR(f.Reactions[1], 9.9 * 8 + 28.2 - 57.225, 1e-9);
    EXPECT_NEAR(ForcesAt(m, f, 3).M, 127.125, 1e-9);
    const std::vector<double> x = SegmentExtremes(m, f, 0);
    ASSERT_EQ(x.size(), 1u);
    EXPECT_NEAR(x[0], 3, 1e-12); // V jumps over zero at the post
    // Characteristic G + Q at midspan: the tables' q·x·(L³ − 2L·x² + x³)/24
    // and F·a·(L − x)·(2L·x − x² − a²)/(6L) give 15,6617 mm for E·I = 12600 ·
    // 160 · 600³/12; M = 86 kNm gives 1,2·86·10⁶/(650 · 160 · 600) = 1,6538 mm.
    f = ForcesOfLoads(m, {Uniform(7), Point(20, 3)});
    const TUnitDeflection w = BeamDeflection(m, f, 4, 12600.0 * 160 * 600 * 600 * 600 / 12,
                                             650.0 * 160 * 600);
    EXPECT_NEAR(w.Bending, 15.661743, 1e-6);
    EXPECT_NEAR(w.Shear, 1.2 * 86e6 / (650.0 * 160 * 600), 1e-9);
    // The same formulas searched along the span: w_inst = 17,345 mm at 3,847 m.
    const TLargestDeflection top = LargestDeflection(
        m, f, 0, 12600.0 * 160 * 600 * 600 * 600 / 12, 650.0 * 160 * 600);
    EXPECT_NEAR(top.W.Bending + top.W.Shear, 17.3451, 1e-4);
    EXPECT_NEAR(top.X, 3.847, 0.002);
}

TEST(BeamModel, CantileverUnderAPointLoad) {
    // L = 2 m fixed at x = 0, P = 5 kN at 1,5 m: M = −7,5 kNm and R = 5 kN at
    // the fixed end, w = P·a²·(3L − a)/(6·EI) at the tip.
    const TBeamModel m = AnalyseBeam(SystemCantilever, {2});
    const TBeamForces f = ForcesOfLoads(m, {Point(5, 1.5)});
    EXPECT_NEAR(f.SupportM[0], -7.5, 1e-12);
    EXPECT_NEAR(f.Reactions[0], 5, 1e-12);
    EXPECT_NEAR(ForcesAt(m, f, 1).M, -2.5, 1e-12);
    EXPECT_NEAR(W(m, f, 2), 5 * 2.25 * (6 - 1.5) / 6, 1e-9);
    EXPECT_TRUE(HasPoint(CheckPoints(m, f), 0, TCheckPointKind::FixedEnd));
}

TEST(BeamModel, LargestDeflections) {
    // F = 10 kN at a = 4 m of L = 6 m (b = 2 m): the largest deflection
    // F·b·(L² − b²)^1,5 / (9√3·L·EI) at x = √((L² − b²)/3).
    TBeamModel m = AnalyseBeam(SystemSimple, {6});
    TBeamForces f = ForcesOfLoads(m, {Point(10, 4)});
    TLargestDeflection w = LargestDeflection(m, f, 0, UnitEI, StiffGA);
    EXPECT_NEAR(w.X, std::sqrt(32.0 / 3), 1e-6);
    EXPECT_NEAR(w.W.Bending, 10 * 2 * std::pow(32.0, 1.5) / (9 * std::sqrt(3.0) * 6), 1e-9);
    // A tip load on a right overhang: the span's largest is upwards,
    // −P·a·L²/(9√3·EI) at L/√3, the overhang's at its tip.
    m = AnalyseBeam(SystemSimple, {6}, 0, 2);
    f = ForcesOfLoads(m, {Point(10, 8)});
    w = LargestDeflection(m, f, 0, UnitEI, StiffGA);
    EXPECT_NEAR(w.X, 6 / std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(w.W.Bending, -10.0 * 2 * 36 / (9 * std::sqrt(3.0)), 1e-9);
    w = LargestDeflection(m, f, 1, UnitEI, StiffGA);
    EXPECT_NEAR(w.X, 8, 1e-9);
    EXPECT_NEAR(w.W.Bending, 10.0 * 4 * 8 / 3, 1e-9);
}

TEST(BeamModel, OwnLoadDeflectionAlongTheSpan) {
    // A line load q on a simple span: q·x·(L³ − 2L·x² + x³)/(24·EI) and
    // 1,2·q·x·(L − x)/(2·GA); on a cantilever fixed at x = 0:
    // q·x²·(6L² − 4L·x + x²)/(24·EI) and 1,2·q·(L·x − x²/2)/(GA). In mm and N
    // with E·I = G·A = 1.
    struct TCase {
        int System;
        double Xi;
    };
    for (const TCase c : {TCase{SystemSimple, 0.25}, TCase{SystemSimple, 0.5},
                          TCase{SystemSimple, 0.8}, TCase{SystemCantilever, 0.4},
                          TCase{SystemCantilever, 1}}) {
        SCOPED_TRACE(std::to_string(c.System) + " " + std::to_string(c.Xi));
        const double L = c.System == SystemSimple ? 6000 : 2000, q = 3, x = c.Xi * L;
        const TBeamModel m = AnalyseBeam(c.System, {L / 1000});
        const TUnitDeflection w = OwnLoadDeflection(m, 0, q, c.Xi, 1, 1, 1, 1);
        const bool simple = c.System == SystemSimple;
        const double bending = simple ? q * x * (L * L * L - 2 * L * x * x + x * x * x) / 24
                                      : q * x * x * (6 * L * L - 4 * L * x + x * x) / 24;
        const double shear = simple ? 1.2 * q * x * (L - x) / 2 : 1.2 * q * (L * x - x * x / 2);
        EXPECT_NEAR(w.Bending / bending, 1, 1e-14);
        EXPECT_NEAR(w.Shear / shear, 1, 1e-14);
    }
}
