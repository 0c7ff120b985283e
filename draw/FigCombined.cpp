// Figures 8 and 9: axial stress plus bending stress gives the resulting stress,
// three diagrams on one common scale.
#include <algorithm>
#include <cmath>
#include <string>

#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/DrawStress.h"
#include "draw/FigCommon.h"
#include "draw/TimberDraw.h"

void DrawFigCombined(TCanvas& C, int /*Width*/, int Height, const TTimberInput& In,
                     const TTimberRes& Res, bool Compression) {
    DrawTitle(C, FigureCaptions[Compression ? 9 : 8]);
    const int Cy = Height / 2 + 15;

    const TRect R = SectionRect(In, 150, Cy, 140);
    DrawSection(C, R, false, true, In);

    const double SigmaN = Compression ? -Res.SigmaC0d : Res.SigmaT0d;
    const char* LabelN = Compression ? "~s_{c,0,d}" : "~s_{t,0,d}";
    const double SigmaM = BendingStressBottom(In, Res);
    // The largest of the three diagrams is the full 55 pixels wide.
    const double Reference = std::max({std::fabs(SigmaN), std::fabs(SigmaM),
                                       std::fabs(SigmaN - SigmaM), std::fabs(SigmaN + SigmaM)});

    DrawGuideLine(C, R.Right + 4, 680, R.Top);
    DrawGuideLine(C, R.Right + 4, 680, R.Bottom);
    DrawStressBlock(C, 300, R.Top, R.Bottom, SigmaN, SigmaN, Reference, 55, LabelN, false);
    DrawStressBlock(C, 490, R.Top, R.Bottom, -SigmaM, SigmaM, Reference, 55, "~s_{m,y,d}", true);
    DrawStressBlock(C, 680, R.Top, R.Bottom, SigmaN - SigmaM, SigmaN + SigmaM, Reference, 55,
                    "~s_{uk}", true);

    C.SetFontSize(18);
    C.SetFontBold(true);
    DrawLabel(C, 395, Cy, "+", AlignCenter, ColBlack);
    DrawLabel(C, 585, Cy, "=", AlignCenter, ColBlack);
    C.SetFontSize(9);
    C.SetFontBold(false);

    DrawStressLegend(C, 20, Height - 18);
}
