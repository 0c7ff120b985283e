// The section painted as timber, the member side view and the torsion section.
#include "draw/DrawSections.h"

#include <algorithm>
#include <cmath>

#include "draw/DrawPrimitives.h"
#include "draw/Pixel.h"
#include "markup/ReportLines.h"
#include "calc/Hypot.h"

TRect SectionRect(const TTimberInput& Input, int Cx, int Cy, int Size) {
    const double s = Size / std::max(Input.B, Input.H);
    const int w = std::max(12, RoundPx(Input.B * s));
    const int h = std::max(12, RoundPx(Input.H * s));
    TRect r;
    r.Left = Cx - w / 2;
    r.Top = Cy - h / 2;
    r.Right = r.Left + w;
    r.Bottom = r.Top + h;
    return r;
}

namespace {

// The dimension lines stand this far out from the outline.
constexpr int DimOffset = 16;
// With clear labels the centre lines reach this far beyond the outline: past
// the ticks' oblique strokes (4 px) but short of the dimension lines.
constexpr int ClearAxisOvershoot = 10;
// With clear labels the text of b is centred this far above its dimension
// line, so its box (9 pt, 14 px) ends where the ticks begin, 6 px above the
// line; the text of h ends 3 px left of the ticks, which a flat section
// brings level with it.
constexpr int ClearDimTextRise = 13;
constexpr int ClearDimTextGap = 9;

std::string WidthText(const TTimberInput& Input) { return "b = " + FixStr(Input.B, 0); }
std::string HeightText(const TTimberInput& Input) { return "h = " + FixStr(Input.H, 0); }

} // namespace

int SectionDimsLeftReach(TCanvas& C, const TTimberInput& Input, bool ClearOfLabels) {
    return DimOffset + (ClearOfLabels ? ClearDimTextGap : DimTextGap) +
           MarkupTextOut(C, 0, 0, HeightText(Input), false);
}

TRect SectionRectWithDims(TCanvas& C, const TTimberInput& Input, int Cx, int Cy, int Size,
                          bool ClearOfLabels) {
    const TRect Centred = SectionRect(Input, Cx, Cy, Size);
    const int Reach = SectionDimsLeftReach(C, Input, ClearOfLabels);
    return SectionRect(Input, Cx + std::max(0, 4 + Reach - Centred.Left), Cy, Size);
}

void DrawSection(TCanvas& C, const TRect& R, bool Axes, bool Dims, const TTimberInput& Input,
                 bool ClearOfLabels) {
    C.SetBrushColor(ColWood);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColWood, 1, TPenStyle::Solid);
    C.Rectangle(R.Left, R.Top, R.Right, R.Bottom);

    // Growth rings around a pith below and to the left; only their arcs
    // inside the section show.
    C.IntersectClipRect(R.Left, R.Top, R.Right, R.Bottom);
    const int gx = R.Left - R.Width() / 3;
    const int gy = R.Bottom + R.Height() / 5;
    const int d = std::max(6, RoundPx(Hypot(R.Width(), R.Height()) / 9));
    C.SetBrushStyle(TBrushStyle::Clear);
    SetPen(C, ColGrain, 1, TPenStyle::Solid);
    for (int i = 1; i <= 16; ++i) C.Ellipse(gx - i * d, gy - i * d, gx + i * d, gy + i * d);
    C.RemoveClip();

    C.SetBrushStyle(TBrushStyle::Clear);
    SetPen(C, ColBlack, 2, TPenStyle::Solid);
    C.Rectangle(R.Left, R.Top, R.Right, R.Bottom);

    const int cx = (R.Left + R.Right) / 2;
    const int cy = (R.Top + R.Bottom) / 2;
    if (Axes) {
        SetPen(C, ColNote, 1, TPenStyle::DashDot);
        C.MoveTo(R.Left - (ClearOfLabels ? ClearAxisOvershoot : 28), cy);
        C.LineTo(R.Right + 30, cy);
        C.MoveTo(cx, R.Top - (ClearOfLabels ? ClearAxisOvershoot : 22));
        C.LineTo(cx, R.Bottom + 28);
        DrawArrow(C, R.Right + 30, cy, R.Right + 42, cy, ColNote, 1);
        DrawArrow(C, cx, R.Bottom + 28, cx, R.Bottom + 40, ColNote, 1);
        DrawLabel(C, R.Right + 46, cy, "y", AlignLeft, ColNote);
        DrawLabel(C, cx + 7, R.Bottom + 40, "z", AlignLeft, ColNote);
    }
    if (Dims) {
        DrawDimH(C, R.Left, R.Right, R.Top - DimOffset, WidthText(Input),
                 ClearOfLabels ? ClearDimTextRise : DimTextRise);
        DrawDimV(C, R.Left - DimOffset, R.Top, R.Bottom, HeightText(Input),
                 ClearOfLabels ? ClearDimTextGap : DimTextGap);
    }
}

