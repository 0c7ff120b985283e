// Project files: a saved project reads back to the same cover texts and
// members, a case file is a project of one member, and a bad member is named
// by its position, its element and the key.
#include <gtest/gtest.h>

#include "calc/Error.h"
#include "input/ConnectionFile.h"
#include "input/ProjectFile.h"

namespace {

// A text with its bytes as written, NUL bytes included.
template <std::size_t N> std::string Bytes(const char (&Text)[N]) { return std::string(Text, N - 1); }


TProject SampleProject() {
    TProject p;
    p.Info.Name = "Krovište dvorane";
    p.Info.Building = "Sportska dvorana Čakovec";
    p.Info.Client = "Grad Čakovec";
    p.Info.Author = "Ivo Ivić, dipl. ing.";
    p.Info.Date = "prosinac 2026.";
    TInputTexts a = DefaultInputTexts();
    a.Element = "Greda G1 \"krov\" <š>";
    TInputTexts b = DefaultInputTexts();
    b.Element = "Stup S2";
    b.Material = 16; // outside the list: saved as the hand-entered material
    b.Fire = true;
    b.Num[nfB] = "0,1e3";
    b.Num[nfH] = "nije broj"; // kept as typed
    TInputTexts c = DefaultInputTexts();
    c.Element.clear();
    c.Loads = true;
    c.QCategory = 4;
    c.QDuration = 1; // differs from the category's own duration: kept by the key order
    p.Members = {a, b, c};
    return p;
}

TEST(ProjectFile, SavedProjectReadsBackToTheSameTextsAndMembers) {
    const TProject p = SampleProject();
    const std::string text = WriteProjectText(p);
    const TProject back = ReadProjectText(text);
    EXPECT_EQ(back.Info, p.Info);
    EXPECT_FALSE(back.FromCase);
    ASSERT_EQ(back.Members.size(), 3u);
    // The second member is the one that does not come back as it was: its index 16 is written as
    // the hand-entered material, so the expected copy carries CustomMaterialItem. Its other
    // fields, "nije broj" included, must match.
    TInputTexts expectB = p.Members[1];
    expectB.Material = CustomMaterialItem;
    EXPECT_EQ(back.Members[0], p.Members[0]);
    EXPECT_EQ(back.Members[1], expectB);
    EXPECT_EQ(back.Members[2], p.Members[2]);
    // Saving again gives the same bytes.
    EXPECT_EQ(WriteProjectText(back), text);
}

// The texts added later (number, firm, checker, phase) are written only when
// typed: a project without them keeps the bytes it had, empty texts included;
// with them they read back, the phase as its neutral identifier.
TEST(ProjectFile, LaterTextsOnlyWhenTyped) {
    TProject p = SampleProject();
    p.Info.Building.clear();
    const std::string old = WriteProjectText(p);
    EXPECT_NE(old.find("  \"project\": {\n    \"name\": \"Krovište dvorane\",\n    \"building\": \"\",\n"
                       "    \"client\": \"Grad Čakovec\",\n    \"author\": \"Ivo Ivić, dipl. ing.\",\n"
                       "    \"date\": \"prosinac 2026.\"\n  },\n"),
              std::string::npos)
        << old;

    p.Info.Number = "TD 12/26";
    p.Info.Checker = "Ana Anić, dipl. ing.";
    p.Info.Phase = "detailed";
    const std::string text = WriteProjectText(p);
    EXPECT_NE(text.find("    \"date\": \"prosinac 2026.\",\n    \"number\": \"TD 12/26\",\n"
                        "    \"checker\": \"Ana Anić, dipl. ing.\",\n    \"phase\": \"detailed\"\n  },"),
              std::string::npos)
        << text;
    EXPECT_EQ(ReadProjectText(text).Info, p.Info);
    TProjectInfo firmOnly;
    firmOnly.Firm = "Drvo d.o.o.";
    EXPECT_FALSE(firmOnly.Empty());
    EXPECT_EQ(PhaseName("main"), "glavni projekt");
    EXPECT_EQ(PhaseName("glavni projekt"), "");
}

// Both calls sit inside the try, so an error of reading and one of validation come back the same
// way. Input that is accepted yields the closing text, which matches no row and so fails the
// comparison.
std::string ErrorOf(const std::string& Json, bool Validate) {
    try {
        const TProject p = ReadProjectText(Json);
        if (Validate) ValidateProject(p);
    } catch (const EError& e) {
        return e.what();
    }
    return "(nema greške)";
}

TEST(ProjectFile, CaseFileAndEmptyProject) {
    TInputTexts t = DefaultInputTexts();
    t.Element = "Rog R3";
    const TProject one = ReadProjectText(WriteCaseText(t));
    EXPECT_TRUE(one.FromCase);
    EXPECT_TRUE(one.Info.Empty());
    ASSERT_EQ(one.Members.size(), 1u);
    EXPECT_EQ(one.Members[0], t);
    EXPECT_FALSE(IsProjectText(WriteCaseText(t)));
    EXPECT_FALSE(IsProjectText("[{}]"));
    EXPECT_FALSE(IsProjectText("{nije json"));
    // Only the top level tells, and of a repeated "format" its last value.
    EXPECT_FALSE(IsProjectText(R"({"project": {"members": []}, "b": 120})"));
    EXPECT_TRUE(IsProjectText(R"({"b": 120, "members": 5})"));
    EXPECT_FALSE(IsProjectText(R"({"format": "lamvera-project", "format": "lamvera-case"})"));
    EXPECT_TRUE(IsProjectText(R"({"format": "lamvera-case", "format": "lamvera-project"})"));
    EXPECT_FALSE(IsProjectText(R"({"format": "lamvera-project", "members": [{}, )"));

    // A project of no members has nothing to calculate: refused, also
    // without the "members" key.
    const std::string empty = R"({"format": "lamvera-project", "version": 1, "members": []})";
    EXPECT_TRUE(IsProjectText(empty));
    EXPECT_EQ(ErrorOf(empty, false), "Projekt nema elemenata.");
    EXPECT_EQ(ErrorOf(R"({"format": "lamvera-project", "project": {"name": "P"}})", false),
              "Projekt nema elemenata.");
}

TEST(ProjectFile, ErrorsNameTheMemberAndTheKey) {
    struct TRow {
        std::string Json;
        bool Validate;
        const char* Message;
    };
    const TRow rows[] = {
        {R"({"format":"lamvera-project","members":[{},{"element":"Greda G2","b":true}]})", false,
         "Element 2 (Greda G2): Ključ \"b\": očekuje se broj ili tekst broja"},
        {R"({"format":"lamvera-project","members":[{"element":"A"},{"bx":1}]})", false,
         "Element 2: Ključ \"bx\": nepoznat ključ"},
        {R"({"format":"lamvera-project","members":[{"element":"A"},{"element":"Stup","h":"x"}]})",
         true, "Element 2 (Stup): Ključ \"h\": Neispravan broj u polju: visina h"},
        {R"({"format":"lamvera-project","members":[{"element":"Rog","b":0}]})", true,
         "Element 1 (Rog): Dimenzije presjeka b i h moraju biti veće od nule."},
        {R"({"format":"lamvera-project","members":[7]})", false,
         "Element 1: element mora biti JSON objekt s ključevima polja."},
        {R"({"format":"lamvera-project","version":2,"members":[]})", false,
         "Ključ \"version\": projekt je spremljen novijom inačicom programa (inačica formata 2, "
         "ovaj program čita do 1)"},
        {R"({"format":"lamvera-project","project":{"name":3}})", false,
         "Ključ \"project.name\": očekuje se tekst"},
        {R"({"format":"lamvera-project","project":{"phase":"glavni projekt"},"members":[{}]})", false,
         "Ključ \"project.phase\": očekuje se \"preliminary\", \"main\", \"detailed\" ili prazan tekst"},
        {R"({"format":"lamvera-project","project":{"naziv":"x"}})", false,
         "Ključ \"project.naziv\": nepoznat ključ"},
        {R"({"format":"lamvera-project","members":{}})", false,
         "Ključ \"members\": očekuje se niz elemenata"},
        {R"({"format":"lamvera-project","extra":1})", false, "Ključ \"extra\": nepoznat ključ"},
        // Input that means two things: a key twice (in a member or in the
        // project's own objects), named with the line of its second
        // occurrence, and bytes after a NUL, which the parser would ignore.
        {"{\"format\":\"lamvera-project\",\n\"members\":[{},\n{\"b\":100,\n \"b\":120}]}", false,
         "Redak 4, ključ \"b\": zadan je više puta"},
        {"{\"format\":\"lamvera-project\",\"project\":{\"name\":\"A\",\"name\":\"B\"},\"members\":[{}]}",
         false, "Redak 1, ključ \"name\": zadan je više puta"},
        {"{\"members\":[{}],\n\"members\":[]}", false, "Redak 2, ključ \"members\": zadan je više puta"},
        {Bytes("{\"format\":\"lamvera-project\",\"members\":[{}]}\0{\"b\":1}"), false,
         "Datoteka projekta nije ispravan JSON (greška kod bajta 44)."},
        {"{\"format\":\"lamvera-project\",\"members\":[{}]} []", false,
         "Datoteka projekta nije ispravan JSON (greška kod bajta 45)."},
        // Keys alike in different objects are no repeat.
        {"{\"format\":\"lamvera-project\",\"members\":[{\"b\":100},{\"b\":120}]}", false, "(nema greške)"},
    };
    for (const TRow& r : rows) EXPECT_EQ(ErrorOf(r.Json, r.Validate), r.Message) << r.Json;
}

} // namespace

