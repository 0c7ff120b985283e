// Loads taken from the supports of other members of a project: the values
// passed are the source's characteristic reactions per action, a change of
// the source reaches the receiver, and every bad reference is refused with
// both members named.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "calc/Error.h"
#include "calc/MemberLoads.h"
#include "calc/Reactions.h"
#include "input/LoadList.h"
#include "input/LoadTransfer.h"
#include "input/ProjectFile.h"

namespace {

// The purlin P1 on the posts S1, S2 (two purlins on each: factor 2), the
// purlin's reactions on the girder N1 at 1,0 and 5,0 m, the girder on the
// posts S3, S4 and on the sills T1, T2.
TProject Chain() {
    std::ifstream f(LAMVERA_TRANSFER_PROJECT, std::ios::binary);
    return ReadProjectText(std::string(std::istreambuf_iterator<char>(f), {}));
}

std::size_t Named(const std::vector<TTimberInput>& Inputs, const std::string& Name) {
    for (std::size_t i = 0; i < Inputs.size(); ++i)
        if (Inputs[i].Element == Name) return i;
    ADD_FAILURE() << Name;
    return 0;
}

std::string Message(const TProject& P) {
    try {
        ValidateProject(P);
    } catch (const EError& e) {
        return e.what();
    }
    return "(no refusal)";
}

// The load of the action Key (ReactionKey) taken from Source's Support.
const TListLoad* Taken(const TTimberInput& In, const std::string& Source, int Support,
                       const std::string& Key) {
    for (const TListLoad& l : In.Loads.LoadList) {
        if (l.From != Source || l.Support != Support) continue;
        const bool suction = l.Action == TListAction::W && (l.Kind == TListKind::Axial ? l.N > 0 : l.F < 0);
        if ((suction ? std::string("W_suction") : ReactionKey(LoadSlot(l))) == Key) return &l;
    }
    return nullptr;
}

TEST(LoadTransfer, EveryValuePassedIsTheSourcesReactionPerAction) {
    const std::vector<TTimberInput> in = ValidateProject(Chain());
    // The purlin by hand: g_k 0,8 + 0,12 · 0,20 · 4,12 = 0,89888 kN/m (C24:
    // ρ_mean 420 kg/m³ · 9,81), L = 4,0 m: G 1,79776; s 2,4: S 4,8; w -0,9:
    // suction -1,8; Q_H 1,0 kN at midspan: 0,5 kN at each support.
    const std::size_t p1 = Named(in, "P1"), n1 = Named(in, "N1"), s1 = Named(in, "S1");
    const TMemberReactions r = CharacteristicReactions(in[p1]);
    ASSERT_EQ(r.Actions.size(), 4u);
    const struct {
        const char* Key;
        double Reaction;
    } hand[] = {{"G", 1.79776}, {"Q_H", 0.5}, {"S", 4.8}, {"W_suction", -1.8}};
    for (const auto& h : hand) {
        SCOPED_TRACE(h.Key);
        const TActionReactions* a = nullptr;
        for (const TActionReactions& x : r.Actions)
            if (ReactionKey(x.Action) == h.Key) a = &x;
        ASSERT_NE(a, nullptr);
        EXPECT_NEAR(PassedReaction(*a, 0), h.Reaction, 1e-4);
        for (const int support : {1, 2}) {
            // Downwards on the girder, two purlins: F = 2 · R at its x.
            const TListLoad* f = Taken(in[n1], "P1", support, h.Key);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->Kind, TListKind::Point);
            EXPECT_DOUBLE_EQ(f->F, 2 * PassedReaction(*a, static_cast<std::size_t>(support - 1)));
            EXPECT_DOUBLE_EQ(f->X, support == 1 ? 1.0 : 5.0);
        }
        // On the post the compression N = -2 · R (the suction's a tension).
        const TListLoad* n = Taken(in[s1], "P1", 1, h.Key);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->Kind, TListKind::Axial);
        EXPECT_DOUBLE_EQ(n->N, -2 * PassedReaction(*a, 0));
    }
    // One level further down: the sill's load is the girder's reaction.
    const TMemberReactions g = CharacteristicReactions(in[n1]);
    const std::size_t t2 = Named(in, "T2");
    for (const TActionReactions& a : g.Actions) {
        const TListLoad* f = Taken(in[t2], "N1", 2, ReactionKey(a.Action));
        ASSERT_NE(f, nullptr) << ReactionKey(a.Action);
        EXPECT_DOUBLE_EQ(f->F, PassedReaction(a, 1));
    }
    // And what the girder passes holds the purlin's: G of the girder's own
    // weight plus half of 2 · 2 · 1,79776.
    EXPECT_NEAR(PassedReaction(g.Actions.front(), 0), 2 * 1.79776 + 3 * 0.14 * 0.36 * 4.1202, 1e-3);
}

