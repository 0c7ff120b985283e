// The calculation of the member, the layer above the section: the design
// actions are typed in, or the loads mode forms them for each combination,
// and the section calculation checks them. The one place that tells the two
// modes apart.
#pragma once

#include "calc/LoadsPass.h"

#include <optional>

// One run of the member's calculation; the section search reuses one.
struct TMemberRun {
    // The pass the report is written from: the section's, or in the loads
    // mode the governing combination's.
    TCalcPass& Pass();
    // In the loads mode the result is the governing combination's pass's
    // own; this moves it to Res (the pass is then done with).
    void TakeResult(TTimberRes& Res);

    std::optional<TCalcPass> Section; // without the loads mode: on the caller's input and result
    TLoadsPass Loads;                 // the loads mode
};

enum class TMemberGoal {
    Evaluate, // every value and check; TakeResult gives the result
    PassOnly, // whether every check passes, stopping at the first failure; no result
};

// Runs the member's calculation of Input (without the loads mode on Res);
// returns whether every check passes (SectionPasses of the result). Every
// caller's calculation ends here: with TMemberGoal::Evaluate a result with a
// value that is not finite raises EError (RequireFiniteResult), so that it
// is never reported.
bool RunMember(const TTimberInput& Input, TTimberRes& Res, TMemberRun& Run, TMemberGoal Goal);
