// Internal to the calculation: the values of one running calculation that
// the computation steps and the report sections share, and the routines the
// driver calls for each part of the pass.
#pragma once

#include "calc/TimberCalc.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// One run of CalculateTimber. Lives on the driver's stack for one call.
struct TCalcPass {
    TCalcPass(const TTimberInput& Input, TTimberRes& Result)
        : In(Input), Res(Result), Mat(Input.Material) {}

    const TTimberInput& In; // the caller's input, read only
    TTimberRes& Res;        // the caller's result, filled by the pass
    TMaterial Mat;          // the calculation's own copy of the material

    // Action flags, taken from the input once at the start.
    bool Tension = false;     // N_d > 0
    bool Compression = false; // N_d < 0
    bool Bending = false;     // M_y,d ≠ 0
    bool Shear = false;       // V_z,d ≠ 0
    bool Torsion = false;     // T_d ≠ 0
    bool PerpTension = false; // F_t,90,d ≠ 0

    // Values the report prints but the result does not keep.
    double Ky = 0, Kz = 0;     // auxiliary buckling values k of 6.27 / 6.28
    double Ht = 0, Bt = 0;     // larger and smaller side for torsion, mm
    double WTor = 0;           // torsional section modulus, mm³
    std::string BucklingPoint; // point of the flexural-buckling section

    // Terms of the combined checks, computed with their utilisations.
    double TermT = 0;   // σ_t,0,d / (k_h,t · f_t,0,d) of 6.17
    double TermM = 0;   // σ_m,y,d / (k_h,m · f_m,d) of 6.17, 6.19, 6.23 and 6.24
    double TermC = 0;   // (σ_c,0,d / f_c,0,d)² of 6.19
    double TermLtb = 0; // (σ_m,y,d / (k_crit · f_m,d))² of 6.35
    double TermTor = 0; // τ_tor,d / (k_shape · f_v,d) of torsion with shear
    double TermV = 0;   // (τ_d / f_v,d)² of torsion with shear

    int PointCounter = 0;      // number of the last point of section 5
    std::size_t NextCheck = 0; // index in Res.Checks of the next check the report prints
};

// The main sections of the report in their order. Loads and Deflection are
// written only in the loads mode; the sections after a missing one keep the
// numbers they have without it.
enum class TReportSection { Input, Loads, Factors, Geometry, Strengths, Checks, Deflection, Summary };
int SectionNumber(const TTimberInput& In, TReportSection Section);
// "N. Title" for the H2 line of a section.
std::string SectionHeading(const TTimberInput& In, TReportSection Section, const char* Title);

// Values and checks (CheckValues.cpp).
// Every value of the pass, then every check with its utilisation appended to
// Res.Checks in report order; writes no report line.
void EvaluatePass(TCalcPass& P);
// The next check of Res.Checks that the report prints: TakeCheck moves past it.
const TCheck& PeekCheck(const TCalcPass& P);
const TCheck& TakeCheck(TCalcPass& P);

// Loads mode (Loads.cpp, LoadsReport.cpp).
// Every combination of Input with its η_max and the governing one in Loads;
// Governing becomes Input with that combination's actions, and is returned.
const TTimberInput& PrepareLoads(const TTimberInput& Input, TLoadsRes& Loads,
                                 TTimberInput& Governing);
// After EvaluatePass of the governing input: keeps Loads in the result, works
// out the deflections and appends their three checks.
void FinishLoads(TCalcPass& P, TLoadsRes&& Loads);
// The section on loads and combinations, and the section on deflections.
void WriteLoadsSection(const TCalcPass& P);
void WriteDeflectionSection(TCalcPass& P);

// Report frame (TimberCalc.cpp).
// Joins the pieces of one report line with a single allocation.
std::string Cat(std::initializer_list<std::string_view> Pieces);
// The verdict line "Label = η ≤ 1,00   ⇒   verdict".
void AddVerdict(const std::string& Label, double Eta);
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
void AddKhLines(const TCalcPass& P, const std::string& Suffix, double d, double Kh);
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

// Combined checks (CombinedChecks.cpp).
void WriteTensionBending(TCalcPass& P);
void WriteCompressionBending(TCalcPass& P);
void WriteStabilityCompressionBending(TCalcPass& P);
void WriteTorsionShear(TCalcPass& P);
