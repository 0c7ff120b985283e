// The manual states the range of every number key (its section RANGES): each
// key's line must give exactly the range of the field's row, so that the
// manual cannot drift from what the reading refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "input/InputRules.h"

namespace {

std::string ReadFile(const std::string& Path) {
    std::ifstream f(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string Replace(std::string S, const std::string& From, const std::string& To) {
    for (std::size_t p = S.find(From); p != std::string::npos; p = S.find(From, p + To.size()))
        S.replace(p, From.size(), To);
    return S;
}

// The range text of each key in the table of the manual's RANGES section:
// "b, h   1 ... 10000 mm" gives b and h "1 ... 10000 mm".
std::map<std::string, std::string> ManualRanges(const std::string& Page) {
    std::map<std::string, std::string> ranges;
    const std::size_t section = Page.find(".SH RANGES");
    const std::size_t from = Page.find(".nf\n", section), to = Page.find(".fi\n", from);
    if (section == std::string::npos || from == std::string::npos || to == std::string::npos) return ranges;
    std::istringstream lines(Page.substr(from + 4, to - from - 4));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t gap = line.find("   ");
        if (gap == std::string::npos) continue;
        const std::string keys = line.substr(0, gap);
        const std::string range = Replace(line.substr(line.find_first_not_of(' ', gap)), "\\-", "-");
        std::istringstream list(keys);
        for (std::string key; std::getline(list, key, ',');) {
            key = key.substr(key.find_first_not_of(' '));
            if (key.rfind("each of ", 0) == 0) key = key.substr(8);
            ranges[key] = range;
        }
    }
    return ranges;
}

// The range of a row as the manual writes it (the decimal comma, "degrees" for °).
std::string RowRange(const TInputRow& Row) {
    std::string text = Row.Range.OrZero ? "0 or " : "";
    text += ShortestText(Row.Range.Min, 0) + " ... " + ShortestText(Row.Range.Max, 0);
    std::string unit = RangeUnit(Row);
    if (unit == "°") unit = "degrees";
    return unit.empty() ? text : text + " " + unit;
}

} // namespace

TEST(RangeDocs, ManualGivesTheRangeOfEveryNumberKey) {
    const std::map<std::string, std::string> manual = ManualRanges(ReadFile(LAMVERA_MAN_PAGE));
    ASSERT_FALSE(manual.empty());
    std::size_t numbers = 0;
    for (const TInputRow& r : InputRows()) {
        if (r.Kind != TRowKind::Number) continue;
        ++numbers;
        const auto it = manual.find(r.Key);
        ASSERT_NE(it, manual.end()) << r.Key;
        EXPECT_EQ(it->second, RowRange(r)) << r.Key;
    }
    EXPECT_EQ(manual.size(), numbers);
}
