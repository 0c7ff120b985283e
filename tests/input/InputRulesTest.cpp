// Reading the window's fields without Qt: number text, fill-in rules, the
// reading order and the seven rules with their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "markup/ReportLines.h"
#include "input/InputRules.h"
#include "calc/LoadRecords.h"

namespace {

// ---------------------------------------------------------------------------
// Number text

struct TNumberCase {
    // The name becomes part of the test's name, so it must be unique in its table and made of
    // letters, digits and underscores.
    const char* Name;
    std::string Text;
    bool Valid;
    double Value;
};

// The fixture is empty; it only ties the table's row type to the parameterised test.
class NumberText : public ::testing::TestWithParam<TNumberCase> {};

TEST_P(NumberText, ReadsOrRejects) {
    const TNumberCase& c = GetParam();
    // No row of the table has this value, so a write to the output shows even when the text is
    // rejected.
    double value = -12345;
    EXPECT_EQ(ParseNumberText(c.Text, value), c.Valid);
    if (c.Valid) {
        EXPECT_EQ(value, c.Value); // exact: the conversion rounds correctly
        // The sign needs a check of its own because -0.0 == 0.0 is true. Without it "-0" and
        // "-1e-400" would pass when read as plain zero.
        EXPECT_EQ(std::signbit(value), std::signbit(c.Value));
    } else {
        EXPECT_EQ(value, -12345); // untouched
    }
}

// clang-format off
const TNumberCase NumberCases[] = {
    {"Point",              "1.5",            true,  1.5},
    {"Comma",              "1,5",            true,  1.5},
    {"BlanksAround",       "  1,5  ",        true,  1.5},
    {"ControlsAround",     "\t1.5\r\n",      true,  1.5},
    {"Exponent",           "1e3",            true,  1000},
    {"ExponentSignUpper",  "2,5E-2",         true,  0.025},
    {"ExponentPlus",       "1e+3",           true,  1000},
    {"NegativeComma",      "-0,5",           true,  -0.5},
    {"PlusSign",           "+7",             true,  7},
    {"LeadingSeparator",   ",5",             true,  0.5},
    {"TrailingSeparator",  "5.",             true,  5},
    {"NegativeZero",       "-0",             true,  -0.0},
    {"Empty",              "",               true,  0},
    {"OnlyBlanks",         "  \t ",          true,  0},
    {"Underflow",          "1e-400",         true,  0},
    {"UnderflowLongZeros", "0," + std::string(400, '0') + "1", true, 0},
    {"NegativeUnderflow",  "-1e-400",        true,  -0.0},
    {"ThousandsGroup",     "1.000,5",        false, 0},
    {"TwoSeparators",      "1,000.5",        false, 0},
    {"Letters",            "abc",            false, 0},
    {"Overflow",           "1e400",          false, 0},
    {"NegativeOverflow",   "-1e400",         false, 0},
    {"OverflowLongDigits", "1" + std::string(400, '0'), false, 0},
    {"HugeExponent",       "1e99999999999999999999", false, 0},
    {"ExponentNoDigits",   "1e",             false, 0},
    {"ExponentOnly",       "e3",             false, 0},
    {"SeparatorOnly",      ",",              false, 0},
    {"SignOnly",           "-",              false, 0},
    {"DoubleSign",         "--1",            false, 0},
    {"BlankInside",        "1 000",          false, 0},
    {"BlankAfterSign",     "- 5",            false, 0},
    {"TrailingLetter",     "1,5x",           false, 0},
    {"FractionalExponent", "1e3.5",          false, 0},
    {"Hex",                "0x10",           false, 0},
    {"Infinity",           "inf",            false, 0},
    {"NotANumber",         "nan",            false, 0},
    {"NoBreakSpace",       "\xC2\xA0" "1",   false, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, NumberText, ::testing::ValuesIn(NumberCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Unlike ParseNumberText, which returns false, this reader throws and puts the given field name at
// the end of the message. Blanks round the number are accepted: " 2,5 " gives 2.5.
TEST(ReadNumField, NamesTheFieldInItsError) {
    EXPECT_EQ(ReadNumField(" 2,5 ", "k_mod"), 2.5);
    try {
        ReadNumField("abc", "širina b");
        FAIL() << "no error";
    } catch (const EError& e) {
        EXPECT_STREQ(e.what(), "Neispravan broj u polju: širina b");
    }
}

// ---------------------------------------------------------------------------
// Defaults and fill-in rules

TEST(FillIn, DefaultsAreTheWorkedExampleWithC24) {
    // Many tests below start from these texts and change one or two of them, so a changed default
    // can move their results too.
    const TInputTexts t = DefaultInputTexts();
    EXPECT_EQ(t.Element, "Greda G1");
    const std::array<std::string, NumFieldCount> expected = {
        "160", "240", "24,0", "14,5", "0,40", "21,0", "2,5", "4,0", "11000", "7400", "350",
        "0,80", "1,30", "0,67", "0,7", "-50", "12", "0", "15", "0", "0,5", "0", "200", "3,0", "3,0", "4,0",
        "", // l_ef of the bottom edge: as l_ef
        // bearing, fire, notch, loads
        "30", "100", "0", "0", "30", "0,6", "200", "50", "0",
        "4,0", "4,0; 4,0", "0", "0", // the overhangs
        "0", "0", "", // a post's e_y, e_z, beta_c
        "0", "0", "0", "", "0", "0", "0", "0", "0", "0", "1,35", "1,00", "1,5", "300", "250", "150", "0",
        // the floor's vibration
        "0,5", "4,0", "", "", "18", "4930", "0,01", "1,5", "100", ""};
    // The expected texts stand in the order of the field enum, so a new field needs its entry at
    // the same place. Too few entries still compile: the array is filled up with empty strings at
    // its end.
    EXPECT_EQ(t.Num, expected);
    // The choices are list positions from 0. Item 5 is C24, and service class position 0 is read
    // later as class 1.
    EXPECT_EQ(t.Material, 5);
    EXPECT_EQ(t.ServiceClass, 0);
    EXPECT_EQ(t.LoadDuration, 2);
    EXPECT_FALSE(t.Glulam);
    // Buckling is on and lateral torsional buckling off by default, which the rule cases below
    // depend on: they switch off the first or switch on the second where they need it.
    EXPECT_TRUE(t.Buckling);
    EXPECT_FALSE(t.LTB);
}

TEST(FillIn, GlulamClassFillsValuesFlagAndGammaM) {
    TInputTexts t = DefaultInputTexts();
    // Setting the item alone changes no other text; the call on the next line fills the fields
    // from it.
    t.Material = 12; // GL28h
    EXPECT_TRUE(ApplyMaterialChoice(t));
    const std::array<std::string, 9> values = {"28,0", "22,3", "0,50", "28,0", "2,5",
                                               "3,5",  "12600", "10500", "425"};
    // The nine material fields lie one after another from nfFmk, in the order of the values here.
    // For k = 0 that is f_m,k = 28,0 and for k = 8 it is rho_k = 425. A field put between them in
    // the enum would shift the fill-in.
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_EQ(t.Num[nfFmk + k], values[k]) << k;
    EXPECT_TRUE(t.Glulam);
    // Choosing the class sets the glulam flag and with it gamma_M, which was 1,30 for the solid
    // timber of the default.
    EXPECT_EQ(t.Num[nfGammaM], "1,25");
}

TEST(FillIn, HandEnteredOrNoChoiceChangesNothing) {
    // The two items stand for values entered by hand and for no choice at all; neither has a row
    // of values to copy.
    for (int item : {CustomMaterialItem, -1}) {
        TInputTexts t = DefaultInputTexts();
        // These texts differ from the defaults 24,0 and 1,30, so a fill-in from the list or from
        // the flag would be seen. The flag is set while gamma_M is 1,1, a pair that the glulam
        // rule itself would not give.
        t.Num[nfFmk] = "31";
        t.Num[nfGammaM] = "1,1";
        t.Glulam = true;
        const TInputTexts before = t;
        t.Material = item;
        EXPECT_FALSE(ApplyMaterialChoice(t));
        EXPECT_EQ(t.Num, before.Num);
        EXPECT_TRUE(t.Glulam);
    }
}

// Changing the flag rewrites gamma_M in both directions, 1,25 with it and 1,30 without it, and
// leaves the strengths alone: f_m,k stays at the 24,0 of C24.
TEST(FillIn, GlulamFlagDecidesGammaMOnly) {
    TInputTexts t = DefaultInputTexts();
    t.Glulam = true;
    ApplyGlulamChoice(t);
    EXPECT_EQ(t.Num[nfGammaM], "1,25");
    t.Glulam = false;
    ApplyGlulamChoice(t);
    EXPECT_EQ(t.Num[nfGammaM], "1,30");
    EXPECT_EQ(t.Num[nfFmk], "24,0");
}

TEST(FillIn, KModFollowsServiceClassAndLoadDuration) {
    TInputTexts t = DefaultInputTexts();
    // Position 2 is service class 3, as the list starts at 0. With duration 4 this gives 0,90, and
    // with duration 2 it gives 0,65.
    t.ServiceClass = 2;
    t.LoadDuration = 4; // trenutno
    EXPECT_TRUE(ApplyKModChoice(t));
    EXPECT_EQ(t.Num[nfKMod], "0,90");
    t.LoadDuration = 2; // srednjetrajno
    EXPECT_TRUE(ApplyKModChoice(t));
    EXPECT_EQ(t.Num[nfKMod], "0,65");
    // With no service class chosen there is nothing to look up: the call returns false and the
    // last k_mod, 0,65, stays in the field.
    t.ServiceClass = -1;
    EXPECT_FALSE(ApplyKModChoice(t));
    EXPECT_EQ(t.Num[nfKMod], "0,65");
}

// ---------------------------------------------------------------------------
// Reading and the rules

const char* const Rule1 = "Dimenzije presjeka b i h moraju biti veće od nule.";
// The rules are tested in a fixed order and the first that fails is reported: with b = 0 and k_mod
// = 0 the message is Rule1, not this one.
const char* const Rule2 = "k_mod i gama_M moraju biti veći od nule.";
// Not all material fields are under this rule: f_c,90,k, E_0,mean and rho_k may be left empty.
// f_c,90,k has a rule of its own with the bearing check.
const char* const Rule3 = "Sva svojstva materijala moraju biti veća od nule.";
// The upper limit belongs to the range: 1 passes and 1,01 is refused.
const char* const Rule4 = "k_cr mora biti u rasponu 0 < k_cr <= 1.";
// The rule depends on the force not being zero, whatever its sign: 5 and -5 both need a length. An
// empty force reads as 0 and needs none.
const char* const Rule5 = "Za vlak okomito na vlakna zadajte duljinu l_t,90 > 0.";
// The rule acts only with the buckling box on and N_d below 0, which is compression. The default
// N_d = -50 triggers it, while 0 and 50 pass with a length of 0.
const char* const Rule6 = "Za proračun izvijanja zadajte duljine L_c,y i L_c,z > 0.";
// The rule acts only with the box on and M_y,d not zero: -5 needs a length, 0 does not.
const char* const Rule7 = "Za bočno-torzijsko izvijanje zadajte l_ef > 0.";

struct TReadCase {
    const char* Name;
    // The change works on the texts, not on the numbers, so each row goes through the same reading
    // as the window's fields.
    std::function<void(TInputTexts&)> Change; // applied to the default example
    std::string Message;                      // empty: reading succeeds
    // The default -1 is no field of the enum, so a row without a field says that its failure, if
    // it has one, comes from a rule or a range and not from the number text.
    int Field = -1;                           // the field of a number error
};

// Two tables use this fixture, one for the rules and one for the ranges, so the test body below
// runs for the rows of both.
class ReadInput : public ::testing::TestWithParam<TReadCase> {};

// Reading goes through three stages: number texts, then rules, then ranges. With b = 0 and l_ef =
// "x" the number error wins; with b = 20000 and L_c,y = 0 the message is Rule6, not the width's
// range. Within the first stage the reading order decides: bad texts in k_cr and f_v,k report
// f_v,k.
TEST_P(ReadInput, RaisesTheFirstFailure) {
    const TReadCase& c = GetParam();
    TInputTexts t = DefaultInputTexts();
    c.Change(t);
    TTimberInput in;
    try {
        ReadInputTexts(t, in);
        // A row that expects a message fails here when nothing is thrown. A row that expects
        // success fails in the handlers, where a real message is compared with the empty one.
        EXPECT_EQ(c.Message, "") << "no error raised";
    } catch (const ENumberError& e) {
        // The first handler that matches is taken, so the one for number errors has to stand
        // first; only it can check which field failed.
        EXPECT_EQ(e.what(), c.Message);
        // The field is cast to int because the table stores it as an int, with -1 for no field.
        EXPECT_EQ(static_cast<int>(e.Field), c.Field);
    } catch (const EError& e) {
        EXPECT_EQ(e.what(), c.Message);
        // The message alone would not show that an error had lost its field, so a row that names
        // one is refused here.
        EXPECT_EQ(c.Field, -1) << "a number error was expected";
    }
}

// Only the text is written; no fill-in rule runs. A test that sets k_mod or gamma_M keeps exactly
// that text.
void Set(TInputTexts& T, TNumField F, const char* Text) { T.Num[F] = Text; }

// clang-format off
const TReadCase ReadCases[] = {
    {"Defaults",              [](TInputTexts&) {}, ""},
    {"LettersInWidth",        [](TInputTexts& t) { Set(t, nfB, "abc"); }, "Neispravan broj u polju: širina b", nfB},
    {"GroupedThousands",      [](TInputTexts& t) { Set(t, nfNd, "1.000,5"); }, "Neispravan broj u polju: N_d", nfNd},
    {"OverflowInLength",      [](TInputTexts& t) { Set(t, nfLcy, "1e400"); }, "Neispravan broj u polju: L_c,y", nfLcy},
    {"NumberBeforeRules",     [](TInputTexts& t) { Set(t, nfB, "0"); Set(t, nfLef, "x"); }, "Neispravan broj u polju: l_ef", nfLef},
    {"FirstBadNumberWins",    [](TInputTexts& t) { Set(t, nfKCr, "?"); Set(t, nfFvk, "?"); }, "Neispravan broj u polju: f_v,k", nfFvk},
    {"WidthZero",             [](TInputTexts& t) { Set(t, nfB, "0"); }, Rule1},
    {"HeightNegative",        [](TInputTexts& t) { Set(t, nfH, "-1"); }, Rule1},
    {"HeightEmpty",           [](TInputTexts& t) { Set(t, nfH, ""); }, Rule1},
    {"RuleOrder",             [](TInputTexts& t) { Set(t, nfB, "0"); Set(t, nfKMod, "0"); }, Rule1},
    {"KModZero",              [](TInputTexts& t) { Set(t, nfKMod, "0"); }, Rule2},
    {"GammaMNegative",        [](TInputTexts& t) { Set(t, nfGammaM, "-1,3"); }, Rule2},
    {"FmkEmpty",              [](TInputTexts& t) { Set(t, nfFmk, ""); }, Rule3},
    {"Ft90kZero",             [](TInputTexts& t) { Set(t, nfFt90k, "0"); }, Rule3},
    {"E005Zero",              [](TInputTexts& t) { Set(t, nfE005, "0"); }, Rule3},
    {"UntestedValuesEmpty",   [](TInputTexts& t) { Set(t, nfFc90k, ""); Set(t, nfE0Mean, ""); Set(t, nfRhoK, ""); }, ""},
    {"KCrOne",                [](TInputTexts& t) { Set(t, nfKCr, "1"); }, ""},
    {"KCrAboveOne",           [](TInputTexts& t) { Set(t, nfKCr, "1,01"); }, Rule4},
    {"KCrZero",               [](TInputTexts& t) { Set(t, nfKCr, "0"); }, Rule4},
    {"Ft90EmptyNoLength",     [](TInputTexts& t) { Set(t, nfFt90d, ""); Set(t, nfLt90, "0"); }, ""},
    {"Ft90WithoutLength",     [](TInputTexts& t) { Set(t, nfFt90d, "5"); Set(t, nfLt90, "0"); }, Rule5},
    {"Ft90NegativeNoLength",  [](TInputTexts& t) { Set(t, nfFt90d, "-5"); Set(t, nfLt90, ""); }, Rule5},
    {"Ft90WithLength",        [](TInputTexts& t) { Set(t, nfFt90d, "5"); Set(t, nfLt90, "200"); }, ""},
    {"BucklingLcyZero",       [](TInputTexts& t) { Set(t, nfLcy, "0"); }, Rule6},
    {"BucklingLczZero",       [](TInputTexts& t) { Set(t, nfLcz, "0"); }, Rule6},
    {"NoCompressionLcyZero",  [](TInputTexts& t) { Set(t, nfNd, "0"); Set(t, nfLcy, "0"); }, ""},
    {"TensionLcyZero",        [](TInputTexts& t) { Set(t, nfNd, "50"); Set(t, nfLcy, "0"); }, ""},
    {"BucklingOffLcyZero",    [](TInputTexts& t) { t.Buckling = false; Set(t, nfLcy, "0"); }, ""},
    {"LTBWithoutLength",      [](TInputTexts& t) { t.LTB = true; Set(t, nfMyd, "-5"); Set(t, nfLef, "0"); }, Rule7},
    {"LTBNoMoment",           [](TInputTexts& t) { t.LTB = true; Set(t, nfMyd, "0"); Set(t, nfLef, "0"); }, ""},
    {"LTBOffNoLength",        [](TInputTexts& t) { Set(t, nfMyd, "-5"); Set(t, nfLef, "0"); }, ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, ReadInput, ::testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The ranges of the fields: both limits belong to the range, a length given
// only for a check may also be 0, a rule of the field's own keeps its message
// (the range is tested after every rule), a field that is not read is not
// tested, and each span of the continuous beam is.
const std::string WidthRange = "Vrijednost u polju širina b mora biti između 1 i 10000 mm.";
// This range has a gap: 0 is allowed as a length that isn't given, and from there it starts again
// at 0,01. So 1e-300 is refused though it is above 0, and that also holds for 1e300 when buckling
// is off.
const std::string LcyRange = "Vrijednost u polju L_c,y mora biti 0 ili između 0,01 i 1000 m.";

// A permanent load is set along with the box because the default loads are all 0, and the loads
// mode refuses an input in which nothing acts. Without it the rows would get that message before
// their range is tested.
void LoadsOn(TInputTexts& T) {
    T.Loads = true;
    T.Num[nfGk] = "2";
}

// clang-format off
const TReadCase RangeCases[] = {
    {"WidthAtBothLimits",     [](TInputTexts& t) { Set(t, nfB, "1"); Set(t, nfH, "10000"); }, ""},
    {"WidthBelow",            [](TInputTexts& t) { Set(t, nfB, "0,999"); }, WidthRange},
    {"HeightAbove",           [](TInputTexts& t) { Set(t, nfH, "10000,01"); }, "Vrijednost u polju visina h mora biti između 1 i 10000 mm."},
    {"FirstFieldOutsideWins", [](TInputTexts& t) { Set(t, nfKMod, "3"); Set(t, nfB, "0,5"); }, WidthRange},
    {"RuleBeforeRange",       [](TInputTexts& t) { Set(t, nfB, "0"); Set(t, nfKMod, "3"); }, Rule1},
    {"LaterRuleBeforeRange",  [](TInputTexts& t) { Set(t, nfB, "20000"); Set(t, nfLcy, "0"); }, Rule6},
    {"NumberErrorFirst",      [](TInputTexts& t) { Set(t, nfB, "20000"); Set(t, nfLef, "x"); }, "Neispravan broj u polju: l_ef", nfLef},
    {"KModAtTwo",             [](TInputTexts& t) { Set(t, nfKMod, "2"); }, ""},
    {"KModAboveTwo",          [](TInputTexts& t) { Set(t, nfKMod, "2,001"); }, "Vrijednost u polju k_mod mora biti između 0,1 i 2."},
    {"GammaMAtHalf",          [](TInputTexts& t) { Set(t, nfGammaM, "0,5"); }, ""},
    {"GammaMBelowHalf",       [](TInputTexts& t) { Set(t, nfGammaM, "0,499"); }, "Vrijednost u polju gama_M mora biti između 0,5 i 10."},
    {"StrengthTiny",          [](TInputTexts& t) { Set(t, nfFvk, "1e-300"); }, "Vrijednost u polju f_v,k mora biti između 0,01 i 500 N/mm2."},
    {"ModulusHuge",           [](TInputTexts& t) { Set(t, nfE0Mean, "2e6"); }, "Vrijednost u polju E_0,mean mora biti 0 ili između 1 i 1000000 N/mm2."},
    {"DensityNegative",       [](TInputTexts& t) { Set(t, nfRhoK, "-5,5"); }, "Vrijednost u polju rho_k mora biti 0 ili između 1 i 5000 kg/m3."},
    {"ForceAtLimit",          [](TInputTexts& t) { Set(t, nfNd, "-1000000"); Set(t, nfVzd, "1e6"); }, ""},
    {"TorsionAbove",          [](TInputTexts& t) { Set(t, nfTd, "-1000001"); }, "Vrijednost u polju T_d mora biti između -1000000 i 1000000 kNm."},
    {"LengthZeroNotNeeded",   [](TInputTexts& t) { t.Buckling = false; Set(t, nfLcy, "0"); }, ""},
    {"LengthTiny",            [](TInputTexts& t) { Set(t, nfLcy, "1e-300"); }, LcyRange},
    {"LengthHugeNotNeeded",   [](TInputTexts& t) { t.Buckling = false; Set(t, nfLcy, "1e300"); }, LcyRange},
    {"PerpLengthZero",        [](TInputTexts& t) { Set(t, nfLt90, "0"); }, ""},
    {"PerpLengthTiny",        [](TInputTexts& t) { Set(t, nfLt90, "0,5"); }, "Vrijednost u polju l_t,90 mora biti 0 ili između 1 i 1000000 mm."},
    {"FireFieldNotRead",      [](TInputTexts& t) { Set(t, nfFireTime, "1e9"); }, ""},
    {"FireTimeAbove",         [](TInputTexts& t) { t.Fire = true; Set(t, nfFireTime, "601"); }, "Vrijednost u polju t (požar) mora biti između 0 i 600 min."},
    {"BearingLengthHuge",     [](TInputTexts& t) { t.Bearing = true; Set(t, nfBearingL, "2e6"); }, "Vrijednost u polju l (ležaj) mora biti između 1 i 1000000 mm."},
    {"TypedActionNotRead",    [](TInputTexts& t) { LoadsOn(t); Set(t, nfMyd, "1e308"); }, ""},
    {"LineLoadAbove",         [](TInputTexts& t) { LoadsOn(t); Set(t, nfQk, "100001"); }, "Vrijednost u polju q_k mora biti između 0 i 100000 kN/m."},
    {"SuctionAbove",          [](TInputTexts& t) { LoadsOn(t); Set(t, nfWk, "-1e300"); }, "Vrijednost u polju w_k mora biti između -100000 i 100000 kN/m."},
    {"SpanTiny",              [](TInputTexts& t) { LoadsOn(t); Set(t, nfSpan, "4e-300"); }, "Vrijednost u polju raspon L mora biti između 0,1 i 1000 m."},
    {"SpansOneTiny",          [](TInputTexts& t) { LoadsOn(t); t.System = SystemContinuous; Set(t, nfSpans, "7; 4e-300"); },
                              "Vrijednost u polju rasponi polja mora biti između 0,1 i 1000 m."},
    {"SpansAtLimits",         [](TInputTexts& t) { LoadsOn(t); t.System = SystemContinuous; Set(t, nfSpans, "1000; 0,1"); }, ""},
    {"SpansNotRead",          [](TInputTexts& t) { LoadsOn(t); Set(t, nfSpans, "7; 4e-300"); }, ""},
    {"BottomEdgeAbove",       [](TInputTexts& t) { LoadsOn(t); Set(t, nfLefUplift, "1001"); }, "Vrijednost u polju l_ef,donji rub mora biti 0 ili između 0,01 i 1000 m."},
    {"LimitBelowOne",         [](TInputTexts& t) { LoadsOn(t); Set(t, nfWInstLimit, "0,5"); }, "Vrijednost u polju L / w_inst mora biti između 1 i 10000."},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Ranges, ReadInput, ::testing::ValuesIn(RangeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ReadInputTexts, ReadsEveryFieldOfTheDefaultExample) {
    TTimberInput in;
    // The two texts are filled beforehand to show that reading empties them; a new record would
    // not tell this apart from a field that is never written.
    in.Reserved1 = "x";
    in.Reserved2 = "y";
    TInputTexts t = DefaultInputTexts();
    // Blanks and tabs round the element's name are removed, while the blank inside it stays.
    t.Element = "  Greda G1 \t";
    ReadInputTexts(t, in);
    EXPECT_EQ(in.Reserved1, "");
    EXPECT_EQ(in.Element, "Greda G1");
    EXPECT_EQ(in.Reserved2, "");
    EXPECT_EQ(in.B, 160);
    EXPECT_EQ(in.H, 240);
    EXPECT_EQ(in.Material.Name, "C24");
    EXPECT_FALSE(in.Material.Glulam);
    EXPECT_EQ(in.Material.Fmk, 24);
    EXPECT_EQ(in.Material.Ft0k, 14.5);
    EXPECT_EQ(in.Material.Ft90k, 0.4);
    EXPECT_EQ(in.Material.Fc0k, 21);
    EXPECT_EQ(in.Material.Fc90k, 2.5);
    EXPECT_EQ(in.Material.Fvk, 4);
    EXPECT_EQ(in.Material.E0Mean, 11000);
    EXPECT_EQ(in.Material.E005, 7400);
    EXPECT_EQ(in.Material.RhoK, 350);
    // Position 0 of the list becomes service class 1, so here reading adds 1. The load duration
    // keeps its position, 2.
    EXPECT_EQ(in.ServiceClass, 1);
    EXPECT_EQ(in.LoadDuration, 2);
    // The comparison is exact on purpose: "0,80" and the literal 0.8 give the same double because
    // both are rounded correctly.
    EXPECT_EQ(in.KMod, 0.8);
    EXPECT_EQ(in.GammaM, 1.3);
    EXPECT_EQ(in.KCr, 0.67);
    EXPECT_EQ(in.Km, 0.7);
    EXPECT_EQ(in.Nd, -50);
    EXPECT_EQ(in.Myd, 12);
    EXPECT_EQ(in.Vzd, 15);
    EXPECT_EQ(in.Td, 0.5);
    EXPECT_EQ(in.Ft90Force, 0);
    EXPECT_EQ(in.Lt90, 200);
    EXPECT_TRUE(in.CheckBuckling);
    EXPECT_FALSE(in.CheckLTB);
    // The lengths for buckling are in metres, while b, h and l_t,90 above are in millimetres.
    EXPECT_EQ(in.Lcy, 3);
    EXPECT_EQ(in.Lcz, 3);
    EXPECT_EQ(in.Lef, 4);
}

TEST(ReadInputTexts, MaterialNameFromTheListValuesFromTheFields) {
    TInputTexts t = DefaultInputTexts();
    // The strength is changed by hand without a new choice in the list, so the name and the value
    // no longer belong together: the record says C24 but holds f_m,k = 30 instead of 24.
    t.Num[nfFmk] = "30";
    t.Glulam = true;
    TTimberInput in;
    ReadInputTexts(t, in);
    EXPECT_EQ(in.Material.Name, "C24");
    EXPECT_EQ(in.Material.Fmk, 30);
    // The flag too comes from its own box and not from the class, as C24 is solid timber.
    EXPECT_TRUE(in.Material.Glulam);

    // The choice is changed without ApplyMaterialChoice, so the fields keep what they had: f_m,k
    // is still 30, and only the name and the typed density are new.
    t.Material = CustomMaterialItem;
    t.Num[nfRhoK] = "410";
    ReadInputTexts(t, in);
    EXPECT_EQ(in.Material.Name, "Korisnički");
    EXPECT_EQ(in.Material.RhoK, 410);
    EXPECT_EQ(in.Material.Fmk, 30);
}

TEST(ReadInputTexts, NumberErrorKeepsTheFieldsReadBeforeIt) {
    TTimberInput in;
    // The old values differ from the texts 160, -50 and 4,0, so each check below can tell whether
    // its field was written.
    in.B = 1;
    in.Nd = 7;
    in.Lef = 9;
    TInputTexts t = DefaultInputTexts();
    t.Num[nfNd] = "x";
    // Reading writes straight into the record, field by field. A caller that catches the error is
    // left with new values before the failing field and old ones after it, so it can't treat the
    // record as unchanged.
    EXPECT_THROW(ReadInputTexts(t, in), ENumberError);
    EXPECT_EQ(in.B, 160);   // read before N_d
    EXPECT_EQ(in.KMod, 0.8);
    EXPECT_EQ(in.Nd, 7);    // the failing field and those after it keep their values
    EXPECT_EQ(in.Lef, 9);
}

} // namespace

// The rules of the opt-in checks act only while their box is ticked, and each
// message names the field.
struct TExtraCase {
    // The same limits hold for this name as for those of the other tables, since it also ends up
    // in a test's name.
    const char* Name;
    // The change is made to the numbers, not to the texts. Only so can infinity and NaN reach the
    // rules, as the number reader already rejects "inf" and "nan".
    std::function<void(TTimberInput&)> Change; // applied to a valid input with both boxes on
    std::string Message;                       // empty: valid
};

// clang-format off
const TExtraCase ExtraCases[] = {
    {"BothValid",         [](TTimberInput&) {}, ""},
    {"ForceInfinite",     [](TTimberInput& i) { i.Fc90Force = std::numeric_limits<double>::infinity(); }, "Sila na ležaju F_c,90,d mora biti konačan broj."},
    {"ForceNegative",     [](TTimberInput& i) { i.Fc90Force = -40; }, ""},
    {"LengthZero",        [](TTimberInput& i) { i.BearingL = 0; }, "Za tlak okomito na vlakna zadajte duljinu dodira l > 0."},
    {"LengthNaN",         [](TTimberInput& i) { i.BearingL = std::nan(""); }, "Za tlak okomito na vlakna zadajte duljinu dodira l > 0."},
    {"ANegative",         [](TTimberInput& i) { i.BearingA = -1; }, "Udaljenost a od ruba ležaja do kraja elementa mora biti >= 0."},
    {"L1Negative",        [](TTimberInput& i) { i.BearingL1 = -5; }, "Udaljenost l_1 do susjednog ležaja ili opterećenja mora biti >= 0."},
    {"Fc90kZero",         [](TTimberInput& i) { i.Material.Fc90k = 0; }, "Za tlak okomito na vlakna f_c,90,k mora biti veći od nule."},
    {"BearingOff",        [](TTimberInput& i) { i.CheckBearing = false; i.BearingL = 0; i.Material.Fc90k = 0; }, ""},
    {"TimeZero",          [](TTimberInput& i) { i.FireTime = 0; }, "Vrijeme požarne otpornosti t mora biti veće od nule."},
    {"TimeInfinite",      [](TTimberInput& i) { i.FireTime = std::numeric_limits<double>::infinity(); }, "Vrijeme požarne otpornosti t mora biti veće od nule."},
    {"EtaFiOne",          [](TTimberInput& i) { i.EtaFi = 1; }, ""},
    {"EtaFiZero",         [](TTimberInput& i) { i.EtaFi = 0; }, "Faktor eta_fi mora biti u rasponu 0 < eta_fi <= 1."},
    {"EtaFiAboveOne",     [](TTimberInput& i) { i.EtaFi = 1.01; }, "Faktor eta_fi mora biti u rasponu 0 < eta_fi <= 1."},
    {"SidesTwo",          [](TTimberInput& i) { i.FireSides = 2; }, "Požaru mogu biti izložene 3 ili 4 strane presjeka."},
    {"FourSides",         [](TTimberInput& i) { i.FireSides = 4; }, ""},
    {"FireOff",           [](TTimberInput& i) { i.CheckFire = false; i.FireTime = 0; i.FireSides = 7; }, ""},
    // The notch (h = 240 mm).
    {"NotchValid",        [](TTimberInput& i) { i.CheckNotch = true; i.NotchHef = 239; i.NotchX = 0; i.NotchI = 0; }, ""},
    {"NotchHefZero",      [](TTimberInput& i) { i.CheckNotch = true; i.NotchHef = 0; }, "Visina u zasjeku h_ef mora biti u rasponu 0 < h_ef < h."},
    {"NotchHefIsH",       [](TTimberInput& i) { i.CheckNotch = true; i.NotchHef = 240; }, "Visina u zasjeku h_ef mora biti u rasponu 0 < h_ef < h."},
    {"NotchHefNaN",       [](TTimberInput& i) { i.CheckNotch = true; i.NotchHef = std::nan(""); }, "Visina u zasjeku h_ef mora biti u rasponu 0 < h_ef < h."},
    {"NotchXNegative",    [](TTimberInput& i) { i.CheckNotch = true; i.NotchX = -1; }, "Udaljenost x od reakcije do kuta zasjeka mora biti >= 0."},
    {"NotchXInfinite",    [](TTimberInput& i) { i.CheckNotch = true; i.NotchX = std::numeric_limits<double>::infinity(); }, "Udaljenost x od reakcije do kuta zasjeka mora biti >= 0."},
    {"NotchINegative",    [](TTimberInput& i) { i.CheckNotch = true; i.NotchI = -0.5; }, "Nagib zasjeka i mora biti >= 0 (0 = pravokutni zasjek)."},
    {"NotchAtOutside",    [](TTimberInput& i) { i.CheckNotch = true; i.NotchAt = 3; }, "Zasječeni ležaj mora biti lijevi, desni ili oba."},
    {"NotchCantileverRight", [](TTimberInput& i) { i.CheckNotch = true; i.NotchAt = 1; i.Loads.On = true; i.Loads.System = SystemCantilever; },
                          "Konzola ima ležaj samo na lijevom kraju: zasjek može biti samo na lijevom ležaju."},
    {"NotchCantileverLeft", [](TTimberInput& i) { i.CheckNotch = true; i.NotchAt = 0; i.Loads.On = true; i.Loads.System = SystemCantilever; }, ""},
    {"NotchOff",          [](TTimberInput& i) { i.CheckNotch = false; i.NotchHef = 0; i.NotchX = -1; }, ""},
};
// clang-format on

class ExtraRules : public ::testing::TestWithParam<TExtraCase> {};

TEST_P(ExtraRules, NameTheFieldOnlyWhileTheBoxIsTicked) {
    TTimberInput in;
    // The default texts have these boxes off, so the fields of the boxes are not read and keep the
    // record's own defaults. The row BothValid shows that those pass.
    ReadInputTexts(DefaultInputTexts(), in);
    // Both boxes are ticked before the row's change, so that a row can untick one again.
    // BearingOff does this and then sets l = 0 and f_c,90,k = 0, which no longer matters.
    in.CheckBearing = true;
    in.CheckFire = true;
    GetParam().Change(in);
    try {
        // The rules are called directly, without the number texts and the ranges before them, so a
        // message here can only come from these checks. With h = 240 from the defaults, h_ef = 239
        // passes and 240 is refused.
        ValidateExtraChecks(in);
        EXPECT_EQ(GetParam().Message, "");
    } catch (const EError& e) {
        EXPECT_EQ(e.what(), GetParam().Message);
    }
}

// The fields of a box are read, and checked, only while the box is ticked;
// in the loads mode the typed design actions and k_mod are not read at all.
TEST(ExtraRules, FieldsOfABoxAreReadOnlyWhileItIsTicked) {
    TInputTexts t = DefaultInputTexts();
    // Three boxes each get a bad text while they are off: a value outside its rule, and two that
    // are no numbers. None of them may stop the reading until its box is ticked.
    t.Num[nfEtaFi] = "0";
    t.Num[nfBearingL] = "x";
    t.Num[nfSpan] = "?";
    TTimberInput in;
    EXPECT_NO_THROW(ReadInputTexts(t, in));
    EXPECT_FALSE(in.CheckFire || in.CheckBearing || in.Loads.On);

    // Only the fire box is on now, so the 0 of eta_fi is reported while the "x" of the bearing
    // length is still not read.
    t.Fire = true;
    try {
        ReadInputTexts(t, in);
        ADD_FAILURE() << "no error";
    } catch (const EError& e) {
        EXPECT_STREQ(e.what(), "Faktor eta_fi mora biti u rasponu 0 < eta_fi <= 1.");
    }
    // The fire fields have to be valid first, so that the next failure is the bearing's alone.
    t.Num[nfEtaFi] = "0,7";
    t.FireSides = 4;
    t.Bearing = true;
    try {
        ReadInputTexts(t, in);
        ADD_FAILURE() << "no error";
    } catch (const ENumberError& e) {
        // The same text "x" that was ignored above is now a number error with its field, because
        // the box is ticked.
        EXPECT_EQ(e.Field, nfBearingL);
        EXPECT_STREQ(e.what(), "Neispravan broj u polju: l (ležaj)");
    }
    t.Num[nfBearingL] = "150";
    t.ContinuousSupport = true;
    // The record is the one that the failed calls left half filled; a reading that succeeds writes
    // over the fields of the ticked boxes.
    ReadInputTexts(t, in);
    EXPECT_TRUE(in.CheckFire && in.CheckBearing && in.ContinuousSupport);
    EXPECT_EQ(in.EtaFi, 0.7);
    EXPECT_EQ(in.FireSides, 4);
    EXPECT_EQ(in.BearingL, 150);
    // The force was never set in this test: it is the default text 30, now read because the
    // bearing box is on.
    EXPECT_EQ(in.Fc90Force, 30);

    // Loads mode: N_d, k_mod, ... may hold anything; the loads are read instead.
    t.Loads = true;
    // Either text would stop the reading with the loads box off: "abc" is no number, and k_mod = 0
    // breaks its rule.
    t.Num[nfNd] = "abc";
    t.Num[nfKMod] = "0";
    t.Num[nfSpan] = "5,5";
    t.Num[nfGk] = "2";
    t.Num[nfNq] = "-10";
    // The position alone doesn't change the duration; ApplyCategoryChoice has to be called to
    // write the one that belongs to the category. Reading then takes QDuration as it stands.
    t.QCategory = 4;
    ApplyCategoryChoice(t);
    EXPECT_EQ(t.QDuration, 1); // E: dugotrajno
    // The wind's duration is set by itself and does not follow the category.
    t.WDuration = 3;
    ReadInputTexts(t, in);
    EXPECT_TRUE(in.Loads.On);
    EXPECT_EQ(in.Loads.Span, 5.5);
    EXPECT_EQ(in.Loads.Actions[ActG].Line, 2);
    // An axial force keeps its sign, so compression from an action is given as a negative number.
    EXPECT_EQ(in.Loads.Actions[ActQ].Axial, -10);
    EXPECT_EQ(in.Loads.Actions[ActQ].Duration, 1);
    EXPECT_EQ(in.Loads.Actions[ActW].Duration, 3);
    EXPECT_EQ(in.Loads.QCategory, 4);
    // This value and the limit below come from the default texts 1,5 and 150.
    EXPECT_EQ(in.Loads.GammaQ, 1.5);
    EXPECT_EQ(in.Loads.WFinLimit, 150);
    // A rule of the loads mode: some action must act.
    t.Num[nfGk] = "0";
    // The two texts were the only actions set, a line load and an axial force. With both at 0
    // nothing acts, and the rule of the loads mode is reported.
    t.Num[nfNq] = "0";
    try {
        ReadInputTexts(t, in);
        ADD_FAILURE() << "no error";
    } catch (const EError& e) {
        EXPECT_STREQ(e.what(), "Zadajte barem jedno opterećenje ili uzdužnu silu.");
    }
}

// γ_G,inf and the l_ef of the bottom edge are read only with the loads box;
// an empty l_ef of the bottom edge is l_ef, a typed one is itself.
TEST(ExtraRules, GammaGInfAndTheBottomEdgeLengthWithTheLoadsBox) {
    TInputTexts t = DefaultInputTexts();
    // The load is there for the later calls: once the box is ticked, an input without any action
    // would be refused.
    t.Num[nfGk] = "2";
    t.Num[nfGammaGInf] = "x";
    t.Num[nfLefUplift] = "y";
    TTimberInput in;
    // Both values differ from the defaults, so a reading that touched them with the box off would
    // be seen.
    in.Loads.GammaGInf = 0.5;
    in.Loads.LefUplift = 7;
    ReadInputTexts(t, in); // box off: neither is read
    EXPECT_EQ(in.Loads.GammaGInf, 0.5);
    EXPECT_EQ(in.Loads.LefUplift, 7);

    t.Loads = true;
    // The helper takes t by reference, so each call reads the texts as they are at that moment. It
    // expects a number error; an error of another type is not caught and fails the test.
    const auto numberError = [&](TNumField Field, const char* Message) {
        try {
            ReadInputTexts(t, in);
            ADD_FAILURE() << "no error";
        } catch (const ENumberError& e) {
            EXPECT_EQ(e.Field, Field);
            EXPECT_STREQ(e.what(), Message);
        }
    };
    // Both texts are bad at this point, so the message also shows the order: the length of the
    // bottom edge is read before gamma_G,inf.
    numberError(nfLefUplift, "Neispravan broj u polju: l_ef,donji rub");
    // Blanks count as empty and are accepted, so the reading gets past this field and stops at
    // gamma_G,inf.
    t.Num[nfLefUplift] = " \t";
    numberError(nfGammaGInf, "Neispravan broj u polju: gama_G,inf");
    t.Num[nfGammaGInf] = "0,9";
    // The length differs from the default 4,0, so the check below shows that an empty bottom edge
    // takes the l_ef just read and not a fixed number.
    t.Num[nfLef] = "4,5";
    ReadInputTexts(t, in);
    EXPECT_EQ(in.Loads.GammaGInf, 0.9);
    EXPECT_EQ(in.Loads.LefUplift, 4.5); // blanks only: as l_ef
    // Once typed, the length of the bottom edge stands by itself, and l_ef keeps its 4.5.
    t.Num[nfLefUplift] = "2,25";
    ReadInputTexts(t, in);
    EXPECT_EQ(in.Loads.LefUplift, 2.25);
    EXPECT_EQ(in.Lef, 4.5);
    // The defaults read to the record's own defaults.
    ReadInputTexts(DefaultInputTexts(), in);
    // The record still holds 0.9 and 2.25 from the steps above, because a reading with the box off
    // leaves them. The checks below can therefore only pass if the default texts are really read
    // over them.
    t = DefaultInputTexts();
    t.Loads = true;
    t.Num[nfGk] = "2";
    ReadInputTexts(t, in);
    // The expected value is taken from a new record and not written as a number, so the default
    // text and the record's default can't drift apart unseen.
    EXPECT_EQ(in.Loads.GammaGInf, TLoadsInput{}.GammaGInf);
    EXPECT_EQ(in.Loads.LefUplift, in.Lef);
}

// The suite has the same name as the plain tests above, but these rows come from the fixture and
// carry the prefix Table.
INSTANTIATE_TEST_SUITE_P(Table, ExtraRules, ::testing::ValuesIn(ExtraCases),
                         [](const auto& info) { return std::string(info.param.Name); });
