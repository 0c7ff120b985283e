// The summary row of a connection (see tools/ProjectSummary.h).
#include <cmath>

#include "calc/ConnectionReport.h"
#include "markup/MarkupUtil.h"
#include "markup/ReportChapter.h"
#include "markup/ReportLines.h"
#include "tools/ProjectSummary.h"

// Condenses a connection to the same row type as a member. The non-empty Connection text marks the
// row: it takes the place of b × h in the tables and makes SummaryJson write null for both.
TMemberSummary SummarizeConnection(std::size_t Number, const TConnectionInput& In, const TConnectionRes& Res) {
    TMemberSummary m;
    m.Number = Number;
    m.Element = In.Element;
    m.Material = MarkupToPlain(TimberName(In.Timber1));
    m.Connection = std::string(FastenerName(In.Fastener)) + " d = " + ShortNumber(In.D);
    m.EtaMax = Res.EtaMax;
    m.Pass = ConnectionPasses(Res);
    for (const TCheck& c : Res.Checks) {
        // NaN equals nothing, not even itself, so a NaN maximum has to be matched through isnan.
        // On a tie the first check governs.
        const bool governs = std::isnan(Res.EtaMax) ? std::isnan(c.Eta) : c.Eta == Res.EtaMax;
        if (!governs) continue;
        m.HasChecks = true;
        m.GoverningPoint = ChapterPrefix(static_cast<int>(Number)) + c.Point;
        m.GoverningTitle = c.Title;
        m.GoverningClause = c.Clause;
        break;
    }
    return m;
}
