// Helpers of the figure tests.
#include "FigTestUtil.h"

#include <algorithm>

#include "tests/calc/CalcTestInput.h"

#include "draw/TimberDraw.h"
#include "markup/MarkupUtil.h"

// Turns the calls logged by a recording canvas into things a figure test can compare: labels,
// label boxes, line segments and point lists. A figure is first drawn on a fresh recorder, and the
// readers then walk its calls in drawing order. They rely on that order and on the pen, brush and
// font state stored with each call, and they leave the recording unchanged, so several of them can
// read the same canvas.
TTimberInput DefaultInput() { return DefaultExampleInput(); }

std::vector<TDrawnLabel> DrawnLabels(const TRecordingCanvas& C) {
    std::vector<TDrawnLabel> Out;
    bool Open = false;
    for (const TCanvasCall& Call : C.Calls) {
        // A label may be drawn as several TextOut runs, for instance with a subscript in a smaller
        // font. The first run opens an entry and fixes its position and font; later runs only
        // append text.
        if (Call.Op == "TextOut") {
            if (!Open) {
                Out.push_back({"", Call.Args.at(0), Call.Args.at(1), Call.State.FontColor,
                               Call.State.FontSize, Call.State.FontBold});
                Open = true;
            }
            // These four operations may occur between two runs of one label. Any other call, even
            // MoveTo, closes it, so the next TextOut starts a new entry.
            Out.back().Text += Call.Text;
        } else if (Call.Op != "TextExtent" && Call.Op != "SetFontSize" &&
                   Call.Op != "SetFontBold" && Call.Op != "SetBkModeTransparent") {
            Open = false; // a label ends where its own font colour is reset
        }
    }
    return Out;
}

// Joins the segments without separators, as DrawnLabels joins runs, so both sides of the
// comparison in FindLabel have the same form.
std::string RunText(const std::string& Markup) {
    std::u16string S;
    for (const TSeg& Seg : ParseMarkup(Markup))
        S += Seg.Text;
    return ToUtf8(S);
}

std::optional<TDrawnLabel> FindLabel(const TRecordingCanvas& C, const std::string& Markup) {
    const std::string Want = RunText(Markup);
    // The whole text must match: "0" does not find "0,80 m".
    for (const TDrawnLabel& L : DrawnLabels(C))
        if (L.Text == Want) return L;
    return std::nullopt;
}

std::vector<TDrawnLine> DrawnLines(const TRecordingCanvas& C) {
    std::vector<TDrawnLine> Out;
    // The current pen position, carried from call to call. Each LineTo ends a segment and starts
    // the next: MoveTo(0,0), LineTo(10,0), LineTo(10,5) gives two segments.
    int X = 0, Y = 0;
    for (const TCanvasCall& Call : C.Calls) {
        if (Call.Op == "MoveTo") {
            X = Call.Args.at(0);
            Y = Call.Args.at(1);
        } else if (Call.Op == "LineTo") {
            Out.push_back({X, Y, Call.Args.at(0), Call.Args.at(1), Call.State.PenColor,
                           Call.State.PenWidth, Call.State.PenStyle});
            X = Call.Args.at(0);
            Y = Call.Args.at(1);
        }
    }
    return Out;
}

// Direction counts: a line drawn from the second point to the first does not match. The pen style
// is not compared.
bool HasLine(const TRecordingCanvas& C, int X1, int Y1, int X2, int Y2, TColor Color, int Width) {
    for (const TDrawnLine& L : DrawnLines(C))
        if (L.X1 == X1 && L.Y1 == Y1 && L.X2 == X2 && L.Y2 == Y2 && L.Color == Color &&
            L.Width == Width)
            return true;
    return false;
}

std::vector<TPoint> CallPoints(const TCanvasCall& Call) {
    std::vector<TPoint> P;
    // Pairs the arguments as x, y; a leftover odd argument is dropped. The four of a Rectangle
    // give its two opposite corners.
    for (std::size_t i = 0; i + 1 < Call.Args.size(); i += 2)
        P.push_back({Call.Args[i], Call.Args[i + 1]});
    return P;
}

std::vector<TCanvasCall> CallsWithPen(const TRecordingCanvas& C, const std::string& Op,
                                      TColor PenColor) {
    std::vector<TCanvasCall> Out;
    for (const TCanvasCall& Call : C.Calls)
        if (Call.Op == Op && Call.State.PenColor == PenColor) Out.push_back(Call);
    return Out;
}

std::vector<TCanvasCall> CallsWithBrush(const TRecordingCanvas& C, const std::string& Op,
                                        TColor BrushColor) {
    std::vector<TCanvasCall> Out;
    // The style must be solid too, since a brush colour can be set while the shape is not filled
    // with it.
    for (const TCanvasCall& Call : C.Calls)
        if (Call.Op == Op && Call.State.BrushStyle == TBrushStyle::Solid &&
            Call.State.BrushColor == BrushColor)
            Out.push_back(Call);
    return Out;
}

TRecordingCanvas DrawOnRecorder(int Figure, const TTimberInput& In, const TTimberRes& Res,
                                int Width, int Height) {
    TRecordingCanvas C;
    DrawFigure(C, Width, Height, Figure, In, Res);
    return C;
}

TRecordingCanvas DrawFireCheckOnRecorder(int Figure, const TTimberInput& In,
                                         const TTimberRes& Res) {
    TRecordingCanvas C;
    DrawFireCheckFigure(C, 800, 330, Figure, In, Res);
    return C;
}

std::vector<TLabelBox> LabelBoxes(const TRecordingCanvas& C) {
    std::vector<TLabelBox> Out;
    bool Open = false;
    // The latest measurement, which gives the next TextOut its width and height. A run drawn
    // without measuring anew would take the previous run's size.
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
            // Grows the box to hold the new run. Runs at (10,20) of 30 × 12 and at (40,26) of 8 ×
            // 9 give left 10, top 20, right 48, bottom 35.
            Lb.Box = {std::min(Lb.Box.L, Run.L), std::min(Lb.Box.T, Run.T),
                      std::max(Lb.Box.R, Run.R), std::max(Lb.Box.B, Run.B)};
        } else if (Call.Op != "SetFontSize" && Call.Op != "SetFontBold" &&
                   Call.Op != "SetBkModeTransparent") {
            // Labels end under the same conditions as in DrawnLabels, so both readers list the
            // same labels in the same order.
            Open = false;
        }
    }
    return Out;
}

bool Overlap(const TBox& A, const TBox& B) {
    // The shared width and height, negative when the boxes are apart. With Slack 2, right edge 50
    // against left edge 48 passes as touching; against 47 it overlaps if the heights do too.
    return std::min(A.R, B.R) - std::max(A.L, B.L) > Slack &&
           std::min(A.B, B.B) - std::max(A.T, B.T) > Slack;
}
