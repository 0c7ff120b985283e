// Figures 0 to 3: the section with its actions, the axial figures and tension
// perpendicular to the grain, checked on the recording canvas (9 pt text is
// 14 px high there, so a label centred on y starts at y - 7).
#include <gtest/gtest.h>

#include <cmath>

#include "FigTestUtil.h"
#include "draw/DrawPrimitives.h"
#include "markup/ReportLines.h"

namespace {

TTimberInput NoActions() {
    TTimberInput In = DefaultInput();
    In.Nd = In.Myd = In.Vzd = In.Td = In.Ft90Force = 0;
    return In;
}

} // namespace

// ---------------------------------------------------------------------------
// Figure 0

TEST(FigActions, SideViewMemberAxisAndSectionSitAtTheirColumns) {
    const TRecordingCanvas C = DrawOnRecorder(0, DefaultInput(), TTimberRes{});
    // Side view 410..640 × 144..196, filled as wood and outlined.
    const auto Wood = CallsWithBrush(C, "Rectangle", ColWood);
    bool SideView = false;
    for (const TCanvasCall& R : Wood)
        SideView |= R.Args == std::vector<int>{410, 144, 640, 196};
    EXPECT_TRUE(SideView);
    // Member axis from 75 px left of it to 85 px right of it, dash-dot.
    bool Axis = false;
    for (const TDrawnLine& L : DrawnLines(C))
        Axis |= L.X1 == 335 && L.Y1 == 170 && L.X2 == 725 && L.Y2 == 170 && L.Color == ColNote &&
                L.Style == TPenStyle::DashDot;
    EXPECT_TRUE(Axis);
    const auto X = FindLabel(C, "x");
    ASSERT_TRUE(X);
    EXPECT_EQ(X->X, 728);
    EXPECT_EQ(X->Y, 161 - 7);
    // Section of 160 × 240 scaled to 170 px high, centred on (160, 170).
    bool Section = false;
    for (const TCanvasCall& R : Wood)
        Section |= R.Args == std::vector<int>{104, 85, 217, 255};
    EXPECT_TRUE(Section);
    // Material and area centred under the section on the bottom row.
    const std::string Area = "C24,   A = " + NumStr(160.0 * 240.0) + " mm^{2}";
    const auto A = FindLabel(C, Area);
    ASSERT_TRUE(A);
    EXPECT_EQ(A->X, 160 - (19 * 7 + 4) / 2); // 19 characters of 7 px and the small "2" of 4 px
    EXPECT_EQ(A->Y, 312 - 7);
}

// The dimensions of the section keep clear of its centre lines: the centre
// lines reach 10 px beyond the outline, short of the dimension lines 16 px
// out; the text of b stands 13 px above its line, above the ticks, and the
// text of h ends 9 px left of its line, 3 px short of the ticks.
struct TSectionDimsCase {
    const char* Name;
    double B, H;
    std::vector<int> Section;   // the wood rectangle
    TPoint WidthText, HeightText; // top left of "b = ..." and "h = ..."
};

void PrintTo(const TSectionDimsCase& K, std::ostream* Os) { *Os << K.Name; }

class FigActionsSection : public ::testing::TestWithParam<TSectionDimsCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, FigActionsSection, ::testing::Values(
    // 113 × 170 px centred on (160, 170); "b = 160" and "h = 240" 49 px wide,
    // "h = 240" ends 25 px left of the outline: 104 - 25 - 49 = 30.
    TSectionDimsCase{"Default", 160, 240, {104, 85, 217, 255}, {160 - 24, 85 - 16 - 13 - 7}, {30, 163}},
    // 170 × 68 px: centred on 160 it would start at x = 75 and "h = 1200"
    // (56 px) at 75 - 25 - 56 = -6; moved 10 px right it starts 4 px in.
    TSectionDimsCase{"Wide3000x1200", 3000, 1200, {85, 136, 255, 204}, {170 - 28, 136 - 16 - 13 - 7}, {4, 163}}),
    [](const auto& I) { return std::string(I.param.Name); });
// clang-format on

