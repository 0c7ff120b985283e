// Figures 1 and 3: pure tension or pure compression parallel to the grain.
#include <cmath>
#include <string>

#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/DrawStress.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

void DrawFigAxial(TCanvas& C, int Width, int Height, const TTimberInput& In,
                  const TTimberRes& Res, bool Compression) {
    DrawTitle(C, FigureCaptions[Compression ? 3 : 1]);
    const int Cy = Height / 2 + 10;

    // Side view with the forces at both ends.
    const TRect S{70, Cy - 30, 280, Cy + 30};
    DrawMemberSide(C, S);
    if (Compression) {
        DrawArrow(C, S.Right + 55, Cy, S.Right + 2, Cy, ColForce, 3);
        DrawArrow(C, S.Left - 55, Cy, S.Left - 2, Cy, ColForce, 3);
    } else {
        DrawArrow(C, S.Right, Cy, S.Right + 55, Cy, ColForce, 3);
        DrawArrow(C, S.Left, Cy, S.Left - 55, Cy, ColForce, 3);
    }
    DrawLabel(C, (S.Left + S.Right) / 2, S.Bottom + 22, "N_{d} = " + FixStr(In.Nd, 2) + " kN",
              AlignCenter, ColForce);

    // Grain direction: a double-headed arrow above the side view.
    const int Y = S.Top - 16;
    DrawArrow(C, 130, Y, 220, Y, ColNote, 1);
    DrawArrow(C, 220, Y, 130, Y, ColNote, 1);
    DrawLabel(C, 175, S.Top - 30, "smjer vlakanaca", AlignCenter, ColNote);

    // The section and its uniform stress block, always the full 50 pixels wide.
    const TRect R = SectionRectWithDims(C, In, 520, Cy, 140, true);
    DrawSection(C, R, false, true, In, true);
    DrawGuideLine(C, R.Right + 4, 690, R.Top);
    DrawGuideLine(C, R.Right + 4, 690, R.Bottom);
    const double V = Compression ? -Res.SigmaC0d : Res.SigmaT0d;
    const char* Label = Compression ? "~s_{c,0,d}" : "~s_{t,0,d}";
    DrawStressBlock(C, 690, R.Top, R.Bottom, V, V, std::fabs(V), 50, Label, false, Width - 4);

    DrawStressLegend(C, 20, Height - 18);
}
