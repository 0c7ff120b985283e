// Section rectangle, the timber section, the side view and the torsion section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "FigTestUtil.h"

#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/RecordingCanvas.h"

namespace {

// Checks how a timber section is scaled to pixels and what is drawn in and around it. SectionRect
// turns b and h into a pixel rectangle; DrawSection fills a given rectangle with grain and may add
// axes and dimensions, while DrawTorsionSection works out its rectangle itself and returns it, so
// later expectations are written relative to that result. The tests read the recorded calls, and
// where layering matters they compare positions in the whole call list, not only the calls of one
// kind. Inputs set just b and h, plus the torque where its sign counts.
TTimberInput Section(double B, double H) {
    TTimberInput in;
    in.B = B;
    in.H = H;
    return in;
}

TRecordingCanvas FigureCanvas() {
    TRecordingCanvas c;
    c.State.FontSize = 9;
    return c;
}

// Index of the first call named Op at or after From, or -1.
int IndexOf(const TRecordingCanvas& C, const std::string& Op, int From = 0) {
    // From lets a test step over earlier calls of the same name: the outline of a section is
    // searched after RemoveClip because the first Rectangle is the fill.
    for (int i = From; i < static_cast<int>(C.Calls.size()); ++i)
        if (C.Calls[i].Op == Op) return i;
    return -1;
}

} // namespace

struct TRectCase {
    const char* Name;
    double B, H;
    int Size;
    TRect Expected; // centred on (200, 165)
};

// The longer side gets Size pixels and the other one follows in proportion. For 160 × 240 at 170
// px the width is 160 × 170 / 240 = 113, and half of it, truncated to 56, is taken off x = 200,
// giving 144 to 257. A side below 12 px is raised to 12, even when Size itself is smaller.
class SectionRectCases : public testing::TestWithParam<TRectCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shapes, SectionRectCases, testing::Values(
    TRectCase{"default160x240", 160, 240, 170, {144,  80, 257, 250}},  // 113.3 → 113
    TRectCase{"slender40x600",   40, 600, 170, {194,  80, 206, 250}},  // 11.3 → 12, not 11
    TRectCase{"wide600x40",     600,  40, 170, {115, 159, 285, 171}},
    TRectCase{"square",         100, 100, 170, {115,  80, 285, 250}},
    TRectCase{"halfToEven",      29, 100,  50, {193, 140, 207, 190}},  // 14.5 → 14
    TRectCase{"tinySize",       100, 100,   5, {194, 159, 206, 171}}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_P(SectionRectCases, ScaledCentredAndAtLeastTwelvePixels) {
    const TRectCase& k = GetParam();
    EXPECT_EQ(SectionRect(Section(k.B, k.H), 200, 165, k.Size), k.Expected);
}

TEST(DrawSection, RingsClippedToTheSectionThenOutline) {
    TRecordingCanvas c = FigureCanvas();
    // The rectangle has as many pixels as the section has millimetres, 90 × 150, which keeps the
    // ring numbers below easy to follow.
    const TRect r{100, 50, 190, 200};
    DrawSection(c, r, false, false, Section(90, 150));

    // The order is the point: fill, clip, rings, clip removed, outline. The rings are centred
    // outside the lower left corner and grow far past the rectangle, so without the clip they
    // would run over the rest of the figure.
    const int clip = IndexOf(c, "IntersectClipRect");
    const int unclip = IndexOf(c, "RemoveClip");
    ASSERT_GE(clip, 0);
    ASSERT_GT(unclip, clip);
    EXPECT_EQ(c.Calls[clip].Args, (std::vector<int>{100, 50, 190, 200}));
    // Fill first, in wood colour, before the clip.
    const int fill = IndexOf(c, "Rectangle");
    EXPECT_LT(fill, clip);
    EXPECT_EQ(c.Calls[fill].State.BrushColor, ColWood);
    EXPECT_EQ(c.Calls[fill].State.BrushStyle, TBrushStyle::Solid);

    // 16 rings around (100 − 30, 200 + 30), step round(hypot(90, 150) / 9) = 19.
    const auto rings = c.Find("Ellipse");
    ASSERT_EQ(rings.size(), 16u);
    EXPECT_EQ(rings[0].Args, (std::vector<int>{51, 211, 89, 249}));
    // Ring i has radius 19 × (i + 1), so the last one has 304 px. The far corner of the section is
    // only about 216 px from the centre, so the rings cover the whole area.
    EXPECT_EQ(rings[15].Args, (std::vector<int>{70 - 304, 230 - 304, 70 + 304, 230 + 304}));
    for (int i = 0; i < static_cast<int>(c.Calls.size()); ++i)
        if (c.Calls[i].Op == "Ellipse") {
            EXPECT_GT(i, clip);
            EXPECT_LT(i, unclip);
            EXPECT_EQ(c.Calls[i].State.PenColor, ColGrain);
            EXPECT_EQ(c.Calls[i].State.BrushStyle, TBrushStyle::Clear);
        }
    // Outline after the clip is gone: black, 2 px, unfilled.
    const int outline = IndexOf(c, "Rectangle", unclip);
    ASSERT_GT(outline, unclip);
    // Drawn inside the clip, a 2 px line lying on the edge of the same rectangle would lose part
    // of its width.
    EXPECT_EQ(c.Calls[outline].State.PenWidth, 2);
    EXPECT_EQ(c.Calls[outline].State.PenColor, ColBlack);
    EXPECT_EQ(c.Calls[outline].State.BrushStyle, TBrushStyle::Clear);
    EXPECT_TRUE(c.Find("TextOut").empty());
}

TEST(DrawSection, AxesAndDimensionsOutsideTheSection) {
    TRecordingCanvas c = FigureCanvas();
    const TRect r{100, 50, 190, 200};
    // The first flag of the previous test's pair of false values and the second are both on here,
    // so axes and dimensions appear together: two texts for the axes, then two for the dimensions.
    DrawSection(c, r, true, true, Section(90, 150));
    // Axis arrows end 42 px right of and 40 px below the section.
    const auto heads = c.Find("Polygon");
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0].Args[0], 232);
    EXPECT_EQ(heads[0].Args[1], 125);
    EXPECT_EQ(heads[1].Args[0], 145);
    EXPECT_EQ(heads[1].Args[1], 240);
    const auto outs = c.Find("TextOut");
    ASSERT_EQ(outs.size(), 4u);
    EXPECT_EQ(outs[0].Text, "y");
    EXPECT_EQ(outs[0].Args, (std::vector<int>{236, 125 - 7}));
    EXPECT_EQ(outs[1].Text, "z");
    EXPECT_EQ(outs[1].Args, (std::vector<int>{152, 240 - 7}));
    EXPECT_EQ(outs[2].Text, "b = 90");
    // Both dimension lines stand 16 px off the section, at y = 34 and x = 84. The label of b is
    // centred on x = 145, so its 42 px start at 124; the label of h ends 6 px left of its line.
    EXPECT_EQ(outs[2].Args, (std::vector<int>{145 - 21, 34 - 10 - 7}));
    EXPECT_EQ(outs[3].Text, "h = 150");
    EXPECT_EQ(outs[3].Args, (std::vector<int>{84 - 6 - 49, 125 - 7}));
    // The dash-dot axis lines.
    int dashDot = 0;
    // The LineTo calls also include arrow shafts, ticks and slashes, so the axes are told apart by
    // their pen style.
    for (const auto& l : c.Find("LineTo"))
        if (l.State.PenStyle == TPenStyle::DashDot) ++dashDot;
    EXPECT_EQ(dashDot, 2);
}

