// The closing note of the report: what the calculation covers and what it
// leaves to the engineer, after the boxes that were ticked.
#pragma once

#include "calc/TimberCalc.h"

#include <string>

std::string ScopeNote(const TTimberInput& In);
