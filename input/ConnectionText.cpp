// The results list of a connection (see input/ConnectionText.h).
#include "input/ConnectionText.h"

#include "input/ReportText.h"
#include "markup/MarkupUtil.h"
#include "markup/ReportLines.h"

// Builds the lines in the order of Res.Checks. A title loses its markup before it is padded, so
// the 28 places are measured on the plain text. Without checks only the heading and the verdict
// line with eta_max remain.
std::vector<std::string> ConnectionResultLines(const TConnectionRes& Res) {
    std::vector<std::string> out;
    out.push_back("      Spoj");
    for (const TCheck& c : Res.Checks)
        out.push_back(PadText(c.Point, 5, true) + " " + PadText(MarkupToPlain(c.Title), 28, true) + " " +
                      PadText(c.Clause, 20, true) + " eta = " + PadText(FixStr(c.Eta, 3), 6, false) + "  " +
                      (Passes(c.Eta) ? "OK" : "NE ZADOVOLJAVA"));
    out.push_back("      eta_max = " + FixStr(Res.EtaMax, 3) + "   " +
                  (ConnectionPasses(Res) ? "SPOJ ZADOVOLJAVA" : "SPOJ NE ZADOVOLJAVA"));
    return out;
}
