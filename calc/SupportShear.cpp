// The concentrated loads near a support left out of its shear force.
#include "calc/SupportShear.h"

#include <cmath>

namespace {
// X (m) within h of the edge of Support's bearing: its clear distance from
// the edge at most h, mm.
bool Within(const TBeamModel& Model, const TShearRelief& Relief, std::size_t Support, double X) {
    const double d = std::fabs(X - Model.SupportX.at(Support)) * 1000 - Relief.BearingL.at(Support) / 2;
    return d <= Relief.H;
}
} // namespace

bool PointParts(const TLoadsInput& Loads) {
    for (const TLoadsInput::TPart& p : Loads.Parts)
        if (p.Load.Kind == TBeamLoadKind::Point) return true;
    return false;
}

TShearRelief ShearRelief(const TTimberInput& In, const TBeamModel& Model) {
    TShearRelief r;
    // The cantilever's fixed end is no bearing.
    if (!PointParts(In.Loads) || Model.System == SystemCantilever) return r;
    r.H = In.H;
    const std::vector<TSupportBearing>& own = In.Loads.Bearings;
    for (std::size_t s = 0; s < Model.SupportCount(); ++s)
        r.BearingL.push_back(s < own.size() ? own[s].L : In.BearingL);
    r.Near.assign(Model.SupportCount(), 0);
    bool any = false;
    for (std::size_t s = 0; s < Model.SupportCount(); ++s)
        for (const TLoadsInput::TPart& p : In.Loads.Parts)
            if (p.Load.Kind == TBeamLoadKind::Point && Within(Model, r, s, p.Load.XA)) {
                r.Near[s] = 1;
                any = true;
            }
    return any ? r : TShearRelief{};
}

bool NearSupportX(const TBeamModel& Model, const TShearRelief& Relief, std::size_t Support,
                  double X) {
    return Support < Relief.Near.size() && Relief.Near[Support] &&
           Within(Model, Relief, Support, X);
}

bool NearSupportEdge(const TBeamModel& Model, const TShearRelief& Relief, std::size_t Support,
                     const TBeamLoad& Load, double DownZ) {
    return Load.Kind == TBeamLoadKind::Point && Load.Q * DownZ > 0 &&
           NearSupportX(Model, Relief, Support, Load.XA);
}
