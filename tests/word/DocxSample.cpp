// Writes the .docx of the window's default example, of an element name full of
// XML characters and of a small hand-written report into a folder, with the
// report lines of the default example as the document shows them (with the
// section of the assumptions) and the element name (sample.json), for
// the checks with python-docx, LibreOffice and the schemas. What a reader must
// find in the documents is worked out by those checks on their own.
#include <QGuiApplication>

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "calc/AssumptionsReport.h"
#include "tests/calc/CalcTestInput.h"
#include "word/WordExport.h"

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

    TTimberInput odd = in;
    odd.Element = "<w:p>&\"x\"";
    TTimberRes oddRes;
    TReport oddLines;
    CalculateTimber(odd, oddRes, oddLines);
    ExportToDocxFile(oddLines, odd, oddRes, dir + "/element.docx");

    // Every kind of line once or twice, with markup; check_docx.py knows by
    // hand what it must show.
    const TReport small = {
        "H1|Naslov @podebljan@",
        "H2|1. Ulazni podaci",
        "TX|Tekst ~s_{c,0,d} ~< f^{2}",
        "RW|A\tB\tC",
        "RW|1\t2",
        "PI|4",
        "H3|5.1 Posmik od sile V_{z} (M_y)",
        "RW|~h",
        "PI|10",
        "RS|Rezultat ~GZADOVOLJAVA~K",
    };
    ExportToDocxFile(small, in, res, dir + "/small.docx");

    std::ofstream(dir + "/sample.json")
        << nlohmann::json{{"default_lines", WithAssumptions(lines, in)}, {"element", odd.Element}}.dump(1);
    return 0;
}
