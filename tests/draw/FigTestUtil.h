// Helpers of the figure tests: the window's default example and readers that
// turn the recorded canvas calls back into labels and line segments.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/TimberCalc.h"
#include "draw/RecordingCanvas.h"

// "Greda G1", 160 × 240 mm C24, the actions the window opens with.
TTimberInput DefaultInput();

// One label as drawn: its runs joined without markup, the top left of its
// first run, and font colour, size and bold of that run.
struct TDrawnLabel {
    std::string Text;
    int X = 0, Y = 0;
    TColor Color = 0;
    int FontSize = 0;
    bool Bold = false;
};
std::vector<TDrawnLabel> DrawnLabels(const TRecordingCanvas& C);
// The plain text of a markup string as DrawnLabels joins it.
std::string RunText(const std::string& Markup);
// The first label whose text equals the plain text of Markup.
std::optional<TDrawnLabel> FindLabel(const TRecordingCanvas& C, const std::string& Markup);

// One straight line drawn with MoveTo/LineTo, with the pen in effect.
struct TDrawnLine {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    TColor Color = 0;
    int Width = 0;
    TPenStyle Style = TPenStyle::Solid;
};
std::vector<TDrawnLine> DrawnLines(const TRecordingCanvas& C);
bool HasLine(const TRecordingCanvas& C, int X1, int Y1, int X2, int Y2, TColor Color, int Width);

// Polygon, Polyline, Rectangle and Ellipse calls as point lists / boxes.
std::vector<TPoint> CallPoints(const TCanvasCall& Call);
std::vector<TCanvasCall> CallsWithPen(const TRecordingCanvas& C, const std::string& Op,
                                      TColor PenColor);
std::vector<TCanvasCall> CallsWithBrush(const TRecordingCanvas& C, const std::string& Op,
                                        TColor BrushColor);

// DrawFigure on a fresh recording canvas.
TRecordingCanvas DrawOnRecorder(int Figure, const TTimberInput& In, const TTimberRes& Res,
                                int Width = 800, int Height = 330);
// DrawFireCheckFigure on a fresh recording canvas of 800 × 330.
TRecordingCanvas DrawFireCheckOnRecorder(int Figure, const TTimberInput& In,
                                         const TTimberRes& Res);

// A pixel or two where label boxes may touch or lean over the edge: the text
// model is a coarse one, and boxes include the empty space of the line height.
inline constexpr int Slack = 2;

struct TBox {
    int L = 0, T = 0, R = 0, B = 0;
};

struct TLabelBox {
    std::string Text;
    TBox Box;
};

// The box of each label: the union of its runs, each run at its TextOut
// position with the extent measured just before it.
std::vector<TLabelBox> LabelBoxes(const TRecordingCanvas& C);
// Whether two boxes overlap by more than Slack in both directions.
bool Overlap(const TBox& A, const TBox& B);
