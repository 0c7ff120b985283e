// The figure routines called by DrawFigure; each draws one figure on a cleared
// canvas of Width × Height (designed for 800 × 330).
#pragma once

#include "calc/TimberCalc.h"
#include "draw/Canvas.h"

void DrawFigActions(TCanvas& C, int Width, int Height, const TTimberInput& In, const TTimberRes& Res);
void DrawFigAxial(TCanvas& C, int Width, int Height, const TTimberInput& In, const TTimberRes& Res,
                  bool Compression);
void DrawFigTension90(TCanvas& C, int Width, int Height, const TTimberInput& In, const TTimberRes& Res);
void DrawFigBuckling(TCanvas& C, int Width, int Height, const TTimberInput& In, const TTimberRes& Res);
void DrawFigBending(TCanvas& C, int Width, int Height, const TTimberInput& In, const TTimberRes& Res);
void DrawFigShear(TCanvas& C, int Width, int Height, const TTimberInput& In, const TTimberRes& Res);
void DrawFigTorsion(TCanvas& C, int Width, int Height, const TTimberInput& In, const TTimberRes& Res);
void DrawFigCombined(TCanvas& C, int Width, int Height, const TTimberInput& In, const TTimberRes& Res,
                     bool Compression);
void DrawFigTorsionShear(TCanvas& C, int Width, int Height, const TTimberInput& In,
                         const TTimberRes& Res);
void DrawFigBearing(TCanvas& C, int Width, int Height, const TTimberInput& In, const TTimberRes& Res);
void DrawFigFire(TCanvas& C, int Width, int Height, const TTimberInput& In, const TTimberRes& Res);
void DrawFigDeflection(TCanvas& C, int Width, int Height, const TTimberInput& In,
                       const TTimberRes& Res);
void DrawFigSystem(TCanvas& C, int Width, int Height, const TTimberInput& In, const TTimberRes& Res);
// Beyond the simple beam in the loads mode: the figure of the system with
// the M_y and V_z diagrams of the worst case of check Check (its index among
// Res.Checks); false (nothing drawn) for a check
// without a case of its own (typed actions, the simple beam, fire,
// deflections).
bool DrawCheckCaseSystem(TCanvas& C, int Width, int Height, const TTimberInput& In,
                         const TTimberRes& Res, std::size_t Check);
void DrawFigNotch(TCanvas& C, int Width, int Height, const TTimberInput& In, const TTimberRes& Res);
void DrawFigLoads(TCanvas& C, int Width, int Height, const TTimberInput& In, const TTimberRes& Res);
