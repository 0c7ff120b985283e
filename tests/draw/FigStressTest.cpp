// Figures 5 to 10: section pictures with their stress diagrams, on the
// recording canvas (9 pt text is 14 px high, 7 px a character there).
#include <gtest/gtest.h>

#include "FigTestUtil.h"
#include "draw/DrawPrimitives.h"
#include "markup/ReportLines.h"

namespace {

// Checks figures 5 to 10 by drawing them on a recording canvas and reading pixel positions,
// colours and texts back from the recorded calls. In all but one test the results are set by hand
// or left empty, so the printed values and diagram sizes follow from the test itself and not from
// the calculation. DrawOnRecorder makes the drawing, the readers from FigTestUtil pick out single
// elements, and StressPolygons collects the filled stress areas in drawing order, so the indices
// into its result also fix which area is drawn first. A 14 px text centred on a row starts 7 px
// above it, hence the "- 7" in the label rows.
std::vector<TCanvasCall> StressPolygons(const TRecordingCanvas& C) {
    std::vector<TCanvasCall> Out;
    for (const TCanvasCall& Call : C.Calls)
        if (Call.Op == "Polygon" && Call.State.BrushStyle == TBrushStyle::Solid &&
            (Call.State.BrushColor == ColTensionFill ||
             Call.State.BrushColor == ColCompressionFill))
            Out.push_back(Call);
    return Out;
}

} // namespace

// ---------------------------------------------------------------------------
// Figure 5

TEST(FigBending, PositiveMomentCompressesTheTopAndStretchesTheBottom) {
    // Only the stress and W_y are set. The 12,00 kNm in the label comes from the default input,
    // and 160 × 240² / 6 = 1536000 mm³ is printed as 1,536 × 10^6.
    TTimberRes Res;
    Res.SigmaMyd = 7.03;
    Res.Wy = 1536000;
    const TRecordingCanvas C = DrawOnRecorder(5, DefaultInput(), Res);
    // Section 110 × 165 px at (145, 88)-(255, 253); diagram base at x = 560.
    const auto P = StressPolygons(C);
    // ASSERT leaves the test on a wrong count, so the indexing below cannot run past the end of
    // the vector.
    ASSERT_EQ(P.size(), 2u);
    EXPECT_EQ(P[0].State.BrushColor, ColCompressionFill);
    // Compression goes left of the base: 560 - 105 = 455 at the top edge, back to zero at the
    // middle row 88 + 165 / 2 = 170, rounded down. Tension goes the same 105 px to the right, to
    // 665.
    EXPECT_EQ(P[0].Args, (std::vector<int>{560, 88, 455, 88, 560, 170}));
    EXPECT_EQ(P[1].State.BrushColor, ColTensionFill);
    EXPECT_EQ(P[1].Args, (std::vector<int>{560, 170, 665, 253, 560, 253}));
    EXPECT_TRUE(HasLine(C, 315, 88, 660, 88, ColSilver, 1));
    EXPECT_TRUE(HasLine(C, 440, 170, 680, 170, ColNote, 1));
    const auto No = FindLabel(C, "n.o.");
    ASSERT_TRUE(No);
    // The text starts 4 px after the right end of the neutral axis line.
    EXPECT_EQ(No->X, 684);
    const auto M = FindLabel(C, "M_{y,d} = 12,00 kNm;   W_{y} = 1,536 ~x 10^{6} mm^{3}");
    ASSERT_TRUE(M);
    EXPECT_EQ(M->X, 20);
    EXPECT_EQ(M->Y, 312 - 7);
}

TEST(FigBending, NegativeMomentMirrorsTheDiagramAndKeepsTheMinus) {
    TTimberInput In = DefaultInput();
    // Only the moment changes its sign; SigmaMyd stays positive as in the test above. The figure
    // therefore has to take the side of each triangle from Myd and not from the sign of the
    // stress.
    In.Myd = -12;
    TTimberRes Res;
    Res.SigmaMyd = 7.03;
    Res.Wy = 1536000;
    const TRecordingCanvas C = DrawOnRecorder(5, In, Res);
    const auto P = StressPolygons(C);
    ASSERT_EQ(P.size(), 2u);
    EXPECT_EQ(P[0].State.BrushColor, ColTensionFill);
    EXPECT_EQ(P[0].Args, (std::vector<int>{560, 88, 665, 88, 560, 170}));
    EXPECT_EQ(P[1].State.BrushColor, ColCompressionFill);
    EXPECT_EQ(P[1].Args, (std::vector<int>{560, 170, 455, 253, 560, 253}));
    EXPECT_TRUE(FindLabel(C, "M_{y,d} = -12,00 kNm;   W_{y} = 1,536 ~x 10^{6} mm^{3}"));
}