TEST_P(FigActionsSection, DimensionTextsClearOfTheCentreLinesAndInsideTheImage) {
    const TSectionDimsCase& K = GetParam();
    TTimberInput In = DefaultInput();
    In.B = K.B;
    In.H = K.H;
    const TRecordingCanvas C = DrawOnRecorder(0, In, TTimberRes{});
    bool Section = false;
    for (const TCanvasCall& R : CallsWithBrush(C, "Rectangle", ColWood))
        Section |= R.Args == K.Section;
    EXPECT_TRUE(Section);
    const int L = K.Section[0], T = K.Section[1], R = K.Section[2], B = K.Section[3];
    const int Cx = (L + R) / 2, Cy = (T + B) / 2;
    int CentreLines = 0;
    for (const TDrawnLine& Line : DrawnLines(C)) {
        // The section's centre lines; the member axis beside it starts at x = 335.
        if (Line.Style != TPenStyle::DashDot || Line.Color != ColNote || Line.X1 >= 335) continue;
        ++CentreLines;
        if (Line.Y1 == Line.Y2) EXPECT_EQ((TPoint{Line.X1, Line.Y1}), (TPoint{L - 10, Cy}));
        else EXPECT_EQ((TPoint{Line.X1, Line.Y1}), (TPoint{Cx, T - 10}));
    }
    EXPECT_EQ(CentreLines, 2);
    const auto Width = FindLabel(C, "b = " + FixStr(K.B, 0));
    const auto Height = FindLabel(C, "h = " + FixStr(K.H, 0));
    ASSERT_TRUE(Width && Height);
    EXPECT_EQ((TPoint{Width->X, Width->Y}), K.WidthText);
    EXPECT_EQ((TPoint{Height->X, Height->Y}), K.HeightText);
}

TEST(FigActions, AxialArrowsPullOnTensionAndPushOnCompression) {
    TTimberInput In = NoActions();
    In.Nd = 50;
    TRecordingCanvas C = DrawOnRecorder(0, In, TTimberRes{});
    EXPECT_TRUE(HasLine(C, 640, 170, 702, 170, ColForce, 2));
    EXPECT_TRUE(HasLine(C, 410, 170, 348, 170, ColForce, 2));

    In.Nd = -50;
    C = DrawOnRecorder(0, In, TTimberRes{});
    EXPECT_TRUE(HasLine(C, 702, 170, 642, 170, ColForce, 2));
    EXPECT_TRUE(HasLine(C, 348, 170, 408, 170, ColForce, 2));
    const auto N = FindLabel(C, "N_{d} = -50,00 kN");
    ASSERT_TRUE(N);
    EXPECT_EQ(N->X, 646);
    EXPECT_EQ(N->Y, 185 - 7);
    EXPECT_EQ(N->Color, ColForce);

    // With a moment the right arc (radius 40) passes where the text stood:
    // the text moves below the arc, level with the moment text above it.
    In.Myd = 12;
    C = DrawOnRecorder(0, In, TTimberRes{});
    const auto Below = FindLabel(C, "N_{d} = -50,00 kN");
    ASSERT_TRUE(Below);
    EXPECT_EQ(Below->X, 646);
    EXPECT_EQ(Below->Y, 170 + 46 - 7);
}

TEST(FigActions, MomentArcsTurnWithTheSignOfTheMoment) {
    // Arc of radius 40 around each end; at the right end from -65° to 65° for a
    // positive moment: it starts below (657, 206) and its head ends above (657, 134).
    TTimberInput In = NoActions();
    for (double M : {12.0, -12.0}) {
        In.Myd = M;
        const TRecordingCanvas C = DrawOnRecorder(0, In, TTimberRes{});
        const auto Arcs = CallsWithPen(C, "Polyline", ColMoment);
        ASSERT_EQ(Arcs.size(), 2u) << M;
        const auto Right = CallPoints(Arcs[0]), Left = CallPoints(Arcs[1]);
        ASSERT_EQ(Right.size(), 41u);
        const TPoint Below{657, 206}, Above{657, 134};
        const TPoint LBelow{393, 206}, LAbove{393, 134};
        EXPECT_EQ(Right.front(), M > 0 ? Below : Above) << M;
        EXPECT_EQ(Right.back(), M > 0 ? Above : Below) << M;
        EXPECT_EQ(Left.front(), M > 0 ? LBelow : LAbove) << M;
        EXPECT_EQ(Left.back(), M > 0 ? LAbove : LBelow) << M;
        // The right arc passes outside the member end, the left one too.
        EXPECT_EQ(Right[20], (TPoint{680, 170}));
        EXPECT_EQ(Left[20], (TPoint{370, 170}));
        const auto T = FindLabel(C, "M_{y,d} = " + FixStr(M, 2) + " kNm");
        ASSERT_TRUE(T);
        EXPECT_EQ(T->X, 660);
        EXPECT_EQ(T->Color, ColMoment);
    }
}

