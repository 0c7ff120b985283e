// The system strength factor k_sys of a load-sharing system (6.6): the
// strengths of the section checks times 1,1, said where each is formed.
#include "calc/TimberCalc.h"
#include "tests/calc/CalcTestInput.h"
#include "tests/calc/CalcTestUtil.h"

#include <gtest/gtest.h>

namespace {

// A floor joist, C24 75 × 200 at 0,5 m over 4,5 m, G 0,5 and Q 1,5 kN/m²:
// line loads 0,25 and 0,75 kN/m (no self-weight), service class 1, Q
// medium-term, k_mod 0,8. M = (1,35 · 0,25 + 1,5 · 0,75) · 4,5² / 8 =
// 3,7020 kNm, σ = M / W = 3,7020 · 10⁶ / 500 000 = 7,4039 N/mm²; h = 200 ≥
// 150 mm, so k_h = 1; f_m,d = 1,1 · 0,8 · 24 / 1,3 = 16,246 N/mm², η = 0,4557
// (0,5013 without k_sys).
TTimberInput Joist() {
    TTimberInput in = BaseInput();
    in.B = 75;
    in.H = 200;
    in.Loads.On = true;
    in.Loads.Span = 4.5;
    SetAction(in, ActG, 0.25);
    SetAction(in, ActQ, 0.75);
    return in;
}

double Eta(const TTimberRes& Res, const char* Clause) {
    for (const TCheck& c : Res.Checks)
        if (c.Clause == Clause) return c.Eta;
    return -1;
}

TEST(SystemStrength, PublishedJoist) {
    TTimberInput in = Joist();
    const TRun plain = Calc(in);
    EXPECT_NEAR(Eta(plain.Res, "6.1.6"), 0.5013, 0.00005);
    in.SystemStrength = true;
    const TRun r = Calc(in);
    EXPECT_NEAR(Eta(r.Res, "6.1.6"), 0.4557, 0.00005);
    EXPECT_NEAR(r.Res.KhM, 1.0, 0);
    // f_m,d, f_t,0,d, f_c,0,d and f_v,d carry it; f_t,90,d and the bearing's f_c,90,d do not.
    EXPECT_DOUBLE_EQ(r.Res.Fmd, 1.1 * plain.Res.Fmd);
    EXPECT_DOUBLE_EQ(r.Res.Ft0d, 1.1 * plain.Res.Ft0d);
    EXPECT_DOUBLE_EQ(r.Res.Fc0d, 1.1 * plain.Res.Fc0d);
    EXPECT_DOUBLE_EQ(r.Res.Fvd, 1.1 * plain.Res.Fvd);
    EXPECT_DOUBLE_EQ(r.Res.Ft90d, plain.Res.Ft90d);
    EXPECT_TRUE(HasLine(r.Lines, "FX|f_{m,d} = k_{sys} ~x k_{mod} ~x f_{m,k} / ~g_{M} = 1,10 ~x "
                                 "0,80 ~x 24,00 / 1,30 = 16,25 N/mm^{2}"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|f_{t,90,d} = k_{mod} ~x f_{t,90,k} / ~g_{M} = 0,80 ~x 0,40 / "
                                 "1,30 = 0,25 N/mm^{2}"));
    EXPECT_EQ(CountPrefix(r.Lines, "FX|f_{v,d} = k_{sys} ~x"), 1);
}

// The residual section in fire is checked without k_sys (EN 1995-1-2, 2.1).
TEST(SystemStrength, NotInFire) {
    TTimberInput in = Joist();
    in.CheckFire = true;
    TTimberRes plain, sys;
    EvaluateTimber(in, plain);
    in.SystemStrength = true;
    EvaluateTimber(in, sys);
    EXPECT_EQ(plain.EtaMaxFire, sys.EtaMaxFire);
    EXPECT_LT(Eta(sys, "6.1.6"), Eta(plain, "6.1.6"));
}

} // namespace
