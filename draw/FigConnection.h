// The figure of a connection: the side member in side view with the
// fasteners, their spacings and distances dimensioned and the force at its
// angle to the grain, and beside it the section through the joint with the
// thickness of each layer.
#pragma once

#include <array>

#include "calc/Connection.h"
#include "draw/Canvas.h"

// The figure's title and the report's caption.
inline constexpr const char* ConnectionCaption = "Spoj: raspored spajala, razmaci i sila";
// The captions of the connection's figures by number (TConnectionFigure).
inline constexpr std::array<const char*, ConnectionFigureCount> ConnectionCaptions = {ConnectionCaption};

// Clears the canvas white, draws the figure (designed for 800 × 330) and a
// silver frame. The records are read only and validated nowhere: any value
// draws (the counts of fasteners drawn are capped).
void DrawConnectionFigure(TCanvas& C, int Width, int Height, const TConnectionInput& In,
                          const TConnectionRes& Res);
