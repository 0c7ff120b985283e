// The report's table of the characteristic reactions per support and action
// (calc/Reactions.h), for the engineer of the supporting structure.
#pragma once

#include "calc/Reactions.h"
#include "calc/TimberCalc.h"

#include <string>

// "G - stalno", "Q - uporabno, kategorija A (stanovi)", "S - snijeg",
// "W - vjetar (pritisak)", "W - vjetar (sisanje)".
std::string ReactionActionName(int Action);
// The loads mode's table "Reakcije": one row per support and action with
// its smallest and largest characteristic reaction, an uplift (a reaction
// below zero: the member lifts off the support) named.
void WriteReactionsTable(const TTimberInput& In);