// The wind's suction on the purlin lifts the post: a tension of the wind's
// uplift combination, γ_G,inf · G + γ_Q · W = 1,0 · (-3,59552) + 1,5 · 3,6
// = 1,80448 kN, not a pressure that would come with 1,35 · G.
TEST(LoadTransfer, TheSuctionOfTheSourceLiftsThePost) {
    const std::vector<TTimberInput> in = ValidateProject(Chain());
    TTimberRes res;
    EvaluateTimber(in.at(Named(in, "S1")), res);
    int uplift = 0;
    for (const TCombination& c : res.Loads.Combinations) {
        if (!c.Uplift) continue;
        ++uplift;
        EXPECT_NEAR(c.Nd, 1.80448, 1e-4);
    }
    EXPECT_EQ(uplift, 1);
    for (const TCombination& c : res.Loads.Combinations) {
        if (!c.Uplift) {
            EXPECT_LT(c.Nd, 0); // every other one compresses it
        }
    }
}

TEST(LoadTransfer, TheSourcesSnowReachesTheGirdersCheck) {
    TProject p = Chain();
    const auto eta = [](const TProject& P) {
        const std::vector<TTimberInput> in = ValidateProject(P);
        TTimberRes res;
        EvaluateTimber(in.at(Named(in, "N1")), res);
        return res.EtaMax;
    };
    const double before = eta(p);
    p.Members.at(0).LoadRows.at(0).Q = "3,6"; // the purlin's snow 2,4 → 3,6 kN/m
    const double after = eta(p);
    EXPECT_GT(after, before * 1.2);
}

