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
