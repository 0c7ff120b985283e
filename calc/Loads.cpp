// The loads mode's rules: the combinations of expression 6.10 with their
// design actions and k_mod, ψ and the durations of the actions, and the
// deflections.
#include "calc/Loads.h"
#include "calc/LoadCases.h"
#include "calc/ReportFrame.h"
#include "markup/ReportLines.h"
#include "calc/Hypot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

const std::array<const char*, ImposedCategoryCount> ImposedCategoryNames = {"A", "B", "C",
                                                                            "D", "E", "H"};
const std::array<const char*, ImposedCategoryCount> ImposedCategoryUses = {
    "stanovi", "uredi", "okupljanje", "trgovine", "skladišta", "krovovi"};

namespace {
std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// LoadDuration and ServiceClass are in range after validation; at() raises
// on anything else instead of reading outside the table.
double KModOf(int ServiceClass, int Duration) {
    return KModTable.at(Index(ServiceClass - 1)).at(Index(Duration));
}
} // namespace

bool Governs(double Candidate, double Best) {
    if (std::isnan(Best)) return false;
    return std::isnan(Candidate) || Candidate > Best;
}

int ActionCategory(const TLoadsInput& Loads, int Action) {
    if (Action == ActQ) return Loads.QCategory;
    if (Action < ActQOther || Action >= ActionCount) return -1;
    // The other categories in their order, the key's left out.
    const int k = Action - ActQOther;
    return k < Loads.QCategory ? k : k + 1;
}

int CategoryAction(const TLoadsInput& Loads, int Category) {
    if (Category == Loads.QCategory) return ActQ;
    return ActQOther + (Category < Loads.QCategory ? Category : Category - 1);
}

TVariableOrder VariableOrder(const TLoadsInput& Loads) {
    // The imposed loads by category, then S, then W.
    TVariableOrder out{};
    for (int c = 0; c < ImposedCategoryCount; ++c)
        out[static_cast<std::size_t>(c)] = CategoryAction(Loads, c);
    out[ImposedCategoryCount] = ActS;
    out[ImposedCategoryCount + 1] = ActW;
    return out;
}

std::vector<int> ActionOrder(const TLoadsInput& Loads) {
    const TVariableOrder v = VariableOrder(Loads);
    std::vector<int> out = {ActG};
    out.insert(out.end(), v.begin(), v.end());
    return out;
}

bool KeySuction(const TLoadsInput& Loads) {
    return Loads.Actions[ActW].Line < 0;
}

bool HasParts(const TLoadsInput& Loads, int Action, bool Suction) {
    for (const TLoadsInput::TPart& p : Loads.Parts)
        if (p.Action == Action && p.Suction == Suction && p.Load.Q != 0) return true;
    return false;
}

TPsi ActionPsi(const TLoadsInput& Loads, int Action) {
    if (const int category = ActionCategory(Loads, Action); category >= 0)
        return MemberValues().CategoryPsi.at(Index(category));
    switch (Action) {
    case ActS:
        return Loads.SnowHigh ? MemberValues().SnowHighPsi : MemberValues().SnowPsi;
    case ActW:
        return MemberValues().WindPsi;
    default:
        return {1, 1, 1};
    }
}

int CategoryDuration(int Category) {
    if (Category == 4) return 1; // E: dugotrajno
    if (Category == 5) return 3; // H: kratkotrajno
    return 2;                    // A to D: srednjetrajno
}

double KDef(int ServiceClass) {
    return MemberValues().KDef.at(Index(ServiceClass - 1));
}

bool WindSuction(const TLoadsInput& Loads) {
    return KeySuction(Loads) || Loads.Suction.Line != 0 || Loads.Suction.Axial != 0 ||
           HasParts(Loads, ActW, true);
}

bool ActionPresent(const TLoadsInput& Loads, int Action) {
    const TLoadAction& A = Loads.Actions[Index(Action)];
    if (Action == ActW && KeySuction(Loads)) return false;
    return Action == ActG || A.Line != 0 || A.Axial != 0 || HasParts(Loads, Action, false);
}

bool MayCombine(const TLoadsInput& Loads, int A, int B) {
    const auto apart = [&Loads](int Roof, int Other) {
        return ActionCategory(Loads, Roof) == RoofCategory && (Other == ActS || Other == ActW);
    };
    return !apart(A, B) && !apart(B, A);
}

