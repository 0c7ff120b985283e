// Stresses, the single-action and combined checks, and the driver's choice,
// order and numbering of the check sections.
#include "calc/CalcPass.h"
#include "calc/Error.h"
#include "calc/TimberCalc.h"
#include "markup/ReportLines.h"
#include "tests/calc/CalcTestInput.h"
#include "tests/calc/CalcTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {
// ---------------------------------------------------------------------------
// Saint-Venant coefficient

struct TAlphaCase {
    // Ratio is the longer side over the shorter one. Values below 1 must give the coefficient of
    // the square instead of being extrapolated.
    const char* Name;
    double Ratio, Alpha;
};

// clang-format off
const TAlphaCase AlphaCases[] = {
    {"BelowOne",       0.5,  0.208},
    {"Square",         1.0,  0.208},
    {"TablePoint2",    2.0,  0.246},
    {"Between15And2",  1.75, 0.2385},
    {"Between6And10",  8.0,  0.3055},                 // 0.299 + 0.013 · 2/4
    {"AtTen",          10.0, (1 - 0.063) / 3},        // closed formula from 10 on
    {"Twelve",         12.0, (1 - 0.63 / 12) / 3},    // ≈ 0.3158
};
// clang-format on

class TorsionCoefficient : public testing::TestWithParam<TAlphaCase> {};

