// The case-file reader on arbitrary bytes, followed by the
// window's validation and the calculation for every case it accepts. Every
// accepted case, saved and read back, gives exactly its texts and choices.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "input/CaseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string json(reinterpret_cast<const char*>(Data), Size);
    bool isArray = false;
    std::vector<TCase> cases;
    try {
        cases = ReadCaseFile(json, isArray);
    } catch (const EError&) {
        return 0;
    }
    for (const TCase& c : cases) {
        if (ReadCaseText(WriteCaseText(c.Texts)) != c.Texts) std::abort();
        TTimberInput input;
        try {
            ReadInputTexts(c.Texts, input);
        } catch (const EError&) {
            continue;
        }
        TTimberRes res;
        TReport lines;
        CalculateTimber(input, res, lines);
    }
    return 0;
}
