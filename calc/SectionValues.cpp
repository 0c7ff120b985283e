// Section properties, design strengths (expression 2.14) and the size factors
// k_h, with report sections 3 and 4.
#include "calc/CalcPass.h"
#include "calc/CodeValues.h"
#include "markup/ReportLines.h"

#include <algorithm>
#include <cmath>

// K.KhDepth / d exceeds 1 only below the reference depth, so deeper sections take exactly 1 and
// shallower ones gain strength until K.KhMax caps the factor. At d = K.KhDepth the ratio is 1, so
// the two cases meet without a jump. d is in mm and must be positive.
double CalcKh(bool Glulam, double d) {
    const TKindValues& K = KindValues(Glulam);
    return d >= K.KhDepth ? 1.0 : std::min(std::pow(K.KhDepth / d, K.KhExponent), K.KhMax);
}

// Fills P.Res from b and h in mm. ComputeStresses divides by A, W_y and W_z, and ComputeBuckling
// by the radii, so this has to run before both. For 100 × 200 mm: A = 20 000 mm², W_y ≈ 666 667
// mm³, I_y ≈ 66.7 · 10⁶ mm⁴, i_y ≈ 57.7 mm and i_z ≈ 28.9 mm.
void ComputeSectionValues(TCalcPass& P) {
    TTimberRes& R = P.Res;
    const double b = P.In.B, h = P.In.H;
    R.A = b * h;
    R.Wy = b * h * h / 6;
    R.Iy = b * h * h * h / 12;
    R.Wz = h * b * b / 6;
    R.Iz = h * b * b * b / 12;
    R.RadY = h / std::sqrt(12.0);
    R.RadZ = b / std::sqrt(12.0);

    // k_sys enters four of the strengths; f_t,90,d goes without it. The size factors stay apart
    // from the strengths because each check multiplies in its own, and the lateral-torsional check
    // uses f_m,d without k_h,m.
    const double k = P.In.KMod, g = P.In.GammaM, sys = SystemFactor(P.In);
    R.Fmd = sys * k * P.Mat.Fmk / g;
    R.Ft0d = sys * k * P.Mat.Ft0k / g;
    R.Ft90d = k * P.Mat.Ft90k / g;
    R.Fc0d = sys * k * P.Mat.Fc0k / g;
    R.Fvd = sys * k * P.Mat.Fvk / g;

    // In fire the size factors are left at 1 (on the safe side).
    R.KhM = P.SizeFactors ? CalcKh(P.Mat.Glulam, h) : 1.0;
    // Tension takes the larger side whichever way the section stands: 100 × 200 and 200 × 100 mm
    // both use 200 mm.
    R.KhT = P.SizeFactors ? CalcKh(P.Mat.Glulam, std::max(b, h)) : 1.0;
    // Bending about z: the depth of the section in that direction is b.
    R.KhMz = P.SizeFactors ? CalcKh(P.Mat.Glulam, b) : 1.0;
}

double SystemFactor(const TTimberInput& In) {
    return In.SystemStrength ? MemberValues().KSys : 1.0;
}

// Prints Xd as it was calculated and does not derive it again. System says whether the property
// may carry k_sys; it must agree with ComputeSectionValues, or the printed factors no longer
// multiply to the printed result.
void AddStrengthLine(const TCalcPass& P, const std::string& DesignSymbol,
                     const std::string& CharSymbol, double Xk, double Xd, bool System) {
    if (System && P.In.SystemStrength) {
        AddFX(Cat({DesignSymbol, " = k_{sys} ~x k_{mod} ~x ", CharSymbol, " / ~g_{M} = ",
                   FixStr(SystemFactor(P.In), 2), " ~x ", FixStr(P.In.KMod, 2), " ~x ",
                   FixStr(Xk, 2), " / ", FixStr(P.In.GammaM, 2), " = ", FixStr(Xd, 2),
                   " N/mm^{2}"}));
        return;
    }
    AddFX(Cat({DesignSymbol, " = k_{mod} ~x ", CharSymbol, " / ~g_{M} = ", FixStr(P.In.KMod, 2),
               " ~x ", FixStr(Xk, 2), " / ", FixStr(P.In.GammaM, 2), " = ", FixStr(Xd, 2),
               " N/mm^{2}"}));
}

