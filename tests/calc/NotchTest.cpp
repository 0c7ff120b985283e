// The notched end support (6.5.2): k_v of 6.62 against published values, the
// check of 6.60 worked by hand, and the shear of the notched end in the loads
// mode (the simple beam's q_d·L/2, the continuous beam's end reactions).
#include "calc/SectionSearch.h"
#include "calc/TimberCalc.h"
#include "tests/calc/CalcTestInput.h"
#include "tests/calc/CalcTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TTimberInput Notched(double B, double H, double Hef, double X, double I = 0, bool Top = false) {
    TTimberInput in = BaseInput();
    in.B = B;
    in.H = H;
    in.Vzd = 8;
    in.CheckNotch = true;
    in.NotchHef = Hef;
    in.NotchX = X;
    in.NotchI = I;
    in.NotchTop = Top;
    return in;
}

// The η of the notch's check; NaN when there is none.
double NotchEta(const TTimberRes& Res) {
    for (const TCheck& c : Res.Checks)
        if (c.Clause == "6.5.2") return c.Eta;
    return std::nan("");
}

struct TKvCase {
    const char* Name;
    TTimberInput In;
    double Kv;
};

// Porteous & Kermani, Structural timber design to Eurocode 5, example 4.8.2
// (0,683 and 0,630); a notch on the opposite side has k_v = 1; a tapered
// glulam notch (k_n 6,5, i = 1) worked by hand: 0,5634.
TEST(Notch, KvOfPublishedAndHandWorkedNotches) {
    TTimberInput glulam = Notched(140, 400, 300, 100, 1.0);
    glulam.Material = Materials[10];
    const TKvCase cases[] = {
        {"C24 63 x 225, h_ef 210, x 150", Notched(63, 225, 210, 150), 0.683},
        {"joist 47 x 245, h_ef 182, x 24", Notched(47, 245, 182, 24), 0.630},
        {"opposite side", Notched(63, 225, 150, 150, 0, true), 1.0},
        {"glulam, tapered", glulam, 0.5634},
    };
    for (const TKvCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun r = Calc(c.In);
        EXPECT_NEAR(r.Res.NotchKv, c.Kv, 0.0005);
    }
}

