// The report frame: the numbers and headings of the main sections, the
// joining of line pieces, the verdict line and the text of the fire time.
#include "calc/ReportFrame.h"
#include "markup/ReportLines.h"

#include <cmath>
#include <string>

namespace {
const char* const VerdictPass = "   ~e   @~GZADOVOLJAVA~K@";
const char* const VerdictFail = "   ~e   @~RNE ZADOVOLJAVA~K@";
} // namespace

int SectionNumber(const TTimberInput& In, TReportSection Section) {
    int n = static_cast<int>(Section) + 1;
    // Each section left out moves the ones after it up by one: Loads (after
    // Input) and Deflection (after Fire) without the loads mode, Fire (after
    // Checks) without the fire check.
    if (!In.Loads.On && Section > TReportSection::Input) --n;
    if (!In.CheckFire && Section > TReportSection::Checks) --n;
    // The deflections also without wind across a post.
    if (!(In.Loads.On && DeflectionChecked(In.Loads)) && Section > TReportSection::Fire) --n;
    // The floor's vibration, after the deflections, only in the loads mode.
    if (!(In.Loads.On && In.Vibration.On) && Section > TReportSection::Deflection) --n;
    return n;
}

std::string SectionHeading(const TTimberInput& In, TReportSection Section, const char* Title) {
    return Cat({std::to_string(SectionNumber(In, Section)), ". ", Title});
}

std::string Cat(std::initializer_list<std::string_view> Pieces) {
    std::size_t n = 0;
    for (std::string_view p : Pieces)
        n += p.size();
    std::string s;
    s.reserve(n + 3); // room for the kind and "|" that the line writer puts in front
    for (std::string_view p : Pieces)
        s.append(p);
    return s;
}

void AddVerdict(const std::string& Label, double Eta) {
    AddLine("RS", Cat({Label, " = ", FixStr(Eta, 3), " ", CmpSign(Eta, 1), " ", FixStr(1, 2),
                       (Passes(Eta) ? VerdictPass : VerdictFail)}));
}

std::string FireTimeText(double Minutes) {
    if (std::isfinite(Minutes) && Minutes == std::round(Minutes) && std::fabs(Minutes) < 1e6)
        return FixStr(Minutes, 0);
    return NumStr(Minutes);
}
