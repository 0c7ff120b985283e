// The values of the standards that the calculation uses, in one place: per
// material kind (solid timber, glulam) and for the member and its actions.
// The formulas read them from here and nowhere else, so that another set (a
// national annex) can be put in without touching a formula.
#pragma once

#include <array>
#include <vector>

// The values that depend on the kind of material.
struct TKindValues {
    const char* Name;    // "puno drvo", "lijepljeno lamelirano drvo"
    double GammaM;       // γ_M, HRN EN 1995-1-1 table 2.3
    double BetaC;        // β_c, expression 6.29
    // k_h = min{(KhDepth / d)^KhExponent; KhMax} below KhDepth (mm), else 1:
    // 3.2(3) for solid timber, 3.3(3) for glulam.
    double KhDepth, KhExponent, KhMax;
    // k_c,90 of 6.1.5(4): on a continuous support, on discrete supports, and for
    // glulam on discrete supports with l ≤ Kc90ShortLength (mm).
    double Kc90Continuous, Kc90Discrete, Kc90DiscreteShort, Kc90ShortLength;
    double BetaN; // β_n, mm/min, HRN EN 1995-1-2 table 3.1 (softwood)
    double KFi;   // k_fi, HRN EN 1995-1-2 table 2.1
    double NotchKn; // k_n of a notched support, expression 6.63
    // G_mean for the shear deflection, N/mm²: one value for every glulam
    // class (G_g,mean, HRN EN 14080); 0 for solid timber, whose G_mean is
    // E_0,mean / TMemberValues::GMeanRatio (HRN EN 338).
    double GMean;
    // The sizing catalogue: widths and heights in mm.
    std::vector<double> Widths, Heights;
};

struct TPsi {
    double Psi0 = 0, Psi1 = 0, Psi2 = 0;
};

// The values of the member and its actions.
struct TMemberValues {
    // k_def for service class 1..3, HRN EN 1995-1-1 table 3.2.
    std::array<double, 3> KDef;
    // G_mean = E_0,mean / GMeanRatio for the shear deflection of solid timber.
    double GMeanRatio;
    // ψ_0, ψ_1, ψ_2 of the imposed-load categories A, B, C, D, E, H
    // (HRN EN 1990 table A1.1), of snow (sites up to 1000 m), of snow at
    // sites above 1000 m and of wind.
    std::array<TPsi, 6> CategoryPsi;
    TPsi SnowPsi, SnowHighPsi, WindPsi;
    double D0; // d_0 in mm, HRN EN 1995-1-2 4.2.2(1)
    double KSys; // k_sys of a load-sharing system, 6.6(2)
    double Gravity; // g, m/s²: the self-weight γ = ρ_mean · g
    // ρ_mean of a typed material from its ρ_k (no class gives it).
    double TypedRhoMeanRatio;
};

// The values of solid timber (false) or glulam (true).
const TKindValues& KindValues(bool Glulam);
const TMemberValues& MemberValues();
