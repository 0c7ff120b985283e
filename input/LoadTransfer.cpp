// Loads taken from the supports of other members: the references, their
// order, and the loads of a support's reactions.
#include "input/LoadTransfer.h"

#include <algorithm>

#include "calc/Error.h"
#include "calc/MemberLoads.h"
#include "input/LoadList.h"
#include "input/ProjectFile.h"

namespace {

// Resolves the loads that one member takes from the supports of another. The constructor turns the
// names in the reaction rows into member indices, refuses references that cannot be met, and
// builds ReadOrder with each source ahead of its receivers. Read is to be called in that order on
// one shared Inputs vector, because the resolver it passes on computes a source's reactions from
// the input already read for it. Those reactions are kept in Reactions, with HasReactions marking
// the ones present. Receivers and Dependents follow the same references the other way, from a
// source to the members it loads.
std::string Trimmed(const std::string& Text) {
    // The casts to unsigned char below keep UTF-8 letters: where char is signed, their bytes are
    // negative and would otherwise count as blanks.
    std::size_t a = 0, b = Text.size();
    while (a < b && static_cast<unsigned char>(Text[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(Text[b - 1]) <= ' ') --b;
    return Text.substr(a, b - a);
}

// An unknown kind gives null and counts as no reaction row.
bool ReactionRow(const TInputTexts::TLoadRow& Row) {
    const TLoadKind* kind = LoadKindNamed(Row.Kind);
    return kind && kind->Reaction;
}

// "\"G2\"" or, for a member without a designation, "element 3".
std::string Quoted(const std::string& Name) { return "\"" + Name + "\""; }

[[noreturn]] void Fail(const std::string& Message) { throw EError(Message); }

// The record's action of a reaction action (TActionSlot or ReactionSuction).
void SetAction(TListLoad& Load, int Action) {
    if (Action == SlotG) {
        Load.Action = TListAction::G;
    } else if (Action == SlotS) {
        Load.Action = TListAction::S;
    } else if (Action == SlotW || Action == ReactionSuction) {
        Load.Action = TListAction::W;
    } else {
        Load.Action = TListAction::Q;
        // The actions of the Q categories follow one another from SlotQ, so SlotQ + 2 gives
        // category 2.
        Load.Category = Action - SlotQ;
    }
}

} // namespace

bool TakesLoads(const TInputTexts& Member) {
    // Rows of a member whose Loads is off do not count, even if they are still filled in.
    return Member.Loads && std::any_of(Member.LoadRows.begin(), Member.LoadRows.end(), ReactionRow);
}

std::vector<std::string> LoadSources(const TInputTexts& Member) {
    std::vector<std::string> out;
    if (!Member.Loads) return out;
    for (const TInputTexts::TLoadRow& r : Member.LoadRows) {
        if (!ReactionRow(r)) continue;
        const std::string name = Trimmed(r.From);
        // Each source is listed once, in order of first mention. An empty name is skipped here and
        // left for ReadLoadRows to refuse.
        if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
    return out;
}

double PassedReaction(const TActionReactions& Action, std::size_t Support) {
    const double hi = Action.Max.at(Support);
    // The condition groups as (hi > 0 or G). For a variable action, Max 12 with Min -3 passes 12,
    // and Max 0 with Min -3 passes the uplift -3; G passes its Max even when that is negative.
    return hi > 0 || Action.Action == SlotG ? hi : Action.Min.at(Support);
}

std::vector<TListLoad> TransferredLoads(const TListLoad& Unit, const TMemberReactions& Reactions,
                                        const std::string& Source) {
    std::vector<TListLoad> out;
    // Supports are numbered from 1. The number must be at least 1, since 0 would wrap round to a
    // huge index.
    const auto support = static_cast<std::size_t>(Unit.Support - 1);
    for (const TActionReactions& a : Reactions.Actions) {
        const double r = PassedReaction(a, support);
        // An action that gives nothing at this support adds no load, so the result may be empty.
        if (r == 0) continue;
        TListLoad l = Unit;
        SetAction(l, a.Action);
        // Unit is the load for a reaction of 1 kN and already holds the factor: with factor 0.5
        // and a reaction of 12 kN, a point load gets F = 0.5 * 12 = 6 and an axial one N = -0.5 *
        // 12 = -6.
        l.F = Unit.F * r;
        l.N = Unit.N * r;
        l.From = Source;
        out.push_back(l);
    }
    return out;
}

TLoadTransfer::TLoadTransfer(const std::vector<TInputTexts>& Members, bool InProject)
    : Members(Members), InProject(InProject), Sources(Members.size()),
      Reactions(Members.size()), HasReactions(Members.size(), false) {
    const std::size_t n = Members.size();
    for (std::size_t i = 0; i < n; ++i)
        Transfers = Transfers || TakesLoads(Members[i]);
    // Otherwise no reference is examined, Sources stays empty and the order below is plain member
    // order. Designations are compared first because the search for a source takes the first
    // match.
    if (Transfers && InProject) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::string a = Trimmed(Members[i].Element);
            // Members without a designation may repeat, as no row can name them as a source.
            if (a.empty()) continue;
            for (std::size_t j = i + 1; j < n; ++j)
                if (Trimmed(Members[j].Element) == a)
                    Fail("Elementi " + std::to_string(i + 1) + " i " + std::to_string(j + 1) +
                         " imaju istu oznaku " + Quoted(a) +
                         ": u projektu u kojem se opterećenja preuzimaju s ležajeva drugih "
                         "elemenata oznake elemenata moraju biti različite.");
        }
        for (std::size_t i = 0; i < n; ++i)
            for (const std::string& name : LoadSources(Members[i])) {
                std::size_t s = 0;
                while (s < n && Trimmed(Members[s].Element) != name) ++s;
                const std::string prefix = MemberPrefix(i, Trimmed(Members[i].Element));
                // This test comes before the others because s == n is no valid index into Members.
                if (s == n)
                    Fail(prefix + "opterećenje se preuzima s ležaja elementa " + Quoted(name) +
                         ", a elementa te oznake u projektu nema.");
                if (s == i)
                    Fail(prefix + "element ne može preuzeti opterećenje sa svojeg ležaja (" +
                         Quoted(name) + ").");
                if (!Members[s].Loads)
                    Fail(prefix + "opterećenje se preuzima s ležaja elementa " + Quoted(name) +
                         ", koji nije proračunat s djelovanjima iz opterećenja i nema reakcija.");
                Sources[i].push_back(s);
            }
    }
    // Every source before its receivers; among those free to go, the first
    // in member order (Kahn's order, stable).
    std::vector<std::size_t> waiting(n, 0);
    // The number of sources not yet placed in ReadOrder; a member is free to go at 0.
    for (std::size_t i = 0; i < n; ++i) waiting[i] = Sources[i].size();
    std::vector<bool> done(n, false);
    while (ReadOrder.size() < n) {
        // The search restarts from 0 each round, which keeps the order stable. If member 0 of
        // three takes loads from member 2, the order is 1, 2, 0.
        std::size_t next = 0;
        while (next < n && (done[next] || waiting[next] != 0)) ++next;
        if (next == n) {
            // A cycle: follow the sources of a member left until one repeats.
            std::size_t at = 0;
            while (done[at]) ++at;
            std::vector<std::size_t> path;
            while (std::find(path.begin(), path.end(), at) == path.end()) {
                path.push_back(at);
                // The 0 is never used: each member left still waits for at least one source that
                // is not done, so the loop below finds one.
                std::size_t s = 0;
                for (const std::size_t c : Sources[at])
                    if (!done[c]) {
                        s = c;
                        break;
                    }
                at = s;
            }
            std::string names;
            // The walk may enter the cycle from outside, so the names start at the repeated
            // member: a path 3, 1, 2 that returns to 1 is reported as 1, 2, 1 without 3.
            for (auto it = std::find(path.begin(), path.end(), at); it != path.end(); ++it)
                names += Quoted(Trimmed(Members[*it].Element)) + " ← ";
            names += Quoted(Trimmed(Members[at].Element));
            Fail("Elementi preuzimaju opterećenja jedan s drugoga u krug: " + names +
                 " (svaki element preuzima opterećenje s ležaja sljedećeg).");
        }
        done[next] = true;
        ReadOrder.push_back(next);
        for (std::size_t i = 0; i < n; ++i)
            for (const std::size_t s : Sources[i])
                if (s == next) --waiting[i];
    }
}

void TLoadTransfer::Read(std::size_t Index, std::vector<TTimberInput>& Inputs) {
    const TInputTexts& t = Members[Index];
    if (!InProject) {
        ReadInputTexts(t, Inputs[Index]);
        return;
    }
    // The resolver is a local passed by address, so it serves this one call.
    const TReactionLoads loads = Resolver(Inputs);
    ReadInputTexts(t, Inputs[Index], &loads);
}

// The returned function holds this object and Inputs by reference; both must outlive it.
TReactionLoads TLoadTransfer::Resolver(std::vector<TTimberInput>& Inputs) {
    return [this, &Inputs](std::size_t Row, const TListLoad& Unit) {
        std::size_t s = 0;
        while (s < Members.size() && Trimmed(Members[s].Element) != Unit.From) ++s;
        if (s == Members.size()) // refused by the constructor already
            Fail("opterećenje se preuzima s ležaja elementa " + Quoted(Unit.From) +
                 ", a elementa te oznake u projektu nema.");
        // Computed on the first request and shared by all later rows and receivers. Inputs[s] must
        // be final by then, as a later change to it is not picked up here.
        if (!HasReactions[s]) {
            Reactions[s] = CharacteristicReactions(Inputs[s]);
            HasReactions[s] = true;
        }
        const std::size_t supports = Reactions[s].SupportX.size();
        // Tested before TransferredLoads, which indexes the reactions by this number; here the
        // message can name the row and the supports there are.
        if (static_cast<std::size_t>(Unit.Support) > supports)
            Fail(LoadRowError(Row, "support",
                              "element " + Quoted(Unit.From) + " nema ležaj " +
                                  std::to_string(Unit.Support) + " (ležajeva: " +
                                  std::to_string(supports) + ")"));
        std::vector<TListLoad> out = TransferredLoads(Unit, Reactions[s], Unit.From);
        // A post's foot bears on the member with its section: the smaller
        // side along the member, the larger across it (the safe way round).
        const TTimberInput& source = Inputs[s];
        if (source.Loads.System == SystemPost)
            for (TListLoad& l : out)
                if (l.Kind == TListKind::Point) {
                    // A post of 120 by 160 gives ContactL 120 and ContactB 160, whichever of B and
                    // H is the larger. Axial loads keep the contact values they came with.
                    l.ContactL = std::min(source.B, source.H);
                    l.ContactB = std::max(source.B, source.H);
                }
        return out;
    };
}

// Direct receivers only, in member order.
std::vector<std::size_t> TLoadTransfer::Receivers(std::size_t Index) const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < Sources.size(); ++i)
        if (std::find(Sources[i].begin(), Sources[i].end(), Index) != Sources[i].end())
            out.push_back(i);
    return out;
}

std::vector<std::size_t> TLoadTransfer::Dependents(std::size_t Index) const {
    std::vector<bool> reached(Sources.size(), false);
    std::vector<std::size_t> stack = {Index};
    while (!stack.empty()) {
        const std::size_t at = stack.back();
        stack.pop_back();
        // The reached flag lets a member that is loaded along two paths be expanded only once.
        for (const std::size_t r : Receivers(at))
            if (!reached[r]) {
                reached[r] = true;
                stack.push_back(r);
            }
    }
    std::vector<std::size_t> out;
    // The result is in member order, not reading order; a caller that reads these members again
    // must still go by ReadOrder.
    for (std::size_t i = 0; i < reached.size(); ++i)
        if (reached[i] && i != Index) out.push_back(i);
    return out;
}
