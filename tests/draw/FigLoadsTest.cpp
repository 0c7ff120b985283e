// Figure 16, the loaded member, on the recording canvas: each load in its
// lane at its place along the member with its label, the supports and the
// fixed end, the blocks' heights by q within an action's band, and every
// label inside the image and apart from the others on the three systems,
// with more loads than lanes and with nonsense values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "tests/ListLoads.h"
#include "FigTestUtil.h"
#include "draw/DrawPrimitives.h"
#include "draw/TimberDraw.h"

namespace {
using namespace listload;

using A = TListAction;


TTimberInput Member(int System, std::vector<TListLoad> List) {
    TTimberInput In = DefaultInput();
    In.Loads.On = true;
    In.Loads.System = System;
    In.Loads.Span = 5;
    In.Loads.LoadList = std::move(List);
    return In;
}

// The simple beam of 5 m with two point loads, a partial and a uniform load.
TTimberInput SimpleBeam() {
    return Member(SystemSimple, {Uniform(A::G, 0.8), Point(A::G, 12, 3.5), Point(A::Q, 5, 1.5),
                                 Partial(A::S, 1, 2, 0, 2.5)});
}

// 0,8 + 4 + 5 + 4 + 1,2 m with eight loads and the self-weight.
TTimberInput ContinuousBeam() {
    TTimberInput In = Member(SystemContinuous,
                             {Uniform(A::G, 0.8), Area(A::Q, 2.0, 0.5), Point(A::G, 12, 3.0),
                              Partial(A::S, 1, 2, 0, 2), Uniform(A::W, -0.4), Point(A::Q, 6, 9.0, 1),
                              Area(A::S, 1.2, 0), Partial(A::G, 1.5, 1.5, 10, 13.4)});
    In.Loads.Spans = {4, 5, 4};
    In.Loads.OverhangLeft = 0.8;
    In.Loads.OverhangRight = 1.2;
    In.Loads.Spacing = 0.625;
    In.Loads.SelfWeight = true;
    return In;
}

TTimberInput Cantilever() {
    TTimberInput In = Member(SystemCantilever, {Uniform(A::G, 1.0), Point(A::Q, 3, 2.5),
                                                Point(A::W, -2, 1.0),
                                                Partial(A::S, 0.5, 1.5, 1.2, 2.5)});
    In.Loads.Span = 2.5;
    return In;
}

TRecordingCanvas Draw(const TTimberInput& In) { return DrawOnRecorder(FigLoads, In, TTimberRes{}); }

// The member's wooden rectangle: its left and right end (x of the last
// pixel + 1) and its axis.
struct TBeam {
    int Left = 0, Right = 0, Axis = 0;
};
TBeam BeamOf(const TRecordingCanvas& C) {
    const std::vector<TCanvasCall> r = CallsWithBrush(C, "Rectangle", ColWood);
    EXPECT_EQ(r.size(), 1u);
    if (r.empty()) return {};
    return {r[0].Args[0], r[0].Args[2] - 1, r[0].Args[1] + 4};
}

// The white triangles of the pinned supports, by the x of their tips.
std::vector<int> PinsOf(const TRecordingCanvas& C) {
    std::vector<int> xs;
    for (const TCanvasCall& P : CallsWithBrush(C, "Polygon", ColWhite))
        if (CallPoints(P).size() == 3) xs.push_back(CallPoints(P)[0].X);
    return xs;
}

int At(const TBeam& B, double X, double Length) {
    return B.Left + static_cast<int>(std::lround((B.Right - B.Left) * X / Length));
}

// The vertical lines of width 2 at X: the point loads' arrows (tail, tip).
std::vector<TDrawnLine> ArrowsAt(const TRecordingCanvas& C, int X) {
    std::vector<TDrawnLine> out;
    for (const TDrawnLine& L : DrawnLines(C))
        if (L.Width == 2 && L.X1 == X && L.X2 == X) out.push_back(L);
    return out;
}

void ExpectLabelsInsideAndApart(const TRecordingCanvas& C) {
    const std::vector<TLabelBox> labels = LabelBoxes(C);
    for (const TLabelBox& L : labels)
        EXPECT_TRUE(L.Box.L >= 0 && L.Box.T >= 0 && L.Box.R <= 800 && L.Box.B <= 330)
            << L.Text << " leaves the image";
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(Overlap(labels[i].Box, labels[j].Box))
                << labels[i].Text << " lies on " << labels[j].Text;
}

} // namespace

