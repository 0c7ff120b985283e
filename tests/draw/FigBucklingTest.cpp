// Figure 4: the buckled member and the k_c chart, on the recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FigTestUtil.h"
#include "draw/DrawPrimitives.h"
#include "markup/ReportLines.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TTimberRes BucklingRes(double LambdaRelY, double KcY, double LambdaRelZ, double KcZ) {
    TTimberRes Res;
    Res.BetaC = 0.2;
    Res.LambdaRelY = LambdaRelY;
    Res.KcY = KcY;
    Res.LambdaRelZ = LambdaRelZ;
    Res.KcZ = KcZ;
    return Res;
}

// Horizontal tick labels: ColNote, centred on the row 11 px below the plot (y 291).
std::vector<TDrawnLabel> XTicks(const TRecordingCanvas& C) {
    std::vector<TDrawnLabel> Out;
    for (const TDrawnLabel& L : DrawnLabels(C))
        if (L.Color == ColNote && L.Y == 291 - 7) Out.push_back(L);
    return Out;
}

int VerticalGridLines(const TRecordingCanvas& C) {
    int N = 0;
    for (const TDrawnLine& L : DrawnLines(C))
        if (L.Color == ColGrid && L.X1 == L.X2) ++N;
    return N;
}

} // namespace

TEST(FigBuckling, PlotAreaAxesAndTicksOfTheStandardCanvas) {
    const TRecordingCanvas C = DrawOnRecorder(4, DefaultInput(), BucklingRes(0, 1, 0, 1));
    // Plot 350..760 × 50..280; the axes overshoot by 10 px up and right.
    EXPECT_TRUE(HasLine(C, 350, 40, 350, 280, ColBlack, 1));
    EXPECT_TRUE(HasLine(C, 350, 280, 770, 280, ColBlack, 1));
    const auto Ticks = XTicks(C);
    ASSERT_EQ(Ticks.size(), 7u);
    EXPECT_EQ(Ticks.front().Text, "0,0");
    EXPECT_EQ(Ticks.front().X, 350 - 10);
    EXPECT_EQ(Ticks.back().Text, "3,0");
    EXPECT_EQ(Ticks.back().X, 760 - 10);
    EXPECT_EQ(VerticalGridLines(C), 6);
    EXPECT_TRUE(HasLine(C, 350 + 205, 50, 350 + 205, 280, ColGrid, 1)); // λ = 1,5
    EXPECT_TRUE(HasLine(C, 350, 50, 760, 50, ColGrid, 1));              // k_c = 1
    // k_c ticks end 5 px left of the vertical axis: "1,0" at the top row.
    bool OneAtTop = false;
    for (const TDrawnLabel& L : DrawnLabels(C))
        OneAtTop |= L.Text == "1,0" && L.X == 345 - 21 && L.Y == 50 - 7 && L.Color == ColNote;
    EXPECT_TRUE(OneAtTop);
    // The origin carries one "0,0", under the corner: a k_c tick "0,0" right
    // beside it would lie on it.
    int Zeros = 0;
    for (const TDrawnLabel& L : DrawnLabels(C))
        Zeros += L.Text == "0,0";
    EXPECT_EQ(Zeros, 1);
    const auto Lambda = FindLabel(C, "~l_{rel}");
    ASSERT_TRUE(Lambda);
    EXPECT_EQ(Lambda->X, 766 - (7 + 3 * 4)); // ends at X1 + 6
    const auto Kc = FindLabel(C, "k_{c}   (~b_{c} = 0,2)");
    ASSERT_TRUE(Kc);
    EXPECT_EQ(Kc->X, 356);
    EXPECT_EQ(Kc->Y, 36 - 7);
    // Without buckling values both points sit on the top left corner (X0, Y0).
    const auto Dots = CallsWithBrush(C, "Ellipse", ColForce);
    ASSERT_EQ(Dots.size(), 2u);
    EXPECT_EQ(Dots[0].Args, (std::vector<int>{346, 46, 355, 55}));
    EXPECT_EQ(Dots[1].Args, (std::vector<int>{346, 46, 355, 55}));
}

TEST(FigBuckling, ChartFollowsTheCanvasWidth) {
    const TRecordingCanvas C = DrawOnRecorder(4, DefaultInput(), BucklingRes(0, 1, 0, 1), 900, 400);
    EXPECT_TRUE(HasLine(C, 350, 40, 350, 350, ColBlack, 1));
    EXPECT_TRUE(HasLine(C, 350, 350, 870, 350, ColBlack, 1));
}

TEST(FigBuckling, CurveIsBucklingKcSampledOver61Points) {
    const TRecordingCanvas C = DrawOnRecorder(4, DefaultInput(), BucklingRes(0, 1, 0, 1));
    const auto Curves = CallsWithPen(C, "Polyline", ColMoment);
    ASSERT_EQ(Curves.size(), 1u);
    EXPECT_EQ(Curves[0].State.PenWidth, 2);
    const auto P = CallPoints(Curves[0]);
    ASSERT_EQ(P.size(), 61u);
    EXPECT_EQ(P.front(), (TPoint{350, 50}));
    EXPECT_EQ(P.back().X, 760);
    for (int j : {6, 30, 45, 60}) {
        const double Lambda = j * 3.0 / 60;
        EXPECT_EQ(P[j].X, 350 + static_cast<int>(std::lround(410 * Lambda / 3))) << j;
        EXPECT_EQ(P[j].Y, 280 - static_cast<int>(std::lround(230 * BucklingKc(0.2, Lambda)))) << j;
    }
}

