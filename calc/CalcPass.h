// The section calculation, internal to the calculation: the values of one
// pass over one set of design actions that the computation steps and the
// report sections share, and the routines of each part of the pass. The
// layer above (the loads mode, calc/LoadsPass.h) forms the design actions
// and runs this pass; nothing here knows of it.
#pragma once

#include "calc/ReportFrame.h"
#include "calc/TimberCalc.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct TFireState;

// The number of rows of the table of checks (CheckTable.cpp).
inline constexpr std::size_t CheckRowCount = 14;
// Rows of the table that the layer above names: the flexural buckling (whose
// point the stability of compression with bending cites) and the bearing,
// which the notched support follows.
inline constexpr std::size_t BucklingRow = 3;
inline constexpr std::size_t BearingRow = 12;

// Where the checks of one row of the table are among the pass's checks; the
// evaluation records them once, in the order of the table.
struct TRowSpan {
    std::size_t First = 0; // index of the row's first check among the pass's own checks
    std::size_t Count = 0; // 0: the row's check does not exist in this pass
};

// The checks of one row, handed to the writer of its report section: its
// point and the checks of its expressions in the order its evaluation
// appended them, and no other row's.
struct TCalcPass;

class TRowChecks {
public:
    TRowChecks(const TCheckArray& List, std::size_t First, std::size_t Count)
        : List(List), First(First), Count(Count) {
        if (First > List.size() || Count > List.size() - First)
            throw std::out_of_range("checks of a row outside the list");
    }
    // The row's I-th check; out_of_range past the row's own checks.
    const TCheck& operator[](std::size_t I) const {
        if (I >= Count) throw std::out_of_range("check past the row's own");
        return List[First + I];
    }
    const std::string& Point() const { return (*this)[0].Point; }

    // A row checked at a case of its own: the pass of the report (Governing),
    // the row's own pass and the text that names the case; the heading of
    // the row's section is followed by them (AddCheckHeading).
    struct TCase {
        const TCalcPass* Governing = nullptr;
        const TCalcPass* Own = nullptr;
        const std::string* Text = nullptr;
        bool Fire = false; // a row of the pass in fire: its actions are those in fire
    };
    TCase Case;

private:
    const TCheckArray& List;
    std::size_t First, Count;
};

// What the layer that formed the design actions says about them in the
// section's report; without it the actions were typed in.
struct TActionsOrigin {
    std::string Input;  // the line before the actions in the input section
    std::string Checks; // the first line of the checks section
    std::string Fire;   // the line before the actions in fire
    // The actions in fire come from a combination of their own, not from
    // η_fi: Fire names it, and FireRatio follows the actions in fire with
    // the ratio E_d,fi / E_d that results (empty: none to show).
    bool FireCombination = false;
    std::string FireRatio;
};

// One pass of the section calculation over one set of design actions; the
// driver or the loads pass keeps it while the report is written.
struct TCalcPass {
    TCalcPass(const TTimberInput& Input, TTimberRes& Result)
        : In(Input), Res(Result), Mat(Input.Material),
          Section(SectionNumber(Input, TReportSection::Checks)) {}

    const TTimberInput& In; // the caller's input, read only
    TTimberRes& Res;        // the caller's result, filled by the pass
    TMaterial Mat;          // the calculation's own copy of the material

    // Action flags, taken from the input once at the start.
    bool Tension = false;     // N_d > 0
    bool Compression = false; // N_d < 0
    bool Bending = false;     // M_y,d ≠ 0 or M_z,d ≠ 0
    bool BendingY = false;    // M_y,d ≠ 0
    bool BendingZ = false;    // M_z,d ≠ 0
    bool Shear = false;       // V_z,d ≠ 0 or V_y,d ≠ 0
    bool ShearY = false;      // V_y,d ≠ 0
    bool Torsion = false;     // T_d ≠ 0
    bool PerpTension = false; // F_t,90,d ≠ 0

    // Values the report prints but the result does not keep.
    double Ky = 0, Kz = 0;     // auxiliary buckling values k of 6.27 / 6.28
    double Ht = 0, Bt = 0;     // larger and smaller side for torsion, mm
    double WTor = 0;           // torsional section modulus, mm³
    std::string BucklingPoint; // point of the flexural-buckling check, which 6.23 / 6.24 cite