TEST(FigActions, ShearAndTorsionArrowsFollowTheirSigns) {
    TTimberInput In = NoActions();
    In.Vzd = 15;
    In.Td = 0.5;
    TRecordingCanvas C = DrawOnRecorder(0, In, TTimberRes{});
    EXPECT_TRUE(HasLine(C, 525, 86, 525, 141, ColForce, 2));    // down onto the top face
    EXPECT_TRUE(HasLine(C, 455, 238, 555, 238, ColTorsion, 2)); // moment vector along +x
    const auto T = FindLabel(C, "T_{d} = 0,50 kNm");
    ASSERT_TRUE(T);
    EXPECT_EQ(T->X, 565);
    EXPECT_EQ(T->Y, 238 - 7);

    In.Vzd = -15;
    In.Td = -0.5;
    C = DrawOnRecorder(0, In, TTimberRes{});
    EXPECT_TRUE(HasLine(C, 525, 141, 525, 86, ColForce, 2));
    EXPECT_TRUE(HasLine(C, 555, 238, 455, 238, ColTorsion, 2));
    const auto V = FindLabel(C, "V_{z,d} = -15,00 kN");
    ASSERT_TRUE(V);
    EXPECT_EQ(V->X, 533);
    EXPECT_EQ(V->Y, 98 - 7);
}

TEST(FigActions, NoActionsDrawsNoArrowsAndNoActionText) {
    const TRecordingCanvas C = DrawOnRecorder(0, NoActions(), TTimberRes{});
    for (const TDrawnLabel& L : DrawnLabels(C)) {
        EXPECT_NE(L.Color, ColForce) << L.Text;
        EXPECT_NE(L.Color, ColMoment) << L.Text;
        EXPECT_NE(L.Color, ColTorsion) << L.Text;
    }
    EXPECT_TRUE(CallsWithPen(C, "Polyline", ColMoment).empty());
    EXPECT_TRUE(CallsWithBrush(C, "Polygon", ColForce).empty());
    EXPECT_TRUE(CallsWithBrush(C, "Polygon", ColTorsion).empty());
}

TEST(FigActions, TensionPerpendicularLineShowsTheForceWithoutSign) {
    TTimberInput In = NoActions();
    In.Ft90Force = -12;
    const TRecordingCanvas C = DrawOnRecorder(0, In, TTimberRes{});
    const auto F =
        FindLabel(C, "F_{t,90,d} = 12,00 kN  (vlak okomito na vlakanca, l_{t,90} = 200 mm)");
    ASSERT_TRUE(F);
    EXPECT_EQ(F->X, 340);
    EXPECT_EQ(F->Y, 312 - 7);
    EXPECT_EQ(F->Color, ColForce);
}

// M_z,d and V_y,d in one line above F_t,90,d, clear of it and of T_d's label.
TEST(FigActions, ActionsAboutZStandAboveTheTensionPerpendicularLine) {
    TTimberInput In = DefaultInput();
    In.Mzd = -1.25;
    In.Vyd = 3;
    In.Ft90Force = 12;
    const TRecordingCanvas C = DrawOnRecorder(0, In, TTimberRes{});
    const auto Z = FindLabel(C, "M_{z,d} = -1,25 kNm;   V_{y,d} = 3,00 kN");
    ASSERT_TRUE(Z);
    EXPECT_EQ(Z->X, 340);
    EXPECT_EQ(Z->Y, 290 - 7);
    const auto F =
        FindLabel(C, "F_{t,90,d} = 12,00 kN  (vlak okomito na vlakanca, l_{t,90} = 200 mm)");
    const auto T = FindLabel(C, "T_{d} = 0,50 kNm");
    ASSERT_TRUE(F && T);
    EXPECT_GE(F->Y - Z->Y, 20);
    EXPECT_GE(Z->Y - T->Y, 20);
}

// ---------------------------------------------------------------------------
// Figures 1 and 3

struct TAxialCase {
    const char* Name;
    int Figure;
    double SigmaT0d, SigmaC0d;
    std::vector<int> Block; // polygon of the stress block
    TColor Fill;
    std::vector<int> RightArrow; // tail and tip of the right force
};

