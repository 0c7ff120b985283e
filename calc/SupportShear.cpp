// The concentrated loads near a support left out of its shear force.
#include "calc/SupportShear.h"

#include <cmath>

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
    return r;
}

bool NearSupportX(const TBeamModel& Model, const TShearRelief& Relief, std::size_t Support,
                  double X) {
    if (!(Relief.H > 0) || Support >= Relief.BearingL.size()) return false;
    // The clear distance from the edge of the bearing, mm.
    const double d = std::fabs(X - Model.SupportX.at(Support)) * 1000 - Relief.BearingL[Support] / 2;
    return d <= Relief.H;
}

bool NearSupportEdge(const TBeamModel& Model, const TShearRelief& Relief, std::size_t Support,
                     const TBeamLoad& Load, double DownZ) {
    return Load.Kind == TBeamLoadKind::Point && Load.Q * DownZ > 0 &&
           NearSupportX(Model, Relief, Support, Load.XA);
}
