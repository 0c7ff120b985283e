// The last step of every calculation: a result with a value that is not a
// finite number (an overflow to ∞, a NaN) is refused, never shown. The input
// ranges keep such results out; this keeps them out whatever the input.
#pragma once

#include "calc/TimberCalc.h"

// Raises EError naming the first value that is not finite: of the input In
// (the report prints it), then of its result Res: a section value, a design
// strength or factor, a stability or fire value, a check's η, η_max, or in
// the loads mode a combination's actions and η or a deflection.
void RequireFiniteResult(const TTimberInput& In, const TTimberRes& Res);
