// Stress colours, signed values, the linear and parabolic diagrams, the legend.
#include <gtest/gtest.h>

#include "draw/DrawPrimitives.h"
#include "draw/DrawStress.h"
#include "draw/RecordingCanvas.h"

namespace {

using TInts = std::vector<int>;

// Checks how stress values become colours, signed texts and diagrams. The sign decides everything
// together: positive values are drawn to the right of the base line in the tension colours,
// negative ones to the left in the compression colours, and the number stands beyond the diagram
// on the same side. The block and parabola tests read fills, hatching, outline and labels from the
// recorded calls by index, so they depend on the drawing order as well as on the pixels.
// Coordinates are checked after rounding to whole pixels, with the exact value noted where it
// helps.
TRecordingCanvas FigureCanvas() {
    TRecordingCanvas c;
    c.State.FontSize = 9;
    return c;
}

} // namespace

struct TSignCase {
    double V;
    const char* Text;
    TColor Fill, Line;
};

// Colour follows the raw value and text the rounded one. So -0.001 is coloured as compression but
// written as 0,00, without a minus sign. Zero itself has no sign and counts as tension.
class StressSign : public testing::TestWithParam<TSignCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, StressSign, testing::Values(
    TSignCase{ 3.5,   "+3,50", ColTensionFill,     ColTensionLine},
    TSignCase{ 0.0,   "0,00",  ColTensionFill,     ColTensionLine},
    TSignCase{-3.5,   "-3,50", ColCompressionFill, ColCompressionLine},
    TSignCase{-0.001, "0,00",  ColCompressionFill, ColCompressionLine},
    TSignCase{ 12.345,"+12,35",ColTensionFill,     ColTensionLine}));
// clang-format on

TEST_P(StressSign, ColoursAndText) {
    const TSignCase& k = GetParam();
    EXPECT_EQ(StressFillColor(k.V), k.Fill);
    EXPECT_EQ(StressLineColor(k.V), k.Line);
    EXPECT_EQ(SignedText(k.V), k.Text);
}

TEST(DrawStressValue, StandsOnTheSideOfTheDiagram) {
    TRecordingCanvas c = FigureCanvas();
    // Positive numbers start 4 px right of x and negative ones end 4 px left of it, which keeps
    // them clear of a diagram whose edge is at x. The y is the middle of the text line.
    DrawStressValue(c, 100, 50, 2.0);
    DrawStressValue(c, 100, 80, -2.0);
    const auto outs = c.Find("TextOut");
    ASSERT_EQ(outs.size(), 2u);
    EXPECT_EQ(outs[0].Args, (TInts{104, 43}));
    EXPECT_EQ(outs[0].State.FontColor, ColTensionLine);
    EXPECT_EQ(outs[1].Args, (TInts{96 - 35, 73})); // "-2,00" ends 4 px left of x
    EXPECT_EQ(outs[1].State.FontColor, ColCompressionLine);
}

// vTop = −5, vBottom = +5 at reference 5 and 60 px: 12 px per N/mm².
TEST(DrawStressBlock, CrossesZeroAtMidHeightInBothColours) {
    TRecordingCanvas c = FigureCanvas();
    // The arguments after the base line x = 400 are the top and bottom y, the two stresses, the
    // reference stress and its width in pixels. Equal and opposite ends put the zero at half the
    // height, y = 150, so the fill is split into two triangles that meet there, each in its own
    // colour.
    DrawStressBlock(c, 400, 100, 200, -5, 5, 5, 60, "~s_{m}", true);

    const auto polys = c.Find("Polygon");
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_EQ(polys[0].Args, (TInts{400, 100, 340, 100, 400, 150}));
    EXPECT_EQ(polys[0].State.BrushColor, ColCompressionFill);
    EXPECT_EQ(polys[1].Args, (TInts{400, 150, 460, 200, 400, 200}));
    EXPECT_EQ(polys[1].State.BrushColor, ColTensionFill);
    for (const auto& p : polys) {
        EXPECT_EQ(p.State.PenColor, ColGrey);
        EXPECT_EQ(p.State.BrushStyle, TBrushStyle::Solid);
    }

    // Hatching every 6 px from yTop + 4, in the colour of the local sign.
    const auto lines = c.Find("LineTo");
    // Hatch lines run at y = 104, 110, ... 194, which is 16 lines; index 16 is therefore the first
    // line of the outline. At y = 104 the stress is −5 + 10 × 0.04 = −4.6, and 400 − 55.2 rounds
    // to 345.
    ASSERT_GE(lines.size(), 16u);
    EXPECT_EQ(lines[0].Args, (TInts{345, 104})); // −4.6 → −55.2 px
    EXPECT_EQ(lines[0].State.PenColor, ColCompressionLine);
    EXPECT_EQ(lines[15].Args, (TInts{453, 194})); // +4.4 → 52.8 px
    EXPECT_EQ(lines[15].State.PenColor, ColTensionLine);
    // Outline, then the 2-px base line.
    EXPECT_EQ(lines[16].Args, (TInts{340, 100}));
    EXPECT_EQ(lines[17].Args, (TInts{460, 200}));
    EXPECT_EQ(lines[18].Args, (TInts{400, 200}));
    EXPECT_EQ(lines[18].State.PenColor, ColBlack);
    // The base line continues 12 px below the diagram, past the bottom edge at 200.
    EXPECT_EQ(lines[19].Args, (TInts{400, 212}));
    EXPECT_EQ(lines[19].State.PenWidth, 2);

    const auto outs = c.Find("TextOut");
    ASSERT_EQ(outs.size(), 4u);
    EXPECT_EQ(outs[0].Text, "-5,00");
    // The top value is centred 9 px above the diagram and the bottom value 10 px below it, each 4
    // px beyond the end of its own edge.
    EXPECT_EQ(outs[0].Args, (TInts{336 - 35, 91 - 7}));
    EXPECT_EQ(outs[1].Text, "+5,00");
    EXPECT_EQ(outs[1].Args, (TInts{464, 210 - 7}));
    EXPECT_EQ(outs[2].Text, "σ");
    EXPECT_EQ(outs[2].Args, (TInts{400 - 11 / 2, 70 - 7})); // "σ" 7 + "m" 4 px
    EXPECT_EQ(outs[2].State.FontColor, ColBlack);
    EXPECT_EQ(c.State.BrushStyle, TBrushStyle::Clear);
}

