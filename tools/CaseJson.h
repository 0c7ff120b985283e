// The results of one case as the report tool's --json prints them: the
// checks, eta_max and the fire values, and in the loads mode the
// combinations, the governing one and the deflections. Plain C++ without
// Qt, shared by lamvera-report and the fuzz targets.
#pragma once

#include <nlohmann/json.hpp>

#include "calc/Reactions.h"
#include "calc/TimberCalc.h"

// "element", "checks" (point, title as plain text, clause, eta, pass, fire),
// "eta_max", "eta_max_fire" and "pass_fire" (null without the fire check,
// eta_max_fire also when the section burns through), "pass"; with the loads
// mode also "combinations", "governing", "deflection" and "reactions_k".
nlohmann::json CaseJson(const TTimberInput& In, const TTimberRes& Res);
// The characteristic reactions, one object per support from the left:
// {"support": from 1, "x": m, "G": [R, R], "Q_A": [smallest, largest], …,
// "S", "W", "W_suction"} for each action present (kN, + upwards).
nlohmann::json ReactionsJson(const TMemberReactions& R);
