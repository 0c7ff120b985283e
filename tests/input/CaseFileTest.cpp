// Case files: a saved case reads back to exactly the texts it was saved from,
// and a bad file is refused with the line and the key of the fault.
#include <gtest/gtest.h>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "input/CaseFile.h"

namespace {

// A text with its bytes as written, NUL bytes included.
template <std::size_t N> std::string Bytes(const char (&Text)[N]) { return std::string(Text, N - 1); }


void ExpectSameTexts(const TInputTexts& A, const TInputTexts& B) {
    EXPECT_EQ(A.Element, B.Element);
    for (int f = 0; f < NumFieldCount; ++f)
        EXPECT_EQ(A.Num[static_cast<std::size_t>(f)], B.Num[static_cast<std::size_t>(f)])
            << NumFieldName(static_cast<TNumField>(f));
    EXPECT_EQ(A.Material, B.Material);
    EXPECT_EQ(A.ServiceClass, B.ServiceClass);
    EXPECT_EQ(A.LoadDuration, B.LoadDuration);
    EXPECT_EQ(A.Glulam, B.Glulam);
    EXPECT_EQ(A.Buckling, B.Buckling);
    EXPECT_EQ(A.LTB, B.LTB);
    EXPECT_EQ(A.Bearing, B.Bearing);
    EXPECT_EQ(A.ContinuousSupport, B.ContinuousSupport);
    EXPECT_EQ(A.Fire, B.Fire);
    EXPECT_EQ(A.KSys, B.KSys);
    EXPECT_EQ(A.Notch, B.Notch);
    EXPECT_EQ(A.NotchAt, B.NotchAt);
    EXPECT_EQ(A.NotchTop, B.NotchTop);
    EXPECT_EQ(A.FireSides, B.FireSides);
    EXPECT_EQ(A.Loads, B.Loads);
    EXPECT_EQ(A.QCategory, B.QCategory);
    EXPECT_EQ(A.QDuration, B.QDuration);
    EXPECT_EQ(A.SDuration, B.SDuration);
    EXPECT_EQ(A.WDuration, B.WDuration);
}

// Cases a user can leave in the window: every class and the hand-entered
// material, every service class and duration, choices contradicted by typing,
// texts with comma or point, blanks, an exponent, texts that are no numbers
// (kept so that nothing typed is lost), and an element with Croatian letters
// and JSON/XML characters.
std::vector<TInputTexts> RoundTripCases() {
    std::vector<TInputTexts> cases;
    for (int m = 0; m <= CustomMaterialItem; ++m) {
        TInputTexts t = DefaultInputTexts();
        t.Material = m;
        ApplyMaterialChoice(t);
        t.ServiceClass = m % 3;
        t.LoadDuration = m % 5;
        ApplyKModChoice(t);
        cases.push_back(t);
    }
    TInputTexts t = DefaultInputTexts();
    t.Element = "Čvor ŠĐŽ ćč <w:p>&\"x\" \\ \t kraj";
    t.Num[nfB] = "160,5";
    t.Num[nfH] = "240.25";
    t.Num[nfKCr] = " 0,67 ";
    t.Num[nfNd] = "-1e3";
    t.Num[nfMyd] = "abc";     // not a number
    t.Num[nfVzd] = "1.000,5"; // not a number either
    t.Num[nfTd] = "";         // reads as 0
    t.Num[nfGammaM] = "1,4";  // typed over the glulam rule
    t.Material = 3;           // C20 ...
    t.Glulam = true;          // ... ticked as glulam by hand
    t.Buckling = false;
    t.LTB = true;
    cases.push_back(t);
    TInputTexts custom = DefaultInputTexts();
    custom.Material = CustomMaterialItem;
    custom.Element = "";
    custom.Num[nfFmk] = "33,3";
    custom.Num[nfE005] = "9 000"; // a blank inside: not a number
    cases.push_back(custom);

    // The bearing, fire and loads boxes ticked, with every choice off its
    // default and durations that contradict the category's own.
    TInputTexts boxes = DefaultInputTexts();
    boxes.Element = "Nosač N1 – ležaj, požar, opterećenja";
    boxes.Bearing = true;
    boxes.ContinuousSupport = true;
    boxes.Num[nfFc90d] = "-75,8";
    boxes.Num[nfBearingL] = "225";
    boxes.Num[nfBearingA] = "12.5";
    boxes.Num[nfBearingL1] = "1e3";
    boxes.Fire = true;
    boxes.FireSides = 4;
    boxes.Num[nfFireTime] = "37,5";
    boxes.Num[nfEtaFi] = "0.7";
    boxes.Loads = true;
    boxes.Num[nfSpan] = "7,5";
    boxes.Num[nfGk] = "4,35";
    boxes.Num[nfQk] = "10";
    boxes.Num[nfNq] = "-12";
    boxes.Num[nfSk] = "šest";  // not a number, with Croatian letters
    boxes.Num[nfWk] = "";
    boxes.Num[nfGammaG] = "1,2";
    boxes.Num[nfGammaGInf] = "0,9";
    boxes.Num[nfLefUplift] = "2,5";
    boxes.Num[nfWInstLimit] = "400";
    boxes.QCategory = 4;  // E, "dugotrajno" ...
    boxes.QDuration = 0;  // ... changed by hand to "stalno"
    boxes.SDuration = 2;
    boxes.WDuration = 3;
    cases.push_back(boxes);
    // The boxes unticked: their fields keep what was typed, numbers or not.
    TInputTexts unticked = boxes;
    unticked.Element = "Ležaj isključen";
    unticked.Bearing = unticked.Fire = unticked.Loads = false;
    unticked.Num[nfBearingL] = "duljina?";
    unticked.Num[nfEtaFi] = "0,6,";
    unticked.Num[nfWFinLimit] = "L/150";
    unticked.Num[nfLefUplift] = "donji?";
    unticked.QCategory = 5; // H with its own duration
    ApplyCategoryChoice(unticked);
    cases.push_back(unticked);
    return cases;
}

TEST(CaseFile, SavedCaseReadsBackToTheSameTexts) {
    for (const TInputTexts& t : RoundTripCases()) {
        SCOPED_TRACE(t.Element + " / material " + std::to_string(t.Material));
        const std::string text = WriteCaseText(t);
        ExpectSameTexts(ReadCaseText(text), t);
        // The report tool reads the same file to the same texts.
        bool isArray = true;
        const std::vector<TCase> viaTool = ReadCaseFile(text, isArray);
        ASSERT_EQ(viaTool.size(), 1u);
        EXPECT_FALSE(isArray);
        ExpectSameTexts(viaTool[0].Texts, t);
    }
}

TEST(CaseFile, SavedCaseHasEveryKeyNumbersAsTextsAndTheFormat) {
    TInputTexts t = DefaultInputTexts();
    t.Material = 10; // GL24h
    t.LoadDuration = 4;
    const std::string text = WriteCaseText(t);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const auto j = nlohmann::json::parse(text);
    // γ_G,inf, the l_ef of the bottom edge, M_z,d, V_y,d, the roof pitch and
    // the section's orientation, the static system, the spans, k_sys and the
    // notch only when changed, the overhangs too, the list of loads and the
    // bearings only when they hold a row, so a case that does not use them is
    // saved as before they existed.
    const std::set<std::string> sparse = {"gamma_g_inf", "l_ef_uplift", "m_zd", "v_yd", "pitch",
                                          "orientation", "system", "spans", "k_sys", "notch",
                                          "notch_at", "notch_side", "notch_h_ef", "notch_x",
                                          "notch_i", "w_c", "vibration", "spacing",
                                          "floor_width", "floor_mass", "floor_ei_b", "deck_t",
                                          "deck_e", "damping", "vib_a", "vib_b", "k_dist",
                                          "self_weight", "unit_weight", "snow_high",
                                          "overhang_left", "overhang_right", "e_y", "e_z",
                                          "e_moment", "beta_c", "load_list", "bearings"};
    for (const TCaseKey& k : CaseKeys()) EXPECT_EQ(j.contains(k.Key), !sparse.contains(k.Key)) << k.Key;
    EXPECT_EQ(j.size(), CaseKeys().size() - sparse.size());
    EXPECT_EQ(j["format"], "lamvera-case");
    EXPECT_EQ(j["version"], 1);
    EXPECT_EQ(j["material"], "GL24h");
    EXPECT_EQ(j["service_class"], 1);
    EXPECT_EQ(j["load_duration"], "trenutno");
    EXPECT_EQ(j["buckling"], true);
    EXPECT_EQ(j["k_cr"], "0,67");
    EXPECT_EQ(j["b"], "160");
    EXPECT_EQ(j["bearing"], false);
    EXPECT_EQ(j["support"], "diskretni");
    EXPECT_EQ(j["fire_sides"], 3);
    EXPECT_EQ(j["q_category"], "A");
    EXPECT_EQ(j["q_duration"], "srednjetrajno");
    EXPECT_EQ(j["eta_fi"], "0,6");
    // Pretty-printed with the format first, one key per line, letters as UTF-8.
    EXPECT_EQ(text.substr(0, 46), "{\n  \"format\": \"lamvera-case\",\n  \"version\": 1,\n");
    t.Material = CustomMaterialItem;
    EXPECT_NE(WriteCaseText(t).find("\"material\": \"Korisnički unos\""), std::string::npos);
}

struct TBadFile {
    const char* Name;
    std::string Json;
    int Line;
    const char* Key;
    const char* Message;
};

// clang-format off
const TBadFile BadFiles[] = {
    {"not_json",       "{\n  \"b\": \"160\",\n  \"h\": \n}\n",
                       4, "",              "Datoteka nije ispravan JSON: greška u retku 4."},
    {"not_json_open",  "{\n  \"b\": \"160\"",
                       2, "",              "Datoteka nije ispravan JSON: greška u retku 2."},
    {"not_object",     "\n[{}]",
                       2, "",              "Redak 2: Slučaj mora biti JSON objekt s ključevima polja."},
    {"unknown_key",    "{\n  \"element\": \"\\\"width\\\": 1\",\n  \"width\": 100\n}",
                       3, "width",         "Redak 3, ključ \"width\": nepoznat ključ."},
    {"escaped_key",    "{\"b\": 1,\n\"\\u0077idth\": 100}",
                       2, "width",         "Redak 2, ključ \"width\": nepoznat ključ."},
    {"wrong_type",     "{\n\n  \"buckling\": \"da\"}",
                       3, "buckling",      "Redak 3, ključ \"buckling\": očekuje se true ili false."},
    {"number_type",    "{\"h\": [240]}",
                       1, "h",             "Redak 1, ključ \"h\": očekuje se broj ili tekst broja."},
    {"bad_class",      "{\n \"material\": \"C99\"}",
                       2, "material",      "Redak 2, ključ \"material\": nepoznata klasa čvrstoće \"C99\"."},
    {"bad_duration",   "{\"load_duration\": \"dugo\"}",
                       1, "load_duration", nullptr},
    {"other_format",   "{\"format\": \"docx\",\n \"version\": 1}",
                       1, "format",        "Redak 1, ključ \"format\": datoteka nije slučaj programa Lamvera (očekuje se \"lamvera-case\")."},
    {"newer_version",  "{\"format\": \"lamvera-case\",\n \"version\": 2}",
                       2, "version",       "Redak 2, ključ \"version\": slučaj je spremljen novijom inačicom programa (inačica formata 2, ovaj program čita do 1)."},
    {"version_text",   "{\"version\": \"1\"}",
                       1, "version",       "Redak 1, ključ \"version\": očekuje se cijeli broj."},
    {"version_zero",   "{\"version\": 0}",
                       1, "version",       "Redak 1, ključ \"version\": neispravna inačica formata 0."},
    {"bad_support",    "{\"bearing\": true,\n \"support\": \"zid\"}",
                       2, "support",       "Redak 2, ključ \"support\": očekuje se \"diskretni\" ili \"kontinuirani\"."},
    {"bad_notch_at",   "{\"notch\": true,\n \"notch_at\": \"sredina\"}",
                       2, "notch_at",      "Redak 2, ključ \"notch_at\": očekuje se \"lijevi\", \"desni\" ili \"oba\"."},
    {"bad_notch_side", "{\"notch_side\": 1}",
                       1, "notch_side",    "Redak 1, ključ \"notch_side\": očekuje se \"donji rub\" ili \"gornji rub\"."},
    {"flag_number",    "{\"fire\": 1}",
                       1, "fire",          "Redak 1, ključ \"fire\": očekuje se true ili false."},
    {"bad_sides",      "{\"fire_sides\": 5}",
                       1, "fire_sides",    "Redak 1, ključ \"fire_sides\": požaru mogu biti izložene 3 ili 4 strane."},
    {"sides_type",     "{\"fire_sides\": [3]}",
                       1, "fire_sides",    "Redak 1, ključ \"fire_sides\": očekuje se broj strana izloženih požaru, 3 ili 4."},
    {"bad_category",   "{\"q_category\": \"a\"}",
                       1, "q_category",    "Redak 1, ključ \"q_category\": očekuje se kategorija A, B, C, D, E ili H."},
    {"bad_q_duration", "{\"q_category\": \"A\",\n\"q_duration\": 5}",
                       2, "q_duration",    "Redak 2, ključ \"q_duration\": očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili trenutno (ili 0 do 4)."},
    {"bad_w_duration", "{\"w_duration\": \"kratko\"}",
                       1, "w_duration",    nullptr},
    {"span_type",      "{\"loads\": true, \"span\": null}",
                       1, "span",          "Redak 1, ključ \"span\": očekuje se broj ili tekst broja."},
    // A key twice means two things (the parser would keep the last): named
    // with the line of its second occurrence, escaped or not.
    {"repeated_key",   "{\"m_yd\": 100,\n \"h\": 240,\n \"m_yd\": 1}",
                       3, "m_yd",          "Redak 3, ključ \"m_yd\": zadan je više puta."},
    {"repeated_escaped", "{\"b\": 100,\n\"\\u0062\": 120}",
                       2, "b",             "Redak 2, ključ \"b\": zadan je više puta."},
    // Bytes after the value, also after a NUL byte (where the parser would stop).
    {"after_value",    "{\"b\": 100}\n{\"b\": 120}",
                       2, "",              "Datoteka nije ispravan JSON: greška u retku 2."},
    {"after_nul",      Bytes("{\"b\": 100}\n\0{\"b\": 120}"),
                       2, "",              "Datoteka nije ispravan JSON: greška u retku 2."},
};
// clang-format on

class CaseFileErrors : public ::testing::TestWithParam<TBadFile> {};

TEST_P(CaseFileErrors, NameTheLineAndTheKey) {
    const TBadFile& bad = GetParam();
    try {
        ReadCaseText(bad.Json);
        FAIL() << "accepted";
    } catch (const ECaseError& e) {
        EXPECT_EQ(e.Line, bad.Line);
        EXPECT_EQ(e.Key, bad.Key);
        if (bad.Message) {
            EXPECT_EQ(std::string(e.what()), bad.Message);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CaseFileErrors, ::testing::ValuesIn(BadFiles),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TChoiceCase {
    const char* Json;
    void (*Expect)(TInputTexts&); // what the keys change in the default texts
};

// The boxes and choices of the bearing, fire and loads keys. The category
// writes its duration; a "q_duration" written after it wins, one written
// before it does not. The k_mod field and the load duration stay as they are.
// clang-format off
const TChoiceCase ChoiceCases[] = {
    {R"({"bearing": true, "support": "kontinuirani", "fire": true, "fire_sides": 4, "loads": true})",
     [](TInputTexts& T) { T.Bearing = T.ContinuousSupport = T.Fire = T.Loads = true; T.FireSides = 4; }},
    {R"({"support": "diskretni", "fire_sides": "3", "s_duration": "dugotrajno", "w_duration": 0})",
     [](TInputTexts& T) { T.SDuration = 1; T.WDuration = 0; }},
    {R"({"q_category": "E"})",
     [](TInputTexts& T) { T.QCategory = 4; T.QDuration = 1; }},
    {R"({"q_category": "E", "q_duration": "trenutno"})",
     [](TInputTexts& T) { T.QCategory = 4; T.QDuration = 4; }},
    {R"({"q_duration": "trenutno", "q_category": "E"})",
     [](TInputTexts& T) { T.QCategory = 4; T.QDuration = 1; }},
    {R"({"q_duration": 3, "span": 7.5, "g_k": "4,35", "w_fin_limit": 200})",
     [](TInputTexts& T) { T.QDuration = 3; T.Num[nfSpan] = "7,5"; T.Num[nfGk] = "4,35"; T.Num[nfWFinLimit] = "200"; }},
    {R"({"q_category": "H", "f_c90d": -75.8, "t_fire": "45", "eta_fi": 0.7})",
     [](TInputTexts& T) { T.QCategory = 5; T.QDuration = 3; T.Num[nfFc90d] = "-75,8"; T.Num[nfFireTime] = "45"; T.Num[nfEtaFi] = "0,7"; }},
    {R"({"gamma_g_inf": 0.9, "l_ef_uplift": "", "w_k": -0.45})",
     [](TInputTexts& T) { T.Num[nfGammaGInf] = "0,9"; T.Num[nfLefUplift] = ""; T.Num[nfWk] = "-0,45"; }},
    {R"({"l_ef_uplift": 2.5, "gamma_g_inf": "1"})",
     [](TInputTexts& T) { T.Num[nfLefUplift] = "2,5"; T.Num[nfGammaGInf] = "1"; }},
    {R"({"notch": true, "notch_at": "oba", "notch_side": "gornji rub", "notch_h_ef": 182, "notch_x": "24", "notch_i": 0.5})",
     [](TInputTexts& T) { T.Notch = T.NotchTop = true; T.NotchAt = 2; T.Num[nfNotchHef] = "182"; T.Num[nfNotchX] = "24"; T.Num[nfNotchI] = "0,5"; }},
    {R"({"notch_at": "desni", "notch_side": "donji rub"})",
     [](TInputTexts& T) { T.NotchAt = 1; }},
};
// clang-format on

TEST(CaseFile, KeysOfTheBearingFireAndLoadsBoxes) {
    for (const TChoiceCase& c : ChoiceCases) {
        SCOPED_TRACE(c.Json);
        TInputTexts expected = DefaultInputTexts();
        c.Expect(expected);
        ExpectSameTexts(ReadCaseText(c.Json), expected);
        bool isArray = true;
        ExpectSameTexts(ReadCaseFile(c.Json, isArray).at(0).Texts, expected);
    }
    // The order is that of each case of an array, not of the file or of
    // objects nested in a value.
    bool isArray = false;
    const std::vector<TCase> cases = ReadCaseFile(
        R"([{"q_duration": "stalno", "q_category": "C"}, {"q_category": "C", "q_duration": "stalno"},)"
        R"( {"q_category": "E"}])",
        isArray);
    ASSERT_EQ(cases.size(), 3u);
    EXPECT_EQ(cases[0].Texts.QDuration, 2);
    EXPECT_EQ(cases[1].Texts.QDuration, 0);
    EXPECT_EQ(cases[2].Texts.QDuration, 1);
}

// γ_G,inf and the l_ef of the bottom edge are saved when their texts differ
// from the defaults ("1,00", empty), also when they only look alike ("1").
TEST(CaseFile, NewLoadsKeysAreSavedOnlyWhenChanged) {
    TInputTexts t = DefaultInputTexts();
    t.Loads = true;
    const std::string plain = WriteCaseText(t);
    EXPECT_EQ(plain.find("gamma_g_inf"), std::string::npos);
    EXPECT_EQ(plain.find("l_ef_uplift"), std::string::npos);
    t.Num[nfGammaGInf] = "1";
    t.Num[nfLefUplift] = "3,5";
    const auto j = nlohmann::json::parse(WriteCaseText(t));
    EXPECT_EQ(j["gamma_g_inf"], "1");
    EXPECT_EQ(j["l_ef_uplift"], "3,5");
    ExpectSameTexts(ReadCaseText(WriteCaseText(t)), t);
}

// k_sys and the notch, ticked and changed, are saved and read back.
TEST(CaseFile, SystemFactorAndNotchAreSavedWhenUsed) {
    TInputTexts t = DefaultInputTexts();
    t.KSys = t.Notch = t.NotchTop = true;
    t.NotchAt = 2;
    t.Num[nfNotchHef] = "182";
    const auto j = nlohmann::json::parse(WriteCaseText(t));
    EXPECT_EQ(j["k_sys"], true);
    EXPECT_EQ(j["notch"], true);
    EXPECT_EQ(j["notch_at"], "oba");
    EXPECT_EQ(j["notch_side"], "gornji rub");
    EXPECT_EQ(j["notch_h_ef"], "182");
    EXPECT_FALSE(j.contains("notch_x")); // the default's text
    ExpectSameTexts(ReadCaseText(WriteCaseText(t)), t);
}

// The self-weight, its unit weight and the snow above 1000 m, ticked, are
// saved, read back and reach the loads mode; its unit weight keeps to its
// range, and without the loads box neither box acts.
TEST(CaseFile, SelfWeightAndHighSnowAreSavedAndRead) {
    TInputTexts t = DefaultInputTexts();
    t.Loads = t.SelfWeight = t.SnowHigh = true;
    t.Num[nfUnitWeight] = "4,5";
    const auto j = nlohmann::json::parse(WriteCaseText(t));
    EXPECT_EQ(j["self_weight"], true);
    EXPECT_EQ(j["snow_high"], true);
    EXPECT_EQ(j["unit_weight"], "4,5");
    ExpectSameTexts(ReadCaseText(WriteCaseText(t)), t);
    TTimberInput in;
    ReadInputTexts(t, in);
    EXPECT_TRUE(in.Loads.SelfWeight);
    EXPECT_TRUE(in.Loads.SnowHigh);
    EXPECT_EQ(in.Loads.UnitWeight, 4.5);
    t.Num[nfUnitWeight] = "";
    ReadInputTexts(t, in);
    EXPECT_EQ(in.Loads.UnitWeight, 0); // from the class
    t.Num[nfUnitWeight] = "200";
    EXPECT_THROW(ReadInputTexts(t, in), EError);
    t.Loads = false;
    ReadInputTexts(t, in);
    EXPECT_FALSE(in.Loads.SelfWeight);
    EXPECT_FALSE(in.Loads.SnowHigh);
}

struct TNumberTextCase {
    const char* Json;  // the value of "l_ef" as written in the file
    const char* Text;  // the field's text
    double Value;      // what the text reads to: the JSON number itself
};

// A JSON number becomes the text the window would show: the decimal comma and
// the shortest digits that read back to the same double; an exponent only
// where the written-out text would be long.
// clang-format off
const TNumberTextCase NumberTexts[] = {
    {"0.8",                 "0,8",                 0.8},
    {"8e-1",                "0,8",                 0.8},
    {"160",                 "160",                 160},
    {"-50",                 "-50",                 -50},
    {"4.0",                 "4",                   4},
    {"2.5e3",               "2500",                2500},
    {"0.0001",              "0,0001",              0.0001},
    {"0.30000000000000004", "0,30000000000000004", 0.30000000000000004},
    {"123456789.125",       "123456789,125",       123456789.125},
    {"1e21",                "1000000000000000000000", 1e21},
    {"2.5e-30",             "2,5e-30",             2.5e-30},
    {"1e300",               "1e+300",              1e300},
    {"-0.0",                "-0",                  -0.0},
};
// clang-format on

TEST(CaseFile, JsonNumbersBecomeTextsWithTheDecimalComma) {
    for (const TNumberTextCase& c : NumberTexts) {
        SCOPED_TRACE(c.Json);
        const std::string json = std::string(R"({"l_ef": )") + c.Json + "}";
        const TInputTexts t = ReadCaseText(json);
        EXPECT_EQ(t.Num[nfLef], c.Text);
        double back = 1;
        ASSERT_TRUE(ParseNumberText(t.Num[nfLef], back));
        EXPECT_EQ(back, c.Value);
        EXPECT_EQ(std::signbit(back), std::signbit(c.Value));
        bool isArray = false;
        EXPECT_EQ(ReadCaseFile(json, isArray).at(0).Texts.Num[nfLef], c.Text);
    }
    // Saved and read back, the case shows "0,8" as the window would.
    const std::string saved = WriteCaseText(ReadCaseText(R"({"k_mod": 0.8, "b": 180.5})"));
    const auto j = nlohmann::json::parse(saved);
    EXPECT_EQ(j["k_mod"], "0,8");
    EXPECT_EQ(j["b"], "180,5");
    EXPECT_EQ(ReadCaseText(saved).Num[nfKMod], "0,8");
}

TEST(CaseFile, FormatAndVersionAreOptionalAndCheckedByTheToolToo) {
    // A hand-written case without them reads as before; a saved one with them too.
    ExpectSameTexts(ReadCaseText("{}"), DefaultInputTexts());
    ExpectSameTexts(ReadCaseText(R"({"format": "lamvera-case", "version": 1})"), DefaultInputTexts());
    bool isArray = false;
    EXPECT_THROW(ReadCaseFile(R"([{}, {"version": 2}])", isArray), EError);
    try {
        ReadCaseFile(R"({"format": "x"})", isArray);
        FAIL() << "accepted";
    } catch (const EError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Ključ \"format\": datoteka nije slučaj programa Lamvera (očekuje se \"lamvera-case\")");
    }
}

} // namespace
