// Every label of every figure is readable for hard but accepted inputs: each
// text box lies inside the 800 × 330 image and no two labels lie on each
// other. Boxes come from the recording canvas's text model (the widths and
// heights it measured for each run, with the offsets of index and exponent
// runs), so the test sees the layout the figure code computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "FigTestUtil.h"
#include "LabelCases.h"
#include "draw/DrawPrimitives.h"
#include "draw/TimberDraw.h"

// Test names show the case, not the bytes of the records.
void PrintTo(const TLabelCase& K, std::ostream* Os) { *Os << K.Name; }

namespace {

// One straight piece of what the pen drew: a MoveTo/LineTo line, a piece of a
// polyline, an edge of a polygon (arrow heads) or of a rectangle (outlines).
struct TSegment {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

std::vector<TSegment> Segments(const TRecordingCanvas& C) {
    std::vector<TSegment> Out;
    for (const TDrawnLine& L : DrawnLines(C))
        Out.push_back({L.X1, L.Y1, L.X2, L.Y2});
    for (const TCanvasCall& Call : C.Calls) {
        if (Call.Op == "Polyline" || Call.Op == "Polygon") {
            const std::vector<TPoint> P = CallPoints(Call);
            for (std::size_t i = 0; i + 1 < P.size(); ++i)
                Out.push_back({P[i].X, P[i].Y, P[i + 1].X, P[i + 1].Y});
            if (Call.Op == "Polygon" && P.size() > 2)
                Out.push_back({P.back().X, P.back().Y, P.front().X, P.front().Y});
        } else if (Call.Op == "Rectangle") {
            const int L = Call.Args.at(0), T = Call.Args.at(1), R = Call.Args.at(2),
                      B = Call.Args.at(3);
            Out.insert(Out.end(), {{L, T, R, T}, {R, T, R, B}, {R, B, L, B}, {L, B, L, T}});
        }
    }
    return Out;
}

// Whether the segment passes through the inside of the box less Slack on
// every side (touching the shrunk box does not count): Liang-Barsky clipping
// against the open rectangle.
bool Crosses(const TSegment& S, const TBox& Box) {
    const double Dx = S.X2 - S.X1, Dy = S.Y2 - S.Y1;
    const double P[4] = {-Dx, Dx, -Dy, Dy};
    const double Q[4] = {static_cast<double>(S.X1 - (Box.L + Slack)),
                         static_cast<double>((Box.R - Slack) - S.X1),
                         static_cast<double>(S.Y1 - (Box.T + Slack)),
                         static_cast<double>((Box.B - Slack) - S.Y1)};
    double T0 = 0, T1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (P[i] == 0) {
            if (Q[i] <= 0) return false; // parallel to this side, on or outside it
        } else if (P[i] < 0) {
            T0 = std::max(T0, Q[i] / P[i]);
        } else {
            T1 = std::min(T1, Q[i] / P[i]);
        }
    }
    // A stretch of positive length inside, or a single point strictly inside.
    return T0 < T1 || (Dx == 0 && Dy == 0);
}

std::string Describe(const TLabelBox& L) {
    std::ostringstream S;
    S << '"' << L.Text << "\" (" << L.Box.L << ", " << L.Box.T << ")-(" << L.Box.R << ", "
      << L.Box.B << ")";
    return S.str();
}

class FigLabels : public ::testing::TestWithParam<TLabelCase> {};

void ExpectLabelsInsideAndApart(const TRecordingCanvas& C, int Fig) {
    const std::vector<TLabelBox> Labels = LabelBoxes(C);
    ASSERT_FALSE(Labels.empty()) << Fig;
    for (const TLabelBox& L : Labels)
        EXPECT_TRUE(L.Box.L >= -Slack && L.Box.T >= -Slack && L.Box.R <= 800 + Slack &&
                    L.Box.B <= 330 + Slack)
            << "figure " << Fig << ": " << Describe(L) << " leaves the image";
    for (std::size_t i = 0; i < Labels.size(); ++i)
        for (std::size_t j = i + 1; j < Labels.size(); ++j)
            EXPECT_FALSE(Overlap(Labels[i].Box, Labels[j].Box))
                << "figure " << Fig << ": " << Describe(Labels[i]) << " lies on "
                << Describe(Labels[j]);
}

TEST_P(FigLabels, EveryLabelInsideTheImageAndNoTwoOnEachOther) {
    const TLabelCase& K = GetParam();
    for (int Fig = 0; Fig < FigureCount; ++Fig)
        ExpectLabelsInsideAndApart(DrawOnRecorder(Fig, K.Input, K.Res), Fig);
}

// The figure of each check in fire (the residual section of R30 on three
// sides) keeps its labels apart as well, the line naming the fire situation
// at the top right included.
TEST_P(FigLabels, FireCheckFiguresToo) {
    TTimberInput In = GetParam().Input;
    In.CheckFire = true;
    TTimberRes Res;
    EvaluateTimber(In, Res);
    for (const TCheck& Check : Res.Checks)
        if (Check.Fire)
            ExpectLabelsInsideAndApart(DrawFireCheckOnRecorder(Check.Figure, In, Res), Check.Figure);
}

// The moment arcs of figure 0 stay clear of every label (the axial force
// label sits right next to the right-hand arc).
TEST_P(FigLabels, MomentArcsOfTheActionsFigureCrossNoLabel) {
    const TLabelCase& K = GetParam();
    const TRecordingCanvas C = DrawOnRecorder(0, K.Input, K.Res);
    const std::vector<TLabelBox> Labels = LabelBoxes(C);
    for (const TCanvasCall& Arc : CallsWithPen(C, "Polyline", ColMoment))
        for (const TPoint& P : CallPoints(Arc))
            for (const TLabelBox& L : Labels)
                EXPECT_FALSE(P.X > L.Box.L + Slack && P.X < L.Box.R - Slack &&
                             P.Y > L.Box.T + Slack && P.Y < L.Box.B - Slack)
                    << "arc point (" << P.X << ", " << P.Y << ") in " << Describe(L);
}

// A point label of the k_c chart that had to move still stands beside its
// dot: 9 pixels right or left of it and at most 60 pixels above or below
// (near the right end the curve-free row can lie a few lines up).
TEST_P(FigLabels, BucklingPointLabelsStayBesideTheirDots) {
    const TLabelCase& K = GetParam();
    const TRecordingCanvas C = DrawOnRecorder(4, K.Input, K.Res);
    const auto Dots = CallsWithBrush(C, "Ellipse", ColForce);
    ASSERT_EQ(Dots.size(), 2u);
    int Point = 0;
    for (const TLabelBox& L : LabelBoxes(C)) {
        if (L.Text.rfind("y: ", 0) != 0 && L.Text.rfind("z: ", 0) != 0) continue;
        const TCanvasCall& Dot = Dots.at(L.Text[0] == 'y' ? 0 : 1);
        const int Cx = Dot.Args[0] + 4, Cy = Dot.Args[1] + 4;
        EXPECT_TRUE(L.Box.L == Cx + 9 || L.Box.R == Cx - 9) << Describe(L);
        EXPECT_LE(std::abs(L.Box.T + 7 - Cy), 60) << Describe(L);
        ++Point;
    }
    EXPECT_EQ(Point, 2);
}

std::string Describe(const TSegment& S) {
    std::ostringstream Os;
    Os << "line (" << S.X1 << ", " << S.Y1 << ")-(" << S.X2 << ", " << S.Y2 << ")";
    return Os.str();
}

// Every label box inside the 800 × 330 image, not a pixel over, and no
// segment through any of them.
void ExpectLabelsInsideAndClearOfLines(const TRecordingCanvas& C) {
    const std::vector<TSegment> Lines = Segments(C);
    for (const TLabelBox& L : LabelBoxes(C)) {
        EXPECT_TRUE(L.Box.L >= 0 && L.Box.T >= 0 && L.Box.R <= 800 && L.Box.B <= 330)
            << Describe(L) << " leaves the image";
        for (const TSegment& S : Lines)
            EXPECT_FALSE(Crosses(S, L.Box)) << Describe(S) << " crosses " << Describe(L);
    }
}

// Figure 0, the section with its dimensions and axes beside the member with
// its actions, and the figures of tension (1, 8) and bending (5) that draw
// the same dimensioned section: every label wholly inside the image, no pixel
// of slack at the edges, and no line, arrow or outline through a label.
TEST_P(FigLabels, SectionFigureLabelsInsideTheImageAndClearOfEveryLine) {
    const TLabelCase& K = GetParam();
    for (int Fig : {0, 1, 5, 8}) {
        SCOPED_TRACE("figure " + std::to_string(Fig));
        ExpectLabelsInsideAndClearOfLines(DrawOnRecorder(Fig, K.Input, K.Res));
    }
}

// The crossing test itself, on boxes and segments worked by hand: a box of
// (10, 10)-(40, 24) is crossed where a segment enters (12, 12)-(38, 22).
TEST(FigLabelLines, CrossingMeansPassingThroughTheBoxLessSlack) {
    const TBox Box{10, 10, 40, 24};
    struct TLineCase {
        TSegment S;
        bool Crossing;
    };
    const TLineCase Cases[] = {
        {{0, 17, 100, 17}, true},   // straight through, horizontally
        {{25, 0, 25, 100}, true},   // straight through, vertically
        {{0, 0, 50, 34}, true},     // diagonally through
        {{30, 17, 60, 17}, true},   // starts inside
        {{20, 17, 20, 17}, true},   // a point inside
        {{0, 22, 100, 22}, false},  // along the bottom less slack: touching
        {{0, 23, 100, 23}, false},  // within the slack of the bottom
        {{38, 0, 38, 100}, false},  // along the right side less slack
        {{0, 0, 100, 0}, false},    // above
        {{0, 17, 12, 17}, false},   // ends at the left side less slack
        {{0, 40, 40, 0}, true},     // x + y = 40 cuts the corner at (12, 12): 24 < 40 < 60
        {{22, 40, 62, 0}, false},   // x + y = 62 passes outside the corner (38, 22)
        {{45, 17, 100, 17}, false}, // right of the box
    };
    for (const TLineCase& K : Cases)
        EXPECT_EQ(Crosses(K.S, Box), K.Crossing) << Describe(K.S);
}

INSTANTIATE_TEST_SUITE_P(HardCases, FigLabels, ::testing::ValuesIn(LabelCases()),
                         [](const auto& I) { return I.param.Name; });
// Sections from 20 × 20 to 3000 × 3000 mm: always 170 px on the longer side
// in figure 0, the texts of b and h as wide as they get.
INSTANTIATE_TEST_SUITE_P(SectionSizes, FigLabels, ::testing::ValuesIn(SectionSizeCases()),
                         [](const auto& I) { return I.param.Name; });

} // namespace

