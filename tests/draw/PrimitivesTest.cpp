// Markup text, labels, arrows and dimension lines on the recording canvas.
#include <gtest/gtest.h>

#include <climits>

#include "draw/DrawPrimitives.h"
#include "draw/RecordingCanvas.h"

namespace {

// Runs the drawing primitives on a canvas that records instead of painting, then checks the
// recorded calls. Each recorded call carries its arguments, its text and the pen, brush and font
// in force at that moment, so a test can tell what was drawn from what the primitive leaves behind
// in c.State. Find picks the calls of one kind in drawing order, and tests index that list, so an
// extra or reordered call in a primitive shifts the expectations. Sizes are checked with ASSERT
// before indexing where several entries are read one by one. Expected pixels are mostly literal
// integers, including the results of truncating divisions.
std::vector<int> Pts(std::initializer_list<int> V) { return V; }

// Canvas with the figure font: 9 pt, so 7 px a character and 14 px high.
TRecordingCanvas FigureCanvas(int Points = 9) {
    TRecordingCanvas c;
    // The size goes in unchecked, so the overflow test can pass INT_MAX or a negative size through
    // the same helper.
    c.State.FontSize = Points;
    return c;
}

} // namespace

// ---- MarkupTextOut -------------------------------------------------------

struct TSmallRunCase {
    const char* Name;
    int Size;       // base font size, points
    int SmallSize;  // index/exponent size, points
    int SubOffset;  // pixels below the top of the line
    int SupOffset;  // pixels (negative: above)
};

// The expected sizes and offsets are written out instead of being computed by the drawing code's
// own rule, so a changed rounding or lower limit shows up here. At 5 points the small run is
// larger than the base text, because the limit of 6 wins.
class MarkupSmallRuns : public testing::TestWithParam<TSmallRunCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, MarkupSmallRuns, testing::Values(
    TSmallRunCase{"figure9",  9,  6,  6, -2},
    TSmallRunCase{"title10", 10,  7,  6, -2},
    TSmallRunCase{"large18", 18, 13, 11, -4},
    TSmallRunCase{"tiny5",    5,  6,  3, -1}),  // never below 6 points
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_P(MarkupSmallRuns, SizesOffsetsAndAdvance) {
    const TSmallRunCase& k = GetParam();
    TRecordingCanvas c = FigureCanvas(k.Size);
    // Bold is switched on beforehand because the markup itself has no bold run: it can only reach
    // the recorded calls if MarkupTextOut carries the caller's style through its size changes.
    c.State.FontBold = true;
    const int w = MarkupTextOut(c, 100, 50, "f_{m,k}N^{2}", true);

    const auto outs = c.Find("TextOut");
    ASSERT_EQ(outs.size(), 4u);
    // A character is 6/10 of the pixel height wide, truncated. For 9 points that is 12 × 6 / 10 =
    // 7 px, for the 6-point runs 8 × 6 / 10 = 4 px. The runs then start at x = 100, 107, 119 and
    // 126, and the total width is 2 × 7 + 4 × 4 = 30.
    const int big = PointsToPixels(k.Size) * 6 / 10;
    const int small = PointsToPixels(k.SmallSize) * 6 / 10;
    EXPECT_EQ(outs[0].Args, Pts({100, 50}));
    EXPECT_EQ(outs[0].State.FontSize, k.Size);
    EXPECT_EQ(outs[1].Text, "m,k");
    EXPECT_EQ(outs[1].Args, Pts({100 + big, 50 + k.SubOffset}));
    EXPECT_EQ(outs[1].State.FontSize, k.SmallSize);
    EXPECT_EQ(outs[2].Args, Pts({100 + big + 3 * small, 50}));
    EXPECT_EQ(outs[3].Args, Pts({100 + 2 * big + 3 * small, 50 + k.SupOffset}));
    EXPECT_EQ(outs[3].State.FontSize, k.SmallSize);
    for (const auto& o : outs) {
        EXPECT_TRUE(o.State.FontBold) << "the remembered style is kept";
        EXPECT_TRUE(o.State.Transparent);
    }
    EXPECT_EQ(w, 2 * big + 4 * small);
    // The small size must not leak out: after the exponent, the last run drawn, the caller's font
    // size is back.
    EXPECT_EQ(c.State.FontSize, k.Size);
    EXPECT_TRUE(c.State.FontBold);
}

