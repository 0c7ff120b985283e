// The report's table of the characteristic reactions per support and action
// (calc/Reactions.h), for the engineer of the supporting structure.
#pragma once

#include "calc/TimberCalc.h"

// The loads mode's table "Reakcije": one row per support and action with
// its smallest and largest characteristic reaction, an uplift (a reaction
// below zero: the member lifts off the support) named.
void WriteReactionsTable(const TTimberInput& In);