TEST(DrawMemberSide, FiveWavingGrainLinesInsideTheOutline) {
    TRecordingCanvas c;
    DrawMemberSide(c, TRect{10, 100, 200, 160});
    const auto moves = c.Find("MoveTo");
    ASSERT_EQ(moves.size(), 5u);
    EXPECT_EQ(moves[0].Args, (std::vector<int>{13, 110}));
    // The 60 px of height are divided into six equal parts, which puts the five lines at y = 110,
    // 120, 130, 140 and 150.
    EXPECT_EQ(moves[4].Args, (std::vector<int>{13, 150}));
    // x = 13, 19, ... 193 (< 197): 31 steps a line, within ±1.5 → ±2 px.
    const auto lines = c.Find("LineTo");
    ASSERT_EQ(lines.size(), 5u * 31u);
    // The list holds all five lines one after another, 31 entries each, so index 30 is the end of
    // the first: 13 + 30 × 6 = 193.
    EXPECT_EQ(lines[30].Args[0], 193);
    for (const auto& l : lines) EXPECT_EQ(l.State.PenColor, ColGrain);
    EXPECT_EQ(lines[0].Args[1], 111); // round(sin(13 / 18 + 1.7) × 1.5) = round(0.99)
    const auto rects = c.Find("Rectangle");
    ASSERT_EQ(rects.size(), 2u);
    // The second rectangle is the outline; a solid brush here would paint over the grain.
    EXPECT_EQ(rects[1].State.BrushStyle, TBrushStyle::Clear);
}

TEST(DrawTorsionSection, TallOrSquareSectionMarksTheSides) {
    // The square case settles the tie: with b equal to h the marks go to the left and right sides,
    // as for a tall section.
    for (const double b : {160.0, 240.0}) {
        TRecordingCanvas c = FigureCanvas();
        const TRect r = DrawTorsionSection(c, Section(b, 240), TTimberRes{}, 200, 165, 170);
        EXPECT_EQ(r, SectionRect(Section(b, 240), 200, 165, 170));
        const auto dots = c.Find("Ellipse");
        ASSERT_GE(dots.size(), 2u);
        // The growth rings are ellipses too, so the two dots are taken from the end of the list.
        // They are 10 px wide and centred on the edges at mid-height, y = 165.
        const auto& left = dots[dots.size() - 2];
        const auto& right = dots.back();
        EXPECT_EQ(left.Args, (std::vector<int>{r.Left - 5, 160, r.Left + 5, 170}));
        EXPECT_EQ(right.Args, (std::vector<int>{r.Right - 5, 160, r.Right + 5, 170}));
        EXPECT_EQ(right.State.BrushColor, ColForce);
        EXPECT_EQ(right.State.BrushStyle, TBrushStyle::Solid);
    }
}