void DrawMemberSide(TCanvas& C, const TRect& R) {
    C.SetBrushColor(ColWood);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColBlack, 2, TPenStyle::Solid);
    C.Rectangle(R.Left, R.Top, R.Right, R.Bottom);

    // Five waving grain lines, each shifted in phase against the one above.
    SetPen(C, ColGrain, 1, TPenStyle::Solid);
    const int steps = PixelSteps(R.Left + 3, R.Right - 3, 6);
    for (int i = 1; i <= 5; ++i) {
        const int y = R.Top + static_cast<int>(static_cast<long long>(R.Height()) * i / 6);
        C.MoveTo(R.Left + 3, y);
        for (int k = 0; k < steps; ++k) {
            const int x = R.Left + 3 + 6 * k;
            C.LineTo(x, y + RoundPx(std::sin(x / 18.0 + 1.7 * i) * 1.5));
        }
    }

    C.SetBrushStyle(TBrushStyle::Clear);
    SetPen(C, ColBlack, 2, TPenStyle::Solid);
    C.Rectangle(R.Left, R.Top, R.Right, R.Bottom);
}

TRect DrawTorsionSection(TCanvas& C, const TTimberInput& Input, const TTimberRes& /*Res*/, int Cx,
                         int Cy, int Size) {
    const TRect r = SectionRect(Input, Cx, Cy, Size);
    DrawSection(C, r, false, false, Input);
    const int w = r.Width();
    const int h = r.Height();
    const int radius = std::max(8, std::min(w, h) / 3);

    // Torque: a circle open on the right, turning counter-clockwise, or
    // clockwise for a negative torque (as the moment vector of figure 0 turns).
    const bool Clockwise = Input.Td < 0;
    if (Clockwise) DrawArcArrow(C, Cx, Cy, radius, radius, 320, 40, ColTorsion, 2);
    else DrawArcArrow(C, Cx, Cy, radius, radius, 40, 320, ColTorsion, 2);
    DrawLabel(C, Cx, Cy, "T_{d}", AlignCenter, ColTorsion);

    // Shear flow along the four edges, the same way round as the torque.
    const int dx = RoundPx(w * 0.22);
    const int dy = RoundPx(h * 0.22);
    const auto flow = [&C, Clockwise](int x1, int y1, int x2, int y2) {
        if (Clockwise) DrawArrow(C, x2, y2, x1, y1, ColShear, 2);
        else DrawArrow(C, x1, y1, x2, y2, ColShear, 2);
    };
    flow(Cx + dx, r.Top + 7, Cx - dx, r.Top + 7);
    flow(r.Left + 7, Cy - dy, r.Left + 7, Cy + dy);
    flow(Cx - dx, r.Bottom - 7, Cx + dx, r.Bottom - 7);
    flow(r.Right - 7, Cy + dy, r.Right - 7, Cy - dy);

    // The points of largest torsional stress: middles of the longer sides.
    C.SetBrushColor(ColForce);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColForce, 1, TPenStyle::Solid);
    const auto dot = [&C](int x, int y) { C.Ellipse(x - 5, y - 5, x + 5, y + 5); };
    if (Input.H >= Input.B) {
        dot(r.Left, Cy);
        dot(r.Right, Cy);
        DrawLabel(C, r.Right + 8, Cy, "~t_{tor,max}", AlignLeft, ColForce);
    } else {
        dot(Cx, r.Top);
        dot(Cx, r.Bottom);
        DrawLabel(C, Cx + 8, r.Top - 12, "~t_{tor,max}", AlignLeft, ColForce);
    }

    C.SetBrushStyle(TBrushStyle::Clear);
    DrawLabel(C, Cx, r.Bottom + 22,
              "b ~* h = " + FixStr(Input.B, 0) + " ~* " + FixStr(Input.H, 0) + " mm", AlignCenter,
              ColNote);
    return r;
}
