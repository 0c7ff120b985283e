// A check in fire as the section calculation saw it: the input of the pass of
// the residual section (b_fi × h_fi, the strengths in fire, the actions in
// fire) and that pass's values, so that a check in fire can be drawn with
// the figure of the same check at normal temperature.
#pragma once

#include "calc/TimberCalc.h"

struct TFireCheckCase {
    TTimberInput In; // residual section, k_fi · f_k, k_mod,fi = γ_M,fi = 1, actions in fire
    TTimberRes Res;  // the values and checks of the pass in fire (k_h,m = k_h,t = 1)
};

// The pass in fire of a calculation: Input is the caller's input and Res its
// result from CalculateTimber or EvaluateTimber. In the loads mode the
// actions are those of the governing combination in fire. False when Res
// holds no fire checks (fire not checked, or the section burns through).
bool FireCheckCase(const TTimberInput& Input, const TTimberRes& Res, TFireCheckCase& Case);
