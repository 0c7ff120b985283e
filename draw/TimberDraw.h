// The eleven diagrams of a calculation, drawn on any canvas.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calc/TimberCalc.h"
#include "draw/Canvas.h"

// Captions of figures 0..12, in inline markup; the figures' titles too.
// Figure 11 shows the bearing check, figure 12 the residual section in fire.
extern const std::array<const char*, 13> FigureCaptions;
inline constexpr int FigureCount = 13;

// The text of a picture line read as a whole decimal number (an optional "+"
// in front); false when it is not one. The range is not checked here.
bool ReadFigureNumber(const std::string& Text, int& N);
// A number that has a figure and a caption: 0..12.
inline bool IsFigureNumber(int N) { return N >= 0 && N < FigureCount; }

// Clears the canvas white, draws figure 0..12 (any other number draws nothing)
// and a silver frame around (0, 0)-(Width, Height). The records are read only.
void DrawFigure(TCanvas& Canvas, int Width, int Height, int Figure, const TTimberInput& Input,
                const TTimberRes& Res);
