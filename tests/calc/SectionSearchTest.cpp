// The text-free evaluation against the full calculation, and the catalogue
// search against a plain brute-force loop over the same sections that runs
// the full calculation with its report for each one.
#include "calc/SectionSearch.h"
#include "tests/calc/CalcTestInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace {
// Two utilisations count as equal only when identical to the last bit, with no tolerance, because
// the searches break ties on exact equality. NaN needs its own branch, since NaN == NaN is false
// and two runs that both give NaN would otherwise be reported as different.
bool SameEta(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Compares the checks by index, so their order must agree as well as their values. The ASSERT
// leaves only this helper when the counts differ, which keeps the loop inside both lists; the
// calling test carries on and has to look at HasFailure itself.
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

// Make is a plain function pointer, so the lambdas in the table may not capture anything. Each
// call builds a fresh input, and a test can overwrite the section without disturbing the next
// case.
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
    // The first candidate is taken whatever its result, so the default-constructed Best never
    // competes with a real section.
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
        // The rules apply in this order: a passing section beats a failing one; between two
        // failing ones the lower η wins and NaN loses to a number; then the smaller area, the
        // smaller h and the smaller b decide. For example 120 × 200 replaces 100 × 240 when both
        // pass: the areas are both 24 000 mm², and h = 200 is less than 240.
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
        // The catalogue is built once, from the case's own width, before the loop writes to in.B;
        // with KeepWidth on, the later writes therefore cannot change which sections are visited.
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
            // The ASSERT inside the helper does not end this test, so it stops here at the first
            // section that differs instead of repeating the failure for the rest of the catalogue.
            if (HasFailure()) return;
        }
    }
}

TEST_P(Search, ChoiceEqualsBruteForce) {
    // Twelve combinations for each case. A maxH of 0 stands for no limit, because LimitH is set
    // only for positive values.
    for (bool glulam : {false, true})
        for (bool keep : {false, true})
            for (double maxH : {0.0, 240.0, 700.0}) {
                TTimberInput in = GetParam().Make();
                // Only the flag changes; the strength values stay those of the case's material.
                // Both searches receive the same input, so the comparison holds for such a mixed
                // material too.
                in.Material.Glulam = glulam;
                in.B = 110; // not a catalogue width
                TSectionOptions opt;
                opt.KeepWidth = keep;
                opt.LimitH = maxH > 0;
                opt.MaxH = maxH;
                const TSectionSearch want = BruteForce(in, opt);
                const TSectionSearch got = SearchSection(in, opt);
                // The trace joins the three values without separators, for example falsetrue240
                // for solid timber, kept width and a limit of 240 mm.
                SCOPED_TRACE(testing::Message() << glulam << keep << maxH);
                ASSERT_EQ(got.Candidates, want.Candidates);
                EXPECT_EQ(got.Found, want.Found);
                EXPECT_EQ(got.Best.B, want.Best.B);
                EXPECT_EQ(got.Best.H, want.Best.H);
                EXPECT_TRUE(SameEta(got.Best.EtaMax, want.Best.EtaMax));
            }
}

// Runs every TEST_P of the fixture once per entry of the table. GoogleTest puts the name into the
// test's own name, so it has to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, Search, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Switching the glulam flag alone must change the catalogue from the solid sizes to the glulam
// ones. The counts pin the whole list: adding or removing a width or height means updating them.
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
    // No list length is passed here, so this also fixes the default of five entries.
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
    // A list length of 200 exceeds the 120 solid sections of the catalogue, so no passing section
    // is cut off and all those of 24 000 mm² must appear.
    TSectionSearch s = SearchSection(in, opt, 200);
    ASSERT_TRUE(s.Found);
    EXPECT_EQ(s.Best.B, 40);
    EXPECT_EQ(s.Best.H, 40);
    std::vector<std::pair<double, double>> area24k;
    for (const TSectionCandidate& c : s.Smallest)
        if (c.B * c.H == 24000) area24k.push_back({c.B, c.H});
    // The order matters as well as the content: equal areas are listed by rising h, 200, 240, 300.
    // Comparing the products exactly is sound because whole millimetres multiply without rounding.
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
    // Heights below the kept width are not tried, so b = 130 starts at 140, and the limit of 250
    // ends the range at 240.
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
    // The second way to an empty catalogue: with the width free again, a limit of 30 mm lies below
    // the smallest solid section, 40 × 40.
    opt.LimitH = true;
    opt.MaxH = 30;
    EXPECT_EQ(SearchSection(in, opt).Candidates, 0u);
}

