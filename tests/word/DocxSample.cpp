// Writes the .docx of the window's default example and of an element name
// full of XML characters into a folder, with what a reader must find in them
// (expected.json), for the checks with python-docx and LibreOffice.
#include <QGuiApplication>

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "draw/TimberDraw.h"
#include "markup/MarkupUtil.h"
#include "markup/ReportLines.h"
#include "tests/calc/CalcTestInput.h"
#include "word/WordExport.h"
#include "word/WordTables.h"

namespace {

// The text as Word shows it: the segments' characters run together.
std::string Shown(const std::string& Markup) {
    std::u16string t;
    for (const TSeg& s : ParseMarkup(Markup)) t += s.Text;
    return ToUtf8(t);
}

nlohmann::json Expected(const TReport& Lines) {
    nlohmann::json j;
    j["h1"] = nlohmann::json::array();
    j["h2"] = nlohmann::json::array();
    j["h3"] = nlohmann::json::array();
    j["tables"] = nlohmann::json::array();
    j["captions"] = nlohmann::json::array();
    int figure = 0;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const std::string kind = LineKind(Lines[i]);
        const std::string text = LineText(Lines[i]);
        if (kind == "H1") j["h1"].push_back(Shown(text));
        if (kind == "H2") j["h2"].push_back(Shown(text));
        if (kind == "H3") j["h3"].push_back(Shown(text));
        if (kind == "PI")
            j["captions"].push_back("Slika " + std::to_string(++figure) + ": " +
                                    Shown(FigureCaptions.at(static_cast<std::size_t>(std::stoi(text)))));
        if (kind == "RW" && (i == 0 || LineKind(Lines[i - 1]) != "RW")) {
            std::size_t rows = 0, cols = 1;
            nlohmann::json header = nlohmann::json::array();
            for (const std::string& c : SplitCells(text)) header.push_back(Shown(c));
            for (std::size_t k = i; k < Lines.size() && LineKind(Lines[k]) == "RW"; ++k, ++rows)
                cols = std::max(cols, SplitCells(LineText(Lines[k])).size());
            j["tables"].push_back({{"rows", rows}, {"cols", cols}, {"header", header}});
        }
    }
    return j;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: word_docx_sample <folder>\n";
        return 2;
    }
    const std::string dir = argv[1];
    TTimberInput in = DefaultExampleInput();
    TTimberRes res;
    TReport lines;
    CalculateTimber(in, res, lines);
    ExportToDocxFile(lines, in, res, dir + "/default.docx");
    nlohmann::json expected = Expected(lines);

    TTimberInput odd = in;
    odd.Element = "<w:p>&\"x\"";
    TTimberRes oddRes;
    TReport oddLines;
    CalculateTimber(odd, oddRes, oddLines);
    ExportToDocxFile(oddLines, odd, oddRes, dir + "/element.docx");
    expected["element"] = odd.Element;

    std::ofstream(dir + "/expected.json") << expected.dump(1);
    return 0;
}
