// The report tool's run of one connection (see cli/ConnectionCli.h).
#include "cli/ConnectionCli.h"

#include <iostream>

#include "calc/ConnectionReport.h"
#include "calc/Error.h"
#include "canvas/AtomicFile.h"
#include "input/ConnectionFile.h"
#include "input/ConnectionText.h"
#include "input/ReportText.h"
#include "tools/ConnectionJson.h"
#include "word/PdfExport.h"
#include "word/WordExport.h"

bool RunConnectionCase(const std::string& Text, const TConnectionOutputs& Out) {
    if (!Out.Figures.empty()) throw EError("Uz spoj --figures još nije moguć.");
    const TConnectionInput in = ReadConnectionText(Text);
    TConnectionRes res;
    TReport lines;
    CalculateConnection(in, res, lines);
    // The documents take the member's records only for the figures, which a
    // connection's report does not place; the element names the document.
    TTimberInput member;
    member.Element = in.Element;
    const TTimberRes memberRes;
    if (!Out.Docx.empty()) ExportToDocxFile(lines, member, memberRes, Out.Docx);
    if (!Out.Pdf.empty()) ExportToPdfFile(lines, member, memberRes, Out.Pdf);
    if (!Out.SaveCase.empty())
        WriteFileAtomically(Out.SaveCase, WriteConnectionText(in), "Nije moguće spremiti datoteku: " + Out.SaveCase);
    if (Out.Json) {
        std::cout << ConnectionJson(in, res).dump(2) << "\n";
    } else {
        for (const std::string& l : ReportMemoLines(lines)) std::cout << l << "\n";
        std::cout << "\n";
        for (const std::string& l : ConnectionResultLines(res)) std::cout << l << "\n";
    }
    return ConnectionPasses(res);
}
