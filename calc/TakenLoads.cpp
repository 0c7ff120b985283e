// The loads taken from the supports of other members, gathered.
#include "calc/TakenLoads.h"

#include "calc/MemberLoads.h"
#include "calc/Reactions.h"

std::vector<TTakenLoad> TakenLoads(const TTimberInput& In) {
    std::vector<TTakenLoad> out;
    const TListLoad* last = nullptr;
    for (const TListLoad& l : In.Loads.LoadList) {
        if (l.From.empty()) {
            last = nullptr;
            continue;
        }
        const bool axial = l.Kind == TListKind::Axial;
        if (!last || last->From != l.From || last->Support != l.Support || last->Kind != l.Kind ||
            last->X != l.X)
            out.push_back({l.From, l.Support, axial, axial ? 0 : l.X, {}});
        last = &l;
        const double value = axial ? l.N : l.F;
        // The wind's load upwards (a tension of the post) is its suction.
        const bool suction = l.Action == TListAction::W && (axial ? value > 0 : value < 0);
        out.back().Actions.emplace_back(suction ? ReactionKey(ReactionSuction) : ReactionKey(LoadSlot(l)),
                                        value);
    }
    return out;
}
