// The loads mode's pass without text: each combination of expression 6.10
// forms its design actions and the section calculation checks them once; the
// governing combination's pass is kept for the report, and the deflections
// and their checks follow.
#include "calc/LoadsPass.h"
#include "calc/LoadCases.h"
#include "calc/Loads.h"
#include "calc/MemberLoads.h"
#include "calc/ReportFrame.h"
#include "calc/SelfWeight.h"
#include "calc/Vibration.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {
// The utilisations of the three deflection checks: w_inst, w_net,fin, w_fin.
std::array<double, 3> DeflectionEtas(const TDeflection& D) {
    return {D.WInst / D.WInstLim, NetFinUtilisation(D.WNetFin, D.WNetFinLim), D.WFin / D.WFinLim};
}

// The worst case in fire of each row of the table of checks, over the
// cases of the accidental combination.
struct TFireRowWorst {
    std::shared_ptr<TSectionRun> Run;
    double Eta = 0;
    TCheckCase Case;
};
using TFireRows = std::array<TFireRowWorst, CheckRowCount>;

// The pass in fire of a run, or null (the section burns through, no fire).
const TCalcPass* FirePass(const TSectionRun& Run) {
    return Run.Pass && Run.Pass->Fire ? &Run.Pass->Fire->Pass : nullptr;
}

// The largest η of row I's checks in the fire pass F (NaN when any is NaN).
double FireRowEta(const TCalcPass& F, std::size_t I) {
    const TCheckArray& list = F.Checks ? *F.Checks : F.Res.Checks;
    const TRowSpan& span = F.Rows[I];
    double eta = list.at(F.FirstCheck + span.First).Eta;
    for (std::size_t k = 1; k < span.Count; ++k)
        if (Governs(list.at(F.FirstCheck + span.First + k).Eta, eta))
            eta = list[F.FirstCheck + span.First + k].Eta;
    return eta;
}

// Keeps Run for every fire row whose η it raises.
void KeepFireRows(TFireRows& Rows, const std::shared_ptr<TSectionRun>& Run, const TCheckCase& Case) {
    const TCalcPass* f = FirePass(*Run);
    if (!f) return;
    for (std::size_t i = 0; i < CheckRowCount; ++i) {
        if (f->Rows[i].Count == 0) continue;
        const double eta = FireRowEta(*f, i);
        if (Rows[i].Run && !Governs(eta, Rows[i].Eta)) continue;
        Rows[i] = {Run, eta, Case};
    }
}

// The fire part of the accidental combination's case that governs in fire
// (its fire values and pass) joins the governing pass, after the checks of
// the section; the charring and the residual section do not depend on the
// actions. Each row of the fire checks is that of its own worst case (Kept's
// on a tie), numbered anew; a row of another case is written from its pass.
void TakeFirePart(TSectionRun& Governing, TSectionRun& Kept, TFireRows& Rows, TLoadsPass& Run,
                  TLoadsRes& Loads, const TLoadsInput& Input) {
    TTimberRes& R = Governing.Res;
    const TTimberRes& F = Kept.Res;
    R.FireChecked = F.FireChecked;
    R.BetaN = F.BetaN;
    R.DChar = F.DChar;
    R.K0 = F.K0;
    R.DEf = F.DEf;
    R.BFi = F.BFi;
    R.HFi = F.HFi;
    R.KFi = F.KFi;
    R.FireBurnThrough = F.FireBurnThrough;
    R.EtaMaxFire = F.EtaMaxFire;
    const std::size_t first = R.Checks.size();
    TCalcPass& P = *Governing.Pass;
    P.Fire = Kept.Pass->Fire;
    const TCalcPass* kept = FirePass(Kept);
    if (!kept) {
        for (const TCheck& c : F.Checks)
            if (c.Fire) R.Checks.push_back(c);
        return;
    }
    if (!Run.Rows) Run.Rows = std::make_unique<TLoadsPass::TRows>();
    TRowOwners& owners = Run.Rows->FireOwners;
    owners = TRowOwners{};
    owners.Fire = true;
    std::array<TRowSpan, CheckRowCount> spans{};
    const std::string section = std::to_string(kept->Section) + ".";
    int point = 0;
    bool any = false;
    const std::string name =
        Cat({"E_{d,fi} = ", CombinationName(Input, Loads.Accidental)});
    for (std::size_t i = 0; i < CheckRowCount; ++i) {
        TFireRowWorst& w = Rows[i];
        Run.Rows->FireRuns[i] = nullptr;
        spans[i] = {R.Checks.size() - first, 0};
        if (!w.Run) continue;
        // A row whose η in the kept case equals its largest is the kept case's.
        const bool own = w.Run.get() != &Kept &&
                         !(kept->Rows[i].Count > 0 && !Governs(w.Eta, FireRowEta(*kept, i)));
        const TCalcPass& source = own ? *FirePass(*w.Run) : *kept;
        const TCheckArray& list = source.Checks ? *source.Checks : source.Res.Checks;
        const TRowSpan& span = source.Rows[i];
        spans[i].Count = span.Count;
        const std::string text = own ? CaseText(Input, name, w.Case) : std::string();
        const std::string pointText = section + std::to_string(++point);
        for (std::size_t k = 0; k < span.Count; ++k) {
            R.Checks.push_back(list.at(source.FirstCheck + span.First + k));
            R.Checks.back().Point = pointText;
            if (!any || Governs(R.Checks.back().Eta, R.EtaMaxFire)) R.EtaMaxFire = R.Checks.back().Eta;
            any = true;
            TCheckCase c = own ? w.Case
                               : TCheckCase{0, Loads.FirePlacement, Loads.FirePosition, Loads.FireX, {}, false};
            c.Own = own;
            c.Text = text;
            Loads.FireCheckCases.push_back(c);
        }
        if (own) {
            Run.Rows->FireRuns[i] = w.Run;
            owners.Pass[i] = &source;
            owners.Case[i] = text;
        }
    }
    P.Fire->Pass.Checks = &R.Checks;
    P.Fire->Pass.FirstCheck = first;
    P.Fire->Pass.Rows = spans;
    P.Fire->Pass.RowOwners = &owners;
}

