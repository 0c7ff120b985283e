// The table "Tok opterećenja" after the project's summary (see
// tools/ProjectSummary.h).
#include <cstddef>

#include "calc/TakenLoadsReport.h"
#include "markup/ReportLines.h"
#include "tools/ProjectSummary.h"

// Turns the loads that members take from other members' supports into a table of text cells, one
// row per taken load, in the order of the members and of each one's list. The row texts and the
// wrap flags are both built from these cells, so without taken loads all three are empty. A column
// added or moved here must be followed in the wrap flags, which go by index. The two captions are
// fixed texts that do not look at the rows, so whether they are shown is up to the caller.
std::vector<std::vector<std::string>> FlowCells(const std::vector<TMemberSummary>& Rows) {
    if (!SummaryHasTaken(Rows)) return {};
    std::vector<std::vector<std::string>> cells{
        {"Br.", "Element", "Preuzima s elementa", "Ležaj", "Djeluje kao", "Djelovanja [kN]"}};
    for (const TMemberSummary& m : Rows)
        for (const TTakenLoad& t : m.Taken)
            cells.push_back({std::to_string(m.Number), m.Element.empty() ? "–" : m.Element, t.From,
                             std::to_string(t.Support),
                             t.Axial ? std::string("N") : "F, x = " + FixStr(t.X, 2) + " m",
                             [&] {
                                 // The separator goes before every action but the first, so a load
                                 // with two actions reads as two "name value" pairs with one "; "
                                 // between them.
                                 std::string text;
                                 for (const auto& [key, value] : t.Actions)
                                     text += (text.empty() ? "" : "; ") + TakenActionText(key) + " " +
                                             FixStr(value, 2);
                                 return text;
                             }()});
    return cells;
}

std::vector<std::string> FlowTableRows(const std::vector<TMemberSummary>& Rows) {
    std::vector<std::string> rows;
    for (const std::vector<std::string>& cells : FlowCells(Rows)) {
        std::string row;
        // The tab stands before each cell but the first: six cells give five tabs, in the heading
        // row as in the others.
        for (std::size_t i = 0; i < cells.size(); ++i) row += (i ? "\t" : "") + cells[i];
        rows.push_back(row);
    }
    return rows;
}

std::vector<bool> FlowWrapColumns(const std::vector<TMemberSummary>& Rows) {
    const std::vector<std::vector<std::string>> cells = FlowCells(Rows);
    // Sized by the heading row, so there is one flag per column; without a table the indices below
    // are not touched.
    std::vector<bool> wraps(cells.empty() ? 0 : cells[0].size(), false);
    if (!wraps.empty()) wraps[1] = wraps[2] = wraps[5] = true; // the elements, the values
    return wraps;
}

std::string FlowTableIntro() {
    return "@Tok opterećenja.@ Opterećenja koja elementi preuzimaju s ležajeva drugih elemenata: "
           "karakteristična reakcija ležaja izvora po djelovanjima djeluje kao sila F prema dolje "
           "u x ili kao uzdužna sila N (+ vlak), pomnožena zadanim faktorom (kN). Reakcija koja "
           "ovisi o rasporedu promjenjivog djelovanja prenosi se najvećom vrijednošću po "
           "djelovanju; sisanje vjetra prenosi se kao odizanje. Elementi su proračunati redom "
           "kojim preuzimaju opterećenja.";
}

std::string FlowTableTitle() {
    return "Tok opterećenja: opterećenja preuzeta s ležajeva drugih elemenata, karakteristične "
           "vrijednosti u kN (F prema dolje, N + vlak)";
}
