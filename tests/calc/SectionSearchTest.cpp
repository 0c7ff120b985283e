// The text-free evaluation against the full calculation, and the catalogue
// search against a plain brute-force loop over the same sections that runs
// the full calculation with its report for each one.
#include "calc/SectionSearch.h"
#include "tests/calc/CalcTestInput.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
bool SameEta(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

void ExpectSameResult(const TTimberRes& A, const TTimberRes& B) {
    ASSERT_EQ(A.Checks.size(), B.Checks.size());
    for (std::size_t i = 0; i < A.Checks.size(); ++i) {
        EXPECT_EQ(A.Checks[i].Point, B.Checks[i].Point);
        EXPECT_EQ(A.Checks[i].Title, B.Checks[i].Title);
        EXPECT_EQ(A.Checks[i].Clause, B.Checks[i].Clause);
        EXPECT_TRUE(SameEta(A.Checks[i].Eta, B.Checks[i].Eta)) << i;
        EXPECT_EQ(A.Checks[i].Figure, B.Checks[i].Figure);
    }
    EXPECT_TRUE(SameEta(A.EtaMax, B.EtaMax));
    EXPECT_EQ(A.KcY, B.KcY);
    EXPECT_EQ(A.KcZ, B.KcZ);
    EXPECT_EQ(A.KCrit, B.KCrit);
    EXPECT_EQ(A.SigmaMyd, B.SigmaMyd);
    EXPECT_EQ(A.TauTord, B.TauTord);
}

struct TCase {
    const char* Name;
    TTimberInput (*Make)();
};

// clang-format off
const TCase Cases[] = {
    {"DefaultExample", DefaultExampleInput},
    {"TensionBendingTorsionShear",
     [] { auto in = BaseInput(); in.Nd = 80; in.Myd = 15; in.Vzd = 20; in.Td = 1.5;
          in.Ft90Force = 2; in.Lt90 = 150; return in; }},
    {"SlenderColumnWithLtb",
     [] { auto in = BaseInput(); in.Nd = -120; in.Myd = 8; in.CheckBuckling = true;
          in.CheckLTB = true; in.Lcy = 4.5; in.Lcz = 4.5; in.Lef = 6; return in; }},
    {"GlulamBeam",
     [] { auto in = BaseInput(); in.Material = Materials[11]; in.GammaM = 1.25;
          in.Myd = 250; in.Vzd = 90; in.CheckLTB = true; in.Lef = 8; return in; }},
    {"NothingPasses",
     [] { auto in = BaseInput(); in.Nd = -5000; in.Myd = 900; return in; }},
    {"NoAction", BaseInput},
};
// clang-format on

// The choice made the plain way: every section through the full calculation.
TSectionSearch BruteForce(const TTimberInput& Input, const TSectionOptions& Opt) {
    TSectionSearch s;
    bool haveBest = false;
    for (TSectionCandidate c : CatalogueSections(Input, Opt)) {
        TTimberInput in = Input;
        in.B = c.B;
        in.H = c.H;
        TTimberRes res;
        TReport lines;
        CalculateTimber(in, res, lines);
        c.EtaMax = res.EtaMax;
        c.Pass = Passes(res.EtaMax);
        ++s.Candidates;
        const double area = c.B * c.H, bestArea = s.Best.B * s.Best.H;
        bool better;
        if (!haveBest)
            better = true;
        else if (c.Pass != s.Best.Pass)
            better = c.Pass;
        else if (!c.Pass && !SameEta(c.EtaMax, s.Best.EtaMax))
            better = std::isnan(s.Best.EtaMax) || c.EtaMax < s.Best.EtaMax;
        else if (area != bestArea)
            better = area < bestArea;
        else if (c.H != s.Best.H)
            better = c.H < s.Best.H;
        else
            better = c.B < s.Best.B;
        if (better) s.Best = c;
        haveBest = true;
        if (c.Pass) s.Found = true;
    }
    return s;
}

class Search : public testing::TestWithParam<TCase> {};

TEST_P(Search, EvaluationEqualsTheFullCalculation) {
    for (bool keep : {false, true}) {
        TTimberInput in = GetParam().Make();
        TSectionOptions opt;
        opt.KeepWidth = keep;
        for (const TSectionCandidate& c : CatalogueSections(in, opt)) {
            in.B = c.B;
            in.H = c.H;
            TTimberRes full, fast;
            TReport lines;
            CalculateTimber(in, full, lines);
            EvaluateTimber(in, fast);
            ExpectSameResult(full, fast);
            if (HasFailure()) return;
        }
    }
}

TEST_P(Search, ChoiceEqualsBruteForce) {
    for (bool glulam : {false, true})
        for (bool keep : {false, true})
            for (double maxH : {0.0, 240.0, 700.0}) {
                TTimberInput in = GetParam().Make();
                in.Material.Glulam = glulam;
                in.B = 110; // not a catalogue width
                TSectionOptions opt;
                opt.KeepWidth = keep;
                opt.LimitH = maxH > 0;
                opt.MaxH = maxH;
                const TSectionSearch want = BruteForce(in, opt);
                const TSectionSearch got = SearchSection(in, opt);
                SCOPED_TRACE(testing::Message() << glulam << keep << maxH);
                ASSERT_EQ(got.Candidates, want.Candidates);
                EXPECT_EQ(got.Found, want.Found);
                EXPECT_EQ(got.Best.B, want.Best.B);
                EXPECT_EQ(got.Best.H, want.Best.H);
                EXPECT_TRUE(SameEta(got.Best.EtaMax, want.Best.EtaMax));
            }
}

INSTANTIATE_TEST_SUITE_P(Cases, Search, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SectionSearch, CatalogueSizes) {
    TTimberInput in = BaseInput();
    EXPECT_EQ(CatalogueSections(in, {}).size(), 120u);
    in.Material.Glulam = true;
    EXPECT_EQ(CatalogueSections(in, {}).size(), 551u);
    EXPECT_EQ(CatalogueHeights(true).front(), 120);
    EXPECT_EQ(CatalogueHeights(true).back(), 2000);
}

// The window's default example: 100 × 280 mm governed by expression 6.24.
TEST(SectionSearch, DefaultExample) {
    const TSectionSearch s = SearchSection(DefaultExampleInput(), {});
    ASSERT_TRUE(s.Found);
    EXPECT_EQ(s.Best.B, 100);
    EXPECT_EQ(s.Best.H, 280);
    EXPECT_NEAR(s.Best.EtaMax, 0.9208, 5e-5);
    EXPECT_EQ(s.Best.Governing.Point, "5.7");
    EXPECT_EQ(s.Best.Governing.Clause, "6.3.2 (6.24)");
    ASSERT_EQ(s.Smallest.size(), 5u);
    EXPECT_EQ(s.Smallest[0].B, 100);
    for (std::size_t i = 1; i < s.Smallest.size(); ++i)
        EXPECT_LE(s.Smallest[i - 1].B * s.Smallest[i - 1].H, s.Smallest[i].B * s.Smallest[i].H);
}

// Equal areas: 100 × 240 = 120 × 200 = 80 × 300 = 24 000 mm²; the smaller h wins.
TEST(SectionSearch, EqualAreaTakesTheSmallerHeight) {
    TTimberInput in = BaseInput();
    in.Myd = 1e-9; // every section passes; η_max grows as the section shrinks
    TSectionOptions opt;
    opt.LimitH = true;
    opt.MaxH = 300;
    TSectionSearch s = SearchSection(in, opt, 200);
    ASSERT_TRUE(s.Found);
    EXPECT_EQ(s.Best.B, 40);
    EXPECT_EQ(s.Best.H, 40);
    std::vector<std::pair<double, double>> area24k;
    for (const TSectionCandidate& c : s.Smallest)
        if (c.B * c.H == 24000) area24k.push_back({c.B, c.H});
    const std::vector<std::pair<double, double>> want = {{120, 200}, {100, 240}, {80, 300}};
    EXPECT_EQ(area24k, want);
}

TEST(SectionSearch, KeepWidthOffTheListAndMaxHeight) {
    TTimberInput in = DefaultExampleInput();
    in.B = 130;
    TSectionOptions opt;
    opt.KeepWidth = true;
    opt.LimitH = true;
    opt.MaxH = 250;
    const TSectionSearch s = SearchSection(in, opt);
    EXPECT_EQ(s.Candidates, 6u); // h = 140 … 240
    ASSERT_TRUE(s.Found);
    EXPECT_EQ(s.Best.B, 130);
    for (const TSectionCandidate& c : s.Smallest) {
        EXPECT_EQ(c.B, 130);
        EXPECT_LE(c.H, 250);
    }
}

TEST(SectionSearch, NoSectionToTry) {
    TTimberInput in = BaseInput();
    in.B = 400; // kept, but no solid height reaches it
    TSectionOptions opt;
    opt.KeepWidth = true;
    EXPECT_EQ(SearchSection(in, opt).Candidates, 0u);
    opt.KeepWidth = false;
    opt.LimitH = true;
    opt.MaxH = 30;
    EXPECT_EQ(SearchSection(in, opt).Candidates, 0u);
}

TEST(SectionSearch, NonePassesNamesTheLeastUtilised) {
    TTimberInput in = BaseInput();
    in.Nd = -5000;
    in.Myd = 900;
    const TSectionSearch s = SearchSection(in, {});
    EXPECT_FALSE(s.Found);
    EXPECT_TRUE(s.Smallest.empty());
    EXPECT_EQ(s.Best.B, 300);
    EXPECT_EQ(s.Best.H, 300);
    EXPECT_GT(s.Best.EtaMax, 1);
    EXPECT_EQ(s.Best.Governing.Eta, s.Best.EtaMax);
}
} // namespace

namespace {
// Bending and lateral-torsional buckling with k_crit = 1 have equal η: the
// first in report order governs.
TEST(SectionSearch, GoverningIsTheFirstOfEqualUtilisations) {
    TTimberInput in = BaseInput();
    in.Myd = 5;
    in.CheckLTB = true;
    in.Lef = 0.01;
    const TSectionSearch s = SearchSection(in, {});
    ASSERT_TRUE(s.Found);
    EXPECT_EQ(s.Best.Governing.Point, "5.1");
    EXPECT_EQ(s.Best.Governing.Title, "Savijanje M_y");
}
} // namespace
