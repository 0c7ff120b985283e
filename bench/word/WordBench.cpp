// The Word report of the window's default example, from the report lines to
// the finished .docx file with all its figures.
#include <QDir>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "canvas/QtFonts.h"
#include "tests/calc/CalcTestInput.h"
#include "word/WordExport.h"

namespace {

// Calculation and font registration run before the loop, so the measured time is that of
// ExportToDocxFile alone.
void ExportDefaultExample(benchmark::State& State) {
    TTimberInput in = DefaultExampleInput();
    TTimberRes res;
    TReport lines;
    CalculateTimber(in, res, lines);
    RegisterProgramFonts();
    // The process id in the name keeps two runs at the same time from writing to one file; all
    // iterations reuse the same path.
    const std::string file = QDir::temp()
                                 .filePath(QStringLiteral("bench-word-%1.docx")
                                               .arg(QCoreApplication::applicationPid()))
                                 .toStdString();
    for (auto _ : State) ExportToDocxFile(lines, in, res, file);
    std::remove(file.c_str());
}
// Five repetitions are run, and only their statistics are printed, not the single runs.
BENCHMARK(ExportDefaultExample)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is built, so the variable must be set
    // before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
