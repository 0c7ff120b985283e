// Whole reports compared line by line with reviewed fixtures, one file per case
// (one report line per file line).
#include "calc/TimberCalc.h"
#include "tests/calc/CalcTestInput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
// Runs each listed input through CalculateTimber and compares the report with a stored text file,
// line for line. Inputs are built by functions, so a case starts from fresh defaults and states
// just its changes. The name becomes the test's suffix and has to be unique, in letters, digits or
// underscores. SetUp fixes the report's date before the calculation, since a stored file cannot
// follow the calendar.
struct TFixtureCase {
    const char* Name;
    const char* File;
    TTimberInput (*Make)();
};

// clang-format off
const TFixtureCase FixtureCases[] = {
    {"Tension", "a_tension.txt",
     [] { auto in = BaseInput(); in.Nd = 50; return in; }},
    {"TensionTorsionShear", "b_tension_torsion_shear.txt",
     [] { auto in = BaseInput(); in.Nd = 50; in.Td = 1; in.Vzd = 10; return in; }},
    {"NoAction", "c_no_action.txt",
     [] { auto in = BaseInput(); in.B = 80; in.H = 120; in.Material = Materials[2]; return in; }},
    {"CompressionBendingStability", "d_compression_bending_stability.txt",
     [] { auto in = BaseInput(); in.Nd = -50; in.Myd = 5; in.Vzd = 10;
          in.CheckBuckling = true; in.CheckLTB = true; in.Lef = 10; return in; }},
    {"TensionBending", "e_tension_bending.txt",
     [] { auto in = BaseInput(); in.Nd = 50; in.Myd = 10; return in; }},
    {"OneAxisStocky", "f_one_axis_stocky.txt",
     [] { auto in = BaseInput(); in.Material = Materials[10]; in.B = 80; in.H = 400;
          in.Nd = -100; in.Myd = 20; in.Ft90Force = 3; in.Lt90 = 100;
          in.CheckBuckling = true; in.CheckLTB = true; in.Lcy = 2.0; in.Lcz = 1.5; in.Lef = 20;
          return in; }},
    {"DefaultExample", "g_default_example.txt", DefaultExampleInput},
};
// clang-format on

std::vector<std::string> ReadFixture(const std::string& File) {
    // Binary mode hands over the bytes as stored, so a file saved with CRLF endings would leave a
    // carriage return on its lines and fail on every platform. A failed open does not stop here:
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    std::ifstream f(std::string(CALC_FIXTURE_DIR) + "/" + File, std::ios::binary);
    EXPECT_TRUE(f.good()) << "cannot open fixture " << File;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(f, line))
        lines.push_back(line);
    return lines;
}

class ReportFixture : public testing::TestWithParam<TFixtureCase> {
protected:
    void SetUp() override { SetReportDateText("16.12.2026."); }
    void TearDown() override { SetReportDateText(""); }
};

TEST_P(ReportFixture, MatchesLineByLine) {
    const TFixtureCase& c = GetParam();
    TTimberRes res;
    TReport lines;
    CalculateTimber(c.Make(), res, lines);
    const std::vector<std::string> want = ReadFixture(c.File);
    // The shared length is compared before the counts, so a line inserted in the middle is
    // reported where it happens, not just as a wrong total.
    const std::size_t n = std::min(lines.size(), want.size());
    for (std::size_t i = 0; i < n; ++i)
        ASSERT_EQ(lines[i], want[i]) << c.File << ": first difference at line " << i + 1;
    ASSERT_EQ(lines.size(), want.size()) << c.File << ": line count differs";
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportFixture, testing::ValuesIn(FixtureCases),
                         [](const auto& info) { return std::string(info.param.Name); });
} // namespace
