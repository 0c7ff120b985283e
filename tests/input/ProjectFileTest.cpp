// Project files: a saved project reads back to the same cover texts and
// members, a case file is a project of one member, and a bad member is named
// by its position, its element and the key.
#include <gtest/gtest.h>

#include "calc/Error.h"
#include "input/ProjectFile.h"

namespace {

TProject SampleProject() {
    TProject p;
    p.Info = {"Krovište dvorane", "Sportska dvorana Čakovec", "Grad Čakovec", "Ivo Ivić, dipl. ing.",
              "prosinac 2026."};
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
    TInputTexts expectB = p.Members[1];
    expectB.Material = CustomMaterialItem;
    EXPECT_EQ(back.Members[0], p.Members[0]);
    EXPECT_EQ(back.Members[1], expectB);
    EXPECT_EQ(back.Members[2], p.Members[2]);
    // Saving again gives the same bytes.
    EXPECT_EQ(WriteProjectText(back), text);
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

    const std::string empty = R"({"format": "lamvera-project", "version": 1, "members": []})";
    EXPECT_TRUE(IsProjectText(empty));
    const TProject none = ReadProjectText(empty);
    EXPECT_TRUE(none.Members.empty());
    EXPECT_TRUE(ValidateProject(none).empty());
}

std::string ErrorOf(const std::string& Json, bool Validate) {
    try {
        const TProject p = ReadProjectText(Json);
        if (Validate) ValidateProject(p);
    } catch (const EError& e) {
        return e.what();
    }
    return "(nema greške)";
}

TEST(ProjectFile, ErrorsNameTheMemberAndTheKey) {
    struct TRow {
        const char* Json;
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
        {R"({"format":"lamvera-project","project":{"naziv":"x"}})", false,
         "Ključ \"project.naziv\": nepoznat ključ"},
        {R"({"format":"lamvera-project","members":{}})", false,
         "Ključ \"members\": očekuje se niz elemenata"},
        {R"({"format":"lamvera-project","extra":1})", false, "Ključ \"extra\": nepoznat ključ"},
    };
    for (const TRow& r : rows) EXPECT_EQ(ErrorOf(r.Json, r.Validate), r.Message) << r.Json;
}

} // namespace
