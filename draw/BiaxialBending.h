// Bending about both axes in the stress figures (5, 8 and 9).
#pragma once

#include "calc/TimberCalc.h"
#include "draw/Canvas.h"
#include "draw/DrawSections.h"

// With M_z,d the diagrams over the height show M_y,d alone; the stress field
// of both moments (and SigmaN, the axial stress with its sign) is shown on the
// section R: its neutral axis as a dash-dot line where it crosses the section,
// and one line, ending at x = Right on the baseline row Y, with the largest
// and the smallest corner stress. Nothing is drawn without M_z,d.
void DrawBiaxialBending(TCanvas& C, const TRect& R, const TTimberInput& In, const TTimberRes& Res,
                        double SigmaN, int Right, int Y);
