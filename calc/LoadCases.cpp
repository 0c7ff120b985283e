// Placements and positions of the combinations beyond the simple beam.
#include "calc/LoadCases.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {
// The one of two shear forces that is larger in size; the first on a tie.
double LargerShear(double A, double B) {
    return std::fabs(B) > std::fabs(A) ? B : A;
}

// At a support: its moment and the larger of the shear forces beside it,
// the left one first.
void SupportActions(const TBeamModel& M, const TBeamForces& F, const std::vector<double>& Q,
                    std::size_t Support, double& Moment, double& Shear) {
    Moment = F.SupportM[Support];
    const int support = static_cast<int>(Support);
    double v = 0;
    bool any = false;
    // The segments run from the left: the one ending at the support comes first.
    for (std::size_t k = 0; k < M.SegmentCount(); ++k) {
        const TBeamSegment& s = M.Segments[k];
        if (s.Right == support) {
            v = SpanShear(M, F, k, Q[k], s.Length, false);
            any = true;
        } else if (s.Left == support) {
            const double right = SpanShear(M, F, k, Q[k], 0);
            v = any ? LargerShear(v, right) : right;
            break;
        }
    }
    Shear = v;
}

// The one of two values that is larger in size; the first on a tie, a NaN
// wins and stays.
double LargerValue(double A, double B) {
    if (std::isnan(A)) return A;
    return std::isnan(B) || std::fabs(B) > std::fabs(A) ? B : A;
}
// A post's eccentric moments added to a case's forces at its x.
void AddEccentricity(const TLoadsInput& L, double Nd, double Length, TLoadCase& C) {
    const TEccentricForces e = EccentricForces(L, Nd, Length, C.X);
    TDesignActions& a = C.Actions;
    a.Myd += e.My;
    a.Vzd += e.Vz;
    a.Mzd += e.Mz;
    a.Vyd += e.Vy;
}

// Where a post's M_y is largest along its height under the wind q_d and
// the eccentric moment falling to the foot: q · x · (L - x) / 2 + M_e ·
// (1 - x / L) is largest at x = L / 2 - M_e / (q · L); its middle when
// that lies at or above the top (the top is checked on its own) or
// without wind.
double PostMaxX(const TLoadsInput& L, double Nd, double Length, double Q) {
    const double me = L.EccConstant ? 0 : std::fabs(Nd) * L.EccZ / 1000;
    if (!(Q > 0) || me == 0) return Length / 2;
    const double x = Length / 2 - me / (Q * Length);
    return x > 0 ? x : Length / 2;
}
} // namespace

TEccentricForces EccentricForces(const TLoadsInput& L, double Nd, double Length, double X) {
    if (L.System != SystemPost) return {};
    // The share of the height: 1 - x / L from the top's moment, 1 constant;
    // the shear forces are the slopes.
    const double share = L.EccConstant ? 1 : 1 - X / Length;
    const double slope = L.EccConstant ? 0 : -1 / Length;
    const double my = std::fabs(Nd) * L.EccZ / 1000, mz = std::fabs(Nd) * L.EccY / 1000;
    return {my * share, my * slope, mz * share, mz * slope};
}

TLoadSplit LoadSplit(const TLoadsInput& L, int Action) {
    // The section upright takes the vertical loads whole on z and the wind,
    // normal to the roof, by cos α and sin α; turned with the roof, the other
    // way round. At α = 0 the factors are exactly 1 and 0.
    const bool split = (Action == ActW) != L.RoofNormal;
    if (!split) return {1, 0};
    const double a = L.Pitch * std::numbers::pi / 180;
    return {std::cos(a), std::sin(a)};
}

TBeamModel InputBeam(const TLoadsInput& Loads) {
    if (Loads.System == SystemCantilever) return AnalyseBeam(SystemCantilever, {Loads.Span});
    return AnalyseBeam(Loads.System,
                       Loads.System == SystemContinuous ? Loads.Spans : std::vector<double>{Loads.Span},
                       Loads.OverhangLeft, Loads.OverhangRight);
}

