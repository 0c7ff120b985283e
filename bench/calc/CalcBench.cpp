// Time of one full calculation with its report for the window's default example.
#include "calc/BeamSystem.h"
#include "calc/LoadCases.h"
#include "calc/Loads.h"
#include "calc/MemberLoads.h"
#include "calc/SectionSearch.h"
#include "calc/TimberCalc.h"
#include "tests/calc/CalcTestInput.h"

#include <benchmark/benchmark.h>

namespace {
// CalculateTimber of In with its full report, once per iteration.
void RunCalculation(benchmark::State& state, const TTimberInput& In) {
    TTimberRes res;
    TReport lines;
    for (auto _ : state) {
        CalculateTimber(In, res, lines);
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
    }
}

void BM_CalculateTimber(benchmark::State& state) {
    SetReportDateText("16.12.2026.");
    const TTimberInput in = DefaultExampleInput();
    RunCalculation(state, in);
}
BENCHMARK(BM_CalculateTimber);

// The same with the bearing and the fire checks on (argument 1) or off (0):
// the target is at most twice the time with both off. Arguments 2 (fire
// alone) and 3 (bearing alone) show what each of the two adds.
void BM_CalculateTimberBearingFire(benchmark::State& state) {
    SetReportDateText("16.12.2026.");
    TTimberInput in = DefaultExampleInput();
    const auto arg = state.range(0);
    in.CheckBearing = arg == 1 || arg == 3;
    in.CheckFire = arg == 1 || arg == 2;
    RunCalculation(state, in);
    state.SetLabel(arg == 1   ? "bearing and fire on"
                   : arg == 2 ? "fire alone"
                   : arg == 3 ? "bearing alone"
                              : "both off");
}
BENCHMARK(BM_CalculateTimberBearingFire)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

// The loads mode with all four actions: 13 combinations, each checked, then the
// deflections and the full report of the governing one (target: at most 5 times
// BM_CalculateTimber).
TTimberInput FourActionsInput() {
    TTimberInput in = DefaultExampleInput();
    in.Loads.On = true;
    in.Loads.Span = 4.5;
    in.Loads.Actions[ActG] = {2, -20, 0};
    in.Loads.Actions[ActQ] = {1.5, 0, 2};
    in.Loads.Actions[ActS] = {2, -5, 3};
    in.Loads.Actions[ActW] = {1, 0, 4};
    return in;
}

void BM_CalculateTimberLoads(benchmark::State& state) {
    SetReportDateText("16.12.2026.");
    const TTimberInput in = FourActionsInput();
    RunCalculation(state, in);
    state.SetLabel("13 combinations + deflections, full report");
}
BENCHMARK(BM_CalculateTimberLoads);

// The values and checks alone, as the section search runs them; argument 1
// adds M_z,d and V_y,d to the default example (target: at most 1,2 times
// argument 0).
void BM_EvaluateTimber(benchmark::State& state) {
    TTimberInput in = DefaultExampleInput();
    if (state.range(0) == 1) {
        in.Mzd = 3;
        in.Vyd = 5;
    }
    state.SetLabel(state.range(0) == 1 ? "with M_z,d and V_y,d" : "M_y,d and V_z,d");
    TTimberRes res;
    for (auto _ : state) {
        EvaluateTimber(in, res);
        benchmark::DoNotOptimize(res.EtaMax);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EvaluateTimber)->Arg(0)->Arg(1);

// The whole catalogue search: solid timber (120 sections, target ≤ 0,5 ms)
// and glulam (551 sections, target ≤ 2 ms) with typed actions; in the loads
// mode with all four actions (13 combinations and the deflections of each
// section tried) solid timber, and glulam (target ≤ 1 ms); argument 4 is
// glulam as a purlin turned with a roof of 30° (target ≤ 10 ms); 5 glulam
// on three spans; 6 and 7 are 3 and 5 with the self-weight, which follows
// each section tried (target ≤ 20 ms).
void BM_SearchSection(benchmark::State& state) {
    const auto arg = state.range(0);
    TTimberInput in = DefaultExampleInput();
    if (arg >= 2) in = FourActionsInput();
    if (arg == 4) {
        in.Loads.Pitch = 30;
        in.Loads.RoofNormal = true;
    }
    if (arg >= 6) in.Loads.SelfWeight = true;
    if (arg == 5 || arg == 7) {
        in.Loads.System = SystemContinuous;
        in.Loads.Spans = {4.5, 5.0, 4.5};
    }
    if (arg == 1 || arg >= 3) {
        in.Material = Materials[11]; // GL24c
        in.GammaM = 1.25;
    }
    if (arg == 1) {
        in.Myd = 180;
        in.Vzd = 60;
    }
    for (auto _ : state) {
        TSectionSearch s = SearchSection(in, {});
        benchmark::DoNotOptimize(s.Best.EtaMax);
    }
    state.SetLabel(arg == 7   ? "glulam, three spans, self-weight of each section"
                   : arg == 6 ? "glulam, 551 sections, self-weight of each section"
                   : arg == 5 ? "glulam, three spans, 13 combinations x 7 placements + deflections"
                   : arg == 4 ? "glulam purlin, roof 30 degrees, 13 combinations + deflections"
                   : arg == 3 ? "glulam, 551 sections, 13 combinations + deflections each"
                   : arg == 2 ? "solid, 120 sections, 13 combinations + deflections each"
                   : arg == 1 ? "glulam, 551 sections"
                              : "solid, 120 sections");
}
BENCHMARK(BM_SearchSection)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(7)
    ->Unit(benchmark::kMicrosecond);

// The analysis of one case beyond the simple beam: the three-span beam's
// unit answers and the forces of every combination under every placement at
// every position (13 × 7 × 7 design cases), without the section checks.
void BM_BeamAnalysis(benchmark::State& state) {
    TTimberInput in = FourActionsInput();
    in.Loads.System = SystemContinuous;
    in.Loads.Spans = {4.5, 5.0, 4.5};
    const std::vector<TCombination> all = LoadCombinations(in);
    std::vector<TLoadCase> cases;
    for (auto _ : state) {
        const TBeamModel model = InputBeam(in.Loads);
        cases.clear();
        for (const TCombination& C : all)
            for (const unsigned p : Placements(model, in.Loads, C))
                PlacementCases(model, in.Loads, C, p, PlacementForces(model, in.Loads, C, p), cases);
        benchmark::DoNotOptimize(cases.data());
    }
    state.SetLabel(std::to_string(cases.size()) + " design cases");
}
BENCHMARK(BM_BeamAnalysis)->Unit(benchmark::kMicrosecond);

// One analysis of the beam model: three spans of 4,5, 5,0 and 4,5 m with
// overhangs of 1,2 and 0,8 m, 12 loads of every kind (uniform on all or some
// segments, partial uniform and trapezoidal, point loads in spans and at a
// tip); its forces, the points to check with M and V there, and the
// largest deflection of every segment. Target ≤ 100 µs.
void BM_BeamModel(benchmark::State& state) {
    const auto load = [](TBeamLoadKind Kind, double Q, double XA, double QB, double XB,
                         unsigned Segments) {
        TBeamLoad l;
        l.Kind = Kind;
        l.Q = Q;
        l.XA = XA;
        l.QB = QB;
        l.XB = XB;
        l.Segments = Segments;
        return l;
    };
    using K = TBeamLoadKind;
    const std::vector<TBeamLoad> loads = {
        load(K::Uniform, 1.2, 0, 0, 0, ~0u),       load(K::Uniform, 2.5, 0, 0, 0, 0b01110),
        load(K::Uniform, -0.8, 0, 0, 0, 0b10001),  load(K::Uniform, 1.5, 0, 0, 0, 0b00100),
        load(K::Partial, 3, 2, 3, 4, ~0u),         load(K::Partial, 0, 5, 4, 9, ~0u),
        load(K::Partial, 2, 0.2, 1, 1.1, ~0u),     load(K::Partial, 1, 10, 2.5, 15.5, 0b11000),
        load(K::Point, 12, 3.3, 0, 0, ~0u),        load(K::Point, 8, 8.1, 0, 0, ~0u),
        load(K::Point, 5, 12.4, 0, 0, 0b01000),    load(K::Point, 1.5, 16, 0, 0, ~0u)};
    const double EI = 11000.0 * 120 * 240.0 * 240 * 240 / 12, GA = 11000.0 / 16 * 120 * 240;
    std::size_t points = 0;
    for (auto _ : state) {
        const TBeamModel m = AnalyseBeam(SystemContinuous, {4.5, 5.0, 4.5}, 1.2, 0.8);
        const TBeamForces f = ForcesOfLoads(m, loads);
        const std::vector<TCheckPoint> checks = CheckPoints(m, f);
        double sum = 0;
        for (const TCheckPoint& c : checks) {
            const TSectionForces s = ForcesAt(m, f, c.X);
            sum += s.M + s.VLeft + s.VRight;
        }
        for (std::size_t k = 0; k < m.SegmentCount(); ++k)
            sum += LargestDeflection(m, f, k, EI, GA).W.Bending;
        points = checks.size();
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(std::to_string(points) + " points to check");
}
BENCHMARK(BM_BeamModel)->Unit(benchmark::kMicrosecond);

// A case of the list of loads: a glulam GL24c 120 × 360 on three spans of
// 4,5, 5,0 and 4,5 m with overhangs of 1,2 and 0,8 m (16 m) and 12 loads of
// every kind: uniform, area, partial uniform and trapezoidal, point loads in
// the spans and at a tip; G, Q of categories A and B, S, the wind's pressure
// and suction.
TTimberInput ListCaseInput() {
    TTimberInput in = DefaultExampleInput();
    in.Material = Materials[11]; // GL24c
    in.GammaM = 1.25;
    in.B = 120;
    in.H = 360;
    TLoadsInput& L = in.Loads;
    L.On = true;
    L.System = SystemContinuous;
    L.Spans = {4.5, 5.0, 4.5};
    L.OverhangLeft = 1.2;
    L.OverhangRight = 0.8;
    L.Spacing = 1.0;
    const auto load = [](TListAction A, int Category, TListKind Kind) {
        TListLoad l;
        l.Action = A;
        l.Category = Category;
        l.Kind = Kind;
        return l;
    };
    using A = TListAction;
    using K = TListKind;
    TListLoad l;
    l = load(A::G, 0, K::Uniform), l.Q = 0.5, L.LoadList.push_back(l);
    l = load(A::G, 0, K::Area), l.P = 0.6, L.LoadList.push_back(l);
    l = load(A::G, 0, K::Point), l.F = 8, l.X = 8.1, L.LoadList.push_back(l);
    l = load(A::Q, 0, K::Uniform), l.Q = 1.5, L.LoadList.push_back(l);
    l = load(A::Q, 0, K::Point), l.F = 5, l.X = 3.3, L.LoadList.push_back(l);
    l = load(A::Q, 1, K::Partial), l.QA = l.QB = 2, l.XA = 2, l.XB = 6, L.LoadList.push_back(l);
    l = load(A::S, 0, K::Area), l.P = 1.0, l.PerPlan = true, L.LoadList.push_back(l);
    l = load(A::S, 0, K::Partial), l.QA = 0.5, l.QB = 1.5, l.XA = 8, l.XB = 12,
    L.LoadList.push_back(l);
    l = load(A::W, 0, K::Uniform), l.Q = 0.4, L.LoadList.push_back(l);
    l = load(A::W, 0, K::Point), l.F = 2, l.X = 15.9, L.LoadList.push_back(l);
    l = load(A::W, 0, K::Uniform), l.Q = -0.6, L.LoadList.push_back(l);
    l = load(A::W, 0, K::Partial), l.QA = -0.5, l.QB = -1.0, l.XA = 0, l.XB = 5,
    L.LoadList.push_back(l);
    return in;
}

// The analysis of the list case: its loads resolved by action, the model,
// and the forces of every combination under every placement at every
// checked point (target ≤ 100 µs). Argument 1 forms the combinations in
// the loop as well.
void BM_ListCaseAnalysis(benchmark::State& state) {
    const TTimberInput input = ListCaseInput();
    const std::vector<TCombination> all = LoadCombinations(ResolvedLoads(input));
    std::vector<TLoadCase> cases;
    std::size_t placements = 0;
    for (auto _ : state) {
        const TTimberInput in = ResolvedLoads(input);
        const TBeamModel model = InputBeam(in.Loads);
        const TShearRelief relief = ShearRelief(in, model);
        const std::vector<TCombination> own =
            state.range(0) == 1 ? LoadCombinations(in) : std::vector<TCombination>{};
        cases.clear();
        placements = 0;
        for (const TCombination& C : state.range(0) == 1 ? own : all)
            for (const unsigned p : Placements(model, in.Loads, C)) {
                PlacementCases(model, in.Loads, C, p, PlacementForces(model, in.Loads, C, p),
                               cases, relief);
                ++placements;
            }
        benchmark::DoNotOptimize(cases.data());
    }
    state.SetLabel(std::to_string(all.size()) + " combinations, " + std::to_string(placements) +
                   " placements, " + std::to_string(cases.size()) + " design cases" +
                   (state.range(0) == 1 ? ", combinations formed" : ""));
}
BENCHMARK(BM_ListCaseAnalysis)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The sizing search over the glulam catalogue for the list case (target
// ≤ 20 ms); argument 1 with the self-weight, which follows each section.
void BM_SearchListCase(benchmark::State& state) {
    TTimberInput in = ListCaseInput();
    in.Loads.SelfWeight = state.range(0) == 1;
    TSectionSearch s;
    for (auto _ : state) {
        s = SearchSection(in, {});
        benchmark::DoNotOptimize(s.Best.EtaMax);
    }
    state.SetLabel(std::to_string(s.Candidates) + " sections, best " +
                   std::to_string(static_cast<int>(s.Best.B)) + " x " +
                   std::to_string(static_cast<int>(s.Best.H)) +
                   (state.range(0) == 1 ? ", self-weight" : ""));
}
BENCHMARK(BM_SearchListCase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
