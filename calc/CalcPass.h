// Internal to the calculation: the values of one running calculation that
// the computation steps and the report sections share, and the routines the
// driver calls for each part of the pass.
#pragma once

#include "calc/TimberCalc.h"

#include <initializer_list>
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
    double TermM = 0;          // bending term t_m of 6.2.4, reused by 6.23 / 6.24
};

// Report frame (TimberCalc.cpp).
// Joins the pieces of one report line with a single allocation.
std::string Cat(std::initializer_list<std::string_view> Pieces);
std::string NextPoint();
void AddVerdict(const std::string& Label, double Eta);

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
