// The fast target: bytes read as a case file (every key of the window, every
// box, the loads mode with suction, γ_G,inf and the bottom edge's l_ef),
// validated, calculated with the whole report text and the results list,
// and the report tool's JSON of each case; no figures, .docx or PDF. Beyond
// "no crash" it asserts:
// - a refused file says why, and the core report tool prints nothing for it;
// - an accepted case keeps every number within the range of its field (the
//   table of input fields: the spans, the loads and the boxes' fields too),
//   has a record for each row of its list of loads and bearings, each
//   load's positions on the member, and within those ranges the calculation
//   never meets a value that is not finite: its guard refuses no accepted
//   case, and every η (checks, combinations, η_max) is finite and not
//   negative;
// - η_max is the largest η of the checks at normal temperature (bearing and
//   deflections included) and η_max,fi the largest of the fire checks;
// - the governing combination is the first with the largest η_max;
// - the verdict agrees with η_max and the fire verdict, and the report, the
//   results list, the verdict line and the JSON all say the same;
// - the JSON parses back to itself (an infinite value as null); EvaluateTimber gives the same checks as
//   CalculateTimber; a case saved and read back gives its texts again.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FuzzCase.h"
#include "calc/LoadCases.h"
#include "markup/ReportLines.h"
#include "tools/CaseJson.h"
#include "tools/CoreReport.h"
#include "input/Plausibility.h"
#include "input/ReportText.h"