TEST(SectionSearch, NonePassesNamesTheLeastUtilised) {
    TTimberInput in = BaseInput();
    // Far beyond any solid section: on 300 × 300 the axial force alone gives 5 000 000 / 90 000 =
    // 55,6 N/mm², against a characteristic compressive strength of 21 N/mm² for C24.
    in.Nd = -5000;
    in.Myd = 900;
    const TSectionSearch s = SearchSection(in, {});
    EXPECT_FALSE(s.Found);
    // Smallest lists passing sections only, so it stays empty here, while Best still names a
    // section.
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
    // A buckling length of 1 cm leaves the beam so stocky that k_crit stays 1, and dividing by it
    // changes nothing: both checks yield the same η. Replacing the governing check on an equal
    // value, not just on a larger one, would name the later check and fail below.
    in.Lef = 0.01;
    const TSectionSearch s = SearchSection(in, {});
    ASSERT_TRUE(s.Found);
    EXPECT_EQ(s.Best.Governing.Point, "5.1");
    EXPECT_EQ(s.Best.Governing.Title, "Savijanje M_y");
}
} // namespace

namespace {
// The search as it was before it stopped early: every section of the
// catalogue evaluated fully, then the choice. The fast search must give the
// same answer, the same lists and the same count.
TSectionCandidate Evaluated(TTimberInput In, TSectionCandidate C, bool WithGoverning) {
    // In is a copy, so the section set here stays local to this call.
    In.B = C.B;
    In.H = C.H;
    TTimberRes res;
    EvaluateTimber(In, res);
    C.EtaMax = res.EtaMax;
    C.Pass = SectionPasses(res);
    C.HasChecks = !res.Checks.empty();
    C.Combination = res.Loads.Governing;
    // Takes the first check whose η equals the maximum, hence the break. With a NaN maximum no
    // equality can match, so the first NaN check is taken instead.
    if (WithGoverning && C.HasChecks)
        for (const TCheck& k : res.Checks)
            if (std::isnan(res.EtaMax) ? std::isnan(k.Eta) : k.Eta == res.EtaMax) {
                C.Governing = k;
                break;
            }
    return C;
}

// Orders by area, then h, then b. Two different sections never compare equal, so the sorted order
// is unique and can be checked entry by entry.
bool SmallerArea(const TSectionCandidate& A, const TSectionCandidate& B) {
    if (A.B * A.H != B.B * B.H) return A.B * A.H < B.B * B.H;
    return A.H != B.H ? A.H < B.H : A.B < B.B;
}

// NaN sorts after every number. It has to be settled before the comparison with <, which is false
// both ways for NaN and would break the ordering that the sort requires. Two NaN or two equal
// values fall back to the area order.
bool LessUtilisedThan(const TSectionCandidate& A, const TSectionCandidate& B) {
    const bool nanA = std::isnan(A.EtaMax), nanB = std::isnan(B.EtaMax);
    if (nanA != nanB) return nanB;
    if (!nanA && A.EtaMax != B.EtaMax) return A.EtaMax < B.EtaMax;
    return SmallerArea(A, B);
}

TSectionSearch ExhaustiveSearch(const TTimberInput& In, const TSectionOptions& Opt,
                                std::size_t Keep) {
    TSectionSearch s;
    std::vector<TSectionCandidate> all = CatalogueSections(In, Opt);
    s.Candidates = all.size();
    // With nothing to try, Best stays default and both lists stay empty; the calls to front()
    // below rely on this return.
    if (all.empty()) return s;
    std::vector<TSectionCandidate> passing;
    for (TSectionCandidate& c : all) {
        c = Evaluated(In, c, false);
        if (c.Pass) passing.push_back(c);
    }
    s.Found = !passing.empty();
    std::sort(passing.begin(), passing.end(), SmallerArea);
    std::vector<TSectionCandidate> byEta = all;
    std::stable_sort(byEta.begin(), byEta.end(), LessUtilisedThan);
    // Chosen before the lists are cut to Keep, so a Keep of 0 still yields a Best. The section is
    // evaluated again because the first pass did not record its governing check.
    s.Best = Evaluated(In, s.Found ? passing.front() : byEta.front(), true);
    // The least utilised sections are listed only when none passes, so at most one of the two
    // lists has entries.
    if (!s.Found) {
        byEta.resize(std::min(Keep, byEta.size()));
        for (TSectionCandidate& c : byEta)
            s.LeastUtilised.push_back(Evaluated(In, c, true));
    }
    passing.resize(std::min(Keep, passing.size()));
    for (TSectionCandidate& c : passing)
        s.Smallest.push_back(Evaluated(In, c, true));
    return s;
}

void ExpectSameCandidate(const TSectionCandidate& A, const TSectionCandidate& B) {
    EXPECT_EQ(A.B, B.B);
    EXPECT_EQ(A.H, B.H);
    EXPECT_TRUE(SameEta(A.EtaMax, B.EtaMax));
    EXPECT_EQ(A.Pass, B.Pass);
    EXPECT_EQ(A.HasChecks, B.HasChecks);
    EXPECT_EQ(A.Combination, B.Combination);
    EXPECT_EQ(A.Governing.Point, B.Governing.Point);
    EXPECT_EQ(A.Governing.Title, B.Governing.Title);
    EXPECT_TRUE(SameEta(A.Governing.Eta, B.Governing.Eta));
    EXPECT_EQ(A.Governing.Fire, B.Governing.Fire);
}

// The ASSERT on the sizes protects the indexing of B below.
void ExpectSameList(const std::vector<TSectionCandidate>& A,
                    const std::vector<TSectionCandidate>& B) {
    ASSERT_EQ(A.size(), B.size());
    for (std::size_t i = 0; i < A.size(); ++i)
        ExpectSameCandidate(A[i], B[i]);
}

// A random case of every kind: typed actions or loads (one to four actions,
// wind pressure or suction, roof category), stability, bearing and fire on
// or off, loads from small to far too large, and the search options.
TTimberInput RandomCase(std::mt19937& Rng, TSectionOptions& Opt, std::size_t& Keep) {
    // All random values come from the one generator in sequence, so adding, removing or moving a
    // draw changes every case after it. A pick that fails also skips the draws of its value.
    std::uniform_real_distribution<double> u(0, 1);
    const auto pick = [&](double P) { return u(Rng) < P; };
    // One scale for the whole case moves it between lightly loaded and hopeless: N_d lies between
    // -200 and 100 kN times the scale, so -1000 to 500 kN at a scale of 5.
    const double scale = std::array<double, 4>{0.1, 1, 5, 50}[Rng() % 4];
    TTimberInput in = BaseInput();
    in.Material = Materials[Rng() % MaterialCount];
    in.GammaM = in.Material.Glulam ? 1.25 : 1.3;
    in.ServiceClass = 1 + static_cast<int>(Rng() % 3);
    in.B = std::array<double, 4>{100, 110, 160, 200}[Rng() % 4];
    in.Nd = pick(0.6) ? scale * (u(Rng) * 300 - 200) : 0;
    in.Myd = pick(0.8) ? scale * u(Rng) * 60 : 0;
    in.Vzd = pick(0.7) ? scale * u(Rng) * 40 : 0;
    in.Td = pick(0.2) ? scale * u(Rng) : 0;
    in.Ft90Force = pick(0.1) ? u(Rng) * 5 : 0;
    in.CheckBuckling = pick(0.5);
    in.Lcy = in.Lcz = 1 + u(Rng) * 5;
    in.CheckLTB = pick(0.5);
    in.Lef = 1 + u(Rng) * 8;
    in.CheckBearing = pick(0.3);
    in.Fc90Force = scale * u(Rng) * 40;
    in.BearingL = 50 + u(Rng) * 150;
    in.CheckFire = pick(0.3);
    in.FireTime = std::array<double, 3>{15, 30, 60}[Rng() % 3];
    in.FireSides = pick(0.5) ? 3 : 4;
    in.Loads.On = pick(0.6);
    in.Loads.Span = 2 + u(Rng) * 10;
    in.Loads.QCategory = static_cast<int>(Rng() % ImposedCategoryCount);
    in.Loads.LefUplift = 1 + u(Rng) * 8;
    SetAction(in, ActG, scale * (0.2 + u(Rng) * 3), pick(0.3) ? -scale * u(Rng) * 20 : 0);
    for (int a = ActQ; a < ActionCount; ++a)
        if (pick(0.6)) SetAction(in, a, scale * u(Rng) * 4, pick(0.2) ? -scale * u(Rng) * 10 : 0);
    // Comes after the loop so that the suction replaces any wind value set there.
    if (pick(0.2)) SetAction(in, ActW, -scale * u(Rng) * 3); // suction
    Opt = {};
    Opt.KeepWidth = pick(0.2);
    Opt.LimitH = pick(0.2);
    // Drawn even when LimitH is off, in which case both searches have to ignore it.
    Opt.MaxH = 200 + u(Rng) * 1000;
    // A Keep of 0 covers empty lists, and 8 a length other than the default.
    Keep = std::array<std::size_t, 4>{0, 1, 5, 8}[Rng() % 4];
    return in;
}

// Whether the search found a section, after comparing it with trying every section.
bool ExpectSameAsExhaustive(const TTimberInput& In, const TSectionOptions& Opt, std::size_t Keep) {
    const TSectionSearch want = ExhaustiveSearch(In, Opt, Keep);
    const TSectionSearch got = SearchSection(In, Opt, Keep);
    EXPECT_EQ(got.Candidates, want.Candidates);
    EXPECT_EQ(got.Found, want.Found);
    // Best means something only if there was a section to try; differing counts have already been
    // reported above.
    if (want.Candidates > 0 && got.Candidates == want.Candidates)
        ExpectSameCandidate(got.Best, want.Best);
    ExpectSameList(got.Smallest, want.Smallest);
    ExpectSameList(got.LeastUtilised, want.LeastUtilised);
    return want.Found;
}

TEST(SectionSearch, EqualsTheExhaustiveSearch) {
    // The fixed seed makes a failing case repeatable by its number with the same standard library;
    // the distribution's exact values may differ between libraries.
    std::mt19937 rng(22);
    int found = 0, loads = 0;
    for (int k = 0; k < 300; ++k) {
        TSectionOptions opt;
        std::size_t keep = 0;
        const TTimberInput in = RandomCase(rng, opt, keep);
        SCOPED_TRACE(testing::Message() << "case " << k);
        found += ExpectSameAsExhaustive(in, opt, keep);
        if (HasFailure()) return;
        loads += in.Loads.On;
    }
    // The cases cover both outcomes and both modes.
    EXPECT_GT(found, 50);
    EXPECT_LT(found, 250);
    // With a chance of 0,6 per case about 180 of the 300 are expected in the loads mode, so the
    // bound leaves a wide margin.
    EXPECT_GT(loads, 100);
}

// The cantilever and the continuous beam: the search reuses the forces of
// every placement and position for each section, and finds what trying
// every section finds.
TEST(SectionSearch, EqualsTheExhaustiveSearchBeyondTheSimpleBeam) {
    std::mt19937 rng(24);
    std::uniform_real_distribution<double> u(0, 1);
    int found = 0;
    for (int k = 0; k < 8; ++k) {
        TSectionOptions opt;
        std::size_t keep = 0;
        TTimberInput in = RandomCase(rng, opt, keep);
        opt.KeepWidth = true; // a column of the catalogue keeps the exhaustive search short
        in.Loads.On = true;
        // Cases 0 and 4 are cantilevers, the other six continuous beams. These settings overwrite
        // what RandomCase chose, so they must follow it.
        in.Loads.System = k % 4 == 0 ? SystemCantilever : SystemContinuous;
        in.Loads.Span = 1 + u(rng) * 2;
        in.Loads.Spans.clear();
        // The number of spans, two to four, is drawn once when the loop starts; each span is then
        // 2 to 6 m long.
        for (std::size_t n = 2 + rng() % 3; n > 0; --n) in.Loads.Spans.push_back(2 + u(rng) * 4);
        SCOPED_TRACE(testing::Message() << "case " << k);
        found += ExpectSameAsExhaustive(in, opt, keep);
        if (HasFailure()) return;
    }
    // At least one case must have a passing section, or the comparison would cover only the least
    // utilised lists.
    EXPECT_GT(found, 0);
}

// Posts 0,35 m and 0,45 m from the supports of a simple glulam beam: each
// lies within h of the bearing's edge (0,30 and 0,40 m away) only for the
// deeper sections, whose shear beside the support leaves it out. The
// search's cases of one section serve the next only where that holds alike.
TEST(SectionSearch, EqualsTheExhaustiveSearchWithPointLoadsNearTheSupports) {
    TTimberInput in = BaseInput();
    in.Material = Materials[11]; // GL24c
    in.GammaM = 1.25;
    in.B = 100;
    in.Loads.On = true;
    in.Loads.Span = 4;
    const auto point = [](TListAction A, double F, double X) {
        TListLoad l;
        l.Action = A;
        l.Kind = TListKind::Point;
        l.F = F;
        l.X = X;
        return l;
    };
    // The third load at x = 3,55 m is 0,45 m from the right support at 4 m. A depth of 0,28 m
    // counts every load in the shear; 0,32 m leaves out the left ones (0,30 m from the edge) but
    // keeps the right one (0,40 m); 0,44 m leaves out all three. Forces carried over from one
    // depth to another across these limits would give a different η.
    in.Loads.LoadList = {point(TListAction::G, 40, 0.35), point(TListAction::Q, 30, 0.35),
                         point(TListAction::G, 35, 3.55)};
    TSectionOptions opt;
    opt.KeepWidth = true;
    // Also requires that a section passes, so the list of smallest sections is compared with real
    // entries.
    EXPECT_TRUE(ExpectSameAsExhaustive(in, opt, 5));
}
} // namespace
