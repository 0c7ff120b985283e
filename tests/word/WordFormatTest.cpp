// Paragraph formats of the line kinds and markup typed as runs.
#include <gtest/gtest.h>

#include "tests/word/FakeWord.h"
#include "word/WordFormat.h"

namespace {

// Checks how a line of the report gets its look: the paragraph format of its kind, the runs its
// markup is split into, and the no-break characters that hold a number and its unit together.
// FormatParagraph and WriteRuns work on the selection of a fake Word, whose log holds both the
// calls and the format in force. Tables of cases compare the resulting format, and a few tests pin
// the exact calls where their order matters. The two build on each other: the paragraph format is
// set first, and WriteRuns then changes only subscript, superscript, bold and colour.
// KeepUnitsTogether needs no Word and works on the texts of the runs alone.
constexpr int Auto = WordColorAutomatic;

// ---------------------------------------------------------------------------
// FormatParagraph: the format each kind ends with. "?" / -1: left to the
// heading style (never set).

struct TFormatCase {
    const char* Kind;
    int Style;
    const char* Font;
    // -1 where the kind leaves the size to its style, as the headings do.
    double Size;
    int Italic;
    int Alignment;
    // Headings do set the indent, to 0, but leave both spacings at -1, which means untouched.
    double LeftIndent, SpaceBefore, SpaceAfter;
    int KeepWithNext; // -1: the heading style's
};

// clang-format off
const TFormatCase FormatCases[] = {
    {"H1", -2, "?",               -1, 0, 0,  0, -1, -1, -1},
    {"H2", -3, "?",               -1, 0, 0,  0, -1, -1, -1},
    {"H3", -4, "?",               -1, 0, 0,  0, -1, -1, -1},
    {"FX", -1, "Times New Roman", 12, 0, 0, 36,  0,  2,  0},
    {"RS", -1, "Times New Roman", 12, 0, 0, 36,  4, 10,  0},
    {"NT", -1, "Arial",            9, 1, 0,  0,  0,  4,  0},
    {"PI", -1, "Arial",           10, 0, 1,  0,  0,  4,  1},
    {"CP", -1, "Arial",            9, 1, 1,  0,  0, 10,  0},
    {"TX", -1, "Arial",           10, 0, 0,  0,  0,  4,  0},
    {"TB", -1, "Arial",           10, 0, 0,  0,  0,  4,  0},
    {"h1", -1, "Arial",           10, 0, 0,  0,  0,  4,  0}, // kinds are case-sensitive
    {"",   -1, "Arial",           10, 0, 0,  0,  0,  4,  0},
};
// clang-format on

class FormatParagraphTest : public testing::TestWithParam<TFormatCase> {};

TEST_P(FormatParagraphTest, EndsInTheKindsFormat) {
    const TFormatCase& c = GetParam();
    TFakeWordLog log;
    TFakeWord word(log);
    FormatParagraph(word.Selection(), c.Kind);

    // In Word, applying a style can override formatting set before it, so the style has to be the
    // first call.
    EXPECT_EQ(log.Calls.front(), "Selection.Style=" + std::to_string(c.Style)) << "style comes first";
    EXPECT_EQ(log.Para.Style, c.Style);
    EXPECT_EQ(log.Font.Name, c.Font);
    EXPECT_EQ(log.Font.Size, c.Size);
    EXPECT_EQ(log.Font.Italic, c.Italic);
    EXPECT_EQ(log.Font.Bold, 0);
    EXPECT_EQ(log.Font.Subscript, 0);
    EXPECT_EQ(log.Font.Superscript, 0);
    EXPECT_EQ(log.Font.Color, Auto);
    EXPECT_EQ(log.Para.Alignment, c.Alignment);
    EXPECT_EQ(log.Para.LeftIndent, c.LeftIndent);
    EXPECT_EQ(log.Para.SpaceBefore, c.SpaceBefore);
    EXPECT_EQ(log.Para.SpaceAfter, c.SpaceAfter);
    EXPECT_EQ(log.Para.KeepWithNext, c.KeepWithNext);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FormatParagraphTest, testing::ValuesIn(FormatCases),
                         [](const auto& I) {
                             // The index makes each name unique, as in "FX_3". The empty kind gets
                             // a word of its own so that the name still says something.
                             std::string k = I.param.Kind;
                             return k.empty() ? std::string("Empty") : k + "_" + std::to_string(I.index);
                         });

TEST(FormatParagraph, ExactCallsOfAResultLine) {
    TFakeWordLog log;
    TFakeWord word(log);
    FormatParagraph(word.Selection(), "RS");
    // The format is built in layers and later calls win. First comes the plain text format, then
    // the indent, font and spacing that FX also ends with, then the result line's own spacing. The
    // space after therefore goes 4, 2, 10 and the left indent 0, 36.
    const std::vector<std::string> expected = {
        "Selection.Style=-1", "Font.Subscript=0", "Font.Superscript=0", "Font.Bold=0",
        "Font.Italic=0", "Font.Color=-16777216", "Para.Alignment=0", "Para.LeftIndent=0",
        "Font.Name=Arial", "Font.Size=10", "Para.SpaceBefore=0", "Para.SpaceAfter=4",
        "Para.KeepWithNext=0", "Para.LeftIndent=36", "Para.SpaceAfter=2", "Font.Name=Times New Roman", "Font.Size=12",
        "Para.SpaceBefore=4", "Para.SpaceAfter=10"};
    EXPECT_EQ(log.Calls, expected);
}

// ---------------------------------------------------------------------------
// WriteRuns: the runs typed, each with the font it got.

struct TRun {
    const char* Text;
    int Sub, Sup, Bold, Color;
};

struct TRunsCase {
    const char* Name;
    const char* Markup;
    // Makes each run bold whatever the markup says; an "@" inside does not switch bold off again.
    bool AllBold;
    // Text is split only where the format changes: "~s ~< ~h" holds three symbols but is typed as
    // one run.
    std::vector<TRun> Runs;
};

// "@" switches bold, "_{}" and "^{}" lower and raise, "~G" and "~R" set a colour, and "~K" goes
// back to the automatic one. Markup with no text between two marks gives no run, so "~K@" at the
// end adds nothing.
const TRunsCase RunsCases[] = {
    {"PlainText", "Obična rečenica.", false, {{"Obična rečenica.", 0, 0, 0, Auto}}},
    {"BoldSwitches", "a @b@ c", false, {{"a ", 0, 0, 0, Auto}, {"b", 0, 0, 1, Auto}, {" c", 0, 0, 0, Auto}}},
    {"Subscript", "f_{m,d} = 1", false,
     {{"f", 0, 0, 0, Auto}, {"m,d", 1, 0, 0, Auto}, {" = 1", 0, 0, 0, Auto}}},
    {"Superscript", "10^{5}", false, {{"10", 0, 0, 0, Auto}, {"5", 0, 1, 0, Auto}}},
    {"GreekAndSymbols", "~s ~< ~h", false, {{"σ ≤ η", 0, 0, 0, Auto}}},
    {"VerdictUnderAllBold", "~h = 0,5   ~e   @~GZADOVOLJAVA~K@", true,
     {{"η = 0,5   →   ", 0, 0, 1, Auto}, {"ZADOVOLJAVA", 0, 0, 1, 32768}}},
    {"RedVerdict", "@~RNE ZADOVOLJAVA~K@", false, {{"NE ZADOVOLJAVA", 0, 0, 1, 224}}},
    {"HeaderCellAllBold", "f_{c,0,k}", true, {{"f", 0, 0, 1, Auto}, {"c,0,k", 1, 0, 1, Auto}}},
    {"Empty", "", false, {}},
};

class WriteRunsTest : public testing::TestWithParam<TRunsCase> {};

TEST_P(WriteRunsTest, TypesEachSegmentWithItsFormat) {
    const TRunsCase& c = GetParam();
    TFakeWordLog log;
    TFakeWord word(log);
    WriteRuns(word.Selection(), c.Markup, c.AllBold);
    // ASSERT rather than EXPECT, because the loop below indexes both lists with the same i.
    ASSERT_EQ(log.Runs.size(), c.Runs.size());
    for (std::size_t i = 0; i < c.Runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log.Runs[i].Text, c.Runs[i].Text);
        EXPECT_EQ(log.Runs[i].Font.Subscript, c.Runs[i].Sub);
        EXPECT_EQ(log.Runs[i].Font.Superscript, c.Runs[i].Sup);
        EXPECT_EQ(log.Runs[i].Font.Bold, c.Runs[i].Bold);
        EXPECT_EQ(log.Runs[i].Font.Color, c.Runs[i].Color);
    }
    // Always reset at the end, in this order.
    const std::vector<std::string> tail(log.Calls.end() - 4, log.Calls.end());
    // What is typed next takes on the format left at the selection, so bold or a colour would
    // otherwise run on into the following text. The empty markup makes these calls too.
    EXPECT_EQ(tail, (std::vector<std::string>{"Font.Subscript=0", "Font.Superscript=0", "Font.Bold=0",
                                              "Font.Color=-16777216"}));
}

