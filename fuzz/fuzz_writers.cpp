// The slow writers on a fuzzed case: bytes read as a case file as in
// fuzz_case, each accepted case calculated, then every figure on the
// metafile canvas, the Word document (.docx in memory) and the PDF (written
// atomically into a scratch folder and read back). Asserts that each writer
// produces its file: a metafile for every figure, a zip for the .docx, a PDF
// that starts with its header and ends with its trailer.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzCase.h"
#include "canvas/EmfCanvas.h"
#include "canvas/QtFonts.h"
#include "draw/TimberDraw.h"
#include "word/PdfExport.h"
#include "word/WordExport.h"

namespace {

QTemporaryDir* Scratch = nullptr;

std::string ReadWhole(const std::string& Path) {
    std::ifstream f(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: libFuzzer leaves through exit(), after Qt's own globals are gone.
    static auto* app = new QGuiApplication(*argc, *argv);
    (void)app;
    RegisterProgramFonts();
    Scratch = new QTemporaryDir();
    if (!Scratch->isValid()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    std::vector<TFuzzCase> cases;
    std::string refusal;
    if (ReadFuzzCases(std::string(reinterpret_cast<const char*>(Data), Size), cases, refusal) !=
        TFuzzRead::Accepted)
        return 0;
    const std::string pdf = Scratch->filePath(QStringLiteral("case.pdf")).toStdString();
    for (const TFuzzCase& c : cases) {
        TTimberRes res;
        TReport lines;
        CalculateTimber(c.Input, res, lines);
        for (int figure = 0; figure < FigureCount; ++figure) {
            TEmfCanvas emf(800, 330);
            DrawFigure(emf, 800, 330, figure, c.Input, res);
            if (emf.Finish().empty()) std::abort();
        }
        const std::string docx = ExportToDocxBytes(lines, c.Input, res);
        if (docx.size() < 4 || docx.compare(0, 2, "PK") != 0) std::abort();
        ExportToPdfFile(lines, c.Input, res, pdf);
        const std::string bytes = ReadWhole(pdf);
        if (bytes.compare(0, 5, "%PDF-") != 0 || bytes.find("%%EOF", bytes.size() > 64 ? bytes.size() - 64 : 0) == std::string::npos)
            std::abort();
    }
    return 0;
}
