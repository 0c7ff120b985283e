// Plain-text views of a result.
#include "input/ReportText.h"

#include <algorithm>

#include "draw/TimberDraw.h"
#include "markup/MarkupUtil.h"
#include "markup/ReportLines.h"

namespace {

char32_t UpperLetter(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    // Latin Extended-A: case pairs of two neighbours; which one is upper
    // depends on the block.
    bool evenUpper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (evenUpper && (c % 2) == 1) return c - 1;
    if (oddUpper && (c % 2) == 0) return c - 1;
    return c;
}

std::string ReplaceAll(std::string S, const std::string& From, const std::string& To) {
    for (std::size_t p = S.find(From); p != std::string::npos; p = S.find(From, p + To.size()))
        S.replace(p, From.size(), To);
    return S;
}

} // namespace

std::string UpperCaseLatin(const std::string& S) {
    std::u16string w = ToWide(S);
    for (char16_t& c : w)
        c = static_cast<char16_t>(UpperLetter(c));
    return ToUtf8(w);
}

std::string PadText(const std::string& S, std::size_t Width, bool Left) {
    std::size_t n = Utf8Length(S);
    if (n >= Width) return S;
    std::string pad(Width - n, ' ');
    return Left ? S + pad : pad + S;
}

std::vector<std::string> ReportMemoLines(const TReport& Lines) { return ReportMemoLines(Lines, FigureCaptions); }

std::vector<std::string> ReportMemoLines(const TReport& Lines, std::span<const char* const> Captions) {
    std::vector<std::string> out;
    out.reserve(Lines.size() * 2);
    for (const std::string& line : Lines) {
        const std::string kind = LineKind(line);
        const std::string text = LineText(line);
        if (kind == "PI") {
            int n = 0;
            // A picture line that names no figure shows its text as it stands.
            const bool figure =
                ReadFigureNumber(text, n) && n >= 0 && static_cast<std::size_t>(n) < Captions.size();
            const std::string caption = figure ? MarkupToPlain(Captions[static_cast<std::size_t>(n)]) : text;
            out.push_back("      [Slika: " + caption + "]");
        } else if (kind == "H1") {
            std::string p = UpperCaseLatin(MarkupToPlain(text));
            out.push_back(p);
            out.push_back(std::string(Utf8Length(p), '='));
        } else if (kind == "H2") {
            std::string p = MarkupToPlain(text);
            out.emplace_back();
            out.push_back(p);
            out.push_back(std::string(Utf8Length(p), '-'));
        } else if (kind == "H3") {
            out.emplace_back();
            out.push_back(">> " + MarkupToPlain(text));
        } else if (kind == "FX") {
            out.push_back("      " + MarkupToPlain(text));
        } else if (kind == "RS") {
            out.push_back("   => " + MarkupToPlain(text));
        } else if (kind == "NT") {
            out.push_back("   (" + MarkupToPlain(text) + ")");
        } else if (kind == "RW") {
            out.push_back("   " + MarkupToPlain(ReplaceAll(text, "\t", "  |  ")));
        } else {
            out.push_back(MarkupToPlain(text));
        }
    }
    return out;
}