bool DeflectionAction(const TLoadsInput& Loads, int Action) {
    return Action == ActG || Loads.Actions[Index(Action)].Line > 0 || HasParts(Loads, Action, false);
}

const TLoadAction& CombinationAction(const TLoadsInput& Loads, int Action, bool Uplift) {
    // The key's suction stays in Actions where the list is not resolved.
    if (Action == ActW && Uplift && !KeySuction(Loads)) return Loads.Suction;
    return Loads.Actions[Index(Action)];
}

namespace {
// The members, duration, k_mod, line loads, axial force and design actions of
// C from its factors. An action with factor 0 takes no part (it sets no k_mod).
void FormCombination(const TTimberInput& Input, const TBeamModel& Model, TCombination& C) {
    const TLoadsInput& L = Input.Loads;
    C.Duration = 0;
    C.Qd = C.Qdy = C.Nd = 0;
    for (int a = 0; a < ActionCount; ++a) {
        C.Member[Index(a)] = C.Factor[Index(a)] != 0 || a == ActG;
        if (!C.Member[Index(a)]) continue;
        const TLoadAction& A = CombinationAction(L, a, C.Uplift);
        const TLoadSplit split = LoadSplit(L, a);
        if (A.Duration > C.Duration) C.Duration = A.Duration;
        C.Qd += C.Factor[Index(a)] * (A.Line * split.Z);
        C.Qdy += C.Factor[Index(a)] * (A.Line * split.Y);
        C.Nd += C.Factor[Index(a)] * A.Axial;
        if (a == ActG) {
            C.QdG = C.Qd;
            C.QdyG = C.Qdy;
        }
    }
    C.KMod = KModOf(Input.ServiceClass, C.Duration);
    if (L.System == SystemPost)
        SetPostActions(Model, L, C);
    else
        SetCombinationActions(Model, C);
}
} // namespace

TCombination AccidentalCombination(const TTimberInput& Input) {
    const TLoadsInput& L = Input.Loads;
    TCombination C;
    C.Factor[ActG] = 1;
    // Every present variable action with its ψ_2 (the wind's suction is
    // favourable and left out, as in 6.10; its ψ_2 is 0 anyway).
    for (const int a : VariableOrder(L))
        if (ActionPresent(L, a)) C.Factor[Index(a)] = ActionPsi(L, a).Psi2;
    FormCombination(Input, InputBeam(L), C);
    return C;
}

std::vector<TCombination> LoadCombinations(const TTimberInput& Input) {
    const TLoadsInput& L = Input.Loads;
    const TBeamModel model = InputBeam(L);
    std::vector<TCombination> out;
    // A combination whose factors all equal an earlier one's is the same
    // combination.
    auto add = [&](TCombination& C) {
        FormCombination(Input, model, C);
        for (const TCombination& E : out)
            if (E.Factor == C.Factor) return;
        out.push_back(C);
    };

    TCombination g;
    g.Factor[ActG] = L.GammaG;
    add(g);
    // The sets of the present variable actions that may act together, by
    // size, and within a size in the order of VariableOrder (Q before S
    // before W); each member leading in turn.
    std::vector<int> present;
    for (const int a : VariableOrder(L))
        if (ActionPresent(L, a)) present.push_back(a);
    const std::size_t n = present.size();
    for (std::size_t size = 1; size <= n; ++size) {
        // The subsets of this size in lexicographic order of their members.
        std::vector<std::size_t> pick(size);
        for (std::size_t i = 0; i < size; ++i) pick[i] = i;
        while (true) {
            bool usable = true;
            for (const std::size_t i : pick)
                for (const std::size_t j : pick)
                    if (!MayCombine(L, present[i], present[j])) usable = false;
            if (usable)
                for (const std::size_t lead : pick) {
                    TCombination C = g;
                    C.Leading = present[lead];
                    for (const std::size_t i : pick)
                        C.Factor[Index(present[i])] =
                            i == lead ? L.GammaQ : L.GammaQ * ActionPsi(L, present[i]).Psi0;
                    add(C);
                }
            std::size_t k = size;
            while (k > 0 && pick[k - 1] == n - size + k - 1) --k;
            if (k == 0) break;
            ++pick[k - 1];
            for (std::size_t i = k; i < size; ++i) pick[i] = pick[i - 1] + 1;
        }
    }
    if (WindSuction(L)) {
        // Uplift: the permanent action is favourable (γ_G,inf), and so is every
        // other variable action, which is left out.
        TCombination C;
        C.Uplift = true;
        C.Leading = ActW;
        C.Factor[ActG] = L.GammaGInf;
        C.Factor[ActW] = L.GammaQ;
        add(C);
    }
    return out;
}

