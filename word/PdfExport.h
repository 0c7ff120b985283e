// The calculation report written as a PDF, laid out by Qt without a word
// processor: the same export driver as the Word document, on the PDF backend.
#pragma once

#include <string>

#include "calc/TimberCalc.h"
#include "draw/FigureSource.h"

// "Proračun - <element>.pdf" with the element reduced by SafeFileStem;
// "Proračun.pdf" without one.
std::string PdfFileName(const std::string& Element);

// Writes the report as a PDF to FileName atomically (a temporary file beside
// it, renamed at the end): a failure leaves an earlier file of that name as it
// was. Raises EError naming the file on failure.
void ExportToPdfFile(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res,
                     const std::string& FileName);
// The same for any element's report (titled by Element), its figures drawn
// from Source (a connection's: TConnectionFigures).
void ExportToPdfFile(const TReport& Lines, const std::string& Element, const TFigureSource& Source,
                     const std::string& FileName);
