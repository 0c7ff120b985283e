// The floor's vibration (7.3.3) against published values: Porteous &
// Kermani, Structural timber design to Eurocode 5, example 4.8.4; a floor
// worked with the values of EN 1995-1-1; and a floor joist whose f_1 was
// worked out by hand at three depths.
#include "calc/SectionSearch.h"
#include "calc/TimberCalc.h"
#include "tests/calc/CalcTestInput.h"
#include "tests/calc/CalcTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TTimberInput Floor(double B, double H, double E, double Spacing, double L, double Width) {
    TTimberInput in = BaseInput();
    in.Material.E0Mean = E;
    in.B = B;
    in.H = H;
    in.Loads.On = true;
    in.Loads.Span = L;
    SetAction(in, ActG, 0.14);
    SetAction(in, ActQ, 0.6);
    in.Vibration.On = true;
    in.Vibration.Spacing = Spacing;
    in.Vibration.FloorWidth = Width;
    in.Vibration.DeckT = 18;
    in.Vibration.DeckE = 4930;
    return in;
}

const TCheck* CheckAt(const TTimberRes& Res, const std::string& Point) {
    for (const TCheck& c : Res.Checks)
        if (!c.Fire && c.Point == Point) return &c;
    return nullptr;
}

struct TPublished {
    const char* Name;
    TTimberInput In;
    double F1, KDist, N40, V, VLimit;
    bool Passes; // the velocity check
};

TEST(Vibration, PublishedFloors) {
    // C18 47 × 200 at 400 mm, L 3,75 m, B 4,0 m, m 35 kg/m², 18 mm deck
    // (E 4930 N/mm²), ζ 0,02 and their b = 101,36.
    TTimberInput pk = Floor(47, 200, 9000, 0.4, 3.75, 4.0);
    pk.Vibration.Mass = 35;
    pk.Vibration.Damping = 0.02;
    pk.Vibration.LimitB = 101.36;
    // 45 × 220 at 400 mm (E 9000), the same deck, L 3,7 m, B 4,4 m, m 35,
    // ζ 0,01, b 100: the velocity fails, 0,0248 against 0,0233.
    TTimberInput en = Floor(45, 220, 9000, 0.4, 3.7, 4.4);
    en.Vibration.Mass = 35;
    const TPublished cases[] = {
        {"Porteous & Kermani 4.8.4", pk, 15.85, 0.358, 6.72, 0.0245, 0.0427, true},
        {"EN values", en, 18.38, 0.358, 7.27, 0.0248, 0.0233, false},
    };
    for (const TPublished& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun r = Calc(c.In);
        const TTimberRes::TVibrationRes& V = r.Res.Vibration;
        EXPECT_NEAR(V.F1, c.F1, 0.005);
        EXPECT_NEAR(V.KDist, c.KDist, 0.0005);
        EXPECT_NEAR(V.N40, c.N40, 0.005);
        EXPECT_NEAR(V.V, c.V, 0.00005);
        EXPECT_NEAR(V.VLimit, c.VLimit, 0.00005);
        // Three checks after the deflections, in their own section 8.
        const TCheck* f1 = CheckAt(r.Res, "8.1");
        const TCheck* w = CheckAt(r.Res, "8.2");
        const TCheck* v = CheckAt(r.Res, "8.3");
        ASSERT_TRUE(f1 && w && v);
        EXPECT_EQ(f1->Title, "Vlastita frekvencija f_1");
        EXPECT_NEAR(f1->Eta, 8 / c.F1, 0.0005);
        EXPECT_NEAR(w->Eta, V.W / 1.5, 1e-12);
        EXPECT_EQ(v->Clause, "7.3.3");
        EXPECT_EQ(Passes(v->Eta), c.Passes);
        EXPECT_TRUE(HasLine(r.Lines, "H2|8. Vibracije stropa"));
        EXPECT_TRUE(HasLine(r.Lines, "H2|9. Sažetak rezultata"));
    }
    // P&K: w = 0,358 · (1000 · 3750³ / (48 · 9000 · 3,133 · 10⁷) + 1,2 · 1000 ·
    // 3750 / (4 · 562,5 · 9400)) = 0,358 · (3,896 + 0,213) = 1,472 mm/kN.
    EXPECT_NEAR(Calc(pk).Res.Vibration.W, 1.472, 0.0005);
}

// The floor joist C24 60 × h at 500 mm over 4,20 m, m from the permanent line
// load (g_k / s · 1000 / 9,81) that grows with its self-weight: 0,800, 0,805
// and 0,810 kN/m give m = 163,1, 164,1 and 165,1 kg/m²; f_1 = π / (2 · 4,2²)
// · √(11000 · 60 · h³ / 12 / 0,5 · 10⁻⁶ / m): 6,54, 7,52 and 8,54 Hz. Below
// 8 Hz the check fails and the report asks for a special investigation.
TEST(Vibration, JoistFrequencyFromThePermanentLoad) {
    struct TDepth {
        double H, G, F1;
    };
    for (const TDepth& d :
         {TDepth{200, 0.800, 6.54}, TDepth{220, 0.805, 7.52}, TDepth{240, 0.810, 8.54}}) {
        SCOPED_TRACE(d.H);
        TTimberInput in = Floor(60, d.H, 11000, 0.5, 4.2, 4.0);
        SetAction(in, ActG, d.G);
        SetAction(in, ActQ, 0.75);
        const TRun r = Calc(in);
        EXPECT_NEAR(r.Res.Vibration.Mass, d.G / 0.5 * 1000 / 9.81, 1e-9);
        EXPECT_NEAR(r.Res.Vibration.F1, d.F1, 0.005);
        const bool low = d.F1 < 8;
        EXPECT_EQ(Passes(CheckAt(r.Res, "8.1")->Eta), !low);
        EXPECT_EQ(CountPrefix(r.Lines, "NT|Napomena: za stambeni strop s f_{1} ~< 8 Hz"),
                  low ? 1 : 0);
    }
}

// A continuous beam: the longest span, taken as simply supported.
TEST(Vibration, ContinuousBeamTakesItsLongestSpan) {
    TTimberInput in = Floor(47, 200, 9000, 0.4, 3.75, 4.0);
    in.Vibration.Mass = 35;
    in.Loads.System = SystemContinuous;
    in.Loads.Spans = {3.2, 3.75, 2.5};
    in.Loads.Span = 3.2;
    const TRun r = Calc(in);
    EXPECT_DOUBLE_EQ(r.Res.Vibration.L, 3.75);
    EXPECT_NEAR(r.Res.Vibration.F1, 15.85, 0.005);
    EXPECT_NE(CountPrefix(r.Lines, "TX|Stambeni strop od greda"), 0);
}

// The section search takes the three checks into account: the joist's
// smallest passing depth at b = 60 mm is the first with f_1 > 8 Hz.
TEST(Vibration, SectionSearchTakesTheChecksIntoAccount) {
    TTimberInput in = Floor(60, 200, 11000, 0.5, 4.2, 4.0);
    in.Material = Materials[5];
    SetAction(in, ActG, 0.8);
    SetAction(in, ActQ, 0.75);
    in.Loads.WInstLimit = in.Loads.WNetFinLimit = in.Loads.WFinLimit =
        1; // deflections out of the way
    TSectionOptions opt;
    opt.KeepWidth = true;
    const TSectionSearch with = SearchSection(in, opt);
    ASSERT_TRUE(with.Found);
    EXPECT_EQ(with.Best.H, 240);
    in.Vibration.On = false;
    EXPECT_LT(SearchSection(in, opt).Best.H, 240);
}

} // namespace
