// Figure 0: the cross-section and all given design actions on a side view of the member.
#include <algorithm>
#include <cmath>
#include <string>

#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

namespace {

// A left-aligned label at X, moved left where it would pass the right edge
// of the image, so large values stay whole.
void DrawLabelInside(TCanvas& C, int Width, int X, int Y, const std::string& Text, TColor Color) {
    const int W = MarkupTextOut(C, 0, 0, Text, false);
    DrawLabel(C, std::min(X, Width - 4 - W), Y, Text, AlignLeft, Color);
}

} // namespace

void DrawFigActions(TCanvas& C, int Width, int Height, const TTimberInput& In,
                    const TTimberRes& /*Res*/) {
    DrawTitle(C, FigureCaptions[0]);
    const int Cy = Height / 2 + 5;

    // The section to scale, with its material and area underneath. Centred on
    // x = 160 unless the text of h would then pass the left edge of the image
    // (a wide section, a long number): then moved right just enough.
    const TRect R = SectionRectWithDims(C, In, 160, Cy, 170, true);
    DrawSection(C, R, true, true, In, true);
    DrawLabel(C, (R.Left + R.Right) / 2, Height - 18,
              In.Material.Name + ",   A = " + NumStr(In.B * In.H) + " mm^{2}", AlignCenter,
              ColBlack);

    // Side view of the member with its axis x.
    const TRect S{410, Cy - 26, 640, Cy + 26};
    DrawMemberSide(C, S);
    SetPen(C, ColNote, 1, TPenStyle::DashDot);
    C.MoveTo(S.Left - 75, Cy);
    C.LineTo(S.Right + 85, Cy);
    DrawLabel(C, S.Right + 88, Cy - 9, "x", AlignLeft, ColNote);
    const int Xm = (S.Left + S.Right) / 2;

    // Each action only when given; the signs of the input set the directions.
    if (In.Nd > 0) { // tension pulls away from both ends
        DrawArrow(C, S.Right, Cy, S.Right + 62, Cy, ColForce, 2);
        DrawArrow(C, S.Left, Cy, S.Left - 62, Cy, ColForce, 2);
    } else if (In.Nd < 0) { // compression pushes on both ends
        DrawArrow(C, S.Right + 62, Cy, S.Right + 2, Cy, ColForce, 2);
        DrawArrow(C, S.Left - 62, Cy, S.Left - 2, Cy, ColForce, 2);
    }
    // Beside the arrow; below the moment arc when there is one, which would
    // otherwise run through the text.
    if (In.Nd != 0)
        DrawLabelInside(C, Width, S.Right + 6, In.Myd != 0 ? Cy + 46 : Cy + 15,
                        "N_{d} = " + FixStr(In.Nd, 2) + " kN", ColForce);

    if (In.Myd != 0) {
        if (In.Myd > 0) {
            DrawArcArrow(C, S.Right, Cy, 40, 40, -65, 65, ColMoment, 2);
            DrawArcArrow(C, S.Left, Cy, 40, 40, 245, 115, ColMoment, 2);
        } else if (In.Myd < 0) {
            DrawArcArrow(C, S.Right, Cy, 40, 40, 65, -65, ColMoment, 2);
            DrawArcArrow(C, S.Left, Cy, 40, 40, 115, 245, ColMoment, 2);
        }
        DrawLabelInside(C, Width, S.Right + 20, Cy - 46, "M_{y,d} = " + FixStr(In.Myd, 2) + " kNm",
                        ColMoment);
    }

    if (In.Vzd != 0) {
        if (In.Vzd > 0)
            DrawArrow(C, Xm, S.Top - 58, Xm, S.Top - 3, ColForce, 2);
        else if (In.Vzd < 0)
            DrawArrow(C, Xm, S.Top - 3, Xm, S.Top - 58, ColForce, 2);
        DrawLabelInside(C, Width, Xm + 8, S.Top - 46, "V_{z,d} = " + FixStr(In.Vzd, 2) + " kN",
                        ColForce);
    }

    if (In.Td != 0) {
        if (In.Td > 0)
            DrawMomentArrow(C, Xm - 70, S.Bottom + 42, Xm + 30, S.Bottom + 42, ColTorsion);
        else if (In.Td < 0)
            DrawMomentArrow(C, Xm + 30, S.Bottom + 42, Xm - 70, S.Bottom + 42, ColTorsion);
        DrawLabelInside(C, Width, Xm + 40, S.Bottom + 42, "T_{d} = " + FixStr(In.Td, 2) + " kNm",
                        ColTorsion);
    }

    // Bending about z and shear along y act in the plane of the section's
    // width; the side view does not show that plane, so their values stand
    // in one line above that of F_t,90,d.
    if (In.Mzd != 0 || In.Vyd != 0)
        DrawLabelInside(C, Width, S.Left - 70, Height - 40,
                        "M_{z,d} = " + FixStr(In.Mzd, 2) + " kNm;   V_{y,d} = " + FixStr(In.Vyd, 2) +
                            " kN",
                        ColMoment);

    if (In.Ft90Force != 0)
        DrawLabel(C, S.Left - 70, Height - 18,
                  "F_{t,90,d} = " + FixStr(std::fabs(In.Ft90Force), 2) +
                      " kN  (vlak okomito na vlakanca, l_{t,90} = " + FixStr(In.Lt90, 0) + " mm)",
                  AlignLeft, ColForce);
}
