// The list of loads, the overhangs and the bearings per support: read from a
// case file into the records, refused with the row and the key, and saved so
// that they read back to the same rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/CaseFile.h"
#include "input/LoadList.h"
#include "input/ProjectFile.h"

namespace {

// The message a case gets from the report tool's reading (the file, then the
// fields), or "" when it is accepted; Input is then the record read.
std::string Refusal(const std::string& Json, TTimberInput* Input = nullptr) {
    // Only EError counts as a refusal. Anything else, such as the std::out_of_range from
    // cases.at(0) when no case was read, leaves this helper and fails the test instead of being
    // compared as a message.
    try {
        // Filled by the reader and not looked at: the tests here pass a single case, so the first
        // one is enough.
        bool isArray = false;
        const std::vector<TCase> cases = ReadCaseFile(Json, isArray);
        // A fresh record for each call. Because the caller's record is replaced as a whole, a test
        // can pass the same variable several times and no value from an earlier read stays behind.
        TTimberInput in;
        ReadInputTexts(cases.at(0).Texts, in);
        // Reached only when both steps accepted the case. After a refusal the caller's record
        // still holds what it held before, so tests check the returned text with ASSERT_EQ before
        // they look at the record.
        if (Input) *Input = in;
    } catch (const EError& e) {
        return e.what();
    }
    return "";
}

// A case of the loads mode on a simple beam of 4 m with the given keys and
// list of loads.
std::string Case(const std::string& Keys, const std::string& List) {
    // Keys are pasted in as bare pairs, without outer braces or a leading comma, while List is a
    // whole JSON value, so a row can also pass an object or an array of numbers. Case("\"g_k\":
    // 1", "") gives {"loads": true, "span": 4, "g_k": 1}: an empty argument leaves out its comma
    // too, which keeps the text valid JSON.
    return R"({"loads": true, "span": 4)" + (Keys.empty() ? "" : ", " + Keys) +
           (List.empty() ? "" : R"(, "load_list": )" + List) + "}";
}

// One refused case. The limits in the messages follow from the keys: overhangs of 0.5 and 0.8 on
// the 4 m span give 5.3 m, so x = 5.4 is outside, and spans 4 and 4.5 with an overhang of 1 give
// 9.5 m, so x_b = 9.6 is outside.
struct TBadList {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* Name;
    // A std::string and not a pointer, because Case returns a temporary that the row has to
    // outlive.
    std::string Json;
    // The whole expected text, never empty: an empty one would mean that the case is accepted.
    const char* Message;
};

// clang-format off
const TBadList BadLists[] = {
    // The file's form: the key's fault, as the other keys'.
    {"not_array",      Case("", R"({"action": "G"})"),                            "Ključ \"load_list\": očekuje se niz opterećenja"},
    {"not_object",     Case("", R"([1])"),                                        "Ključ \"load_list\": opterećenje 1 mora biti JSON objekt"},
    {"unknown_key",    Case("", R"([{"action": "G", "kind": "uniform", "q": 1, "qq": 2}])"), "Ključ \"load_list\": opterećenje 1, nepoznat ključ \"qq\""},
    {"action_number",  Case("", R"([{"action": 1, "kind": "uniform", "q": 1}])"), "Ključ \"load_list\": opterećenje 1, ključ \"action\": očekuje se tekst"},
    {"value_bool",     Case("", R"([{"action": "G", "kind": "uniform", "q": true}])"), "Ključ \"load_list\": opterećenje 1, ključ \"q\": očekuje se broj ili tekst broja"},
    {"per_unknown",    Case("", R"([{"action": "G", "kind": "area", "p": 1, "per": "roof"}])"), "Ključ \"load_list\": opterećenje 1, ključ \"per\": očekuje se \"surface\" ili \"plan\""},
    {"bearings_type",  Case(R"("bearings": {})", ""),                             "Ključ \"bearings\": očekuje se niz ležajeva"},
    {"bearing_support", Case(R"("bearings": [{"l": 100, "support": "zid"}, {"l": 100}])", ""),
                       "Ključ \"bearings\": ležaj 1, ključ \"support\": očekuje se \"diskretni\" ili \"kontinuirani\""},
    {"bearing_key",    Case(R"("bearings": [{"l": 100}, {"l": 100, "b": 1}])", ""), "Ključ \"bearings\": ležaj 2, nepoznat ključ \"b\""},
    // A row's texts, named by the row from 1 and the key.
    {"action_missing", Case("", R"([{"kind": "uniform", "q": 1}])"),              "Opterećenje 1, ključ \"action\": nedostaje vrijednost."},
    {"action_unknown", Case("", R"([{"action": "G", "kind": "uniform", "q": 1}, {"action": "P", "kind": "uniform", "q": 1}])"),
                       "Opterećenje 2, ključ \"action\": nepoznato djelovanje \"P\" (očekuje se G, Q, S ili W)."},
    {"kind_unknown",   Case("", R"([{"action": "G", "kind": "line", "q": 1}])"),  "Opterećenje 1, ključ \"kind\": nepoznata vrsta opterećenja \"line\" (očekuje se uniform, partial, point, area, axial ili reaction)."},
    {"category_on_g",  Case("", R"([{"action": "G", "category": "A", "kind": "uniform", "q": 1}])"), "Opterećenje 1, ključ \"category\": kategorija se zadaje samo uporabnom opterećenju Q."},
    {"category_unknown", Case("", R"([{"action": "Q", "category": "F", "kind": "uniform", "q": 1}])"), "Opterećenje 1, ključ \"category\": nepoznata kategorija \"F\" (očekuje se A, B, C, D, E ili H)."},
    {"key_of_other_kind", Case("", R"([{"action": "G", "kind": "uniform", "q": 1, "F": 2}])"), "Opterećenje 1, ključ \"F\": ne pripada opterećenju vrste \"uniform\"."},
    {"per_on_point",   Case("", R"([{"action": "G", "kind": "point", "F": 1, "x": 1, "per": "plan"}])"), "Opterećenje 1, ključ \"per\": ne pripada opterećenju vrste \"point\"."},
    {"value_missing",  Case("", R"([{"action": "G", "kind": "point", "F": 1}])"), "Opterećenje 1, ključ \"x\": nedostaje vrijednost."},
    {"not_a_number",   Case("", R"([{"action": "G", "kind": "uniform", "q": "1,2,3"}])"), "Opterećenje 1, ključ \"q\": neispravan broj."},
    {"beyond_double",  Case("", R"([{"action": "S", "kind": "partial", "q_a": "1e400", "x_a": 0, "x_b": 1}])"), "Opterećenje 1, ključ \"q_a\": neispravan broj."},
    {"width_zero",     Case("", R"([{"action": "Q", "kind": "area", "p": 2, "width": 0}])"), "Opterećenje 1, ključ \"width\": širina mora biti veća od nule."},
    {"width_negative", Case("", R"([{"action": "Q", "kind": "area", "p": 2, "width": "-0,5"}])"), "Opterećenje 1, ključ \"width\": širina mora biti veća od nule."},
    // The rules, on the member's length: the overhangs and the spans.
    {"beyond_end",     Case("", R"([{"action": "G", "kind": "point", "F": 1, "x": 4.01}])"), "Opterećenje 1, ključ \"x\": opterećenje je izvan elementa (0 <= x <= 4 m)."},
    {"before_start",   Case("", R"([{"action": "S", "kind": "partial", "q_a": 1, "x_a": -0.1, "x_b": 1}])"), "Opterećenje 1, ključ \"x_a\": opterećenje je izvan elementa (0 <= x_a <= 4 m)."},
    {"beyond_overhang", Case(R"("overhang_left": 0.5, "overhang_right": "0,8")", R"([{"action": "G", "kind": "point", "F": 1, "x": 5.4}])"),
                       "Opterećenje 1, ključ \"x\": opterećenje je izvan elementa (0 <= x <= 5,3 m)."},
    {"beyond_spans",   Case(R"("system": "kontinuirana greda", "spans": "4; 4,5", "overhang_right": 1)", R"([{"action": "S", "kind": "partial", "q_a": 1, "x_a": 0, "x_b": 9.6}])"),
                       "Opterećenje 1, ključ \"x_b\": opterećenje je izvan elementa (0 <= x_b <= 9,5 m)."},
    {"end_before_start", Case("", R"([{"action": "S", "kind": "partial", "q_a": 1, "q_b": 2, "x_a": 2, "x_b": 2}])"), "Opterećenje 1, ključ \"x_b\": kraj x_b mora biti veći od početka x_a."},
    {"no_width_no_spacing", Case(R"("spacing": 0)", R"([{"action": "Q", "kind": "area", "p": 2}])"), "Opterećenje 1, ključ \"width\": zadajte širinu ili razmak s > 0."},
    {"permanent_upwards", Case("", R"([{"action": "W", "kind": "uniform", "q": -1}, {"action": "G", "kind": "point", "F": -1, "x": 1}])"),
                       "Opterećenje 2, ključ \"F\": opterećenja G, Q i S moraju biti >= 0 (djeluju prema dolje; odizanje se zadaje vjetrom W < 0)."},
    {"cantilever_overhang", Case(R"("system": "konzola", "overhang_left": 0.5, "g_k": 1)", ""), "Konzola nema prepusta: prepust lijevo i prepust desno moraju biti 0."},
    {"cantilever_bearings", Case(R"("system": "konzola", "g_k": 1, "bearings": [{"l": 100}])", ""),
                       "Konzola ima samo upeti kraj: ležajevi po osloncima (ključ \"bearings\") zadaju se prostoj i kontinuiranoj gredi."},
    {"bearings_simple", Case(R"("g_k": 1, "bearings": [{"l": 100}, {"l": 100}, {"l": 100}])", ""),
                       "Ključ \"bearings\": zadajte po jedan ležaj za svaki oslonac, s lijeva (oslonaca: 2, ležajeva: 3)."},
    {"bearings_continuous", Case(R"("g_k": 1, "system": "kontinuirana greda", "spans": "4; 4", "bearings": [{"l": 100}, {"l": 100}])", ""),
                       "Ključ \"bearings\": zadajte po jedan ležaj za svaki oslonac, s lijeva (oslonaca: 3, ležajeva: 2)."},
    {"bearing_l_missing", Case(R"("g_k": 1, "bearings": [{"a": 10}, {"l": 100}])", ""), "Ležaj 1, ključ \"l\": nedostaje vrijednost."},
    {"bearing_l_text", Case(R"("g_k": 1, "bearings": [{"l": 100}, {"l": "x"}])", ""),   "Ležaj 2, ključ \"l\": neispravan broj."},
    {"bearing_l_zero", Case(R"("g_k": 1, "bearings": [{"l": 0}, {"l": 100}])", ""),     "Ležaj 1, ključ \"l\": duljina ležaja l mora biti veća od nule."},
    {"bearing_a_negative", Case(R"("g_k": 1, "bearings": [{"l": 100}, {"l": 100, "a": -1}])", ""), "Ležaj 2, ključ \"a\": udaljenost a mora biti >= 0."},
    // A post takes axial forces at its top and the wind across it, nothing of a beam.
    {"post_overhang",  Case(R"("system": "stup", "n_g": -10, "overhang_right": 0.5)", ""),
                       "Stup nema prepusta: prepust lijevo i prepust desno (ključevi \"overhang_left\", \"overhang_right\") moraju biti 0."},
    {"post_bearings",  Case(R"("system": "stup", "n_g": -10, "bearings": [{"l": 100}, {"l": 100}])", ""),
                       "Stup nema ležajeva po osloncima: ležajevi (ključ \"bearings\") zadaju se prostoj i kontinuiranoj gredi."},
    {"post_point",     Case(R"("system": "stup", "n_g": -10)", R"([{"action": "W", "kind": "point", "F": 1, "x": 1}])"),
                       "Opterećenje 1, ključ \"kind\": stup prima uzdužne sile na vrhu (\"axial\") i vjetar po cijeloj visini (\"uniform\" ili \"area\" djelovanja W); djelomična i koncentrirana opterećenja zadaju se gredi."},
    {"post_partial",   Case(R"("system": "stup", "n_g": -10)", R"([{"action": "W", "kind": "partial", "q_a": 1, "x_a": 0, "x_b": 1}])"),
                       "Opterećenje 1, ključ \"kind\": stup prima uzdužne sile na vrhu (\"axial\") i vjetar po cijeloj visini (\"uniform\" ili \"area\" djelovanja W); djelomična i koncentrirana opterećenja zadaju se gredi."},
    {"post_snow_across", Case(R"("system": "stup", "n_g": -10)", R"([{"action": "S", "kind": "uniform", "q": 1}])"),
                       "Opterećenje 1, ključ \"q\": poprečno na stup djeluje samo vjetar W; uzdužna sila zadaje se vrstom \"axial\" (n)."},
    {"post_wind_sign", Case(R"("system": "stup", "n_g": -10)", R"([{"action": "W", "kind": "uniform", "q": -1}])"),
                       "Opterećenje 1, ključ \"q\": vjetar na stup zadaje se iznosom >= 0 (djeluje poprečno, s bilo koje strane)."},
    {"post_g_k",       Case(R"("system": "stup", "n_g": -10, "g_k": 1)", ""),
                       "Stup: poprečno na stup djeluje samo vjetar w_k; g_k, q_k i s_k moraju biti 0 (uzdužne sile na vrhu zadaju n_g, n_q, n_s, n_w ili opterećenja vrste \"axial\")."},
    {"post_self_weight", Case(R"("system": "stup", "n_g": -10, "self_weight": true)", ""),
                       "Stup: vlastita težina (ključ \"self_weight\") djeluje uzduž stupa; zadajte je uzdužnom silom n_g."},
    {"post_axial_missing", Case(R"("system": "stup")", R"([{"action": "G", "kind": "axial"}])"), "Opterećenje 1, ključ \"n\": nedostaje vrijednost."},
    {"post_e_moment",  Case(R"("system": "stup", "n_g": -10, "e_moment": "bottom")", ""),
                       "Ključ \"e_moment\": očekuje se \"top\" ili \"constant\""},
    {"post_e_range",   Case(R"("system": "stup", "n_g": -10, "e_z": 1001)", ""),
                       "Vrijednost u polju ekscentricitet e_z mora biti između 0 i 1000 mm."},
    // The ranges, after every rule and after the fields' ranges.
    {"force_range",    Case("", R"([{"action": "G", "kind": "point", "F": 2e6, "x": 1}])"), "Opterećenje 1, ključ \"F\": vrijednost mora biti između -1000000 i 1000000 kN."},
    {"width_range",    Case("", R"([{"action": "Q", "kind": "area", "p": 2, "width": 101}])"), "Opterećenje 1, ključ \"width\": vrijednost mora biti između 0,01 i 100 m."},
    {"bearing_range",  Case(R"("g_k": 1, "bearings": [{"l": 100}, {"l": "0,5"}])", ""), "Ležaj 2, ključ \"l\": vrijednost mora biti između 1 i 1000000 mm."},
    {"field_range_first", Case(R"("overhang_left": 2000)", R"([{"action": "G", "kind": "point", "F": 2e6, "x": 1}])"),
                       "Vrijednost u polju prepust lijevo mora biti između 0 i 1000 m."},
};
// clang-format on

class LoadListRefusal : public ::testing::TestWithParam<TBadList> {};

// Runs once per row of the table. A case is refused with a single message, so a row with two
// faults also fixes the order of the checks: field_range_first has an overhang of 2000 m and a
// force of 2e6 kN, and the overhang's message must win.
TEST_P(LoadListRefusal, NamesTheRowAndTheKey) {
    // The left side is a std::string, so the texts are compared by content and in full. Any change
    // to the wording, the row number or the decimal comma in a message has to be made in the table
    // as well.
    EXPECT_EQ(Refusal(GetParam().Json), GetParam().Message);
}

// Without this name generator GoogleTest would number the rows. With it a failure reads
// Table/LoadListRefusal.NamesTheRowAndTheKey/width_zero, and one row can be run alone by a filter.
INSTANTIATE_TEST_SUITE_P(Table, LoadListRefusal, ::testing::ValuesIn(BadLists),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Sets only what every expected row has. The other fields keep the defaults of TListLoad, and the
// expected rows count on that: the partial load with x_a 0 never sets XA, and the area load per
// "surface" never sets PerPlan.
TListLoad Load(TListAction Action, TListKind Kind) {
    TListLoad l;
    l.Action = Action;
    l.Kind = Kind;
    return l;
}

} // namespace

// A post: its axial loads of the list join the action's axial force, its
// eccentricities and the moment's course read, β gives both buckling
// lengths over the typed ones; without β the typed stay.
TEST(LoadList, PostReadsItsEccentricityAndBucklingLengths) {
    TTimberInput in;
    // Numbers and texts with a decimal comma are mixed on purpose, since both forms must be read.
    // The two eccentricities differ, 5 and 20, so that swapped axes would show, and both typed
    // buckling lengths are 9 so that they can't be mistaken for the result from beta_c.
    ASSERT_EQ(Refusal(Case(R"("system": "stup", "n_g": -10, "e_y": 5, "e_z": "20", "e_moment": "constant", "beta_c": "0,7", "l_cy": 9, "l_cz": 9)",
                           R"([{"action": "Q", "category": "B", "kind": "axial", "n": "-7,5"}])"),
                      &in),
              "");
    EXPECT_EQ(in.Loads.System, SystemPost);
    EXPECT_EQ(in.Loads.EccY, 5);
    EXPECT_EQ(in.Loads.EccZ, 20);
    EXPECT_TRUE(in.Loads.EccConstant);
    // The length is the span of 4 m from Case, so 0.7 * 4 = 2.8 replaces the typed 9. This value
    // is a product and is compared within a few roundings; the values that are only parsed are
    // compared exactly.
    EXPECT_DOUBLE_EQ(in.Lcy, 0.7 * 4);
    EXPECT_DOUBLE_EQ(in.Lcz, 0.7 * 4);
    ASSERT_EQ(in.Loads.LoadList.size(), 1u);
    EXPECT_EQ(in.Loads.LoadList[0].Kind, TListKind::Axial);
    // The row keeps its own force: the -10 of n_g is not added into it here.
    EXPECT_EQ(in.Loads.LoadList[0].N, -7.5);
    // The same post without beta_c and e_moment. The lengths now differ, 9 and 8, so each must
    // land in its own field.
    ASSERT_EQ(Refusal(Case(R"("system": "stup", "n_g": -10, "l_cy": 9, "l_cz": 8)", ""), &in), "");
    EXPECT_EQ(in.Lcy, 9);
    EXPECT_EQ(in.Lcz, 8);
    // With no e_moment key the moment's course is not constant; the true from the first read must
    // not survive.
    EXPECT_FALSE(in.Loads.EccConstant);
    // A beam does not read a post's keys.
    ASSERT_EQ(Refusal(Case(R"("g_k": 1, "e_z": 20, "beta_c": 2)", ""), &in), "");
    // The typed 20 is passed over without a refusal, as the empty message above shows, and the
    // field stays at zero.
    EXPECT_EQ(in.Loads.EccZ, 0);
    EXPECT_EQ(in.Loads.BetaC, 0);
}

TEST(LoadList, ReadsEveryKindIntoTheRecords) {
    TTimberInput in;
    // The bearings are two because a simple beam has two supports; another count is refused. The
    // second one gives only its l, to show what the absent keys become.
    const std::string json = Case(
        R"("overhang_left": 0.5, "overhang_right": "0,8", "spacing": "0,6", "bearing": true,
           "bearings": [{"l": 120, "a": "30", "support": "kontinuirani"}, {"l": "90,5"}])",
        R"([{"action": "G", "kind": "uniform", "q": 0.8},
            {"action": "Q", "kind": "area", "p": 2.0, "width": 0.5, "per": "surface"},
            {"action": "G", "kind": "point", "F": 12, "x": 3.0},
            {"action": "S", "kind": "partial", "q_a": 1, "q_b": 2, "x_a": 0, "x_b": 2},
            {"action": "W", "kind": "uniform", "q": -0.4},
            {"action": "G", "kind": "uniform", "q": 0, "n": -10},
            {"action": "Q", "category": "H", "kind": "area", "p": "1,5", "per": "plan"},
            {"action": "S", "kind": "partial", "q_a": "1,5", "x_a": 1, "x_b": "5,3"}])");
    ASSERT_EQ(Refusal(json, &in), "");
    const TLoadsInput& L = in.Loads;
    // Filled in the order of the list in the JSON, since the comparison below is between whole
    // vectors: a missing, extra or reordered row fails it.
    std::vector<TListLoad> expected(8);
    expected[0] = Load(TListAction::G, TListKind::Uniform);
    expected[0].Q = 0.8;
    expected[1] = Load(TListAction::Q, TListKind::Area);
    expected[1].P = 2;
    expected[1].Width = 0.5;
    expected[2] = Load(TListAction::G, TListKind::Point);
    expected[2].F = 12;
    expected[2].X = 3;
    expected[3] = Load(TListAction::S, TListKind::Partial);
    expected[3].QA = 1;
    expected[3].QB = 2;
    expected[3].XB = 2;
    // Only the wind may be negative, which means uplift. The same sign on G, Q or S is refused, as
    // the row permanent_upwards shows.
    expected[4] = Load(TListAction::W, TListKind::Uniform);
    expected[4].Q = -0.4;
    // A uniform load may carry an axial force along with its q. Here q is 0 and the row matters
    // for its n alone.
    expected[5] = Load(TListAction::G, TListKind::Uniform);
    expected[5].N = -10;
    // Category H, no width (the spacing's), on plan.
    expected[6] = Load(TListAction::Q, TListKind::Area);
    // The category is held as a position counted from 0 in A, B, C, D, E, H. There is no F or G
    // between E and H, so H is 5.
    expected[6].Category = 5;
    expected[6].P = 1.5;
    expected[6].PerPlan = true;
    // q_b absent: q_a; x_b at the member's end, 0,5 + 4 + 0,8 m.
    expected[7] = Load(TListAction::S, TListKind::Partial);
    expected[7].QA = expected[7].QB = 1.5;
    expected[7].XA = 1;
    expected[7].XB = 5.3;
    EXPECT_EQ(L.LoadList, expected);
    EXPECT_EQ(L.OverhangLeft, 0.5);
    EXPECT_EQ(L.OverhangRight, 0.8);
    EXPECT_EQ(L.Spacing, 0.6);
    // One key feeds two records: the spacing typed for the loads must reach the vibration input as
    // well.
    EXPECT_EQ(in.Vibration.Spacing, 0.6);
    // The last value is true for "kontinuirani". The second bearing, with only "90,5" typed, gets
    // a = 0 and false.
    const std::vector<TSupportBearing> bearings = {{120, 30, true}, {90.5, 0, false}};
    EXPECT_EQ(L.Bearings, bearings);

    // Without the loads box none of it is read, faults and all.
    TTimberInput off;
    // Written out by hand because Case always switches the loads on. With them on, the negative
    // overhang, the zero bearing length and the unknown action P would each be refused.
    EXPECT_EQ(Refusal(R"({"overhang_left": -1, "bearings": [{"l": 0}],
                          "load_list": [{"action": "P", "kind": "uniform", "q": 1}]})",
                      &off),
              "");
    // The rows are not kept in the record either, so nothing later can pick up values that were
    // never checked.
    EXPECT_TRUE(off.Loads.LoadList.empty());
    EXPECT_TRUE(off.Loads.Bearings.empty());
    EXPECT_EQ(off.Loads.OverhangLeft, 0);
}

