// Time of one full calculation with its report for the window's default example.
#include "calc/TimberCalc.h"
#include "tests/calc/CalcTestInput.h"

#include <benchmark/benchmark.h>

namespace {
void BM_CalculateTimber(benchmark::State& state) {
    SetReportDateText("16.12.2026.");
    const TTimberInput in = DefaultExampleInput();
    TTimberRes res;
    TReport lines;
    for (auto _ : state) {
        CalculateTimber(in, res, lines);
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalculateTimber);
} // namespace

BENCHMARK_MAIN();
