// A figure drawn into an Enhanced Metafile file for the Word report.
#include <cstdint>
#include <string_view>

#include "canvas/AtomicFile.h"
#include "canvas/EmfCanvas.h"
#include "canvas/FigureImage.h"
#include "canvas/QtFonts.h"
#include "word/WordTables.h"

namespace {

// Draws a figure on an in-memory canvas and writes the finished metafile to disk, either as a
// scratch file or as a file for the user. Program fonts are registered before Source draws. The
// caller owns the canvas and keeps it alive while it uses the returned bytes.
const std::vector<std::uint8_t>& DrawMetafile(TEmfCanvas& Canvas, int Figure, const TFigureSource& Source) {
    RegisterProgramFonts();
    Source.Draw(Canvas, FigureWidth, FigureHeight, Figure);
    return Canvas.Finish();
}

} // namespace

void SaveFigureMetafile(int Figure, const TFigureSource& Source, const std::string& FileName) {
    TEmfCanvas canvas(FigureWidth, FigureHeight);
    const std::vector<std::uint8_t>& bytes = DrawMetafile(canvas, Figure, Source);
    // The view carries its length, so zero bytes in the binary data do not cut it short.
    WriteScratchFile(FileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     "Nije moguće zapisati sliku u datoteku \"" + FileName + "\".");
}

void SaveFigureMetafileAtomically(int Figure, const TFigureSource& Source, const std::string& FileName) {
    TEmfCanvas canvas(FigureWidth, FigureHeight);
    DrawMetafile(canvas, Figure, Source);
    canvas.SaveToFile(FileName);
}