TEST(FigLoads, OutsideTheLoadsModeOnlyItsTitleAndANote) {
    TTimberInput In = SimpleBeam();
    In.Loads.On = false;
    const TRecordingCanvas C = Draw(In);
    EXPECT_TRUE(FindLabel(C, FigureCaptions[FigLoads]));
    EXPECT_TRUE(FindLabel(C, "samo za djelovanja iz opterećenja"));
    EXPECT_TRUE(CallsWithBrush(C, "Rectangle", ColWood).empty());
}

// The simple beam: a label for each load, the point loads' arrows at
// 1,5 / 5 and 3,5 / 5 of the member pointing down, two pins at the ends,
// the span and the x of the point loads and of the partial load's end.
TEST(FigLoads, SimpleBeamEachLoadAtItsPlaceWithItsLabel) {
    const TRecordingCanvas C = Draw(SimpleBeam());
    for (const char* text : {"G: 0,80 kN/m", "G: 12,00 kN", "Q_{A}: 5,00 kN", "S: 1,00 … 2,00 kN/m",
                             "L = 5,00 m", "x [m]", "0", "1,50", "2,50", "3,50"})
        EXPECT_TRUE(FindLabel(C, text)) << text;
    const TBeam b = BeamOf(C);
    EXPECT_EQ(PinsOf(C), (std::vector<int>{b.Left, b.Right}));
    for (const double x : {1.5, 3.5}) {
        const std::vector<TDrawnLine> arrows = ArrowsAt(C, At(b, x, 5));
        ASSERT_EQ(arrows.size(), 1u) << x;
        EXPECT_LT(arrows[0].Y1, arrows[0].Y2) << "downwards at " << x;
        EXPECT_LT(arrows[0].Y2, b.Axis);
    }
    // The partial load's block from x = 0 to 2,5 m, higher at its end (q_b = 2 q_a).
    const std::vector<TCanvasCall> blocks = CallsWithPen(C, "Polygon", RGB(0, 112, 140));
    ASSERT_FALSE(blocks.empty());
    const std::vector<TPoint> p = CallPoints(blocks[0]);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].X, b.Left);
    EXPECT_EQ(p[3].X, At(b, 2.5, 5));
    EXPECT_EQ(p[3].Y - p[2].Y, 21); // the band's highest block: its lane of 26 less 5
    EXPECT_EQ(p[0].Y - p[1].Y, 10); // half of it, 10,5 rounded to even
    ExpectLabelsInsideAndApart(C);
}

// Within a band the heights follow q (G: 2 and 1 kN/m); another band's
// largest load takes the full height however small it is (Q: 0,5 kN/m).
TEST(FigLoads, BlockHeightsFollowQWithinTheirActionsBand) {
    const TRecordingCanvas C =
        Draw(Member(SystemSimple, {Uniform(A::G, 2), Uniform(A::G, 1), Uniform(A::Q, 0.5)}));
    const auto height = [&](TColor Pen) {
        std::vector<int> h;
        for (const TCanvasCall& B : CallsWithPen(C, "Polygon", Pen))
            if (CallPoints(B).size() == 4) h.push_back(CallPoints(B)[0].Y - CallPoints(B)[1].Y);
        return h;
    };
    EXPECT_EQ(height(RGB(80, 80, 80)), (std::vector<int>{21, 10}));
    EXPECT_EQ(height(ColMoment), (std::vector<int>{21}));
}