struct TLegendCase {
    int Width, Height;
    // Left, top, right and bottom of the tension colour box. For 800 × 330 that is 800 - 330 = 470
    // and 330 - 24 = 306, with a box 14 px wide and 12 px high.
    std::vector<int> Box;
};

class FigBendingLegend : public ::testing::TestWithParam<TLegendCase> {};

TEST_P(FigBendingLegend, LegendStarts330PixelsBeforeTheRightEdge) {
    const TLegendCase& K = GetParam();
    // Empty results are enough here, because the legend is expected even when there is no stress
    // to show.
    const TRecordingCanvas C = DrawOnRecorder(5, DefaultInput(), TTimberRes{}, K.Width, K.Height);
    const auto Boxes = CallsWithBrush(C, "Rectangle", ColTensionFill);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Args, K.Box);
    EXPECT_EQ(Boxes[0].State.PenColor, ColTensionLine);
}

// The second size is 100 px wider and 70 px higher, and the box moves by just these amounts. A
// legend at a fixed position would pass the first case alone.
INSTANTIATE_TEST_SUITE_P(Sizes, FigBendingLegend,
                         ::testing::Values(TLegendCase{800, 330, {470, 306, 484, 318}},
                                           TLegendCase{900, 400, {570, 376, 584, 388}}));

// ---------------------------------------------------------------------------
// Figure 6

// With M_z,d: σ_m,y,d = 2,25 (M_y,d = 1,5 on 100 × 200) and σ_m,z,d = 1,50
// (M_z,d = -0,5) give corner stresses ±3,75, and the neutral axis
// 2,25 · z - 1,50 · y = 0 runs from the upper left to the lower right.
TEST(FigBending, BothMomentsGiveCornerStressesAndAnInclinedNeutralAxis) {
    TTimberInput In = DefaultInput();
    In.B = 100;
    In.H = 200;
    // Without these actions the corner stresses come from the moments alone: 1,5 × 10^6 / (100 ×
    // 200² / 6) = 2,25 and 0,5 × 10^6 / (200 × 100² / 6) = 1,50, together 3,75.
    In.Nd = In.Vzd = In.Td = 0;
    In.Myd = 1.5;
    In.Mzd = -0.5;
    TTimberRes Res;
    EvaluateTimber(In, Res);
    const TRecordingCanvas C = DrawOnRecorder(5, In, Res);
    EXPECT_TRUE(FindLabel(
        C, "M_{z,d} = -0,50 kNm;   u kutovima: ~s_{max} = 3,75, ~s_{min} = -3,75 N/mm^{2}"));
    // The neutral axis is recognised only by its colour and its width of 2, so another ColMoment
    // line of that width in this figure would break the count below.
    const std::vector<TDrawnLine> axis = [&] {
        std::vector<TDrawnLine> v;
        for (const TDrawnLine& L : DrawnLines(C))
            if (L.Color == ColMoment && L.Width == 2) v.push_back(L);
        return v;
    }();
    ASSERT_EQ(axis.size(), 1u);
    // Left end above the centre, right end below it, by 2/3 of the half height.
    EXPECT_LT(axis[0].Y1, axis[0].Y2);
    // Canvas rows grow downwards, so Y1 < Y2 means falling to the right only if the line also
    // starts at its left end. The two comparisons belong together.
    EXPECT_LT(axis[0].X1, axis[0].X2);
}

TEST(FigShear, ForceArrowPointsDownUnlessNegative) {
    TTimberInput In = DefaultInput();
    // Zero is included because it has to count as downwards. HasLine compares start and end in
    // order, which tells 130 to 210 from 210 to 130 although both cover the same pixels.
    for (double V : {15.0, 0.0, -15.0}) {
        In.Vzd = V;
        const TRecordingCanvas C = DrawOnRecorder(6, In, TTimberRes{});
        if (V >= 0)
            EXPECT_TRUE(HasLine(C, 227, 130, 227, 210, ColForce, 3)) << V;
        else
            EXPECT_TRUE(HasLine(C, 227, 210, 227, 130, ColForce, 3)) << V;
    }
}

