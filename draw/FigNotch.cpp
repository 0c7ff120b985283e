// Figure 15: a notched end of the member in side view on its support: the
// depth h, the depth h_ef left at the notch, the distance x from the line of
// action of the reaction to the notch's corner, the reaction V_d and the
// parabolic shear stress over h_ef. The notch is drawn on the edge the input
// names; the sizes are schematic (h is always 120 pixels, h_ef in proportion
// within limits) and the dimensions carry the values.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/Pixel.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

namespace {
std::string MmText(double V) {
    return FixStr(V, std::isfinite(V) && V == std::round(V) ? 0 : 1) + " mm";
}

const char* EndText(const TTimberInput& In, const TTimberRes& Res) {
    if (In.NotchAt == 2)
        return Res.NotchEnd == 1 ? "oba ležaja (mjerodavan desni)"
                                 : "oba ležaja (mjerodavan lijevi)";
    return In.NotchAt == 1 ? "desni ležaj" : "lijevi ležaj";
}
} // namespace

void DrawFigNotch(TCanvas& C, int /*Width*/, int /*Height*/, const TTimberInput& In,
                  const TTimberRes& Res) {
    DrawTitle(C, FigureCaptions[FigNotch]);

    const int X0 = 150, XEnd = 480;   // the member's end and where it is cut off
    const int Top = 80, Bottom = 200; // h: 120 pixels
    const int HPx = Bottom - Top;
    const double alpha = In.H > 0 ? In.NotchHef / In.H : 0;
    const int HefPx = std::clamp(RoundPx(alpha * HPx), 30, HPx - 20);
    const int Xr = X0 + 40;                        // the line of action of the reaction
    const int Xc = Xr + (In.NotchX > 0 ? 110 : 0); // the notch's corner
    const bool top = In.NotchTop;
    // The notch: the part of the depth cut away between the end and the corner.
    const int CutTop = top ? Top : Top + HefPx;
    const int CutBottom = top ? Bottom - HefPx : Bottom;
    // The underside at the end support: raised by the notch on the supported side.
    const int SupportTop = top ? Bottom : CutTop;

    DrawMemberSide(C, TRect{X0, Top, XEnd, Bottom});
    C.SetBrushColor(ColWhite);
    C.SetBrushStyle(TBrushStyle::Solid);
    C.FillRect(X0 - 2, CutTop - (top ? 2 : 0), Xc, CutBottom + (top ? 0 : 2));
    // A tapered notch on the supported side: its face runs from the corner
    // down to the full depth over i · (h - h_ef), at most 80 pixels.
    const double taper = !top && In.NotchI > 0 ? In.NotchI * (Bottom - CutTop) : 0;
    const int Xt = Xc + std::min(RoundPx(taper), 80);
    if (Xt > Xc) {
        SetPen(C, ColWhite, 1, TPenStyle::Solid);
        const std::array<TPoint, 3> wedge = {{{Xc, CutTop}, {Xt, Bottom + 2}, {Xc, Bottom + 2}}};
        C.Polygon(wedge);
    }
    // The outline of the notched end.
    SetPen(C, ColBlack, 2, TPenStyle::Solid);
    std::array<TPoint, 7> outline{};
    if (top)
        outline = {{{XEnd, Top},
                    {Xc, Top},
                    {Xc, CutBottom},
                    {X0, CutBottom},
                    {X0, Bottom},
                    {XEnd, Bottom},
                    {XEnd, Top}}};
    else
        outline = {{{XEnd, Top},
                    {X0, Top},
                    {X0, CutTop},
                    {Xc, CutTop},
                    {Xt, Bottom},
                    {XEnd, Bottom},
                    {XEnd, Top}}};
    C.Polyline(outline);

    // The support under the end, hatched, and the reaction pushing up.
    const int SupL = X0 - 10, SupR = Xr + 40, SupB = SupportTop + 26;
    DrawHatchedSupport(C, SupL, SupportTop, SupR, SupB, 26);
    C.SetBrushStyle(TBrushStyle::Clear);
    SetPen(C, ColForce, 1, TPenStyle::DashDot);
    C.MoveTo(Xr, SupportTop - 8);
    C.LineTo(Xr, SupB + 50);
    DrawArrow(C, Xr, SupB + 48, Xr, SupB + 4, ColForce, 3);
    DrawLabel(C, Xr + 10, SupB + 36, "V_{d} = " + FixStr(Res.NotchVd, 2) + " kN", AlignLeft,
              ColForce);

    // The shear stress over h_ef just inside the corner, parabolic, its peak 34 pixels.
    const int Ys = top ? CutBottom : Top, Ye = top ? Bottom : CutTop;
    const int Xs = Xc + 6;
    std::array<TPoint, 23> para{};
    para[0] = {Xs, Ys};
    for (int k = 0; k <= 20; ++k) {
        const double t = k / 20.0;
        para[static_cast<std::size_t>(k) + 1] = {Xs + RoundPx(34 * 4 * t * (1 - t)),
                                                 Ys + RoundPx(t * (Ye - Ys))};
    }
    para[22] = {Xs, Ye};
    C.SetBrushColor(ColShearFill);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColShear, 1, TPenStyle::Solid);
    C.Polygon(para);
    C.SetBrushStyle(TBrushStyle::Clear);
    DrawLabel(C, Xs + 40, (Ys + Ye) / 2, "~t_{d}", AlignLeft, ColShear);

    // Dimensions: h_ef at the end, h at the cut-off, x below the support.
    const int YefTop = top ? CutBottom : Top, YefBottom = top ? Bottom : CutTop;
    DrawDimV(C, X0 - 24, YefTop, YefBottom, "");
    DrawLabel(C, X0 - 32, (YefTop + YefBottom) / 2, "h_{ef} = " + MmText(In.NotchHef), AlignRight,
              ColNote);
    DrawDimV(C, XEnd + 20, Top, Bottom, "");
    DrawLabel(C, XEnd + 28, (Top + Bottom) / 2, "h = " + MmText(In.H), AlignLeft, ColNote);
    const int RowX = top ? Top - 24 : Top - 20;
    SetPen(C, ColSilver, 1, TPenStyle::Dot);
    for (const int x : {Xr, Xc}) {
        C.MoveTo(x, RowX);
        C.LineTo(x, top ? SupportTop : Top);
    }
    if (Xc > Xr)
        DrawDimH(C, Xr, Xc, RowX, "x = " + MmText(In.NotchX));
    else
        DrawLabel(C, Xr + 8, RowX, "x = " + MmText(In.NotchX), AlignLeft, ColNote);

    // Values at the right.
    const int X = 590;
    DrawLabel(C, X, 70, EndText(In, Res), AlignLeft, ColNote);
    DrawLabel(C, X, 92, top ? "zasjek na gornjem rubu" : "zasjek na donjem rubu", AlignLeft,
              ColNote);
    DrawLabel(C, X, 114, "b_{ef} = " + FixStr(Res.NotchBef, 1) + " mm", AlignLeft, ColNote);
    if (!top && In.NotchI > 0)
        DrawLabel(C, X, 136, "i = " + FixStr(In.NotchI, 2), AlignLeft, ColNote);
    DrawLabel(C, X, 168, "~t_{d} = " + FixStr(Res.NotchTau, 3) + " N/mm^{2}", AlignLeft, ColShear);
    DrawLabel(C, X, 190, "k_{v} = " + FixStr(Res.NotchKv, 3), AlignLeft, ColBlack);
    DrawLabel(C, X, 212, "f_{v,d} = " + FixStr(Res.Fvd, 2) + " N/mm^{2}", AlignLeft, ColBlack);
}