TEST(LoadList, AListAloneIsALoadAndTheEndHoldsWithinARounding) {
    // No g_k … w_k: the list's loads are the loads.
    EXPECT_EQ(Refusal(Case("", R"([{"action": "Q", "kind": "point", "F": 5, "x": 2}])")), "");
    // The row is well formed, but a load of zero counts as no load. The message is therefore the
    // general one, without a row or a key.
    EXPECT_EQ(Refusal(Case("", R"([{"action": "G", "kind": "uniform", "q": 0}])")),
              "Zadajte barem jedno opterećenje ili uzdužnu silu.");
    // 0,7 + 0,1 sums a rounding below 0,8: a load typed at the end is on
    // the member, at its end.
    TTimberInput in;
    // The spans add up in binary to just under 0.8, so a plain comparison of x with the length
    // would refuse a load typed exactly at the end.
    ASSERT_EQ(Refusal(Case(R"("system": "kontinuirana greda", "spans": "0,7; 0,1")",
                           R"([{"action": "G", "kind": "point", "F": 1, "x": "0,8"}])"),
                      &in),
              "");
    // Guards the premise of the test: if the sum were not below 0.8, the acceptance above would
    // prove nothing about rounding.
    ASSERT_LT(0.7 + 0.1, 0.8);
    // The position is pulled back to the computed length and not left at the typed 0.8, so x never
    // lies past the end. The comparison is exact, because the difference is about one rounding.
    EXPECT_EQ(in.Loads.LoadList.at(0).X, 0.7 + 0.1);
    // The allowance covers a rounding only: 0.1 mm past the end is already refused. The message
    // prints the length as 0,8 and not with its binary tail.
    EXPECT_EQ(Refusal(Case(R"("system": "kontinuirana greda", "spans": "0,7; 0,1")",
                           R"([{"action": "G", "kind": "point", "F": 1, "x": "0,8001"}])")),
              "Opterećenje 1, ključ \"x\": opterećenje je izvan elementa (0 <= x <= 0,8 m).");
}