// C24 63 × 225, h_ef 210, x 150, V_z,d 8 kN, k_mod 0,8: f_v,d = 2,4615,
// b_ef = 0,67 · 63 = 42,21 mm, τ_d = 1,5 · 8000 / (42,21 · 210) = 1,3538,
// η = 1,3538 / (0,6829 · 2,4615) = 0,8054. The row follows the shear and
// has its own section and figure; the fire pass has no notch check.
TEST(Notch, CheckWorkedByHand) {
    TTimberInput in = Notched(63, 225, 210, 150);
    in.CheckFire = true;
    const TRun r = Calc(in);
    ASSERT_EQ(r.Res.Checks.size(), 3u); // shear, notch, and the shear alone in fire
    const TCheck& c = r.Res.Checks[1];
    EXPECT_EQ(c.Point, "5.2");
    EXPECT_EQ(c.Title, "Posmik na zasjeku ležaja");
    EXPECT_EQ(c.Clause, "6.5.2");
    EXPECT_EQ(c.Figure, FigNotch);
    EXPECT_NEAR(c.Eta, 0.8054, 0.00005);
    EXPECT_NEAR(r.Res.NotchTau, 1.3538, 0.00005);
    for (std::size_t i = 2; i < r.Res.Checks.size(); ++i)
        EXPECT_NE(r.Res.Checks[i].Clause, "6.5.2");
    EXPECT_TRUE(HasLine(r.Lines, "H3|5.2 Posmik na zasjeku ležaja (6.5.2)"));
    EXPECT_TRUE(HasLine(r.Lines, "PI|15"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|~t_{d} = 1,5 ~x V_{d} / (b_{ef} ~x h_{ef}) = 1,5 ~x 8,00 ~x "
                                 "10^{3} / (42,2 ~x 210) = 1,354 N/mm^{2}"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|~a = h_{ef} / h = 210 / 225 = 0,933"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|k_{v} = min{1; 5 / (~r225 ~x (~r(0,933 ~x (1 - 0,933)) + 0,8 "
                                 "~x 150 / 225 ~x ~r(1/0,933 - 0,933^{2})))} = 0,683"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|1,354 ~< 0,683 ~x 2,462 = 1,681 N/mm^{2}"));
}

// The loads mode takes the shear of the notched end support.
TEST(Notch, LoadsModeTakesTheShearOfTheEndSupport) {
    // Simple beam, L 4 m, g_k 2, q_k 3 kN/m: 1,35 · 2 + 1,5 · 3 = 7,2 kN/m,
    // V = 7,2 · 4 / 2 = 14,4 kN; h_ef 150 of 200, x 40: k_v = 0,6165,
    // τ_d = 1,5 · 14400 / (67 · 150) = 2,1493, η = 2,1493 / (0,6165 · 2,4615) = 1,4163.
    TTimberInput simple = Notched(100, 200, 150, 40);
    simple.Vzd = 0;
    simple.Loads.On = true;
    simple.Loads.Span = 4;
    SetAction(simple, ActG, 2);
    SetAction(simple, ActQ, 3);
    const TRun s = Calc(simple);
    EXPECT_NEAR(s.Res.NotchVd, 14.4, 1e-9);
    EXPECT_NEAR(s.Res.NotchKv, 0.6165, 0.00005);
    EXPECT_NEAR(NotchEta(s.Res), 1.4163, 0.00005);
    EXPECT_TRUE(HasLine(s.Lines, "FX|V_{d} = 14,40 kN   (poprečna sila na lijevom ležaju)"));

    // Two spans 3 and 5 m, g_k 2 kN/m alone (q_d 2,7): M_B = -2,7 · (3³ + 5³) / (8 · 8)
    // = -6,4125 kNm, R_A = 4,05 - 6,4125 / 3 = 1,9125 kN, R_C = 6,75 - 6,4125 / 5
    // = 5,4675 kN; k_mod 0,6: f_v,d = 1,8462. Both ends notched: the right governs,
    // η = 1,5 · 5467,5 / (67 · 150) / (0,6165 · 1,8462) = 0,7170; the left alone 0,2508.
    TTimberInput continuous = simple;
    continuous.Loads.System = SystemContinuous;
    continuous.Loads.Spans = {3, 5};
    continuous.Loads.Span = 3;
    SetAction(continuous, ActQ, 0);
    struct TEndCase {
        int At;
        int End;
        double V, Eta;
    };
    for (const TEndCase& e : {TEndCase{0, 0, 1.9125, 0.2508}, TEndCase{1, 1, 5.4675, 0.7170},
                              TEndCase{2, 1, 5.4675, 0.7170}}) {
        SCOPED_TRACE(e.At);
        continuous.NotchAt = e.At;
        const TRun r = Calc(continuous);
        EXPECT_EQ(r.Res.NotchEnd, e.End);
        EXPECT_NEAR(r.Res.NotchVd, e.V, 1e-9);
        EXPECT_NEAR(NotchEta(r.Res), e.Eta, 0.00005);
    }
}

// The section search runs the notch's check for every section it tries: a
// section no deeper than h_ef fails it. With a light shear the smallest
// passing solid section at b = 63 mm is the first deeper than h_ef = 210 mm.
TEST(Notch, SectionSearchTakesTheNotchIntoAccount) {
    TTimberInput in = Notched(63, 225, 210, 150);
    in.Vzd = 0.5;
    TSectionOptions opt;
    opt.KeepWidth = true;
    const TSectionSearch s = SearchSection(in, opt);
    ASSERT_TRUE(s.Found);
    EXPECT_EQ(s.Best.H, 220);
    in.CheckNotch = false;
    EXPECT_LT(SearchSection(in, opt).Best.H, 220);
}

} // namespace
