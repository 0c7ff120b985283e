// The export driver over any Word backend: document set-up, the walk over the
// report lines, and the final step that always runs.
#pragma once

#include <functional>
#include <memory>

#include "calc/TimberCalc.h"
#include "word/WordApi.h"
#include "word/WordTables.h"

// Raised in place of any failure to start the Word application.
extern const char* const WordStartFailed;

using TWordStarter = std::function<std::unique_ptr<TWordApplication>()>;

// Starts Word with StartWord and writes Lines into a new document. The figure
// metafiles go into a private folder (mode 0700) made for this export, which
// is removed with them at the end, also after a failure. Visible is set at the
// end in every case; an error of the walk then travels on.
void WriteWordReport(const TWordStarter& StartWord, const TReport& Lines, const TTimberInput& Input,
                     const TTimberRes& Res, TFigureWriter SaveFigure = SaveFigureMetafile);
