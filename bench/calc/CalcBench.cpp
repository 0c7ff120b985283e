// Time of one full calculation with its report for the window's default example.
#include "calc/TimberCalc.h"

#include <benchmark/benchmark.h>

namespace {
TTimberInput DefaultExample() {
    TTimberInput in;
    in.Element = "Greda G1";
    in.B = 160;
    in.H = 240;
    in.Material = Materials[5]; // C24
    in.ServiceClass = 1;
    in.LoadDuration = 2;
    in.KMod = 0.80;
    in.GammaM = 1.30;
    in.KCr = 0.67;
    in.Km = 0.7;
    in.Nd = -50;
    in.Myd = 12;
    in.Vzd = 15;
    in.Td = 0.5;
    in.Ft90Force = 0;
    in.Lt90 = 200;
    in.CheckBuckling = true;
    in.CheckLTB = false;
    in.Lcy = 3.0;
    in.Lcz = 3.0;
    in.Lef = 4.0;
    return in;
}

void BM_CalculateTimber(benchmark::State& state) {
    SetReportDateText("16.12.2026.");
    const TTimberInput in = DefaultExample();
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
