// Hard cases for the figure labels: inputs typed as the window takes them
// (read and validated by ReadInputTexts), calculated, ready to draw. Shared
// by the label test and the PNG render tool so both look at the same cases.
#pragma once

#include <string>
#include <vector>

#include "calc/TimberCalc.h"

struct TLabelCase {
    std::string Name;
    TTimberInput Input;
    TTimberRes Res;
};

// Every case of the table, read from its field texts and calculated.
std::vector<TLabelCase> LabelCases();
// The default example with sections from 20 × 20 to 3000 × 3000 mm: small,
// tall, very flat and very slim ones, the widest numbers of b and h.
std::vector<TLabelCase> SectionSizeCases();
