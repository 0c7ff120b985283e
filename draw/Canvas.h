// The drawing surface every figure is drawn on. Coordinates are integer pixels,
// origin at the top left, y downwards. Colours are 0x00BBGGRR. Backends: a
// QImage for the screen, an Enhanced Metafile for the Word report and a
// recording canvas for tests; the figure code sees only this interface.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// <windows.h> defines RGB and TextOut as macros; these names are our own here.
// A file that needs <windows.h> includes it before this header.
#ifdef RGB
#undef RGB
#endif
#ifdef TextOut
#undef TextOut
#endif

using TColor = std::int32_t; // 0x00BBGGRR

constexpr TColor RGB(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int ColorR(TColor c) { return c & 0xFF; }
constexpr int ColorG(TColor c) { return (c >> 8) & 0xFF; }
constexpr int ColorB(TColor c) { return (c >> 16) & 0xFF; }

enum class TPenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3 };
enum class TBrushStyle { Solid, Clear };

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;
};

// Font size in points to the em height in pixels on the 96-dpi reference
// screen, rounded half away from zero (9 pt = 12 px, 10 pt = 13 px).
constexpr int PointsToPixels(int Points) {
    const long long v = static_cast<long long>(Points) * 96; // 64 bits also where long has 32
    return static_cast<int>(v >= 0 ? (v + 36) / 72 : (v - 36) / 72);
}

class TCanvas {
public:
    virtual ~TCanvas() = default;

    // Pen: outlines and lines. Width in pixels.
    virtual void SetPenColor(TColor Color) = 0;
    virtual void SetPenWidth(int Width) = 0;
    virtual void SetPenStyle(TPenStyle Style) = 0;
    // Brush: fills of Rectangle, Ellipse, Polygon and FillRect.
    virtual void SetBrushColor(TColor Color) = 0;
    virtual void SetBrushStyle(TBrushStyle Style) = 0;
    // Font: name, size in points, bold, colour.
    virtual void SetFontName(const std::string& Name) = 0;
    virtual void SetFontSize(int Points) = 0;
    virtual void SetFontBold(bool Bold) = 0;
    virtual void SetFontColor(TColor Color) = 0;
    virtual int FontSize() const = 0;
    virtual bool FontBold() const = 0;

    // Lines with the pen; the end point of LineTo is not painted (GDI rule).
    virtual void MoveTo(int X, int Y) = 0;
    virtual void LineTo(int X, int Y) = 0;
    // Shapes in the box (X1, Y1)-(X2, Y2), right and bottom edge excluded:
    // outlined with the pen and filled with the brush unless it is clear.
    virtual void Rectangle(int X1, int Y1, int X2, int Y2) = 0;
    virtual void Ellipse(int X1, int Y1, int X2, int Y2) = 0;
    virtual void Polygon(std::span<const TPoint> Points) = 0;
    virtual void Polyline(std::span<const TPoint> Points) = 0;
    // Fills the box with the brush colour, no outline.
    virtual void FillRect(int X1, int Y1, int X2, int Y2) = 0;

    // Text: 16-bit, in the current font, drawn with a transparent background
    // once SetBkModeTransparent was called; (X, Y) is the top left of the text cell.
    virtual void SetBkModeTransparent() = 0;
    virtual TSize TextExtent(const std::u16string& Text) = 0; // advance width, cell height
    virtual int TextHeight(const std::u16string& Text) = 0;
    virtual void TextOut(int X, int Y, const std::u16string& Text) = 0;

    // Clipping to a rectangle (right and bottom edge excluded) and its removal.
    virtual void IntersectClipRect(int X1, int Y1, int X2, int Y2) = 0;
    virtual void RemoveClip() = 0;
};
