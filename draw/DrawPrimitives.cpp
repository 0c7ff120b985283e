// Markup text, labels, arrows, dimension lines, guide lines and the title.
#include "draw/DrawPrimitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "draw/Pixel.h"
#include "markup/MarkupUtil.h"
#include "calc/Hypot.h"

namespace {

// A coordinate sum kept inside int (the arguments may come from any caller).
int AddPx(long long A, long long B) {
    // The sum is taken in 64 bits and limited to ±2,000,000,000, which lies inside int, so the
    // cast cannot change its value: a far coordinate sticks at the limit instead of wrapping round
    // to the other side.
    return static_cast<int>(std::clamp(A + B, -2000000000LL, 2000000000LL));
}

} // namespace

// Division rounded up, with To itself excluded: From 3, To 20, Step 6 gives (17 + 5) / 6 = 3, the
// positions 3, 9 and 15; To 21 still gives 3.
int PixelSteps(int From, int To, int Step) {
    if (Step <= 0 || To <= From) return 0;
    // Widened before the subtraction, since To - From alone can exceed int.
    const long long n = (static_cast<long long>(To) - From + Step - 1) / Step;
    return static_cast<int>(std::min<long long>(n, MaxPixelSteps));
}

// Measuring and drawing run through the same loop, so the width DrawLabel aligns by is the width
// drawn. Size and weight change from segment to segment and are put back at the end.
int MarkupTextOut(TCanvas& C, int X, int Y, const std::string& Text, bool Draw) {
    const TSegArray segs = ParseMarkup(Text);
    const int size = C.FontSize();
    const bool bold = C.FontBold();
    const int smallSize = std::max(6, RoundPx(size * 0.72));
    long long advance = 0;
    for (const TSeg& seg : segs) {
        if (seg.Text.empty()) continue;
        // Set before TextExtent, which measures in the current font; derived from the saved size,
        // so a small segment does not shrink the next one.
        C.SetFontSize(seg.Sub || seg.Sup ? smallSize : size);
        C.SetFontBold(bold || seg.Bold);
        C.SetBkModeTransparent();
        // The offsets are in pixels although the size is in points.
        int offset = 0;
        if (seg.Sub) offset = RoundPx(size * 0.62);
        if (seg.Sup) offset = -RoundPx(size * 0.22);
        const TSize extent = C.TextExtent(seg.Text);
        if (Draw) C.TextOut(AddPx(X, advance), AddPx(Y, offset), seg.Text);
        advance += extent.Width;
    }
    C.SetFontSize(size);
    C.SetFontBold(bold);
    return AddPx(advance, 0);
}

// Two passes: the first only measures, because centring and right alignment need the width before
// the start is known. The height comes from the fixed sample "Ag", so labels in one font line up
// whatever they contain; lowered or raised segments do not shift them.
void DrawLabel(TCanvas& C, int X, int Y, const std::string& Text, int Align, TColor Color) {
    C.SetFontColor(Color);
    C.SetBrushStyle(TBrushStyle::Clear);
    const int w = MarkupTextOut(C, 0, 0, Text, false);
    const int h = C.TextHeight(u"Ag");
    long long x = X;
    if (Align == AlignCenter) x -= w / 2;
    else if (Align == AlignRight) x -= w;
    MarkupTextOut(C, AddPx(x, 0), AddPx(Y, -(h / 2)), Text, true);
    C.SetFontColor(ColBlack);
}

// Sets colour, width and style together, so nothing of an earlier pen, such as the dots of
// DrawGuideLine, carries over. The former pen is not restored.
void SetPen(TCanvas& C, TColor Color, int Width, TPenStyle Style) {
    C.SetPenColor(Color);
    C.SetPenWidth(Width);
    C.SetPenStyle(Style);
}

