// Figure 6: the parabolic shear stress from V_z over the section height.
#include <string>

#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/DrawStress.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

void DrawFigShear(TCanvas& C, int /*Width*/, int Height, const TTimberInput& In,
                  const TTimberRes& Res) {
    DrawTitle(C, FigureCaptions[6]);
    const int Cy = Height / 2 + 5;

    const TRect R = SectionRectWithDims(C, In, 200, Cy, 165, true);
    DrawSection(C, R, true, true, In, true);

    // The shear force a quarter of the width right of the centre line, down for V_z,d >= 0.
    const int Xa = (R.Left + R.Right) / 2 + (R.Right - R.Left) / 4;
    if (In.Vzd >= 0)
        DrawArrow(C, Xa, Cy - 40, Xa, Cy + 40, ColForce, 3);
    else
        DrawArrow(C, Xa, Cy + 40, Xa, Cy - 40, ColForce, 3);
    DrawLabel(C, Xa + 6, Cy - 46, "V_{z,d}", AlignLeft, ColForce);

    DrawGuideLine(C, R.Right + 60, 540, R.Top);
    DrawGuideLine(C, R.Right + 60, 540, R.Bottom);
    DrawShearParabola(C, 540, R.Top, R.Bottom, 105, "~t", "~t_{d,max} = " + FixStr(Res.TauD, 3));

    DrawLabel(C, 20, Height - 18,
              "b_{ef} = k_{cr} ~x b = " + FixStr(In.KCr * In.B, 1) +
                  " mm;    ~t_{d} = 1,5 ~x V_{z,d} / (b_{ef} ~x h);    " +
                  "f_{v,d} = " + FixStr(Res.Fvd, 3) + " N/mm^{2}",
              AlignLeft, ColBlack);
}
