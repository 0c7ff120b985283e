// Figure 7: torsional shear stresses, largest along the longer side.
#include <algorithm>
#include <string>

#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/DrawStress.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

void DrawFigTorsion(TCanvas& C, int /*Width*/, int Height, const TTimberInput& In,
                    const TTimberRes& Res) {
    DrawTitle(C, FigureCaptions[7]);

    const TRect R = DrawTorsionSection(C, In, Res, 210, Height / 2 + 10, 190);
    const std::string Value = "~t_{tor,d} = " + FixStr(Res.TauTord, 3);
    if (In.H >= In.B) {
        // The longer sides stand upright: the diagram beside the section.
        DrawShearParabola(C, 560, R.Top, R.Bottom, 90, "uzduž duže stranice", Value);
    } else {
        // The longer sides lie top and bottom: the diagram lies on a base as
        // long as they are, level with the lower one.
        const int Left = 605 - R.Width() / 2;
        DrawShearParabolaFlat(C, Left, Left + R.Width(), R.Bottom, 90, "uzduž duže stranice", Value);
    }

    // The side ratio is always the longer over the shorter side.
    const double Ratio = std::max(In.H, In.B) / std::min(In.H, In.B);
    DrawLabel(C, 20, Height - 18,
              "h/b = " + FixStr(Ratio, 3) + ";   ~a = " + FixStr(Res.AlphaTor, 4) +
                  ";   k_{shape} = " + FixStr(Res.KShape, 3) +
                  ";   f_{v,d} = " + FixStr(Res.Fvd, 3) + " N/mm^{2}",
              AlignLeft, ColBlack);
}