namespace {

// Connections beside the members: read, numbered and saved after them; a bad
// one is named by its position and element.
TEST(ProjectFile, ConnectionsAreElementsAfterTheMembers) {
    const std::string text = R"({"format": "lamvera-project", "members": [
        {"kind": "connection", "element": "S1", "fastener": "dowel", "d": 12},
        {"element": "G1"}]})";
    const TProject p = ReadProjectText(text);
    ASSERT_EQ(p.Members.size(), 1u);
    ASSERT_EQ(p.Connections.size(), 1u);
    EXPECT_EQ(p.Connections[0].Fastener, TFastener::Dowel);
    EXPECT_EQ(p.Connections[0].D, 12);
    const std::string saved = WriteProjectText(p);
    const TProject back = ReadProjectText(saved);
    ASSERT_EQ(back.Connections.size(), 1u);
    EXPECT_EQ(back.Connections[0].Element, "S1");
    EXPECT_EQ(back.Members[0], p.Members[0]);
    EXPECT_EQ(WriteProjectText(back), saved);
    EXPECT_LT(saved.find("\"G1\""), saved.find("\"S1\""));

    const TProject one = ReadProjectText(R"({"kind": "connection", "element": "S2"})");
    EXPECT_TRUE(one.FromCase);
    EXPECT_EQ(one.Connections.size(), 1u);
    EXPECT_TRUE(one.Members.empty());

    try {
        ReadProjectText(R"({"members": [{}, {"kind": "connection", "element": "S3", "d": -1}]})");
        ADD_FAILURE() << "a connection with d < 0 was read";
    } catch (const EError& e) {
        EXPECT_STREQ(e.what(), "Element 2 (S3): Ključ \"d\": promjer d mora biti veći od 0 i najviše 30 mm");
    }
}

} // namespace

