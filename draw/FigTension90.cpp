// Figure 2: tension perpendicular to the grain over the loaded length l_t,90.
#include <cmath>
#include <string>

#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

void DrawFigTension90(TCanvas& C, int /*Width*/, int /*Height*/, const TTimberInput& In,
                      const TTimberRes& Res) {
    DrawTitle(C, FigureCaptions[2]);

    const TRect S{150, 110, 560, 210};
    DrawMemberSide(C, S);

    // The loaded length is always 170 pixels; only its dimension carries l_t,90.
    // Six arrows on each face pull the faces apart.
    for (int i = 0; i <= 5; ++i) {
        const int X = 270 + (170 * i) / 5;
        DrawArrow(C, X, S.Top, X, S.Top - 38, ColForce, 2);
        DrawArrow(C, X, S.Bottom, X, S.Bottom + 38, ColForce, 2);
    }
    SetPen(C, ColForce, 1, TPenStyle::Solid);
    C.MoveTo(270, S.Top - 38);
    C.LineTo(440, S.Top - 38);
    C.MoveTo(270, S.Bottom + 38);
    C.LineTo(440, S.Bottom + 38);

    DrawLabel(C, 452, S.Top - 32, "F_{t,90,d} = " + FixStr(std::fabs(In.Ft90Force), 2) + " kN",
              AlignLeft, ColForce);
    DrawLabel(C, 452, S.Bottom + 32, "F_{t,90,d}", AlignLeft, ColForce);
    DrawDimH(C, 270, 440, S.Bottom + 62, "l_{t,90} = " + FixStr(In.Lt90, 0) + " mm");

    // Grain direction at the left.
    const int Y = (S.Top + S.Bottom) / 2;
    DrawArrow(C, 170, Y, 250, Y, ColNote, 1);
    DrawArrow(C, 250, Y, 170, Y, ColNote, 1);
    DrawLabel(C, 30, Y - 8, "smjer", AlignLeft, ColNote);
    DrawLabel(C, 30, Y + 8, "vlakanaca", AlignLeft, ColNote);

    // Values at the right.
    DrawLabel(C, 590, 140, "~s_{t,90,d} = " + FixStr(Res.SigmaT90d, 3) + " N/mm^{2}", AlignLeft,
              ColTensionLine);
    DrawLabel(C, 590, 162, "f_{t,90,d} = " + FixStr(Res.Ft90d, 3) + " N/mm^{2}", AlignLeft,
              ColBlack);
    DrawLabel(C, 590, 184, "b = " + FixStr(In.B, 0) + " mm", AlignLeft, ColNote);
}