TEST(DrawTorsionSection, WideSectionMarksTopAndBottomAndLabels) {
    TRecordingCanvas c = FigureCanvas();
    const TRect r = DrawTorsionSection(c, Section(240, 160), TTimberRes{}, 200, 165, 170);
    const auto dots = c.Find("Ellipse");
    EXPECT_EQ(dots[dots.size() - 2].Args, (std::vector<int>{195, r.Top - 5, 205, r.Top + 5}));
    EXPECT_EQ(dots.back().Args, (std::vector<int>{195, r.Bottom - 5, 205, r.Bottom + 5}));
    const auto outs = c.Find("TextOut");
    ASSERT_FALSE(outs.empty());
    // The text gives the dimensions of the input in millimetres, not those of the scaled
    // rectangle.
    EXPECT_EQ(outs.back().Text, "b × h = 240 × 160 mm");
    EXPECT_EQ(outs.back().State.FontColor, ColNote);
    // "τ" then "tor,max" at (cx + 8, Top − 12 − 7).
    bool tau = false;
    for (const auto& o : outs)
        if (o.Text == "τ") {
            tau = true;
            EXPECT_EQ(o.Args, (std::vector<int>{208, r.Top - 12 - 7}));
            EXPECT_EQ(o.State.FontColor, ColForce);
        }
    EXPECT_TRUE(tau);
}

TEST(DrawTorsionSection, TorqueAndShearFlowTurnWithTheSignOfTheTorque) {
    TTimberInput In = Section(160, 240);
    // Zero torque is included because it has to turn the same way as a positive one.
    for (const double Td : {0.0, 2.0, -2.0}) {
        In.Td = Td;
        TRecordingCanvas c = FigureCanvas();
        const TRect r = DrawTorsionSection(c, In, TTimberRes{}, 200, 165, 170);
        const auto arcs = CallsWithPen(c, "Polyline", ColTorsion);
        ASSERT_EQ(arcs.size(), 1u);
        // Start of the arc: 40° for T_d >= 0 (counter-clockwise), 320° below it.
        const int r0 = std::max(8, std::min(r.Width(), r.Height()) / 3);
        const int startY = arcs[0].Args[1];
        if (Td < 0) EXPECT_GT(startY, 165) << Td; // starts below the centre, at 320°
        else EXPECT_LT(startY, 165) << Td;        // starts above it, at 40°
        // For this section r0 = 113 / 3 = 37, so the arc starts 37 × sin 40° = 23.8 px above or
        // below the centre. One pixel of tolerance absorbs the rounding.
        EXPECT_NEAR(std::abs(startY - 165), r0 * std::sin(40 * 3.14159265 / 180), 1);
        // The top arrow runs leftwards for T_d >= 0 and rightwards otherwise.
        const int dx = static_cast<int>(std::lround(r.Width() * 0.22));
        const int top = r.Top + 7;
        bool found = false;
        for (const TDrawnLine& L : DrawnLines(c))
            if (L.Color == ColShear && L.Width == 2 && L.Y1 == top && L.Y2 == top)
                found |= Td < 0 ? (L.X1 == 200 - dx && L.X2 == 200 + dx)
                                : (L.X1 == 200 + dx && L.X2 == 200 - dx);
        EXPECT_TRUE(found) << Td;
    }
}

TEST(DrawTorsionSection, SmallestSectionHasTorqueRadiusEight) {
    TRecordingCanvas c = FigureCanvas();
    // A size of 4 px is raised to 12 × 12, and a third of that would be a radius of 4, so the
    // lower limit of 8 applies.
    const TRect r = DrawTorsionSection(c, Section(100, 100), TTimberRes{}, 50, 60, 4);
    EXPECT_EQ(r.Width(), 12);
    EXPECT_EQ(r.Height(), 12);
    const auto arcs = c.Find("Polyline");
    ASSERT_EQ(arcs.size(), 1u);
    // The arc covers 280° from 40° to 320° in 40 steps of 7°, so point 20 is at 40 + 140 = 180°.
    EXPECT_EQ(arcs[0].Args[40], 50 - 8); // point 20 at 180°
    EXPECT_EQ(arcs[0].Args[41], 60);
    EXPECT_EQ(arcs[0].State.PenColor, ColTorsion);
    // Four shear-flow arrows plus the torque head.
    EXPECT_EQ(c.Find("Polygon").size(), 5u);
}