namespace {

// An invariant does not hold: names the line of fuzz_case.cpp that found it.
[[noreturn]] void Fail(int Line = __builtin_LINE()) {
    std::fprintf(stderr, "fuzz_case: invariant of line %d does not hold\n", Line);
    std::abort();
}

bool Contains(const std::string& S, const char* Part) { return S.find(Part) != std::string::npos; }

// The largest η of the checks with the given Fire flag; 0 without any.
double LargestEta(const TTimberRes& Res, bool Fire) {
    double m = 0;
    for (const TCheck& c : Res.Checks)
        if (c.Fire == Fire && c.Eta > m) m = c.Eta;
    return m;
}

// Every number that the reading takes keeps to the range of its field, as
// the table of input fields gives it: the values of the fields read, each
// span of the continuous beam and the bottom edge's l_ef as read.
bool ModerateInput(const TInputTexts& T, const TTimberInput& In) {
    for (const TInputRow& r : InputRows()) {
        if (r.Kind != TRowKind::Number || !RowActive(r, T)) continue;
        const auto field = static_cast<TNumField>(r.Id);
        if (field == nfSpans) {
            for (double s : In.Loads.Spans)
                if (!InRange(r, s)) return false;
        } else if (field == nfLefUplift) {
            if (!InRange(r, In.Loads.LefUplift)) return false;
        } else {
            double v = 0;
            if (!ParseNumberText(T.Num[static_cast<std::size_t>(field)], v) || !InRange(r, v)) return false;
        }
    }
    return true;
}

// In the loads mode the list of loads and the bearings are read row for row,
// and every position the reading let through lies on the member.
bool ListOnMember(const TInputTexts& T, const TTimberInput& In) {
    const TLoadsInput& L = In.Loads;
    if (!L.On) return true;
    if (L.LoadList.size() != T.LoadRows.size() || L.Bearings.size() != T.BearingRows.size()) return false;
    const double length = InputBeam(L).Length();
    for (const TListLoad& load : L.LoadList)
        for (double x : {load.X, load.XA, load.XB})
            if (!(x >= 0 && x <= length)) return false;
    return true;
}

// An η is finite and never negative (the guard refuses any other).
bool ValidEta(double Eta) { return std::isfinite(Eta) && Eta >= 0; }

void CheckEtas(const TTimberInput& In, const TTimberRes& Res) {
    for (const TCheck& c : Res.Checks) {
        if (!ValidEta(c.Eta)) Fail();
        if (!std::isfinite(c.Eta) && Passes(c.Eta)) Fail();
        if (c.Point.empty() || c.Clause.empty() || c.Title.empty()) Fail();
        if (c.Fire && !Res.FireChecked) Fail();
    }
    if (!ValidEta(Res.EtaMax)) Fail();
    // A NaN η makes η_max NaN for good (AppendCheck).
    bool nan = false;
    for (const TCheck& c : Res.Checks) nan = nan || (!c.Fire && std::isnan(c.Eta));
    if (nan ? !std::isnan(Res.EtaMax) : Res.EtaMax != LargestEta(Res, false)) Fail();
    if (Res.FireChecked != In.CheckFire) Fail();
    if (Res.FireChecked) {
        if (Res.FireBurnThrough) {
            if (Res.EtaMaxFire != 0 || LargestEta(Res, true) != 0) Fail();
            for (const TCheck& c : Res.Checks)
                if (c.Fire) Fail(); // no residual section, no fire checks
        } else {
            bool nanFire = false;
            for (const TCheck& c : Res.Checks) nanFire = nanFire || (c.Fire && std::isnan(c.Eta));
            if (!ValidEta(Res.EtaMaxFire) ||
                (nanFire ? !std::isnan(Res.EtaMaxFire) : Res.EtaMaxFire != LargestEta(Res, true)))
                Fail();
        }
    }
    bool allCold = true, allFire = true;
    for (const TCheck& c : Res.Checks) (c.Fire ? allFire : allCold) &= Passes(c.Eta);
    const bool fire = !Res.FireChecked || (!Res.FireBurnThrough && allFire);
    if (FirePasses(Res) != fire) Fail();
    if (SectionPasses(Res) != (allCold && fire)) Fail();
    if (SectionPasses(Res) != (Passes(Res.EtaMax) && FirePasses(Res))) Fail();

    if (In.Loads.On) {
        const std::vector<TCombination>& combos = Res.Loads.Combinations;
        if (combos.empty() || Res.Loads.Governing >= combos.size()) Fail();
        std::size_t first = 0;
        for (std::size_t i = 0; i < combos.size(); ++i) {
            const TCombination& c = combos[i];
            if (!ValidEta(c.EtaMax) || !ValidEta(c.EtaMaxFire) || !std::isfinite(c.KMod)) Fail();
            // The first with the largest η_max; a NaN one governs (Exceeds in calc/Loads.cpp).
            if (!std::isnan(combos[first].EtaMax) &&
                (std::isnan(c.EtaMax) || c.EtaMax > combos[first].EtaMax))
                first = i;
        }
        if (Res.Loads.Governing != first) Fail();
        // The governing combination's checks are among those of the section.
        if (combos[first].EtaMax > Res.EtaMax) Fail();
        const TDeflection& d = Res.Loads.Deflection;
        for (double w : {d.WInst, d.WFin, d.WNetFin})
            if (!std::isfinite(w)) Fail();
    } else if (!Res.Loads.Combinations.empty()) {
        Fail();
    }
}

// The report's lines are "KK|text" in UTF-8, and its summary line, when
// there is one, gives the section's verdict.
void CheckReport(const TReport& Lines, const TTimberRes& Res) {
    int verdicts = 0;
    for (const std::string& line : Lines) {
        if (line.size() < 3 || line[2] != '|' || !ValidUtf8(line)) Fail();
        // The element's name may say anything; the verdict stands in a summary line.
        if (LineKind(line) != "RS") continue;
        if (Contains(line, "PRESJEK NE ZADOVOLJAVA")) {
            ++verdicts;
            if (SectionPasses(Res)) Fail();
        } else if (Contains(line, "PRESJEK ZADOVOLJAVA")) {
            ++verdicts;
            if (!SectionPasses(Res)) Fail();
        }
    }
    const bool summary = !Res.Checks.empty() || Res.FireChecked;
    if (verdicts != (summary ? 1 : 0)) Fail();

    const std::string verdict = VerdictText(Res);
    if (verdict.empty() == summary) Fail();
    if (summary && (verdict.rfind(SectionPasses(Res) ? "PRESJEK ZADOVOLJAVA" : "PRESJEK NE ZADOVOLJAVA", 0) != 0))
        Fail();
    for (const std::string& l : ReportMemoLines(Lines))
        if (!ValidUtf8(l)) Fail();
    const std::vector<std::string> list = ResultListLines(Res);
    if (list.empty()) Fail();
    for (const std::string& l : list)
        if (!ValidUtf8(l)) Fail();
    if (summary && !Contains(list.back(), SectionPasses(Res) ? "PRESJEK ZADOVOLJAVA" : "PRESJEK NE ZADOVOLJAVA"))
        Fail();
}

void CheckJson(const TTimberInput& In, const TTimberRes& Res,
               const std::vector<TPlausibilityWarning>& Warnings) {
    nlohmann::json j = CaseJson(In, Res);
    if (!Warnings.empty()) {
        nlohmann::json list = nlohmann::json::array();
        for (const TPlausibilityWarning& w : Warnings) list.push_back(w.Text);
        j["warnings"] = list;
    }
    const std::string text = j.dump(2);
    const nlohmann::json back = nlohmann::json::parse(text, nullptr, false);
    if (back.is_discarded()) Fail();
    // JSON has no infinity: nlohmann writes an infinite η as null.
    if (std::isfinite(Res.EtaMax) ? back.at("eta_max") != Res.EtaMax : !back.at("eta_max").is_null())
        Fail();
    if (back.at("pass") != SectionPasses(Res)) Fail();
    if (std::isfinite(Res.EtaMax) && back != j) {
        // Only an infinite value elsewhere (a combination, a deflection) may differ.
        bool infinite = Res.FireChecked && !std::isfinite(Res.EtaMaxFire);
        for (const TCheck& c : Res.Checks) infinite = infinite || !std::isfinite(c.Eta);
        for (const TCombination& c : Res.Loads.Combinations)
            for (double v : {c.Qd, c.Nd, c.Myd, c.Vzd, c.EtaMax}) infinite = infinite || !std::isfinite(v);
        const TDeflection& d = Res.Loads.Deflection;
        for (double v : {d.WInst, d.WFin, d.WNetFin}) infinite = infinite || !std::isfinite(v);
        if (In.Loads.On)
            for (const TActionReactions& a : CharacteristicReactions(In).Actions)
                for (const std::vector<double>* r : {&a.Min, &a.Max})
                    for (double v : *r) infinite = infinite || !std::isfinite(v);
        if (!infinite) Fail();
    }
    if (back.at("checks").size() != Res.Checks.size()) Fail();
    if (In.Loads.On && back.at("governing") != Res.Loads.Governing) Fail();
}

// The same value, NaN included.
bool Same(double A, double B) { return A == B || (std::isnan(A) && std::isnan(B)); }

// EvaluateTimber fills the checks exactly as CalculateTimber does.
void CheckEvaluate(const TTimberInput& In, const TTimberRes& Res) {
    TTimberRes again;
    EvaluateTimber(In, again);
    if (!Same(again.EtaMax, Res.EtaMax) || !Same(again.EtaMaxFire, Res.EtaMaxFire) ||
        again.Checks.size() != Res.Checks.size() || again.FireBurnThrough != Res.FireBurnThrough)
        Fail();
    for (std::size_t i = 0; i < Res.Checks.size(); ++i)
        if (!Same(again.Checks[i].Eta, Res.Checks[i].Eta) || again.Checks[i].Point != Res.Checks[i].Point)
            Fail();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string json(reinterpret_cast<const char*>(Data), Size);
    std::vector<TFuzzCase> cases;
    std::string refusal;
    const TFuzzRead read = ReadFuzzCases(json, cases, refusal);
    if (read == TFuzzRead::Skipped) return 0;
    if (read == TFuzzRead::Refused) {
        // A refused file: the core report tool prints nothing and says why.
        std::string out, err;
        if (PrintCaseReports(json, out, err) != 2 || !out.empty() || err != refusal) Fail();
        return 0;
    }
    for (const TFuzzCase& c : cases) {
        if (ReadCaseText(WriteCaseText(c.Texts)) != c.Texts) Fail();
        const std::vector<TPlausibilityWarning> warnings = PlausibilityWarnings(c.Input);
        for (const TPlausibilityWarning& w : warnings)
            if (w.Text.empty() || !ValidUtf8(w.Text)) Fail();
        // The rules kept every number within its field's range.
        if (!ModerateInput(c.Texts, c.Input)) Fail();
        if (!ListOnMember(c.Texts, c.Input)) Fail();
        TTimberRes res;
        TReport lines;
        try {
            CalculateTimber(c.Input, res, lines);
        } catch (const EError&) {
            // The guard against values that are not finite: within the
            // ranges of the fields it must never be needed.
            Fail();
        }
        CheckEtas(c.Input, res);
        CheckReport(lines, res);
        CheckJson(c.Input, res, warnings);
        CheckEvaluate(c.Input, res);
    }
    return 0;
}
