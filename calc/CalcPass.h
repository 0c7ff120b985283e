// The section calculation, internal to the calculation: the values of one
// pass over one set of design actions that the computation steps and the
// report sections share, and the routines of each part of the pass. The
// layer above (the loads mode, calc/LoadsPass.h) forms the design actions
// and runs this pass; nothing here knows of it.
#pragma once

#include "calc/ReportFrame.h"
#include "calc/TimberCalc.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

struct TFireState;

// What the layer that formed the design actions says about them in the
// section's report; without it the actions were typed in.
struct TActionsOrigin {
    std::string Input;  // the line before the actions in the input section
    std::string Checks; // the first line of the checks section
    std::string Fire;   // the line before the actions in fire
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
    std::string BucklingPoint; // point of the flexural-buckling section

    // Terms of the combined checks, computed with their utilisations.
    double TermT = 0;   // σ_t,0,d / (k_h,t · f_t,0,d) of 6.17
    double TermM = 0;   // t_y = σ_m,y,d / (k_h,m · f_m,d) of 6.11, 6.17, 6.19, 6.23 and 6.24
    double TermMz = 0;  // t_z = σ_m,z,d / (k_h,m,z · f_m,d), with M_z,d
    double TermC = 0;   // (σ_c,0,d / f_c,0,d)² of 6.19
    double TermLtb = 0; // (σ_m,y,d / (k_crit · f_m,d))² of 6.35
    double TermTor = 0; // τ_tor,d / (k_shape · f_v,d) of torsion with shear
    double TermV = 0;   // (τ_z,d / f_v,d)² of torsion with shear
    double TermVy = 0;  // (τ_y,d / f_v,d)² of torsion with shear, with V_y,d

    int PointCounter = 0;      // number of the last point of the checks section
    std::size_t NextCheck = 0; // index in Res.Checks of the next check the report prints

    // The pass of the residual section in fire runs the same code with these changed.
    int Section;              // report section of the check points: "5.1", "5.2", ...
    bool SizeFactors = true;  // false: k_h,m = k_h,t = 1
    bool Pictures = true;     // false: the check sections write no picture line
    std::shared_ptr<TFireState> Fire; // the fire pass, when the input asks for fire
    // Where the design actions come from, for the report (null: typed in).
    const TActionsOrigin* Origin = nullptr;
    // The list the report takes its checks from; null: Res.Checks. The fire
    // pass hands its checks to the caller's result and reads them there.
    const TCheckArray* Checks = nullptr;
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

// The picture line of a check section, left out in the fire pass (its figures
// show the checks at normal temperature).
void AddCheckPicture(const TCalcPass& P, TFigure Figure);
// The point text of the next check: "<section>.<counter>".
std::string NextPoint(TCalcPass& P);
// The table of checks (CheckTable.cpp): the utilisation of every check that
// exists, appended to Res.Checks in report order, and the report section of
// each of them in the same order.
void EvaluateChecks(TCalcPass& P);
void WriteCheckSections(TCalcPass& P);


// Values and checks (CheckValues.cpp).
// Every value of the pass, then every check with its utilisation appended to
// Res.Checks in report order; writes no report line.
void EvaluatePass(TCalcPass& P);
// The next check of Res.Checks that the report prints: TakeCheck moves past it.
const TCheck& PeekCheck(const TCalcPass& P);
const TCheck& TakeCheck(TCalcPass& P);

// The section's report sections (SectionReport.cpp): the input data, the
// factors, and the checks at normal temperature.
void WriteInputSection(const TCalcPass& P);
// The design actions of In, one line, and a second with M_z,d and V_y,d when
// either acts; Situation follows each index ("" or ",fi": "N_{d,fi}").
void WriteActionLines(const TTimberInput& In, const char* Situation);
void WriteFactorSection(const TCalcPass& P);
void WriteChecks(TCalcPass& P);

// The lines every check section writes alike (CheckLines.cpp).
// The verdict line of the next check: "Label = η ≤ 1,00   ⇒   verdict".
const TCheck& WriteVerdict(TCalcPass& P, const std::string& Label);
// The condition of a single-action check, its substituted values and its
// verdict: "Intro", "Formula", then "σ ≤ [k × ]f[ = k·f] N/mm²" with the stress
// and strength to Digits decimals and the factor, when there is one, to 3.
const TCheck& WriteCondition(TCalcPass& P, const char* Intro, const char* Formula, double Stress,
                             std::optional<double> Factor, double Strength, int Digits,
                             const char* Verdict);

// Section properties, design strengths and size factors (SectionValues.cpp).
void ComputeSectionValues(TCalcPass& P);
void AddStrengthLine(const TCalcPass& P, const std::string& DesignSymbol,
                     const std::string& CharSymbol, double Xk, double Xd);
// The k_h lines for the depth d, named Dim in the formula ("h", or "b" for bending about z).
void AddKhLines(const TCalcPass& P, const std::string& Suffix, double d, double Kh,
                const char* Dim = "h");
void WriteSectionValues(const TCalcPass& P);

// Member stability (Stability.cpp).
void ComputeBuckling(TCalcPass& P);
void ComputeLateralTorsional(TCalcPass& P);
void AddBucklingAxis(const TCalcPass& P, const std::string& Axis, double L, double I, double Lambda,
                     double LambdaRel, double K, double Kc);
void WriteFlexuralBuckling(TCalcPass& P);
void WriteLateralTorsional(TCalcPass& P);

// Single-action checks (SingleChecks.cpp).
void ComputeStresses(TCalcPass& P);
void ComputeTorsion(TCalcPass& P);
void WriteTension(TCalcPass& P);
void WritePerpTension(TCalcPass& P);
void WriteCompression(TCalcPass& P);
void WriteBending(TCalcPass& P);
void WriteShear(TCalcPass& P);
void WriteTorsion(TCalcPass& P);

// Bearing, compression perpendicular to the grain at a support (Bearing.cpp).
void EvaluateBearing(TCalcPass& P);
void WriteBearing(TCalcPass& P);
// The bearing's line among the input data, when the bearing is checked.
void WriteBearingInputLine(const TCalcPass& P);

// Fire resistance by the reduced cross-section method (Fire.cpp).
// The same values-and-checks pass on the transformed input; its checks are
// appended to the result with Fire set.
void EvaluateFire(TCalcPass& P);
// The input line of the fire and the fire section.
void WriteFireInputLine(const TCalcPass& P);
void WriteFireSection(TCalcPass& P);

// Combined checks (CombinedChecks.cpp).
// With M_z,d: the two expressions of one point (6.11/6.12, 6.17/6.18,
// 6.19/6.20, 6.23/6.24), each with the term of the other action (its formula
// and substituted values, both empty for bending alone) and its verdict; the
// first has k_m on the z term, the second on the y term.
struct TBiaxialExpression {
    const char* Number;  // "6.11"
    std::string Formula; // the term of the other action, e.g. "~s_{t,0,d} / (k_{h,t} ~x f_{t,0,d})"
    std::string Values;  // the same term with its values
};
void WriteBiaxialPair(TCalcPass& P, const TBiaxialExpression& First,
                      const TBiaxialExpression& Second);
// "~s_{m,z,d} / (k_{h,m,z} ~x f_{m,d})" substituted: "1,50 / (1,084 ~x 14,77)".
std::string BendingZValues(const TCalcPass& P);
void WriteTensionBending(TCalcPass& P);
void WriteCompressionBending(TCalcPass& P);
void WriteStabilityCompressionBending(TCalcPass& P);
void WriteTorsionShear(TCalcPass& P);
