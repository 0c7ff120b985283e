// The characteristic reactions per support and action against reactions
// worked out by hand from statics (and the three-moment equation of a
// two-span beam).
#include "tests/ListLoads.h"
#include "calc/Reactions.h"
#include "CalcTestInput.h"
#include "CalcTestUtil.h"
#include "calc/MemberLoads.h"
#include "calc/SelfWeight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using namespace listload;




TTimberInput Beam(std::vector<TListLoad> Loads, double Span = 4) {
    TTimberInput in = BaseInput();
    in.Loads.On = true;
    in.Loads.Span = Span;
    in.Loads.LoadList = std::move(Loads);
    return in;
}

// The expected pairs of one action: per support, smallest and largest.
struct TPairs {
    std::string Key;
    std::vector<std::pair<double, double>> Supports;
};

void ExpectReactions(const TTimberInput& In, const std::vector<double>& X,
                     const std::vector<TPairs>& Want) {
    const TMemberReactions r = CharacteristicReactions(In);
    ASSERT_EQ(r.SupportX.size(), X.size());
    for (std::size_t i = 0; i < X.size(); ++i)
        EXPECT_NEAR(r.SupportX[i], X[i], 1e-12);
    ASSERT_EQ(r.Actions.size(), Want.size());
    for (std::size_t a = 0; a < Want.size(); ++a) {
        const TActionReactions& got = r.Actions[a];
        EXPECT_EQ(ReactionKey(got.Action), Want[a].Key);
        ASSERT_EQ(got.Min.size(), X.size());
        ASSERT_EQ(got.Max.size(), X.size());
        for (std::size_t i = 0; i < X.size(); ++i) {
            SCOPED_TRACE(Want[a].Key + ", support " + std::to_string(i + 1));
            EXPECT_NEAR(got.Min[i], Want[a].Supports[i].first, 1e-9);
            EXPECT_NEAR(got.Max[i], Want[a].Supports[i].second, 1e-9);
        }
    }
}

} // namespace

// L = 4 m, F = 10 kN at x = 1: R_1 = 10 · 3/4 = 7,5 and R_2 = 2,5; the same
// force as an imposed load gives 0 unloaded and those values loaded.
TEST(Reactions, SimpleBeamPointLoad) {
    ExpectReactions(Beam({Point(TListAction::G, 10, 1), Point(TListAction::Q, 10, 1)}), {0, 4},
                    {{"G", {{7.5, 7.5}, {2.5, 2.5}}}, {"Q_A", {{0, 7.5}, {0, 2.5}}}});
}

// L = 4 m with an overhang of 1 m on the right, x from the left support.
// G: q = 2 over all 5 m: R_2 · 4 = 2 · 5 · 2,5 → R_2 = 6,25, R_1 = 3,75.
// Q: q = 2 over all; on the span alone R = 4 each, on the overhang alone
// R_1 · 4 = -2 · 1 · 0,5 → R_1 = -0,25 (uplift), R_2 = 2,25.
// S: 4 kN at the overhang's tip: R_1 = -4 · 1 / 4 = -1, R_2 = 5.
TEST(Reactions, OverhangLiftsTheFarSupport) {
    TTimberInput in =
        Beam({Uniform(TListAction::G, 2), Uniform(TListAction::Q, 2), Point(TListAction::S, 4, 5)});
    in.Loads.OverhangRight = 1;
    const std::vector<TPairs> all = {{"G", {{3.75, 3.75}, {6.25, 6.25}}},
                                     {"Q_A", {{-0.25, 4}, {0, 6.25}}},
                                     {"S", {{-1, 0}, {0, 5}}}};
    ExpectReactions(in, {0, 4}, all);
    // The same from the input as the loads pass resolves it.
    ExpectReactions(ResolvedLoads(in), {0, 4}, all);
    // A variable load on the overhang alone (a partial load over it).
    in.Loads.LoadList = {Partial(TListAction::Q, 2, 2, 4, 5)};
    ExpectReactions(in, {0, 4}, {{"Q_A", {{-0.25, 0}, {0, 2.25}}}});
    // The same load as a left overhang mirrors it: the supports at 1 and 5 m.
    in.Loads.OverhangRight = 0;
    in.Loads.OverhangLeft = 1;
    in.Loads.LoadList = {Partial(TListAction::Q, 2, 2, 0, 1)};
    ExpectReactions(in, {1, 5}, {{"Q_A", {{0, 2.25}, {-0.25, 0}}}});
}

// Two spans of 4 m, q = 2 on span 1: M_2 · 2 · (4 + 4) = -2 · 4³ / 4 → M_2 =
// -2 kNm; R_1 = 4 - 2/4 = 3,5, R_3 = -2/4 = -0,5, R_2 = 8 - 3,5 + 0,5 = 5.
// A uniform Q of category B over both spans adds span 2's mirror image; a
// point load of category C on the middle support goes into it once.
TEST(Reactions, TwoSpanBeamPlacements) {
    TListLoad onSupport = Point(TListAction::Q, 10, 4);
    onSupport.Category = 2;
    TTimberInput in =
        Beam({Partial(TListAction::Q, 2, 2, 0, 4), Uniform(TListAction::Q, 2, 1), onSupport});
    in.Loads.System = SystemContinuous;
    in.Loads.Spans = {4, 4};
    ExpectReactions(in, {0, 4, 8},
                    {{"Q_A", {{0, 3.5}, {0, 5}, {-0.5, 0}}},
                     {"Q_B", {{-0.5, 3.5}, {0, 10}, {-0.5, 3.5}}},
                     {"Q_C", {{0, 0}, {0, 10}, {0, 0}}}});
}

