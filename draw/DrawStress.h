// Linear and parabolic stress diagrams beside a section picture, and the legend.
// Stresses in N/mm², positive = tension (drawn to the right of the base line).
#pragma once

#include <limits>
#include <string>

#include "draw/Canvas.h"

TColor StressFillColor(double V);
TColor StressLineColor(double V);
// "+3,50", "0,00", "-3,50"
std::string SignedText(double V);
// A value text beside the end (X, Y) of a diagram line, on the side where the
// diagram lies; a text that would pass MaxX (the right end of the image, less
// a margin) is moved left so that it ends there.
inline constexpr int NoRightLimit = std::numeric_limits<int>::max();
void DrawStressValue(TCanvas& C, int X, int Y, double V, int MaxX = NoRightLimit);
void DrawStressBlock(TCanvas& C, int X0, int YTop, int YBottom, double VTop, double VBottom,
                     double Reference, int WidthPx, const std::string& Label,
                     bool ShowBottomValue, int MaxX = NoRightLimit);
void DrawShearParabola(TCanvas& C, int X0, int YTop, int YBottom, int WidthPx,
                       const std::string& Label, const std::string& ValueText);
// The same parabola lying on a horizontal base line at row Y0 from XLeft to
// XRight and rising HeightPx pixels at its middle: the distribution along a
// horizontal side. The value text stands above the peak, the label below
// the base line.
void DrawShearParabolaFlat(TCanvas& C, int XLeft, int XRight, int Y0, int HeightPx,
                           const std::string& Label, const std::string& ValueText);
void DrawStressLegend(TCanvas& C, int X, int Y);