TDesignActions CombinationActions(const TCombination& C) {
    TDesignActions A;
    A.Nd = C.Nd;
    A.Myd = C.Myd;
    A.Vzd = C.Vzd;
    A.Mzd = C.Mzd;
    A.Vyd = C.Vyd;
    // The support reaction of the simple beam is its shear force at the end.
    A.Fc90Force = C.ReactionSupport < 0 ? C.Vzd : C.Reaction;
    // The simple beam's shear at either end is q_d · L / 2.
    A.VEndLeft = A.VEndRight = C.Vzd;
    A.KMod = C.KMod;
    A.LoadDuration = C.Duration;
    return A;
}

namespace {
// The characteristic combinations of one direction from the deflections of
// each action alone (W): G alone, and each variable action leading in turn.
struct TLeadSums {
    double InstG = 0, FinG = 0;
    std::array<double, ActionCount> Inst{}, Fin{};
};

TLeadSums LeadSums(const TLoadsInput& L, const std::array<double, ActionCount>& W, double KDef) {
    TLeadSums s;
    const double wG = W[ActG];
    s.InstG = wG;
    s.FinG = wG * (1 + KDef);
    const TVariableOrder order = VariableOrder(L);
    for (const int lead : order) {
        if (!DeflectionAction(L, lead)) continue;
        double inst = wG + W[Index(lead)];
        double fin = wG * (1 + KDef) + W[Index(lead)] * (1 + ActionPsi(L, lead).Psi2 * KDef);
        for (const int a : order) {
            if (a == lead || !DeflectionAction(L, a) || !MayCombine(L, a, lead)) continue;
            const TPsi psi = ActionPsi(L, a);
            inst += psi.Psi0 * W[Index(a)];
            fin += W[Index(a)] * (psi.Psi0 + psi.Psi2 * KDef);
        }
        s.Inst[Index(lead)] = inst;
        s.Fin[Index(lead)] = fin;
    }
    return s;
}
} // namespace

