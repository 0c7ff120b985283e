// One report line as formatted Word text: the paragraph format of a line kind
// and the markup typed as styled runs.
#pragma once

#include <string>
#include <vector>

#include "word/WordApi.h"

// Style, paragraph format and starting font of a line kind ("H1", "FX", ...,
// and the export's own "CP" caption and "TB" table paragraph).
void FormatParagraph(TWordSelection& Selection, const std::string& Kind);

// Types Markup as runs with their own subscript, superscript, bold and colour;
// AllBold makes every run bold. Types no paragraph mark. The text keeps its
// units whole on a line (KeepUnitsTogether).
void WriteRuns(TWordSelection& Selection, const std::string& Markup, bool AllBold);

// The texts of consecutive runs, read as one text, with each unit kept whole
// on its line: the space between a number and its unit becomes a no-break
// space (U+00A0), and a word joiner (U+2060) follows the "/" inside a unit
// ("N/mm", "kN/m", "mm/min"). Nothing else changes; each text keeps its place.
std::vector<std::u16string> KeepUnitsTogether(std::vector<std::u16string> Texts);