TEST(DrawStressBlock, HatchLineOfExactlyZeroIsTensionColouredAndEmpty) {
    TRecordingCanvas c = FigureCanvas();
    // The height is chosen so that a hatch line falls exactly on the zero: 0 + 4 + 9 × 6 = 58.
    // That line ends where it starts, on the base line.
    DrawStressBlock(c, 400, 0, 116, -6, 6, 6, 60, "", false); // y = 58 is the middle
    bool found = false;
    const auto moves = c.Find("MoveTo");
    for (const auto& l : c.Find("LineTo"))
        if (l.Args == TInts{400, 58}) {
            found = true;
            EXPECT_EQ(l.State.PenColor, ColTensionLine);
        }
    EXPECT_TRUE(found);
    // The last argument, false here, drops the bottom value, which leaves only the one at the top.
    EXPECT_EQ(c.Find("TextOut").size(), 1u); // no bottom value, empty label
}

TEST(DrawStressBlock, ZeroAtTopFillsBySignOfTheBottom) {
    TRecordingCanvas c = FigureCanvas();
    // Zero at one end is not a change of sign, so one four-point polygon is drawn instead of two
    // triangles. Its colour must come from the bottom value, because the zero at the top taken
    // alone would count as tension. The bottom edge is −4 / 8 × 80 = −40 px, at x = 260.
    DrawStressBlock(c, 300, 100, 200, 0, -4, 8, 80, "N", true);
    const auto polys = c.Find("Polygon");
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0].Args, (TInts{300, 100, 300, 100, 260, 200, 300, 200}));
    EXPECT_EQ(polys[0].State.BrushColor, ColCompressionFill);
}

TEST(DrawStressBlock, AllZeroCollapsesToTheBaseLine) {
    TRecordingCanvas c = FigureCanvas();
    // The reference stress is zero as well, so there is nothing to scale by. Every width has to
    // come out as 0, with the outline, hatching and value still drawn at the base line.
    DrawStressBlock(c, 300, 100, 200, 0, 0, 0, 80, "N", false);
    const auto polys = c.Find("Polygon");
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0].Args, (TInts{300, 100, 300, 100, 300, 200, 300, 200}));
    EXPECT_EQ(polys[0].State.BrushColor, ColTensionFill);
    const auto lines = c.Find("LineTo");
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(lines[k].Args[0], 300);
        EXPECT_EQ(lines[k].State.PenColor, ColTensionLine);
    }
    const auto outs = c.Find("TextOut");
    ASSERT_EQ(outs.size(), 2u);
    EXPECT_EQ(outs[0].Text, "0,00");
    EXPECT_EQ(outs[0].Args, (TInts{304, 91 - 7}));
    EXPECT_EQ(outs[0].State.FontColor, ColTensionLine);
}