TEST(LoadList, SavedListReadsBackToTheSameRowsAndBytes) {
    // Untidy on purpose: numbers mixed with texts, the keys of the second load and the second
    // bearing out of order, and the bearings ahead of the loads. The saved text has to bring all
    // of this into one form.
    const std::string json = Case(
        R"("overhang_right": 1.25, "bearings": [{"l": 100, "a": 0, "support": "diskretni"},
           {"support": "kontinuirani", "a": "12,5", "l": "80"}])",
        R"([{"action": "Q", "category": "B", "kind": "area", "p": 2, "per": "plan"},
            {"kind": "partial", "x_b": "3,5", "x_a": 1, "q_a": 0.25, "action": "S"},
            {"action": "G", "kind": "uniform", "q": "0,8", "n": -10}])");
    // The rows are held as texts at this stage, before any rule on their values is applied, which
    // is why a save can return them as typed.
    const TInputTexts read = ReadCaseText(json);
    ASSERT_EQ(read.LoadRows.size(), 3u);
    ASSERT_EQ(read.BearingRows.size(), 2u);
    const std::string saved = WriteCaseText(read);
    // Nothing may be lost or altered between the texts and the file.
    EXPECT_EQ(ReadCaseText(saved), read);
    // Saving a second time must give the same bytes, so opening and saving a file does not change
    // it.
    EXPECT_EQ(WriteCaseText(ReadCaseText(saved)), saved);
    // After every other key: the overhang where the table has it, the lists
    // last; each load's keys in one order, its values as typed texts.
    EXPECT_NE(saved.find("  \"overhang_right\": \"1,25\",\n"), std::string::npos);
    // Numbers in the source come out as texts with a decimal comma, 0.25 as "0,25". Keys that were
    // not given, such as q_b or width, are left out and not written empty. The order of the rows
    // is kept; only the keys inside a row are put in order.
    const std::string tail = R"(  "load_list": [
    {
      "action": "Q",
      "category": "B",
      "kind": "area",
      "p": "2",
      "per": "plan"
    },
    {
      "action": "S",
      "kind": "partial",
      "q_a": "0,25",
      "x_a": "1",
      "x_b": "3,5"
    },
    {
      "action": "G",
      "kind": "uniform",
      "q": "0,8",
      "n": "-10"
    }
  ],
  "bearings": [
    {
      "l": "100",
      "a": "0",
      "support": "diskretni"
    },
    {
      "l": "80",
      "a": "12,5",
      "support": "kontinuirani"
    }
  ]
}
)";
    // The sizes are unsigned: for a shorter text the subtraction below would wrap round to a huge
    // position and substr would throw, so the test stops here instead.
    ASSERT_GE(saved.size(), tail.size());
    // Compared from the end, so the keys written before the two lists can change without touching
    // this text.
    EXPECT_EQ(saved.substr(saved.size() - tail.size()), tail);

    // A member of a project likewise; its fault is named after the member.
    TProject project;
    // The member with the lists is put second, behind a default one, so that its number in the
    // message differs from that of the first member.
    project.Members = {DefaultInputTexts(), read};
    EXPECT_EQ(ReadProjectText(WriteProjectText(project)).Members.at(1), read);
    // Validation returns the records in the order of the members. It also shows that the project
    // is accepted as it stands, so the refusal below can come only from the changes made next.
    EXPECT_EQ(ValidateProject(project).at(1).Loads.LoadList.size(), 3u);
    project.Members[1].Element = "S2";
    // The partial snow load starts at x_a = 1. An end at 0.5 is still on the member, which is 4 +
    // 1.25 = 5.25 m long, so the rule on the range passes and the rule on the order of the ends
    // has to answer.
    project.Members[1].LoadRows[1].XB = "0,5";
    try {
        ValidateProject(project);
        // Reached only if nothing was thrown. Without it an accepted project would skip the catch
        // and the test would pass without having checked a thing.
        ADD_FAILURE() << "x_b < x_a accepted";
    } catch (const EError& e) {
        // what() returns a C string, so STREQ is needed to compare the contents and not the
        // pointers. The member's number, counted from 1, and its name in brackets stand before the
        // same message that a single case gets for its row.
        EXPECT_STREQ(e.what(), "Element 2 (S2): Opterećenje 2, ključ \"x_b\": kraj x_b mora biti "
                               "veći od početka x_a.");
    }
}
