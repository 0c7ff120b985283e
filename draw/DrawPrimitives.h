// Colour palette and the drawing primitives that every figure is built from:
// markup text, labels, arrows, dimension lines, guide lines and the title.
#pragma once

#include <string>

#include "draw/Canvas.h"

// clang-format off
inline constexpr TColor ColWood            = RGB(245, 215, 160);
inline constexpr TColor ColGrain           = RGB(200, 150, 90);
inline constexpr TColor ColNote            = RGB(80, 80, 80);
inline constexpr TColor ColForce           = RGB(176, 0, 0);
inline constexpr TColor ColMoment          = RGB(0, 64, 160);
inline constexpr TColor ColTorsion         = RGB(0, 120, 0);
inline constexpr TColor ColShear           = RGB(48, 128, 48);
inline constexpr TColor ColShearFill       = RGB(192, 240, 184);
inline constexpr TColor ColTensionFill     = RGB(255, 200, 200);
inline constexpr TColor ColTensionLine     = RGB(192, 48, 48);
inline constexpr TColor ColCompressionFill = RGB(168, 216, 255);
inline constexpr TColor ColCompressionLine = RGB(32, 96, 176);
inline constexpr TColor ColGrid            = RGB(224, 224, 224);
inline constexpr TColor ColMember          = RGB(160, 110, 58);
inline constexpr TColor ColBlack           = RGB(0, 0, 0);
inline constexpr TColor ColWhite           = RGB(255, 255, 255);
inline constexpr TColor ColSilver          = RGB(192, 192, 192);
inline constexpr TColor ColGrey            = RGB(128, 128, 128);
// clang-format on

// Alignment of DrawLabel: the text starts at, is centred on or ends at x.
inline constexpr int AlignLeft = 0;
inline constexpr int AlignCenter = 1;
inline constexpr int AlignRight = 2;

// Measures (and when Draw is set draws) a markup string with its top at Y;
// returns its width in pixels.
int MarkupTextOut(TCanvas& C, int X, int Y, const std::string& Text, bool Draw);
// A markup label centred vertically on Y, in Color; leaves the font colour black.
void DrawLabel(TCanvas& C, int X, int Y, const std::string& Text, int Align, TColor Color);
void SetPen(TCanvas& C, TColor Color, int Width, TPenStyle Style);
// Line from the tail (X1, Y1) to the tip (X2, Y2) with a filled head.
void DrawArrow(TCanvas& C, int X1, int Y1, int X2, int Y2, TColor Color, int Width);
// Double-headed moment vector.
void DrawMomentArrow(TCanvas& C, int X1, int Y1, int X2, int Y2, TColor Color);
// Elliptic arc of 41 points from StartDeg to EndDeg (counter-clockwise on screen), head at the end.
void DrawArcArrow(TCanvas& C, int Cx, int Cy, int Rx, int Ry, double StartDeg, double EndDeg,
                  TColor Color, int Width);
// Dimension lines with ticks at both ends (6 px out from the line on the
// text's side). The text of DrawDimH is centred TextRise above the line, that
// of DrawDimV ends TextGap left of it.
inline constexpr int DimTextRise = 10;
inline constexpr int DimTextGap = 6;
void DrawDimH(TCanvas& C, int X1, int X2, int Y, const std::string& Text,
              int TextRise = DimTextRise);
void DrawDimV(TCanvas& C, int X, int Y1, int Y2, const std::string& Text,
              int TextGap = DimTextGap);
void DrawGuideLine(TCanvas& C, int X1, int X2, int Y);
void DrawTitle(TCanvas& C, const std::string& Text);
// The canvas cleared white, with the figures' text font (Arial 9, black).
void ClearFigure(TCanvas& C, int Width, int Height);
// A support as a silver block from (L, T) to (R, B), hatched by lines 10 px
// apart that rise Rise px across its height.
void DrawHatchedSupport(TCanvas& C, int L, int T, int R, int B, int Rise);
// A pinned support of the static system: a white triangle with its tip at
// (X, Top), 13 px high, on a ground line.
void DrawPinSupport(TCanvas& C, int X, int Top);
// The fixed end of a cantilever at X, centred on the beam's axis Y: a wall
// with hatching left of X.
void DrawFixedEnd(TCanvas& C, int X, int Y);

// Number of positions From, From + Step, ... that lie below To (Step > 0):
// the bound of every loop over a pixel range. Capped at MaxPixelSteps, more
// than any drawable range holds (pixels from RoundPx lie within ±10^6), so a
// huge range cannot make a loop run for long.
inline constexpr int MaxPixelSteps = 400000;
int PixelSteps(int From, int To, int Step);
