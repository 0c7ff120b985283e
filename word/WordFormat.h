// One report line as formatted Word text: the paragraph format of a line kind
// and the markup typed as styled runs.
#pragma once

#include <string>

#include "word/WordApi.h"

// Style, paragraph format and starting font of a line kind ("H1", "FX", ...,
// and the export's own "CP" caption and "TB" table paragraph).
void FormatParagraph(TWordSelection& Selection, const std::string& Kind);

// Types Markup as runs with their own subscript, superscript, bold and colour;
// AllBold makes every run bold. Types no paragraph mark.
void WriteRuns(TWordSelection& Selection, const std::string& Markup, bool AllBold);
