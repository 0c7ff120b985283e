// The cross-section painted as timber, the member side view and the section
// with the symbols of torsion.
#pragma once

#include "calc/TimberCalc.h"
#include "draw/Canvas.h"

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// The section scaled so that its longer side is Size pixels, centred on (Cx, Cy);
// neither side shorter than 12 pixels.
TRect SectionRect(const TTimberInput& Input, int Cx, int Cy, int Size);
// The section painted as timber, with its axes y and z and its dimension
// lines b and h when asked. With ClearOfLabels the centre lines stop between
// the outline and the dimension lines, and the text of b stands above the
// ticks of its dimension line, so no line runs through a text.
void DrawSection(TCanvas& C, const TRect& R, bool Axes, bool Dims, const TTimberInput& Input,
                 bool ClearOfLabels = false);
// How far left of the outline DrawSection's dimension of h reaches: the
// dimension line, the gap and the text "h = ..." in the current font.
int SectionDimsLeftReach(TCanvas& C, const TTimberInput& Input, bool ClearOfLabels);
// SectionRect centred on (Cx, Cy), moved right just so far that the text of
// h (DrawSection with dimensions) starts 4 px inside the image or more.
TRect SectionRectWithDims(TCanvas& C, const TTimberInput& Input, int Cx, int Cy, int Size,
                          bool ClearOfLabels);
void DrawMemberSide(TCanvas& C, const TRect& R);
TRect DrawTorsionSection(TCanvas& C, const TTimberInput& Input, const TTimberRes& Res, int Cx,
                         int Cy, int Size);
