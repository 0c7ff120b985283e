// Linear and parabolic stress diagrams beside a section picture, and the legend.
// Stresses in N/mm², positive = tension (drawn to the right of the base line).
#pragma once

#include <string>

#include "draw/Canvas.h"

TColor StressFillColor(double V);
TColor StressLineColor(double V);
// "+3,50", "0,00", "-3,50"
std::string SignedText(double V);
void DrawStressValue(TCanvas& C, int X, int Y, double V);
void DrawStressBlock(TCanvas& C, int X0, int YTop, int YBottom, double VTop, double VBottom,
                     double Reference, int WidthPx, const std::string& Label,
                     bool ShowBottomValue);
void DrawShearParabola(TCanvas& C, int X0, int YTop, int YBottom, int WidthPx,
                       const std::string& Label, const std::string& ValueText);
void DrawStressLegend(TCanvas& C, int X, int Y);
