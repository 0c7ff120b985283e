// The report of a connection: its chapter in the report-line markup of the
// members' report, every formula with its substituted values and its clause.
#pragma once

#include "calc/Connection.h"

// Fills Res and rewrites Lines with the complete report of the connection.
void CalculateConnection(const TConnectionInput& In, TConnectionRes& Res, TReport& Lines);

// The words the report and the window show.
const char* FastenerName(TFastener F);  // "čavao", "vijak", "svornjak", "trn"
const char* JointName(TJoint J);        // "drvo–drvo, jednorezni spoj", ...
// The timber's name: its class, or "ρ_k = 350 kg/m³" when typed (markup).
std::string TimberName(const TConnTimber& T);
