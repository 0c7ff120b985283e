// ParseMarkup and MarkupToPlain on arbitrary bytes, invalid UTF-8 included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "markup/MarkupUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string s(reinterpret_cast<const char*>(Data), Size);
    const TSegArray runs = ParseMarkup(s);
    const std::string plain = MarkupToPlain(s);

    std::u16string styled;
    for (const TSeg& r : runs) {
        if (r.Text.empty()) std::abort(); // no run is ever empty
        if (r.Color != SegColorDefault && r.Color != SegColorGreen && r.Color != SegColorRed)
            std::abort();
        styled += r.Text;
    }
    // Without symbol codes and groups the two readings hold the same characters:
    // both drop "@" and keep every other character, "}" included.
    const bool simple = s.find('~') == std::string::npos && s.find("_{") == std::string::npos &&
                        s.find("^{") == std::string::npos;
    if (simple && styled != ToWide(plain)) std::abort();
    return 0;
}
