// The summary of a project: one row per member with the element, material,
// section, governing check, η_max, η_max,fi (with fire) and the verdict; as
// report-markup table rows, as CSV for spreadsheets, as plain-text lines and
// as JSON. Plain C++ without Qt; numbers become text through the number
// functions (FixStr, NumStr), so with the decimal separator in force.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/Connection.h"
#include "calc/Reactions.h"
#include "calc/TakenLoads.h"
#include "calc/TimberCalc.h"
#include "input/ProjectFile.h"

struct TMemberSummary {
    std::size_t Number = 0;  // position in the project, from 1; also the chapter's number
    std::string Element;
    std::string Material;    // class name
    double B = 0, H = 0;
    bool HasChecks = false;  // false: no check was made (no action)
    std::string GoverningPoint;  // the check's point under the member's chapter ("3.5.2")
    std::string GoverningTitle;  // report markup
    std::string GoverningClause;
    double EtaMax = 0;
    bool Fire = false;           // fire resistance checked
    bool FireBurnThrough = false;
    double EtaMaxFire = 0;
    bool Pass = false;
    std::string Connection;      // a connection: its fastener, shown in place of b × h
    // A member in the loads mode: its characteristic reactions per support
    // and action (no supports for the others).
    TMemberReactions Reactions;
    // The loads it takes from the supports of other members.
    std::vector<TTakenLoad> Taken;
};

// The summary row of the member at Index (from 0) with its results. The
// governing check is the first in report order whose η is η_max (as --size
// chooses it).
TMemberSummary SummarizeMember(std::size_t Index, const TTimberInput& In, const TTimberRes& Res);

// The summary row of the connection numbered Number (from 1).
TMemberSummary SummarizeConnection(std::size_t Number, const TConnectionInput& In, const TConnectionRes& Res);

// Whether the η_max,fi column is shown: some member checks fire.
bool SummaryHasFire(const std::vector<TMemberSummary>& Rows);
// Whether the column "Preuzima s" is shown before the verdict
// (each member's sources and their supports, "P1 (1, 2)"): some member takes
// loads from the supports of others.
bool SummaryHasTaken(const std::vector<TMemberSummary>& Rows);

// The cells of the table: a heading row, then one row per member, each cell in
// report markup (η and the verdict coloured as in the report).
std::vector<std::vector<std::string>> SummaryCells(const std::vector<TMemberSummary>& Rows);

// The table as report-table row texts (cells separated by tabs).
std::vector<std::string> SummaryTableRows(const std::vector<TMemberSummary>& Rows);

// Of each column of the table, whether its lines wrap: the element's name, the
// material and the governing check do, at word boundaries; the number, the
// section, η and the verdict are kept whole.
std::vector<bool> SummaryWrapColumns(const std::vector<TMemberSummary>& Rows);

// The table as CSV: UTF-8 with a byte order mark, cells separated by ";",
// plain text (no markup), quoted where a cell holds ";", a quote or a line
// break; each line ends with CR LF.
std::string SummaryCsv(const std::vector<TMemberSummary>& Rows);

// The table as aligned plain-text lines for the terminal.
std::vector<std::string> SummaryTextLines(const std::vector<TMemberSummary>& Rows);

// {"project": {name, building, client, author, date}, "members": [{number,
// element, material, b, h, governing_point, governing_title, governing_clause,
// eta_max, fire, eta_max_fire, pass}], "pass"}; eta_max_fire is null without
// fire and when the section burns through, the governing values null without
// checks; a member in the loads mode also has "reactions_k" as the case's
// JSON gives it (ReactionsJson), and one that takes loads from the supports
// of others "loads_from": [{from, support, axial, x (null for an axial
// force), loads: {action key: kN}}].
nlohmann::json SummaryJson(const TProjectInfo& Info, const std::vector<TMemberSummary>& Rows);

// The table "Reakcije" after the summary, for the engineer of the supporting
// structure: a heading row, then one row per support of every member that
// has reactions (the number, the element, the support from 1, its x in m),
// with a column for each action that some member has: the characteristic
// reaction of the larger size of its smallest and largest (kN, + upwards;
// G's one value), "–" where the member has not that action. No rows at all
// when no member has reactions.
std::vector<std::vector<std::string>> ReactionCells(const std::vector<TMemberSummary>& Rows);
// The same as report-table row texts, and whether each column wraps (the
// element's name does, the numbers are kept whole).
std::vector<std::string> ReactionTableRows(const std::vector<TMemberSummary>& Rows);
std::vector<bool> ReactionWrapColumns(const std::vector<TMemberSummary>& Rows);
// The paragraph before that table (report markup), and the CSV's shorter
// title line of it (plain text).
std::string ReactionTableIntro();
std::string ReactionTableTitle();

// The table "Tok opterećenja" after the reactions: a heading row, then one
// row per load taken from a support (the receiver's number and element, the
// source, its support, how it acts: "F, x = 1,00 m" or "N", and its values
// per action in kN). No rows at all when no member takes loads.
std::vector<std::vector<std::string>> FlowCells(const std::vector<TMemberSummary>& Rows);
std::vector<std::string> FlowTableRows(const std::vector<TMemberSummary>& Rows);
std::vector<bool> FlowWrapColumns(const std::vector<TMemberSummary>& Rows);
std::string FlowTableIntro();
std::string FlowTableTitle();
