// The window's number reading as a pure function of the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "input/InputRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string text(reinterpret_cast<const char*>(Data), Size);
    double value = 12345.0;
    const bool ok = ParseNumberText(text, value);
    if (ok && !std::isfinite(value)) std::abort();  // never infinity or NaN
    if (!ok && value != 12345.0) std::abort();      // a failure leaves the value alone
    bool raised = false;
    try {
        double v = ReadNumField(text, "f_m,k");
        if (ok && v != value && !(std::isnan(v) && std::isnan(value))) std::abort();
    } catch (const EError& e) {
        raised = true;
        if (std::string(e.what()) != "Neispravan broj u polju: f_m,k") std::abort();
    }
    if (raised == ok) std::abort(); // both readings agree
    return 0;
}
