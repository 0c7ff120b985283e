// The frame of every figure: white area, figure font, silver frame.
#include <gtest/gtest.h>

#include "draw/DrawPrimitives.h"
#include "draw/RecordingCanvas.h"
#include "draw/TimberDraw.h"

namespace {

// Checks what all figures share: the white area at the start, the figure font, and the silver
// frame at the end. CountDrawing counts the calls named in DrawingOps, which leaves out pure state
// changes, MoveTo and text measuring, so a test can demand that nothing else was drawn. A drawing
// operation missing from this list would go uncounted.
const std::vector<std::string> DrawingOps = {"LineTo", "Rectangle", "Ellipse", "Polygon",
                                             "Polyline", "FillRect", "TextOut"};

int CountDrawing(const TRecordingCanvas& C) {
    int n = 0;
    for (const auto& call : C.Calls)
        for (const auto& op : DrawingOps)
            if (call.Op == op) ++n;
    return n;
}

} // namespace

TEST(DrawFigure, NumberOutsideTheFiguresGivesOnlyWhiteAreaAndFrame) {
    // Valid numbers run from 0 to FigureCount - 1, so FigureCount is the first one outside; -1
    // covers the lower side.
    for (const int figure : {FigureCount, FigureCount + 1, 255, -1}) {
        TRecordingCanvas c;
        DrawFigure(c, 800, 330, figure, TTimberInput{}, TTimberRes{});
        // One FillRect and one Rectangle. The searches below confirm that these are the two calls.
        EXPECT_EQ(CountDrawing(c), 2) << figure;
        const auto fills = c.Find("FillRect");
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].Args, (std::vector<int>{0, 0, 800, 330}));
        EXPECT_EQ(fills[0].State.BrushColor, ColWhite);
        const auto frames = c.Find("Rectangle");
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].Args, (std::vector<int>{0, 0, 800, 330}));
        EXPECT_EQ(frames[0].State.PenColor, ColSilver);
        EXPECT_EQ(frames[0].State.PenWidth, 1);
        EXPECT_EQ(frames[0].State.BrushStyle, TBrushStyle::Clear);
        EXPECT_EQ(c.State.FontName, "Arial");
        EXPECT_EQ(c.State.FontSize, 9);
    }
}

// Every figure starts on a white area in the figure font and ends with the frame.
TEST(DrawFigure, EveryFigureIsClearedFirstAndFramedLast) {
    TTimberInput in;
    in.B = 160;
    in.H = 240;
    for (int figure = 0; figure < FigureCount; ++figure) {
        TRecordingCanvas c;
        // The size differs from the 800 × 330 used above, so a fixed size in a figure would show
        // up. The results stay empty, and every figure must still draw its title.
        DrawFigure(c, 640, 280, figure, in, TTimberRes{});
        // Seven opening calls, index 0 to 6, and the closing frame make at least eight.
        ASSERT_GE(c.Calls.size(), 8u);
        // The fixed indices pin the order of the opening calls. One more call before the fill or
        // the font colour shifts them and fails this test.
        EXPECT_EQ(c.Calls[2].Op, "FillRect") << figure;
        EXPECT_EQ(c.Calls[2].Args, (std::vector<int>{0, 0, 640, 280}));
        EXPECT_EQ(c.Calls[6].Op, "SetFontColor");
        EXPECT_EQ(c.Calls[6].State.FontName, "Arial");
        EXPECT_EQ(c.Calls[6].State.FontSize, 9);
        EXPECT_FALSE(c.Calls[6].State.FontBold);
        EXPECT_EQ(c.Calls[6].State.FontColor, ColBlack);
        const TCanvasCall& last = c.Calls.back();
        EXPECT_EQ(last.Op, "Rectangle") << figure;
        EXPECT_EQ(last.Args, (std::vector<int>{0, 0, 640, 280}));
        EXPECT_EQ(last.State.PenColor, ColSilver);
        EXPECT_EQ(last.State.PenStyle, TPenStyle::Solid);
        // The frame comes last and covers the whole area, so a filled brush here would paint over
        // the finished figure.
        EXPECT_EQ(last.State.BrushStyle, TBrushStyle::Clear);
        EXPECT_GT(c.Find("TextOut").size(), 0u) << "figure " << figure << " has its title";
    }
}