TEST(MarkupTextOut, RunBothIndexAndExponentTakesExponentOffset) {
    TRecordingCanvas c = FigureCanvas();
    MarkupTextOut(c, 0, 20, "a_{b^{c}}d", true);
    const auto outs = c.Find("TextOut");
    ASSERT_EQ(outs.size(), 4u);
    // The offsets replace each other and are not added up. From y = 20 the index goes to 20 + 6 =
    // 26 and the nested exponent to 20 − 2 = 18; a sum would give 24.
    EXPECT_EQ(outs[1].Args[1], 26); // b: index
    EXPECT_EQ(outs[2].Text, "c");
    EXPECT_EQ(outs[2].Args[1], 18); // c: index and exponent
    EXPECT_EQ(outs[2].State.FontSize, 6);
}

TEST(MarkupTextOut, BoldRunAndMeasureOnly) {
    TRecordingCanvas c = FigureCanvas();
    // With the last argument false the text is only measured. The @ signs switch bold on and off
    // and have no width, which leaves the runs a, bc and d: four characters of 7 px. The
    // TextExtent calls show that each run is measured in its own style.
    const int w = MarkupTextOut(c, 0, 0, "a@bc@d", false);
    EXPECT_EQ(w, 4 * 7);
    EXPECT_TRUE(c.Find("TextOut").empty());
    const auto ext = c.Find("TextExtent");
    ASSERT_EQ(ext.size(), 3u);
    EXPECT_FALSE(ext[0].State.FontBold);
    EXPECT_TRUE(ext[1].State.FontBold);
    EXPECT_FALSE(ext[2].State.FontBold);
    EXPECT_FALSE(c.State.FontBold);
}

TEST(MarkupTextOut, EmptyTextHasNoWidthAndDrawsNothing) {
    for (const char* text : {"", "_{}", "@@^{}"}) {
        TRecordingCanvas c = FigureCanvas();
        EXPECT_EQ(MarkupTextOut(c, 5, 5, text, true), 0) << text;
        EXPECT_TRUE(c.Find("TextOut").empty()) << text;
        for (const int align : {AlignLeft, AlignCenter, AlignRight}) {
            // The same canvas is used for all three alignments, so the check after each label
            // covers everything recorded so far. Zero width must not make a centred or
            // right-aligned label emit an empty TextOut.
            DrawLabel(c, 100, 100, text, align, ColForce);
            EXPECT_TRUE(c.Find("TextOut").empty()) << text;
        }
    }
}

// ---- DrawLabel -----------------------------------------------------------

struct TAlignCase {
    const char* Name;
    int Align;
    int X; // left edge of "abc" (21 px wide) labelled at x = 300
};

