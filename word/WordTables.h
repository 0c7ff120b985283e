// The two compound elements of the Word report: a block of table-row lines as
// one table, and a picture line as a figure metafile with its numbered caption.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "calc/TimberCalc.h"
#include "draw/FigureSource.h"
#include "word/WordApi.h"

// Draws figure Figure of Source into an 800 × 330 Enhanced Metafile and
// writes it to FileName, a working file in the export's private folder
// (WriteScratchFile: no flush to the disk; a failed write leaves no part of it).
void SaveFigureMetafile(int Figure, const TFigureSource& Source, const std::string& FileName);

// The same metafile as a file kept for the user: it replaces FileName only
// once it is complete and on the disk (WriteFileAtomically).
void SaveFigureMetafileAtomically(int Figure, const TFigureSource& Source, const std::string& FileName);

using TFigureWriter = void (*)(int Figure, const TFigureSource& Source, const std::string& FileName);

// The figure state of one export, shared with the driver.
struct TExportFigures {
    std::string TempFolder;             // private folder of this export, ending in '/'
    std::vector<std::string> TempFiles; // metafiles written so far; the driver deletes them
    int FigureCounter = 0;              // figures inserted so far
    // Within a chapter of a larger document: the chapter's prefix ("3.")
    // before each caption's number and the figures inserted before the
    // chapter, so that its captions count from 1 ("Slika 3.1").
    std::string CaptionPrefix;
    int ChapterFirst = 0;
    TFigureWriter SaveFigure = SaveFigureMetafile;
};

// Cells of one row text: cut at tabs and line breaks; a break at the very end
// adds no empty cell, an empty text has none.
std::vector<std::string> SplitCells(const std::string& Row);

// Tables of up to this many rows stay whole on one page.
inline constexpr std::size_t ShortTableRows = 15;

// Adds the table of one block of row texts at the insertion point (first row
// bold, shaded and repeated on every page) and leaves the insertion point at
// the end of the document. No row is split over a page; a short table keeps
// every row with the next, and KeepWithNext keeps the last row with the
// paragraph after the table (a verdict stays with the rows it sums up).
// Wraps, where given, says of each column whether its lines wrap: a column
// that does not is as wide as its widest line (numbers, verdicts), the others
// share the rest.
void WriteTable(TWordDocument& Document, TWordSelection& Selection,
                const std::vector<std::string>& Rows, bool KeepWithNext = false,
                const std::vector<bool>& Wraps = {});

// The picture line Text (a figure number of Source): draws the figure into a
// new metafile of the export's folder, inserts it 450 pt wide in the current
// (centred) paragraph and types the caption "Slika N: " and Source's caption
// in a paragraph of its own (N after the chapter's CaptionPrefix, counted
// from its ChapterFirst). A number that Source has no figure of raises EError.
void InsertFigure(TWordSelection& Selection, const std::string& Text, const TFigureSource& Source,
                  TExportFigures& Figures);
