// The report of a case file as plain text, from the Qt-free core alone.
#include "tools/CoreReport.h"

#include <vector>

#include "calc/ConnectionReport.h"
#include "calc/Error.h"
#include "input/ConnectionFile.h"
#include "input/ConnectionText.h"
#include "calc/TimberCalc.h"
#include "input/CaseList.h"
#include "input/ReportText.h"

namespace {
// A case file of one connection.
int PrintConnectionReport(const std::string& Json, std::string& Out, std::string& Err) {
    TConnectionInput in;
    try {
        in = ReadConnectionText(Json);
    } catch (const EError& e) {
        Err = e.what();
        return 2;
    }
    TConnectionRes res;
    TReport lines;
    CalculateConnection(in, res, lines);
    for (const std::string& l : ReportMemoLines(lines)) Out.append(l).push_back('\n');
    Out += '\n';
    for (const std::string& l : ConnectionResultLines(res)) Out.append(l).push_back('\n');
    return ConnectionPasses(res) ? 0 : 1;
}
} // namespace

int PrintCaseReports(const std::string& Json, std::string& Out, std::string& Err) {
    if (IsConnectionText(Json)) return PrintConnectionReport(Json, Out, Err);
    std::vector<TTimberInput> inputs;
    try {
        inputs = ReadCaseList(Json).Inputs;
    } catch (const EError& e) {
        Err = e.what();
        return 2;
    }

    bool allPass = true;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        TTimberRes res;
        TReport lines;
        CalculateTimber(inputs[i], res, lines);
        allPass = allPass && SectionPasses(res);
        if (i > 0) Out += '\n';
        for (const std::string& l : ReportMemoLines(lines)) Out.append(l).push_back('\n');
        Out += '\n';
        for (const std::string& l : ResultListLines(res)) Out.append(l).push_back('\n');
    }
    return allPass ? 0 : 1;
}
