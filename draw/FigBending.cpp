// Figure 5: normal stresses from bending, a triangle pair crossing zero at the neutral axis.
#include <cmath>
#include <string>

#include "draw/BiaxialBending.h"
#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/DrawStress.h"
#include "draw/FigCommon.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

// Draws the section and, level with its edges, the linear bending stress diagram; the section's
// rectangle sets the rows for all later parts, so it comes first.
void DrawFigBending(TCanvas& C, int Width, int Height, const TTimberInput& In,
                    const TTimberRes& Res) {
    DrawTitle(C, FigureCaptions[5]);
    const int Cy = Height / 2 + 5;

    const TRect R = SectionRectWithDims(C, In, 200, Cy, 165, true);
    DrawSection(C, R, true, true, In, true);
    DrawGuideLine(C, R.Right + 60, 660, R.Top);
    DrawGuideLine(C, R.Right + 60, 660, R.Bottom);

    const double SigmaM = BendingStressBottom(In, Res);
    // Both edges have the same magnitude, so each gets the full 105 pixels: for SigmaM = 8 the top
    // reaches left to 455, the bottom right to 665.
    DrawStressBlock(C, 560, R.Top, R.Bottom, -SigmaM, SigmaM, std::fabs(SigmaM), 105, "~s_{m,y,d}",
                    true, Width - 4);

    // Opposite edge values cross zero at mid-height, hence Cy.
    SetPen(C, ColNote, 1, TPenStyle::DashDot);
    C.MoveTo(440, Cy);
    C.LineTo(680, Cy);
    DrawLabel(C, 684, Cy, "n.o.", AlignLeft, ColNote);

    DrawLabel(C, 20, Height - 18,
              "M_{y,d} = " + FixStr(In.Myd, 2) + " kNm;   W_{y} = " + NumStr(Res.Wy) + " mm^{3}",
              AlignLeft, ColBlack);
    DrawStressLegend(C, Width - 330, Height - 18);
    // The axial stress is 0 in pure bending; the row at Height - 18 is already taken by the moment
    // text and legend.
    DrawBiaxialBending(C, R, In, Res, 0, Width - 4, Height - 40);
}
