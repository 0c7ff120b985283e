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

// A pixel or two where boxes may touch or lean over the edge: the text model
// is a coarse one, and boxes include the empty space of the line height.
constexpr int Slack = 2;

struct TBox {
    int L = 0, T = 0, R = 0, B = 0;
};

struct TLabelBox {
    std::string Text;
    TBox Box;
};

// The box of each label: the union of its runs, each run at its TextOut
// position with the extent measured just before it.
std::vector<TLabelBox> LabelBoxes(const TRecordingCanvas& C) {
    std::vector<TLabelBox> Out;
    bool Open = false;
    TSize Extent{};
    for (const TCanvasCall& Call : C.Calls) {
        if (Call.Op == "TextExtent") {
            Extent = {Call.Args.at(0), Call.Args.at(1)};
        } else if (Call.Op == "TextOut") {
            const TBox Run{Call.Args.at(0), Call.Args.at(1), Call.Args.at(0) + Extent.Width,
                           Call.Args.at(1) + Extent.Height};
            if (!Open) {
                Out.push_back({"", Run});
                Open = true;
            }
            TLabelBox& Lb = Out.back();
            Lb.Text += Call.Text;
            Lb.Box = {std::min(Lb.Box.L, Run.L), std::min(Lb.Box.T, Run.T),
                      std::max(Lb.Box.R, Run.R), std::max(Lb.Box.B, Run.B)};
        } else if (Call.Op != "SetFontSize" && Call.Op != "SetFontBold" &&
                   Call.Op != "SetBkModeTransparent") {
            Open = false;
        }
    }
    return Out;
}

bool Overlap(const TBox& A, const TBox& B) {
    return std::min(A.R, B.R) - std::max(A.L, B.L) > Slack &&
           std::min(A.B, B.B) - std::max(A.T, B.T) > Slack;
}

std::string Describe(const TLabelBox& L) {
    std::ostringstream S;
    S << '"' << L.Text << "\" (" << L.Box.L << ", " << L.Box.T << ")-(" << L.Box.R << ", "
      << L.Box.B << ")";
    return S.str();
}

class FigLabels : public ::testing::TestWithParam<TLabelCase> {};

TEST_P(FigLabels, EveryLabelInsideTheImageAndNoTwoOnEachOther) {
    const TLabelCase& K = GetParam();
    for (int Fig = 0; Fig < FigureCount; ++Fig) {
        const TRecordingCanvas C = DrawOnRecorder(Fig, K.Input, K.Res);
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

INSTANTIATE_TEST_SUITE_P(HardCases, FigLabels, ::testing::ValuesIn(LabelCases()),
                         [](const auto& I) { return I.param.Name; });

} // namespace
