// The report's table of a member's loads (every load of MemberLoads with
// its action, kind, value, place and the line load the calculation takes
// from it) and the figure of the loaded member in the loads section.
#pragma once

#include "calc/MemberLoads.h"
#include "calc/TimberCalc.h"

#include <string>

// The cells of one load's row, in inline markup: "Q (A)", "po površini",
// "2,00 kN/m^{2}", "cijeli element", "p ~x b = 2,00 ~x 0,50 = 1,000 kN/m".
struct TLoadRowTexts {
    std::string Action, Kind, Value, Position, Line;
};
TLoadRowTexts LoadRowTexts(const TTimberInput& Input, const TMemberLoad& Load);
// The table of loads, when the member's list of loads is not empty.
void WriteLoadTable(const TTimberInput& Input);
// The figure of the loaded member is part of the report: the member has a
// list of loads or an overhang (the cantilever has none).
bool ShowsLoadedMember(const TLoadsInput& Loads);
// Its picture line, when ShowsLoadedMember.
void AddLoadedMemberFigure(const TTimberInput& Input);
