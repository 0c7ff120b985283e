// Placements and positions of the combinations beyond the simple beam.
#include "calc/LoadCases.h"

#include <cmath>

namespace {
// The one of two shear forces that is larger in size; the first on a tie.
double LargerShear(double A, double B) {
    return std::fabs(B) > std::fabs(A) ? B : A;
}

// At a support: its moment and the larger of the shear forces beside it.
void SupportActions(const TBeamModel& M, const TBeamForces& F, const std::vector<double>& Q,
                    std::size_t Support, double& Moment, double& Shear) {
    Moment = F.SupportM[Support];
    if (M.System == SystemCantilever) {
        Shear = SpanShear(M, F, 0, Q[0], 0);
        return;
    }
    double v = 0;
    bool any = false;
    if (Support > 0) {
        v = SpanShear(M, F, Support - 1, Q[Support - 1], M.Spans[Support - 1]);
        any = true;
    }
    if (Support < M.SpanCount()) {
        const double right = SpanShear(M, F, Support, Q[Support], 0);
        v = any ? LargerShear(v, right) : right;
    }
    Shear = v;
}
} // namespace

TBeamModel InputBeam(const TLoadsInput& Loads) {
    if (Loads.System == SystemContinuous) return AnalyseBeam(SystemContinuous, Loads.Spans);
    return AnalyseBeam(Loads.System, {Loads.Span});
}

std::vector<unsigned> Placements(const TBeamModel& Model, const TCombination& C) {
    const bool variable = C.Qd != C.QdG || C.Qdy != C.QdyG;
    if (!variable || Model.SpanCount() < 2) return {Model.AllSpans()};
    std::vector<unsigned> out;
    for (unsigned m = 1; m <= Model.AllSpans(); ++m) out.push_back(m);
    return out;
}

TPlacementForces PlacementForces(const TBeamModel& Model, const TCombination& C,
                                 unsigned Placement) {
    TPlacementForces f;
    f.QZ = PlacedLoads(Model, C.QdG, C.Qd - C.QdG, Placement);
    f.QY = PlacedLoads(Model, C.QdyG, C.Qdy - C.QdyG, Placement);
    f.Z = BeamForces(Model, f.QZ);
    f.Y = BeamForces(Model, f.QY);
    for (std::size_t i = 1; i < f.Z.Reactions.size(); ++i)
        if (f.Z.Reactions[i] > f.Z.Reactions[f.MaxSupport]) f.MaxSupport = i;
    return f;
}

void PlacementCases(const TBeamModel& Model, const TCombination& C, unsigned Placement,
                    const TPlacementForces& F, std::vector<TLoadCase>& Out) {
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
    for (std::size_t i = 0; i < supports; ++i) {
        TLoadCase c = base;
        c.Position = static_cast<int>(i);
        c.X = PositionX(Model, c.Position, 0);
        SupportActions(Model, F.Z, F.QZ, i, c.Actions.Myd, c.Actions.Vzd);
        SupportActions(Model, F.Y, F.QY, i, c.Actions.Mzd, c.Actions.Vyd);
        Out.push_back(c);
    }
    if (Model.System == SystemCantilever) return;
    for (std::size_t k = 0; k < Model.SpanCount(); ++k) {
        TLoadCase c = base;
        const double x = SpanMaxX(Model, F.Z, k, F.QZ[k]);
        c.Position = static_cast<int>(supports + k);
        c.X = PositionX(Model, c.Position, x);
        c.Actions.Myd = SpanMoment(Model, F.Z, k, F.QZ[k], x);
        c.Actions.Vzd = SpanShear(Model, F.Z, k, F.QZ[k], x);
        c.Actions.Mzd = SpanMoment(Model, F.Y, k, F.QY[k], x);
        c.Actions.Vyd = SpanShear(Model, F.Y, k, F.QY[k], x);
        Out.push_back(c);
    }
}