TEST(LoadTransfer, BadReferencesAreRefusedNamingBothMembers) {
    struct TCase {
        const char* Name;
        void (*Change)(TProject&);
        const char* Message;
    };
    const TCase cases[] = {
        {"cycle", [](TProject& P) { P.Members[0].LoadRows.push_back({"", "", "reaction", "", "", "", "", "", "", "2", "", "", "", false, "T1", "1", "", false}); },
         "Elementi preuzimaju opterećenja jedan s drugoga u krug: \"P1\" ← \"T1\" ← \"N1\" ← \"P1\" "
         "(svaki element preuzima opterećenje s ležaja sljedećeg)."},
        {"missing source", [](TProject& P) { P.Members[3].LoadRows[1].From = "P9"; },
         "Element 4 (N1): opterećenje se preuzima s ležaja elementa \"P9\", a elementa te oznake u projektu nema."},
        {"removed source", [](TProject& P) { P.Members.erase(P.Members.begin()); },
         "Element 1 (S1): opterećenje se preuzima s ležaja elementa \"P1\", a elementa te oznake u projektu nema."},
        {"missing support", [](TProject& P) { P.Members[6].LoadRows[0].Support = "3"; },
         "Element 7 (T1): Opterećenje 1, ključ \"support\": element \"N1\" nema ležaj 3 (ležajeva: 2)."},
        {"two of one name", [](TProject& P) { P.Members[5].Element = "S3"; },
         "Elementi 5 i 6 imaju istu oznaku \"S3\": u projektu u kojem se opterećenja preuzimaju s ležajeva "
         "drugih elemenata oznake elemenata moraju biti različite."},
        {"itself", [](TProject& P) { P.Members[6].LoadRows[0].From = "T1"; },
         "Element 7 (T1): element ne može preuzeti opterećenje sa svojeg ležaja (\"T1\")."},
        {"source without loads", [](TProject& P) { P.Members[0].Loads = false; },
         "Element 2 (S1): opterećenje se preuzima s ležaja elementa \"P1\", koji nije proračunat s "
         "djelovanjima iz opterećenja i nema reakcija."},
        {"action on the row", [](TProject& P) { P.Members[6].LoadRows[0].Action = "G"; },
         "Element 7 (T1): Opterećenje 1, ključ \"action\": djelovanja preuzetog opterećenja daju reakcije izvora."},
        {"no x", [](TProject& P) { P.Members[6].LoadRows[0].X.clear(); },
         "Element 7 (T1): Opterećenje 1, ključ \"x\": nedostaje vrijednost."},
        {"x beyond the member", [](TProject& P) { P.Members[6].LoadRows[0].X = "1,5"; },
         "Element 7 (T1): Opterećenje 1, ključ \"x\": opterećenje je izvan elementa (0 <= x <= 1,2 m)."},
        {"support not whole", [](TProject& P) { P.Members[6].LoadRows[0].Support = "1,5"; },
         "Element 7 (T1): Opterećenje 1, ključ \"support\": ležaj je cijeli broj od 1 (s lijeva)."},
        {"factor", [](TProject& P) { P.Members[6].LoadRows[0].Factor = "0"; },
         "Element 7 (T1): Opterećenje 1, ključ \"factor\": faktor mora biti veći od 0 i najviše 1000."},
        {"reference keys on a point load", [](TProject& P) { P.Members[0].LoadRows[2].From = "N1"; },
         "Element 1 (P1): Opterećenje 3, ključ \"from\": ne pripada opterećenju vrste \"point\"."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TProject p = Chain();
        c.Change(p);
        EXPECT_EQ(Message(p), c.Message);
    }
}

TEST(LoadTransfer, ACaseFileRefusesALoadTakenFromASupport) {
    const TProject p = ReadProjectText(
        R"({"loads": true, "span": 3, "load_list": [{"kind": "reaction", "from": "P1", "support": 1, "x": 1}]})");
    EXPECT_EQ(Message(p),
              "Element 1 (Greda G1): Opterećenje 1, ključ \"kind\": opterećenje s ležaja drugog elementa (\"reaction\") "
              "zadaje se samo u projektu, u kojem je i element s kojeg se preuzima.");
}

TEST(LoadTransfer, OrderAndDependents) {
    const TProject p = Chain();
    const TLoadTransfer t(p.Members);
    EXPECT_TRUE(t.Any());
    // P1 S1 S2 N1 S3 S4 T1 T2: already in order.
    EXPECT_EQ(t.Order(), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(t.Dependents(0), (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(t.Receivers(3), (std::vector<std::size_t>{4, 5, 6, 7}));
    EXPECT_TRUE(t.Dependents(7).empty());
    // The sources after their receivers: read first all the same.
    TProject r = p;
    std::reverse(r.Members.begin(), r.Members.end());
    const TLoadTransfer u(r.Members);
    // T2 T1 S4 S3 N1 S2 S1 P1: P1, then N1 (the first free), then the rest.
    EXPECT_EQ(u.Order(), (std::vector<std::size_t>{7, 4, 0, 1, 2, 3, 5, 6}));
    const std::vector<TTimberInput> a = ValidateProject(p), b = ValidateProject(r);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].Loads, b[a.size() - 1 - i].Loads);
}

TEST(LoadTransfer, SavedAndReadBack) {
    const TProject p = Chain();
    const TProject back = ReadProjectText(WriteProjectText(p));
    EXPECT_EQ(back.Members, p.Members);
    const std::string text = WriteProjectText(p);
    EXPECT_NE(text.find(R"("kind": "reaction",
          "from": "P1",
          "support": "1",
          "axial": true,
          "factor": "2")"),
              std::string::npos);
}

} // namespace
