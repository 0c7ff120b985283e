// A figure rendered for the screen: 800 × 330, 24-bit colour, 96 dpi. The
// pixels are stored as RGB32 (no alpha): QPainter paints that format
// directly, where 3-byte pixels cost it about three times as long.
#pragma once

#include <QImage>

#include "calc/TimberCalc.h"

inline constexpr int FigureWidth = 800;
inline constexpr int FigureHeight = 330;

// A blank image of the figure size whose fonts scale as on a 96-dpi screen.
QImage NewFigureImage();
// DrawFigure of Figure for the records, on a new image.
QImage RenderFigureImage(int Figure, const TTimberInput& Input, const TTimberRes& Res);
