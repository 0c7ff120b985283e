// Tables and figures of the Word report.
#include "word/WordTables.h"

#include <QCoreApplication>

#include "calc/Error.h"
#include "draw/TimberDraw.h"
#include "word/WordFormat.h"

namespace {

// Turns row texts into a Word table, and a picture line into an inserted metafile with its
// caption. Both write at the Selection and leave it at the end of the document for the next
// element. Figure numbering and the list of working files live in TExportFigures and carry over
// from one figure to the next.
constexpr int HeaderShading = 15263976; // grey 232, 232, 232
constexpr double PictureWidth = 450;    // points

// Throws for text that is no number and for a number Source does not have, so a bad picture line
// changes neither the counter nor the document.
int ParseFigureNumber(const std::string& Text, const TFigureSource& Source) {
    int value = 0;
    if (!ReadFigureNumber(Text, value)) throw EError("'" + Text + "' nije ispravan cijeli broj.");
    if (!Source.HasFigure(value))
        throw EError("Slika " + std::to_string(value) + " ne postoji.");
    return value;
}

} // namespace

std::vector<std::string> SplitCells(const std::string& Row) {
    std::vector<std::string> cells;
    std::size_t i = 0;
    while (i < Row.size()) {
        std::size_t end = i;
        while (end < Row.size() && Row[end] != '\t' && Row[end] != '\r' && Row[end] != '\n') ++end;
        cells.push_back(Row.substr(i, end - i));
        if (end == Row.size()) break; // the last cell, not ended by a separator
        // CR LF counts as one separator, otherwise it would add an empty cell. "a\tb\r\n" gives
        // "a" and "b": i becomes 5, the size, and the loop ends.
        i = end + (Row[end] == '\r' && end + 1 < Row.size() && Row[end + 1] == '\n' ? 2 : 1);
    }
    return cells;
}

void WriteTable(TWordDocument& Document, TWordSelection& Selection,
                const std::vector<std::string>& Rows, bool KeepWithNext, const std::vector<bool>& Wraps) {
    std::vector<std::vector<std::string>> cells;
    cells.reserve(Rows.size());
    // Starts at one so that a block of empty rows still asks for a valid table.
    std::size_t columns = 1;
    for (const std::string& row : Rows) {
        cells.push_back(SplitCells(row));
        if (cells.back().size() > columns) columns = cells.back().size();
    }

    FormatParagraph(Selection, "TB");
    const std::unique_ptr<TWordRange> at = Selection.Range();
    const std::unique_ptr<TWordTable> table =
        Document.AddTable(*at, static_cast<int>(Rows.size()), static_cast<int>(columns));
    table->SetBordersEnable(true);
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            table->CellRange(static_cast<int>(r + 1), static_cast<int>(c + 1))->Select();
            // Text then goes in at the start of the cell instead of over a selected cell. Rows
            // shorter than the widest leave their last cells empty.
            Selection.Collapse(WordCollapseStart);
            WriteRuns(Selection, cells[r][c], r == 0);
        }

    // The header row's looks are not worth failing the report for.
    try {
        // A call that throws skips the rest of this block only; the page-break settings below are
        // still tried.
        table->SetRowShading(1, HeaderShading);
        table->SetRowHeadingFormat(1, true);
        table->AutoFitBehavior(WordAutoFitContent);
        for (std::size_t c = 0; c < Wraps.size() && c < columns; ++c)
            if (!Wraps[c]) table->SetColumnWordWrap(static_cast<int>(c + 1), false);
    } catch (...) {
    }
    // Nor is where the pages break.
    try {
        table->SetAllowBreakAcrossPages(false);
        const int rows = static_cast<int>(Rows.size());
        // With 15 rows, rows 1 to 14 are tied to the next one; with 16, none are. The last row
        // depends on KeepWithNext alone.
        if (Rows.size() <= ShortTableRows)
            for (int r = 1; r < rows; ++r) table->SetRowKeepWithNext(r, true);
        if (KeepWithNext) table->SetRowKeepWithNext(rows, true);
    } catch (...) {
    }
    Selection.EndKey(WordStory);
}

void InsertFigure(TWordSelection& Selection, const std::string& Text, const TFigureSource& Source,
                  TExportFigures& Figures) {
    const int figure = ParseFigureNumber(Text, Source);
    // Raised before the name is built, as both the file name and the caption use the new value.
    ++Figures.FigureCounter;
    const std::string fileName = Figures.TempFolder + "drvo_slika_" +
                                 std::to_string(QCoreApplication::applicationPid()) + "_" +
                                 std::to_string(Figures.FigureCounter) + ".emf";
    Figures.SaveFigure(figure, Source, fileName);
    // Listed before Word is asked to insert it, so the file is still deleted if the insertion
    // throws.
    Figures.TempFiles.push_back(fileName);

    const std::unique_ptr<TWordInlineShape> shape = Selection.AddPicture(fileName, false, true);
    // Locked before the width is set so that the height follows: 800 × 330 at 450 pt wide becomes
    // about 186 pt high.
    shape->SetLockAspectRatio(WordTrue);
    shape->SetWidth(PictureWidth);
    Selection.EndKey(WordStory);
    Selection.TypeParagraph();

    FormatParagraph(Selection, "CP");
    // With FigureCounter 8, ChapterFirst 7 and prefix "3." the caption starts "Slika 3.1: ". The
    // figure number indexes Captions directly, which relies on the HasFigure check above.
    WriteRuns(Selection,
              "Slika " + Figures.CaptionPrefix +
                  std::to_string(Figures.FigureCounter - Figures.ChapterFirst) + ": " +
                  Source.Captions()[static_cast<std::size_t>(figure)],
              false);
    Selection.TypeParagraph();
}
