// The two readings of the inline markup.
#include <gtest/gtest.h>

#include "markup/MarkupUtil.h"

namespace {

// One expected segment of ParseMarkup. The rows fill the flags as 0 or 1 in the order sub, sup,
// bold, so {u"m,k", 1,0,0,D} is a plain-weight subscript in the default colour.
struct Run {
    std::u16string text;
    bool sub, sup, bold;
    int color;
};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. Empty runs mean that the markup yields no segment at all, as "~G" does, which sets
// a colour but has no text after it.
struct MarkupCase {
    const char* name;
    const char* markup;
    std::vector<Run> runs;
    const char* plain;
};

const int D = SegColorDefault;

// clang-format off
const MarkupCase Cases[] = {
    {"empty",          "",                     {},                                                  ""},
    {"subscript",      "f_{m,k}",              {{u"f", 0,0,0,D}, {u"m,k", 1,0,0,D}},                "f_m,k"},
    {"superscript",    "N/mm^{2}",             {{u"N/mm", 0,0,0,D}, {u"2", 0,1,0,D}},               "N/mm^2"},
    {"bold_label",     "@Element:@ Greda G1",  {{u"Element:", 0,0,1,D}, {u" Greda G1", 0,0,0,D}},    "Element: Greda G1"},
    {"verdict",        "@~GZADOVOLJAVA~K@",    {{u"ZADOVOLJAVA", 0,0,1,SegColorGreen}},             "ZADOVOLJAVA"},
    {"red",            "~RNE~K",               {{u"NE", 0,0,0,SegColorRed}},                        "NE"},
    {"nested_groups",  "a_{b^{c}}d",           {{u"a",0,0,0,D},{u"b",1,0,0,D},{u"c",1,1,0,D},{u"}d",0,0,0,D}}, "a_b^c}d"},
    {"unclosed",       "x_{1",                 {{u"x",0,0,0,D},{u"1",1,0,0,D}},                     "x_1"},
    {"lone_underscore","M_y",                  {{u"M_y",0,0,0,D}},                                  "M_y"},
    {"lone_caret",     "2^3",                  {{u"2^3",0,0,0,D}},                                  "2^3"},
    {"lone_tilde",     "~",                    {{u"~",0,0,0,D}},                                    "~"},
    {"two_tildes",     "~~",                   {{u"~",0,0,0,D}},                                    "~"},
    {"undefined_code", "~Q",                   {{u"~Q",0,0,0,D}},                                   "Q"},
    {"colour_only",    "~G",                   {},                                                  ""},
    {"cross",          "b ~* h",               {{u"b \u00D7 h",0,0,0,D}},                           "b x h"},
    {"dot",            "3 ~x 4",               {{u"3 \u00B7 4",0,0,0,D}},                           "3 \u00B7 4"},
    {"croatian",       "čćđšž ČĆĐŠŽ",          {{u"čćđšž ČĆĐŠŽ",0,0,0,D}},                          "čćđšž ČĆĐŠŽ"},
    {"stray_brace",    "min{a; 1,1}",          {{u"min{a; 1,1}",0,0,0,D}},                          "min{a; 1,1}"},
    {"formula",        "~h = ~s_{t,0,d} / (k_{h,t} ~x f_{t,0,d})",
        {{u"\u03B7 = \u03C3",0,0,0,D},{u"t,0,d",1,0,0,D},{u" / (k",0,0,0,D},{u"h,t",1,0,0,D},
         {u" \u00B7 f",0,0,0,D},{u"t,0,d",1,0,0,D},{u")",0,0,0,D}},
        "eta = sig_t,0,d / (k_h,t \u00B7 f_t,0,d)"},
    {"power",          "10^{-3}",              {{u"10",0,0,0,D},{u"-3",0,1,0,D}},                   "10^-3"},
    {"arrow_verdict",  "   ~e   @~GZADOVOLJAVA~K@",
        {{u"   \u2192   ",0,0,0,D},{u"ZADOVOLJAVA",0,0,1,SegColorGreen}},                            "   ->   ZADOVOLJAVA"},
    {"tilde_croatian", "~č",                   {{u"~č",0,0,0,D}},                                   "č"},
};
// clang-format on

class MarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTest, RunsAndPlainText) {
    const MarkupCase& c = GetParam();
    TSegArray segs = ParseMarkup(c.markup);
    // Must stop the test on a mismatch: the loop indexes both lists with i and would read past the
    // end of the shorter runs.
    ASSERT_EQ(segs.size(), c.runs.size());
    for (std::size_t i = 0; i < segs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(segs[i].Text, c.runs[i].text);
        EXPECT_EQ(segs[i].Sub, c.runs[i].sub);
        EXPECT_EQ(segs[i].Sup, c.runs[i].sup);
        EXPECT_EQ(segs[i].Bold, c.runs[i].bold);
        EXPECT_EQ(segs[i].Color, c.runs[i].color);
        // Codes alone must not leave empty segments behind: "@~GZADOVOLJAVA~K@" holds four codes
        // but gives a single run.
        EXPECT_FALSE(segs[i].Text.empty());
    }
    // The plain reading drops the braces but keeps the mark before them, so "f_{m,k}" becomes
    // "f_m,k".
    EXPECT_EQ(MarkupToPlain(c.markup), c.plain);
}

