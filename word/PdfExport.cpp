// The report as a PDF file.
#include "word/PdfExport.h"

#include <QDir>
#include <QSaveFile>

#include "calc/Error.h"
#include "word/PdfWord.h"
#include "word/WordDriver.h"
#include "word/WordExport.h"

std::string PdfFileName(const std::string& Element) {
    const std::string stem = SafeFileStem(Element);
    return stem.empty() ? "Proračun.pdf" : "Proračun - " + stem + ".pdf";
}

void ExportToPdfFile(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res,
                     const std::string& FileName) {
    const QString path = QString::fromStdString(FileName);
    const std::string shown = QDir::toNativeSeparators(path).toStdString();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EError("Nije moguće spremiti PDF dokument:\r\n" + shown);
    bool printed = false;
    auto start = [&] {
        return std::make_unique<TPdfWord>(Input, Res, [&](TPdfWord& Word) {
            Word.WritePdf(file, Input.Element.empty() ? "Proračun" : "Proračun - " + Input.Element);
            printed = true;
        });
    };
    WriteWordReport(start, Lines, Input, Res, WriteFigureReference);
    // The driver reports a failure of the walk after showing what was written;
    // reaching here means the whole report was printed.
    if (!printed || !file.commit())
        throw EError("Nije moguće spremiti PDF dokument:\r\n" + shown);
}
