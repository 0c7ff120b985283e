// The report as a PDF file.
#include "word/PdfExport.h"

#include <QBuffer>
#include <QDir>

#include "calc/AssumptionsReport.h"
#include "calc/Error.h"
#include "canvas/AtomicFile.h"
#include "word/PdfWord.h"
#include "word/WordDriver.h"
#include "word/WordExport.h"

std::string PdfFileName(const std::string& Element) {
    const std::string stem = SafeFileStem(Element);
    return stem.empty() ? "Proračun.pdf" : "Proračun - " + stem + ".pdf";
}

void ExportToPdfFile(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res,
                     const std::string& FileName) {
    ExportToPdfFile(WithAssumptions(Lines, Input), Input.Element, TMemberFigures(Input, Res), FileName);
}

void ExportToPdfFile(const TReport& Lines, const std::string& Element, const TFigureSource& Source,
                     const std::string& FileName) {
    const std::string failed = "Nije moguće spremiti PDF dokument:\r\n" +
                               QDir::toNativeSeparators(QString::fromStdString(FileName)).toStdString();
    // Printed into memory, then written and checked in one step: Qt's PDF
    // writer does not tell of a write its device refused.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) throw EError(failed);
    bool printed = false;
    auto start = [&] {
        return std::make_unique<TPdfWord>(Source, [&](TPdfWord& Word) {
            Word.WritePdf(buffer, Element.empty() ? "Proračun" : "Proračun - " + Element);
            printed = true;
        });
    };
    WriteWordReport(start, Lines, Source, WriteFigureReference);
    // The driver reports a failure of the walk after showing what was written;
    // reaching here means the whole report was printed.
    if (!printed) throw EError(failed);
    WriteFileAtomically(FileName, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        failed);
}
