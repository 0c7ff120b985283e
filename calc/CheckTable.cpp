// The table of checks: one row for each check section of the report, in the
// order of the report. A row says when its check exists (from the actions of
// the pass and the boxes of the input), works out its utilisation in the
// values-first pass, and names the writer of its report section. The
// evaluation, the report and the pass of the residual section in fire all
// walk this one table; a new check is one row here plus its two functions.
// The table gives each existing row its point and keeps where the row's
// checks are; the row's writer gets those checks and no other, so a writer
// cannot move another row's verdict.
#include "calc/CalcPass.h"
#include "calc/Hypot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {
// The evaluation of a row appends the checks of its expressions under the
// row's point.
void Check(TCalcPass& P, const std::string& Point, const char* Title, const char* Clause,
           double Eta, TFigure Figure) {
    AppendCheck(P.Res, Point, Title, Clause, Eta, Figure);
}

void EvalTension(TCalcPass& P, const std::string& Point) {
    const TTimberRes& R = P.Res;
    Check(P, Point, "Vlak paralelno s vlaknima", "6.1.2", R.SigmaT0d / (R.KhT * R.Ft0d),
          FigTension);
}

void EvalPerpTension(TCalcPass& P, const std::string& Point) {
    Check(P, Point, "Vlak okomito na vlakna", "6.1.3", P.Res.SigmaT90d / P.Res.Ft90d,
          FigPerpTension);
}

void EvalCompression(TCalcPass& P, const std::string& Point) {
    Check(P, Point, "Tlak paralelno s vlaknima", "6.1.4", P.Res.SigmaC0d / P.Res.Fc0d,
          FigCompression);
}

void EvalFlexuralBuckling(TCalcPass& P, const std::string& Point) {
    TTimberRes& R = P.Res;
    P.BucklingPoint = Point;
    AppendCheck(R, Point, "Izvijanje - centrični tlak", "6.3.2",
                R.SigmaC0d / (std::min(R.KcY, R.KcZ) * R.Fc0d), FigBuckling);
}

// The terms t_y and t_z of the expressions with bending.
void BendingTerms(TCalcPass& P) {
    const TTimberRes& R = P.Res;
    P.TermM = R.SigmaMyd / (R.KhM * R.Fmd);
    if (P.BendingZ) P.TermMz = R.SigmaMzd / (R.KhMz * R.Fmd);
}

// The two expressions of a pair under one point: titles and clauses, for
// both moments and for M_z alone. Plain literals: the section search runs
// these rows for every section it tries.
struct TBiaxialRow {
    const char* Titles[2][2]; // [M_z alone][expression]
    const char* Clauses[2];   // [expression]
};
constexpr TBiaxialRow BendingPair = {
    {{"Koso savijanje (6.11)", "Koso savijanje (6.12)"},
     {"Savijanje M_z (6.11)", "Savijanje M_z (6.12)"}},
    {"6.1.6 (6.11)", "6.1.6 (6.12)"}};
constexpr TBiaxialRow TensionPair = {
    {{"Vlak + koso savijanje (6.17)", "Vlak + koso savijanje (6.18)"},
     {"Vlak + savijanje M_z (6.17)", "Vlak + savijanje M_z (6.18)"}},
    {"6.2.3 (6.17)", "6.2.3 (6.18)"}};
constexpr TBiaxialRow CompressionPair = {
    {{"Tlak + koso savijanje (6.19)", "Tlak + koso savijanje (6.20)"},
     {"Tlak + savijanje M_z (6.19)", "Tlak + savijanje M_z (6.20)"}},
    {"6.2.4 (6.19)", "6.2.4 (6.20)"}};

// Two expressions under one point: the first with k_m on the z term, the
// second with k_m on the y term (6.11/6.12, 6.17/6.18, 6.19/6.20).
void CheckBiaxial(TCalcPass& P, const std::string& Point, const TBiaxialRow& Row, double Base,
                  TFigure Figure) {
    const auto& titles = Row.Titles[P.BendingY ? 0 : 1];
    AppendCheck(P.Res, Point, titles[0], Row.Clauses[0], Base + P.TermM + P.In.Km * P.TermMz,
                Figure);
    AppendCheck(P.Res, Point, titles[1], Row.Clauses[1], Base + P.In.Km * P.TermM + P.TermMz,
                Figure);
}

void EvalBending(TCalcPass& P, const std::string& Point) {
    const TTimberRes& R = P.Res;
    if (!P.BendingZ) {
        Check(P, Point, "Savijanje M_y", "6.1.6", R.SigmaMyd / (R.KhM * R.Fmd), FigBending);
        return;
    }
    BendingTerms(P);
    CheckBiaxial(P, Point, BendingPair, 0, FigBending);
}

