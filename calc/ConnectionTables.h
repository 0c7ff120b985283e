// The tables of HRN EN 1995-1-1 chapter 8 that the connection reads: the
// minimum spacings and distances (tables 8.2, 8.4, 8.5), k_ef (table 8.1)
// and the limits of the rope effect (8.2.2(2)).
#pragma once

#include <span>
#include <string>

#include "calc/Connection.h"

struct TSpacingArgs {
    double D = 0;      // mm
    double Alpha = 0;  // degrees
    double RhoK = 0;
    bool Predrilled = false;
};

struct TSpacingRule {
    const char* Symbol;                // "a_{1}"
    double TConnectionInput::*Typed;   // the typed value
    // The minimum in mm; Formula, when given, receives the table's
    // expression with its values put in.
    double (*Min)(const TSpacingArgs& A, std::string* Formula);
};

// The six rules (a_1, a_2, a_3,t, a_3,c, a_4,t, a_4,c) of the fastener's table.
std::span<const TSpacingRule> SpacingRules(const TConnectionInput& In);
// "8.3.1.2, tablica 8.2" and so on: where the fastener's spacings come from.
const char* SpacingClause(const TConnectionInput& In);
// The rope effect's limit as a share of the Johansen part: 0,15 round nails,
// 1,00 screws, 0,25 bolts, 0 dowels.
double RopeShare(TFastener F);