void AddKhLines(const TCalcPass& P, const std::string& Suffix, double d, double Kh, const char* Dim) {
    const TKindValues& K = KindValues(P.Mat.Glulam);
    const std::string depth = ShortNumber(K.KhDepth), exponent = ShortNumber(K.KhExponent),
                      max = ShortNumber(K.KhMax);
    // The same limit as in CalcKh decides the wording: from the reference depth up, the comparison
    // alone is shown and Kh is not read.
    if (d >= K.KhDepth) {
        AddFX(Cat({Dim, " = ", FixStr(d, 0), " mm ~> ", depth, " mm   ~e   k_{h,", Suffix,
                   "} = 1,000"}));
    } else {
        AddFX(Cat({"k_{h,", Suffix, "} = min{(", depth, " / ", Dim, ")^{", exponent, "}; ", max,
                   "} = min{(", depth, " / ", FixStr(d, 0), ")^{", exponent, "}; ", max,
                   "} = ", FixStr(Kh, 3)}));
    }
}

void WriteSectionValues(const TCalcPass& P) {
    const TTimberRes& R = P.Res;
    const std::string b = FixStr(P.In.B, 0), h = FixStr(P.In.H, 0);
    AddH2(SectionHeading(P.In, TReportSection::Geometry, "Geometrijske karakteristike presjeka"));
    AddFX(Cat({"A = b ~x h = ", b, " ~x ", h, " = ", NumStr(R.A), " mm^{2}"}));
    AddFX(Cat({"W_{y} = b ~x h^{2} / 6 = ", b, " ~x ", h, "^{2} / 6 = ", NumStr(R.Wy), " mm^{3}"}));
    AddFX(
        Cat({"I_{y} = b ~x h^{3} / 12 = ", b, " ~x ", h, "^{3} / 12 = ", NumStr(R.Iy), " mm^{4}"}));
    AddFX(Cat({"W_{z} = h ~x b^{2} / 6 = ", h, " ~x ", b, "^{2} / 6 = ", NumStr(R.Wz), " mm^{3}"}));
    AddFX(
        Cat({"I_{z} = h ~x b^{3} / 12 = ", h, " ~x ", b, "^{3} / 12 = ", NumStr(R.Iz), " mm^{4}"}));
    AddFX(Cat({"i_{y} = h / ~r12 = ", FixStr(R.RadY, 1),
               " mm;    i_{z} = b / ~r12 = ", FixStr(R.RadZ, 1), " mm"}));

    AddH2(SectionHeading(P.In, TReportSection::Strengths, "Proračunske čvrstoće"));
    AddTX("Proračunska vrijednost svojstva čvrstoće (izraz 2.14):  X_{d} = k_{mod} ~x X_{k} / "
          "~g_{M}");
    if (P.In.SystemStrength)
        AddTX(Cat({"Element je dio sustava nosača koji raspodjeljuje opterećenje (6.6): čvrstoće "
                   "f_{m,d}, f_{t,0,d}, f_{c,0,d} i f_{v,d} množe se faktorom sustava k_{sys} = ",
                   FixStr(SystemFactor(P.In), 2), " (6.6(2)); f_{t,90,d}, f_{c,90,d} i faktori "
                   "stabilnosti ostaju bez njega."}));
    const TMaterial& M = P.Mat;
    AddStrengthLine(P, "f_{m,d}", "f_{m,k}", M.Fmk, R.Fmd, true);
    AddStrengthLine(P, "f_{t,0,d}", "f_{t,0,k}", M.Ft0k, R.Ft0d, true);
    AddStrengthLine(P, "f_{t,90,d}", "f_{t,90,k}", M.Ft90k, R.Ft90d);
    AddStrengthLine(P, "f_{c,0,d}", "f_{c,0,k}", M.Fc0k, R.Fc0d, true);
    AddStrengthLine(P, "f_{v,d}", "f_{v,k}", M.Fvk, R.Fvd, true);

    AddTX(M.Glulam ? "Faktor visine presjeka za savijanje (3.3(3), lijepljeno lamelirano drvo):"
                   : "Faktor visine presjeka za savijanje (3.2(3), puno drvo):");
    AddKhLines(P, "m", P.In.H, R.KhM);
    // k_h,m,z is calculated for every section but printed only when a moment about z uses it.
    if (P.BendingZ) {
        AddTX("Faktor visine presjeka za savijanje oko osi z (mjerodavna je širina b):");
        AddKhLines(P, "m,z", P.In.B, R.KhMz, "b");
    }
    const double dMax = std::max(P.In.B, P.In.H);
    AddTX(
        Cat({"Faktor veličine presjeka za vlak paralelno s vlaknima (mjerodavna je veća dimenzija "
             "presjeka, ",
             FixStr(dMax, 0), " mm):"}));
    AddKhLines(P, "t", dMax, R.KhT);
}