// Codes other than the three known ones fall back to left alignment: 7 and -1 both start the text
// at x itself.
class LabelAlign : public testing::TestWithParam<TAlignCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Codes, LabelAlign, testing::Values(
    TAlignCase{"left",     AlignLeft,   300},
    TAlignCase{"centre",   AlignCenter, 290},   // x − 21 div 2
    TAlignCase{"right",    AlignRight,  279},   // ends at x
    TAlignCase{"unknown7", 7,           300},
    TAlignCase{"negative", -1,          300}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_P(LabelAlign, PlacesTextAndCentresVertically) {
    TRecordingCanvas c = FigureCanvas();
    // The colour set here is not given back. DrawLabel leaves black text and a clear brush
    // whatever the caller had, so code that needs another colour afterwards has to set it again.
    c.State.FontColor = ColForce;
    DrawLabel(c, 300, 100, "abc", GetParam().Align, ColMoment);
    const auto outs = c.Find("TextOut");
    ASSERT_EQ(outs.size(), 1u);
    // The y passed to DrawLabel is the middle of the line, not its top: with 14 px of height the
    // text starts at 93.
    EXPECT_EQ(outs[0].Args, Pts({GetParam().X, 100 - 14 / 2}));
    EXPECT_EQ(outs[0].State.FontColor, ColMoment);
    EXPECT_EQ(c.State.FontColor, ColBlack);
    EXPECT_EQ(c.State.BrushStyle, TBrushStyle::Clear);
}

TEST(DrawLabel, ColourCodesOfTheMarkupChangeNothing) {
    TRecordingCanvas c = FigureCanvas();
    DrawLabel(c, 0, 50, "~Ra~Gb~Kc", AlignLeft, ColTorsion);
    const auto outs = c.Find("TextOut");
    // The codes still split the text into three runs, though all of them get the label's colour.
    ASSERT_EQ(outs.size(), 3u);
    for (const auto& o : outs) EXPECT_EQ(o.State.FontColor, ColTorsion);
}

// ---- Arrows --------------------------------------------------------------

struct TArrowCase {
    const char* Name;
    int X1, Y1, X2, Y2, Width;
    std::vector<int> Head; // tip, P1, P2
};

class ArrowHead : public testing::TestWithParam<TArrowCase> {};

// Head sides of width + 9 px at ±0.38 rad: cos 0.38 = 0.9287, sin 0.38 = 0.3709.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Directions, ArrowHead, testing::Values(
    TArrowCase{"right2",    0,  0, 100,   0, 2, {100,   0,  90,   4,  90,  -4}},
    TArrowCase{"down1",     0,  0,   0, 100, 1, {  0, 100,  -4,  91,   4,  91}},
    TArrowCase{"left1",   100, 50,   0,  50, 1, {  0,  50,   9,  46,   9,  54}},
    TArrowCase{"zeroLen",  50, 50,  50,  50, 1, { 50,  50,  41,  54,  41,  46}}),  // points +x
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_P(ArrowHead, LineAndFilledHead) {
    const TArrowCase& k = GetParam();
    TRecordingCanvas c;
    DrawArrow(c, k.X1, k.Y1, k.X2, k.Y2, ColForce, k.Width);
    const auto lines = c.Find("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Args, Pts({k.X2, k.Y2}));
    EXPECT_EQ(lines[0].State.PenWidth, k.Width);
    EXPECT_EQ(c.Find("MoveTo")[0].Args, Pts({k.X1, k.Y1}));
    const auto heads = c.Find("Polygon");
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].Args, k.Head);
    EXPECT_EQ(heads[0].State.BrushStyle, TBrushStyle::Solid);
    EXPECT_EQ(heads[0].State.BrushColor, ColForce);
    // The head is outlined with a 1 px pen even when the shaft is wider, so its size depends on
    // the computed corners and not on the pen.
    EXPECT_EQ(heads[0].State.PenWidth, 1);
    // The brush colour stays at the arrow's colour, but the style returns to clear, so shapes
    // drawn next are not filled by accident.
    EXPECT_EQ(c.State.BrushStyle, TBrushStyle::Clear);
    EXPECT_EQ(c.State.BrushColor, ColForce);
    EXPECT_EQ(c.State.PenColor, ColForce);
    EXPECT_EQ(c.State.PenStyle, TPenStyle::Solid);
}

TEST(DrawMomentArrow, SecondHeadElevenPixelsBehind) {
    TRecordingCanvas c;
    DrawMomentArrow(c, 10, 200, 10, 100, ColMoment);
    const auto heads = c.Find("Polygon");
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0].Args[1], 100);
    EXPECT_EQ(heads[1].Args[0], 10);
    // The arrow runs upwards, so behind the tip at y = 100 means a larger y: 100 + 11 = 111.
    EXPECT_EQ(heads[1].Args[1], 111);
    for (const auto& l : c.Find("LineTo")) EXPECT_EQ(l.State.PenWidth, 2);
    EXPECT_EQ(c.State.PenWidth, 1);
}

TEST(DrawMomentArrow, ShorterThanOnePixelHasOneHead) {
    TRecordingCanvas c;
    // With integer coordinates only coinciding end points are shorter than 1 px. They give no
    // direction in which to set the second head back.
    DrawMomentArrow(c, 10, 10, 10, 10, ColMoment);
    EXPECT_EQ(c.Find("Polygon").size(), 1u);
    TRecordingCanvas one;
    DrawMomentArrow(one, 10, 10, 11, 10, ColMoment); // exactly 1 px: two heads
    EXPECT_EQ(one.Find("Polygon").size(), 2u);
}

