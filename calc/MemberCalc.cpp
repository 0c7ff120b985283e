// The calculation driver above the section: runs the member's calculation
// (the loads layer when the loads mode is on, else the section once with the
// actions as typed), writes the report in its order, and gives the overall
// verdict and the summary.
#include "calc/MemberCalc.h"
#include "calc/FiniteResult.h"
#include "calc/ScopeNote.h"
#include "calc/Vibration.h"
#include "markup/ReportLines.h"

#include <string>
#include <utility>

namespace {
void WriteSummary(const TCalcPass& P) {
    const TTimberRes& Res = P.Res;
    const bool fire = P.In.CheckFire;
    AddH2(SectionHeading(P.In, TReportSection::Summary, "Sažetak rezultata"));
    if (!Res.Checks.empty()) {
        AddRW("Točka\tKontrola\tOdredba\t~h\tRezultat");
        for (const TCheck& C : Res.Checks)
            AddRW(Cat({C.Point, "\t", C.Title, (C.Fire ? FireTitleMark : ""), "\t", C.Clause, "\t",
                       FixStr(C.Eta, 3), "\t",
                       (Passes(C.Eta) ? "~GZADOVOLJAVA~K" : "~RNE ZADOVOLJAVA~K")}));
    }
    const char* verdict = SectionPasses(Res) ? "   ~e   @~GPRESJEK ZADOVOLJAVA~K@"
                                             : "   ~e   @~RPRESJEK NE ZADOVOLJAVA~K@";
    if (fire) {
        const std::string r = FireTimeText(P.In.FireTime);
        const std::string firePart =
            Res.FireBurnThrough
                ? Cat({";   u požaru R", r, " presjek izgara"})
                : Cat({";   u požaru R", r, ": ~h_{max,fi} = ", FixStr(Res.EtaMaxFire, 3)});
        AddLine("RS", Cat({"Mjerodavna iskoristivost: ~h_{max} = ", FixStr(Res.EtaMax, 3), firePart,
                           verdict}));
    } else if (!Res.Checks.empty()) {
        AddLine("RS", Cat({"Mjerodavna iskoristivost: ~h_{max} = ", FixStr(Res.EtaMax, 3), verdict}));
    }
    AddNT(ScopeNote(P.In));
}
} // namespace

TCalcPass& TMemberRun::Pass() { return Section ? *Section : *Loads.Governing->Pass; }

void TMemberRun::TakeResult(TTimberRes& Res) {
    if (Section || !Loads.Governing) return;
    Res = std::move(Loads.Governing->Res);
    Loads.Governing.reset();
}

bool RunMember(const TTimberInput& Input, TTimberRes& Res, TMemberRun& Run, TMemberGoal Goal) {
    if (Input.Loads.On) {
        Run.Section.reset();
        if (Goal == TMemberGoal::PassOnly) return LoadsPasses(Input, Run.Loads);
        EvaluateLoads(Input, Run.Loads);
        RequireFiniteResult(Input, Run.Loads.Governing->Res);
        return SectionPasses(Run.Loads.Governing->Res);
    }
    Run.Loads.Governing.reset();
    EvaluatePass(Run.Section.emplace(Input, Res));
    // A trial of the section search only asks whether the section passes,
    // and a check whose η is not finite fails; the section it chooses is
    // evaluated in full.
    if (Goal == TMemberGoal::Evaluate) RequireFiniteResult(Input, Res);
    return SectionPasses(Res);
}

void EvaluateTimber(const TTimberInput& Input, TTimberRes& Res) {
    TMemberRun run;
    RunMember(Input, Res, run, TMemberGoal::Evaluate);
    run.TakeResult(Res);
}

void CalculateTimber(const TTimberInput& Input, TTimberRes& Res, TReport& Lines) {
    // The old lines give their storage to the new ones; whatever happens, the
    // list ends with exactly the lines written, and Res holds the result.
    BeginReport(&Lines);
    TMemberRun run;
    struct TEnd {
        TMemberRun& Run;
        TTimberRes& Res;
        ~TEnd() {
            Run.TakeResult(Res);
            EndReport();
        }
    } end{run, Res};
    // Every value and every check first; the report only formats them. In the
    // loads mode the pass is that of the governing combination, and the
    // report is written with its actions and k_mod.
    RunMember(Input, Res, run, TMemberGoal::Evaluate);
    TCalcPass& P = run.Pass();
    const TTimberInput& in = P.In;
    TActionsOrigin origin;
    if (in.Loads.On) {
        origin = LoadsActionsOrigin(P);
        P.Origin = &origin;
    }
    WriteInputSection(P);
    if (in.Loads.On) WriteLoadsSection(P);
    WriteFactorSection(P);
    WriteSectionValues(P);
    WriteChecks(P);
    if (in.CheckFire) WriteFireSection(P);
    if (in.Loads.On && DeflectionChecked(in.Loads)) WriteDeflectionSection(P);
    if (in.Loads.On && in.Vibration.On) WriteVibrationSection(P);
    WriteSummary(P);
}
