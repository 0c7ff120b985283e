// The figures of a calculation (calc/Figures.h), drawn on any canvas.
#pragma once

#include <cstddef>

#include <array>
#include <cstdint>
#include <string>

#include "calc/TimberCalc.h"
#include "draw/Canvas.h"

// Captions of figures 0..FigureCount - 1, in inline markup; the figures' titles too.
// Figure 11 shows the bearing check, figure 12 the residual section in fire,
// figure 13 the deflections of the loads mode, 16 the loaded member.
extern const std::array<const char*, FigureCount> FigureCaptions;

// The text of a picture line read as a whole decimal number (an optional "+"
// in front); false when it is not one. The range is not checked here.
bool ReadFigureNumber(const std::string& Text, int& N);
// A number that has a figure and a caption: 0..FigureCount - 1.
inline bool IsFigureNumber(int N) { return N >= 0 && N < FigureCount; }

// Clears the canvas white, draws figure 0..FigureCount - 1 (any other number draws nothing)
// and a silver frame around (0, 0)-(Width, Height). The records are read
// only; in the loads mode the figures show the governing combination.
void DrawFigure(TCanvas& Canvas, int Width, int Height, int Figure, const TTimberInput& Input,
                const TTimberRes& Res);
// Beyond the simple beam in the loads mode: the static system with the M_y
// and V_z diagrams of the worst case of check Check (its index among
// Res.Checks), framed as DrawFigure frames; false, with the canvas only
// cleared, for a check without a case of its own.
bool DrawCheckCaseFigure(TCanvas& Canvas, int Width, int Height, const TTimberInput& Input,
                         const TTimberRes& Res, std::size_t Check);
// The figure of a check in fire: figure Figure (the figure of the same check
// at normal temperature) drawn for the residual section, the strengths and
// the actions in fire (FireCheckCase, calc/FireCheck.h), its title followed
// by " - požar R<t>". Without a residual section to check it
// draws figure 12, the section in fire.
void DrawFireCheckFigure(TCanvas& Canvas, int Width, int Height, int Figure,
                         const TTimberInput& Input, const TTimberRes& Res);