// The wind apart as pressure (q > 0) and suction (q < 0, also the old key
// w_k): L = 4, q = 1,5 → R = 3; q = -0,5 - 0,25 → R = -1,5.
TEST(Reactions, WindPressureAndSuction) {
    TTimberInput in = Beam({Uniform(TListAction::W, 1.5), Uniform(TListAction::W, -0.5)});
    SetAction(in, ActW, -0.25);
    ExpectReactions(in, {0, 4}, {{"W", {{0, 3}, {0, 3}}}, {"W_suction", {{-1.5, 0}, {-1.5, 0}}}});
}

// Each load in its own direction on a pitched roof (g vertical, w normal to
// the roof: neither times cos α); the cantilever's fixed end takes it all;
// the self-weight (γ = 5 kN/m³ · 0,1 · 0,2 m = 0,1 kN/m) once, from the
// input or from the pass's input that holds it in g_k.
TEST(Reactions, PitchCantileverAndSelfWeight) {
    TTimberInput in = Beam({Uniform(TListAction::W, 1)}, 2);
    in.Loads.Pitch = 30;
    in.Loads.RoofNormal = true;
    in.Loads.System = SystemCantilever;
    in.Loads.SelfWeight = true;
    in.Loads.UnitWeight = 5;
    SetAction(in, ActG, 1);
    const std::vector<TPairs> want = {{"G", {{2.2, 2.2}}}, {"W", {{0, 2}}}};
    ExpectReactions(in, {0}, want);
    ExpectReactions(WithSelfWeight(in), {0}, want);
}

// The report's table: one row per support and action, an uplift named, the
// heading's column for it only where one occurs (the overhang's case above).
TEST(Reactions, ReportTable) {
    TTimberInput in = Beam({Uniform(TListAction::G, 2), Partial(TListAction::Q, 2, 2, 4, 5)});
    in.Loads.OverhangRight = 1;
    const TRun lifted = Calc(in);
    EXPECT_TRUE(HasLine(lifted.Lines, "RW|Ležaj\tx [m]\tDjelovanje\tR_{k,min} [kN]\tR_{k,max} "
                                      "[kN]\tNapomena"));
    EXPECT_TRUE(HasLine(lifted.Lines, "RW|ležaj 1\t0,00\tG - stalno\t3,75\t3,75\t-"));
    EXPECT_TRUE(HasLine(lifted.Lines, "RW|ležaj 1\t0,00\tQ - uporabno, kategorija A "
                                      "(stanovi)\t-0,25\t0,00\todizanje"));
    EXPECT_TRUE(HasLine(lifted.Lines, "RW|ležaj 2\t4,00\tQ - uporabno, kategorija A "
                                      "(stanovi)\t0,00\t2,25\t-"));
    // Its rows follow the heading up to the note: two actions at two supports.
    const auto head =
        std::find(lifted.Lines.begin(), lifted.Lines.end(),
                  "RW|Ležaj\tx [m]\tDjelovanje\tR_{k,min} [kN]\tR_{k,max} [kN]\tNapomena");
    ASSERT_NE(head, lifted.Lines.end());
    EXPECT_EQ(std::find_if(head + 1, lifted.Lines.end(),
                           [](const std::string& l) { return l.rfind("RW|", 0) != 0; }) -
                  head - 1,
              4);
    EXPECT_EQ(CountPrefix(lifted.Lines, "NT|Napomena: odizanje"), 1);

    const TRun simple = Calc(Beam({Point(TListAction::G, 10, 1)}));
    EXPECT_TRUE(
        HasLine(simple.Lines, "RW|Ležaj\tx [m]\tDjelovanje\tR_{k,min} [kN]\tR_{k,max} [kN]"));
    EXPECT_TRUE(HasLine(simple.Lines, "RW|ležaj 2\t4,00\tG - stalno\t2,50\t2,50"));
    EXPECT_EQ(CountPrefix(simple.Lines, "NT|Napomena: odizanje"), 0);
}

// A post of 3 m stands on its foot: each action's reaction there is its
// axial force turned, N_G = −20 and N_Q = −15 kN pressing down 20 and
// [0, 15] kN; the wind's suction pulling it up −4 kN at most (its pair
// [−4, 0]).
TEST(Reactions, PostStandsOnItsFoot) {
    TTimberInput in = Beam({});
    in.Loads.System = SystemPost;
    in.Loads.Span = 3;
    in.Loads.Actions[ActG].Axial = -20;
    in.Loads.Actions[ActQ].Axial = -15;
    in.Loads.Suction.Axial = 4;
    ExpectReactions(in, {3}, {{"G", {{20, 20}}}, {"Q_A", {{0, 15}}}, {"W_suction", {{-4, 0}}}});
}
