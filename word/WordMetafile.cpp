// A figure drawn into an Enhanced Metafile file for the Word report.
#include "canvas/EmfCanvas.h"
#include "canvas/FigureImage.h"
#include "canvas/QtFonts.h"
#include "draw/TimberDraw.h"
#include "word/WordTables.h"

void SaveFigureMetafile(int Figure, const TTimberInput& Input, const TTimberRes& Res,
                        const std::string& FileName) {
    RegisterProgramFonts();
    TEmfCanvas canvas(FigureWidth, FigureHeight);
    DrawFigure(canvas, FigureWidth, FigureHeight, Figure, Input, Res);
    canvas.SaveToFile(FileName);
}