namespace {

template <class TRead> std::string Outcome(const TRead& Read) {
    try {
        return Read();
    } catch (const EError& e) {
        return e.what();
    }
}

std::string ProjectText(const TProject& P) { return std::to_string(P.Members.size()) + " elemenata, " + WriteProjectText(P); }

std::string CasesText(const std::vector<TCase>& Cases, bool IsArray) {
    std::string s = IsArray ? "niz: " : "";
    for (const TCase& c : Cases) s += WriteCaseText(c.Texts);
    return s;
}

// A file parsed once for telling and reading gives what telling and then
// reading the text give: the same kind, project, cases and message.
TEST(ProjectFile, AnInputFileParsedOnceReadsAsItsTextDoes) {
    const std::string texts[] = {
        WriteProjectText(SampleProject()),
        R"({"format":"lamvera-project","members":[{"element":"A"},{"bx":1}]})",
        "{\"members\":[{}],\n\"members\":[]}",
        Bytes("{\"format\":\"lamvera-project\",\"members\":[{}]}\0{\"b\":1}"),
        R"({"format":"lamvera-project","members":[]})",
        R"({"format": "lamvera-case", "format": "lamvera-project", "members": [{}]})",
        R"({"format": "lamvera-project", "members": [{}, )",
        R"({"b": 1e400, "members": [{}]})",
        R"({"element": "G1", "loads": true, "q_duration": "stalno", "q_category": "E"})",
        "{\"b\": 100,\n\"b\": 120}",
        R"({"b": 120, "bx": 1})",
        Bytes("{\"b\": 120}\0"),
        R"({"kind": "connection", "d": 4})",
        "[{}, {\"members\": [{}]}]",
        "[{\"b\": 1,\n \"b\": 2}]",
        "7",
        "{nije json",
    };
    for (const std::string& t : texts) {
        TInputFile project(t);
        EXPECT_EQ(project.IsProject(), IsProjectText(t)) << t;
        EXPECT_EQ(project.IsConnection(), IsConnectionText(t)) << t;
        if (IsProjectText(t)) {
            EXPECT_EQ(Outcome([&] { return ProjectText(project.ReadProject()); }),
                      Outcome([&] { return ProjectText(ReadProjectText(t)); }))
                << t;
        }
        TInputFile cases(t);
        EXPECT_EQ(Outcome([&] {
                      bool isArray = false;
                      const std::vector<TCase> c = cases.ReadCases(isArray);
                      return CasesText(c, isArray);
                  }),
                  Outcome([&] {
                      bool isArray = false;
                      const std::vector<TCase> c = ReadCaseFile(t, isArray);
                      return CasesText(c, isArray);
                  }))
            << t;
    }
}

// A member read from the parsed project takes the imposed-load duration by
// the order of its keys, as the same object read as a case file does.
TEST(ProjectFile, AMemberKeepsTheOrderOfItsDurationKeys) {
    for (const char* member : {R"({"loads": true, "q_category": "E", "q_duration": "stalno"})",
                               R"({"loads": true, "q_duration": "stalno", "q_category": "E"})"}) {
        bool isArray = false;
        const TInputTexts asCase = ReadCaseFile(member, isArray).front().Texts;
        const TProject p =
            ReadProjectText(std::string(R"({"format":"lamvera-project","members":[)") + member + "]}");
        ASSERT_EQ(p.Members.size(), 1u);
        EXPECT_EQ(p.Members[0].QDuration, asCase.QDuration) << member;
    }
    // The two orders do differ: the category's own duration, or the one written after it.
    bool isArray = false;
    EXPECT_NE(ReadCaseFile(R"({"loads": true, "q_category": "E", "q_duration": "stalno"})", isArray)
                  .front().Texts.QDuration,
              ReadCaseFile(R"({"loads": true, "q_duration": "stalno", "q_category": "E"})", isArray)
                  .front().Texts.QDuration);
}

} // namespace