TEST(FigShear, ParabolaValueAndBottomLine) {
    TTimberRes Res;
    Res.TauD = 0.586;
    Res.Fvd = 2.462;
    const TRecordingCanvas C = DrawOnRecorder(6, DefaultInput(), Res);
    EXPECT_TRUE(HasLine(C, 315, 253, 540, 253, ColSilver, 1));
    const auto Tau = FindLabel(C, "~t_{d,max} = 0,586");
    ASSERT_TRUE(Tau);
    EXPECT_EQ(Tau->X, 651);
    EXPECT_EQ(Tau->Y, 170 - 7);
    EXPECT_EQ(Tau->Color, ColShear);
    const auto V = FindLabel(C, "V_{z,d}");
    ASSERT_TRUE(V);
    // 6 px to the right of the arrow at x = 227; the text row is 6 px above the arrow's upper end
    // at 130.
    EXPECT_EQ(V->X, 233);
    EXPECT_EQ(V->Y, 124 - 7);
    // With b = 160 mm the 107,2 mm stand for k_cr = 0,67.
    const auto Line =
        FindLabel(C, "b_{ef} = k_{cr} ~x b = 107,2 mm;    ~t_{d} = 1,5 ~x V_{z,d} / (b_{ef} ~x h);"
                     "    f_{v,d} = 2,462 N/mm^{2}");
    ASSERT_TRUE(Line);
    EXPECT_EQ(Line->X, 20);
    EXPECT_EQ(Line->Y, 312 - 7);
}

// ---------------------------------------------------------------------------
// Figure 7

TEST(FigTorsion, WideSectionShowsTheRatioOfLongerToShorterSide) {
    TTimberInput In = DefaultInput();
    In.B = 240;
    In.H = 160;
    TTimberRes Res;
    Res.TauTord = 1.234;
    Res.AlphaTor = 0.231;
    Res.KShape = 1.15;
    Res.Fvd = 2.462;
    const TRecordingCanvas C = DrawOnRecorder(7, In, Res);
    // The text says h/b, but the value is the longer side over the shorter one: 240 / 160 = 1,500,
    // where the plain quotient would be 0,667.
    const auto Line =
        FindLabel(C, "h/b = 1,500;   ~a = 0,2310;   k_{shape} = 1,150;   f_{v,d} = 2,462 N/mm^{2}");
    ASSERT_TRUE(Line);
    EXPECT_EQ(Line->X, 20);
    EXPECT_EQ(Line->Y, 312 - 7);
    // Section 190 × 127 px centred on (210, 175): columns 115..305, rows 112..239.
    // The longer sides lie top and bottom, so the parabola lies on a base of
    // their length (510..700, centred on 605) level with the lower side and
    // rises 90 px; value above the peak, label under the base.
    EXPECT_TRUE(HasLine(C, 510 - 12, 239, 700 + 12, 239, ColBlack, 2));
    const auto Outline = CallsWithPen(C, "Polyline", ColBlack);
    ASSERT_FALSE(Outline.empty());
    // The parabola is taken to be the last black polyline. A black polyline added after it in the
    // figure would be checked in its place.
    const auto P = CallPoints(Outline.back());
    // An odd number of points puts index 11 exactly in the middle, so the peak is itself a drawn
    // point and can be compared without rounding.
    ASSERT_EQ(P.size(), 23u);
    EXPECT_EQ(P.front(), (TPoint{510, 239}));
    EXPECT_EQ(P[11], (TPoint{605, 239 - 90}));
    EXPECT_EQ(P.back(), (TPoint{700, 239}));
    const auto Tau = FindLabel(C, "~t_{tor,d} = 1,234");
    ASSERT_TRUE(Tau);
    EXPECT_EQ(Tau->Y, 239 - 90 - 12 - 7);
    EXPECT_EQ(Tau->Color, ColShear);
    const auto Title = FindLabel(C, "uzduž duže stranice");
    ASSERT_TRUE(Title);
    EXPECT_EQ(Title->Y, 239 + 20 - 7);
    // Centred under the base: 19 characters of 7 px are 133 px, and half of that in integer
    // division is 66, giving 539. Characters count here, not bytes, since "ž" takes two bytes in
    // UTF-8.
    EXPECT_EQ(Title->X, 605 - 19 * 7 / 2);
}