namespace {
// The factor of a part in C: its action's, when the action belongs to C
// (the wind's suction only in the uplift combination, its pressure only in
// the others); 0 otherwise.
double PartFactor(const TCombination& C, const TLoadsInput::TPart& P) {
    const std::size_t a = static_cast<std::size_t>(P.Action);
    if (!C.Member[a] || (P.Action == ActW && P.Suction != C.Uplift)) return 0;
    return C.Factor[a];
}

bool ActiveParts(const TLoadsInput& Loads, const TCombination& C, bool VariableOnly) {
    for (const TLoadsInput::TPart& p : Loads.Parts)
        if ((!VariableOnly || p.Action != ActG) && PartFactor(C, p) != 0) return true;
    return false;
}

// The loads of one direction: the line loads of the segments, then the
// parts times their factor and Split (the variable ones on Placement); a
// part for which LeftOut holds is left out.
template <class TLeftOut = bool (*)(const TLoadsInput::TPart&, double)>
TBeamForces DirectionForces(const TBeamModel& Model, const TLoadsInput& Loads,
                            const TCombination& C, unsigned Placement,
                            const std::vector<double>& Q, bool AlongY,
                            TLeftOut LeftOut = [](const TLoadsInput::TPart&, double) {
                                return false;
                            }) {
    std::vector<TBeamLoad> loads;
    for (std::size_t k = 0; k < Q.size(); ++k)
        if (Q[k] != 0) {
            TBeamLoad l;
            l.Q = Q[k];
            l.Segments = 1u << k;
            loads.push_back(l);
        }
    for (const TLoadsInput::TPart& p : Loads.Parts) {
        const TLoadSplit split = LoadSplit(Loads, p.Action);
        const double f = PartFactor(C, p) * (AlongY ? split.Y : split.Z);
        if (f == 0 || LeftOut(p, f)) continue;
        TBeamLoad l = p.Load;
        l.Q *= f;
        l.QB *= f;
        l.Segments = p.Action == ActG ? ~0u : Placement;
        loads.push_back(l);
    }
    return ForcesOfLoads(Model, loads);
}
} // namespace

double CombinationTotal(const TBeamModel& Model, const TLoadsInput& Loads, const TCombination& C) {
    double total = C.Qd * Model.Length();
    for (const TLoadsInput::TPart& p : Loads.Parts) {
        const double f = PartFactor(C, p) * LoadSplit(Loads, p.Action).Z;
        const TBeamLoad& l = p.Load;
        total += f * (l.Kind == TBeamLoadKind::Point ? l.Q : (l.Q + l.QB) / 2 * (l.XB - l.XA));
    }
    return total;
}

std::vector<unsigned> Placements(const TBeamModel& Model, const TLoadsInput& Loads,
                                 const TCombination& C) {
    const bool variable = C.Qd != C.QdG || C.Qdy != C.QdyG || ActiveParts(Loads, C, true);
    if (!variable || Model.SegmentCount() < 2) return {Model.AllSpans()};
    std::vector<unsigned> out;
    for (unsigned m = 1; m <= Model.AllSpans(); ++m) out.push_back(m);
    return out;
}

TPlacementForces PlacementForces(const TBeamModel& Model, const TLoadsInput& Loads,
                                 const TCombination& C, unsigned Placement) {
    TPlacementForces f;
    f.QZ = PlacedLoads(Model, C.QdG, C.Qd - C.QdG, Placement);
    f.QY = PlacedLoads(Model, C.QdyG, C.Qdy - C.QdyG, Placement);
    if (ActiveParts(Loads, C, false)) {
        f.Z = DirectionForces(Model, Loads, C, Placement, f.QZ, false);
        f.Y = DirectionForces(Model, Loads, C, Placement, f.QY, true);
    } else {
        f.Z = BeamForces(Model, f.QZ);
        f.Y = BeamForces(Model, f.QY);
    }
    for (std::size_t i = 1; i < f.Z.Reactions.size(); ++i)
        if (f.Z.Reactions[i] > f.Z.Reactions[f.MaxSupport]) f.MaxSupport = i;
    return f;
}