TEST(DrawArcArrow, FortyOnePointsAndHeadAtTheEnd) {
    TRecordingCanvas c;
    DrawArcArrow(c, 100, 100, 50, 30, 0, 180, ColTorsion, 2);
    const auto arcs = c.Find("Polyline");
    ASSERT_EQ(arcs.size(), 1u);
    const auto& p = arcs[0].Args;
    // Forty steps give 41 points stored as x, y pairs, so point i sits at p[2i] and p[2i + 1].
    // Over 180° point 20 is the 90° one. Screen y grows downwards, hence 100 − 30 = 70 for the top
    // of the arc.
    ASSERT_EQ(p.size(), 82u);
    EXPECT_EQ(p[0], 150);       // 0°: +x
    EXPECT_EQ(p[1], 100);
    EXPECT_EQ(p[40], 100);      // 90°: up by ry
    EXPECT_EQ(p[41], 70);
    EXPECT_EQ(p[80], 50);       // 180°
    EXPECT_EQ(p[81], 100);
    EXPECT_EQ(arcs[0].State.PenWidth, 2);
    // The head: a line from point 37 to point 40, tip on the end of the arc.
    const auto moves = c.Find("MoveTo");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Args, Pts({p[74], p[75]}));
    EXPECT_EQ(c.Find("Polygon")[0].Args[0], 50);
    EXPECT_EQ(c.Find("Polygon")[0].Args[1], 100);
}

TEST(DrawArcArrow, ClockwiseWhenEndBelowStartAndOnePointWhenEqual) {
    TRecordingCanvas c;
    // The angle runs straight from start to end without wrapping: 90° to 0° is a quarter turn
    // clockwise, not 270° the other way.
    DrawArcArrow(c, 0, 0, 10, 10, 90, 0, ColTorsion, 1);
    const std::vector<int> p = c.Find("Polyline")[0].Args;
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], -10);
    EXPECT_EQ(p[80], 10);
    EXPECT_EQ(p[81], 0);

    TRecordingCanvas same;
    DrawArcArrow(same, 5, 5, 20, 20, 30, 30, ColTorsion, 1);
    const std::vector<int> q = same.Find("Polyline")[0].Args;
    for (std::size_t i = 2; i < q.size(); i += 2) {
        EXPECT_EQ(q[i], q[0]);
        EXPECT_EQ(q[i + 1], q[1]);
    }
    // The line under the head has zero length here, and still gets its one head.
    EXPECT_EQ(same.Find("Polygon").size(), 1u);
}

// ---- Dimensions, guide line, title ---------------------------------------

// The segments drawn with MoveTo/LineTo as x1, y1, x2, y2.
std::vector<std::vector<int>> Segments(const TRecordingCanvas& C) {
    std::vector<std::vector<int>> out;
    std::vector<int> from;
    for (const auto& call : C.Calls) {
        if (call.Op == "MoveTo") from = call.Args;
        if (call.Op == "LineTo") {
            out.push_back({from[0], from[1], call.Args[0], call.Args[1]});
            // Moving the start along makes consecutive LineTo calls come out as joined segments. A
            // recording needs a MoveTo before its first LineTo, since from is empty until then.
            from = call.Args;
        }
    }
    return out;
}

TEST(DrawDim, HorizontalLinesTicksSlashesAndLabel) {
    TRecordingCanvas c = FigureCanvas();
    DrawDimH(c, 100, 201, 50, "b");
    const std::vector<std::vector<int>> expected = {
        {100, 50, 201, 50}, {100, 44, 100, 57}, {201, 44, 201, 57},
        {96, 54, 105, 45},  {197, 54, 206, 45}};
    EXPECT_EQ(Segments(c), expected);
    const auto outs = c.Find("TextOut");
    ASSERT_EQ(outs.size(), 1u);
    // The middle of 100 and 201 is truncated to 150, and half of the 7 px label to 3. The label is
    // centred 10 px above the dimension line.
    EXPECT_EQ(outs[0].Args, Pts({150 - 3, 40 - 7}));
    EXPECT_EQ(outs[0].State.FontColor, ColNote);
    EXPECT_EQ(c.State.PenColor, ColNote);
}

