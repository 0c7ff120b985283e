// The characteristic reactions per support and action (see calc/Reactions.h).
//
// Every reaction is linear in the loads: a placement's reaction at support i
// is the sum over its segments k of c_k,i, the reaction of the action's loads
// on segment k alone. The smallest over every set of segments (the empty set
// too) is then the sum of the negative c_k,i, the largest the sum of the
// positive ones, each exactly, without counting the 2^n sets.
#include "calc/Reactions.h"

#include "calc/LoadCases.h"
#include "calc/Loads.h"
#include "calc/MemberLoads.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {
// The action of the reactions a member load belongs to.
int ReactionAction(const TMemberLoad& Load) {
    return SuctionLoad(Load) ? ReactionSuction : Load.Slot;
}

// The segment a point load at X lies on: the first that holds it, as the
// model takes it (a point load on a support between two segments belongs to
// the left one; it goes straight into the support either way).
std::size_t PointSegment(const TBeamModel& Model, double X) {
    for (std::size_t k = 0; k < Model.SegmentCount(); ++k) {
        const TBeamSegment& s = Model.Segments[k];
        if (X >= s.Start && X <= s.Start + s.Length) return k;
    }
    return Model.SegmentCount(); // off the member: on no segment
}

// The loads of one action on segment k alone (all segments for Mask ~0u).
std::vector<TBeamLoad> SegmentLoads(const TBeamModel& Model,
                                    const std::vector<const TMemberLoad*>& Loads, unsigned Mask,
                                    std::size_t Segment) {
    std::vector<TBeamLoad> out;
    for (const TMemberLoad* m : Loads) {
        TBeamLoad b = BeamLoadOf(*m, 1, Mask);
        if (b.Kind == TBeamLoadKind::Point && Mask != ~0u && PointSegment(Model, b.XA) != Segment)
            continue;
        out.push_back(b);
    }
    return out;
}
} // namespace

std::string ReactionKey(int Action) {
    if (Action == ReactionSuction) return "W_suction";
    if (Action == SlotG) return "G";
    if (Action == SlotS) return "S";
    if (Action == SlotW) return "W";
    return std::string("Q_") + ImposedCategoryNames.at(static_cast<std::size_t>(Action - SlotQ));
}

TMemberReactions CharacteristicReactions(const TTimberInput& Input) {
    const TBeamModel model = InputBeam(Input.Loads);
    const std::vector<TMemberLoad> loads = MemberLoads(Input);
    std::array<std::vector<const TMemberLoad*>, ReactionActionCount> byAction;
    for (const TMemberLoad& m : loads)
        byAction.at(static_cast<std::size_t>(ReactionAction(m))).push_back(&m);

    TMemberReactions out;
    out.SupportX = model.SupportX;
    const std::size_t supports = model.SupportCount();
    for (int a = 0; a < ReactionActionCount; ++a) {
        const std::vector<const TMemberLoad*>& own = byAction[static_cast<std::size_t>(a)];
        if (own.empty()) continue;
        TActionReactions r;
        r.Action = a;
        r.Min.assign(supports, 0.0);
        r.Max.assign(supports, 0.0);
        if (a == SlotG) {
            // The permanent action on the whole member.
            const TBeamForces f = ForcesOfLoads(model, SegmentLoads(model, own, ~0u, 0));
            r.Min = r.Max = f.Reactions;
        } else {
            for (std::size_t k = 0; k < model.SegmentCount(); ++k) {
                const TBeamForces f = ForcesOfLoads(model, SegmentLoads(model, own, 1u << k, k));
                for (std::size_t i = 0; i < supports; ++i) {
                    const double c = f.Reactions[i];
                    if (c < 0) r.Min[i] += c;
                    if (c > 0) r.Max[i] += c;
                }
            }
        }
        out.Actions.push_back(std::move(r));
    }
    return out;
}