namespace {
// The forces along z of C under Placement without its point loads on the
// top near the edge of Support (6.1.7(3)); false, Out untouched, when it
// has none.
bool RelievedForces(const TBeamModel& Model, const TLoadsInput& Loads, const TCombination& C,
                    unsigned Placement, const TPlacementForces& F, const TShearRelief& Relief,
                    std::size_t Support, TBeamForces& Out, TDesignActions& Actions) {
    if (Support >= Relief.Near.size() || !Relief.Near[Support]) return false;
    const auto near = [&](const TLoadsInput::TPart& P, double Factor) {
        return NearSupportEdge(Model, Relief, Support, P.Load, Factor);
    };
    std::uint64_t parts = 0;
    bool any = false;
    for (std::size_t i = 0; i < Loads.Parts.size(); ++i) {
        const TLoadsInput::TPart& p = Loads.Parts[i];
        if (!near(p, PartFactor(C, p) * LoadSplit(Loads, p.Action).Z)) continue;
        any = true;
        if (i < 64) parts |= std::uint64_t{1} << i;
    }
    if (!any) return false;
    Out = DirectionForces(Model, Loads, C, Placement, F.QZ, false, near);
    Actions.ShearSupport = static_cast<int>(Support);
    Actions.ShearParts = parts;
    return true;
}

// The case at Support takes its V_z,d without the point loads on the top
// near the support's edge, and names the support.
void RelieveSupportShear(const TBeamModel& Model, const TLoadsInput& Loads, const TCombination& C,
                         unsigned Placement, const TPlacementForces& F,
                         const TShearRelief& Relief, std::size_t Support, TLoadCase& Case) {
    TBeamForces z;
    if (!RelievedForces(Model, Loads, C, Placement, F, Relief, Support, z, Case.Actions)) return;
    double moment = 0;
    SupportActions(Model, z, F.QZ, Support, moment, Case.Actions.Vzd);
}

// A case between a support and the point loads near its edge (a place
// within h of the edge) leaves them out of its V_z,d as the support does:
// the load goes straight into the support.
void RelievePointShear(const TBeamModel& Model, const TLoadsInput& Loads, const TCombination& C,
                       unsigned Placement, const TPlacementForces& F, const TShearRelief& Relief,
                       TLoadCase& Case) {
    for (std::size_t s = 0; s < Model.SupportCount(); ++s) {
        TBeamForces z;
        if (!NearSupportX(Model, Relief, s, Case.X) ||
            !RelievedForces(Model, Loads, C, Placement, F, Relief, s, z, Case.Actions))
            continue;
        const TSectionForces f = ForcesAt(Model, z, Case.X);
        Case.Actions.Vzd = LargerShear(f.VLeft, f.VRight);
        return;
    }
}
} // namespace

