// Plausibility of a valid input: values the rules accept but an engineer
// would hardly mean (a k_mod above the table's largest, a material value far
// outside the strength classes, a section several metres wide). Each finding
// is a warning only: the calculation and its report stay as they are.
// Plain C++ without Qt, shared by the window and the report tool.
#pragma once

#include <string>
#include <vector>

#include "calc/TimberCalc.h"
#include "input/InputRules.h"

// One finding: the field it concerns and its Croatian text, which names the
// field as the error messages do, with the value and the limit.
struct TPlausibilityWarning {
    TNumField Field;
    std::string Text;
};

// The largest plausible width and height of a section, mm.
inline constexpr double MaxPlausibleSize = 3000;

// The findings for an input as ReadInputTexts leaves it, in the order of the
// fields: b and h above MaxPlausibleSize; each strength and stiffness below
// half the smallest or above twice the largest value of that property over
// the strength classes of Materials; E_0,05 above E_0,mean; ρ_k <= 0;
// k_mod above 1,1 (not in the loads mode, where the combinations take k_mod
// from the table); γ_M below 1; in the loads mode a T_d or F_t,90,d other
// than 0, which is not used there; a post's buckling lengths from beta_c
// over the typed ones. Empty when nothing looks wrong.
std::vector<TPlausibilityWarning> PlausibilityWarnings(const TTimberInput& Input);
