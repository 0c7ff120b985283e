// A report as a chapter: the report's own section and point numbers go under
// the chapter's number; numbers that are not the report's sections stay.
#include <gtest/gtest.h>

#include "markup/ReportChapter.h"

namespace {

TEST(ReportChapter, NumbersOfTheReportsOwnSectionsGoUnderTheChapter) {
    const std::vector<std::string> report = {
        "H1|Proračun drvenog presjeka prema HRN EN 1995-1-1",
        "TX|@Element:@ Greda G1",
        "H2|1. Ulazni podaci",
        "TX|Proračunske vrijednosti mjerodavne kombinacije K2 (odjeljak 6) za ...",
        "FX|N_{d} = -50,00 kN",
        "H2|5. Kontrole nosivosti",
        "H3|5.2 Izvijanje tlačnog štapa (6.3.2)",
        "TX|k_{c,y} = 0,9 i k_{c,z} = 0,8 određeni su u točki 5.2, ne u točki 9.1.",
        "H2|6. Opterećenja",
        "RW|Točka\tKontrola\tOdredba",
        "RW|5.2\tIzvijanje\t6.3.2 (6.23)",
        "RW|6.1.4\tTlak\t6.1.4",
        "RW|Čvrstoća\tf_{m,k}\t24,0",
        "RW|7.2\tProgib\t7.2",
        "PI|3",
        "RS|~h = 0,101 ~< 1,00",
    };
    const std::vector<std::string> expected = {
        "H1|3. Greda G1 – Proračun drvenog presjeka prema HRN EN 1995-1-1",
        "TX|@Element:@ Greda G1",
        "H2|3.1. Ulazni podaci",
        "TX|Proračunske vrijednosti mjerodavne kombinacije K2 (odjeljak 3.6) za ...",
        "FX|N_{d} = -50,00 kN",
        "H2|3.5. Kontrole nosivosti",
        "H3|3.5.2 Izvijanje tlačnog štapa (6.3.2)",
        "TX|k_{c,y} = 0,9 i k_{c,z} = 0,8 određeni su u točki 3.5.2, ne u točki 9.1.",
        "H2|3.6. Opterećenja",
        "RW|Točka\tKontrola\tOdredba",
        "RW|3.5.2\tIzvijanje\t6.3.2 (6.23)",
        "RW|3.6.1.4\tTlak\t6.1.4",
        "RW|Čvrstoća\tf_{m,k}\t24,0",
        "RW|7.2\tProgib\t7.2", // section 7 is not one of this report's
        "PI|3",
        "RS|~h = 0,101 ~< 1,00",
    };
    EXPECT_EQ(ChapterLines(report, 3, "Greda G1"), expected);
    // Without an element the title keeps only the chapter's number.
    EXPECT_EQ(ChapterLines({"H1|Proračun"}, 12, "")[0], "H1|12. Proračun");
    EXPECT_EQ(ChapterPrefix(12), "12.");
}

} // namespace