    // Terms of the combined checks, computed with their utilisations.
    double TermT = 0;   // σ_t,0,d / (k_h,t · f_t,0,d) of 6.17
    double TermM = 0;   // t_y = σ_m,y,d / (k_h,m · f_m,d) of 6.11, 6.17, 6.19, 6.23 and 6.24
    double TermMz = 0;  // t_z = σ_m,z,d / (k_h,m,z · f_m,d), with M_z,d
    double TermC = 0;   // (σ_c,0,d / f_c,0,d)² of 6.19
    double TermLtb = 0; // (σ_m,y,d / (k_crit · f_m,d))² of 6.35
    double TermTor = 0; // τ_tor,d / (k_shape · f_v,d) of torsion with shear
    double TermV = 0;   // (τ_z,d / f_v,d)² of torsion with shear
    double TermVy = 0;  // (τ_y,d / f_v,d)² of torsion with shear, with V_y,d

    // The checks of each row of the table, in the table's order.
    std::array<TRowSpan, CheckRowCount> Rows{};

    // The pass of the residual section in fire runs the same code with these changed.
    int Section;              // report section of the check points: "5.1", "5.2", ...
    bool SizeFactors = true;  // false: k_h,m = k_h,t = 1
    bool Pictures = true;     // false: the check sections write no picture line
    std::shared_ptr<TFireState> Fire; // the fire pass, when the input asks for fire
    // Where the design actions come from, for the report (null: typed in).
    const TActionsOrigin* Origin = nullptr;
    // The list the report takes its checks from; null: Res.Checks. The fire
    // pass hands its checks to the caller's result and reads them there, from
    // FirstCheck on.
    const TCheckArray* Checks = nullptr;
    std::size_t FirstCheck = 0;
    // When the layer above checked each row at its own worst case (null:
    // every row is this pass's).
    const struct TRowOwners* RowOwners = nullptr;
};

// The rows of the table checked at cases of their own, kept by the layer
// above: the pass a row's section is written from (null: the report's pass),
// and the text that names that case (empty: the row's case is the report's,
// nothing is said).
struct TRowOwners {
    std::array<const TCalcPass*, CheckRowCount> Pass{};
    std::array<std::string, CheckRowCount> Case{};
    // The bearing checked at each support on its own: the pass of each
    // support's check and the text of its case, in the order of the checks.
    std::vector<const TCalcPass*> Supports;
    std::vector<std::string> SupportCases;
    // The rows of the pass in fire, each at its own case of the situation in fire.
    bool Fire = false;
};

// The fire pass: the transformed input (residual section, strengths in fire,
// actions × η_fi), its own result and its own pass over the same code.
struct TFireState {
    explicit TFireState(const TTimberInput& FireInput) : In(FireInput), Pass(In, Res) {}
    TFireState(const TFireState&) = delete;
    TFireState& operator=(const TFireState&) = delete;
    TTimberInput In;
    TTimberRes Res;
    TCalcPass Pass;
};

// The table of checks (CheckTable.cpp): the utilisation of every check that
// exists, appended to Res.Checks in report order under the point the table
// gives its row, and the report section of each row from its own checks.
void EvaluateChecks(TCalcPass& P);
// Whether any row had a check to write.
bool WriteCheckSections(const TCalcPass& P);

// Every value of the pass at normal temperature, then every check with its
// utilisation appended to Res.Checks in report order; writes no report line
// (CheckValues.cpp).
void EvaluateSection(TCalcPass& P);
// The whole pass (SectionPass.cpp): EvaluateSection, then the pass of the
// residual section when the input asks for fire.
void EvaluatePass(TCalcPass& P);

// The section's report sections (SectionReport.cpp): the input data, the
// factors, and the checks at normal temperature.
void WriteInputSection(const TCalcPass& P);
// The fire's line among the input data, when fire is checked.
void WriteFireInputLine(const TCalcPass& P);
void WriteFactorSection(const TCalcPass& P);
void WriteChecks(const TCalcPass& P);

// The lines every check section writes alike (CheckLines.cpp).
// The design actions of In, one line, and a second with M_z,d and V_y,d when
// either acts; Situation follows each index ("" or ",fi": "N_{d,fi}").
void WriteActionLines(const TTimberInput& In, const char* Situation);
// Before the section of a row checked at a case of its own (Own, the row's
// pass): the line that names the case, its design actions and, when its
// k_mod is not that of P, the design strengths with it.
void WriteRowCase(const TCalcPass& P, const TCalcPass& Own, const std::string& Case,
                  bool Fire = false);
// The picture line of a check section, left out in the fire pass (its figures
// show the checks at normal temperature).
void AddCheckPicture(const TCalcPass& P, TFigure Figure);
// The verdict line of a check: "Label = η ≤ 1,00   ⇒   verdict".
void WriteVerdict(const std::string& Label, const TCheck& Own);
// The heading of a check section; for a row checked at a case of its own,
// the lines that name the case follow it (WriteRowCase).
void AddCheckHeading(const TRowChecks& Own, std::string Heading);
// The condition of a single-action check, its substituted values and its
// verdict: "Intro", "Formula", then "σ ≤ [k × ]f[ = k·f] N/mm²" with the stress
// and strength to Digits decimals and the factor, when there is one, to 3.
void WriteCondition(const TCheck& Own, const char* Intro, const char* Formula, double Stress,
                    std::optional<double> Factor, double Strength, int Digits, const char* Verdict);