TEST(FigTorsion, TallSectionKeepsTheParabolaBesideIt) {
    TTimberRes Res;
    Res.TauTord = 1.234;
    const TRecordingCanvas C = DrawOnRecorder(7, DefaultInput(), Res);
    // 160 × 240: rows 80..270; the parabola stands on the base at x = 560.
    EXPECT_TRUE(HasLine(C, 560, 80 - 12, 560, 270 + 12, ColBlack, 2));
    const auto Tau = FindLabel(C, "~t_{tor,d} = 1,234");
    ASSERT_TRUE(Tau);
    // Base 560, plus the 90 px of the parabola, plus a gap of 6 px.
    EXPECT_EQ(Tau->X, 656);
    EXPECT_EQ(Tau->Y, 175 - 7);
    const auto Title = FindLabel(C, "uzduž duže stranice");
    ASSERT_TRUE(Title);
    EXPECT_EQ(Title->Y, 50 - 7);
}

// ---------------------------------------------------------------------------
// Figures 8 and 9

TEST(FigCombined, EqualAxialAndBendingStressDoubleAtTheBottom) {
    TTimberRes Res;
    Res.SigmaT0d = 2;
    Res.SigmaMyd = 2;
    const TRecordingCanvas C = DrawOnRecorder(8, DefaultInput(), Res);
    // Section 93 × 140 px at rows 110..250; common reference 4 = 55 px.
    const auto P = StressPolygons(C);
    ASSERT_EQ(P.size(), 4u);
    // A stress of 2 against the reference 4 is 27,5 px, drawn as 28.
    EXPECT_EQ(P[0].Args, (std::vector<int>{300, 110, 328, 110, 328, 250, 300, 250}));
    EXPECT_EQ(P[1].Args, (std::vector<int>{490, 110, 462, 110, 490, 180}));
    EXPECT_EQ(P[2].Args, (std::vector<int>{490, 180, 518, 250, 490, 250}));
    // The sum at the top is 2 - 2 = 0, so the first two corners coincide on the base; at the
    // bottom 2 + 2 = 4 takes the full 55 px. The sum never changes sign and needs one polygon,
    // which makes four with the axial block and the two bending triangles.
    EXPECT_EQ(P[3].Args, (std::vector<int>{680, 110, 680, 110, 735, 250, 680, 250}));
    EXPECT_EQ(P[3].State.BrushColor, ColTensionFill);
    EXPECT_TRUE(HasLine(C, 201, 110, 680, 110, ColSilver, 1));
    EXPECT_TRUE(FindLabel(C, "~s_{t,0,d}"));
}

TEST(FigCombined, CompressionBlockLiesLeftInCompressionColours) {
    TTimberRes Res;
    Res.SigmaC0d = 5;
    const TRecordingCanvas C = DrawOnRecorder(9, DefaultInput(), Res);
    const auto Blue = CallsWithBrush(C, "Polygon", ColCompressionFill);
    // The axial block and the sum. The bending stress is zero and must add no compression area; 5
    // is then the largest value and takes the full 55 px in both blocks.
    ASSERT_EQ(Blue.size(), 2u);
    EXPECT_EQ(Blue[0].Args, (std::vector<int>{300, 110, 245, 110, 245, 250, 300, 250}));
    EXPECT_EQ(Blue[1].Args, (std::vector<int>{680, 110, 625, 110, 625, 250, 680, 250}));
    const auto Label = FindLabel(C, "~s_{c,0,d}");
    ASSERT_TRUE(Label);
    EXPECT_EQ(Label->Y, 80 - 7);
}

