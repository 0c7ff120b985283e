// Figures rendered into images for the screen.
#include "canvas/FigureImage.h"

#include "canvas/QtPainterCanvas.h"
#include "draw/TimberDraw.h"

// Builds each figure on its own fresh white image, painted through a canvas that lives only while
// drawing.
QImage NewFigureImage() {
    QImage image(FigureWidth, FigureHeight, QImage::Format_RGB32);
    // 96 / 0.0254 m = 3779.5, rounded up.
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    // QImage leaves new pixels uninitialised.
    image.fill(Qt::white);
    return image;
}

QImage RenderFigureImage(int Figure, const TTimberInput& Input, const TTimberRes& Res) {
    QImage image = NewFigureImage();
    {
        // The inner scope ends the painter before its image is returned.
        TQtPainterCanvas canvas(image);
        DrawFigure(canvas, FigureWidth, FigureHeight, Figure, Input, Res);
    }
    return image;
}
