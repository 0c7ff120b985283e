// The member's self-weight in the loads mode: a uniform permanent line load
// γ · b · h that follows the section, with γ = ρ_mean · g of the material.
#pragma once

#include "calc/TimberCalc.h"

// γ in kN/m³: the typed unit weight, else ρ_mean · g / 1000 (a typed
// material's ρ_mean from its ρ_k).
double UnitWeight(const TTimberInput& Input);
// ρ_mean of the material in kg/m³.
double RhoMean(const TMaterial& Material);
// g_k,vl = γ · b · h in kN/m of Input's section.
double SelfWeightLine(const TTimberInput& Input);
// Input with the self-weight of its section in the permanent line load
// (Loads.SelfWeightLine its part) when Loads.SelfWeight is set, else as it
// is; an input that already holds a self-weight gets its section's anew.
TTimberInput WithSelfWeight(const TTimberInput& Input);