TEST(DrawDim, VerticalLinesTicksSlashesAndRightAlignedLabel) {
    TRecordingCanvas c = FigureCanvas();
    DrawDimV(c, 60, 100, 251, "h = 240");
    const std::vector<std::vector<int>> expected = {
        {60, 100, 60, 251}, {54, 100, 67, 100}, {54, 251, 67, 251},
        {56, 104, 65, 95},  {56, 255, 65, 246}};
    EXPECT_EQ(Segments(c), expected);
    const auto outs = c.Find("TextOut");
    ASSERT_EQ(outs.size(), 1u);
    // The label ends 6 px left of the line, at x = 54. Its seven characters take 49 px, so it
    // starts at 5, centred on (100 + 251) / 2 = 175.
    EXPECT_EQ(outs[0].Args, Pts({54 - 7 * 7, 175 - 7}));
}

TEST(DrawGuideLine, SilverDotted) {
    TRecordingCanvas c;
    // The arguments are the two x values and then the common y.
    DrawGuideLine(c, 10, 90, 30);
    const auto lines = c.Find("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].State.PenColor, ColSilver);
    EXPECT_EQ(lines[0].State.PenStyle, TPenStyle::Dot);
    EXPECT_EQ(Segments(c)[0], Pts({10, 30, 90, 30}));
}

TEST(DrawTitle, BoldTenPointAtTopLeftThenFigureFont) {
    // A wrong size and colour are set first, to show that DrawTitle picks its own and afterwards
    // leaves 9 points, regular and black, rather than what it found.
    TRecordingCanvas c = FigureCanvas(14);
    c.State.FontColor = ColForce;
    DrawTitle(c, "Naslov k_{c}");
    const auto outs = c.Find("TextOut");
    ASSERT_EQ(outs.size(), 2u);
    EXPECT_EQ(outs[0].Args, Pts({12, 16 - 15 / 2})); // 10 pt: 13 px + 2 high
    EXPECT_EQ(outs[0].State.FontSize, 10);
    EXPECT_TRUE(outs[0].State.FontBold);
    EXPECT_EQ(outs[0].State.FontColor, ColBlack);
    EXPECT_EQ(outs[1].State.FontSize, 7);
    EXPECT_EQ(c.State.FontSize, 9);
    EXPECT_FALSE(c.State.FontBold);
    EXPECT_EQ(c.State.FontColor, ColBlack);
}

TEST(PixelSteps, CountsPositionsBelowTheEndAndStaysBounded) {
    EXPECT_EQ(PixelSteps(0, 0, 6), 0);
    EXPECT_EQ(PixelSteps(0, 1, 6), 1);
    EXPECT_EQ(PixelSteps(0, 6, 6), 1);
    EXPECT_EQ(PixelSteps(0, 7, 6), 2);
    EXPECT_EQ(PixelSteps(10, 5, 6), 0);
    // The distance between these limits does not fit in an int, and the true count would be above
    // 700 million. The cap keeps a drawing loop finite.
    EXPECT_EQ(PixelSteps(INT_MIN, INT_MAX, 6), MaxPixelSteps);
    EXPECT_EQ(PixelSteps(-1000000, 1000000, 6), 333334); // the drawable range fits
}

TEST(MarkupTextOut, AnyFontSizeMeasuresWithoutOverflow) {
    for (const int points : {INT_MAX, INT_MIN, 0, -9, 1000000}) {
        TRecordingCanvas c = FigureCanvas(points);
        const int w = MarkupTextOut(c, INT_MAX - 5, INT_MIN + 5, "ab_{cd}^{e}", true);
        EXPECT_GE(w, -2000000000) << points;
        EXPECT_EQ(c.State.FontSize, points);
        // These labels have no expectation of their own; positions at the limits of int only have
        // to be handled without failing.
        DrawLabel(c, INT_MIN, INT_MAX, "ab_{cd}", AlignRight, ColForce);
        DrawLabel(c, INT_MAX, INT_MIN, "ab_{cd}", AlignCenter, ColForce);
    }
}
