// The section "Pretpostavke proračuna" of the documents (.docx, PDF): the
// standards with their national annexes that the calculation applies, the
// partial factors and ψ values it used, k_mod and k_def with the service
// class and the load-duration classes, the deflection limits, and what the
// calculation does not cover. It restates the input's values; the plain-text
// report (the window's memo, the report tool) leaves it out.
#pragma once

#include "calc/TimberCalc.h"

// The section's report lines for the member In, as a point of the input
// section ("1.1 Pretpostavke proračuna"): only the standards, factors and
// limits that apply (the loads mode's and the fire check's when they are on).
TReport AssumptionLines(const TTimberInput& In);

// Lines (a member's report as CalculateTimber writes it) with the section
// at the end of the input section, before the next section's heading.
TReport WithAssumptions(const TReport& Lines, const TTimberInput& In);
