// A project of 50 members, 40 of which take loads from the supports of
// others (purlins on girders, girders on posts and sills), calculated whole
// as the report tool does (every member read and validated, then
// evaluated), against the same project with those loads typed as the
// point loads and axial forces they become.
#include <benchmark/benchmark.h>

#include "calc/Loads.h"
#include "calc/TimberCalc.h"
#include "input/LoadList.h"
#include "input/ProjectFile.h"

namespace {

TInputTexts Member(const std::string& Name, const char* Span, std::vector<TInputTexts::TLoadRow> Rows) {
    TInputTexts t = DefaultInputTexts();
    t.Element = Name;
    t.Loads = true;
    t.SelfWeight = true;
    t.Num[nfSpan] = Span;
    t.Num[nfGk] = "0";
    t.Num[nfQk] = "0";
    t.LoadRows = std::move(Rows);
    return t;
}

TInputTexts::TLoadRow Load(const char* Action, const char* Kind, const char* Q, const char* F = "",
                           const char* X = "") {
    TInputTexts::TLoadRow r;
    r.Action = Action;
    r.Kind = Kind;
    r.Q = Q;
    r.F = F;
    r.X = X;
    return r;
}

TInputTexts::TLoadRow Taken(const std::string& From, int Support, const char* X, bool Axial = false) {
    TInputTexts::TLoadRow r;
    r.Kind = "reaction";
    r.From = From;
    r.Support = std::to_string(Support);
    r.X = X;
    r.Axial = Axial;
    return r;
}

// 10 purlins; 20 girders, each on two of them; 10 posts and 10 sills under
// the girders' supports.
TProject TakingProject() {
    TProject p;
    for (int i = 0; i < 10; ++i)
        p.Members.push_back(Member("P" + std::to_string(i), "4,0",
                                   {Load("G", "uniform", "0,8"), Load("S", "uniform", "2,4"),
                                    Load("W", "uniform", "-0,9"), Load("Q", "point", "", "1,0", "2,0")}));
    for (int i = 0; i < 20; ++i) {
        TInputTexts g = Member("N" + std::to_string(i), "6,0",
                               {Taken("P" + std::to_string(i % 10), 1, "1,0"),
                                Taken("P" + std::to_string((i + 1) % 10), 2, "5,0")});
        g.Num[nfB] = "140";
        g.Num[nfH] = "360";
        p.Members.push_back(g);
    }
    for (int i = 0; i < 10; ++i) {
        TInputTexts s = Member("S" + std::to_string(i), "2,7", {Taken("N" + std::to_string(i), 1, "", true)});
        s.SelfWeight = false;
        p.Members.push_back(s);
        p.Members.push_back(Member("T" + std::to_string(i), "1,2", {Taken("N" + std::to_string(i + 10), 2, "0,6")}));
    }
    return p;
}

// The same with every load taken typed as its point load or axial force.
TProject TypedProject() {
    TProject p = TakingProject();
    const std::vector<TTimberInput> inputs = ValidateProject(p);
    for (std::size_t i = 0; i < p.Members.size(); ++i) {
        std::vector<TInputTexts::TLoadRow> rows;
        for (const TInputTexts::TLoadRow& r : p.Members[i].LoadRows)
            if (r.Kind != "reaction") rows.push_back(r);
        for (const TListLoad& l : inputs[i].Loads.LoadList) {
            if (l.From.empty()) continue;
            TInputTexts::TLoadRow r;
            r.Action = ListActionNames[static_cast<std::size_t>(l.Action)];
            if (l.Action == TListAction::Q)
                r.Category = ImposedCategoryNames.at(static_cast<std::size_t>(l.Category));
            const bool axial = l.Kind == TListKind::Axial;
            r.Kind = axial ? "uniform" : "point";
            if (axial) {
                r.Q = "0";
                r.N = ShortestText(l.N, 0);
            } else {
                r.F = ShortestText(l.F, 0);
                r.X = ShortestText(l.X, 0);
            }
            rows.push_back(r);
        }
        p.Members[i].LoadRows = rows;
    }
    return p;
}

void Calculate(benchmark::State& State, const TProject& P) {
    for (auto _ : State) {
        const std::vector<TTimberInput> inputs = ValidateProject(P);
        double eta = 0;
        for (const TTimberInput& in : inputs) {
            TTimberRes res;
            EvaluateTimber(in, res);
            eta += res.EtaMax;
        }
        benchmark::DoNotOptimize(eta);
        State.counters["sum_eta"] = eta; // the same in both: the same loads
    }
}

void BM_ProjectTakingLoads(benchmark::State& State) { Calculate(State, TakingProject()); }
void BM_ProjectTypedLoads(benchmark::State& State) { Calculate(State, TypedProject()); }

} // namespace

BENCHMARK(BM_ProjectTakingLoads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectTypedLoads)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
