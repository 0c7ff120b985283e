// Case files: a saved case reads back to exactly the texts it was saved from,
// and a bad file is refused with the line and the key of the fault.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ui/CaseFile.h"

namespace {

void ExpectSameTexts(const TInputTexts& A, const TInputTexts& B) {
    EXPECT_EQ(A.Element, B.Element);
    for (int f = 0; f < NumFieldCount; ++f)
        EXPECT_EQ(A.Num[static_cast<std::size_t>(f)], B.Num[static_cast<std::size_t>(f)])
            << NumFieldNames[static_cast<std::size_t>(f)];
    EXPECT_EQ(A.Material, B.Material);
    EXPECT_EQ(A.ServiceClass, B.ServiceClass);
    EXPECT_EQ(A.LoadDuration, B.LoadDuration);
    EXPECT_EQ(A.Glulam, B.Glulam);
    EXPECT_EQ(A.Buckling, B.Buckling);
    EXPECT_EQ(A.LTB, B.LTB);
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
    for (const TCaseKey& k : CaseKeys()) EXPECT_TRUE(j.contains(k.Key)) << k.Key;
    EXPECT_EQ(j.size(), CaseKeys().size());
    EXPECT_EQ(j["format"], "lamvera-case");
    EXPECT_EQ(j["version"], 1);
    EXPECT_EQ(j["material"], "GL24h");
    EXPECT_EQ(j["service_class"], 1);
    EXPECT_EQ(j["load_duration"], "trenutno");
    EXPECT_EQ(j["buckling"], true);
    EXPECT_EQ(j["k_cr"], "0,67");
    EXPECT_EQ(j["b"], "160");
    // Pretty-printed with the format first, one key per line, letters as UTF-8.
    EXPECT_EQ(text.substr(0, 46), "{\n  \"format\": \"lamvera-case\",\n  \"version\": 1,\n");
    t.Material = CustomMaterialItem;
    EXPECT_NE(WriteCaseText(t).find("\"material\": \"Korisnički unos\""), std::string::npos);
}

struct TBadFile {
    const char* Name;
    const char* Json;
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
