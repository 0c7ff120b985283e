// Linear and parabolic stress diagrams, their value labels and the legend.
#include "draw/DrawStress.h"

#include <algorithm>
#include <array>

#include "draw/DrawPrimitives.h"
#include "draw/Pixel.h"
#include "markup/ReportLines.h"

// Paints stress distributions as filled, hatched shapes against a thick base line, with their
// values and a colour legend. For linear diagrams the edge stresses are scaled to pixels, and the
// sign decides the side of the axis, the colours and the side of the value text. The shear
// parabolas take only a peak size in pixels and ready-made text. Each diagram is built up as fill,
// hatching, outline, base line and labels, and this order matters because later strokes cover
// earlier ones. Text uses the font the caller has set.
TColor StressFillColor(double V) { return V >= 0 ? ColTensionFill : ColCompressionFill; }

TColor StressLineColor(double V) { return V >= 0 ? ColTensionLine : ColCompressionLine; }

// Only a positive value needs an added sign; zero stays without one, although it is coloured as
// tension.
std::string SignedText(double V) { return V > 0 ? "+" + FixStr(V, 2) : FixStr(V, 2); }

void DrawStressValue(TCanvas& C, int X, int Y, double V, int MaxX) {
    const std::string Text = SignedText(V);
    if (V >= 0) {
        // A positive value normally starts 4 px right of X. If it would pass MaxX it ends there
        // instead: X = 700 with a 40 px text and MaxX = 730 reaches 744, so it is right-aligned at
        // 730.
        if (MaxX != NoRightLimit &&
            static_cast<long long>(X) + 4 + MarkupTextOut(C, 0, 0, Text, false) > MaxX) DrawLabel(C, MaxX, Y, Text, AlignRight, StressLineColor(V));
        else DrawLabel(C, X + 4, Y, Text, AlignLeft, StressLineColor(V));
    } else {
        DrawLabel(C, std::min(X - 4, MaxX), Y, Text, AlignRight, StressLineColor(V));
    }
}

void DrawStressBlock(TCanvas& C, int X0, int YTop, int YBottom, double VTop, double VBottom,
                     double Reference, int WidthPx, const std::string& Label,
                     bool ShowBottomValue, int MaxX) {
    // Pixels per N/mm², shared by all diagrams drawn with the same reference.
    const double s = WidthPx / (Reference < 1e-9 ? 1.0 : Reference);
    // Negative stress falls left of the axis: with WidthPx = 80 and Reference = 10, a VTop of -5
    // lies 40 px left of X0. A near-zero reference is replaced by 1 above, so the division holds.
    const int xTop = X0 + RoundPx(VTop * s);
    const int xBottom = X0 + RoundPx(VBottom * s);
    const double height = static_cast<double>(YBottom) - YTop;

    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColGrey, 1, TPenStyle::Solid);
    // Edges of equal sign, or with one at zero, form a single shape; the sum carries the sign of
    // the edge that is not zero.
    if (VTop * VBottom >= 0) {
        C.SetBrushColor(StressFillColor(VTop + VBottom));
        const std::array<TPoint, 4> block = {
            TPoint{X0, YTop}, TPoint{xTop, YTop}, TPoint{xBottom, YBottom}, TPoint{X0, YBottom}};
        C.Polygon(block);
    } else {
        // The stress changes sign inside the height, so the shape splits into two triangles at the
        // zero point. For VTop = -6, VBottom = 4 and a height of 100 px it lies 100 · -6 / -10 =
        // 60 px below the top. Opposite signs keep the divisor from being zero.
        const int yZero = YTop + RoundPx(height * VTop / (VTop - VBottom));
        C.SetBrushColor(StressFillColor(VTop));
        const std::array<TPoint, 3> upper = {TPoint{X0, YTop}, TPoint{xTop, YTop}, TPoint{X0, yZero}};
        C.Polygon(upper);
        C.SetBrushColor(StressFillColor(VBottom));
        const std::array<TPoint, 3> lower = {
            TPoint{X0, yZero}, TPoint{xBottom, YBottom}, TPoint{X0, YBottom}};
        C.Polygon(lower);
    }

    // With YBottom no more than 4 px below YTop there are no hatches, so the division by height in
    // the loop is never reached for a zero height.
    const int hatches = PixelSteps(YTop + 4, YBottom, 6);
    for (int k = 0; k < hatches; ++k) {
        const int y = YTop + 4 + 6 * k;
        // Linear interpolation between the edges; choosing the colour from v on each row makes the
        // hatching change colour where the stress crosses zero.
        const double v = VTop + (VBottom - VTop) * (y - YTop) / height;
        SetPen(C, StressLineColor(v), 1, TPenStyle::Solid);
        C.MoveTo(X0, y);
        C.LineTo(X0 + RoundPx(v * s), y);
    }

    C.SetBrushStyle(TBrushStyle::Clear);
    SetPen(C, ColBlack, 1, TPenStyle::Solid);
    C.MoveTo(X0, YTop);
    C.LineTo(xTop, YTop);
    C.LineTo(xBottom, YBottom);
    C.LineTo(X0, YBottom);

    SetPen(C, ColBlack, 2, TPenStyle::Solid);
    C.MoveTo(X0, YTop - 12);
    C.LineTo(X0, YBottom + 12);

    DrawStressValue(C, xTop, YTop - 9, VTop, MaxX);
    if (ShowBottomValue) DrawStressValue(C, xBottom, YBottom + 10, VBottom, MaxX);
    DrawLabel(C, X0, YTop - 30, Label, AlignCenter, ColBlack);
}

