// The member's loads as one list, and their loads on the beam model.
#include "calc/MemberLoads.h"

#include "calc/Loads.h"
#include "calc/SelfWeight.h"

#include <cmath>
#include <numbers>

// Each imposed category gets a slot of its own, so a Q load of category 2 goes to SlotQ + 2. The
// category must stay below ImposedCategoryCount, or the sum runs on into SlotS. An action other
// than Q, S or W counts as permanent.
int LoadSlot(const TListLoad& Load) {
    switch (Load.Action) {
    case TListAction::Q:
        return SlotQ + Load.Category;
    case TListAction::S:
        return SlotS;
    case TListAction::W:
        return SlotW;
    default:
        return SlotG;
    }
}

// A width of zero or less means none was given, and the spacing stands in.
double AreaWidth(const TListLoad& Load, const TLoadsInput& Loads) {
    return Load.Width > 0 ? Load.Width : Loads.Spacing;
}

namespace {
// One entry carries both the line load and the axial force of an action. BeamLoadOf takes only
// Line from it, so the axial force has to be read from Load.N. Row keeps its -1.
TMemberLoad KeyLoad(TListAction Action, int Category, double Line, double Axial) {
    TMemberLoad m;
    m.Load.Action = Action;
    m.Load.Category = Category;
    m.Load.Kind = TListKind::Uniform;
    m.Load.Q = Line;
    m.Load.N = Axial;
    m.Origin = TLoadOrigin::Key;
    m.Slot = LoadSlot(m.Load);
    m.Line = Line;
    return m;
}
} // namespace

std::vector<TMemberLoad> MemberLoads(const TTimberInput& Input) {
    const TLoadsInput& L = Input.Loads;
    std::vector<TMemberLoad> out;
    static constexpr TListAction Actions[KeyActionCount] = {TListAction::G, TListAction::Q,
                                                            TListAction::S, TListAction::W};
    // A resolved input holds the list in its actions; the keys' own are kept.
    for (int a = 0; a < KeyActionCount; ++a) {
        const auto k = static_cast<std::size_t>(a);
        // After ResolvedLoads the actions also contain the listed loads, which are appended again
        // below; reading them here would count those twice.
        const TLoadAction& A = L.Resolved ? L.KeyActions[k] : L.Actions[k];
        // The permanent line load holds the self-weight where the pass added it.
        const double line = a == ActG ? A.Line - L.SelfWeightLine : A.Line;
        // An action with only an axial force still gets its entry.
        if (line == 0 && A.Axial == 0) continue;
        out.push_back(KeyLoad(Actions[a], a == ActQ ? L.QCategory : 0, line, A.Axial));
    }
    // Self-weight is an entry of its own, computed from the section of Input, which is why it was
    // taken out of the permanent line load above.
    if (L.SelfWeight) {
        TMemberLoad m = KeyLoad(TListAction::G, 0, SelfWeightLine(Input), 0);
        m.Origin = TLoadOrigin::SelfWeight;
        out.push_back(m);
    }
    const double cosPitch = std::cos(L.Pitch * std::numbers::pi / 180);
    for (std::size_t i = 0; i < L.LoadList.size(); ++i) {
        TMemberLoad m;
        m.Load = L.LoadList[i];
        m.Row = static_cast<int>(i);
        m.Slot = LoadSlot(m.Load);
        if (m.Load.Kind == TListKind::Uniform) m.Line = m.Load.Q;
        // With p = 2, no own width, a spacing of 0.8 and a pitch of 60° on plan, the line load is
        // 2 · 0.8 · 0.5 = 0.8. Partial, point and axial loads leave Line at 0.
        if (m.Load.Kind == TListKind::Area)
            m.Line = m.Load.P * AreaWidth(m.Load, L) * (m.Load.PerPlan ? cosPitch : 1);
        out.push_back(m);
    }
    return out;
}

