// The whole pass of the section calculation: the values and checks at normal
// temperature, then the pass of the residual section in fire, whose checks
// come last.
#include "calc/CalcPass.h"

void EvaluatePass(TCalcPass& P) {
    EvaluateSection(P);
    if (P.In.CheckFire) EvaluateFire(P);
}