TEST(FigCombined, OperatorsInLargeBoldTypeThenTheFigureFontAgain) {
    const TRecordingCanvas C = DrawOnRecorder(9, DefaultInput(), TTimberRes{});
    // Each sign stands halfway between two diagram bases: (300 + 490) / 2 = 395 and (490 + 680) /
    // 2 = 585.
    for (auto [Sign, X] : {std::pair{"+", 395}, std::pair{"=", 585}}) {
        const auto L = FindLabel(C, Sign);
        ASSERT_TRUE(L) << Sign;
        EXPECT_EQ(L->FontSize, 18);
        EXPECT_TRUE(L->Bold);
        EXPECT_EQ(L->X, X - 7); // 14 px wide at 18 pt
        EXPECT_EQ(L->Y, 180 - 13);
    }
    // This is the canvas state after the whole figure. If the large bold type were not set back,
    // text drawn later would inherit it.
    EXPECT_EQ(C.State.FontSize, 9);
    EXPECT_FALSE(C.State.FontBold);
    const auto Boxes = CallsWithBrush(C, "Rectangle", ColTensionFill);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Args, (std::vector<int>{20, 306, 34, 318}));
}

// ---------------------------------------------------------------------------
// Figure 10

TEST(FigTorsionShear, ValueColumnAndNote) {
    TTimberRes Res;
    Res.TauTord = 0.456;
    Res.TauD = 0.586;
    Res.KShape = 1.15;
    Res.Fvd = 2.462;
    const TRecordingCanvas C = DrawOnRecorder(10, DefaultInput(), Res);
    struct TRow {
        const char* Text;
        // The row on which the text is centred; the rows follow each other at 23 px.
        int Y;
        TColor Color;
    };
    for (const TRow& R :
         {TRow{"~t_{tor,d} = 0,456 N/mm^{2}", 130, ColTorsion},
          TRow{"~t_{d} = 0,586 N/mm^{2}", 153, ColShear}, TRow{"k_{shape} = 1,150", 176, ColBlack},
          TRow{"f_{v,d} = 2,462 N/mm^{2}", 199, ColBlack}}) {
        const auto L = FindLabel(C, R.Text);
        ASSERT_TRUE(L) << R.Text;
        EXPECT_EQ(L->X, 610) << R.Text;
        EXPECT_EQ(L->Y, R.Y - 7) << R.Text;
        EXPECT_EQ(L->Color, R.Color) << R.Text;
    }
    // Parabola of 80 px at x = 420 beside the 113 × 170 px section (rows 90..260).
    const auto Peak = FindLabel(C, "~t_{d} = 0,586");
    // FindLabel compares whole texts, so this is the label at the peak and not the column entry,
    // which goes on with the unit. Its x is 420 + 80 + 6 = 506.
    ASSERT_TRUE(Peak);
    EXPECT_EQ(Peak->X, 506);
    EXPECT_EQ(Peak->Y, 175 - 7);
    const auto Note = FindLabel(
        C, "Najveća naprezanja od T i V_{z} djeluju u blizini sredine bočnih stranica presjeka.");
    ASSERT_TRUE(Note);
    EXPECT_EQ(Note->X, 20);
    EXPECT_EQ(Note->Y, 312 - 7);
    EXPECT_EQ(Note->Color, ColNote);

    // Wider than high: the torsional stress peaks at the middles of the top
    // and bottom sides, the shear stress from V_z on the neutral axis.
    TTimberInput Wide = DefaultInput();
    Wide.B = 240;
    Wide.H = 160;
    const TRecordingCanvas W = DrawOnRecorder(10, Wide, Res);
    // The absence is checked as well, because a figure that drew both notes would pass the search
    // for the wide one.
    EXPECT_FALSE(FindLabel(W, "Najveća naprezanja od T i V_{z} djeluju u blizini sredine bočnih "
                              "stranica presjeka."));
    const auto WideNote = FindLabel(W, "Najveće naprezanje od T djeluje u blizini sredine gornje i "
                                       "donje stranice, a od V_{z} na neutralnoj osi presjeka.");
    ASSERT_TRUE(WideNote);
    EXPECT_EQ(WideNote->X, 20);
    EXPECT_EQ(WideNote->Y, 312 - 7);
    // A square section keeps the note of the upright sides.
    Wide.H = 240;
    // B and H are both 240 here, so the wide note may appear only when B is strictly greater than
    // H.
    EXPECT_TRUE(FindLabel(DrawOnRecorder(10, Wide, Res),
                          "Najveća naprezanja od T i V_{z} djeluju u blizini sredine bočnih "
                          "stranica presjeka."));
}