class FigAxial : public ::testing::TestWithParam<TAxialCase> {};

TEST_P(FigAxial, ForcesAndFullWidthStressBlock) {
    const TAxialCase& K = GetParam();
    TTimberRes Res;
    Res.SigmaT0d = K.SigmaT0d;
    Res.SigmaC0d = K.SigmaC0d;
    const TRecordingCanvas C = DrawOnRecorder(K.Figure, DefaultInput(), Res);
    // Section 160 × 240 at 140 px: 93 × 140 centred on (520, 175).
    const auto Blocks = CallsWithBrush(C, "Polygon", K.Fill);
    ASSERT_FALSE(Blocks.empty());
    EXPECT_EQ(Blocks.back().Args, K.Block);
    EXPECT_TRUE(HasLine(C, K.RightArrow[0], 175, K.RightArrow[1], 175, ColForce, 3));
    EXPECT_TRUE(HasLine(C, 571, 105, 690, 105, ColSilver, 1)); // guide line at the top edge
    // Side view 70..280 × 145..205 and the grain arrow above it.
    bool SideView = false;
    for (const TCanvasCall& R : CallsWithBrush(C, "Rectangle", ColWood))
        SideView |= R.Args == std::vector<int>{70, 145, 280, 205};
    EXPECT_TRUE(SideView);
    EXPECT_TRUE(HasLine(C, 130, 129, 220, 129, ColNote, 1));
    EXPECT_TRUE(HasLine(C, 220, 129, 130, 129, ColNote, 1));
    const auto Legend = FindLabel(C, "vlak (+)");
    ASSERT_TRUE(Legend);
    EXPECT_EQ(Legend->X, 39);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FigAxial, ::testing::Values(
    TAxialCase{"Tension",      1, 2.5,  0,    {690, 105, 740, 105, 740, 245, 690, 245}, ColTensionFill,     {280, 335}},
    TAxialCase{"TinyTension",  1, 1e-7, 0,    {690, 105, 740, 105, 740, 245, 690, 245}, ColTensionFill,     {280, 335}},
    TAxialCase{"Compression",  3, 0,    3.3,  {690, 105, 640, 105, 640, 245, 690, 245}, ColCompressionFill, {335, 282}},
    TAxialCase{"ZeroStress",   3, 0,    0,    {690, 105, 690, 105, 690, 245, 690, 245}, ColTensionFill,     {335, 282}}),
    [](const auto& I) { return std::string(I.param.Name); });
// clang-format on

// ---------------------------------------------------------------------------
// Figure 2

TEST(FigTension90, SixArrowsEachFaceAndValuesColumn) {
    TTimberInput In = DefaultInput();
    In.Ft90Force = -8;
    TTimberRes Res;
    Res.SigmaT90d = 0.25;
    Res.Ft90d = 0.246;
    const TRecordingCanvas C = DrawOnRecorder(2, In, Res);
    for (int X : {270, 304, 338, 372, 406, 440}) {
        EXPECT_TRUE(HasLine(C, X, 110, X, 72, ColForce, 2)) << X;
        EXPECT_TRUE(HasLine(C, X, 210, X, 248, ColForce, 2)) << X;
    }
    EXPECT_TRUE(HasLine(C, 270, 72, 440, 72, ColForce, 1));
    EXPECT_TRUE(HasLine(C, 270, 248, 440, 248, ColForce, 1));
    const auto F = FindLabel(C, "F_{t,90,d} = 8,00 kN");
    ASSERT_TRUE(F);
    EXPECT_EQ(F->X, 452);
    EXPECT_EQ(F->Y, 78 - 7);
    const auto Sigma = FindLabel(C, "~s_{t,90,d} = 0,250 N/mm^{2}");
    ASSERT_TRUE(Sigma);
    EXPECT_EQ(Sigma->X, 590);
    EXPECT_EQ(Sigma->Y, 140 - 7);
    EXPECT_EQ(Sigma->Color, ColTensionLine);
    const auto Dim = FindLabel(C, "l_{t,90} = 200 mm");
    ASSERT_TRUE(Dim);
    EXPECT_EQ(Dim->Y, 262 - 7);
    const auto Word = FindLabel(C, "vlakanaca");
    ASSERT_TRUE(Word);
    EXPECT_EQ(Word->X, 30);
    EXPECT_EQ(Word->Y, 168 - 7);
}
