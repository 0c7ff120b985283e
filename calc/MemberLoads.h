// Every load of a member in the loads mode as one list: the uniform loads of
// the old keys (g_k without the self-weight, q_k of its category, s_k, w_k),
// the self-weight, then the loads of the list in their order; each with the
// variable action (slot) it belongs to and its line load along the member.
// The figures, the report's table of loads, the reactions and the
// combinations all read the loads from here.
#pragma once

#include "calc/BeamLoad.h"
#include "calc/TimberCalc.h"

#include <string>
#include <vector>

// The actions of the combinations: G, each category of Q its own (A … E, H),
// S, W.
enum TActionSlot : int {
    SlotG = 0,
    SlotQ = 1, // + the category
    SlotS = SlotQ + ImposedCategoryCount,
    SlotW,
    SlotCount
};

enum class TLoadOrigin { Key, SelfWeight, List };

struct TMemberLoad {
    TListLoad Load;
    TLoadOrigin Origin = TLoadOrigin::List;
    int Row = -1; // its row in the list, from 0
    int Slot = SlotG;
    // A uniform or area load's line load along the member (kN/m; an area
    // load's p · width, on plan times cos α); 0 for the others.
    double Line = 0;
};

// The slot of a listed load's action.
int LoadSlot(const TListLoad& Load);
// Every load of Input, with the self-weight of Input's section when
// Loads.SelfWeight is set.
std::vector<TMemberLoad> MemberLoads(const TTimberInput& Input);
// The width of an area load: its own, else the member's spacing (m).
double AreaWidth(const TListLoad& Load, const TLoadsInput& Loads);
// The load along the beam model of one member load, times Factor, in the
// load's own direction (vertical, the wind's normal to the roof), on the
// segments of Mask.
TBeamLoad BeamLoadOf(const TMemberLoad& Load, double Factor, unsigned Mask = ~0u);
// The wind's load acts as suction (q, q_a + q_b or F below zero, an axial
// force of its own in tension).
bool SuctionLoad(const TMemberLoad& Load);
// The action index of a listed load in the combinations (TActionIndex).
int CombinationIndex(const TLoadsInput& Loads, const TListLoad& Load);
// Input with its list of loads resolved by action for the combinations
// (Loads.Resolved): the uniform and area loads added to the line loads and
// axial forces of their actions, the wind's suction (the key's too) in
// Loads.Suction, the partial and point loads in Loads.Parts, and each
// imposed load of another category than the key's with its category's
// duration. Input as it is without a list or when already resolved.
TTimberInput ResolvedLoads(const TTimberInput& Input);
