// Number text and line writers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "markup/ReportLines.h"

namespace {

// Checks the number texts and the writers that append "kind|text" lines to a target vector. FixStr
// prints a given count of decimals, while NumStr picks the decimals or a power of ten from the
// magnitude. The decimal separator and the report target are shared state, so a test that changes
// them must set the comma and the null target again before it ends. FixStr is also compared with a
// slow reference that rounds the exact decimal expansion by hand.
struct FixCase {
    const char* name;
    double x;
    int decimals;
    const char* text;
};

// clang-format off
const FixCase FixCases[] = {
    {"tie_up_two_places",      0.125,     2, "0,13"},
    {"tie_up_no_places",       2.5,       0, "3"},
    {"tie_up_162_5",           162.5,     0, "163"},
    {"tie_negative_away",     -2.5,       0, "-3"},
    {"below_tie_1_005",        1.005,     2, "1,00"},  // stored just below 1.005
    {"below_tie_0_015",        0.015,     2, "0,01"},  // stored just below 0.015
    {"above_tie_0_035",        0.035,     2, "0,04"},  // stored just above 0.035
    {"trailing_zero",          1.3,       2, "1,30"},
    {"no_thousands_sep",       11000,     0, "11000"},
    {"small_padded",           0.4,       2, "0,40"},
    {"neg_rounds_to_zero",    -0.0001,    3, "0,000"},
    {"neg_rounds_to_zero_2",  -0.004,     2, "0,00"},
    {"neg_tie_to_minus",      -0.005,     2, "-0,01"},  // -0.005 is stored just above in magnitude
    {"negative_zero",         -0.0,       2, "0,00"},
    {"carry_into_integer",     9.9996,    3, "10,000"},
    {"carry_to_new_digit",     999.996,   2, "1000,00"},
    {"large_exact",            123456789012345.0, 0, "123456789012345"},
    {"below_1e18",             9.0e17,    0, "900000000000000000"},
    {"huge_power_form",        1.0e20,    2, "1,00E+20"},
    {"huge_negative",         -3.5e300,   1, "-3,5E+300"},
    {"tiny",                   5e-324,    3, "0,000"},
    {"eta",                    0.7582,    3, "0,758"},
};
// clang-format on

class FixStrTest : public ::testing::TestWithParam<FixCase> {};

// The tie is judged on the stored double, not on the decimal that was typed: 0.125 is exact and
// goes up to 0,13, while 1.005 is stored a little lower and gives 1,00.
TEST_P(FixStrTest, RoundsHalfAwayFromZeroWithComma) {
    const FixCase& c = GetParam();
    EXPECT_EQ(FixStr(c.x, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, FixStrTest, ::testing::ValuesIn(FixCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FixStr, NonFiniteIsReadable) {
    EXPECT_EQ(FixStr(std::numeric_limits<double>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(FixStr(std::numeric_limits<double>::infinity(), 2), "Inf");
    EXPECT_EQ(FixStr(-std::numeric_limits<double>::infinity(), 0), "-Inf");
}

// The comma has to be set again at the end, because other tests expect it. The checks are EXPECT,
// not ASSERT, so a failure does not skip that step.
TEST(FixStr, FollowsTheProcessWideSeparator) {
    SetDecimalSeparator('.');
    EXPECT_EQ(FixStr(14.5, 2), "14.50");
    SetDecimalSeparator(',');
    EXPECT_EQ(FixStr(14.5, 2), "14,50");
}

// Classes the table pins by magnitude: zero is "0", from 0.01 three decimals, from 10 two, from
// 1000 none. Below 0.01 and from 100000 up it is a mantissa with three decimals and a power of
// ten.
struct NumCase {
    const char* name;
    double x;
    const char* text;
};

// clang-format off
const NumCase NumCases[] = {
    {"zero",               0.0,       "0"},
    {"negative_zero",     -0.0,       "0"},
    {"lower_bound",        0.01,      "0,010"},
    {"below_lower",        0.00999,   "9,990 ~x 10^{-3}"},
    {"power_negative",     0.00123,   "1,230 ~x 10^{-3}"},
    {"ten",                10,        "10,00"},
    {"small_class",        0.532,     "0,532"},
    {"two_decimals",       14.5,      "14,50"},
    {"thousand",           1000,      "1000"},
    {"below_upper",        99999.4,   "99999"},
    {"upper_bound",        100000,    "1,000 ~x 10^{5}"},
    {"power_positive",     123456,    "1,235 ~x 10^{5}"},
    {"power_negative_x",  -250000,    "-2,500 ~x 10^{5}"},
    {"negative_power",    -123456,    "-1,235 ~x 10^{5}"},
    {"class_before_round", 9.9996,    "10,000"},
    {"class_before_round2",999.996,   "1000,00"},
    {"class_before_round3",99999.6,   "100000"},
    {"mantissa_not_renorm",0.0099996, "10,000 ~x 10^{-3}"},
    {"area",               20000,     "20000"},
    {"wy",                 666666.6666666666, "6,667 ~x 10^{5}"},
};
// clang-format on

class NumStrTest : public ::testing::TestWithParam<NumCase> {};

// The class comes from the value before rounding: 9.9996 is below 10, keeps three decimals and
// prints "10,000", while 10 itself prints "10,00". The mantissa is not shifted again after
// rounding either, so 0.0099996 gives 10,000 with the power -3.
TEST_P(NumStrTest, ChoosesClassByMagnitude) {
    EXPECT_EQ(NumStr(GetParam().x), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, NumStrTest, ::testing::ValuesIn(NumCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumStr, ExtremesDoNotMisbehave) {
    // 5e-324 is stored as the smallest positive double, about 4.941e-324, hence the mantissa. The
    // power 1e-324 itself underflows to zero in a double, so dividing by it cannot give this
    // result.
    EXPECT_EQ(NumStr(5e-324), "4,941 ~x 10^{-324}");
    EXPECT_EQ(NumStr(1.7e308), "1,700 ~x 10^{308}");
    EXPECT_EQ(NumStr(std::numeric_limits<double>::infinity()), "Inf");
    EXPECT_EQ(NumStr(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

// 12 falls in the class with two decimals, has no power and so stays bare.
TEST(NumStrP, ParenthesesOnlyAroundPowers) {
    EXPECT_EQ(NumStrP(-123456), "(-1,235 ~x 10^{5})");
    EXPECT_EQ(NumStrP(12), "12,00");
}

// 1.0000000005 exceeds 1 by 5e-10, within the tolerance, and still counts as not greater; an
// excess of 2e-9 does not.
TEST(CmpSign, ToleranceOfOneBillionth) {
    EXPECT_EQ(CmpSign(1.0000000005, 1), "~<");
    EXPECT_EQ(CmpSign(1.000000002, 1), "~>");
    EXPECT_EQ(CmpSign(1, 1), "~<");
    EXPECT_EQ(CmpSign(2, 1), "~>");
}

// A report written over an earlier one ends with exactly its own lines,
// whether it is shorter or longer than the old one.
TEST(Writers, NewReportOverOldLinesKeepsOnlyItsOwn) {
    // Three old lines are replaced by two, and then those two by three, so both a shrinking and a
    // growing report go through the same vector.
    std::vector<std::string> lines{"TX|old one", "TX|an old line long enough for the heap", "NT|x"};
    BeginReport(&lines);
    AddH2("1. a");
    AddTX("b");
    EndReport();
    EXPECT_EQ(lines, (std::vector<std::string>{"H2|1. a", "TX|b"}));
    BeginReport(&lines);
    AddTX("1");
    AddFX("2");
    AddPI(3);
    EndReport();
    SetReportTarget(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"TX|1", "FX|2", "PI|3"}));
}

TEST(Writers, AppendKindSeparatorAndText) {
    std::vector<std::string> lines{"old"};
    SetReportTarget(&lines);
    lines.clear();
    AddPI(0);
    AddRW("");
    // The text holds a "|" of its own. Kind and text must be split at the first one, or "a|b"
    // would be cut.
    AddH3("5.1 a|b");
    AddLine("RS", "x");
    // The target points at a local vector, so it is reset before that vector goes out of scope.
    SetReportTarget(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"PI|0", "RW|", "H3|5.1 a|b", "RS|x"}));
    EXPECT_EQ(LineKind("H3|5.1 a|b"), "H3");
    EXPECT_EQ(LineText("H3|5.1 a|b"), "5.1 a|b");
    EXPECT_EQ(LineText("TX|"), "");
    // Too short to hold a kind and a separator; the text is empty.
    EXPECT_EQ(LineText("T"), "");
}

} // namespace

namespace {
// Reference: the exact decimal expansion of the double (glibc prints it in
// full), rounded by hand half away from zero.
std::string ExactReference(double X, int Decimals) {
    // Room for 1100 decimals, the point, up to 309 integer digits of a double and the closing
    // zero: 1411 characters.
    char buf[1600];
    // A double needs at most 1074 decimals, so nothing is rounded at this step. The sign is left
    // out and put back at the end.
    std::snprintf(buf, sizeof buf, "%.1100f", std::fabs(X));
    std::string s(buf);
    const std::size_t dot = s.find('.');
    // Integer part and kept decimals are joined without the point, so that a carry can run through
    // both.
    std::string digits = s.substr(0, dot) + s.substr(dot + 1, static_cast<std::size_t>(Decimals));
    // The expansion is exact, so the first dropped digit alone decides: 5 or more means at least
    // half.
    if (s[dot + 1 + static_cast<std::size_t>(Decimals)] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // The carry ran past the first digit: "9999" became "0000" and needs a new leading 1,
        // which with three decimals reads 10,000.
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }
    while (digits.size() > static_cast<std::size_t>(Decimals) + 1 && digits[0] == '0')
        digits.erase(digits.begin());
    // Tested after rounding, so -0.0001 with three decimals loses its minus, while -0.005 with two
    // decimals becomes -0,01 and keeps it.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out = (std::signbit(X) && !zero) ? "-" : "";
    out += digits.substr(0, digits.size() - static_cast<std::size_t>(Decimals));
    if (Decimals > 0) out += "," + digits.substr(digits.size() - static_cast<std::size_t>(Decimals));
    return out;
}

TEST(FixStr, AgreesWithTheExactExpansionAcrossMagnitudes) {
    // The state must not be zero, since xorshift would then return zero forever.
    std::uint64_t state = 88172645463325252ULL; // xorshift, fixed seed
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 5000; ++i) {
        const int decimals = static_cast<int>(next() % 8);
        const double mant = static_cast<double>(next() % 2000001) / 1000.0 - 1000.0;
        // The mantissa runs from -1000 to 1000 in steps of 0.001 and the exponent from -60 to 39,
        // so magnitudes reach about 5.5e14.
        const double x = std::ldexp(mant, static_cast<int>(next() % 100) - 60);
        if (std::fabs(x) >= 1e18) continue;
        ASSERT_EQ(FixStr(x, decimals), ExactReference(x, decimals)) << x << " " << decimals;
        // Exact ties: k + 1/2 at the last place.
        const double tie = (static_cast<double>(next() % 100000) + 0.5) / 1000.0;
        ASSERT_EQ(FixStr(tie, 2), ExactReference(tie, 2)) << tie;
    }
}
} // namespace
