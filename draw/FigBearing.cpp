// Figure 11: the end of the member on its support in side view, the contact
// length l, the extensions e_1 and e_2 actually used, l_ef and the uniform
// compressive stress block over l_ef. The contact length is always 200
// pixels and 30 mm of extension 40 pixels; the dimensions carry the values.
#include <algorithm>
#include <cmath>
#include <string>

#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/Pixel.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

namespace {
// A length in mm: whole millimetres without decimals, otherwise one decimal.
std::string MmText(double V) {
    return FixStr(V, std::isfinite(V) && V == std::round(V) ? 0 : 1) + " mm";
}

// Pixels of an extension: 40 for 30 mm, proportionally less, 0 for none.
int ExtensionPx(double E) {
    if (!(E > 0)) return 0;
    return RoundPx(std::min(E, 30.0) * 40 / 30);
}
} // namespace

void DrawFigBearing(TCanvas& C, int /*Width*/, int /*Height*/, const TTimberInput& In,
                    const TTimberRes& Res) {
    DrawTitle(C, FigureCaptions[11]);

    // Horizontal layout: the member's end at X0, the distance a (70 pixels
    // when longer than 30 mm), the contact, the member running on to the right.
    const int X0 = 110;
    const int APx = !(In.BearingA > 0) ? 0 : (In.BearingA <= 30 ? ExtensionPx(In.BearingA) : 70);
    const int E1Px = std::min(ExtensionPx(Res.BearingE1), APx);
    const int E2Px = ExtensionPx(Res.BearingE2);
    const int Xs = X0 + APx, Xe = Xs + 200;
    const int Xl = Xs - E1Px, Xr = Xe + E2Px; // l_ef
    const int XEnd = Xe + 110;

    // Rows: member, stress block, support, then three rows of dimensions.
    const int MemberTop = 92, MemberBottom = 148, BlockBottom = 172, SupportBottom = 200;
    const int RowL = 226, RowE = 258, RowLef = 292;

    // Guides from the ends of l_ef down to its dimension.
    SetPen(C, ColSilver, 1, TPenStyle::Dot);
    for (const int x : {Xl, Xr}) {
        C.MoveTo(x, BlockBottom);
        C.LineTo(x, RowLef);
    }

    DrawMemberSide(C, TRect{X0, MemberTop, XEnd, MemberBottom});

    // The support: under the contact, or under the whole member when continuous.
    const int SupL = In.ContinuousSupport ? X0 : Xs;
    const int SupR = In.ContinuousSupport ? XEnd : Xe;
    DrawHatchedSupport(C, SupL, BlockBottom, SupR, SupportBottom, 30);

    // The stress block over l_ef, with arrows pushing up into the member.
    C.SetBrushColor(ColCompressionFill);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColCompressionLine, 1, TPenStyle::Solid);
    C.Rectangle(Xl, MemberBottom, Xr, BlockBottom);
    const int arrows = PixelSteps(Xl + 8, Xr - 4, 16);
    for (int k = 0; k < arrows; ++k) {
        const int x = Xl + 8 + 16 * k;
        DrawArrow(C, x, BlockBottom - 2, x, MemberBottom + 2, ColCompressionLine, 1);
    }
    C.SetBrushStyle(TBrushStyle::Clear);

    // The force over the contact.
    const int Xm = (Xs + Xe) / 2;
    DrawArrow(C, Xm, 44, Xm, MemberTop - 2, ColForce, 3);
    DrawLabel(C, Xm + 10, 56, "F_{c,90,d} = " + FixStr(std::fabs(In.Fc90Force), 2) + " kN",
              AlignLeft, ColForce);

    // Dimensions; the short ones (a, e_1, e_2) carry their text beside them,
    // on the outer side, so that it never crosses a tick or a guide.
    if (APx > 0) {
        DrawDimH(C, X0, Xs, RowL, "");
        DrawLabel(C, X0 - 10, RowL, "a = " + MmText(In.BearingA), AlignRight, ColNote);
    }
    DrawDimH(C, Xs, Xe, RowL, "l = " + MmText(In.BearingL));
    if (E1Px > 0) {
        DrawDimH(C, Xl, Xs, RowE, "");
        DrawLabel(C, Xl - 10, RowE, "e_{1} = " + MmText(Res.BearingE1), AlignRight, ColNote);
    }
    if (E2Px > 0) {
        DrawDimH(C, Xe, Xr, RowE, "");
        DrawLabel(C, Xr + 10, RowE, "e_{2} = " + MmText(Res.BearingE2), AlignLeft, ColNote);
    }
    DrawDimH(C, Xl, Xr, RowLef, "l_{ef} = " + MmText(Res.BearingLef));

    // Values at the right.
    const int X = 520;
    DrawLabel(C, X, 70, "b ~* h = " + FixStr(In.B, 0) + " ~* " + FixStr(In.H, 0) + " mm", AlignLeft,
              ColNote);
    DrawLabel(C, X, 92,
              In.BearingL1 > 0 ? "l_{1} = " + MmText(In.BearingL1)
                               : std::string("l_{1} = 0 (nema susjednog ležaja)"),
              AlignLeft, ColNote);
    DrawLabel(C, X, 114, In.ContinuousSupport ? "kontinuirani ležaj" : "diskretni ležaj",
              AlignLeft, ColNote);
    DrawLabel(C, X, 146, "A_{ef} = b ~x l_{ef} = " + NumStr(Res.BearingAef) + " mm^{2}", AlignLeft,
              ColBlack);
    DrawLabel(C, X, 168, "~s_{c,90,d} = " + FixStr(Res.SigmaC90d, 2) + " N/mm^{2}", AlignLeft,
              ColCompressionLine);
    DrawLabel(C, X, 190, "f_{c,90,d} = " + FixStr(Res.Fc90d, 2) + " N/mm^{2}", AlignLeft, ColBlack);
    DrawLabel(C, X, 212, "k_{c,90} = " + FixStr(Res.Kc90, 2), AlignLeft, ColBlack);
}
