// The calculation report written as a Word document.
#pragma once

#include <string>

#include "calc/TimberCalc.h"

// Writes the report with its tables and figures into a new document, saves it
// into a new private folder under the user's temporary folder and asks the
// desktop to open it. Raises EError on failure (the part written so far is
// still saved and opened).
void ExportToWord(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res);

// The same document written to FileName, without opening anything.
void ExportToDocxFile(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res,
                      const std::string& FileName);
