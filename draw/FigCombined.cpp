// Figures 8 and 9: axial stress plus bending stress gives the resulting stress,
// three diagrams on one common scale.
#include <algorithm>
#include <cmath>
#include <string>

#include "draw/BiaxialBending.h"
#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/DrawStress.h"
#include "draw/FigCommon.h"
#include "draw/TimberDraw.h"

void DrawFigCombined(TCanvas& C, int Width, int Height, const TTimberInput& In,
                     const TTimberRes& Res, bool Compression) {
    DrawTitle(C, FigureCaptions[Compression ? 9 : 8]);
    const int Cy = Height / 2 + 15;

    const TRect R = SectionRectWithDims(C, In, 150, Cy, 140, true);
    DrawSection(C, R, false, true, In, true);

    const double SigmaN = Compression ? -Res.SigmaC0d : Res.SigmaT0d;
    const char* LabelN = Compression ? "~s_{c,0,d}" : "~s_{t,0,d}";
    const double SigmaM = BendingStressBottom(In, Res);
    // The largest of the three diagrams is the full 55 pixels wide.
    const double Reference = std::max({std::fabs(SigmaN), std::fabs(SigmaM),
                                       std::fabs(SigmaN - SigmaM), std::fabs(SigmaN + SigmaM)});

    DrawGuideLine(C, R.Right + 4, 680, R.Top);
    DrawGuideLine(C, R.Right + 4, 680, R.Bottom);
    const int MaxX = Width - 4;
    DrawStressBlock(C, 300, R.Top, R.Bottom, SigmaN, SigmaN, Reference, 55, LabelN, false, MaxX);
    DrawStressBlock(C, 490, R.Top, R.Bottom, -SigmaM, SigmaM, Reference, 55, "~s_{m,y,d}", true,
                    MaxX);
    DrawStressBlock(C, 680, R.Top, R.Bottom, SigmaN - SigmaM, SigmaN + SigmaM, Reference, 55,
                    "~s_{uk}", true, MaxX);

    // The operators stand between the diagrams on the section's centre line.
    // A thin section brings the value texts of the upper and lower edge up to
    // that line, where they would run into the operators: these then stand
    // below the lower value texts instead.
    const int Hv = C.TextHeight(u"Ag");
    C.SetFontSize(18);
    C.SetFontBold(true);
    const int Ho = C.TextHeight(u"Ag");
    const int TopValuesEnd = R.Top - 9 - Hv / 2 + Hv + 3;
    const int BottomValuesStart = R.Bottom + 10 - Hv / 2;
    int OpY = Cy;
    if (OpY - Ho / 2 < TopValuesEnd || OpY - Ho / 2 + Ho > BottomValuesStart)
        OpY = BottomValuesStart + Hv + 3 + Ho / 2 + 2;
    DrawLabel(C, 395, OpY, "+", AlignCenter, ColBlack);
    DrawLabel(C, 585, OpY, "=", AlignCenter, ColBlack);
    C.SetFontSize(9);
    C.SetFontBold(false);

    DrawStressLegend(C, 20, Height - 18);
    DrawBiaxialBending(C, R, In, Res, SigmaN, Width - 4, Height - 18);
}