void PlacementCases(const TBeamModel& Model, const TLoadsInput& Loads, const TCombination& C,
                    unsigned Placement, const TPlacementForces& F, std::vector<TLoadCase>& Out,
                    const TShearRelief& Relief) {
    TLoadCase base;
    base.Placement = Placement;
    TDesignActions& a = base.Actions;
    a.Nd = C.Nd;
    a.KMod = C.KMod;
    a.LoadDuration = C.Duration;
    a.Fc90Force = F.Z.Reactions[F.MaxSupport];
    // The shear at an end support is its reaction; a cantilever's one support is its fixed end.
    a.VEndLeft = F.Z.Reactions.front();
    a.VEndRight = Model.System == SystemCantilever ? 0 : F.Z.Reactions.back();
    const std::size_t supports = Model.SupportCount();
    const bool post = Loads.System == SystemPost;
    const double length = Model.Length();
    for (std::size_t i = 0; i < supports; ++i) {
        TLoadCase c = base;
        c.Position = static_cast<int>(i);
        c.X = PositionX(Model, c.Position, 0);
        SupportActions(Model, F.Z, F.QZ, i, c.Actions.Myd, c.Actions.Vzd);
        SupportActions(Model, F.Y, F.QY, i, c.Actions.Mzd, c.Actions.Vyd);
        if (post) AddEccentricity(Loads, C.Nd, length, c);
        if (Relief.H > 0) RelieveSupportShear(Model, Loads, C, Placement, F, Relief, i, c);
        Out.push_back(c);
    }
    if (ActiveParts(Loads, C, false)) {
        // Every point of the model but the supports, taken above.
        double last = -1;
        int lastSegment = -1;
        for (const TCheckPoint& p : CheckPoints(Model, F.Z)) {
            if (p.Kind == TCheckPointKind::Support || p.Kind == TCheckPointKind::FixedEnd) continue;
            // A point on a support is the support's case; one place of a
            // segment is checked once.
            if (std::find(Model.SupportX.begin(), Model.SupportX.end(), p.X) != Model.SupportX.end())
                continue;
            if (p.X == last && p.Index == lastSegment) continue;
            last = p.X;
            lastSegment = p.Index;
            TLoadCase c = base;
            c.Position = static_cast<int>(supports) + p.Index;
            c.X = p.X;
            const TSectionForces z = ForcesAt(Model, F.Z, p.X), y = ForcesAt(Model, F.Y, p.X);
            c.Actions.Myd = z.M;
            c.Actions.Vzd = LargerShear(z.VLeft, z.VRight);
            c.Actions.Mzd = y.M;
            c.Actions.Vyd = LargerShear(y.VLeft, y.VRight);
            if (Relief.H > 0) RelievePointShear(Model, Loads, C, Placement, F, Relief, c);
            Out.push_back(c);
        }
        return;
    }
    if (Model.System == SystemCantilever) return;
    for (std::size_t k = 0; k < Model.SegmentCount(); ++k) {
        TLoadCase c = base;
        const double x =
            post ? PostMaxX(Loads, C.Nd, length, F.QZ[k]) : SpanMaxX(Model, F.Z, k, F.QZ[k]);
        c.Position = static_cast<int>(supports + k);
        c.X = PositionX(Model, c.Position, x);
        c.Actions.Myd = SpanMoment(Model, F.Z, k, F.QZ[k], x);
        c.Actions.Vzd = SpanShear(Model, F.Z, k, F.QZ[k], x);
        c.Actions.Mzd = SpanMoment(Model, F.Y, k, F.QY[k], x);
        c.Actions.Vyd = SpanShear(Model, F.Y, k, F.QY[k], x);
        if (post) AddEccentricity(Loads, C.Nd, length, c);
        Out.push_back(c);
    }
}

void SetCombinationActions(const TBeamModel& Model, TCombination& C) {
    // The positions of PlacementCases, each value on its own. A direction
    // without load has all its forces +0.
    const auto largest = [&Model](double Q, double& M, double& V) {
        M = V = 0;
        if (Q == 0) return;
        const TBeamForces f = BeamForces(Model, std::vector<double>(Model.SegmentCount(), Q));
        for (std::size_t i = 0; i < Model.SupportCount(); ++i) {
            double m = 0, v = 0;
            SupportActions(Model, f, f.Q, i, m, v);
            M = i == 0 ? m : LargerValue(M, m);
            V = i == 0 ? v : LargerValue(V, v);
        }
        if (Model.System == SystemCantilever) return;
        for (std::size_t k = 0; k < Model.SegmentCount(); ++k) {
            const double x = SpanMaxX(Model, f, k, Q);
            M = LargerValue(M, SpanMoment(Model, f, k, Q, x));
            V = LargerValue(V, SpanShear(Model, f, k, Q, x));
        }
    };
    largest(C.Qd, C.Myd, C.Vzd);
    largest(C.Qdy, C.Mzd, C.Vyd);
}

void SetPostActions(const TBeamModel& Model, const TLoadsInput& Loads, TCombination& C) {
    std::vector<TLoadCase> cases;
    const unsigned all = Model.AllSpans();
    PlacementCases(Model, Loads, C, all, PlacementForces(Model, Loads, C, all), cases);
    C.Myd = C.Vzd = C.Mzd = C.Vyd = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TDesignActions& a = cases[i].Actions;
        C.Myd = i == 0 ? a.Myd : LargerValue(C.Myd, a.Myd);
        C.Vzd = i == 0 ? a.Vzd : LargerValue(C.Vzd, a.Vzd);
        C.Mzd = i == 0 ? a.Mzd : LargerValue(C.Mzd, a.Mzd);
        C.Vyd = i == 0 ? a.Vyd : LargerValue(C.Vyd, a.Vyd);
    }
}
