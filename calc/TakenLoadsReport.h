// The report's lines of the loads a member takes from the supports of other
// members of its project (calc/TakenLoads.h), in the loads section.
#pragma once

#include <string>

#include "calc/TakenLoads.h"
#include "calc/TimberCalc.h"

// One line per load taken from a support ("R_{1} elementa P1, sila F u x =
// 1,00 m: G 3,60 kN, Q_{H} 1,00 kN, …"), after the rule of what is passed;
// nothing when the member takes none.
void WriteTakenLoads(const TTimberInput& In);
// An action's name ("G", "Q_{H}", "W (sisanje)") of its key, and the
// values of a load taken ("G 3,60 kN, Q_{H} 1,00 kN"), in report markup.
std::string TakenActionText(const std::string& Key);
std::string TakenValuesText(const TTakenLoad& Taken);