void DrawArrow(TCanvas& C, int X1, int Y1, int X2, int Y2, TColor Color, int Width) {
    SetPen(C, Color, Width, TPenStyle::Solid);
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
    // Angle of the shaft with y growing downwards; for a zero length atan2 returns 0 and the head
    // points right.
    const double a = std::atan2(static_cast<double>(Y2) - Y1, static_cast<double>(X2) - X1);
    const double len = static_cast<double>(Width) + 9;
    // Two corners lie len back from the tip, 0.38 rad to either side. With Width 2, len is 11: an
    // arrow pointing right to (100, 50) gets corners (90, 54) and (90, 46).
    const std::array<TPoint, 3> head = {
        TPoint{X2, Y2},
        TPoint{AddPx(X2, -RoundPx(len * std::cos(a - 0.38))),
               AddPx(Y2, -RoundPx(len * std::sin(a - 0.38)))},
        TPoint{AddPx(X2, -RoundPx(len * std::cos(a + 0.38))),
               AddPx(Y2, -RoundPx(len * std::sin(a + 0.38)))},
    };
    // One pixel wide, so a thick shaft does not swell the outline of the head.
    SetPen(C, Color, 1, TPenStyle::Solid);
    C.SetBrushColor(Color);
    C.SetBrushStyle(TBrushStyle::Solid);
    C.Polygon(head);
    C.SetBrushStyle(TBrushStyle::Clear);
}

void DrawMomentArrow(TCanvas& C, int X1, int Y1, int X2, int Y2, TColor Color) {
    DrawArrow(C, X1, Y1, X2, Y2, Color, 2);
    const double dx = static_cast<double>(X2) - X1;
    const double dy = static_cast<double>(Y2) - Y1;
    const double d = Hypot(dx, dy);
    // Coinciding ends give no direction and would divide by zero. The second tip sits 11 px back,
    // the head length at width 2, so the heads stand one behind the other.
    if (d >= 1)
        DrawArrow(C, X1, Y1, AddPx(X2, -RoundPx(dx / d * 11)), AddPx(Y2, -RoundPx(dy / d * 11)),
                  Color, 2);
}

void DrawArcArrow(TCanvas& C, int Cx, int Cy, int Rx, int Ry, double StartDeg, double EndDeg,
                  TColor Color, int Width) {
    std::array<TPoint, 41> pts;
    for (int i = 0; i <= 40; ++i) {
        // The product comes before the division, so i / 40 is never an integer division. An EndDeg
        // below StartDeg runs the arc clockwise.
        const double phi = (StartDeg + (EndDeg - StartDeg) * i / 40) * std::numbers::pi / 180;
        pts[i] = TPoint{AddPx(Cx, RoundPx(std::cos(phi) * Rx)), AddPx(Cy, -RoundPx(std::sin(phi) * Ry))};
    }
    SetPen(C, Color, Width, TPenStyle::Solid);
    C.Polyline(pts);
    // The head follows the chord of the last three steps, as neighbouring points of a small arc
    // can round to the same pixel. From 40 to 320 degrees a step is 7 degrees, the chord spans 21.
    DrawArrow(C, pts[37].X, pts[37].Y, pts[40].X, pts[40].Y, Color, Width);
}

void DrawDimH(TCanvas& C, int X1, int X2, int Y, const std::string& Text, int TextRise) {
    SetPen(C, ColNote, 1, TPenStyle::Solid);
    C.MoveTo(X1, Y);
    C.LineTo(X2, Y);
    for (const int x : {X1, X2}) {
        C.MoveTo(x, AddPx(Y, -6));
        C.LineTo(x, AddPx(Y, 7));
    }
    for (const int x : {X1, X2}) {
        C.MoveTo(AddPx(x, -4), AddPx(Y, 4));
        C.LineTo(AddPx(x, 5), AddPx(Y, -5));
    }
    DrawLabel(C, AddPx((static_cast<long long>(X1) + X2) / 2, 0), AddPx(Y, -TextRise), Text,
              AlignCenter, ColNote);
}

