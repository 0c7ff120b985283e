// The export driver: set-up, walk over the report lines, final step.
#include "word/WordDriver.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

#include "calc/Error.h"
#include "markup/ReportLines.h"
#include "word/TempFolder.h"
#include "word/WordFormat.h"

// Turns a list of report lines into a document through the abstract Word interface, so the same
// walk serves any backend. WriteWordReport wraps WriteReportLines in a callback, and RunWordExport
// calls it between set-up and the final step. The selection carries the state: each line is
// formatted and typed where the previous one left the insertion point. TExportFigures passes the
// temporary folder to the walk and brings back the files to delete.
const char* const WordStartFailed =
    "Nije moguće pokrenuti Microsoft Word.\r\nProvjerite je li Word instaliran na računalu.";

void SetUpDocument(TWordDocument& Document) {
    try { // margins are not worth failing the report for
        TWordPageSetup& page = Document.PageSetup();
        page.SetTopMargin(ReportTopMargin);
        page.SetBottomMargin(ReportBottomMargin);
        page.SetLeftMargin(ReportLeftMargin);
        page.SetRightMargin(ReportRightMargin);
    } catch (const std::exception&) {
    }
    // Outside both try blocks: a failure here reaches the caller, and in RunWordExport it ends the
    // export before Walk runs.
    TWordFont& normal = Document.StyleFont(WordStyleNormal);
    normal.SetName(u"Arial");
    normal.SetSize(10);
    try { // nor are the page numbers
        Document.AddPageNumbers(1, 1, WordAlignCenter, true);
    } catch (const std::exception&) {
    }
}

void WriteReportLines(TWordDocument& Document, TWordSelection& Selection, const TReport& Lines,
                      const TFigureSource& Source, TExportFigures& Figures, const THeadingHook& AtHeading) {
    std::vector<std::string> tableRows;
    std::size_t i = 0;
    while (i < Lines.size()) {
        const std::string kind = LineKind(Lines[i]);
        if (kind == "RW") {
            tableRows.clear();
            while (i < Lines.size() && LineKind(Lines[i]) == "RW") tableRows.push_back(LineText(Lines[i++]));
            // A result line right after a table is its verdict.
            WriteTable(Document, Selection, tableRows, i < Lines.size() && LineKind(Lines[i]) == "RS");
            // The inner loop has already moved i past the table, so the increment below would drop
            // a line. With RW at 3 and 4 and RS at 5, i is 5 here: the table is told of its
            // verdict, and the next round types that line.
            continue;
        }
        FormatParagraph(Selection, kind);
        if (AtHeading && (kind == "H1" || kind == "H2")) AtHeading(Selection, kind);
        if (kind == "PI") {
            InsertFigure(Selection, LineText(Lines[i]), Source, Figures);
        } else {
            // WriteRuns sets bold anew for each run, so a result line asks for bold here instead
            // of through its paragraph format.
            WriteRuns(Selection, LineText(Lines[i]), kind == "RS");
            Selection.TypeParagraph();
        }
        ++i;
    }
}

void RunWordExport(const TWordStarter& StartWord, TFigureWriter SaveFigure, const TExportWalk& Walk) {
    std::unique_ptr<TWordApplication> word;
    try {
        word = StartWord();
    } catch (...) {
    }
    // An exception from StartWord and a null result both end here, with one message for the user.
    if (!word) throw EError(WordStartFailed);

    const QString tempRoot = UserTempFolder();
    // Named with this process's number: a later start removes it should this
    // process end before the export does (RemoveAbandonedExportFolders).
    QTemporaryDir folder(ExportFolderTemplate(tempRoot));
    if (tempRoot.isEmpty() || !folder.isValid())
        throw EError("Nije moguće stvoriti privremenu mapu za slike u:\r\n" +
                     TempFolderName().toStdString());
    TExportFigures figures;
    figures.TempFolder = folder.path().toStdString() + "/";
    figures.SaveFigure = SaveFigure;

    // Exceptions are held, not passed on at once, so that the final step and the clean-up run
    // first.
    std::exception_ptr failure;
    try {
        word->SetScreenUpdating(false);
        TWordDocument& document = word->AddDocument();
        TWordSelection& selection = word->Selection();
        SetUpDocument(document);
        Walk(document, selection, figures);
        selection.HomeKey(WordStory);
    } catch (...) {
        failure = std::current_exception();
    }

    // Final step, always. A failure here is reported only when the walk
    // itself went well; the metafiles are deleted in any case.
    std::exception_ptr finalFailure;
    try {
        word->SetScreenUpdating(true);
    } catch (...) {
        finalFailure = std::current_exception();
    }
    // Has its own try so that a failed SetScreenUpdating does not keep the document from being
    // shown. Backend handlers run from here, so an error in saving the .docx lands in
    // finalFailure.
    try {
        word->SetVisible(true);
    } catch (...) {
        // The earlier failure is kept when both calls fail.
        if (!finalFailure) finalFailure = std::current_exception();
    }
    for (const std::string& file : figures.TempFiles) std::remove(file.c_str());
    folder.remove();

    if (failure) std::rethrow_exception(failure);
    if (finalFailure) std::rethrow_exception(finalFailure);
}

void WriteWordReport(const TWordStarter& StartWord, const TReport& Lines, const TFigureSource& Source,
                     TFigureWriter SaveFigure) {
    RunWordExport(StartWord, SaveFigure,
                  [&](TWordDocument& Document, TWordSelection& Selection, TExportFigures& Figures) {
                      // Capturing by reference is enough, since RunWordExport calls this before it
                      // returns.
                      WriteReportLines(Document, Selection, Lines, Source, Figures);
                  });
}
