// Time of one connection's calculation with its full report (target: under
// 20 µs), and of its values alone.
#include "calc/ConnectionReport.h"

#include <benchmark/benchmark.h>

namespace {

// Timber–timber single shear, three M12 bolts: the window's new connection.
void BM_CalculateConnection(benchmark::State& state) {
    SetReportDateText("16.12.2026.");
    const TConnectionInput in;
    TConnectionRes res;
    TReport lines;
    for (auto _ : state) {
        CalculateConnection(in, res, lines);
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalculateConnection);

// A steel plate between thin and thick: both sets of modes, and the rope effect.
void BM_CalculateConnectionPlateBetween(benchmark::State& state) {
    SetReportDateText("16.12.2026.");
    TConnectionInput in;
    in.Joint = TJoint::SteelSingle;
    in.TSteel = 9;
    in.FaxRk = 2;
    in.Rows = 2;
    TConnectionRes res;
    TReport lines;
    for (auto _ : state) {
        CalculateConnection(in, res, lines);
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalculateConnectionPlateBetween);

void BM_EvaluateConnection(benchmark::State& state) {
    const TConnectionInput in;
    TConnectionRes res;
    for (auto _ : state) {
        EvaluateConnection(in, res);
        benchmark::DoNotOptimize(res.EtaMax);
    }
}
BENCHMARK(BM_EvaluateConnection);

} // namespace
