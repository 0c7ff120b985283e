// Helpers shared by the calculation tests.
#pragma once

#include "calc/TimberCalc.h"

#include <algorithm>
#include <string>

struct TRun {
    TTimberRes Res;
    TReport Lines;
};

inline TRun Calc(const TTimberInput& In) {
    TRun r;
    CalculateTimber(In, r.Res, r.Lines);
    return r;
}

inline bool HasLine(const TReport& Lines, const std::string& Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

// Number of lines that begin with Prefix.
inline int CountPrefix(const TReport& Lines, const std::string& Prefix) {
    return static_cast<int>(std::count_if(Lines.begin(), Lines.end(), [&](const std::string& s) {
        return s.compare(0, Prefix.size(), Prefix) == 0;
    }));
}