void DrawShearParabola(TCanvas& C, int X0, int YTop, int YBottom, int WidthPx,
                       const std::string& Label, const std::string& ValueText) {
    const long long height = static_cast<long long>(YBottom) - YTop;
    std::array<TPoint, 23> outline;
    outline[0] = TPoint{X0, YTop};
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        // The factor 4t(1 - t) is 0 at both ends and 1 at mid-height, so the crest reaches exactly
        // WidthPx; at t = 0.25 it is 0.75. The first and last curve points coincide with the
        // corners set outside the loop.
        outline[i + 1] = TPoint{X0 + RoundPx(WidthPx * 4 * t * (1 - t)),
                                YTop + RoundPx(static_cast<double>(height * i) / 20)};
    }
    outline[22] = TPoint{X0, YBottom};

    C.SetBrushColor(ColShearFill);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColGrey, 1, TPenStyle::Solid);
    C.Polygon(outline);

    const int hatches = PixelSteps(YTop + 4, YBottom, 6);
    for (int k = 0; k < hatches; ++k) {
        const int y = YTop + 4 + 6 * k;
        const double t = (y - YTop) / static_cast<double>(height);
        SetPen(C, ColShear, 1, TPenStyle::Solid);
        C.MoveTo(X0, y);
        // Uses the same factor as the outline, so each hatch ends at the curve; a change of shape
        // has to be made in both places.
        C.LineTo(X0 + RoundPx(4 * t * (1 - t) * WidthPx), y);
    }

    C.SetBrushStyle(TBrushStyle::Clear);
    SetPen(C, ColBlack, 1, TPenStyle::Solid);
    // The line runs from one end of the base to the other without closing; the thick axis drawn
    // next supplies that side.
    C.Polyline(outline);

    SetPen(C, ColBlack, 2, TPenStyle::Solid);
    C.MoveTo(X0, YTop - 12);
    C.LineTo(X0, YBottom + 12);

    DrawLabel(C, X0 + WidthPx + 6, static_cast<int>((static_cast<long long>(YTop) + YBottom) / 2), ValueText, AlignLeft,
              ColShear);
    DrawLabel(C, X0, YTop - 30, Label, AlignCenter, ColBlack);
}

void DrawShearParabolaFlat(TCanvas& C, int XLeft, int XRight, int Y0, int HeightPx,
                           const std::string& Label, const std::string& ValueText) {
    const long long width = static_cast<long long>(XRight) - XLeft;
    std::array<TPoint, 23> outline;
    outline[0] = TPoint{XLeft, Y0};
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        // The parabola of DrawShearParabola turned on its side: t now runs along x, and the
        // ordinate is subtracted from Y0 so that the crest points up.
        outline[i + 1] = TPoint{XLeft + RoundPx(static_cast<double>(width * i) / 20),
                                Y0 - RoundPx(HeightPx * 4 * t * (1 - t))};
    }
    outline[22] = TPoint{XRight, Y0};

    C.SetBrushColor(ColShearFill);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColGrey, 1, TPenStyle::Solid);
    C.Polygon(outline);

    const int hatches = PixelSteps(XLeft + 4, XRight, 6);
    for (int k = 0; k < hatches; ++k) {
        const int x = XLeft + 4 + 6 * k;
        const double t = (x - XLeft) / static_cast<double>(width);
        SetPen(C, ColShear, 1, TPenStyle::Solid);
        C.MoveTo(x, Y0);
        C.LineTo(x, Y0 - RoundPx(4 * t * (1 - t) * HeightPx));
    }

    C.SetBrushStyle(TBrushStyle::Clear);
    SetPen(C, ColBlack, 1, TPenStyle::Solid);
    C.Polyline(outline);

    SetPen(C, ColBlack, 2, TPenStyle::Solid);
    C.MoveTo(XLeft - 12, Y0);
    C.LineTo(XRight + 12, Y0);

    const int mid = static_cast<int>((static_cast<long long>(XLeft) + XRight) / 2);
    // The value stands 12 px above the crest and the caption 20 px below the base line, both
    // centred on the width.
    DrawLabel(C, mid, Y0 - HeightPx - 12, ValueText, AlignCenter, ColShear);
    DrawLabel(C, mid, Y0 + 20, Label, AlignCenter, ColBlack);
}

void DrawStressLegend(TCanvas& C, int X, int Y) {
    SetPen(C, ColTensionLine, 1, TPenStyle::Solid);
    C.SetBrushColor(ColTensionFill);
    C.SetBrushStyle(TBrushStyle::Solid);
    // Each swatch is 14 px wide and 12 px high, centred on Y to line up with its label. The
    // offsets 80 and 160 are fixed, not measured, so longer words or a larger font need them
    // widened.
    C.Rectangle(X, Y - 6, X + 14, Y + 6);
    DrawLabel(C, X + 19, Y, "vlak (+)", AlignLeft, ColBlack);

    SetPen(C, ColCompressionLine, 1, TPenStyle::Solid);
    C.SetBrushColor(ColCompressionFill);
    C.SetBrushStyle(TBrushStyle::Solid);
    C.Rectangle(X + 80, Y - 6, X + 94, Y + 6);
    DrawLabel(C, X + 99, Y, "tlak (-)", AlignLeft, ColBlack);

    DrawLabel(C, X + 160, Y, "naprezanja u N/mm^{2}", AlignLeft, ColNote);
}
