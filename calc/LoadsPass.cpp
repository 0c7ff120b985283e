// The loads mode's pass without text: each combination of expression 6.10
// forms its design actions and the section calculation checks them once; the
// governing combination's pass is kept for the report, and the deflections
// and their checks follow.
#include "calc/LoadsPass.h"
#include "calc/LoadCases.h"
#include "calc/Loads.h"
#include "calc/Vibration.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {
// The utilisations of the three deflection checks: w_inst, w_net,fin, w_fin.
std::array<double, 3> DeflectionEtas(const TDeflection& D) {
    return {D.WInst / D.WInstLim, D.WNetFin / D.WNetFinLim, D.WFin / D.WFinLim};
}

// The fire section is written for the combination with the largest
// utilisation in fire: its fire checks and its fire pass replace those of
// the governing combination. The other fire values (charring, the residual
// section) do not depend on the actions.
void TakeFirePart(TSectionRun& Governing, TSectionRun& Fire) {
    TTimberRes& R = Governing.Res;
    if (!R.FireChecked) return;
    const auto own = std::find_if(R.Checks.begin(), R.Checks.end(),
                                  [](const TCheck& C) { return C.Fire; });
    const std::size_t first = static_cast<std::size_t>(own - R.Checks.begin());
    R.Checks.erase(own, R.Checks.end());
    for (TCheck& c : Fire.Res.Checks)
        if (c.Fire) R.Checks.push_back(std::move(c));
    R.EtaMaxFire = Fire.Res.EtaMaxFire;
    TCalcPass& P = *Governing.Pass;
    P.Fire = Fire.Pass->Fire;
    if (P.Fire) {
        P.Fire->Pass.Checks = &R.Checks;
        P.Fire->Pass.FirstCheck = first;
    }
}

// Keeps the combinations in the result, works out the deflections and
// appends their three checks.
void FinishLoads(TCalcPass& P, TLoadsRes&& Loads) {
    TTimberRes& R = P.Res;
    R.Loads = std::move(Loads);
    TDeflection& D = R.Loads.Deflection;
    D = Deflections(P.In, R.A, R.Iy, R.Iz);
    const std::array<double, 3> eta = DeflectionEtas(D);
    // Beyond the simple beam the deflection checks show the system's figure.
    const TFigure figure = P.In.Loads.System == SystemSimple ? FigDeflection : FigSystem;
    AppendCheck(R, DeflectionPoint(P.In, 1), "Trenutni progib w_inst", "7.2", eta[0], figure);
    AppendCheck(R, DeflectionPoint(P.In, 2), "Konačni neto progib w_net,fin", "7.2", eta[1],
                figure);
    AppendCheck(R, DeflectionPoint(P.In, 3), "Konačni progib w_fin", "7.2", eta[2], figure);
    if (P.In.Vibration.On) AppendVibrationChecks(P);
}
} // namespace

std::string DeflectionPoint(const TTimberInput& In, int K) {
    return std::to_string(SectionNumber(In, TReportSection::Deflection)) + "." + std::to_string(K);
}

void TSectionRun::Evaluate(const TDesignActions& Actions) {
    ApplyActions(In, Actions);
    EvaluatePass(Pass.emplace(In, Res));
}

