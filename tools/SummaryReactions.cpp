// The table of the members' characteristic reactions after the project's
// summary (see tools/ProjectSummary.h).
#include <array>
#include <cmath>
#include <cstddef>

#include "calc/ReportFrame.h"
#include "markup/ReportLines.h"
#include "tools/ProjectSummary.h"

namespace {
// The actions that some member has, in the order of the actions.
std::vector<int> ActionsOf(const std::vector<TMemberSummary>& Rows) {
    // One flag per action number, so an action that several members share gives one column, and
    // the columns follow the numbers whatever the order in the members' lists: actions 3, 0 and 0
    // again give 0, 3.
    std::array<bool, ReactionActionCount> present{};
    for (const TMemberSummary& m : Rows)
        for (const TActionReactions& a : m.Reactions.Actions)
            present.at(static_cast<std::size_t>(a.Action)) = true;
    std::vector<int> out;
    for (int a = 0; a < ReactionActionCount; ++a)
        if (present[static_cast<std::size_t>(a)]) out.push_back(a);
    return out;
}

// A column's heading: "G", "Q_{A}", "S", "W", "W (sisanje)".
std::string ActionHeading(int Action) {
    // Asked first, because this heading is a fixed text and not made from the key.
    if (Action == ReactionSuction) return "W (sisanje)";
    const std::string key = ReactionKey(Action);
    // A key of three characters puts its third into the subscript; a key of another length is its
    // own heading.
    return key.size() == 3 ? Cat({"Q_{", key.substr(2), "}"}) : key;
}

// The reaction of the larger size of the pair, with its sign; the smaller
// on a tie, so an uplift as large as the pressure shows.
double Largest(const TActionReactions& A, std::size_t Support) {
    const double lo = A.Min.at(Support), hi = A.Max.at(Support);
    // The sizes are compared but the signed value is returned: -3.2 and 2.5 give -3.2, 0 and 4
    // give 4, and the tie -2 and 2 gives -2.
    return std::fabs(lo) >= std::fabs(hi) ? lo : hi;
}
} // namespace

// The action columns are settled over all members first; each support's row then goes through the
// same list, so every row has as many cells as the heading.
std::vector<std::vector<std::string>> ReactionCells(const std::vector<TMemberSummary>& Rows) {
    const std::vector<int> actions = ActionsOf(Rows);
    if (actions.empty()) return {};
    std::vector<std::vector<std::string>> cells{{"Br.", "Element", "Ležaj", "x [m]"}};
    for (int a : actions)
        cells[0].push_back(ActionHeading(a));
    for (const TMemberSummary& m : Rows) {
        const TMemberReactions& r = m.Reactions;
        // A member without supports here adds no row, though it keeps its number, so the numbers
        // in the table may have gaps.
        for (std::size_t i = 0; i < r.SupportX.size(); ++i) {
            std::vector<std::string> row = {std::to_string(m.Number),
                                            m.Element.empty() ? "–" : m.Element,
                                            std::to_string(i + 1), FixStr(r.SupportX[i], 2)};
            for (int a : actions) {
                // The dash stays unless the member has the action itself; a reaction of zero is
                // written as a number, which keeps the two cases apart.
                std::string cell = "–";
                for (const TActionReactions& own : r.Actions)
                    if (own.Action == a) cell = FixStr(Largest(own, i), 2);
                row.push_back(cell);
            }
            cells.push_back(row);
        }
    }
    return cells;
}

// Built from the cells anew, heading row included; no reactions give an empty list.
std::vector<std::string> ReactionTableRows(const std::vector<TMemberSummary>& Rows) {
    std::vector<std::string> rows;
    for (const std::vector<std::string>& cells : ReactionCells(Rows)) {
        std::string row;
        for (std::size_t i = 0; i < cells.size(); ++i)
            row += (i ? "\t" : "") + cells[i];
        rows.push_back(row);
    }
    return rows;
}

std::vector<bool> ReactionWrapColumns(const std::vector<TMemberSummary>& Rows) {
    const std::vector<std::vector<std::string>> cells = ReactionCells(Rows);
    // The number of columns varies with the actions present, so it is read from the heading row;
    // the element's index is fixed because the action columns come after the first four.
    std::vector<bool> wraps(cells.empty() ? 0 : cells[0].size(), false);
    if (!wraps.empty()) wraps[1] = true; // the element
    return wraps;
}

std::string ReactionTableIntro() {
    // The wording follows the code above: the sign and the choice of the larger size are those of
    // Largest, and the supports are numbered in the order of SupportX. A change there must be made
    // here too.
    return "@Reakcije.@ Karakteristične reakcije ležajeva elemenata s djelovanjima iz opterećenja, "
           "za proračun konstrukcije na koju se oslanjaju (kN, + prema gore, ležajevi s lijeva); "
           "za svako djelovanje reakcija većeg iznosa od najmanje i najveće po rasporedima "
           "opterećenja, s predznakom (negativna: odizanje). Sve vrijednosti su u poglavlju "
           "elementa.";
}

std::string ReactionTableTitle() {
    return "Reakcije ležajeva: karakteristične vrijednosti u kN, + prema gore (negativna: "
           "odizanje)";
}
