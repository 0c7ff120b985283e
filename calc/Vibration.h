// The vibration of a residential floor of joists (HRN EN 1995-1-1, 7.3.3)
// in the loads mode: the fundamental frequency f_1 (7.5), the deflection
// under a unit point load and the unit impulse velocity response (7.6, 7.7),
// their three checks after the deflections and their report section.
#pragma once

#include "calc/CalcPass.h"

#include <array>

// The values of the floor for In and the section values of R (A, I_y).
TTimberRes::TVibrationRes FloorVibration(const TTimberInput& In, const TTimberRes& R);
// The utilisations of the three checks: 8 Hz / f_1, w / a, v / b^(f_1·ζ - 1).
std::array<double, 3> VibrationEtas(const TTimberRes::TVibrationRes& V, const TTimberInput& In);
// Works out P.Res.Vibration and appends the three checks.
void AppendVibrationChecks(TCalcPass& P);
// The report section "Vibracije stropa".
void WriteVibrationSection(const TCalcPass& P);
