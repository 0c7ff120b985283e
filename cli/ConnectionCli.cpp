// The report tool's run of one connection (see cli/ConnectionCli.h).
#include "cli/ConnectionCli.h"

#include <filesystem>
#include <iostream>

#include "calc/ConnectionReport.h"
#include "calc/Error.h"
#include "canvas/AtomicFile.h"
#include "canvas/EmfCanvas.h"
#include "canvas/FigureImage.h"
#include "canvas/QtPainterCanvas.h"
#include "draw/FigConnection.h"
#include "tools/ProgramIo.h"
#include "input/ConnectionFile.h"
#include "input/ConnectionText.h"
#include "input/ReportText.h"
#include "tools/ConnectionJson.h"
#include "word/PdfExport.h"
#include "word/WordExport.h"

// The connection's figure in Dir as slika_spoj.png (screen) and slika_spoj.emf (report).
void WriteConnectionFigure(const TConnectionInput& In, const TConnectionRes& Res, const std::string& Dir) {
    std::error_code ec;
    // The error code is not examined: it only keeps this call from throwing, and the folder test
    // below decides, so a folder that already exists is accepted.
    std::filesystem::create_directories(Utf8Path(Dir), ec);
    if (!std::filesystem::is_directory(Utf8Path(Dir))) throw EError("Nije moguće napraviti mapu: " + Dir);
    const std::string stem = Dir + "/slika_spoj";
    QImage image = NewFigureImage();
    {
        // The block ends the canvas, and with it the painter it holds on the image, before the
        // image is saved.
        TQtPainterCanvas canvas(image);
        DrawConnectionFigure(canvas, FigureWidth, FigureHeight, In, Res);
    }
    SaveImageAtomically(image, stem + ".png", "PNG", "Nije moguće zapisati sliku: " + stem + ".png");
    // The metafile is drawn anew by the same routine at the same size, not converted from the
    // pixels.
    TEmfCanvas emf(FigureWidth, FigureHeight);
    DrawConnectionFigure(emf, FigureWidth, FigureHeight, In, Res);
    emf.SaveToFile(stem + ".emf");
}

// An empty path in Out skips that output. Files are written one after another, so a write that
// raises an error leaves the earlier ones in place.
bool RunConnectionCase(const std::string& Text, const TConnectionOutputs& Out) {
    const TConnectionInput in = ReadConnectionText(Text);
    TConnectionRes res;
    TReport lines;
    CalculateConnection(in, res, lines);
    const TConnectionFigures figures(in, res);
    if (!Out.Docx.empty()) ExportToDocxFile(lines, figures, Out.Docx);
    if (!Out.Pdf.empty()) ExportToPdfFile(lines, in.Element, figures, Out.Pdf);
    // The saved case is built from the parsed input, not copied from Text.
    if (!Out.SaveCase.empty())
        WriteFileAtomically(Out.SaveCase, WriteConnectionText(in), "Nije moguće spremiti datoteku: " + Out.SaveCase);
    if (!Out.Figures.empty()) WriteConnectionFigure(in, res, Out.Figures);
    // Results are printed after the files, so an export that raises an error ends the run before
    // this point.
    if (Out.Json) {
        std::cout << ConnectionJson(in, res).dump(2) << "\n";
    } else {
        for (const std::string& l : ReportMemoLines(lines, ConnectionCaptions)) std::cout << l << "\n";
        std::cout << "\n";
        for (const std::string& l : ConnectionResultLines(res)) std::cout << l << "\n";
    }
    // A failed check is a result, not an error: all requested output has been written by now, and
    // the caller turns false into exit status 1.
    return ConnectionPasses(res);
}