std::vector<std::string> ResultListLines(const TTimberRes& Res) {
    std::vector<std::string> out;
    out.push_back("      Poprečni presjek i djelovanja");
    // "%-5s %-28s %-14s eta = %6s  %s", widths in characters. The titles of
    // the bearing, fire and deflection checks are longer: with any of them
    // the title column is as wide as the longest title, so the columns stay
    // aligned.
    std::size_t titleWidth = 28;
    if (Res.FireChecked || !Res.Loads.Combinations.empty() || Res.BearingLef > 0)
        for (const TCheck& c : Res.Checks)
            titleWidth = std::max(titleWidth, Utf8Length(MarkupToPlain(ShownCheckTitle(c))));
    // In the loads mode a check whose worst case is not the governing one
    // names its own case after the verdict.
    const std::vector<TCheckCase>& cases = Res.Loads.CheckCases;
    for (std::size_t k = 0; k < Res.Checks.size(); ++k) {
        const TCheck& c = Res.Checks[k];
        const std::string own = k < cases.size() && cases[k].Own
                                    ? "  (" + MarkupToPlain(cases[k].Text) + ")"
                                    : std::string();
        out.push_back(PadText(c.Point, 5, true) + " " +
                      PadText(MarkupToPlain(ShownCheckTitle(c)), titleWidth, true) + " " +
                      PadText(c.Clause, 14, true) + " eta = " +
                      PadText(FixStr(c.Eta, 3), 6, false) + "  " +
                      (Passes(c.Eta) ? "OK" : "NE ZADOVOLJAVA") + own);
    }
    // With the fire check the summary also stands when the section burns
    // through and so has no fire check, as the report's summary does.
    if (!Res.Checks.empty() || Res.FireChecked) {
        std::string line = "      eta_max = " + FixStr(Res.EtaMax, 3) + "   ";
        if (Res.FireChecked)
            line += Res.FireBurnThrough ? "u požaru presjek izgara   "
                                        : "eta_max,fi = " + FixStr(Res.EtaMaxFire, 3) + "   ";
        out.push_back(line +
                      (SectionPasses(Res) ? "PRESJEK ZADOVOLJAVA" : "PRESJEK NE ZADOVOLJAVA"));
    }
    return out;
}

std::vector<int> UnlistedFigures(const TReport& Lines, const TTimberRes& Res) {
    // Beyond the simple beam of the loads mode a check shows the diagrams
    // of its own worst case, so the figures of the checks are listed too.
    const bool cases = !Res.Loads.CheckCases.empty() && !Res.Loads.Positions.empty();
    std::vector<int> out;
    for (const std::string& line : Lines) {
        int n = 0;
        if (LineKind(line) != "PI" || !ReadFigureNumber(LineText(line), n) || !IsFigureNumber(n) ||
            n == FigSection)
            continue;
        const bool listed = !cases && std::any_of(Res.Checks.begin(), Res.Checks.end(),
                                                  [n](const TCheck& C) { return C.Figure == n; });
        if (!listed && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    return out;
}

std::string FigureListLine(int Figure) {
    return "      Slika: " + MarkupToPlain(FigureCaptions[static_cast<std::size_t>(Figure)]);
}

namespace {
// "(point title)" of the first check of the kind (fire or not) whose η is Eta,
// as the list names it; empty when there is none (a NaN η).
std::string GoverningText(const TTimberRes& Res, bool Fire, double Eta) {
    for (const TCheck& c : Res.Checks)
        if (c.Fire == Fire && c.Eta == Eta)
            return " (" + c.Point + " " + MarkupToPlain(ShownCheckTitle(c)) + ")";
    return {};
}
} // namespace

std::string VerdictText(const TTimberRes& Res) {
    if (Res.Checks.empty() && !Res.FireChecked) return {};
    std::string s = SectionPasses(Res) ? "PRESJEK ZADOVOLJAVA" : "PRESJEK NE ZADOVOLJAVA";
    const bool cold = std::any_of(Res.Checks.begin(), Res.Checks.end(),
                                  [](const TCheck& C) { return !C.Fire; });
    if (cold)
        s += "   η_max = " + FixStr(Res.EtaMax, 3) + GoverningText(Res, false, Res.EtaMax);
    if (Res.FireChecked)
        s += Res.FireBurnThrough ? "   u požaru presjek izgara"
                                 : "   η_max,fi = " + FixStr(Res.EtaMaxFire, 3) +
                                       GoverningText(Res, true, Res.EtaMaxFire);
    return s;
}

std::string SectionChoiceText(const TSectionCandidate& C) {
    std::string s = "b × h = " + FixStr(C.B, 0) + " × " + FixStr(C.H, 0) +
                    " mm, eta_max = " + FixStr(C.EtaMax, 3);
    if (C.HasChecks)
        s += " (" + C.Governing.Point + " " + MarkupToPlain(C.Governing.Title) + ")";
    else
        s += " (nema kontrola)";
    return s;
}

std::string SectionSearchText(const TSectionSearch& S) {
    if (S.Candidates == 0) return "Uz zadane uvjete nema nijednog presjeka iz kataloga.";
    if (!S.Found)
        return "Nijedan presjek iz kataloga ne zadovoljava; najmanje iskorišten: " +
               SectionChoiceText(S.Best);
    return SectionChoiceText(S.Best);
}
