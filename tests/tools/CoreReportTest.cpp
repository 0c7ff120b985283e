// The core-only report printer against the window's own texts.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "calc/TimberCalc.h"
#include "tools/CoreReport.h"

namespace {

// Runs PrintCaseReports on JSON texts and compares its output, error text and return code with
// stored files or an earlier run. The code is 0 for the default case, 1 when a case fails its
// checks and 2 for bad input. The fixture pins the report's date, so the output can equal a stored
// file on any day.
std::string ReadData(const std::string& Name) {
    std::ifstream f(std::string(LAMVERA_TEST_DATA) + "/" + Name, std::ios::binary);
    EXPECT_TRUE(f.good()) << Name;
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class CoreReport : public ::testing::Test {
protected:
    void SetUp() override { SetReportDateText("16.12.2026"); }
    void TearDown() override { SetReportDateText(""); }
    int Print(const std::string& Json) {
        Out.clear();
        Err.clear();
        return PrintCaseReports(Json, Out, Err);
    }
    std::string Out;
    std::string Err;
};

TEST_F(CoreReport, DefaultExampleIsTheWindowsMemoAndList) {
    EXPECT_EQ(Print("{}"), 0);
    EXPECT_EQ(Err, "");
    EXPECT_EQ(Out, ReadData("default_memo.txt") + "\n" + ReadData("default_list.txt"));
}

TEST_F(CoreReport, ArrayGivesOneBlockPerCaseAndFailsWhenOneCaseFails) {
    ASSERT_EQ(Print("{}"), 0);
    // Kept as a copy, because the next Print clears Out.
    const std::string one = Out;
    EXPECT_EQ(Print(R"([{}, {"element": "G2", "m_yd": 60}])"), 1);
    ASSERT_EQ(Out.substr(0, one.size() + 1), one + "\n");
    // The search starts behind the first block, so a match must come from the second case.
    EXPECT_NE(Out.find("Element: G2\n", one.size()), std::string::npos);
    const std::string last = "      eta_max = 2,762   PRESJEK NE ZADOVOLJAVA\n";
    ASSERT_GT(Out.size(), last.size());
    EXPECT_EQ(Out.substr(Out.size() - last.size()), last);
}

TEST_F(CoreReport, BadInputPrintsNothingAndNamesTheCase) {
    const struct {
        const char* Json;
        const char* Message;
    } cases[] = {
        {R"({"b": "12x"})", "Neispravan broj u polju: širina b"},
        {R"([{}, {"b": "12x"}])", "Slučaj 2: Neispravan broj u polju: širina b"},
        {"{", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Print(c.Json), 2) << c.Json;
        // Holds for the array too: its first case is good, yet nothing of it may be printed.
        EXPECT_EQ(Out, "") << c.Json;
        EXPECT_FALSE(Err.empty()) << c.Json;
        if (*c.Message) {
            // With position 0, rfind can match only at the start, so further text may follow the
            // message.
            EXPECT_EQ(Err.rfind(c.Message, 0), 0u) << Err;
        }
    }
}

} // namespace