namespace {
// The simple beam: one case for each combination, its own design actions.
void EvaluateSimple(const TTimberInput& Input, TLoadsRes& loads,
                    std::shared_ptr<TSectionRun>& governing, std::shared_ptr<TSectionRun>& fire) {
    std::vector<TCombination>& all = loads.Combinations;
    // A pass that governs (at normal temperature or in fire) is kept; the
    // others leave theirs to the next combination.
    std::shared_ptr<TSectionRun> trial;
    for (std::size_t i = 0; i < all.size(); ++i) {
        TCombination& C = all[i];
        if (!trial) trial = std::make_shared<TSectionRun>(Input);
        trial->Evaluate(CombinationActions(C));
        C.EtaMax = trial->Res.EtaMax;
        C.EtaMaxFire = trial->Res.EtaMaxFire;
        const bool top = i == 0 || Governs(C.EtaMax, all[loads.Governing].EtaMax);
        const bool topFire = i == 0 || Governs(C.EtaMaxFire, all[loads.FireGoverning].EtaMaxFire);
        if (top) {
            loads.Governing = i;
            governing = trial;
        }
        if (topFire) {
            loads.FireGoverning = i;
            fire = trial;
        }
        if (top || topFire) trial.reset();
    }
    loads.Actions = CombinationActions(all[loads.Governing]);
    loads.FireActions = CombinationActions(all[loads.FireGoverning]);
}

// Beyond the simple beam: every combination under every placement at every
// position; the governing case is the largest η_max, the first on a tie in
// the order combination, placement, position. Each combination keeps its own
// largest case.
void EvaluateBeyond(const TTimberInput& Input, TLoadsRes& loads,
                    std::shared_ptr<TSectionRun>& governing, std::shared_ptr<TSectionRun>& fire) {
    const TBeamModel model = InputBeam(Input.Loads);
    std::vector<TCombination>& all = loads.Combinations;
    std::shared_ptr<TSectionRun> trial;
    double best = 0, bestFire = 0;
    bool first = true;
    std::vector<TLoadCase> cases;
    std::vector<TPositionRow> rows;
    for (std::size_t i = 0; i < all.size(); ++i) {
        TCombination& C = all[i];
        bool firstOfC = true;
        for (const unsigned placement : Placements(model, C)) {
            const TPlacementForces forces = PlacementForces(model, C, placement);
            for (std::size_t s = 0; s < forces.Z.Reactions.size(); ++s) {
                const double r = forces.Z.Reactions[s];
                if (loads.MinReactionSupport < 0 || r < loads.MinReaction) {
                    loads.MinReaction = r;
                    loads.MinReactionCombination = i;
                    loads.MinReactionPlacement = placement;
                    loads.MinReactionSupport = static_cast<int>(s);
                }
            }
            cases.clear();
            PlacementCases(model, C, placement, forces, cases);
            rows.clear();
            bool governsHere = false;
            for (const TLoadCase& c : cases) {
                if (!trial) trial = std::make_shared<TSectionRun>(Input);
                trial->Evaluate(c.Actions);
                const double eta = trial->Res.EtaMax, etaFire = trial->Res.EtaMaxFire;
                const TDesignActions& a = c.Actions;
                rows.push_back({c.X, a.Myd, a.Vzd, a.Mzd, a.Vyd, eta});
                if (firstOfC || Governs(eta, C.EtaMax)) {
                    C.EtaMax = eta;
                    C.Placement = placement;
                    C.Position = c.Position;
                    C.X = c.X;
                    C.Myd = a.Myd;
                    C.Vzd = a.Vzd;
                    C.Mzd = a.Mzd;
                    C.Vyd = a.Vyd;
                    C.Reaction = a.Fc90Force;
                    C.ReactionSupport = static_cast<int>(forces.MaxSupport);
                }
                if (firstOfC || Governs(etaFire, C.EtaMaxFire)) C.EtaMaxFire = etaFire;
                firstOfC = false;
                const bool top = first || Governs(eta, best);
                const bool topFire = first || Governs(etaFire, bestFire);
                first = false;
                if (top) {
                    best = eta;
                    loads.Governing = i;
                    loads.Reactions = forces.Z.Reactions;
                    governing = trial;
                    governsHere = true;
                }
                if (topFire) {
                    bestFire = etaFire;
                    loads.FireGoverning = i;
                    loads.FirePlacement = placement;
                    loads.FirePosition = c.Position;
                    loads.FireActions = a;
                    fire = trial;
                }
                if (top || topFire) trial.reset();
            }
            if (governsHere) loads.Positions = rows;
        }
    }
    loads.Actions = CombinationActions(all[loads.Governing]);
}
} // namespace

void EvaluateLoads(const TTimberInput& Input, TLoadsPass& Run) {
    TLoadsRes loads;
    loads.Combinations = LoadCombinations(Input);
    std::shared_ptr<TSectionRun> governing, fire;
    if (Input.Loads.System == SystemSimple)
        EvaluateSimple(Input, loads, governing, fire);
    else
        EvaluateBeyond(Input, loads, governing, fire);
    if (fire != governing) TakeFirePart(*governing, *fire);
    FinishLoads(*governing->Pass, std::move(loads));
    Run.Governing = std::move(governing);
}

namespace {
// The design actions of every case, in the order EvaluateLoads tries them.
std::vector<TDesignActions> CaseActions(const TTimberInput& Input) {
    const std::vector<TCombination> all = LoadCombinations(Input);
    std::vector<TDesignActions> out;
    if (Input.Loads.System == SystemSimple) {
        for (const TCombination& C : all) out.push_back(CombinationActions(C));
        return out;
    }
    const TBeamModel model = InputBeam(Input.Loads);
    std::vector<TLoadCase> cases;
    for (const TCombination& C : all)
        for (const unsigned placement : Placements(model, C))
            PlacementCases(model, C, placement, PlacementForces(model, C, placement), cases);
    for (const TLoadCase& c : cases) out.push_back(c.Actions);
    return out;
}
} // namespace

bool LoadsPasses(const TTimberInput& Input, TLoadsPass& Run) {
    if (Run.Cases.empty() || !(Run.CasesLoads == Input.Loads) ||
        Run.CasesServiceClass != Input.ServiceClass) {
        Run.Cases = CaseActions(Input);
        Run.CasesLoads = Input.Loads;
        Run.CasesServiceClass = Input.ServiceClass;
    }
    const std::vector<TDesignActions>& all = Run.Cases;
    if (Run.Trial)
        Run.Trial->In = Input;
    else
        Run.Trial = std::make_unique<TSectionRun>(Input);
    TSectionRun& T = *Run.Trial;
    const auto passes = [&](std::size_t i) {
        T.Evaluate(all[i]);
        return SectionPasses(T.Res);
    };
    const std::size_t first = Run.FailHint < all.size() ? Run.FailHint : 0;
    if (!passes(first)) return false;
    // The deflections are the same for every combination; the section values
    // they need are those of any pass.
    for (const double eta : DeflectionEtas(Deflections(T.In, T.Res.A, T.Res.Iy, T.Res.Iz)))
        if (!Passes(eta)) return false;
    if (T.In.Vibration.On)
        for (const double eta : VibrationEtas(FloorVibration(T.In, T.Res), T.In))
            if (!Passes(eta)) return false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i == first || passes(i)) continue;
        Run.FailHint = i;
        return false;
    }
    return true;
}
