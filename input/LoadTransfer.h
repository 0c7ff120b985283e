// Loads taken from the supports of other members of a project: a member's
// load of the kind "reaction" names another member by its element
// designation and one of its supports, and becomes the loads of that
// support's characteristic reactions, one per action (calc/Reactions.h). The
// members are then read in the order of these references (a source before
// the members that take loads from it). Plain C++ without Qt; the report
// tool and the window read a project through it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "calc/Reactions.h"
#include "input/InputRules.h"

// The member takes some load from a support of another member: it is in the
// loads mode and a row of its list is of the kind "reaction".
bool TakesLoads(const TInputTexts& Member);
// The element designations the member takes loads from, trimmed, each once,
// in the order of its rows (empty when it takes none).
std::vector<std::string> LoadSources(const TInputTexts& Member);

// The members of a project and the references between them.
class TLoadTransfer {
public:
    // Refuses (EError) a project that takes loads from supports and holds two
    // members of one designation (naming both), a reference to a member the
    // project has not (naming the member and the designation), to a member
    // not in the loads mode, and a cycle of references (naming its members).
    // InProject false: a case file, whose "reaction" rows its reading
    // refuses.
    TLoadTransfer(const std::vector<TInputTexts>& Members, bool InProject = true);

    // The members in the order of reading: every source before the members
    // that take loads from it, else in their own order.
    const std::vector<std::size_t>& Order() const { return ReadOrder; }
    // Reads member Index (ReadInputTexts) with its loads taken from the
    // supports of its sources, which Inputs must hold read already (Order).
    // Raises EError as ReadInputTexts does, and for a support beyond the
    // source's supports (naming both members).
    void Read(std::size_t Index, std::vector<TTimberInput>& Inputs);
    // What Read gives ReadInputTexts for Index: the loads of each row taken
    // from a support (Inputs must outlive it).
    TReactionLoads Resolver(std::vector<TTimberInput>& Inputs);
    // The members Index takes loads from directly.
    const std::vector<std::size_t>& SourcesOf(std::size_t Index) const { return Sources.at(Index); }
    // Whether some member takes loads from another.
    bool Any() const { return Transfers; }
    // The members that take loads from member Index, directly or through
    // others, in member order.
    std::vector<std::size_t> Dependents(std::size_t Index) const;
    // The members that take loads from member Index directly, in member order.
    std::vector<std::size_t> Receivers(std::size_t Index) const;

private:
    const std::vector<TInputTexts>& Members;
    bool InProject;
    bool Transfers = false;
    std::vector<std::vector<std::size_t>> Sources; // per member, its sources
    std::vector<std::size_t> ReadOrder;
    // The characteristic reactions of each source, once computed.
    std::vector<TMemberReactions> Reactions;
    std::vector<bool> HasReactions;
};

// The loads of one load taken from a support (Unit: its load of a reaction
// of 1 kN upwards on the source, as ReadInputTexts reads its row) by the
// reactions at its support: one per action whose passed reaction R is not
// zero, Unit times R with the action (G, Q of its category, S, W; the
// wind's suction a W with R < 0: an upward force, or a tension), From =
// Source. The passed reaction: G's own; of a variable action, whose
// reaction depends on where it is placed, the largest, or the smallest
// where the action only lifts the support (the largest <= 0).
std::vector<TListLoad> TransferredLoads(const TListLoad& Unit, const TMemberReactions& Reactions,
                                        const std::string& Source);

// The reaction passed of one action at one support (the rule above).
double PassedReaction(const TActionReactions& Action, std::size_t Support);
