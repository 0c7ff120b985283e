// The screen canvas: the painter canvas on the window's QImage.
#pragma once

#include "canvas/QtPainterCanvas.h"

using TQtImageCanvas = TQtPainterCanvas;