// Factor scales the intensities and never the positions. An axial load falls to the default branch
// and becomes a uniform load of 0, since its Line is 0.
TBeamLoad BeamLoadOf(const TMemberLoad& Load, double Factor, unsigned Mask) {
    TBeamLoad b;
    b.Segments = Mask;
    b.Action = Load.Slot;
    const TListLoad& l = Load.Load;
    switch (l.Kind) {
    case TListKind::Partial:
        b.Kind = TBeamLoadKind::Partial;
        b.Q = Factor * l.QA;
        b.QB = Factor * l.QB;
        b.XA = l.XA;
        b.XB = l.XB;
        break;
    case TListKind::Point:
        b.Kind = TBeamLoadKind::Point;
        b.Q = Factor * l.F;
        b.XA = b.XB = l.X;
        break;
    default:
        b.Kind = TBeamLoadKind::Uniform;
        b.Q = Factor * Load.Line;
        break;
    }
    return b;
}

// The sign of the whole load decides: a partial load from -1 to 0.5 sums to -0.5 and is suction. A
// load of exactly zero is not.
bool SuctionLoad(const TMemberLoad& Load) {
    if (Load.Slot != SlotW) return false;
    const TListLoad& l = Load.Load;
    switch (l.Kind) {
    case TListKind::Partial:
        return l.QA + l.QB < 0;
    case TListKind::Point:
        return l.F < 0;
    case TListKind::Axial:
        return l.N > 0; // the wind lifting the top of a post
    default:
        return Load.Line < 0;
    }
}

// Differs from LoadSlot for Q: the index depends on L as well, because CategoryAction places the
// category relative to the input's own.
int CombinationIndex(const TLoadsInput& L, const TListLoad& Load) {
    switch (Load.Action) {
    case TListAction::Q:
        return CategoryAction(L, Load.Category);
    case TListAction::S:
        return ActS;
    case TListAction::W:
        return ActW;
    default:
        return ActG;
    }
}

TTimberInput ResolvedLoads(const TTimberInput& Input) {
    TTimberInput out = Input;
    TLoadsInput& L = out.Loads;
    // The flag keeps a second call from adding the list again on top of the sums.
    if (L.LoadList.empty() || L.Resolved) return out;
    L.Resolved = true;
    // The keys' own values are saved before anything below changes the actions; MemberLoads reads
    // them back from here.
    for (std::size_t a = 0; a < KeyActionCount; ++a) L.KeyActions[a] = L.Actions[a];
    L.Suction = {0, 0, L.Actions[ActW].Duration};
    L.Parts.clear();
    // These actions start from zero with their category's duration, so this must come before the
    // loop that adds the listed loads.
    for (int c = 0; c < ImposedCategoryCount; ++c)
        if (const int a = CategoryAction(L, c); a != ActQ)
            L.Actions[static_cast<std::size_t>(a)] = {0, 0, CategoryDuration(c)};
    // The key's suction joins the list's.
    TLoadAction& wind = L.Actions[ActW];
    // The sign of the line load alone decides, and the axial force moves with it: a line of -0.6
    // with an axial 2 leaves both wind values at 0 and puts -0.6 and 2 in Suction.
    if (wind.Line < 0) {
        L.Suction.Line = wind.Line;
        L.Suction.Axial = wind.Axial;
        wind.Line = wind.Axial = 0;
    }
    // The list is built from the unresolved Input, so changes to L during the loop do not affect
    // it. Key loads are skipped because the copied actions already hold them.
    for (const TMemberLoad& m : MemberLoads(Input)) {
        if (m.Origin != TLoadOrigin::List) continue;
        const int a = CombinationIndex(L, m.Load);
        const bool suction = SuctionLoad(m);
        if (m.Load.Kind == TListKind::Uniform || m.Load.Kind == TListKind::Area ||
            m.Load.Kind == TListKind::Axial) {
            // Both additions suit all three kinds, as an axial load brings a Line of 0.
            TLoadAction& A = suction ? L.Suction : L.Actions[static_cast<std::size_t>(a)];
            A.Line += m.Line;
            A.Axial += m.Load.N;
            continue;
        }
        TBeamLoad b = BeamLoadOf(m, 1);
        // BeamLoadOf filled in the slot, but the parts are sorted by combination action, so the
        // index replaces it. The factor of 1 keeps the part unfactored.
        b.Action = a;
        L.Parts.push_back({a, suction, b});
    }
    return out;
}