TEST(DrawStressBlock, NonFiniteValuesDrawWithoutFailing) {
    TRecordingCanvas c = FigureCanvas();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only the number of polygons is checked, two for each call; pixel positions for such values
    // are not part of the expectation.
    DrawStressBlock(c, 300, 100, 200, inf, nan, nan, 80, "N", true);
    DrawStressBlock(c, 300, 100, 200, -inf, inf, 1e300, 80, "N", true);
    EXPECT_EQ(c.Find("Polygon").size(), 4u); // NaN and ∓∞ products take the two-triangle branch
}

TEST(DrawShearParabola, OutlineHatchingAndLabels) {
    TRecordingCanvas c = FigureCanvas();
    DrawShearParabola(c, 500, 100, 203, 40, "~t", "1,23");
    const auto polys = c.Find("Polygon");
    ASSERT_EQ(polys.size(), 1u);
    const TInts& p = polys[0].Args;
    // These are 23 points: the base line at the top, 21 curve points for i = 0 to 20, and the base
    // line at the bottom. Curve point i starts at index 2 + 2i, so the peak, i = 10, is at 22. The
    // stress is zero at both ends, which is why the first two and the last two points coincide.
    ASSERT_EQ(p.size(), 46u);
    EXPECT_EQ((TInts{p[0], p[1]}), (TInts{500, 100}));
    EXPECT_EQ((TInts{p[2], p[3]}), (TInts{500, 100}));   // i = 0
    // For i = 1, t is 0.05 and 4 × 0.05 × 0.95 × 40 = 7.6, rounded to 8; y is 100 + 103 / 20 =
    // 105.15.
    EXPECT_EQ((TInts{p[4], p[5]}), (TInts{508, 105}));   // 7.6 and 5.15
    EXPECT_EQ((TInts{p[22], p[23]}), (TInts{540, 152})); // peak; 51.5 → 52
    EXPECT_EQ((TInts{p[42], p[43]}), (TInts{500, 203})); // i = 20
    EXPECT_EQ((TInts{p[44], p[45]}), (TInts{500, 203}));
    EXPECT_EQ(polys[0].State.BrushColor, ColShearFill);

    const auto outline = c.Find("Polyline");
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].Args, p);
    EXPECT_EQ(outline[0].State.PenColor, ColBlack);

    const auto lines = c.Find("LineTo");
    EXPECT_EQ(lines[0].Args, (TInts{506, 104})); // 4t(1 − t) × 40 = 5.97
    EXPECT_EQ(lines[0].State.PenColor, ColShear);

    const auto outs = c.Find("TextOut");
    ASSERT_EQ(outs.size(), 2u);
    // The value stands 6 px right of the peak. Its height uses the truncated middle, (100 + 203) /
    // 2 = 151, while the peak of the curve was rounded to 152.
    EXPECT_EQ(outs[0].Args, (TInts{546, 151 - 7}));
    EXPECT_EQ(outs[0].State.FontColor, ColShear);
    EXPECT_EQ(outs[1].Args, (TInts{500 - 3, 70 - 7}));
}

TEST(DrawStressLegend, TwoSwatchesAndTheUnit) {
    TRecordingCanvas c = FigureCanvas();
    DrawStressLegend(c, 100, 300);
    const auto rects = c.Find("Rectangle");
    ASSERT_EQ(rects.size(), 2u);
    // The y passed in is the middle of the row: swatches reach 6 px up and down, and the 14 px
    // high text starts at 293. The second swatch follows 80 px after the first and the unit 160 px
    // after it.
    EXPECT_EQ(rects[0].Args, (TInts{100, 294, 114, 306}));
    EXPECT_EQ(rects[0].State.BrushColor, ColTensionFill);
    EXPECT_EQ(rects[0].State.PenColor, ColTensionLine);
    EXPECT_EQ(rects[1].Args, (TInts{180, 294, 194, 306}));
    EXPECT_EQ(rects[1].State.BrushColor, ColCompressionFill);
    EXPECT_EQ(rects[1].State.PenColor, ColCompressionLine);
    const auto outs = c.Find("TextOut");
    ASSERT_EQ(outs.size(), 4u);
    EXPECT_EQ(outs[0].Text, "vlak (+)");
    EXPECT_EQ(outs[0].Args, (TInts{119, 293}));
    EXPECT_EQ(outs[1].Text, "tlak (-)");
    EXPECT_EQ(outs[1].Args, (TInts{199, 293}));
    EXPECT_EQ(outs[2].Text, "naprezanja u N/mm");
    EXPECT_EQ(outs[2].Args, (TInts{260, 293}));
    EXPECT_EQ(outs[2].State.FontColor, ColNote);
    // The exponent of the unit is a run of its own, raised by 2 px, which makes it the fourth
    // text.
    EXPECT_EQ(outs[3].Args[1], 293 - 2);
}