// EN 1995-1-1 gives 6.33 for M_y alone; bending about z adds its term t_z.
void EvalLateralTorsional(TCalcPass& P, const std::string& Point) {
    const TTimberRes& R = P.Res;
    Check(P, Point, "Bočno-torzijsko izvijanje", "6.3.3", R.SigmaMyd / (R.KCrit * R.Fmd) + P.TermMz,
          FigBending);
}

const char* ShearTitle(const TCalcPass& P) {
    if (!P.ShearY) return "Posmik V_z";
    return P.In.Vzd != 0 ? "Posmik V_y, V_z" : "Posmik V_y";
}

// The resultant τ_d = √(τ_y,d² + τ_z,d²) with V_y,d; τ_z,d alone without it.
double ShearStress(const TTimberRes& R, bool ShearY) {
    return ShearY ? Hypot(R.TauYd, R.TauD) : R.TauD;
}

void EvalShear(TCalcPass& P, const std::string& Point) {
    Check(P, Point, ShearTitle(P), "6.1.7", ShearStress(P.Res, P.ShearY) / P.Res.Fvd, FigShear);
}

void EvalTorsion(TCalcPass& P, const std::string& Point) {
    const TTimberRes& R = P.Res;
    Check(P, Point, "Torzija T", "6.1.8", R.TauTord / (R.KShape * R.Fvd), FigTorsion);
}

void EvalTensionBending(TCalcPass& P, const std::string& Point) {
    const TTimberRes& R = P.Res;
    P.TermT = R.SigmaT0d / (R.KhT * R.Ft0d);
    BendingTerms(P);
    if (P.BendingZ)
        CheckBiaxial(P, Point, TensionPair, P.TermT, FigTensionBending);
    else
        Check(P, Point, "Vlak + savijanje (+N, M_y)", "6.2.3", P.TermT + P.TermM,
              FigTensionBending);
}

void EvalCompressionBending(TCalcPass& P, const std::string& Point) {
    const TTimberRes& R = P.Res;
    const double ratio = R.SigmaC0d / R.Fc0d;
    P.TermC = ratio * ratio;
    BendingTerms(P);
    if (P.BendingZ)
        CheckBiaxial(P, Point, CompressionPair, P.TermC, FigCompressionBending);
    else
        Check(P, Point, "Tlak + savijanje (-N, M_y)", "6.2.4", P.TermC + P.TermM,
              FigCompressionBending);
}

// One point for the expressions 6.23, 6.24 and, with lateral-torsional buckling, 6.35.
void EvalStabilityCompressionBending(TCalcPass& P, const std::string& Point) {
    TTimberRes& R = P.Res;
    const bool z = P.BendingZ;
    AppendCheck(R, Point, z ? "Izvijanje y + koso savijanje" : "Izvijanje y + savijanje",
                "6.3.2 (6.23)", R.SigmaC0d / (R.KcY * R.Fc0d) + P.TermM + P.In.Km * P.TermMz,
                FigCompressionBending);
    AppendCheck(R, Point, z ? "Izvijanje z + koso savijanje" : "Izvijanje z + savijanje",
                "6.3.2 (6.24)", R.SigmaC0d / (R.KcZ * R.Fc0d) + P.In.Km * P.TermM + P.TermMz,
                FigCompressionBending);
    if (P.In.CheckLTB && P.BendingY) {
        const double m = R.SigmaMyd / (R.KCrit * R.Fmd);
        P.TermLtb = m * m;
        AppendCheck(R, Point, "Bočno izvijanje + tlak", "6.3.3 (6.35)",
                    P.TermLtb + R.SigmaC0d / (R.KcZ * R.Fc0d) + P.TermMz, FigCompressionBending);
    }
}

void EvalTorsionShear(TCalcPass& P, const std::string& Point) {
    const TTimberRes& R = P.Res;
    P.TermTor = R.TauTord / (R.KShape * R.Fvd);
    const double v = R.TauD / R.Fvd;
    P.TermV = v * v;
    if (!P.ShearY) {
        Check(P, Point, "Torzija + posmik (T, V_z)", "6.1.7 + 6.1.8", P.TermTor + P.TermV,
              FigTorsionShear);
        return;
    }
    const double vy = R.TauYd / R.Fvd;
    P.TermVy = vy * vy;
    Check(P, Point, P.In.Vzd != 0 ? "Torzija + posmik (T, V_y, V_z)" : "Torzija + posmik (T, V_y)",
          "6.1.7 + 6.1.8", P.TermTor + P.TermVy + P.TermV, FigTorsionShear);
}

