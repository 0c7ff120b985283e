// Helpers shared by the figure routines.
#pragma once

#include "calc/TimberCalc.h"

// Bending stress at the lower edge with its sign: the result holds the
// magnitude, the sign of M_y,d decides which edge is in tension. A positive
// moment compresses the top and stretches the bottom; the top carries -value.
inline double BendingStressBottom(const TTimberInput& In, const TTimberRes& Res) {
    return In.Myd >= 0 ? Res.SigmaMyd : -Res.SigmaMyd;
}
