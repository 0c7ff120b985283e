// Prints every output of the Qt-free core for each case of the case files
// given: the report memo, the results list and verdict, the JSON, the sizing
// search's text and the calls of every figure on the recording canvas. Two
// builds of the program run over the same random cases and their prints are
// compared, to prove that a change of structure changed no output.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/Error.h"
#include "calc/LoadTableReport.h"
#include "calc/SectionSearch.h"
#include "draw/RecordingCanvas.h"
#include "draw/TimberDraw.h"
#include "tools/CaseJson.h"
#include "input/CaseFile.h"
#include "input/InputRules.h"
#include "input/ReportText.h"

namespace {

void DumpFigures(std::ostream& Out, const TTimberInput& In, const TTimberRes& Res) {
    for (int figure = 0; figure < FigureCount; ++figure) {
        // The static system's figure belongs to the cantilever and the
        // continuous beam alone; no simple beam's output draws it.
        if (figure == FigSystem && (!In.Loads.On || In.Loads.System == SystemSimple)) continue;
        // The loaded member's belongs to a member with a list of loads or an overhang.
        if (figure == FigLoads && (!In.Loads.On || !ShowsLoadedMember(In.Loads))) continue;
        TRecordingCanvas canvas;
        DrawFigure(canvas, 800, 330, figure, In, Res);
        Out << "figure " << figure << '\n';
        for (const TCanvasCall& call : canvas.Calls) {
            Out << call.Op;
            for (int v : call.Args) Out << ' ' << v;
            if (!call.Text.empty()) Out << " \"" << call.Text << '"';
            Out << '\n';
        }
    }
}

void DumpCase(std::ostream& Out, const TTimberInput& In) {
    TTimberRes res;
    TReport lines;
    CalculateTimber(In, res, lines);
    for (const std::string& l : ReportMemoLines(lines)) Out << l << '\n';
    Out << "-- list\n";
    for (const std::string& l : ResultListLines(res)) Out << l << '\n';
    Out << "-- verdict\n" << VerdictText(res) << '\n';
    Out << "-- json\n" << CaseJson(In, res).dump(1) << '\n';
    Out << "-- size\n";
    for (bool keepWidth : {false, true}) {
        TSectionOptions options;
        options.KeepWidth = keepWidth;
        const TSectionSearch s = SearchSection(In, options);
        Out << s.Candidates << ' ' << SectionSearchText(s) << '\n';
        for (const TSectionCandidate& c : s.Smallest) Out << SectionChoiceText(c) << '\n';
        for (const TSectionCandidate& c : s.LeastUtilised) Out << SectionChoiceText(c) << '\n';
    }
    Out << "-- figures\n";
    DumpFigures(Out, In, res);
}

} // namespace

int main(int argc, char** argv) {
    SetReportDateText("17.12.2026.");
    for (int a = 1; a < argc; ++a) {
        std::ifstream file(argv[a], std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        std::cout << "== " << argv[a] << '\n';
        try {
            bool isArray = false;
            for (const TCase& c : ReadCaseFile(text.str(), isArray)) {
                TTimberInput in;
                try {
                    ReadInputTexts(c.Texts, in);
                } catch (const EError& e) {
                    std::cout << "refused: " << e.what() << '\n';
                    continue;
                }
                DumpCase(std::cout, in);
            }
        } catch (const EError& e) {
            std::cout << "refused: " << e.what() << '\n';
        }
    }
    return 0;
}
