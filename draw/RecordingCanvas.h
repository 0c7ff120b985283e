// A canvas that draws nothing and records every call, for tests and fuzzers.
// Text is measured with a fixed model so layout arithmetic can be checked
// exactly: with p = PointsToPixels(font size), a string of n code points is
// n × (p × 6 div 10) pixels wide and p + 2 pixels high (9 pt: 7 px a
// character, 14 px high), bold or not.
#pragma once

#include <string>
#include <vector>

#include "draw/Canvas.h"

// Pen, brush and font as set on the canvas.
struct TCanvasState {
    TColor PenColor = 0;
    int PenWidth = 1;
    TPenStyle PenStyle = TPenStyle::Solid;
    TColor BrushColor = RGB(255, 255, 255);
    TBrushStyle BrushStyle = TBrushStyle::Solid;
    std::string FontName = "Arial";
    int FontSize = 8;
    bool FontBold = false;
    TColor FontColor = 0;
    bool Transparent = false;
};

// One call: the operation's name as in TCanvas ("LineTo", "Polygon", ...),
// its integer arguments in order (the x, y pairs of a point list; the colour,
// width, size or style number of a setter), the text of TextOut, TextExtent
// and SetFontName in UTF-8, and the state after the call.
struct TCanvasCall {
    std::string Op;
    std::vector<int> Args;
    std::string Text;
    TCanvasState State;
};

class TRecordingCanvas final : public TCanvas {
public:
    std::vector<TCanvasCall> Calls;
    TCanvasState State;

    // The calls named Op, in order.
    std::vector<TCanvasCall> Find(const std::string& Op) const;
    // Measurement by the model above.
    TSize Measure(const std::u16string& Text) const;

    void SetPenColor(TColor Color) override;
    void SetPenWidth(int Width) override;
    void SetPenStyle(TPenStyle Style) override;
    void SetBrushColor(TColor Color) override;
    void SetBrushStyle(TBrushStyle Style) override;
    void SetFontName(const std::string& Name) override;
    void SetFontSize(int Points) override;
    void SetFontBold(bool Bold) override;
    void SetFontColor(TColor Color) override;
    int FontSize() const override { return State.FontSize; }
    bool FontBold() const override { return State.FontBold; }

    void MoveTo(int X, int Y) override;
    void LineTo(int X, int Y) override;
    void Rectangle(int X1, int Y1, int X2, int Y2) override;
    void Ellipse(int X1, int Y1, int X2, int Y2) override;
    void Polygon(std::span<const TPoint> Points) override;
    void Polyline(std::span<const TPoint> Points) override;
    void FillRect(int X1, int Y1, int X2, int Y2) override;

    void SetBkModeTransparent() override;
    TSize TextExtent(const std::u16string& Text) override;
    int TextHeight(const std::u16string& Text) override;
    void TextOut(int X, int Y, const std::u16string& Text) override;

    void IntersectClipRect(int X1, int Y1, int X2, int Y2) override;
    void RemoveClip() override;

private:
    void Log(const char* Op, std::vector<int> Args, std::string Text = {});
};
