// The report of a whole project as one document (.docx or PDF): a cover with
// the project's texts, a table of contents, the summary table of every member,
// then each member's report as a chapter of its own, starting on a new page,
// its sections, points and figures numbered under the chapter ("3.5.2",
// "Slika 3.4"). Each member is calculated when its row or chapter is written
// and its report lines are dropped after it, so the memory holds one member's
// report at a time besides the document.
#pragma once

#include <string>
#include <vector>

#include "calc/Connection.h"
#include "calc/TimberCalc.h"
#include "input/ProjectFile.h"

// The members' inputs must have passed the window's validation (ValidateProject).
std::string ExportProjectToDocxBytes(const TProjectInfo& Info, const std::vector<TTimberInput>& Members);

// The .docx written to FileName atomically; EError naming the file on failure.
// Its table of contents is Word's TOC field, written with the page of each
// entry as the PDF of the same project lays it out (laid out in memory for
// them), so that a reader that does not update fields shows them too.
void ExportProjectToDocxFile(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                             const std::string& FileName);

// The PDF written to FileName atomically; its table of contents shows the
// page of each entry. EError naming the file on failure.
void ExportProjectToPdfFile(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                            const std::string& FileName);

// The same with the project's connections as chapters after the members
// (each with its number after the members'); without connections the
// document is the members' alone, as above.
std::string ExportProjectToDocxBytes(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                                     const std::vector<TConnectionInput>& Connections);
void ExportProjectToDocxFile(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                             const std::vector<TConnectionInput>& Connections, const std::string& FileName);
void ExportProjectToPdfFile(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                            const std::vector<TConnectionInput>& Connections, const std::string& FileName);

// Both documents from one layout of the PDF (the .docx first), as the two
// above write them; an empty name skips its document.
void ExportProjectToFiles(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                          const std::vector<TConnectionInput>& Connections, const std::string& DocxFile,
                          const std::string& PdfFile);

// "Projekt - <name>" or "Projekt": the document's title.
std::string ProjectTitle(const TProjectInfo& Info);