// 3 spans with overhangs: pins at the supports 0,8 / 4,8 / 9,8 / 13,8 m of
// 15 m, the overhangs' and the spans' lengths, every label readable.
TEST(FigLoads, ContinuousBeamWithOverhangsAndEightLoads) {
    const TRecordingCanvas C = Draw(ContinuousBeam());
    const TBeam b = BeamOf(C);
    std::vector<int> pins;
    for (const double x : {0.8, 4.8, 9.8, 13.8}) pins.push_back(At(b, x, 15));
    EXPECT_EQ(PinsOf(C), pins);
    for (const char* text : {"0,80 m", "L_{1} = 4,00 m", "L_{2} = 5,00 m", "L_{3} = 4,00 m", "1,20 m",
                             "Q_{A}: 2,00 kN/m^{2} ~x 0,500 m", "S: 1,20 kN/m^{2} ~x 0,625 m",
                             "Q_{B}: 6,00 kN", "W: -0,40 kN/m", "G: 0,1582 kN/m (vlastita težina)",
                             "13,40"})
        EXPECT_TRUE(FindLabel(C, text)) << text;
    ExpectLabelsInsideAndApart(C);
}

// The cantilever: its fixed end at the member's left end and no pin; the
// wind's suction at 1 m points up, the tip load at 2,5 m down.
TEST(FigLoads, CantileverFixedEndAndSuctionUpwards) {
    const TRecordingCanvas C = Draw(Cantilever());
    const TBeam b = BeamOf(C);
    EXPECT_TRUE(PinsOf(C).empty());
    EXPECT_TRUE(HasLine(C, b.Left, b.Axis - 18, b.Left, b.Axis + 19, ColNote, 2));
    const std::vector<TDrawnLine> suction = ArrowsAt(C, At(b, 1.0, 2.5));
    ASSERT_EQ(suction.size(), 1u);
    EXPECT_GT(suction[0].Y1, suction[0].Y2);
    const std::vector<TDrawnLine> tip = ArrowsAt(C, b.Right);
    ASSERT_EQ(tip.size(), 1u);
    EXPECT_LT(tip[0].Y1, tip[0].Y2);
    EXPECT_TRUE(FindLabel(C, "L = 2,50 m"));
    EXPECT_TRUE(FindLabel(C, "2,50"));
    ExpectLabelsInsideAndApart(C);
}

// More loads than lanes: ten lanes of 16 px fit, nine loads and the last
// lane counting the eleven left out; point loads
// close together stagger their x below the member.
TEST(FigLoads, ManyLoadsCountedAndCloseLabelsStaggered) {
    std::vector<TListLoad> list;
    for (int i = 0; i < 20; ++i) list.push_back(Point(A::Q, 1 + i, 2.0 + 0.05 * i));
    const TRecordingCanvas C = Draw(Member(SystemSimple, list));
    EXPECT_TRUE(FindLabel(C, "… i još 11 opterećenja (u tablici opterećenja)"));
    ExpectLabelsInsideAndApart(C);
}

// Nonsense values finish with drawable coordinates.
TEST(FigLoads, NonsenseValuesStayDrawable) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    for (const double v : {NaN, Inf, -1e300, 1e300, 0.0}) {
        TTimberInput In = Member(SystemContinuous,
                                 {Uniform(A::G, v), Point(A::Q, v, v), Partial(A::S, v, 1, v, 2),
                                  Area(A::W, v, v), Point(A::G, 1, 1e300)});
        In.Loads.Spans = {v, 2};
        In.Loads.OverhangLeft = v;
        In.Loads.OverhangRight = 1;
        const TRecordingCanvas C = Draw(In);
        for (const TCanvasCall& Call : C.Calls) {
            if (Call.Op == "SetPenColor" || Call.Op == "SetBrushColor" || Call.Op == "SetFontColor")
                continue;
            for (const int a : Call.Args) ASSERT_LE(std::abs(a), 4000000) << v << " " << Call.Op;
        }
    }
}