namespace {
// The lead sums of both directions and their resultants: D's W arrays filled,
// its sums, largest values and leading actions set.
// By magnitude (the beam model, where an overhang or a span may lift), else
// by value.
void SumDeflections(const TLoadsInput& L, TDeflection& D, bool Magnitude = false) {
    const auto size = [Magnitude](double W) { return Magnitude ? std::fabs(W) : W; };
    const TLeadSums z = LeadSums(L, D.WAction, D.KDef);
    const TLeadSums y = D.Biaxial ? LeadSums(L, D.WActionY, D.KDef) : TLeadSums{};
    // The resultant of the two directions; along z alone without a pitch.
    const auto both = [&D](double Z, double Y) { return D.Biaxial ? Hypot(Z, Y) : Z; };
    D.WInstGZ = z.InstG;
    D.WInstGY = y.InstG;
    D.WFinGZ = z.FinG;
    D.WFinGY = y.FinG;
    D.WInst = both(z.InstG, y.InstG);
    D.WFin = both(z.FinG, y.FinG);
    D.InstLeading = D.FinLeading = -1;
    bool first = true;
    for (const int lead : VariableOrder(L)) {
        if (!DeflectionAction(L, lead)) continue;
        const std::size_t k = Index(lead);
        D.WInstLeadZ[k] = z.Inst[k];
        D.WInstLeadY[k] = y.Inst[k];
        D.WFinLeadZ[k] = z.Fin[k];
        D.WFinLeadY[k] = y.Fin[k];
        const double inst = both(z.Inst[k], y.Inst[k]);
        const double fin = both(z.Fin[k], y.Fin[k]);
        D.WInstLead[k] = inst;
        D.WFinLead[k] = fin;
        if (first || Governs(size(inst), size(D.WInst))) {
            D.WInst = inst;
            D.InstLeading = lead;
        }
        if (first || Governs(size(fin), size(D.WFin))) {
            D.WFin = fin;
            D.FinLeading = lead;
        }
        first = false;
    }
    D.WNetFin = D.WFin - L.Precamber;
}

TDeflection DeflectionBase(const TTimberInput& Input) {
    TDeflection D;
    const double glulamG = KindValues(Input.Material.Glulam).GMean;
    D.GMean = glulamG > 0 ? glulamG : Input.Material.E0Mean / MemberValues().GMeanRatio;
    D.KDef = KDef(Input.ServiceClass);
    D.Biaxial = Input.Loads.Pitch != 0;
    return D;
}

void SetLimits(const TLoadsInput& L, TDeflection& D, double Length) {
    D.LimitLength = Length;
    D.WInstLim = Length / L.WInstLimit;
    D.WNetFinLim = Length / L.WNetFinLimit;
    D.WFinLim = Length / L.WFinLimit;
}

// The continuous beam at ξ of span k with the variable actions on the spans
// of Placement (the permanent action on all): each action's deflection and
// their sums.
TDeflection PointDeflection(const TTimberInput& Input, const TBeamModel& M, double A, double Iy,
                            double Iz, std::size_t Span, unsigned Placement, double Xi) {
    const TLoadsInput& L = Input.Loads;
    TDeflection D = DeflectionBase(Input);
    const double E = Input.Material.E0Mean;
    D.Span = static_cast<int>(Span);
    D.Placement = Placement;
    D.X = Xi * M.Spans[Span];
    const TUnitDeflection all = UnitDeflection(M, Span, M.AllSpans(), Xi);
    const TUnitDeflection placed = UnitDeflection(M, Span, Placement, Xi);
    for (int a = 0; a < ActionCount; ++a) {
        const TUnitDeflection& u = a == ActG ? all : placed;
        const TLoadSplit split = LoadSplit(L, a);
        const double line = L.Actions[Index(a)].Line;
        if (const double q = line * split.Z; q != 0) {
            D.WBending[Index(a)] = q * u.Bending / (E * Iy);
            D.WShear[Index(a)] = q * u.Shear / (D.GMean * A);
            D.WAction[Index(a)] = D.WBending[Index(a)] + D.WShear[Index(a)];
        }
        if (const double q = line * split.Y; D.Biaxial && q != 0) {
            D.WBendingY[Index(a)] = q * u.Bending / (E * Iz);
            D.WShearY[Index(a)] = q * u.Shear / (D.GMean * A);
            D.WActionY[Index(a)] = D.WBendingY[Index(a)] + D.WShearY[Index(a)];
        }
    }
    SumDeflections(L, D);
    SetLimits(L, D, M.Spans[Span] * 1000);
    return D;
}

// The points of the first look along a span: 5 % of the span apart.
constexpr int DeflectionSteps = 20;

// The ξ in [0, 1] where Value is largest, from the best of the grid's points
// (Best, its value BestValue): a golden section search between the point's
// neighbours, narrowed to far below 0,1 % of the span.
template <class F> double RefineLargest(const F& Value, int Best, double BestValue) {
    constexpr double Steps = DeflectionSteps;
    double lo = std::max(0, Best - 1) / Steps, hi = std::min(DeflectionSteps, Best + 1) / Steps;
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
    double fa = Value(a), fb = Value(b);
    for (int it = 0; it < 24; ++it) {
        if (fa < fb) {
            lo = a;
            a = b;
            fa = fb;
            b = lo + g * (hi - lo);
            fb = Value(b);
        } else {
            hi = b;
            b = a;
            fb = fa;
            a = hi - g * (hi - lo);
            fa = Value(a);
        }
    }
    const double x = (lo + hi) / 2;
    return Governs(Value(x), BestValue) ? x : Best / Steps;
}

// The deflection of the three checks' points: w_fin's with the other two
// checks' values and limits, and all three in Checks.
TDeflection FromChecks(const std::array<TDeflection, 3>& Best) {
    TDeflection D = Best[2];
    D.Checks.assign(Best.begin(), Best.end());
    D.WInst = Best[0].WInst;
    D.WInstLim = Best[0].WInstLim;
    D.WNetFin = Best[1].WNetFin;
    D.WNetFinLim = Best[1].WNetFinLim;
    return D;
}

// Keeps for each of the three checks the point with the larger η (the
// first so far when First).
void KeepLargest(const std::array<double, 3>& Eta, const std::array<const TDeflection*, 3>& Point,
                 bool& First, std::array<double, 3>& BestEta, std::array<TDeflection, 3>& Best) {
    for (std::size_t c = 0; c < 3; ++c)
        if (First || Governs(Eta[c], BestEta[c])) {
            BestEta[c] = Eta[c];
            Best[c] = *Point[c];
        }
    First = false;
}

// The continuous beam: for each of the three checks the span, placement and
// point with the largest η (w / (L_k / denominator)); the first on a tie in
// the order span, placement, x.
TDeflection ContinuousDeflections(const TTimberInput& Input, double A, double Iy, double Iz) {
    const TLoadsInput& L = Input.Loads;
    const TBeamModel M = InputBeam(L);
    bool variable = false;
    for (int a = ActQ; a < ActionCount; ++a) variable = variable || DeflectionAction(L, a);
    std::array<TDeflection, 3> best;
    std::array<double, 3> bestEta{};
    bool first = true;
    for (std::size_t k = 0; k < M.SpanCount(); ++k) {
        const double length = M.Spans[k] * 1000;
        for (unsigned p = variable ? 1 : M.AllSpans(); p <= M.AllSpans(); ++p) {
            const auto at = [&](double Xi) {
                return PointDeflection(Input, M, A, Iy, Iz, k, p, Xi);
            };
            // One grid for both sums, then each refined on its own.
            int bestInst = 0, bestFin = 0;
            double inst0 = 0, fin0 = 0;
            for (int i = 0; i <= DeflectionSteps; ++i) {
                const TDeflection d = at(static_cast<double>(i) / DeflectionSteps);
                if (i == 0 || Governs(d.WInst, inst0)) {
                    bestInst = i;
                    inst0 = d.WInst;
                }
                if (i == 0 || Governs(d.WFin, fin0)) {
                    bestFin = i;
                    fin0 = d.WFin;
                }
            }
            const double xInst =
                RefineLargest([&](double Xi) { return at(Xi).WInst; }, bestInst, inst0);
            const double xFin = RefineLargest([&](double Xi) { return at(Xi).WFin; }, bestFin, fin0);
            const TDeflection inst = at(xInst), fin = at(xFin);
            const std::array<double, 3> eta = {inst.WInst / (length / L.WInstLimit),
                                               NetFinUtilisation(fin.WNetFin, length / L.WNetFinLimit),
                                               fin.WFin / (length / L.WFinLimit)};
            KeepLargest(eta, {&inst, &fin, &fin}, first, bestEta, best);
        }
    }
    return FromChecks(best);
}
// The characteristic loads of one action along z or y under Placement (G
// on every segment): its uniform load and its partial and point loads; the
// wind's pressure (its suction lessens the deflection and is left out).
TBeamForces ActionForces(const TBeamModel& M, const TLoadsInput& L, int Action, unsigned Placement,
                         bool AlongY) {
    const TLoadSplit split = LoadSplit(L, Action);
    const double f = AlongY ? split.Y : split.Z;
    const unsigned mask = Action == ActG ? M.AllSpans() : Placement;
    std::vector<TBeamLoad> loads;
    const double line = L.Actions[Index(Action)].Line;
    if (line > 0 || (Action != ActW && line != 0)) {
        TBeamLoad u;
        u.Q = line * f;
        u.Segments = mask;
        loads.push_back(u);
    }
    for (const TLoadsInput::TPart& p : L.Parts) {
        if (p.Action != Action || p.Suction) continue;
        TBeamLoad b = p.Load;
        b.Q *= f;
        b.QB *= f;
        b.Segments = mask;
        loads.push_back(b);
    }
    return ForcesOfLoads(M, loads);
}

// Beyond the simple beam with partial or point loads or overhangs: for each
// of the three checks the segment (span or overhang), placement and point
// with the largest η, the first on a tie in the order segment, placement, x;
// an overhang's limits use twice its length.
TDeflection ModelDeflections(const TTimberInput& Input, double A, double Iy, double Iz) {
    const TLoadsInput& L = Input.Loads;
    const TBeamModel M = InputBeam(L);
    const double E = Input.Material.E0Mean;
    bool variable = false;
    for (const int a : VariableOrder(L)) variable = variable || DeflectionAction(L, a);
    std::vector<int> acting;
    for (int a = 0; a < ActionCount; ++a)
        if (DeflectionAction(L, a)) acting.push_back(a);
    const TDeflection base = DeflectionBase(Input);
    const std::size_t segments = M.SegmentCount();
    // Each action's loads on each segment alone (G's on all at once), along
    // z and y: a placement's deflection is the sum over its segments.
    struct TPieces {
        std::vector<TBeamForces> Z, Y;
    };
    std::vector<TPieces> pieces(acting.size());
    for (std::size_t i = 0; i < acting.size(); ++i) {
        const int a = acting[i];
        const std::size_t n = a == ActG ? 1 : segments;
        for (std::size_t j = 0; j < n; ++j) {
            const unsigned mask = a == ActG ? M.AllSpans() : 1u << j;
            pieces[i].Z.push_back(ActionForces(M, L, a, mask, false));
            if (base.Biaxial) pieces[i].Y.push_back(ActionForces(M, L, a, mask, true));
        }
    }
    const auto limitLength = [&M](std::size_t K) {
        const TBeamSegment& seg = M.Segments[K];
        return seg.Length * 1000 * (seg.Span() ? 1 : 2);
    };
    // The unit answers of every piece at x, and the deflections of a placement from them.
    struct TPieceValues {
        std::vector<std::vector<TUnitDeflection>> Z, Y; // [action][piece]
    };
    const auto values = [&](double X) {
        TPieceValues v;
        v.Z.resize(acting.size());
        v.Y.resize(acting.size());
        for (std::size_t i = 0; i < acting.size(); ++i)
            for (std::size_t j = 0; j < pieces[i].Z.size(); ++j) {
                v.Z[i].push_back(BeamDeflection(M, pieces[i].Z[j], X, E * Iy, base.GMean * A));
                if (base.Biaxial)
                    v.Y[i].push_back(BeamDeflection(M, pieces[i].Y[j], X, E * Iz, base.GMean * A));
            }
        return v;
    };
    const auto combine = [&](const TPieceValues& V, std::size_t K, unsigned P, double X) {
        TDeflection D = base;
        D.Span = static_cast<int>(K);
        D.Placement = P;
        D.X = X;
        for (std::size_t i = 0; i < acting.size(); ++i) {
            const std::size_t a = Index(acting[i]);
            TUnitDeflection z, y;
            for (std::size_t j = 0; j < V.Z[i].size(); ++j) {
                if (acting[i] != ActG && !((P >> j) & 1u)) continue;
                z.Bending += V.Z[i][j].Bending;
                z.Shear += V.Z[i][j].Shear;
                if (!D.Biaxial) continue;
                y.Bending += V.Y[i][j].Bending;
                y.Shear += V.Y[i][j].Shear;
            }
            D.WBending[a] = z.Bending;
            D.WShear[a] = z.Shear;
            D.WAction[a] = z.Bending + z.Shear;
            if (!D.Biaxial) continue;
            D.WBendingY[a] = y.Bending;
            D.WShearY[a] = y.Shear;
            D.WActionY[a] = y.Bending + y.Shear;
        }
        SumDeflections(L, D, true);
        SetLimits(L, D, limitLength(K));
        return D;
    };
    const unsigned firstPlacement = variable ? 1 : M.AllSpans();
    // The first look: every segment's grid for every placement; for each of
    // w_inst and w_fin the few segments and placements with the largest
    // utilisation there go on to the refined search (the magnitude counts:
    // an overhang deflects upwards under the span's load).
    struct TCandidate {
        std::size_t K = 0;
        unsigned P = 0;
        int Inst = 0, Fin = 0;         // the grid's best points
        double InstW = 0, FinW = 0;    // their magnitudes
        double InstEta = 0, FinEta = 0;
    };
    std::vector<TCandidate> all;
    for (std::size_t k = 0; k < segments; ++k) {
        const TBeamSegment& seg = M.Segments[k];
        std::vector<TPieceValues> grid;
        for (int i = 0; i <= DeflectionSteps; ++i)
            grid.push_back(values(seg.Start + seg.Length * i / DeflectionSteps));
        for (unsigned p = firstPlacement; p <= M.AllSpans(); ++p) {
            TCandidate c;
            c.K = k;
            c.P = p;
            for (int i = 0; i <= DeflectionSteps; ++i) {
                const TDeflection d =
                    combine(grid[static_cast<std::size_t>(i)], k, p, seg.Start + seg.Length * i / DeflectionSteps);
                if (i == 0 || Governs(std::fabs(d.WInst), c.InstW)) {
                    c.Inst = i;
                    c.InstW = std::fabs(d.WInst);
                }
                if (i == 0 || Governs(std::fabs(d.WFin), c.FinW)) {
                    c.Fin = i;
                    c.FinW = std::fabs(d.WFin);
                }
            }
            c.InstEta = c.InstW / (limitLength(k) / L.WInstLimit);
            c.FinEta = c.FinW / (limitLength(k) / L.WFinLimit);
            all.push_back(c);
        }
    }
    // The candidates of each sum by their utilisation on the grid, the first
    // on a tie; the refined search takes the best few of either in the
    // order placement, segment.
    constexpr std::size_t Refined = 3;
    std::vector<std::size_t> order(all.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::vector<bool> chosen(all.size(), false);
    for (const bool inst : {true, false}) {
        std::vector<std::size_t> byEta = order;
        std::stable_sort(byEta.begin(), byEta.end(), [&](std::size_t A, std::size_t B) {
            const double a = inst ? all[A].InstEta : all[A].FinEta, b = inst ? all[B].InstEta : all[B].FinEta;
            return Governs(a, b);
        });
        for (std::size_t i = 0; i < byEta.size() && i < Refined; ++i) chosen[byEta[i]] = true;
    }
    std::vector<std::size_t> refine;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (chosen[i]) refine.push_back(i);
    std::stable_sort(refine.begin(), refine.end(), [&](std::size_t A, std::size_t B) {
        return all[A].P < all[B].P || (all[A].P == all[B].P && all[A].K < all[B].K);
    });
    std::array<TDeflection, 3> best;
    std::array<double, 3> bestEta{};
    bool first = true;
    for (const std::size_t r : refine) {
        const TCandidate& c = all[r];
        const TBeamSegment& seg = M.Segments[c.K];
        const auto at = [&](double Xi) {
            const double x = seg.Start + Xi * seg.Length;
            return combine(values(x), c.K, c.P, x);
        };
        const double xInst =
            RefineLargest([&](double Xi) { return std::fabs(at(Xi).WInst); }, c.Inst, c.InstW);
        const double xFin =
            RefineLargest([&](double Xi) { return std::fabs(at(Xi).WFin); }, c.Fin, c.FinW);
        const TDeflection inst = at(xInst), fin = at(xFin);
        const double length = limitLength(c.K);
        const std::array<double, 3> eta = {
            std::fabs(inst.WInst) / (length / L.WInstLimit),
            NetFinUtilisation(std::fabs(fin.WFin) - L.Precamber, length / L.WNetFinLimit),
            std::fabs(fin.WFin) / (length / L.WFinLimit)};
        KeepLargest(eta, {&inst, &fin, &fin}, first, bestEta, best);
    }
    // The checks take the magnitudes: a deflection upwards counts as much.
    for (TDeflection& d : best) {
        d.WInst = std::fabs(d.WInst);
        d.WFin = std::fabs(d.WFin);
        d.WNetFin = d.WFin - L.Precamber;
    }
    return FromChecks(best);
}
} // namespace

TDeflection Deflections(const TTimberInput& Input, double A, double Iy, double Iz) {
    const TLoadsInput& L = Input.Loads;
    if (ModelLoads(L)) return ModelDeflections(Input, A, Iy, Iz);
    if (L.System == SystemContinuous) return ContinuousDeflections(Input, A, Iy, Iz);
    TDeflection D = DeflectionBase(Input);
    const double E = Input.Material.E0Mean;
    const double span = L.Span * 1000; // mm
    // The simple beam at midspan, the cantilever at its free end.
    const TBeamModel M = InputBeam(L);
    const bool cantilever = L.System == SystemCantilever;
    const double xi = cantilever ? 1 : 0.5;
    for (int a = 0; a < ActionCount; ++a) {
        const TLoadSplit split = LoadSplit(L, a);
        const double line = L.Actions[Index(a)].Line; // kN/m = N/mm
        // An action without line load bends nothing, also where a huge span's
        // powers overflow (0 · ∞ would be NaN).
        if (const double q = line * split.Z; q != 0) {
            const TUnitDeflection w = OwnLoadDeflection(M, 0, q, xi, E, Iy, D.GMean, A);
            D.WBending[Index(a)] = w.Bending;
            D.WShear[Index(a)] = w.Shear;
            D.WAction[Index(a)] = D.WBending[Index(a)] + D.WShear[Index(a)];
        }
        if (const double q = line * split.Y; D.Biaxial && q != 0) {
            const TUnitDeflection w = OwnLoadDeflection(M, 0, q, xi, E, Iz, D.GMean, A);
            D.WBendingY[Index(a)] = w.Bending;
            D.WShearY[Index(a)] = w.Shear;
            D.WActionY[Index(a)] = D.WBendingY[Index(a)] + D.WShearY[Index(a)];
        }
    }
    SumDeflections(L, D);
    if (cantilever) D.X = L.Span;
    // A cantilever's limits use twice its length.
    SetLimits(L, D, cantilever ? 2 * span : span);
    return D;
}

namespace {
// γ_G,inf with two decimals at least, as the tables give it: 1,00; 0,90; 0,925.
std::string UpliftFactorText(double GammaGInf) {
    const std::string s = ShortNumber(GammaGInf);
    const std::size_t sep = s.find(DecimalSeparator());
    return sep == std::string::npos || s.size() < sep + 3 ? FixStr(GammaGInf, 2) : s;
}
} // namespace

std::string ActionLetter(const TLoadsInput& Loads, int Action) {
    static constexpr std::array<const char*, KeyActionCount> Letters = {"G", "Q", "S", "W"};
    const int category = ActionCategory(Loads, Action);
    if (category < 0) return Letters.at(Index(Action));
    // Beside another category each imposed load names its own: "Q_{A}".
    bool several = false;
    for (const int a : VariableOrder(Loads))
        if (a != Action && ActionCategory(Loads, a) >= 0 && ActionPresent(Loads, a)) several = true;
    return several ? Cat({"Q_{", ImposedCategoryNames.at(Index(category)), "}"}) : "Q";
}

std::string CombinationName(const TLoadsInput& Loads, const TCombination& C) {
    std::string s;
    const std::vector<int> order = ActionOrder(Loads);
    for (const int a : order) {
        if (!C.Member[Index(a)]) continue;
        if (!s.empty()) s += " + ";
        s += C.Uplift && a == ActG ? UpliftFactorText(C.Factor[Index(a)])
                                   : ShortNumber(C.Factor[Index(a)]);
        s += "~x";
        s += ActionLetter(Loads, a);
    }
    return s;
}

std::string CombinationName(const TCombination& C) {
    return CombinationName(TLoadsInput{}, C);
}

std::string CheckCaseText(const TLoadsInput& Loads, const TLoadsRes& Res, const TCheckCase& Case) {
    return CaseText(Loads, Cat({"K", std::to_string(Case.Combination + 1), ": ",
                                CombinationName(Loads, Res.Combinations.at(Case.Combination))}),
                    Case);
}

std::string CaseText(const TLoadsInput& Loads, const std::string& Name, const TCheckCase& Case) {
    const std::string& name = Name;
    if (SimpleBeam(Loads)) return name;
    const TBeamModel model = InputBeam(Loads);
    return Cat({name,
                model.SegmentCount() > 1 ? Cat({", ", PlacementText(model, Case.Placement)})
                                      : std::string(),
                "; ", PositionName(model, Case.Position), ", x = ", FixStr(Case.X, 2), " m"});
}
