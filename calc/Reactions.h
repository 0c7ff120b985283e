// The characteristic reactions of a member in the loads mode, for the
// supporting structure: for every support and every action present, the
// permanent action's reaction and each variable action's smallest and
// largest reaction over its placements (every set of segments of the beam
// model, the spans and overhangs, including none). Characteristic values
// (factor 1), kN, upwards positive; each load in its own direction (the
// gravity loads vertical, the wind's normal to the roof).
#pragma once

#include "calc/TimberCalc.h"

#include <string>
#include <vector>

// The actions of the reactions: G, each category of Q, S, the wind's
// pressure and its suction apart (its loads with q or F > 0 and < 0).
inline constexpr int ReactionSuction = 9; // after the slots G … W (TActionSlot)
inline constexpr int ReactionActionCount = 10;

struct TActionReactions {
    int Action = 0; // TActionSlot, or ReactionSuction
    // Per support from the left: the smallest and the largest reaction (kN);
    // both the same for G, and 0 within them for a variable action.
    std::vector<double> Min, Max;
};

struct TMemberReactions {
    std::vector<double> SupportX;          // m along the member, from its left end
    std::vector<TActionReactions> Actions; // the actions present, in the order of Action
};

// The reactions of Input's loads (MemberLoads, with the self-weight of its
// section when set) on its beam model (InputBeam).
TMemberReactions CharacteristicReactions(const TTimberInput& Input);

// "G", "Q_A" … "Q_H", "S", "W", "W_suction": the action's key in JSON.
std::string ReactionKey(int Action);