INSTANTIATE_TEST_SUITE_P(Table, MarkupTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Markup, SymbolTable) {
    EXPECT_EQ(SymbolChar(u'x'), u'\u00B7');
    EXPECT_EQ(SymbolChar(u'*'), u'\u00D7');
    // Zero means no symbol: G after a tilde is a colour code, and A has no entry.
    EXPECT_EQ(SymbolChar(u'G'), 0);
    EXPECT_EQ(SymbolChar(u'A'), 0);
    EXPECT_EQ(SymbolName("r"), "sqrt");
    // A code without a name comes back as itself, which is why "~Q" reads "Q" in plain text while
    // ParseMarkup keeps the tilde.
    EXPECT_EQ(SymbolName("Q"), "Q");
    // ψ of the load combinations.
    EXPECT_EQ(SymbolChar(u'y'), u'\u03C8');
    EXPECT_EQ(MarkupToPlain("~y_{0,i}"), "psi_0,i");
}

TEST(Markup, InvalidUtf8BecomesReplacementCharacter) {
    // The literal is split because "\xFFb" would be read as one hex escape. FF never occurs in
    // UTF-8, and C3 opens a two-byte character that the end of the text cuts off.
    TSegArray segs = ParseMarkup(std::string("a\xFF" "b\xC3", 4));
    ASSERT_EQ(segs.size(), 1u);
    EXPECT_EQ(segs[0].Text, u"a\uFFFDb\uFFFD");
    // Counts characters, not bytes: "č" takes two bytes, so the text has three.
    EXPECT_EQ(Utf8Length("čb"), 2u);
    // UTF-16 units without the text: a character beyond U+FFFF is two, a bad byte one.
    for (const std::string& t : {std::string("a\xFF" "b\xC3", 4), std::string("čb σ😀 x"), std::string()})
        EXPECT_EQ(Utf16Length(t), ToWide(t).size()) << t;
    EXPECT_EQ(Utf16Length("😀"), 2u);
    // The emoji is a surrogate pair in UTF-16; its halves must be joined into one four-byte
    // character, not encoded separately.
    EXPECT_EQ(ToUtf8(u"\u03C3\U0001F600"), "σ😀");
}

} // namespace

namespace {
TEST(Markup, BothReadingsSeeTheSameCharactersInInvalidUtf8) {
    // "@" between two stray bytes must not join them into a valid character.
    const std::string s("\xD0@\x87", 3);
    // With the "@" removed before decoding, D0 87 would become the single character U+0407; two
    // replacement characters show that decoding respects the gap.
    EXPECT_EQ(MarkupToPlain(s), "\uFFFD\uFFFD");
    TSegArray segs = ParseMarkup(s);
    // The "@" switches to bold even though nothing closes it, so each stray byte lands in its own
    // segment.
    ASSERT_EQ(segs.size(), 2u);
    EXPECT_EQ(segs[0].Text + segs[1].Text, u"\uFFFD\uFFFD");
}
} // namespace
