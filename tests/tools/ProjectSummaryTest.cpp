// The project summary as CSV: a byte order mark, ";" between cells, decimal
// commas, CR LF, quotes around a cell that holds ";" or a quote, and the fire
// column only when some member checks fire.
#include <gtest/gtest.h>

#include "markup/ReportLines.h"
#include "tools/ProjectSummary.h"

namespace {

TMemberSummary Row(std::size_t Number, const std::string& Element, double Eta, bool Fire) {
    TMemberSummary m;
    m.Number = Number;
    m.Element = Element;
    m.Material = "GL24h";
    m.B = 140;
    m.H = 362.5;
    m.HasChecks = true;
    m.GoverningPoint = std::to_string(Number) + ".5.1";
    m.GoverningTitle = "Savijanje M_y";
    m.GoverningClause = "6.1.6";
    m.EtaMax = Eta;
    m.Fire = Fire;
    m.EtaMaxFire = 0.5;
    m.Pass = Eta <= 1;
    return m;
}

TEST(ProjectSummary, CsvForSpreadsheets) {
    SetDecimalSeparator(',');
    const std::vector<TMemberSummary> rows = {Row(1, "Greda; \"G1\" čćž", 0.6464, false),
                                              Row(2, "Stup S2", 1.2, true)};
    EXPECT_EQ(SummaryCsv(rows),
              "\xEF\xBB\xBF"
              "Br.;Element;Materijal;b × h [mm];Mjerodavna kontrola (odredba);η_max;η_max,fi;Rezultat\r\n"
              "1;\"Greda; \"\"G1\"\" čćž\";GL24h;140 × 362,5;1.5.1 Savijanje M_y (6.1.6);0,646;–;ZADOVOLJAVA\r\n"
              "2;Stup S2;GL24h;140 × 362,5;2.5.1 Savijanje M_y (6.1.6);1,200;0,500;NE ZADOVOLJAVA\r\n");
    // Without fire anywhere there is no fire column.
    EXPECT_EQ(SummaryCsv({Row(1, "G", 0.5, false)}),
              "\xEF\xBB\xBF"
              "Br.;Element;Materijal;b × h [mm];Mjerodavna kontrola (odredba);η_max;Rezultat\r\n"
              "1;G;GL24h;140 × 362,5;1.5.1 Savijanje M_y (6.1.6);0,500;ZADOVOLJAVA\r\n");
}

} // namespace

namespace {

// A connection's row: its fastener in place of b × h, the governing check
// under its chapter; in the JSON marked as a connection without b and h.
TEST(ProjectSummary, ConnectionRow) {
    SetDecimalSeparator(',');
    TConnectionInput in;
    in.Element = "S1";
    in.A1 = 50; // below (4 + 1)·12 = 60 mm: the governing check
    TConnectionRes res;
    EvaluateConnection(in, res);
    const TMemberSummary m = SummarizeConnection(3, in, res);
    EXPECT_EQ(SummaryCsv({m}), "\xEF\xBB\xBF"
                               "Br.;Element;Materijal;b × h [mm];Mjerodavna kontrola (odredba);η_max;Rezultat\r\n"
                               "3;S1;C24;svornjak d = 12;3.4.2 Razmak a_1 (8.5.1.1, tablica 8.4);1,200;NE ZADOVOLJAVA\r\n");
    const nlohmann::json j = SummaryJson({}, {m});
    EXPECT_EQ(j["members"][0]["kind"], "connection");
    EXPECT_TRUE(j["members"][0]["b"].is_null());
    EXPECT_EQ(j["pass"], false);
}

} // namespace

