// The table of the characteristic reactions (see calc/ReactionsReport.h).
#include "calc/ReactionsReport.h"

#include "calc/LoadCases.h"
#include "calc/Loads.h"
#include "calc/MemberLoads.h"
#include "calc/Reactions.h"
#include "calc/ReportFrame.h"
#include "markup/ReportLines.h"

#include <cstddef>
#include <string>

namespace {
// "G - stalno", "Q - uporabno, kategorija A (stanovi)", "S - snijeg",
// "W - vjetar (pritisak)", "W - vjetar (sisanje)".
std::string ReactionActionName(int Action) {
    // The fixed slots are answered first, so whatever falls through is taken as a category of Q.
    if (Action == SlotG) return "G - stalno";
    if (Action == SlotS) return "S - snijeg";
    if (Action == SlotW) return "W - vjetar (pritisak)";
    if (Action == ReactionSuction) return "W - vjetar (sisanje)";
    // The distance from SlotQ indexes both category tables: SlotQ + 2 gives c = 2, the third entry
    // of each. An action below SlotQ would wrap to a huge index, on which at() raises.
    const auto c = static_cast<std::size_t>(Action - SlotQ);
    return Cat({"Q - uporabno, kategorija ", ImposedCategoryNames.at(c), " (",
                ImposedCategoryUses.at(c), ")"});
}
} // namespace

void WriteReactionsTable(const TTimberInput& In) {
    const TLoadsInput& L = In.Loads;
    const TBeamModel model = InputBeam(L);
    const TMemberReactions r = CharacteristicReactions(In);
    // With no action present nothing is written, not even the introduction.
    if (r.Actions.empty()) return;
    // Found before any row is written, because it decides whether the header and all rows carry
    // the sixth column. Looking at Min is enough: Max is never below it.
    bool uplift = false;
    for (const TActionReactions& a : r.Actions)
        for (double v : a.Min)
            uplift = uplift || v < 0;
    const bool overhang = model.OverhangLeft > 0 || model.OverhangRight > 0;
    // A single segment is either loaded or not, hence the shorter wording. With more, each
    // reaction has its own worst set: contributions of 5 and -1 kN at a support give a minimum of
    // -1 and a maximum of 5.
    const char* placed = model.SegmentCount() < 2 ? "u cijelosti ili nimalo"
                         : overhang ? "na svakom skupu polja i prepusta (i ni na jednom)"
                                    : "na svakom skupu polja (i ni na jednom)";
    AddTX(Cat({"Reakcije ležajeva od karakterističnih djelovanja (kN, + prema gore), za svako "
               "djelovanje posebno, za proračun konstrukcije na koju se element oslanja: stalno "
               "djelovanje G u cijelosti, a svako promjenjivo djelovanje ",
               placed, "; R_{k,min} i R_{k,max} su najmanja i najveća reakcija",
               model.SegmentCount() < 2 ? "" : " po tim rasporedima",
               L.Pitch != 0 ? "; reakcije su u smjeru opterećenja (G, Q i S vertikalno, W okomito "
                              "na ravninu krova):"
                            : ":"}));
    AddRW(Cat(
        {"Ležaj\tx [m]\tDjelovanje\tR_{k,min} [kN]\tR_{k,max} [kN]", uplift ? "\tNapomena" : ""}));
    // A post stands on its foot, its one support of these reactions.
    const bool post = L.System == SystemPost;
    // The index i is shared by SupportX, Min and Max, which have one entry per support. For a post
    // that is the foot alone, so the beam model's position names are not used.
    for (std::size_t i = 0; i < r.SupportX.size(); ++i)
        for (const TActionReactions& a : r.Actions)
            AddRW(Cat({post ? std::string("podnožje") : PositionName(model, static_cast<int>(i)),
                       "\t", FixStr(r.SupportX[i], 2),
                       "\t", ReactionActionName(a.Action), "\t", FixStr(a.Min[i], 2), "\t",
                       FixStr(a.Max[i], 2), uplift ? (a.Min[i] < 0 ? "\todizanje" : "\t-") : ""}));
    // The same flag as for the column, so the note appears only when some row is marked
    // "odizanje".
    if (uplift)
        AddNT("Napomena: odizanje - najmanja reakcija je negativna i ležaj drži element prema "
              "dolje; gdje je ne nadvlada stalno djelovanje, ležaj mora preuzeti vlačnu silu "
              "(sidrenje grede).");
}
