// Every double field set in turn to zero, negative, huge and non-finite values
// with all actions given and both stability checks on: the calculation must
// finish, either with a report whose every line keeps its kind, stays valid
// UTF-8 and shows no NaN or Inf, or with an error and no report at all. Run
// under the sanitizer build this shows the pass is free of undefined
// behaviour.
#include "calc/Error.h"
#include "calc/TimberCalc.h"
#include "markup/ReportLines.h"
#include "tests/calc/CalcTestInput.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool ValidUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n;
        unsigned cp;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07;
        } else
            return false;
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= s.size()) return false;
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

struct TField {
    const char* Name;
    double* (*Get)(TTimberInput&);
};

// clang-format off
#define FIELD(expr) {#expr, [](TTimberInput& in) { return &in.expr; }}
const TField Fields[] = {
    FIELD(B), FIELD(H), FIELD(KMod), FIELD(GammaM), FIELD(KCr), FIELD(Km),
    FIELD(Nd), FIELD(Myd), FIELD(Vzd), FIELD(Td), FIELD(Ft90Force), FIELD(Lt90),
    FIELD(Lcy), FIELD(Lcz), FIELD(Lef),
    FIELD(Material.Fmk), FIELD(Material.Ft0k), FIELD(Material.Ft90k), FIELD(Material.Fc0k),
    FIELD(Material.Fc90k), FIELD(Material.Fvk), FIELD(Material.E0Mean), FIELD(Material.E005),
    FIELD(Material.RhoK),
};
#undef FIELD
// clang-format on

const double Inf = std::numeric_limits<double>::infinity();
const double Values[] = {0, -1, 1e300, -1e300, Inf, -Inf, std::numeric_limits<double>::quiet_NaN()};

class ExtremeInput : public testing::TestWithParam<TField> {};

TEST_P(ExtremeInput, ReportStaysWellFormed) {
    const std::set<std::string> kinds = {"H1", "H2", "H3", "TX", "FX", "NT", "RW", "RS", "PI"};
    for (double axial : {-50.0, 50.0}) {
        for (double v : Values) {
            TTimberInput in = BaseInput();
            in.Element = "Greda G1";
            in.Nd = axial;
            in.Myd = 12;
            in.Vzd = 15;
            in.Td = 0.5;
            in.Ft90Force = 2;
            in.CheckBuckling = true;
            in.CheckLTB = true;
            *GetParam().Get(in) = v;
            TTimberRes res;
            TReport lines;
            try {
                CalculateTimber(in, res, lines);
            } catch (const EError& e) {
                EXPECT_TRUE(lines.empty()) << GetParam().Name << " = " << v;
                EXPECT_NE(std::string(e.what()), "");
                continue;
            }
            ASSERT_FALSE(lines.empty());
            for (const std::string& l : lines) {
                ASSERT_GE(l.size(), 3u) << GetParam().Name << " = " << v;
                EXPECT_EQ(l[2], '|') << l;
                EXPECT_TRUE(kinds.count(LineKind(l))) << l;
                EXPECT_TRUE(ValidUtf8(l)) << GetParam().Name << " = " << v << ": " << l;
                EXPECT_EQ(l.find("NaN"), std::string::npos) << GetParam().Name << " = " << v << ": " << l;
                EXPECT_EQ(l.find("Inf"), std::string::npos) << GetParam().Name << " = " << v << ": " << l;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllFields, ExtremeInput, testing::ValuesIn(Fields), [](const auto& info) {
    std::string n = info.param.Name;
    for (char& c : n)
        if (c == '.') c = '_';
    return n;
});

TEST(Utf8Check, RejectsBrokenSequences) {
    EXPECT_TRUE(ValidUtf8("Proračun – σ"));
    EXPECT_FALSE(ValidUtf8("\xC4"));         // cut short
    EXPECT_FALSE(ValidUtf8("\xC0\xAF"));     // overlong
    EXPECT_FALSE(ValidUtf8("\xED\xA0\x80")); // surrogate
    EXPECT_FALSE(ValidUtf8("\x9A"));         // stray continuation byte
}
} // namespace