TEST_P(TorsionCoefficient, InterpolatesTable) {
    EXPECT_NEAR(TorsionAlpha(GetParam().Ratio), GetParam().Alpha, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(All, TorsionCoefficient, testing::ValuesIn(AlphaCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TorsionCoefficientNaN, GivesNaN) {
    // Every ordered comparison with NaN is false, so a table search could fall through to some
    // ordinary coefficient. The NaN has to come out, or a broken input would look like a valid
    // section.
    EXPECT_TRUE(std::isnan(TorsionAlpha(std::numeric_limits<double>::quiet_NaN())));
}

// ---------------------------------------------------------------------------
// Single actions

TEST(Stresses, SignOfActionDoesNotMatter) {
    // Four actions at once, none of them an axial force, whose sign decides between tension and
    // compression and therefore does matter.
    TTimberInput pos = BaseInput();
    pos.Myd = 7;
    pos.Vzd = 12;
    pos.Td = 0.8;
    pos.Ft90Force = 2;
    TTimberInput neg = pos;
    neg.Myd = -7;
    neg.Vzd = -12;
    neg.Td = -0.8;
    neg.Ft90Force = -2;
    const TRun a = Calc(pos), b = Calc(neg);
    // Exact equality is right here: once the sign is dropped, both runs do the same arithmetic on
    // the same numbers.
    EXPECT_EQ(a.Res.SigmaMyd, b.Res.SigmaMyd);
    EXPECT_EQ(a.Res.TauD, b.Res.TauD);
    EXPECT_EQ(a.Res.TauTord, b.Res.TauTord);
    EXPECT_EQ(a.Res.SigmaT90d, b.Res.SigmaT90d);
    ASSERT_EQ(a.Res.Checks.size(), b.Res.Checks.size());
    for (std::size_t i = 0; i < a.Res.Checks.size(); ++i)
        EXPECT_EQ(a.Res.Checks[i].Eta, b.Res.Checks[i].Eta) << a.Res.Checks[i].Clause;
    // The input line keeps the signs.
    EXPECT_TRUE(HasLine(b.Lines, "FX|N_{d} = 0,00 kN;    M_{y,d} = -7,00 kNm;    V_{z,d} = -12,00 "
                                 "kN;    T_{d} = -0,80 kNm"));
    // Unlike the other actions, the force perpendicular to the grain is printed as a magnitude: -2
    // was given and 2,00 is shown.
    EXPECT_TRUE(HasLine(b.Lines, "FX|F_{t,90,d} = 2,00 kN  (vlak okomito na vlakanca), duljina "
                                 "djelovanja l_{t,90} = 200 mm"));
}

TEST(Stresses, ValuesOfReferenceSection) {
    // By hand on 100 × 200 mm: σ_c = 50000 / 20000 = 2.5 and σ_m = 5·10⁶ / 666667 = 7.5 N/mm². The
    // other expected values have their sums beside them.
    TTimberInput in = BaseInput();
    in.Nd = -50;
    in.Myd = 5;
    in.Vzd = 10;
    in.Td = 1;
    in.Ft90Force = 4;
    in.Lt90 = 100;
    const TRun r = Calc(in);
    EXPECT_DOUBLE_EQ(r.Res.SigmaC0d, 2.5);
    // A negative N_d fills only the compression stress; the tension stress stays exactly zero.
    EXPECT_EQ(r.Res.SigmaT0d, 0.0);
    EXPECT_DOUBLE_EQ(r.Res.SigmaMyd, 7.5);
    EXPECT_NEAR(r.Res.TauD, 1.1194, 1e-4);    // 1.5 · 10000 / (67 · 200)
    EXPECT_NEAR(r.Res.SigmaT90d, 0.4, 1e-12); // 4000 / (100 · 100)
    // h / b = 2 falls on a table point, so α = 0.246 and the torsion modulus is 0.246 · 200 · 100²
    // = 492000 mm³. The same ratio gives k_shape = 1 + 0.15 · 2 = 1.3.
    EXPECT_DOUBLE_EQ(r.Res.AlphaTor, 0.246);
    EXPECT_NEAR(r.Res.TauTord, 2.0325, 1e-4); // 10^6 / 492000
    EXPECT_DOUBLE_EQ(r.Res.KShape, 1.3);
    // Compression stress line shows |N_d|; the input line keeps the sign.
    EXPECT_TRUE(HasLine(r.Lines, "FX|~s_{c,0,d} = |N_{d}| / A = 50,00 ~x 10^{3} / 20000 = 2,50 "
                                 "N/mm^{2}"));
    EXPECT_EQ(CountPrefix(r.Lines, "FX|N_{d} = -50,00 kN;"), 1);
}

TEST(Torsion, WideSectionSwapsSidesWithNote) {
    // The torsion formulas need the longer side as h. This section is the reference one turned on
    // its side, so after the swap it must reach the same stress of 2.0325 N/mm².
    TTimberInput in = BaseInput();
    in.B = 200;
    in.H = 100;
    in.Td = 1;
    const TRun r = Calc(in);
    EXPECT_TRUE(HasLine(r.Lines, "NT|Napomena: kako je b > h, u izrazima za torziju veća stranica "
                                 "iznosi 200 mm, a manja 100 mm."));
    EXPECT_TRUE(HasLine(r.Lines, "FX|h / b = 200 / 100 = 2,000   ~e   ~a = 0,2460   (koeficijent "
                                 "torzijskog otpora, interpolirano)"));
    EXPECT_NEAR(r.Res.TauTord, 2.0325, 1e-4);
    // The swap and its note depend on b being strictly larger than h, so equal sides must not
    // bring them up.
    in.B = in.H = 150; // square: no note
    EXPECT_EQ(CountPrefix(Calc(in).Lines, "NT|Napomena: kako je b > h"), 0);
}

TEST(Torsion, ShapeFactorCapped) {
    // 1 + 0.15 · 8 = 2.2 lies above the limit, so the cap of 2.0 decides.
    TTimberInput in = BaseInput();
    in.B = 100;
    in.H = 800;
    in.Td = 1;
    const TRun r = Calc(in);
    EXPECT_EQ(r.Res.KShape, 2.0);
    EXPECT_TRUE(HasLine(r.Lines, "FX|k_{shape} = min{1 + 0,15 ~x h / b; 2,0} = min{1 + 0,15 ~x "
                                 "8,000; 2,0} = 2,000"));
}

TEST(PerpendicularTension, NoteFollowsVerdictAlsoWhenPassing) {
    // σ = 1000 / (100 · 100) = 0.1 N/mm² gives η = 0.406, well within the limit, so the note must
    // come from the kind of check and not from a failed verdict.
    TTimberInput in = BaseInput();
    in.Ft90Force = 1;
    in.Lt90 = 100;
    const TRun r = Calc(in);
    ASSERT_EQ(r.Res.Checks.size(), 1u);
    EXPECT_TRUE(Passes(r.Res.Checks[0].Eta));
    // The position of the verdict line is needed and not just its presence, because the note has
    // to stand directly below it.
    auto it = std::find(r.Lines.begin(), r.Lines.end(),
                        "RS|~h = ~s_{t,90,d} / f_{t,90,d} = 0,406 ~< 1,00   ~e   "
                        "@~GZADOVOLJAVA~K@");
    // Both asserts guard the iterator: a failed search must not be advanced, and the line after
    // the verdict must exist before it is read.
    ASSERT_NE(it, r.Lines.end());
    ASSERT_NE(it + 1, r.Lines.end());
    EXPECT_EQ((it + 1)->rfind("NT|Napomena: vlačna čvrstoća okomito na vlakanca", 0), 0u);
}

// ---------------------------------------------------------------------------
// Combined checks

TEST(Combined, TensionBendingNoteOnlyWithCompressedEdge) {
    // Bending relieves one edge of the tension. With 2.5 N/mm² from the force and 15 from the
    // moment that edge ends at -12.5, in compression, and the note appears; in the second case 10
    // - 1.5 stays in tension.
    TTimberInput in = BaseInput();
    in.Nd = 50;
    in.Myd = 10; // σ_min = 2.5 − 15 < 0
    EXPECT_EQ(CountPrefix(Calc(in).Lines, "NT|Napomena: na jednom rubu"), 1);
    in.Nd = 200;
    in.Myd = 1; // σ_t = 10, σ_m = 1.5
    const TRun r = Calc(in);
    EXPECT_EQ(CountPrefix(r.Lines, "NT|Napomena: na jednom rubu"), 0);
    // Tension and bending add linearly here; the size factors do not show, as the depth of 200 mm
    // leaves them at 1.
    EXPECT_NEAR(r.Res.Checks.back().Eta, 10 / r.Res.Ft0d + 1.5 / r.Res.Fmd, 1e-12);
}

// Reference case: N_d = −50, M_y,d = 5, L_c = 3 m, k_m = 0.7.
TEST(Combined, CompressionBendingStability) {
    // Compression enters the plain section check squared, (2.5 / 12.923)² + 7.5 / 14.769 = 0.037 +
    // 0.508 = 0.545, but linearly in the two buckling expressions.
    TTimberInput in = BaseInput();
    in.Nd = -50;
    in.Myd = 5;
    const TRun plain = Calc(in);
    ASSERT_EQ(plain.Res.Checks.back().Clause, "6.2.4");
    EXPECT_NEAR(plain.Res.Checks.back().Eta, std::pow(2.5 / 12.923077, 2) + 7.5 / 14.769231, 1e-6);
    EXPECT_NEAR(plain.Res.Checks.back().Eta, 0.545, 5e-4);

    in.CheckBuckling = true;
    const TRun r = Calc(in);
    const TCheckArray& c = r.Res.Checks;
    // Compression, buckling, bending, the combined check and the two stability expressions. The
    // size is asserted because the lines below read indices 4 and 5.
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[4].Clause, "6.3.2 (6.23)");
    EXPECT_EQ(c[5].Clause, "6.3.2 (6.24)");
    // By hand: 2.5 / (0.774 · 12.923) + 0.508 = 0.758 about y, and 2.5 / (0.285 · 12.923) + 0.7 ·
    // 0.508 = 1.035 about z. The weaker axis fails although bending counts there only with k_m.
    EXPECT_NEAR(c[4].Eta, 0.758, 5e-4);
    EXPECT_NEAR(c[5].Eta, 1.035, 5e-4);
    EXPECT_FALSE(Passes(c[5].Eta));
    EXPECT_EQ(c[4].Point, c[5].Point);
    EXPECT_EQ(c[4].Figure, 9);
    EXPECT_EQ(c[5].Figure, 9);
    const double tm = 7.5 / (r.Res.KhM * r.Res.Fmd);
    EXPECT_DOUBLE_EQ(c[4].Eta, 2.5 / (r.Res.KcY * r.Res.Fc0d) + tm);
    EXPECT_DOUBLE_EQ(c[5].Eta, 2.5 / (r.Res.KcZ * r.Res.Fc0d) + 0.7 * tm);
    // The section names the point of the flexural-buckling section.
    EXPECT_TRUE(HasLine(r.Lines, "TX|Koeficijenti izvijanja k_{c,y} = 0,774 i k_{c,z} = 0,285 "
                                 "određeni su u točki 5.2. Faktor k_{m} = 0,70 (6.1.6(2), "
                                 "pravokutni presjek)."));
}

// ---------------------------------------------------------------------------
// Driver: which sections, in which order, under which point

struct TSelectCase {
    // One set of actions (forces in kN, moments in kNm, negative Nd for compression) with the
    // checks it must bring up. Clauses and Points run in parallel, entry by entry. In
    // CompressionEverything twelve checks share ten points, because the three combined stability
    // expressions all stand under 5.9.
    const char* Name;
    double Nd, Myd, Vzd, Td, Ft90;
    bool Buckling, Ltb;
    const char* Clauses; // "|"-separated clause list in report order
    const char* Points;  // "|"-separated points of the same checks
};

// clang-format off
const TSelectCase SelectCases[] = {
    {"NothingGiven",           0,   0, 0, 0, 0, true,  true,  "", ""},
    {"ZeroForceWithBuckling",  0,   0, 5, 0, 0, true,  false, "6.1.7", "5.1"},
    {"CompressionNoBuckling",  -50, 0, 0, 0, 0, false, false, "6.1.4", "5.1"},
    {"CompressionBuckling",    -50, 0, 0, 0, 0, true,  false, "6.1.4|6.3.2", "5.1|5.2"},
    {"CompressionBendingLtbOnly", -50, 5, 0, 0, 0, false, true,
     "6.1.4|6.1.6|6.3.3|6.2.4", "5.1|5.2|5.3|5.4"},
    {"CompressionEverything",  -50, 5, 10, 1, 2, true, true,
     "6.1.3|6.1.4|6.3.2|6.1.6|6.3.3|6.1.7|6.1.8|6.2.4|6.3.2 (6.23)|6.3.2 (6.24)|6.3.3 (6.35)|6.1.7 + 6.1.8",
     "5.1|5.2|5.3|5.4|5.5|5.6|5.7|5.8|5.9|5.9|5.9|5.10"},
    {"TensionEverything",      50,  -5, 10, 1, 2, true, true,
     "6.1.2|6.1.3|6.1.6|6.3.3|6.1.7|6.1.8|6.2.3|6.1.7 + 6.1.8",
     "5.1|5.2|5.3|5.4|5.5|5.6|5.7|5.8"},
    {"TorsionWithoutShear",    0,   0, 0, 1, 0, false, false, "6.1.8", "5.1"},
};
// clang-format on

std::string Joined(const TCheckArray& Checks, bool Points) {
    // Joins one field of all checks with "|", so a whole selection can be compared as one string
    // and a failure prints both lists. No checks give an empty string, which is what the row
    // without actions expects.
    std::string s;
    for (const TCheck& c : Checks)
        s += (s.empty() ? "" : "|") + (Points ? c.Point : c.Clause);
    return s;
}

class Selection : public testing::TestWithParam<TSelectCase> {};

// Ticking a stability box only permits the check; the actions decide. Buckling needs compression,
// and lateral-torsional buckling needs a moment, so NothingGiven stays empty with both boxes on.
TEST_P(Selection, ChecksOrderAndPoints) {
    const TSelectCase& c = GetParam();
    TTimberInput in = BaseInput();
    in.Nd = c.Nd;
    in.Myd = c.Myd;
    in.Vzd = c.Vzd;
    in.Td = c.Td;
    in.Ft90Force = c.Ft90;
    in.CheckBuckling = c.Buckling;
    in.CheckLTB = c.Ltb;
    const TRun r = Calc(in);
    EXPECT_EQ(Joined(r.Res.Checks, false), c.Clauses);
    EXPECT_EQ(Joined(r.Res.Checks, true), c.Points);

    // One heading per distinct point, in order, each beginning with its point.
    std::vector<std::string> headings;
    for (const std::string& l : r.Lines)
        if (LineKind(l) == "H3") headings.push_back(LineText(l));
    std::vector<std::string> points;
    // Checks under one point stand next to each other, so comparing with the last entry is enough
    // to drop repeats.
    for (const TCheck& k : r.Res.Checks)
        if (points.empty() || points.back() != k.Point) points.push_back(k.Point);
    ASSERT_EQ(headings.size(), points.size());
    // The blank after the point matters: without it a heading of 5.10 would also be accepted for
    // 5.1.
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(headings[i].rfind(points[i] + " ", 0), 0u) << headings[i];

    // No figure twice; buckling values only when computed.
    for (int f = 0; f <= 10; ++f)
        EXPECT_LE(std::count(r.Lines.begin(), r.Lines.end(), "PI|" + std::to_string(f)), 1);
    const bool buckling = c.Nd < 0 && c.Buckling;
    EXPECT_EQ(CountPrefix(r.Lines, "FX|Duljine izvijanja"), buckling ? 1 : 0);
    // Values that were not computed must hold their neutral state, 1 for a factor and 0 for a
    // slenderness, so that nothing reads as a reduction that was never worked out.
    if (!buckling) {
        EXPECT_EQ(r.Res.KcY, 1.0);
        EXPECT_EQ(r.Res.KcZ, 1.0);
        EXPECT_EQ(r.Res.LambdaY, 0.0);
    }
    const bool none = r.Res.Checks.empty();
    // The notice takes the place of the summary table and the governing verdict; a report has
    // either the one or the other two.
    EXPECT_EQ(HasLine(r.Lines, "TX|Nisu zadana djelovanja - nema kontrola nosivosti."), none);
    EXPECT_EQ(CountPrefix(r.Lines, "RW|Točka\t"), none ? 0 : 1);
    EXPECT_EQ(CountPrefix(r.Lines, "RS|Mjerodavna iskoristivost"), none ? 0 : 1);
    EXPECT_EQ(LineKind(r.Lines.back()), "NT");
}

INSTANTIATE_TEST_SUITE_P(All, Selection, testing::ValuesIn(SelectCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every check section shows the verdicts of its own checks and of no other:
// the verdict lines ("RS|~h...") under a heading give, in order, the η of
// the checks with the heading's point, in every section of the report
// (checks, fire, deflections). A writer that showed one verdict too few or
// too many would show its neighbour's η, or leave a check without one.
struct TOwnCase {
    const char* Name;
    TTimberInput (*Input)();
};

TTimberInput EveryRowBiaxial() {
    TTimberInput in = BaseInput();
    in.Nd = -50;
    in.Myd = 5;
    in.Mzd = 1.5;
    in.Vzd = 10;
    in.Vyd = 3;
    in.Td = 1;
    in.Ft90Force = 2;
    in.CheckBuckling = in.CheckLTB = true;
    in.CheckBearing = true;
    in.Fc90Force = 40;
    in.BearingL = 120;
    in.BearingA = 50;
    in.CheckFire = true;
    in.FireTime = 15;
    in.FireSides = 4;
    in.EtaFi = 0.6;
    return in;
}

TTimberInput TensionUniaxial() {
    TTimberInput in = BaseInput();
    in.Nd = 40;
    in.Myd = -6;
    in.Vzd = 8;
    in.Td = 0.6;
    in.CheckLTB = true;
    in.Lef = 12; // k_crit < 1: 6.3.3 differs from 6.1.6
    in.CheckFire = true;
    in.FireTime = 20;
    in.FireSides = 3;
    in.EtaFi = 0.7;
    return in;
}

TTimberInput CompressionUniaxial() {
    TTimberInput in = BaseInput();
    in.Nd = -70;
    in.Myd = 4;
    in.Vyd = 5;
    in.Td = 0.4;
    in.CheckBuckling = in.CheckLTB = true;
    in.Lef = 12;
    return in;
}

// The loads mode: the fire section from the combination that governs in
// fire, the deflections after it.
TTimberInput LoadsWithFire() {
    TTimberInput in = BaseInput();
    in.Loads.On = true;
    in.Loads.Span = 4;
    SetAction(in, ActG, 2, -20);
    SetAction(in, ActQ, 1.5);
    SetAction(in, ActS, 2);
    SetAction(in, ActW, 1);
    in.CheckBuckling = in.CheckLTB = true;
    in.Lef = 12;
    in.CheckFire = true;
    in.FireTime = 30;
    in.FireSides = 3;
    in.EtaFi = 0.6;
    return in;
}

const TOwnCase OwnCases[] = {
    {"EveryRowBiaxial", EveryRowBiaxial},
    {"TensionUniaxial", TensionUniaxial},
    {"CompressionUniaxial", CompressionUniaxial},
    {"LoadsWithFire", LoadsWithFire},
};

class OwnVerdicts : public testing::TestWithParam<TOwnCase> {};

TEST_P(OwnVerdicts, EverySectionShowsTheEtaOfItsOwnChecks) {
    const TRun r = Calc(GetParam().Input());
    // The η texts of the verdicts under each heading's point.
    std::vector<std::pair<std::string, std::vector<std::string>>> shown;
    for (const std::string& l : r.Lines) {
        const std::string kind = LineKind(l), text = LineText(l);
        if (kind == "H3") shown.push_back({text.substr(0, text.find(' ')), {}});
        else if (kind == "H2") shown.push_back({"", {}});
        else if (kind == "RS" && text.rfind("~h", 0) == 0 && !shown.empty()) {
            const std::size_t eq = text.rfind(" = ") + 3;
            shown.back().second.push_back(text.substr(eq, text.find(' ', eq) - eq));
        }
    }
    std::size_t sections = 0, shownChecks = 0;
    for (const auto& [point, etas] : shown) {
        if (point.empty()) {
            EXPECT_TRUE(etas.empty());
            continue;
        }
        ++sections;
        std::vector<std::string> own;
        for (const TCheck& c : r.Res.Checks)
            if (c.Point == point) own.push_back(FixStr(c.Eta, 3));
        EXPECT_EQ(etas, own) << "section " << point;
        shownChecks += etas.size();
    }
    EXPECT_EQ(shownChecks, r.Res.Checks.size());
    // Enough sections that a shift would show: distinct η from one to the next.
    EXPECT_GE(sections, 5u);
}

INSTANTIATE_TEST_SUITE_P(All, OwnVerdicts, testing::ValuesIn(OwnCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Driver, NoActionLeavesEmptyResult) {
    const TRun r = Calc(BaseInput());
    EXPECT_TRUE(r.Res.Checks.empty());
    EXPECT_EQ(r.Res.EtaMax, 0.0);
    // Section 5 holds its heading and the notice, section 6 its heading, then the note.
    const std::size_t n = r.Lines.size();
    // The indices below count back from the end in an unsigned type, so fewer than four lines
    // would wrap round to a huge index.
    ASSERT_GE(n, 4u);
    EXPECT_EQ(r.Lines[n - 4], "H2|5. Kontrole nosivosti (granično stanje nosivosti)");
    EXPECT_EQ(r.Lines[n - 3], "TX|Nisu zadana djelovanja - nema kontrola nosivosti.");
    EXPECT_EQ(r.Lines[n - 2], "H2|6. Sažetak rezultata");
}

TEST(Driver, ElementLineOnlyWhenGiven) {
    // The date is part of the lines compared here, so it is set to a known text.
    SetReportDateText("16.12.2026.");
    TTimberInput in = BaseInput();
    TRun r = Calc(in);
    EXPECT_EQ(r.Lines[1], "TX|@Datum:@ 16.12.2026.");
    in.Element = "Stup S2";
    r = Calc(in);
    // An element name pushes the date down by one line; without a name no empty line is left in
    // its place.
    EXPECT_EQ(r.Lines[1], "TX|@Element:@ Stup S2");
    EXPECT_EQ(r.Lines[2], "TX|@Datum:@ 16.12.2026.");
    // The text outlives each call to Calc, so it is cleared to keep it from reaching tests that
    // run later.
    SetReportDateText("");
}

TEST(Driver, SecondRunStartsFromReset) {
    // The first run is made to fill as many result fields as possible, so that any value not reset
    // shows in the second.
    TTimberInput heavy = BaseInput();
    heavy.Nd = -50;
    heavy.Myd = 5;
    heavy.Vzd = 10;
    heavy.Td = 1;
    heavy.Ft90Force = 2;
    heavy.CheckBuckling = heavy.CheckLTB = true;
    heavy.Lef = 40;
    TTimberRes res;
    TReport lines;
    CalculateTimber(heavy, res, lines);
    // The first maximum must exceed what the light case can reach, otherwise a maximum carried
    // over could go unnoticed.
    ASSERT_GT(res.EtaMax, 1.0);

    TTimberInput light = BaseInput();
    light.Nd = 50;
    // The same result and list are passed again without clearing them; the calculation itself has
    // to reset both.
    CalculateTimber(light, res, lines);
    const TRun fresh = Calc(light);
    EXPECT_EQ(lines, fresh.Lines);
    ASSERT_EQ(res.Checks.size(), 1u);
    EXPECT_EQ(res.Checks[0].Point, "5.1");
    EXPECT_EQ(res.EtaMax, res.Checks[0].Eta);
    EXPECT_EQ(res.SigmaC0d, 0.0);
    EXPECT_EQ(res.SigmaMyd, 0.0);
    EXPECT_EQ(res.TauD, 0.0);
    EXPECT_EQ(res.TauTord, 0.0);
    EXPECT_EQ(res.SigmaT90d, 0.0);
    EXPECT_EQ(res.AlphaTor, 0.0);
    // Factors go back to 1 and stresses to 0. A factor reset to 0 would turn a later division by
    // it into infinity.
    EXPECT_EQ(res.KShape, 1.0);
    EXPECT_EQ(res.KcY, 1.0);
    EXPECT_EQ(res.KcZ, 1.0);
    EXPECT_EQ(res.LambdaRelY, 0.0);
    EXPECT_EQ(res.KCrit, 1.0);
    EXPECT_EQ(res.SigmaMCrit, 0.0);
}

TEST(Driver, EqualUtilisationsKeepOneMaximum) {
    TTimberInput in = BaseInput();
    in.Myd = 5;
    in.CheckLTB = true;
    in.Lef = 1; // k_crit = 1: the stability check repeats the bending one
    const TRun r = Calc(in);
    ASSERT_EQ(r.Res.Checks.size(), 2u);
    // Two equal values are the edge case for the running maximum, which has to stay at that value
    // whichever of the two it is taken from.
    EXPECT_EQ(r.Res.Checks[0].Eta, r.Res.Checks[1].Eta);
    EXPECT_EQ(r.Res.EtaMax, r.Res.Checks[0].Eta);
}

// The verdict line just above and just below the pass limit.
struct TVerdictCase {
    // The first two rows bracket the pass limit, which lies a hair above 1 to absorb rounding.
    // Both print as 1,000, so the sign and the word must be chosen from the full value and not
    // from the rounded text.
    double Eta;
    const char* Line;
};

// clang-format off
const TVerdictCase VerdictCases[] = {
    {1.0000000005, "RS|~h = 1,000 ~< 1,00   ~e   @~GZADOVOLJAVA~K@"},
    {1.000000002,  "RS|~h = 1,000 ~> 1,00   ~e   @~RNE ZADOVOLJAVA~K@"},
    {0.2804,       "RS|~h = 0,280 ~< 1,00   ~e   @~GZADOVOLJAVA~K@"},
    {1.2956,       "RS|~h = 1,296 ~> 1,00   ~e   @~RNE ZADOVOLJAVA~K@"},
};
// clang-format on

class Verdict : public testing::TestWithParam<TVerdictCase> {};

TEST_P(Verdict, SignAndWord) {
    TReport lines;
    // Report lines go to a shared target instead of being returned. It has to be set before
    // AddVerdict and taken back afterwards, because the list is local and the target would point
    // to a dead object.
    SetReportTarget(&lines);
    AddVerdict("~h", GetParam().Eta);
    SetReportTarget(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(All, Verdict, testing::ValuesIn(VerdictCases));

// The window only passes load-duration classes 0..4; anything else must not
// read outside the table of names.
TEST(Driver, LoadDurationOutsideTableRaises) {
    TTimberInput in = BaseInput();
    // One past the last class and one below the first. Both must end in an exception, as a plain
    // index would read memory beside the table.
    in.LoadDuration = 5;
    TTimberRes res;
    TReport lines;
    EXPECT_THROW(CalculateTimber(in, res, lines), std::out_of_range);
    in.LoadDuration = -1;
    EXPECT_THROW(CalculateTimber(in, res, lines), std::out_of_range);
}

// A NaN η fails its check, and the section with it: the largest utilisation
// becomes undefined too.
TEST(Driver, NaNUtilisationFailsTheSection) {
    TTimberRes res;
    AppendCheck(res, "5.1", "Savijanje M_y", "6.1.6", 0.5, FigSection);
    AppendCheck(res, "5.2", "Posmik", "6.1.7", std::numeric_limits<double>::quiet_NaN(),
                FigSection);
    AppendCheck(res, "5.3", "Torzija", "6.1.8", 0.7, FigSection);
    EXPECT_TRUE(std::isnan(res.EtaMax));
    EXPECT_FALSE(Passes(res.EtaMax));
    EXPECT_FALSE(SectionPasses(res));
}

// Inputs that the window's rules refuse, given straight to the calculation:
// each once gave an η, k_c, f_d or a section value of Inf or NaN (and some a
// passing verdict). Such a result is refused with an error naming the first
// value that is not finite, by CalculateTimber (no report written) and by
// EvaluateTimber alike.
TEST(Driver, ResultThatIsNotFiniteIsRefused) {
    struct TRow {
        const char* Name;
        void (*Change)(TTimberInput&);
        const char* Value; // the value the message names
    };
    const TRow rows[] = {
        // k_mod = 1e300 makes f_m,d infinite, M_y,d = 1e303 σ_m,y,d: η is NaN.
        {"Overflow",
         [](TTimberInput& in) {
             in.KMod = 1e300;
             in.Material.Fmk = 1e10;
             in.Myd = 1e303;
         },
         "f_m,d"},
        {"HugeMoment", [](TTimberInput& in) { in.Myd = 1e308; }, "sigma_m,y,d"},
        {"HugeLengths",
         [](TTimberInput& in) {
             in.Nd = -50;
             in.CheckBuckling = true;
             in.Lcy = in.Lcz = 1e300;
         },
         "k_c,y"},
        {"DenormalWidth",
         [](TTimberInput& in) {
             in.B = 4.9e-324;
             in.Myd = 12;
         },
         "sigma_m,y,d"},
        {"DenormalGammaM",
         [](TTimberInput& in) {
             in.GammaM = 5e-324;
             in.Myd = 12;
         },
         "f_m,d"},
        {"HugeSection",
         [](TTimberInput& in) {
             in.B = in.H = 1e300;
             in.Myd = 12;
         },
         "A"},
        {"DenormalSpan",
         [](TTimberInput& in) {
             in.Loads.On = true;
             in.Loads.System = SystemContinuous;
             in.Loads.Spans = {7, 1e-310};
             in.Loads.Span = 7;
             SetAction(in, ActG, 2);
             SetAction(in, ActQ, 3);
             // The support moment over a denormal span: V_z,d beyond the largest double.
         },
         "tau_d"},
    };
    for (const TRow& r : rows) {
        TTimberInput in = BaseInput();
        r.Change(in);
        TTimberRes res;
        TReport lines = {"TX|staro"};
        std::string calculated, evaluated;
        try {
            CalculateTimber(in, res, lines);
        } catch (const EError& e) {
            calculated = e.what();
        }
        EXPECT_TRUE(lines.empty()) << r.Name;
        try {
            TTimberRes again;
            EvaluateTimber(in, again);
        } catch (const EError& e) {
            evaluated = e.what();
        }
        EXPECT_EQ(calculated, evaluated) << r.Name;
        EXPECT_EQ(calculated, std::string("Proračun ne daje konačnu vrijednost za ") + r.Value +
                                  "; provjerite ulazne podatke.")
            << r.Name;
    }
    // An input value that is not finite is named as the input's.
    TTimberInput in = BaseInput();
    in.KCr = std::numeric_limits<double>::infinity();
    TTimberRes res;
    TReport lines;
    try {
        CalculateTimber(in, res, lines);
        ADD_FAILURE() << "no error";
    } catch (const EError& e) {
        EXPECT_STREQ(e.what(), "Ulazni podatak k_cr nije konačan broj.");
    }
}
} // namespace
