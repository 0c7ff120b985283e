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
#include "calc/SelfWeight.h"

#include <array>
#include <cstddef>

namespace {
// The action of the reactions of a combination's action (TActionIndex).
int ReactionAction(const TLoadsInput& L, int Action, bool Suction) {
    if (Suction) return ReactionSuction;
    if (Action == ActG) return SlotG;
    if (Action == ActS) return SlotS;
    if (Action == ActW) return SlotW;
    return SlotQ + ActionCategory(L, Action);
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

// The loads of one action on segment k alone (on every segment: Mask ~0u).
std::vector<TBeamLoad> SegmentLoads(const TBeamModel& Model, const std::vector<TBeamLoad>& Loads,
                                    unsigned Mask, std::size_t Segment) {
    std::vector<TBeamLoad> out;
    for (TBeamLoad b : Loads) {
        if (b.Kind == TBeamLoadKind::Point && Mask != ~0u && PointSegment(Model, b.XA) != Segment)
            continue;
        b.Segments = Mask;
        out.push_back(b);
    }
    return out;
}

TBeamLoad UniformLoad(double Line) {
    TBeamLoad b;
    b.Kind = TBeamLoadKind::Uniform;
    b.Q = Line;
    return b;
}
} // namespace

std::string ReactionKey(int Action) {
    if (Action == ReactionSuction) return "W_suction";
    if (Action == SlotG) return "G";
    if (Action == SlotS) return "S";
    if (Action == SlotW) return "W";
    return std::string("Q_") + ImposedCategoryNames.at(static_cast<std::size_t>(Action - SlotQ));
}

namespace {
// A post stands on its foot (x = its height from the top): the reaction of
// each action is its axial force with the sign turned, a compression
// pressing on the member below (wind across the post goes into its top
// and foot sideways and is not a reaction of this kind).
TMemberReactions PostReactions(const TLoadsInput& L) {
    TMemberReactions out;
    out.SupportX = {L.Span};
    const auto add = [&out](int Action, double Axial, bool Variable) {
        TActionReactions r;
        r.Action = Action;
        const double R = -Axial;
        r.Min = {Variable ? std::min(0.0, R) : R};
        r.Max = {Variable ? std::max(0.0, R) : R};
        out.Actions.push_back(r);
    };
    std::array<double, ReactionActionCount> axial{};
    std::array<bool, ReactionActionCount> present{};
    for (int a = 0; a < ActionCount; ++a) {
        const TLoadAction& A = L.Actions[static_cast<std::size_t>(a)];
        const auto k = static_cast<std::size_t>(ReactionAction(L, a, a == ActW && A.Line < 0));
        axial[k] += A.Axial;
        present[k] = present[k] || A.Axial != 0;
    }
    axial[ReactionSuction] += L.Suction.Axial;
    present[ReactionSuction] = present[ReactionSuction] || L.Suction.Axial != 0;
    for (int a = 0; a < ReactionActionCount; ++a)
        if (present[static_cast<std::size_t>(a)] || a == SlotG)
            add(a, axial[static_cast<std::size_t>(a)], a != SlotG);
    return out;
}
} // namespace

TMemberReactions CharacteristicReactions(const TTimberInput& Input) {
    // The loads as the loads pass has them: the self-weight in G, the list's
    // uniform loads in their actions' line loads, the wind's suction apart,
    // the partial and point loads in Parts (an input the pass gave is so
    // already).
    const TTimberInput in = ResolvedLoads(WithSelfWeight(Input));
    const TLoadsInput& L = in.Loads;
    if (L.System == SystemPost) return PostReactions(L);
    const TBeamModel model = InputBeam(L);
    std::array<std::vector<TBeamLoad>, ReactionActionCount> loads;
    std::array<bool, ReactionActionCount> present{};
    const auto add = [&](int Action, const TBeamLoad& B, bool Present) {
        const auto a = static_cast<std::size_t>(Action);
        present.at(a) = present.at(a) || Present;
        if (B.Q != 0 || B.QB != 0) loads.at(a).push_back(B);
    };
    for (int a = 0; a < ActionCount; ++a) {
        const TLoadAction& A = L.Actions[static_cast<std::size_t>(a)];
        // The key w_k below zero is suction while the list is not resolved.
        const bool suction = a == ActW && A.Line < 0;
        add(ReactionAction(L, a, suction), UniformLoad(A.Line), A.Line != 0 || A.Axial != 0);
    }
    add(ReactionSuction, UniformLoad(L.Suction.Line), L.Suction.Line != 0 || L.Suction.Axial != 0);
    for (const TLoadsInput::TPart& p : L.Parts)
        add(ReactionAction(L, p.Action, p.Suction), p.Load, true);

    TMemberReactions out;
    out.SupportX = model.SupportX;
    const std::size_t supports = model.SupportCount();
    for (int a = 0; a < ReactionActionCount; ++a) {
        if (!present[static_cast<std::size_t>(a)]) continue;
        const std::vector<TBeamLoad>& own = loads[static_cast<std::size_t>(a)];
        TActionReactions r;
        r.Action = a;
        r.Min.assign(supports, 0.0);
        r.Max.assign(supports, 0.0);
        if (a == SlotG) {
            // The permanent action on the whole member.
            r.Min = r.Max = ForcesOfLoads(model, SegmentLoads(model, own, ~0u, 0)).Reactions;
        } else {
            for (std::size_t k = 0; k < model.SegmentCount() && !own.empty(); ++k) {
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