void DrawDimV(TCanvas& C, int X, int Y1, int Y2, const std::string& Text, int TextGap) {
    SetPen(C, ColNote, 1, TPenStyle::Solid);
    C.MoveTo(X, Y1);
    C.LineTo(X, Y2);
    for (const int y : {Y1, Y2}) {
        C.MoveTo(AddPx(X, -6), y);
        C.LineTo(AddPx(X, 7), y);
    }
    for (const int y : {Y1, Y2}) {
        C.MoveTo(AddPx(X, -4), AddPx(y, 4));
        C.LineTo(AddPx(X, 5), AddPx(y, -5));
    }
    DrawLabel(C, AddPx(X, -TextGap), AddPx((static_cast<long long>(Y1) + Y2) / 2, 0), Text,
              AlignRight, ColNote);
}

void DrawGuideLine(TCanvas& C, int X1, int X2, int Y) {
    SetPen(C, ColSilver, 1, TPenStyle::Dot);
    C.MoveTo(X1, Y);
    C.LineTo(X2, Y);
}

void ClearFigure(TCanvas& C, int Width, int Height) {
    C.SetBrushColor(ColWhite);
    C.SetBrushStyle(TBrushStyle::Solid);
    C.FillRect(0, 0, Width, Height);
    C.SetFontName("Arial");
    C.SetFontSize(9);
    C.SetFontBold(false);
    C.SetFontColor(ColBlack);
}

void DrawHatchedSupport(TCanvas& C, int L, int T, int R, int B, int Rise) {
    C.SetBrushColor(ColSilver);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColGrey, 1, TPenStyle::Solid);
    C.Rectangle(L, T, R, B);
    // The hatch lines start and end outside the block; the clip cuts them at its edges and must be
    // removed afterwards, or later drawing would be cut too.
    C.IntersectClipRect(L, T, R, B);
    // Starting 30 px left of the block lets slanted lines enter through its left side. L = 100 and
    // R = 160 give 9 lines, from x = 70 to 150.
    const int hatch = PixelSteps(L - 30, R, 10);
    for (int k = 0; k < hatch; ++k) {
        const int x = L - 30 + 10 * k;
        C.MoveTo(x, B);
        C.LineTo(x + Rise, T);
    }
    C.RemoveClip();
}

void DrawPinSupport(TCanvas& C, int X, int Top) {
    SetPen(C, ColNote, 1, TPenStyle::Solid);
    C.SetBrushColor(ColWhite);
    // Filled, so the triangle covers whatever was drawn beneath it; draw the support after the
    // lines it should hide.
    C.SetBrushStyle(TBrushStyle::Solid);
    const std::array<TPoint, 3> tri = {
        {{X, Top}, {AddPx(X, -8), AddPx(Top, 13)}, {AddPx(X, 8), AddPx(Top, 13)}}};
    C.Polygon(tri);
    C.SetBrushStyle(TBrushStyle::Clear);
    C.MoveTo(AddPx(X, -13), AddPx(Top, 13));
    C.LineTo(AddPx(X, 14), AddPx(Top, 13));
}

void DrawFixedEnd(TCanvas& C, int X, int Y) {
    SetPen(C, ColNote, 2, TPenStyle::Solid);
    C.MoveTo(X, AddPx(Y, -18));
    C.LineTo(X, AddPx(Y, 19));
    SetPen(C, ColNote, 1, TPenStyle::Solid);
    for (int k = 0; k < 5; ++k) { // y = Y - 16, Y - 8, ..., Y + 16
        const int y = AddPx(Y, -16 + 8 * k);
        C.MoveTo(X, y);
        C.LineTo(AddPx(X, -7), AddPx(y, 7));
    }
}

void DrawTitle(TCanvas& C, const std::string& Text) {
    C.SetFontSize(10);
    C.SetFontBold(true);
    DrawLabel(C, 12, 16, Text, AlignLeft, ColBlack);
    // Back to the size and weight ClearFigure sets, not to those in force before the call.
    C.SetFontSize(9);
    C.SetFontBold(false);
}
