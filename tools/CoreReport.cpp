// The report of a case file as plain text, from the Qt-free core alone.
#include "tools/CoreReport.h"

#include <vector>

#include "calc/ConnectionReport.h"
#include "calc/Error.h"
#include "input/ConnectionFile.h"
#include "input/ConnectionText.h"
#include "calc/TimberCalc.h"
#include "draw/FigConnection.h"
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
    for (const std::string& l : ReportMemoLines(lines, ConnectionCaptions)) Out.append(l).push_back('\n');
    Out += '\n';
    for (const std::string& l : ConnectionResultLines(res)) Out.append(l).push_back('\n');
    return ConnectionPasses(res) ? 0 : 1;
}
} // namespace

// Pass Out in empty: an error while reading returns without touching it, while an error during the
// calculation clears it whole, including the cases already written. A connection file holds a
// single connection and takes its own path before the list is read.
int PrintCaseReports(const std::string& Json, std::string& Out, std::string& Err) {
    if (IsConnectionText(Json)) return PrintConnectionReport(Json, Out, Err);
    TCaseList list;
    try {
        list = ReadCaseList(Json);
    } catch (const EError& e) {
        Err = e.what();
        return 2;
    }
    const std::vector<TTimberInput>& inputs = list.Inputs;

    bool allPass = true;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // New for each case, so that no result or memo line of the case before is carried over.
        TTimberRes res;
        TReport lines;
        try {
            CalculateTimber(inputs[i], res, lines);
        } catch (const EError& e) {
            // A result that is not finite: refused as bad input is, nothing printed.
            Out.clear();
            // The index counts from 0; the prefix also depends on whether the file held an array.
            Err = CasePrefix(list.IsArray, i) + e.what();
            return 2;
        }
        // One failing case settles the return value at 1, but the loop goes on so that the later
        // cases are still printed.
        allPass = allPass && SectionPasses(res);
        if (i > 0) Out += '\n';
        for (const std::string& l : ReportMemoLines(lines)) Out.append(l).push_back('\n');
        Out += '\n';
        for (const std::string& l : ResultListLines(res)) Out.append(l).push_back('\n');
    }
    return allPass ? 0 : 1;
}
