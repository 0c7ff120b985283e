// The precamber w_c of the loads mode: w_net,fin = w_fin - w_c (7.2).
#include "calc/TimberCalc.h"
#include "tests/calc/CalcTestInput.h"
#include "tests/calc/CalcTestUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// C24 100 × 200, L 4 m, g_k 1 kN/m alone, service class 1 (k_def 0,6):
// w_inst = 5 · 1 · 4000⁴ / (384 · 11000 · 6,667 · 10⁷) + 1,2 · 1 · 4000² /
// (8 · 687,5 · 20000) = 4,5455 + 0,1745 = 4,7200 mm, w_fin = 1,6 · 4,72 =
// 7,5520 mm; with w_c = 5 mm w_net,fin = 2,5520 mm against L/250 = 16 mm:
// η = 0,1595. w_fin and its check are unchanged.
TEST(Precamber, NetFinalDeflection) {
    TTimberInput in = BaseInput();
    in.Loads.On = true;
    in.Loads.Span = 4;
    SetAction(in, ActG, 1);
    const TRun plain = Calc(in);
    EXPECT_NEAR(plain.Res.Loads.Deflection.WNetFin, 7.552, 0.0005);
    EXPECT_TRUE(HasLine(plain.Lines, "TX|Bez nadvišenja: w_{net,fin} = w_{fin} = 7,55 mm."));

    in.Loads.Precamber = 5;
    const TRun r = Calc(in);
    const TDeflection& D = r.Res.Loads.Deflection;
    EXPECT_NEAR(D.WFin, 7.552, 0.0005);
    EXPECT_NEAR(D.WNetFin, 2.552, 0.0005);
    bool net = false;
    for (const TCheck& c : r.Res.Checks)
        if (c.Title == "Konačni neto progib w_net,fin") {
            net = true;
            EXPECT_NEAR(c.Eta, 0.1595, 0.00005) << c.Title;
        }
    EXPECT_TRUE(net);
    EXPECT_TRUE(HasLine(r.Lines, "TX|Nadvišenje w_{c} = 5,00 mm (izraz 7.2):"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|w_{net,fin} = w_{fin} - w_{c} = 7,55 - 5,00 = 2,55 mm"));
}

// A precamber larger than w_fin: w_net,fin = 7,552 - 10 = -2,448 mm, the
// member stays above its supports' line; the check is met with η = 0, never a
// negative utilisation.
TEST(Precamber, LargerThanTheFinalDeflection) {
    TTimberInput in = BaseInput();
    in.Loads.On = true;
    in.Loads.Span = 4;
    SetAction(in, ActG, 1);
    in.Loads.Precamber = 10;
    const TRun r = Calc(in);
    EXPECT_NEAR(r.Res.Loads.Deflection.WNetFin, -2.448, 0.0005);
    bool net = false;
    for (const TCheck& c : r.Res.Checks)
        if (c.Title == "Konačni neto progib w_net,fin") {
            net = true;
            EXPECT_EQ(c.Eta, 0) << c.Title;
        }
    EXPECT_TRUE(net);
    EXPECT_TRUE(HasLine(r.Lines, "FX|w_{net,fin} = w_{fin} - w_{c} = 7,55 - 10,00 = -2,45 mm"));
    EXPECT_TRUE(HasLine(r.Lines, "TX|Nadvišenje je veće od konačnog progiba: element ostaje iznad pravca "
                                 "ležajeva, uvjet za w_{net,fin} je ispunjen (~h = 0)."));
}

} // namespace