namespace {

// The table "Reakcije" after the summary: a row per support of each member in
// the loads mode, a column per action some member has, the larger in size of
// each pair. L = 4 m: F_G = 10 kN at x = 1 → 7,5 / 2,5; w = -0,5 kN/m
// (suction) → -1,0 each; q = 2 kN/m over all of a second member, L = 3 → 3,0.
TEST(ProjectSummary, ReactionsTable) {
    SetDecimalSeparator(',');
    TTimberInput a;
    a.Element = "G1";
    a.Loads.On = true;
    a.Loads.Span = 4;
    TListLoad f;
    f.Kind = TListKind::Point;
    f.F = 10;
    f.X = 1;
    TListLoad w;
    w.Action = TListAction::W;
    w.Q = -0.5;
    a.Loads.LoadList = {f, w};
    TTimberInput b;
    b.Element = "G2";
    b.Loads.On = true;
    b.Loads.Span = 3;
    b.Loads.Actions[ActQ].Line = 2;
    TTimberInput plain; // no loads mode: no reactions
    const std::vector<TMemberSummary> rows = {SummarizeMember(0, a, {}), SummarizeMember(1, plain, {}),
                                              SummarizeMember(2, b, {})};
    EXPECT_EQ(ReactionTableRows(rows),
              (std::vector<std::string>{"Br.\tElement\tLežaj\tx [m]\tG\tQ_{A}\tW (sisanje)",
                                        "1\tG1\t1\t0,00\t7,50\t–\t-1,00",
                                        "1\tG1\t2\t4,00\t2,50\t–\t-1,00",
                                        "3\tG2\t1\t0,00\t–\t3,00\t–",
                                        "3\tG2\t2\t3,00\t–\t3,00\t–"}));
    EXPECT_EQ(ReactionWrapColumns(rows), (std::vector<bool>{false, true, false, false, false, false, false}));
    const std::string csv = SummaryCsv(rows);
    EXPECT_NE(csv.find("\r\n\r\nReakcije ležajeva: karakteristične vrijednosti u kN, + prema gore (negativna: "
                       "odizanje)\r\nBr.;Element;Ležaj;x [m];G;Q_A;W (sisanje)\r\n1;G1;1;0,00;7,50;–;-1,00\r\n"),
              std::string::npos);
    const nlohmann::json j = SummaryJson({}, rows);
    EXPECT_FALSE(j["members"][1].contains("reactions_k"));
    const nlohmann::json& r = j["members"][0]["reactions_k"];
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]["support"], 1);
    EXPECT_DOUBLE_EQ(r[0]["G"][0].get<double>(), 7.5);
    EXPECT_DOUBLE_EQ(r[1]["W_suction"][0].get<double>(), -1.0);
    EXPECT_DOUBLE_EQ(r[1]["W_suction"][1].get<double>(), 0.0);
    // Without a member in the loads mode there is no table, and the CSV is as before.
    EXPECT_TRUE(ReactionTableRows({rows[1]}).empty());
    EXPECT_EQ(SummaryCsv({rows[1]}).find("Reakcije"), std::string::npos);
}

} // namespace

namespace {

// Loads taken from supports: the column of the sources before the verdict
// (each source once with its supports) and the table "Tok opterećenja", one
// row per load taken; neither in a project that takes none.
TEST(ProjectSummary, SourcesColumnAndTheFlowTable) {
    SetDecimalSeparator(',');
    TMemberSummary purlin = Row(1, "P1", 0.5, false);
    TMemberSummary girder = Row(2, "N1", 0.7, false);
    girder.Taken = {{"P1", 1, false, 1.0, {{"G", 3.6}, {"Q_H", 1.0}, {"W_suction", -3.6}}},
                    {"P1", 2, false, 5.0, {{"G", 3.6}}},
                    {"P2", 1, true, 0, {{"S", -9.6}}}};
    const std::vector<TMemberSummary> rows = {purlin, girder};
    const std::vector<std::vector<std::string>> cells = SummaryCells(rows);
    EXPECT_EQ(cells[0][6], "Preuzima s");
    EXPECT_EQ(cells[1][6], "–");
    EXPECT_EQ(cells[2][6], "P1 (1, 2), P2 (1)");
    EXPECT_EQ(FlowCells(rows),
              (std::vector<std::vector<std::string>>{
                  {"Br.", "Element", "Preuzima s elementa", "Ležaj", "Djeluje kao", "Djelovanja [kN]"},
                  {"2", "N1", "P1", "1", "F, x = 1,00 m", "G 3,60; Q_{H} 1,00; W (sisanje) -3,60"},
                  {"2", "N1", "P1", "2", "F, x = 5,00 m", "G 3,60"},
                  {"2", "N1", "P2", "1", "N", "S -9,60"}}));
    const std::vector<TMemberSummary> none = {purlin};
    EXPECT_EQ(SummaryCells(none)[0].size(), 7u);
    EXPECT_TRUE(FlowCells(none).empty());
    EXPECT_EQ(SummaryCsv(none).find("Tok"), std::string::npos);
}

} // namespace
