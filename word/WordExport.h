// The calculation report written as a Word document.
#pragma once

#include <string>

#include "calc/TimberCalc.h"
#include "draw/FigureSource.h"

// Where ExportToWord put the document.
struct TWordExportResult {
    std::string FileName; // the saved document
    bool Opened = false;  // the desktop took it to open; when false, tell the user FileName
};

// Writes the report with its tables and figures into a new document, saves it
// as "Proračun - <element>.docx" in a new private folder under the user's
// temporary folder and asks the desktop to open it. First removes the
// program's document folders there that are older than seven days
// (RemoveOldDocumentFolders). Raises EError on failure
// (the part written so far is still saved and opened; when it could not be
// opened, the message says where it is).
TWordExportResult ExportToWord(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res);

// The message for a document that was saved but could not be opened.
std::string WordExportNotice(const TWordExportResult& Result);

// The message for a report (Word or PDF) that was saved as FileName (as shown
// to the user) but that no application opened.
std::string SavedNotOpenedText(const std::string& FileName);

// The window's "Izvještaj u Word…": first removes the program's old document
// folders under the temporary folder (RemoveOldDocumentFolders, seven days),
// then writes the document to FileName as ExportToDocxFile does.
void SaveWordReport(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res,
                    const std::string& FileName);

// The same document written to FileName, without opening anything. FileName
// is replaced only once the new document is complete and on the disk; on a
// failure it stays as it was and the EError names it.
void ExportToDocxFile(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res,
                      const std::string& FileName);
// The same for any element's report, its figures drawn from Source (a
// connection's: TConnectionFigures).
void ExportToDocxFile(const TReport& Lines, const TFigureSource& Source, const std::string& FileName);

// The same document as the bytes of a .docx package.
std::string ExportToDocxBytes(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res);
std::string ExportToDocxBytes(const TReport& Lines, const TFigureSource& Source);

// An element designation reduced to a safe part of a file name: characters
// that file systems refuse or treat specially become "_", blanks and dots at
// the ends are dropped, and at most 200 bytes of UTF-8 are kept, cut between
// two characters (any script fits a 255-byte name); may be empty.
std::string SafeFileStem(const std::string& Element);

// "Proračun - <element>.docx" with the element reduced by SafeFileStem;
// "Proračun.docx" without one.
std::string DocumentFileName(const std::string& Element);