// Keeps the combinations in the result, works out the deflections and
// appends their three checks.
void FinishLoads(TCalcPass& P, TLoadsRes&& Loads) {
    TTimberRes& R = P.Res;
    R.Loads = std::move(Loads);
    // A post without wind across it bends only from its eccentricity: no deflection checks.
    if (!DeflectionChecked(P.In.Loads)) return;
    TDeflection& D = R.Loads.Deflection;
    D = Deflections(P.In, R.A, R.Iy, R.Iz);
    const std::array<double, 3> eta = DeflectionEtas(D);
    // Beyond the simple beam the deflection checks show the system's figure;
    // a post's wind bends it as a simple beam.
    const TFigure figure =
        SimpleBeam(P.In.Loads) || P.In.Loads.System == SystemPost ? FigDeflection : FigSystem;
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

namespace {
// l_1 of a contact of length L (mm) at X (m along the member): the clear
// distance to the nearest support (but support Skip) or point load elsewhere,
// mm; 0 when there is none.
double NextClearDistance(const TTimberInput& Input, const TBeamModel& M, double X, double L,
                         std::size_t Skip) {
    const std::vector<TSupportBearing>& own = Input.Loads.Bearings;
    double l1 = 0;
    const auto consider = [&l1](double D) {
        if (D > 0 && (l1 == 0 || D < l1)) l1 = D;
    };
    for (std::size_t s = 0; s < M.SupportCount(); ++s)
        if (s != Skip)
            consider(std::fabs(M.SupportX[s] - X) * 1000 - L / 2 -
                     (s < own.size() ? own[s].L : Input.BearingL) / 2);
    for (const TLoadsInput::TPart& p : Input.Loads.Parts)
        if (p.Load.Kind == TBeamLoadKind::Point && p.Load.XA != X)
            consider(std::fabs(p.Load.XA - X) * 1000 - L / 2);
    return l1;
}
} // namespace

bool PerSupportBearing(const TTimberInput& In) {
    const TLoadsInput& L = In.Loads;
    return In.CheckBearing && L.System != SystemCantilever && L.System != SystemPost &&
           (!SimpleBeam(L) || !L.Bearings.empty());
}

TTimberInput SupportBearingInput(const TTimberInput& Input, const TBeamModel& M, std::size_t S) {
    TTimberInput in = Input;
    const std::vector<TSupportBearing>& own = Input.Loads.Bearings;
    in.BearingSupport = static_cast<int>(S) + 1;
    if (S < own.size()) {
        in.BearingL = own[S].L;
        in.BearingA = own[S].A;
        in.ContinuousSupport = own[S].Continuous;
    }
    bool left = false, right = false;
    for (const TBeamSegment& seg : M.Segments) {
        left = left || seg.Right == static_cast<int>(S);
        right = right || seg.Left == static_cast<int>(S);
    }
    in.BearingInner = left && right;
    in.BearingL1 = NextClearDistance(Input, M, M.SupportX.at(S), in.BearingL, S);
    return in;
}

namespace {
// Each support's worst case for its bearing: its largest reaction over the
// k_mod of the combination (the η of the support's own geometry grows with
// it), over every combination and placement; the first on a tie. A support
// that never presses is left out.
struct TSupportWorst {
    bool Any = false;
    double Score = 0;
    TCheckCase Case;
    TDesignActions Actions;
};

std::vector<TSupportWorst> SupportWorsts(const TTimberInput& Input,
                                         const std::vector<TCombination>& All) {
    const TLoadsInput& L = Input.Loads;
    const TBeamModel model = InputBeam(L);
    std::vector<TSupportWorst> out(model.SupportCount());
    const TShearRelief relief = ShearRelief(Input, model);
    std::vector<TLoadCase> cases;
    for (std::size_t i = 0; i < All.size(); ++i) {
        const TCombination& C = All[i];
        for (const unsigned placement : Placements(model, L, C)) {
            const TPlacementForces forces = PlacementForces(model, L, C, placement);
            cases.clear();
            PlacementCases(model, L, C, placement, forces, cases, relief);
            for (std::size_t s = 0; s < out.size(); ++s) {
                const double r = forces.Z.Reactions[s];
                if (!(r > 0) && !std::isnan(r)) continue;
                const double score = r / C.KMod;
                if (out[s].Any && !Governs(score, out[s].Score)) continue;
                out[s] = {true, score,
                          {i, placement, static_cast<int>(s), model.SupportX[s], {}, false},
                          cases.at(s).Actions};
                out[s].Actions.Fc90Force = r;
            }
        }
    }
    return out;
}

// A post standing on the member: the list's point loads from one post's
// foot at one place, and the post's section that bears on the member.
struct TPostContact {
    std::string From;
    double X = 0, L = 0, B = 0;
    std::vector<TListLoad> Loads;
};

std::vector<TPostContact> PostContacts(const TLoadsInput& L) {
    std::vector<TPostContact> out;
    if (L.System == SystemCantilever) return out; // its one support is its fixed end
    for (const TListLoad& l : L.LoadList) {
        if (l.Kind != TListKind::Point || !(l.ContactL > 0)) continue;
        auto it = std::find_if(out.begin(), out.end(), [&l](const TPostContact& C) {
            return C.From == l.From && C.X == l.X;
        });
        if (it == out.end()) it = out.insert(out.end(), {l.From, l.X, l.ContactL, l.ContactB, {}});
        it->Loads.push_back(l);
    }
    return out;
}

// The design force of a post's loads in C: each load with its action's
// factor (the wind's suction only in the uplift combination, its pressure
// in the others).
double ContactForce(const TLoadsInput& L, const TPostContact& P, const TCombination& C) {
    double f = 0;
    for (const TListLoad& l : P.Loads) {
        const auto a = static_cast<std::size_t>(CombinationIndex(L, l));
        if (!C.Member[a] || (a == ActW && (l.F < 0) != C.Uplift)) continue;
        f += C.Factor[a] * l.F;
    }
    return f;
}

// The bearing under post Contact: the post's smaller side along the member,
// the width of the contact at most the member's, a from the member's nearer
// end, l_1 the clear distance to the nearest support or other point load.
TTimberInput ContactBearingInput(const TTimberInput& Input, const TBeamModel& M,
                                 const TPostContact& P) {
    TTimberInput in = Input;
    in.CheckBearing = true;
    in.BearingSupport = 0;
    in.BearingUnder = P.From;
    in.BearingInner = false;
    in.BearingL = P.L;
    in.B = std::min(P.B, Input.B);
    const double length = M.Length() * 1000, x = P.X * 1000;
    in.BearingA = std::max(0.0, std::min(x, length - x) - P.L / 2);
    in.BearingL1 = NextClearDistance(Input, M, P.X, P.L, M.SupportCount());
    return in;
}

// Each post's worst case: its largest design force over k_mod over every
// combination, with the actions of the case at its place when all the
// variable loads act (the post's own loads then act with it).
std::vector<TSupportWorst> ContactWorsts(const TTimberInput& Input, const std::vector<TCombination>& All,
                                         const std::vector<TPostContact>& Contacts) {
    const TLoadsInput& L = Input.Loads;
    const TBeamModel model = InputBeam(L);
    std::vector<TSupportWorst> out(Contacts.size());
    std::vector<TLoadCase> cases;
    for (std::size_t i = 0; i < All.size(); ++i) {
        const TCombination& C = All[i];
        bool formed = false;
        for (std::size_t k = 0; k < Contacts.size(); ++k) {
            const double f = ContactForce(L, Contacts[k], C);
            if (!(f > 0) && !std::isnan(f)) continue;
            const double score = f / C.KMod;
            if (out[k].Any && !Governs(score, out[k].Score)) continue;
            if (!formed) {
                cases.clear();
                PlacementCases(model, L, C, model.AllSpans(),
                               PlacementForces(model, L, C, model.AllSpans()), cases);
                formed = true;
            }
            // The case at the post's place (a post on a support: the support's).
            const TLoadCase* at = &cases.front();
            for (const TLoadCase& c : cases)
                if (std::fabs(c.X - Contacts[k].X) < std::fabs(at->X - Contacts[k].X)) at = &c;
            out[k] = {true, score, {i, model.AllSpans(), at->Position, Contacts[k].X, {}, false},
                      at->Actions};
            out[k].Actions.Fc90Force = f;
        }
    }
    return out;
}

// The runs of the bearing at each support and under each post, and their cases.
struct TSupportRuns {
    std::vector<std::shared_ptr<TSectionRun>> Runs;
    std::vector<TCheckCase> Cases;
};

TSupportRuns EvaluateSupports(const TTimberInput& Input, const std::vector<TCombination>& All,
                              bool Supports) {
    TSupportRuns out;
    const TBeamModel model = InputBeam(Input.Loads);
    const auto add = [&out](const TTimberInput& In, const TSupportWorst& W) {
        auto run = std::make_shared<TSectionRun>(In);
        run->Evaluate(W.Actions, false);
        out.Runs.push_back(std::move(run));
        out.Cases.push_back(W.Case);
    };
    if (Supports) {
        const std::vector<TSupportWorst> worst = SupportWorsts(Input, All);
        for (std::size_t s = 0; s < worst.size(); ++s)
            if (worst[s].Any) add(SupportBearingInput(Input, model, s), worst[s]);
    }
    const std::vector<TPostContact> contacts = PostContacts(Input.Loads);
    const std::vector<TSupportWorst> posts = ContactWorsts(Input, All, contacts);
    for (std::size_t k = 0; k < posts.size(); ++k)
        if (posts[k].Any) add(ContactBearingInput(Input, model, contacts[k]), posts[k]);
    return out;
}

// The worst case of one row of the table of checks so far.
struct TRowWorst {
    std::shared_ptr<TSectionRun> Run;
    double Eta = 0;
    TCheckCase Case;
};
using TRowWorsts = std::array<TRowWorst, CheckRowCount>;

// The largest η of the row's checks in a pass (NaN when any is NaN).
double RowEta(const TTimberRes& R, const TRowSpan& Span) {
    double eta = R.Checks[Span.First].Eta;
    for (std::size_t k = 1; k < Span.Count; ++k)
        if (Governs(R.Checks[Span.First + k].Eta, eta)) eta = R.Checks[Span.First + k].Eta;
    return eta;
}

// Keeps Trial for every row whose η it raises; whether it kept it for any.
// The bearing's case is the support of the largest reaction (BearingCase).
bool KeepRows(TRowWorsts& Rows, const std::shared_ptr<TSectionRun>& Trial, const TCheckCase& Case,
              const TCheckCase& BearingCase) {
    bool kept = false;
    for (std::size_t i = 0; i < CheckRowCount; ++i) {
        const TRowSpan& span = Trial->Pass->Rows[i];
        if (span.Count == 0) continue;
        const double eta = RowEta(Trial->Res, span);
        if (Rows[i].Run && !Governs(eta, Rows[i].Eta)) continue;
        Rows[i] = {Trial, eta, i == BearingRow ? BearingCase : Case};
        kept = true;
    }
    return kept;
}

// The figure of the bearing shows the support of the largest η: its
// geometry, reaction and values join the governing pass, whose cases check
// no bearing of their own.
void TakeBearingFigure(TSectionRun& Governing, const TSupportRuns& Supports, TLoadsRes& Loads) {
    const TSectionRun* worst = nullptr;
    double eta = 0;
    for (const auto& run : Supports.Runs) {
        const double e = run->Res.Checks.at(run->Pass->Rows[BearingRow].First).Eta;
        if (!worst || Governs(e, eta)) {
            worst = run.get();
            eta = e;
        }
    }
    if (!worst) return;
    const TTimberInput& in = worst->In;
    Loads.BearingFigure = {in.BearingSupport, in.Fc90Force,        in.BearingL,
                           in.BearingA,       in.BearingL1,        in.ContinuousSupport,
                           in.BearingInner};
    TTimberRes& r = Governing.Res;
    const TTimberRes& w = worst->Res;
    r.BearingE1 = w.BearingE1;
    r.BearingE2 = w.BearingE2;
    r.BearingLef = w.BearingLef;
    r.BearingAef = w.BearingAef;
    r.SigmaC90d = w.SigmaC90d;
    r.Fc90d = w.Fc90d;
    r.Kc90 = w.Kc90;
}

// The governing pass's checks become those of every row at its own worst
// case, numbered anew in the order of the table; the fire checks follow as
// they were. A row whose η in the governing case equals its largest is
// written for the governing case.
void TakeRows(TSectionRun& Governing, const TCheckCase& GoverningCase,
              const TCheckCase& GoverningBearing, TRowWorsts& Rows, TLoadsPass& Run,
              TLoadsRes& Loads, const TLoadsInput& Input, TSupportRuns& Supports) {
    TTimberRes& R = Governing.Res;
    TCalcPass& P = *Governing.Pass;
    if (!Run.Rows) Run.Rows = std::make_unique<TLoadsPass::TRows>();
    TRowOwners& Owners = Run.Rows->Owners;
    P.RowOwners = &Owners;
    const auto fire = std::find_if(R.Checks.begin(), R.Checks.end(),
                                   [](const TCheck& C) { return C.Fire; });
    TCheckArray list;
    list.reserve(R.Checks.size());
    const std::string section = std::to_string(P.Section) + ".";
    int point = 0;
    std::string bucklingPoint;
    Owners.Supports.clear();
    Owners.SupportCases.clear();
    Run.Rows->Supports = Supports.Runs;
    for (std::size_t i = 0; i < CheckRowCount; ++i) {
        if (i == BearingRow && !Supports.Runs.empty()) {
            // Each support's bearing from its own run, each its own point.
            P.Rows[i] = {list.size(), Supports.Runs.size()};
            Owners.Pass[i] = nullptr;
            Owners.Case[i].clear();
            Run.Rows->Runs[i] = nullptr;
            for (std::size_t k = 0; k < Supports.Runs.size(); ++k) {
                TSectionRun& s = *Supports.Runs[k];
                const TRowSpan span = s.Pass->Rows[i];
                TCheckCase c = Supports.Cases[k];
                c.Own = true;
                c.Text = CheckCaseText(Input, Loads, c);
                list.push_back(s.Res.Checks.at(span.First));
                list.back().Point = section + std::to_string(++point);
                if (Governs(list.back().Eta, R.EtaMax)) R.EtaMax = list.back().Eta;
                Loads.CheckCases.push_back(c);
                Owners.Supports.push_back(&*s.Pass);
                Owners.SupportCases.push_back(c.Text);
            }
            TakeBearingFigure(Governing, Supports, Loads);
            continue;
        }
        TRowWorst& w = Rows[i];
        const TRowSpan own = P.Rows[i];
        if (own.Count > 0 && w.Run.get() != &Governing && !Governs(w.Eta, RowEta(R, own)))
            w = {Run.Governing, w.Eta, i == BearingRow ? GoverningBearing : GoverningCase};
        Owners.Pass[i] = nullptr;
        Owners.Case[i].clear();
        Run.Rows->Runs[i] = w.Run;
        if (!w.Run) {
            P.Rows[i] = {list.size(), 0};
            continue;
        }
        const TRowSpan span = w.Run->Pass->Rows[i];
        P.Rows[i] = {list.size(), span.Count};
        const std::string name = section + std::to_string(++point);
        if (i == BucklingRow) bucklingPoint = name;
        w.Case.Own = w.Run.get() != &Governing;
        w.Case.Text = CheckCaseText(Input, Loads, w.Case);
        for (std::size_t k = 0; k < span.Count; ++k) {
            list.push_back(w.Run->Res.Checks[span.First + k]);
            list.back().Point = name;
            Loads.CheckCases.push_back(w.Case);
        }
        if (w.Case.Own) {
            Owners.Pass[i] = &*w.Run->Pass;
            Owners.Case[i] = w.Case.Text;
        }
    }
    // The stability of compression with bending cites the point of the
    // flexural buckling check, where k_c is worked out.
    for (TRowWorst& w : Rows)
        if (w.Run) w.Run->Pass->BucklingPoint = bucklingPoint;
    P.BucklingPoint = bucklingPoint;
    const std::size_t firstFire = list.size();
    list.insert(list.end(), std::make_move_iterator(fire), std::make_move_iterator(R.Checks.end()));
    R.Checks = std::move(list);
    if (P.Fire && P.Fire->Pass.Checks == &R.Checks) P.Fire->Pass.FirstCheck = firstFire;
}
} // namespace

namespace {
// The point loads on the top within h of the edge of the support of
// Actions that its shear leaves out (those of its ShearParts), for the report.
std::vector<TTimberInput::TLeftOutLoad> LoadsLeftOutOfShear(const TTimberInput& In,
                                                           const TDesignActions& Actions) {
    std::vector<TTimberInput::TLeftOutLoad> out;
    const TBeamModel model = InputBeam(In.Loads);
    const TShearRelief relief = ShearRelief(In, model);
    const auto support = static_cast<std::size_t>(Actions.ShearSupport);
    for (std::size_t i = 0; i < In.Loads.Parts.size(); ++i) {
        const TLoadsInput::TPart& p = In.Loads.Parts[i];
        if (i < 64 && !(Actions.ShearParts >> i & 1)) continue;
        if (NearSupportEdge(model, relief, support, p.Load, LoadSplit(In.Loads, p.Action).Z))
            out.push_back({p.Load.Q, p.Load.XA});
    }
    return out;
}
} // namespace

void TSectionRun::Evaluate(const TDesignActions& Actions, bool Fire) {
    ApplyActions(In, Actions);
    if (Actions.ShearSupport >= 0)
        In.ShearLeftOut = LoadsLeftOutOfShear(In, Actions);
    TCalcPass& P = Pass.emplace(In, Res);
    if (Fire)
        EvaluatePass(P);
    else
        EvaluateSection(P);
}

namespace {
// The simple beam: one case for each combination, its own design actions.
void EvaluateSimple(const TTimberInput& Input, TLoadsRes& loads,
                    std::shared_ptr<TSectionRun>& governing, TRowWorsts& worst) {
    std::vector<TCombination>& all = loads.Combinations;
    // A pass that governs or that a row keeps is kept; the others leave
    // theirs to the next combination.
    std::shared_ptr<TSectionRun> trial;
    for (std::size_t i = 0; i < all.size(); ++i) {
        TCombination& C = all[i];
        if (!trial) trial = std::make_shared<TSectionRun>(Input);
        trial->Evaluate(CombinationActions(C), false);
        C.EtaMax = trial->Res.EtaMax;
        const bool top = i == 0 || Governs(C.EtaMax, all[loads.Governing].EtaMax);
        if (top) {
            loads.Governing = i;
            governing = trial;
        }
        const TCheckCase own{i, 0, -1, 0, {}, false};
        const bool kept = KeepRows(worst, trial, own, own);
        if (top || kept) trial.reset();
    }
    loads.Actions = CombinationActions(all[loads.Governing]);
}

// Beyond the simple beam: every combination under every placement at every
// position; the governing case is the largest η_max, the first on a tie in
// the order combination, placement, position. Each combination keeps its own
// largest case.
void EvaluateBeyond(const TTimberInput& Input, TLoadsRes& loads,
                    std::shared_ptr<TSectionRun>& governing, TRowWorsts& worst) {
    const TBeamModel model = InputBeam(Input.Loads);
    const TShearRelief relief = ShearRelief(Input, model);
    std::vector<TCombination>& all = loads.Combinations;
    std::shared_ptr<TSectionRun> trial;
    double best = 0;
    bool first = true;
    std::vector<TLoadCase> cases;
    std::vector<TPositionRow> rows;
    for (std::size_t i = 0; i < all.size(); ++i) {
        TCombination& C = all[i];
        bool firstOfC = true;
        for (const unsigned placement : Placements(model, Input.Loads, C)) {
            const TPlacementForces forces = PlacementForces(model, Input.Loads, C, placement);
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
            PlacementCases(model, Input.Loads, C, placement, forces, cases, relief);
            rows.clear();
            bool governsHere = false;
            for (const TLoadCase& c : cases) {
                if (!trial) trial = std::make_shared<TSectionRun>(Input);
                trial->Evaluate(c.Actions, false);
                const double eta = trial->Res.EtaMax;
                const TDesignActions& a = c.Actions;
                rows.push_back({c.Position, c.X, a.Myd, a.Vzd, a.Mzd, a.Vyd, eta});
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
                firstOfC = false;
                const bool top = first || Governs(eta, best);
                first = false;
                if (top) {
                    best = eta;
                    loads.Governing = i;
                    loads.Reactions = forces.Z.Reactions;
                    governing = trial;
                    governsHere = true;
                }
                const std::size_t support = forces.MaxSupport;
                const bool kept =
                    KeepRows(worst, trial, {i, placement, c.Position, c.X, {}, false},
                             {i, placement, static_cast<int>(support), model.SupportX[support], {}, false});
                if (top || kept) trial.reset();
            }
            if (governsHere) loads.Positions = rows;
        }
    }
    loads.Actions = CombinationActions(all[loads.Governing]);
}

// The cases of one combination, in the order of the placements and
// positions: the simple beam's one.
void CombinationCases(const TTimberInput& Input, const TBeamModel& Model, const TCombination& C,
                      std::vector<TLoadCase>& Out) {
    if (SimpleBeam(Input.Loads)) {
        Out.push_back({0, -1, 0, CombinationActions(C)});
        return;
    }
    const TLoadsInput& L = Input.Loads;
    const TShearRelief relief = ShearRelief(Input, Model);
    for (const unsigned placement : Placements(Model, L, C))
        PlacementCases(Model, L, C, placement, PlacementForces(Model, L, C, placement), Out,
                       relief);
}

// The situation in fire: the accidental combination under every placement
// at every position, each case checked with its pass in fire; the case with
// the largest η_max,fi (the first on a tie) is kept.
std::shared_ptr<TSectionRun> EvaluateAccidental(const TTimberInput& Input, TLoadsRes& loads,
                                                TFireRows& Rows) {
    TCombination& C = loads.Accidental;
    C = AccidentalCombination(Input);
    std::vector<TLoadCase> cases;
    CombinationCases(Input, InputBeam(Input.Loads), C, cases);
    std::shared_ptr<TSectionRun> kept;
    for (const TLoadCase& c : cases) {
        auto run = std::make_shared<TSectionRun>(Input);
        run->Evaluate(c.Actions, true);
        KeepFireRows(Rows, run, {0, c.Placement, c.Position, c.X, {}, false});
        if (kept && !Governs(run->Res.EtaMaxFire, C.EtaMaxFire)) continue;
        C.EtaMaxFire = run->Res.EtaMaxFire;
        C.Placement = c.Placement;
        C.Position = c.Position;
        C.X = c.X;
        loads.FirePlacement = c.Placement;
        loads.FirePosition = c.Position;
        loads.FireX = c.X;
        loads.FireActions = c.Actions;
        kept = std::move(run);
    }
    return kept;
}
} // namespace

namespace {
// The input of the cases: Full itself, or with the bearing at each support,
// Full without a bearing check of its own in Store.
const TTimberInput& CaseInput(const TTimberInput& Full, bool PerSupport, TTimberInput& Store) {
    if (!PerSupport) return Full;
    Store = Full;
    Store.BearingSupport = -1;
    return Store;
}

// Input itself, or with the self-weight of its section and the list of
// loads resolved by action in Store.
const TTimberInput& Loaded(const TTimberInput& Input, TTimberInput& Store) {
    if (!Input.Loads.SelfWeight && (Input.Loads.LoadList.empty() || Input.Loads.Resolved))
        return Input;
    Store = ResolvedLoads(WithSelfWeight(Input));
    return Store;
}

// The member's input as the pass takes it (its self-weight, its list
// resolved) and that of its cases, which check no bearing of their own
// where each support is checked on its own.
struct TPassInputs {
    explicit TPassInputs(const TTimberInput& Typed)
        : Full(Loaded(Typed, LoadedStore)), PerSupport(PerSupportBearing(Full)),
          Cases(CaseInput(Full, PerSupport, BearingStore)) {}
    TPassInputs(const TPassInputs&) = delete;
    TPassInputs& operator=(const TPassInputs&) = delete;
    TTimberInput LoadedStore, BearingStore;
    const TTimberInput& Full;
    const bool PerSupport;
    const TTimberInput& Cases;
};
} // namespace

void EvaluateLoads(const TTimberInput& Typed, TLoadsPass& Run) {
    // The self-weight of this section joins the permanent load; with the
    // bearing at each support, the passes of the cases check none.
    const TPassInputs inputs(Typed);
    const TTimberInput& Full = inputs.Full;
    const bool perSupport = inputs.PerSupport;
    const TTimberInput& Input = inputs.Cases;
    TLoadsRes loads;
    loads.Combinations = LoadCombinations(Input);
    std::shared_ptr<TSectionRun> governing;
    TRowWorsts rows;
    if (SimpleBeam(Input.Loads))
        EvaluateSimple(Input, loads, governing, rows);
    else
        EvaluateBeyond(Input, loads, governing, rows);
    Run.Governing = governing;
    const TCombination& g = loads.Combinations.at(loads.Governing);
    const TCheckCase governingCase =
        SimpleBeam(Input.Loads)
            ? TCheckCase{loads.Governing, 0, -1, 0, {}, false}
            : TCheckCase{loads.Governing, g.Placement, g.Position, g.X, {}, false};
    TCheckCase governingBearing = governingCase;
    if (!SimpleBeam(Input.Loads) && g.ReactionSupport >= 0) {
        governingBearing.Position = g.ReactionSupport;
        governingBearing.X =
            InputBeam(Input.Loads).SupportX.at(static_cast<std::size_t>(g.ReactionSupport));
    }
    // The bearing at each support, and under each post standing on the member.
    TSupportRuns supports = EvaluateSupports(Full, loads.Combinations, perSupport);
    TakeRows(*governing, governingCase, governingBearing, rows, Run, loads, Input.Loads, supports);
    if (Input.CheckFire) {
        TFireRows fireRows;
        const std::shared_ptr<TSectionRun> kept = EvaluateAccidental(Input, loads, fireRows);
        TakeFirePart(*governing, *kept, fireRows, Run, loads, Input.Loads);
    }
    FinishLoads(*governing->Pass, std::move(loads));
    Run.Governing = std::move(governing);
}

namespace {
// The design actions of every case of the combinations, in the order
// EvaluateLoads tries them.
std::vector<TDesignActions> CaseActions(const TTimberInput& Input,
                                        const std::vector<TCombination>& All) {
    const TBeamModel model = InputBeam(Input.Loads);
    std::vector<TLoadCase> cases;
    for (const TCombination& C : All) CombinationCases(Input, model, C, cases);
    std::vector<TDesignActions> out;
    out.reserve(cases.size());
    for (const TLoadCase& c : cases) out.push_back(c.Actions);
    return out;
}
} // namespace

bool LoadsPasses(const TTimberInput& Typed, TLoadsPass& Run) {
    // The self-weight follows the section: its cases are the section's own.
    const TPassInputs inputs(Typed);
    const TTimberInput& Full = inputs.Full;
    const bool perSupport = inputs.PerSupport;
    const TTimberInput& Input = inputs.Cases;
    const TShearRelief relief =
        PointParts(Input.Loads) ? ShearRelief(Input, InputBeam(Input.Loads)) : TShearRelief{};
    if (Run.Cases.empty() || !(Run.CasesLoads == Input.Loads) ||
        Run.CasesServiceClass != Input.ServiceClass || !(Run.CasesRelief == relief)) {
        const std::vector<TCombination> all = LoadCombinations(Input);
        Run.Cases = CaseActions(Input, all);
        Run.FireCases = CaseActions(Input, {AccidentalCombination(Input)});
        Run.CasesLoads = Input.Loads;
        Run.CasesServiceClass = Input.ServiceClass;
        Run.CasesRelief = relief;
        Run.SupportCases.clear();
        Run.ContactCases.clear();
        if (perSupport) {
            const std::vector<TSupportWorst> worst = SupportWorsts(Full, all);
            for (std::size_t k = 0; k < worst.size(); ++k)
                if (worst[k].Any) Run.SupportCases.emplace_back(k, worst[k].Actions);
        }
        const std::vector<TSupportWorst> posts = ContactWorsts(Full, all, PostContacts(Full.Loads));
        for (std::size_t k = 0; k < posts.size(); ++k)
            if (posts[k].Any) Run.ContactCases.emplace_back(k, posts[k].Actions);
    }
    const std::vector<TDesignActions>& all = Run.Cases;
    if (Run.Trial)
        Run.Trial->SetInput(Input);
    else
        Run.Trial = std::make_unique<TSectionRun>(Input);
    TSectionRun& T = *Run.Trial;
    const auto passes = [&](std::size_t i) {
        T.Evaluate(all[i], false);
        return SectionPasses(T.Res);
    };
    const std::size_t first = Run.FailHint < all.size() ? Run.FailHint : 0;
    if (!passes(first)) return false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i == first || passes(i)) continue;
        Run.FailHint = i;
        return false;
    }
    // The deflections are the same for every combination; the section values
    // they need are those of any pass. They cost the most, so they come after
    // the cases, which most sections of a search fail first.
    if (DeflectionChecked(T.In.Loads))
        for (const double eta : DeflectionEtas(Deflections(T.In, T.Res.A, T.Res.Iy, T.Res.Iz)))
            if (!Passes(eta)) return false;
    if (T.In.Vibration.On)
        for (const double eta : VibrationEtas(FloorVibration(T.In, T.Res), T.In))
            if (!Passes(eta)) return false;
    // The bearing at each support and under each post, for the section's own geometry.
    if (!Run.SupportCases.empty() || !Run.ContactCases.empty()) {
        const TBeamModel model = InputBeam(Full.Loads);
        for (const auto& [support, actions] : Run.SupportCases) {
            T.SetInput(SupportBearingInput(Full, model, support));
            T.Evaluate(actions, false);
            if (!SectionPasses(T.Res)) return false;
        }
        const std::vector<TPostContact> contacts = PostContacts(Full.Loads);
        for (const auto& [post, actions] : Run.ContactCases) {
            T.SetInput(ContactBearingInput(Full, model, contacts.at(post)));
            T.Evaluate(actions, false);
            if (!SectionPasses(T.Res)) return false;
        }
        T.SetInput(Input);
    }
    // The situation in fire: the accidental combination's cases.
    if (Input.CheckFire)
        for (const TDesignActions& a : Run.FireCases) {
            T.Evaluate(a, true);
            if (!FirePasses(T.Res)) return false;
        }
    return true;
}
