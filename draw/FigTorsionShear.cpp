// Figure 10: torsion combined with shear from V_z.
#include <string>

#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/DrawStress.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

void DrawFigTorsionShear(TCanvas& C, int /*Width*/, int Height, const TTimberInput& In,
                         const TTimberRes& Res) {
    DrawTitle(C, FigureCaptions[10]);
    const int Cy = Height / 2 + 10;

    const TRect R = DrawTorsionSection(C, In, Res, 170, Cy, 170);
    DrawShearParabola(C, 420, R.Top, R.Bottom, 80, "~t od V_{z}",
                      "~t_{d} = " + FixStr(Res.TauD, 3));

    DrawLabel(C, 610, Cy - 45, "~t_{tor,d} = " + FixStr(Res.TauTord, 3) + " N/mm^{2}", AlignLeft,
              ColTorsion);
    DrawLabel(C, 610, Cy - 22, "~t_{d} = " + FixStr(Res.TauD, 3) + " N/mm^{2}", AlignLeft,
              ColShear);
    DrawLabel(C, 610, Cy + 1, "k_{shape} = " + FixStr(Res.KShape, 3), AlignLeft, ColBlack);
    DrawLabel(C, 610, Cy + 24, "f_{v,d} = " + FixStr(Res.Fvd, 3) + " N/mm^{2}", AlignLeft,
              ColBlack);

    // The torsional stress is largest at the middles of the longer sides, the
    // shear stress from V_z along the neutral axis: both at the middles of the
    // upright sides when h ≥ b, apart when the section is wider than high.
    DrawLabel(
        C, 20, Height - 18,
        In.H >= In.B
            ? "Najveća naprezanja od T i V_{z} djeluju u blizini sredine bočnih stranica presjeka."
            : "Najveće naprezanje od T djeluje u blizini sredine gornje i donje stranice, a od "
              "V_{z} na neutralnoj osi presjeka.",
        AlignLeft, ColNote);
}