struct TCheckRow {
    bool (*Exists)(const TCalcPass& P);
    // Appends the row's checks to P.Res.Checks, all under Point.
    void (*Evaluate)(TCalcPass& P, const std::string& Point);
    // Writes the row's report section from its own checks.
    void (*Write)(const TCalcPass& P, const TRowChecks& Own);
};

// The checks in the order of the report. The bearing and the notched support
// follow the checks of the section; the pass in fire has neither (its input
// leaves their boxes off).
constexpr std::array<TCheckRow, CheckRowCount> CheckTable = {{
    {[](const TCalcPass& P) { return P.Tension; }, EvalTension, WriteTension},
    {[](const TCalcPass& P) { return P.PerpTension; }, EvalPerpTension, WritePerpTension},
    {[](const TCalcPass& P) { return P.Compression; }, EvalCompression, WriteCompression},
    {[](const TCalcPass& P) { return P.Compression && P.In.CheckBuckling; }, EvalFlexuralBuckling,
     WriteFlexuralBuckling},
    {[](const TCalcPass& P) { return P.Bending; }, EvalBending, WriteBending},
    {[](const TCalcPass& P) { return P.BendingY && P.In.CheckLTB; }, EvalLateralTorsional,
     WriteLateralTorsional},
    {[](const TCalcPass& P) { return P.Shear; }, EvalShear, WriteShear},
    {[](const TCalcPass& P) { return P.Torsion; }, EvalTorsion, WriteTorsion},
    {[](const TCalcPass& P) { return P.Tension && P.Bending; }, EvalTensionBending,
     WriteTensionBending},
    {[](const TCalcPass& P) { return P.Compression && P.Bending; }, EvalCompressionBending,
     WriteCompressionBending},
    // Expression 6.35 (with lateral-torsional buckling) is part of this row.
    {[](const TCalcPass& P) { return P.Compression && P.Bending && P.In.CheckBuckling; },
     EvalStabilityCompressionBending, WriteStabilityCompressionBending},
    {[](const TCalcPass& P) { return P.Torsion && P.Shear; }, EvalTorsionShear, WriteTorsionShear},
    {[](const TCalcPass& P) { return P.In.CheckBearing && P.In.BearingSupport >= 0; },
     EvaluateBearing, WriteBearing},
    {[](const TCalcPass& P) { return P.In.CheckNotch; }, EvaluateNotch, WriteNotch},
}};
// Every row filled in: a table shorter than CheckRowCount would leave empty
// rows at its end. (Their conditions are lambdas, which a constant expression
// can compare; an external function's address it cannot in every build.)
static_assert(std::all_of(CheckTable.begin(), CheckTable.end(),
                          [](const TCheckRow& Row) { return Row.Exists != nullptr; }));
} // namespace

void EvaluateChecks(TCalcPass& P) {
    const TCheckArray& checks = P.Res.Checks;
    const std::string section = std::to_string(P.Section) + ".";
    int point = 0;
    for (std::size_t i = 0; i < CheckTable.size(); ++i) {
        const TCheckRow& row = CheckTable[i];
        TRowSpan& span = P.Rows[i];
        span = {checks.size(), 0};
        if (!row.Exists(P)) continue;
        row.Evaluate(P, section + std::to_string(++point));
        span.Count = checks.size() - span.First;
    }
}

bool WriteCheckSections(const TCalcPass& P) {
    const TCheckArray& list = P.Checks ? *P.Checks : P.Res.Checks;
    bool any = false;
    for (std::size_t i = 0; i < CheckTable.size(); ++i) {
        const TRowSpan& span = P.Rows[i];
        if (span.Count == 0) continue;
        const TRowOwners* owners = P.RowOwners;
        if (owners && i == BearingRow && !owners->Supports.empty()) {
            // One bearing check per support, each from its own pass.
            for (std::size_t k = 0; k < owners->Supports.size() && k < span.Count; ++k) {
                TRowChecks one(list, P.FirstCheck + span.First + k, 1);
                one.Case = {&P, owners->Supports[k], &owners->SupportCases[k]};
                CheckTable[i].Write(*owners->Supports[k], one);
            }
            any = true;
            continue;
        }
        const TCalcPass& own = owners && owners->Pass[i] ? *owners->Pass[i] : P;
        TRowChecks checks(list, P.FirstCheck + span.First, span.Count);
        if (owners && !owners->Case[i].empty())
            checks.Case = {&P, &own, &owners->Case[i], owners->Fire};
        CheckTable[i].Write(own, checks);
        any = true;
    }
    return any;
}
