// The summary of a project (see tools/ProjectSummary.h).
#include "tools/ProjectSummary.h"

#include <algorithm>
#include <cmath>

#include "input/ReportText.h"
#include "tools/CaseJson.h"
#include "markup/MarkupUtil.h"
#include "markup/ReportChapter.h"
#include "markup/ReportLines.h"

namespace {

// Condenses calculated members to rows and gives a project's rows as marked-up cells, tab-joined
// table rows, CSV, aligned text and JSON. SummarizeMember fills a row from the input and the
// results; the table forms then take their heading from HeadCells and their lines from RowCells.
// Both must get the same fire and taken flags, found over all rows, or the columns would no longer
// line up. SummaryJson works from the rows directly and writes numbers instead of formatted text.
constexpr const char* Pass = "ZADOVOLJAVA";
constexpr const char* Fail = "NE ZADOVOLJAVA";
constexpr const char* BurnThrough = "presjek izgara";

// A connection has no cross-section, so its fastener text fills this column.
std::string SectionText(const TMemberSummary& M) {
    if (!M.Connection.empty()) return M.Connection;
    return ShortNumber(M.B) + " × " + ShortNumber(M.H);
}

// The title may still hold markup here; RowCells strips it for the plain forms.
std::string GoverningText(const TMemberSummary& M) {
    if (!M.HasChecks) return "–";
    return M.GoverningPoint + " " + M.GoverningTitle + " (" + M.GoverningClause + ")";
}

// A section that burns through shows words in place of a number, so EtaMaxFire is not read for it.
std::string FireText(const TMemberSummary& M) {
    if (!M.Fire) return "–";
    return M.FireBurnThrough ? BurnThrough : FixStr(M.EtaMaxFire, 3);
}

// "P1 (1, 2), N1 (1)": the sources of the loads taken and their supports.
std::string TakenText(const TMemberSummary& M) {
    // A list of pairs searched in turn, not a map, keeps the sources in the order in which they
    // first appear.
    std::vector<std::pair<std::string, std::vector<int>>> sources;
    for (const TTakenLoad& t : M.Taken) {
        auto it = std::find_if(sources.begin(), sources.end(),
                               [&](const auto& S) { return S.first == t.From; });
        // The insertion can move the storage, so the iterator it returns has to replace the old
        // one before it is used below.
        if (it == sources.end()) it = sources.insert(sources.end(), {t.From, {}});
        // Several loads from one support name it once: P1/1, N1/1, P1/2, P1/1 gives "P1 (1, 2), N1
        // (1)".
        if (std::find(it->second.begin(), it->second.end(), t.Support) == it->second.end())
            it->second.push_back(t.Support);
    }
    std::string text;
    for (const auto& [from, supports] : sources) {
        text += (text.empty() ? "" : ", ") + from + " (";
        for (std::size_t i = 0; i < supports.size(); ++i)
            text += (i ? ", " : "") + std::to_string(supports[i]);
        text += ")";
    }
    return text.empty() ? "–" : text;
}

// The row of one member; Markup colours η and the verdict as the report does.
std::vector<std::string> RowCells(const TMemberSummary& M, bool WithFire, bool WithTaken, bool Markup) {
    // Without Markup the text comes back unchanged, so the plain forms hold no colour codes.
    const auto coloured = [&](const std::string& Text, bool Ok) {
        return Markup ? (Ok ? "~G" : "~R") + Text + "~K" : Text;
    };
    std::vector<std::string> cells = {std::to_string(M.Number),
                                      M.Element.empty() ? "–" : M.Element,
                                      M.Material,
                                      SectionText(M),
                                      Markup ? GoverningText(M) : MarkupToPlain(GoverningText(M)),
                                      coloured(FixStr(M.EtaMax, 3), Passes(M.EtaMax))};
    // A burnt-through section is coloured as failing whatever EtaMaxFire holds; the dash of a
    // member without the fire check gets no colour.
    if (WithFire)
        cells.push_back(M.Fire ? coloured(FireText(M), !M.FireBurnThrough && Passes(M.EtaMaxFire))
                               : FireText(M));
    if (WithTaken) cells.push_back(TakenText(M));
    cells.push_back(coloured(M.Pass ? Pass : Fail, M.Pass));
    return cells;
}

// The order and the conditions must match RowCells cell for cell. SummaryWrapColumns and
// SummaryTextLines also address these columns by index, so a new column means changing them too.
std::vector<std::string> HeadCells(bool WithFire, bool WithTaken, bool Markup) {
    std::vector<std::string> cells = {"Br.", "Element", "Materijal", "b × h [mm]",
                                      "Mjerodavna kontrola (odredba)",
                                      Markup ? "~h_{max}" : "η_max"};
    if (WithFire) cells.push_back(Markup ? "~h_{max,fi}" : "η_max,fi");
    if (WithTaken) cells.push_back("Preuzima s");
    cells.push_back("Rezultat");
    return cells;
}

// Only a cell with a semicolon, a quote or a line break is quoted, and quotes inside it are
// doubled: a;"b" becomes "a;""b""". A decimal comma needs no quoting, as the separator is a
// semicolon.
std::string CsvCell(const std::string& S) {
    if (S.find_first_of(";\"\r\n") == std::string::npos) return S;
    std::string q = "\"";
    for (char c : S) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

} // namespace

// Index counts from 0, the row's Number from 1. Reactions and taken loads are filled in the loads
// mode only; the output functions leave them out when they are empty.
TMemberSummary SummarizeMember(std::size_t Index, const TTimberInput& In, const TTimberRes& Res) {
    TMemberSummary m;
    m.Number = Index + 1;
    m.Element = In.Element;
    m.Material = In.Material.Name;
    m.B = In.B;
    m.H = In.H;
    m.EtaMax = Res.EtaMax;
    m.Fire = Res.FireChecked;
    m.FireBurnThrough = Res.FireChecked && Res.FireBurnThrough;
    m.EtaMaxFire = Res.EtaMaxFire;
    m.Pass = SectionPasses(Res);
    if (In.Loads.On) m.Reactions = CharacteristicReactions(In);
    if (In.Loads.On) m.Taken = TakenLoads(In);
    for (const TCheck& c : Res.Checks) {
        // The comparison is exact, so it relies on EtaMax being the unrounded value of one of the
        // checks. With 0.40, 0.85, 0.85 and a maximum of 0.85 the second check governs; a NaN
        // maximum picks the first NaN check.
        const bool governs = std::isnan(Res.EtaMax) ? std::isnan(c.Eta) : c.Eta == Res.EtaMax;
        if (!governs) continue;
        m.HasChecks = true;
        m.GoverningPoint = ChapterPrefix(static_cast<int>(m.Number)) + c.Point;
        m.GoverningTitle = ShownCheckTitle(c);
        m.GoverningClause = c.Clause;
        break;
    }
    return m;
}

// One member with the fire check brings the column into every row; the others show a dash there.
bool SummaryHasFire(const std::vector<TMemberSummary>& Rows) {
    for (const TMemberSummary& m : Rows)
        if (m.Fire) return true;
    return false;
}

bool SummaryHasTaken(const std::vector<TMemberSummary>& Rows) {
    for (const TMemberSummary& m : Rows)
        if (!m.Taken.empty()) return true;
    return false;
}

// The heading is the first row and is there even when Rows is empty.
std::vector<std::vector<std::string>> SummaryCells(const std::vector<TMemberSummary>& Rows) {
    const bool fire = SummaryHasFire(Rows), taken = SummaryHasTaken(Rows);
    std::vector<std::vector<std::string>> cells{HeadCells(fire, taken, true)};
    for (const TMemberSummary& m : Rows) cells.push_back(RowCells(m, fire, taken, true));
    return cells;
}

std::vector<std::string> SummaryTableRows(const std::vector<TMemberSummary>& Rows) {
    std::vector<std::string> rows;
    for (const std::vector<std::string>& cells : SummaryCells(Rows)) {
        std::string row;
        for (std::size_t i = 0; i < cells.size(); ++i) row += (i ? "\t" : "") + cells[i];
        rows.push_back(row);
    }
    return rows;
}

std::vector<bool> SummaryWrapColumns(const std::vector<TMemberSummary>& Rows) {
    const bool taken = SummaryHasTaken(Rows);
    // Sized from the heading, so there is one flag per column: 7 without the optional columns, 9
    // with both.
    std::vector<bool> wraps(HeadCells(SummaryHasFire(Rows), taken, false).size(), false);
    wraps[1] = true; // the element
    wraps[2] = true; // the material (a material of the user's own may have a long name)
    wraps[4] = true; // the governing check
    // Counted from the end because the fire column shifts it: index 6 of 8 columns without fire, 7
    // of 9 with it.
    if (taken) wraps[wraps.size() - 2] = true; // the sources
    return wraps;
}

std::string SummaryCsv(const std::vector<TMemberSummary>& Rows) {
    const bool fire = SummaryHasFire(Rows), taken = SummaryHasTaken(Rows);
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding of letters
    // such as η and č.
    std::string csv = "\xEF\xBB\xBF";
    const auto line = [&](const std::vector<std::string>& Cells) {
        for (std::size_t i = 0; i < Cells.size(); ++i) csv += (i ? ";" : "") + CsvCell(Cells[i]);
        csv += "\r\n";
    };
    line(HeadCells(fire, taken, false));
    for (const TMemberSummary& m : Rows) line(RowCells(m, fire, taken, false));
    // The reactions after an empty line, as a table of their own.
    const std::vector<std::vector<std::string>> reactions = ReactionCells(Rows);
    if (!reactions.empty()) {
        csv += "\r\n";
        line({ReactionTableTitle()});
        // Each row is a copy, since the markup is stripped in place and the list itself is const.
        for (std::vector<std::string> cells : reactions) {
            for (std::string& c : cells) c = MarkupToPlain(c);
            line(cells);
        }
    }
    // The loads taken from supports, likewise.
    const std::vector<std::vector<std::string>> flows = FlowCells(Rows);
    if (!flows.empty()) {
        csv += "\r\n";
        line({FlowTableTitle()});
        for (std::vector<std::string> cells : flows) {
            for (std::string& c : cells) c = MarkupToPlain(c);
            line(cells);
        }
    }
    return csv;
}

std::vector<std::string> SummaryTextLines(const std::vector<TMemberSummary>& Rows) {
    const bool fire = SummaryHasFire(Rows), taken = SummaryHasTaken(Rows);
    std::vector<std::vector<std::string>> cells{HeadCells(fire, taken, false)};
    for (const TMemberSummary& m : Rows) cells.push_back(RowCells(m, fire, taken, false));
    // Each column as wide as its widest cell; numbers to the right.
    std::vector<std::size_t> widths(cells[0].size(), 0);
    // Measured in UTF-16 units, not bytes: "η" is two bytes in UTF-8 but takes one place, so byte
    // counts would make such columns too wide.
    for (const auto& row : cells)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], Utf16Length(row[c]));
    std::vector<std::string> lines;
    for (const auto& row : cells) {
        std::string l;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Column 6 holds numbers only when the fire column is present; otherwise it is the
            // sources or the verdict, which stay on the left.
            const bool right = c == 0 || c == 5 || (fire && c == 6);
            const bool last = c + 1 == row.size();
            if (c) l += "  ";
            // The last cell is not padded when it is on the left, so that lines do not end in
            // spaces.
            l += last && !right ? row[c] : PadText(row[c], widths[c], !right);
        }
        lines.push_back(l);
    }
    return lines;
}

