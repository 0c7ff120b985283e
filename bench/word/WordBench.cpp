// The Word report of the window's default example, from the report lines to
// the finished .docx file with all its figures.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <unistd.h>

#include "canvas/QtFonts.h"
#include "tests/calc/CalcTestInput.h"
#include "word/WordExport.h"

namespace {

void ExportDefaultExample(benchmark::State& State) {
    TTimberInput in = DefaultExampleInput();
    TTimberRes res;
    TReport lines;
    CalculateTimber(in, res, lines);
    RegisterProgramFonts();
    const std::string file = "/tmp/bench-word-" + std::to_string(getpid()) + ".docx";
    for (auto _ : State) ExportToDocxFile(lines, in, res, file);
    std::remove(file.c_str());
}
BENCHMARK(ExportDefaultExample)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
