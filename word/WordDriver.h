// The export driver over any Word backend: document set-up, the walk over the
// report lines, and the final step that always runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "calc/TimberCalc.h"
#include "word/WordApi.h"
#include "word/WordTables.h"

// Raised in place of any failure to start the Word application.
extern const char* const WordStartFailed;

using TWordStarter = std::function<std::unique_ptr<TWordApplication>()>;

// The report's page margins, points.
inline constexpr double ReportTopMargin = 57, ReportBottomMargin = 57;
inline constexpr double ReportLeftMargin = 62, ReportRightMargin = 51;

// The page setup, the Normal style's font and the page numbers of a new report document.
void SetUpDocument(TWordDocument& Document);

// Called at each heading line (H1, H2) of a walk, once its paragraph is
// formatted and before its text is typed.
using THeadingHook = std::function<void(TWordSelection& Selection, const std::string& Kind)>;

// Types the report lines at the insertion point: paragraphs by their kind,
// blocks of table rows as tables, picture lines as figures of Source.
void WriteReportLines(TWordDocument& Document, TWordSelection& Selection, const TReport& Lines,
                      const TFigureSource& Source, TExportFigures& Figures, const THeadingHook& AtHeading = {});

using TExportWalk =
    std::function<void(TWordDocument& Document, TWordSelection& Selection, TExportFigures& Figures)>;

// Starts Word with StartWord, sets up a new document (SetUpDocument) and lets
// Walk type into it, figures going into a private folder (mode 0700) made for
// this export and removed with them at the end, also after a failure. Ends
// with the insertion point at the start and, in every case, the final step
// (screen updating on, visible), which hands the document to its backend's
// handler. A failure of Walk travels on after the final step; a failure of
// the final step only when Walk went well.
void RunWordExport(const TWordStarter& StartWord, TFigureWriter SaveFigure, const TExportWalk& Walk);

// Starts Word with StartWord and writes Lines into a new document, its
// figures drawn from Source. The figure metafiles go into a private folder
// (mode 0700) made for this export, which is removed with them at the end,
// also after a failure. Visible is set at the end in every case; an error of
// the walk then travels on.
void WriteWordReport(const TWordStarter& StartWord, const TReport& Lines, const TFigureSource& Source,
                     TFigureWriter SaveFigure = SaveFigureMetafile);