nlohmann::json SummaryJson(const TProjectInfo& Info, const std::vector<TMemberSummary>& Rows) {
    nlohmann::json members = nlohmann::json::array();
    // Stays true when there are no rows.
    bool all = true;
    for (const TMemberSummary& m : Rows) {
        // Values that may be missing start as null, so their keys are present for every member. In
        // contrast, "reactions_k", "loads_from", "kind" and "fastener" are added only where they
        // apply.
        nlohmann::json j = {{"number", m.Number},
                            {"element", m.Element},
                            {"material", m.Material},
                            {"b", m.B},
                            {"h", m.H},
                            {"governing_point", nullptr},
                            {"governing_title", nullptr},
                            {"governing_clause", nullptr},
                            {"eta_max", m.EtaMax},
                            {"fire", m.Fire},
                            {"eta_max_fire", nullptr},
                            {"pass", m.Pass}};
        if (m.HasChecks) {
            j["governing_point"] = m.GoverningPoint;
            j["governing_title"] = MarkupToPlain(m.GoverningTitle);
            j["governing_clause"] = m.GoverningClause;
        }
        // Stays null also when the section burns through; "fire" tells that case from a member
        // without the fire check.
        if (m.Fire && !m.FireBurnThrough) j["eta_max_fire"] = m.EtaMaxFire;
        if (!m.Reactions.SupportX.empty()) j["reactions_k"] = ReactionsJson(m.Reactions);
        if (!m.Taken.empty()) {
            nlohmann::json list = nlohmann::json::array();
            for (const TTakenLoad& t : m.Taken) {
                nlohmann::json loads = nlohmann::json::object();
                for (const auto& [key, value] : t.Actions) loads[key] = value;
                list.push_back({{"from", t.From},
                                {"support", t.Support},
                                {"axial", t.Axial},
                                {"x", t.Axial ? nlohmann::json(nullptr) : nlohmann::json(t.X)},
                                {"loads", loads}});
            }
            j["loads_from"] = list;
        }
        // Replaces the b and h written above with null, as a connection has no section of its own.
        if (!m.Connection.empty()) {
            j["kind"] = "connection";
            j["b"] = nullptr;
            j["h"] = nullptr;
            j["fastener"] = m.Connection;
        }
        all = all && m.Pass;
        members.push_back(j);
    }
    nlohmann::json info = nlohmann::json::object();
    // k.Text points to a member of Info, so one loop reads all the listed fields; an empty one is
    // left out unless its key is marked Always.
    for (const TInfoKey& k : InfoKeys)
        if (k.Always || !(Info.*(k.Text)).empty()) info[k.Key] = Info.*(k.Text);
    return {{"project", info},
            {"members", members},
            {"pass", all}};
}