// With M_z,d: the two expressions of one point (6.11/6.12, 6.17/6.18,
// 6.19/6.20, 6.23/6.24), each with the term of the other action (its formula
// and substituted values, both empty for bending alone) and its verdict; the
// first has k_m on the z term, the second on the y term. Own[0] and Own[1]
// are their checks.
struct TBiaxialExpression {
    const char* Number;  // "6.11"
    std::string Formula; // the term of the other action, e.g. "~s_{t,0,d} / (k_{h,t} ~x f_{t,0,d})"
    std::string Values;  // the same term with its values
};
void WriteBiaxialPair(const TCalcPass& P, const TRowChecks& Own, const TBiaxialExpression& First,
                      const TBiaxialExpression& Second);
// "~s_{m,z,d} / (k_{h,m,z} ~x f_{m,d})" substituted: "1,50 / (1,084 ~x 14,77)".
std::string BendingZValues(const TCalcPass& P);

// Section properties, design strengths and size factors (SectionValues.cpp).
void ComputeSectionValues(TCalcPass& P);
// System: a strength that k_sys multiplies (6.6), when the input asks for it.
void AddStrengthLine(const TCalcPass& P, const std::string& DesignSymbol,
                     const std::string& CharSymbol, double Xk, double Xd, bool System = false);
// k_sys of the pass: 1,1 for a member of a load-sharing system (6.6), else 1.
double SystemFactor(const TTimberInput& In);
// The k_h lines for the depth d, named Dim in the formula ("h", or "b" for bending about z).
void AddKhLines(const TCalcPass& P, const std::string& Suffix, double d, double Kh,
                const char* Dim = "h");
void WriteSectionValues(const TCalcPass& P);

// The checks' own parts. Each row of the table has a writer of its report
// section that gets the row's own checks (Own); its evaluation is in the
// table, the bearing's here.

// Member stability (Stability.cpp).
void ComputeBuckling(TCalcPass& P);
void ComputeLateralTorsional(TCalcPass& P);
void AddBucklingAxis(const TCalcPass& P, const std::string& Axis, double L, double I, double Lambda,
                     double LambdaRel, double K, double Kc);
void WriteFlexuralBuckling(const TCalcPass& P, const TRowChecks& Own);
void WriteLateralTorsional(const TCalcPass& P, const TRowChecks& Own);

// Single-action checks (SingleChecks.cpp).
void ComputeStresses(TCalcPass& P);
void ComputeTorsion(TCalcPass& P);
void WriteTension(const TCalcPass& P, const TRowChecks& Own);
void WritePerpTension(const TCalcPass& P, const TRowChecks& Own);
void WriteCompression(const TCalcPass& P, const TRowChecks& Own);
void WriteBending(const TCalcPass& P, const TRowChecks& Own);
void WriteShear(const TCalcPass& P, const TRowChecks& Own);
void WriteTorsion(const TCalcPass& P, const TRowChecks& Own);

// Bearing, compression perpendicular to the grain at a support (Bearing.cpp).
void EvaluateBearing(TCalcPass& P, const std::string& Point);
void WriteBearing(const TCalcPass& P, const TRowChecks& Own);
// The bearing's line among the input data, when the bearing is checked.
void WriteBearingInputLine(const TCalcPass& P);

// A notched end support, shear on the depth left at the notch (Notch.cpp).
// k_v of 6.62 (1 for a notch on the side opposite the support), with k_n = Kn.
double NotchKv(const TTimberInput& In, double Kn);
void EvaluateNotch(TCalcPass& P, const std::string& Point);
void WriteNotch(const TCalcPass& P, const TRowChecks& Own);
// The notch's line among the input data, when the notch is checked.
void WriteNotchInputLine(const TCalcPass& P);

// Combined checks (CombinedChecks.cpp).
void WriteTensionBending(const TCalcPass& P, const TRowChecks& Own);
void WriteCompressionBending(const TCalcPass& P, const TRowChecks& Own);
void WriteStabilityCompressionBending(const TCalcPass& P, const TRowChecks& Own);
void WriteTorsionShear(const TCalcPass& P, const TRowChecks& Own);

// Fire resistance by the reduced cross-section method (Fire.cpp).
// The values-and-checks pass on the transformed input; its checks are
// appended to the result with Fire set.
void EvaluateFire(TCalcPass& P);
void WriteFireSection(const TCalcPass& P);
