// The self-weight of the member as a permanent line load.
#include "calc/SelfWeight.h"

#include "calc/CodeValues.h"

double RhoMean(const TMaterial& Material) {
    // A mean density that is zero or negative counts as not given and is estimated from ρ_k.
    return Material.RhoMean > 0 ? Material.RhoMean
                                : Material.RhoK * MemberValues().TypedRhoMeanRatio;
}

double UnitWeight(const TTimberInput& Input) {
    const double typed = Input.Loads.UnitWeight;
    return typed > 0 ? typed : RhoMean(Input.Material) * MemberValues().Gravity / 1000;
}

double SelfWeightLine(const TTimberInput& Input) {
    // kN/m³ · mm · mm / 10⁶ = kN/m
    return UnitWeight(Input) * Input.B * Input.H / 1e6;
}

TTimberInput WithSelfWeight(const TTimberInput& Input) {
    TTimberInput out = Input;
    TLoadsInput& L = out.Loads;
    if (!L.SelfWeight) return out;
    const double line = SelfWeightLine(Input);
    // The old share comes out before the new one goes in, so repeated calls do not pile up: a line
    // of 5.0 kN/m holding 0.3 becomes 5.1 when the new section weighs 0.4.
    L.Actions[ActG].Line = L.Actions[ActG].Line - L.SelfWeightLine + line;
    L.SelfWeightLine = line;
    return out;
}
