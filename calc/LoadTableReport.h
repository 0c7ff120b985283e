// The report's table of a member's loads (every load of MemberLoads with
// its action, kind, value, place and the line load the calculation takes
// from it) and the figure of the loaded member in the loads section.
#pragma once

#include "calc/MemberLoads.h"
#include "calc/TimberCalc.h"

#include <string>

// The cells of one load's row, in inline markup: "Q (A)", "po površini",
// "2,00 kN/m^{2}", "cijeli element" (or x in m: "3,00", "0,00 … 2,00"), its
// line load q in kN/m ("1,000", "-" of a point load); and, where q is worked
// out of other values, how: "p ~x b = 2,00 ~x 0,500 = 1,000 kN/m" (on plan
// "p ~x b ~x cos ~a = …"), "~g ~x b ~x h = … kN/m   (vlastita težina)".
struct TLoadRowTexts {
    std::string Action, Kind, Value, Position, Line, Derivation;
};
TLoadRowTexts LoadRowTexts(const TTimberInput& Input, const TMemberLoad& Load);
// The table of loads, numbered, and the derivations of its line loads by
// row number, when the member's list of loads is not empty.
void WriteLoadTable(const TTimberInput& Input);
// The figure of the loaded member is part of the report: the member has a
// list of loads or an overhang (the cantilever has none); never for a post.
bool ShowsLoadedMember(const TLoadsInput& Loads);
// Its picture line, when ShowsLoadedMember.
void AddLoadedMemberFigure(const TTimberInput& Input);