INSTANTIATE_TEST_SUITE_P(Markup, WriteRunsTest, testing::ValuesIn(RunsCases),
                         [](const auto& I) { return std::string(I.param.Name); });

TEST(WriteRuns, ExactCallsOfTheVerdict) {
    TFakeWordLog log;
    TFakeWord word(log);
    WriteRuns(word.Selection(), "@~GZADOVOLJAVA~K@", true);
    // One round of format, text and reset: the empty stretches around "~G" and "~K" cause no
    // calls.
    const std::vector<std::string> expected = {
        "Font.Subscript=0", "Font.Superscript=0", "Font.Bold=1", "Font.Color=32768",
        "TypeText(ZADOVOLJAVA)", "Font.Subscript=0", "Font.Superscript=0", "Font.Bold=0",
        "Font.Color=-16777216"};
    EXPECT_EQ(log.Calls, expected);
}

TEST(WriteRuns, LeavesItalicNameAndSizeAlone) {
    TFakeWordLog log;
    TFakeWord word(log);
    FormatParagraph(word.Selection(), "NT");
    // The subscript splits the text into "Napomena: k", "mod" and " iz tablice". All three must
    // keep the italic and size 9 that the NT format set before.
    WriteRuns(word.Selection(), "Napomena: k_{mod} iz tablice", false);
    ASSERT_EQ(log.Runs.size(), 3u);
    for (const TFakeRun& r : log.Runs) {
        EXPECT_EQ(r.Font.Italic, 1) << r.Text;
        EXPECT_EQ(r.Font.Size, 9) << r.Text;
    }
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// KeepUnitsTogether: "_" stands for the no-break space, "|" for the word
// joiner; runs are separated by "#".

std::vector<std::u16string> Runs(const std::u16string& Joined) {
    // Starts with one empty run, so back() is valid from the first character and an empty text
    // gives one empty run, not none.
    std::vector<std::u16string> out(1);
    for (char16_t c : Joined) {
        // "10#8#_mm#4" becomes the runs "10", "8", no-break space plus "mm", and "4"; a "#" at the
        // end would add an empty run.
        if (c == u'#') out.emplace_back();
        else out.back().push_back(c == u'_' ? char16_t(0x00A0) : c == u'|' ? char16_t(0x2060) : c);
    }
    return out;
}

struct TUnitCase {
    const char16_t* In;
    // Has as many "#" as In, because characters are replaced or added inside the runs but the runs
    // are never merged or split.
    const char16_t* Out;
};

// clang-format off
const TUnitCase UnitCases[] = {
    {u"β = 0,70 mm/min", u"β = 0,70_mm/|min"},
    {u"f = 14,77 N/mm#2", u"f = 14,77_N/|mm#2"},               // the square is a run of its own
    {u"I = 1,843 · 10#8# mm#4", u"I = 1,843 · 10#8#_mm#4"},    // the number ends in the run before
    {u"q#k# [kN/m]", u"q#k# [kN/|m]"},                         // a unit alone, in a header cell
    {u"h = 240 mm ≥ 150 mm → k = 1", u"h = 240_mm ≥ 150_mm → k = 1"},
    {u"L = 4,00 m; t = 30 min; 5 %-tni; 20 kN, 5,4 kNm", u"L = 4,00_m; t = 30_min; 5_%-tni; 20_kN, 5,4_kNm"},
    {u"w = 4000 / 300 = 13,33 mm", u"w = 4000 / 300 = 13,33_mm"}, // a fraction is no unit
    {u"2 metra, 3 mina, 4 Nm, 5 i 6", u"2 metra, 3 mina, 4 Nm, 5 i 6"}, // words, not units
    {u"N#d# (N > 0 vlak); m/s", u"N#d# (N > 0 vlak); m/s"},     // no number before, no unit with "/"
    {u"12,5  mm", u"12,5  mm"},                                // only one space
    {u"", u""},
};
// clang-format on

TEST(KeepUnitsTogether, NumberWithItsUnitAndUnitInOnePiece) {
    for (const TUnitCase& c : UnitCases) {
        SCOPED_TRACE(ToUtf8(c.In));
        EXPECT_EQ(KeepUnitsTogether(Runs(c.In)), Runs(c.Out));
    }
}

// What the writers are given; the report's own text is not changed.
TEST(WriteRuns, TypesUnitsWithNoBreakCharacters) {
    TFakeWordLog log;
    TFakeWord word(log);
    WriteRuns(word.Selection(), "~b_{n} = 0,70 mm/min; f = 2,5 N/mm^{2}", false);
    ASSERT_EQ(log.Runs.size(), 4u);
    // The bytes c2 a0 are U+00A0 and e2 81 a0 are U+2060 in UTF-8. A hex escape reads on for as
    // long as hex digits follow; it ends here because "m" and "N" are none, but a unit starting
    // with a to f would need the literal split.
    EXPECT_EQ(log.Runs[2].Text, " = 0,70\xc2\xa0mm/\xe2\x81\xa0min; f = 2,5\xc2\xa0N/\xe2\x81\xa0mm");
    EXPECT_EQ(log.Runs[3].Text, "2");
}

} // namespace