TEST(FigBuckling, PointsOfTheCalculationWithLabelsAboveAndBelow) {
    // C24, 100 × 200 mm, 3 m about both axes.
    const TRecordingCanvas C =
        DrawOnRecorder(4, DefaultInput(), BucklingRes(0.881, 0.774, 1.762, 0.285));
    const auto Dots = CallsWithBrush(C, "Ellipse", ColForce);
    ASSERT_EQ(Dots.size(), 2u);
    EXPECT_EQ(Dots[0].Args, (std::vector<int>{466, 98, 475, 107}));
    EXPECT_EQ(Dots[1].Args, (std::vector<int>{587, 210, 596, 219}));
    const auto Y = FindLabel(C, "y: ~l_{rel} = 0,881,  k_{c,y} = 0,774");
    ASSERT_TRUE(Y);
    EXPECT_EQ(Y->X, 479);
    EXPECT_EQ(Y->Y, 92 - 7);
    EXPECT_EQ(Y->Color, ColForce);
    const auto Z = FindLabel(C, "z: ~l_{rel} = 1,762,  k_{c,z} = 0,285");
    ASSERT_TRUE(Z);
    EXPECT_EQ(Z->X, 600);
    EXPECT_EQ(Z->Y, 226 - 7);
}

TEST(FigBuckling, MemberSketchLoadAndBucklingLengths) {
    const TRecordingCanvas C = DrawOnRecorder(4, DefaultInput(), BucklingRes(0, 1, 0, 1));
    const auto Members = CallsWithPen(C, "Polyline", ColMember);
    ASSERT_EQ(Members.size(), 1u);
    EXPECT_EQ(Members[0].State.PenWidth, 4);
    const auto P = CallPoints(Members[0]);
    ASSERT_EQ(P.size(), 41u);
    EXPECT_EQ(P.front(), (TPoint{95, 105}));
    EXPECT_EQ(P[20], (TPoint{119, 198})); // bulges 24 px to the right at mid-height
    EXPECT_EQ(P.back(), (TPoint{95, 292}));
    const auto Hinges = CallsWithBrush(C, "Polygon", ColWhite);
    ASSERT_EQ(Hinges.size(), 2u);
    EXPECT_EQ(Hinges[0].Args, (std::vector<int>{95, 292, 83, 308, 107, 308}));
    EXPECT_EQ(Hinges[1].Args, (std::vector<int>{95, 105, 83, 89, 107, 89}));
    EXPECT_TRUE(HasLine(C, 95, 43, 95, 85, ColForce, 3)); // load points down onto the member
    const auto N = FindLabel(C, "N_{d} = 50,00 kN");      // magnitude, no minus sign
    ASSERT_TRUE(N);
    EXPECT_EQ(N->X, 105);
    EXPECT_EQ(N->Y, 55 - 7);
    const auto Lz = FindLabel(C, "L_{c,z} = 3,00 m");
    ASSERT_TRUE(Lz);
    EXPECT_EQ(Lz->X, 131);
    EXPECT_EQ(Lz->Y, 208 - 7);
}

struct TRangeCase {
    const char* Name;
    double LambdaRelY, LambdaRelZ;
    int Ticks; // 2 λmax + 1 while half steps fit, fewer once the ticks are thinned
    const char* Last;
    int LastX; // 760 where the last tick is λmax itself
};

class FigBucklingRange : public ::testing::TestWithParam<TRangeCase> {};

TEST_P(FigBucklingRange, RangeIsAtLeastThreeAndRoundedUpToAHalf) {
    const TRangeCase& K = GetParam();
    const TRecordingCanvas C =
        DrawOnRecorder(4, DefaultInput(), BucklingRes(K.LambdaRelY, 0.5, K.LambdaRelZ, 0.5));
    const auto Ticks = XTicks(C);
    ASSERT_EQ(static_cast<int>(Ticks.size()), K.Ticks);
    EXPECT_EQ(Ticks.back().Text, K.Last);
    EXPECT_EQ(Ticks.back().X + static_cast<int>(Ticks.back().Text.size()) * 7 / 2, K.LastX);
    EXPECT_EQ(VerticalGridLines(C), K.Ticks - 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FigBucklingRange, ::testing::Values(
    TRangeCase{"NoBuckling",      0,     0,    7,   "3,0",   760},
    TRangeCase{"BothAt2_6",       2.6,   2.6,  7,   "3,0",   760},
    TRangeCase{"YAt2_8",          2.8,   0,    8,   "3,5",   760},
    TRangeCase{"ZAt2_8",          0.5,   2.8,  8,   "3,5",   760},
    TRangeCase{"ZLargerThanY",    3.3,   3.6,  9,   "4,0",   760},
    // 12,5: half and whole steps (16 and 33 px) are narrower than "12,5"
    // and its gap, so the ticks stand at 0, 2, ... 12 (one step 66 px).
    TRangeCase{"ExactHalf",       12.2,  0,    7,   "12,0",  744},
    TRangeCase{"NegativeAndNaN",  -5,    NaN,  7,   "3,0",   760},
    // A range beyond any real member stops at 100, so no loop runs for long;
    // its ticks stand 10 apart.
    TRangeCase{"Huge",            1e300, 0,    11,  "100,0", 760},
    TRangeCase{"Infinite",        Inf,   -Inf, 11,  "100,0", 760}),
    [](const auto& I) { return std::string(I.param.Name); });
// clang-format on
