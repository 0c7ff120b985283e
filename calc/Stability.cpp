// Member stability after 6.3: flexural buckling of a compressed member about
// both axes (6.3.2) and lateral-torsional buckling of a beam bent about y
// (6.3.3), with their report sections.
#include "calc/CalcPass.h"
#include "calc/CodeValues.h"
#include "markup/ReportLines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double BetaC(bool Glulam) { return KindValues(Glulam).BetaC; }

// Below 0.3 buckling is neglected. The formula reaches 1 at that limit whatever BetaC is: k =
// 0.545, the root is 0.455 and their sum is 1, so there is no jump. For λ_rel = 1 and BetaC = 0.2,
// k = 1.07 and k_c ≈ 0.69.
double BucklingKc(double BetaC, double LambdaRel) {
    if (LambdaRel <= 0.3) return 1.0;
    const double k = 0.5 * (1 + BetaC * (LambdaRel - 0.3) + LambdaRel * LambdaRel);
    return 1 / (k + std::sqrt(k * k - LambdaRel * LambdaRel));
}

TBucklingValues BucklingValues(double L, double I, double BetaC, double Fc0k, double E005) {
    TBucklingValues v;
    v.Lambda = L * 1000 / I;
    v.LambdaRel = (v.Lambda / std::numbers::pi) * std::sqrt(Fc0k / E005);
    // k is printed for every axis, also where k_c is 1.
    v.K = 0.5 * (1 + BetaC * (v.LambdaRel - 0.3) + v.LambdaRel * v.LambdaRel);
    v.Kc = BucklingKc(BetaC, v.LambdaRel);
    return v;
}

// A negative M_y,d counts only in the loads mode. A negative moment without loads, or a moment of
// zero, leaves the normal effective length in use.
bool UpwardActions(const TTimberInput& In) { return In.Loads.On && In.Myd < 0; }

// The calculation and the report both take the length from here, so the printed l_ef is the one
// behind σ_m,crit.
double LtbLength(const TTimberInput& In) {
    return UpwardActions(In) ? In.Loads.LefUplift : In.Lef;
}

// Needs the radii from ComputeSectionValues and R.BetaC already set, since it does not set the
// latter itself. Both axes are calculated in full; the weaker one is picked only in the check. The
// two k values are kept in P for the report.
void ComputeBuckling(TCalcPass& P) {
    TTimberRes& R = P.Res;
    TBucklingValues y = BucklingValues(P.In.Lcy, R.RadY, R.BetaC, P.Mat.Fc0k, P.Mat.E005);
    R.LambdaY = y.Lambda;
    R.LambdaRelY = y.LambdaRel;
    P.Ky = y.K;
    R.KcY = y.Kc;
    TBucklingValues z = BucklingValues(P.In.Lcz, R.RadZ, R.BetaC, P.Mat.Fc0k, P.Mat.E005);
    R.LambdaZ = z.Lambda;
    R.LambdaRelZ = z.LambdaRel;
    P.Kz = z.K;
    R.KcZ = z.Kc;
}

void ComputeLateralTorsional(TCalcPass& P) {
    TTimberRes& R = P.Res;
    const double b = P.In.B, h = P.In.H;
    // l_ef is in m and is brought to mm by the factor 1000. With b = 100, h = 200 mm, l_ef = 4 m
    // and E_0,05 = 7400 N/mm² the result is 72.15 N/mm²; f_m,k = 24 then gives λ_rel,m ≈ 0.58 and
    // k_crit = 1.
    R.SigmaMCrit = 0.78 * b * b * P.Mat.E005 / (h * LtbLength(P.In) * 1000); // 6.32
    R.LambdaRelM = std::sqrt(P.Mat.Fmk / R.SigmaMCrit);               // 6.30
    // Three ranges: no reduction, a straight line, then the elastic curve. λ_rel,m = 1 gives 0.81
    // and 2 gives 0.25. At 1.4 the last two agree closely, 0.510 on both sides.
    if (R.LambdaRelM <= 0.75)                                         // 6.34
        R.KCrit = 1;
    else if (R.LambdaRelM <= 1.4)
        R.KCrit = 1.56 - 0.75 * R.LambdaRelM;
    else
        R.KCrit = 1 / (R.LambdaRelM * R.LambdaRelM);
}

void AddBucklingAxis(const TCalcPass& P, const std::string& Axis, double L, double I, double Lambda,
                     double LambdaRel, double K, double Kc) {
    const std::string& a = Axis;
    AddTX(Cat({"@Izvijanje oko osi ", a, "@ (L_{c,", a, "} = ", FixStr(L, 2), " m):"}));
    AddFX(Cat({"~l_{", a, "} = L_{c,", a, "} / i_{", a, "} = ", FixStr(L * 1000, 0), " / ",
               FixStr(I, 1), " = ", FixStr(Lambda, 2)}));
    AddFX(Cat({"~l_{rel,", a, "} = (~l_{", a, "} / ~p) ~x ~r(f_{c,0,k} / E_{0,05}) = (",
               FixStr(Lambda, 2), " / ~p) ~x ~r(", FixStr(P.Mat.Fc0k, 1), " / ",
               FixStr(P.Mat.E005, 0), ") = ", FixStr(LambdaRel, 3), "   (izraz 6.21 / 6.22)"}));
    // The limit must match the one in BucklingKc, which returns 1 up to here; the formulas for k
    // and k_c are then left out because k_c did not come from them.
    if (LambdaRel <= 0.3) {
        AddFX(Cat({"~l_{rel,", a, "} = ", FixStr(LambdaRel, 3), " ~< 0,3   ~e   k_{c,", a,
                   "} = 1,000   (utjecaj izvijanja zanemariv, 6.3.2(2))"}));
        return;
    }
    const std::string lr = FixStr(LambdaRel, 3), k = FixStr(K, 3);
    AddFX(Cat({"k_{", a, "} = 0,5 ~x [1 + ~b_{c} ~x (~l_{rel,", a, "} - 0,3) + ~l_{rel,", a,
               "}^{2}] = 0,5 ~x [1 + ", FixStr(P.Res.BetaC, 1), " ~x (", lr, " - 0,3) + ", lr,
               "^{2}] = ", k, "   (izraz 6.27 / 6.28)"}));
    AddFX(Cat({"k_{c,", a, "} = 1 / (k_{", a, "} + ~r(k_{", a, "}^{2} - ~l_{rel,", a,
               "}^{2})) = 1 / (", k, " + ~r(", k, "^{2} - ", lr, "^{2})) = ", FixStr(Kc, 3),
               "   (izraz 6.25 / 6.26)"}));
}

void WriteFlexuralBuckling(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    AddCheckHeading(Own, Cat({Own.Point(), " Izvijanje tlačnog štapa (6.3.2)"}));
    AddCheckPicture(P, FigBuckling);
    AddTX(
        Cat({"Polumjeri tromosti: i_{y} = ", FixStr(R.RadY, 1), " mm, i_{z} = ", FixStr(R.RadZ, 1),
             " mm. Faktor nesavršenosti (izraz 6.29): ~b_{c} = ", FixStr(R.BetaC, 1), " (",
             KindValues(P.Mat.Glulam).Name, ")."}));
    AddBucklingAxis(P, "y", P.In.Lcy, R.RadY, R.LambdaY, R.LambdaRelY, P.Ky, R.KcY);
    AddBucklingAxis(P, "z", P.In.Lcz, R.RadZ, R.LambdaZ, R.LambdaRelZ, P.Kz, R.KcZ);
    // The member buckles about the axis with the smaller k_c, so one condition with the minimum
    // covers both axes.
    WriteCondition(Own[0], "Uvjet stabilnosti (izrazi 6.23 i 6.24 uz ~s_{m,d} = 0):",
                   "~s_{c,0,d} ~< k_{c,min} ~x f_{c,0,d}", R.SigmaC0d, std::min(R.KcY, R.KcZ),
                   R.Fc0d, 2, "~h = ~s_{c,0,d} / (k_{c,min} ~x f_{c,0,d})");
}

void WriteLateralTorsional(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    // No picture: the section shares figure 5 with the bending section before it.
    AddCheckHeading(Own, Cat({Own.Point(), " Bočno-torzijsko izvijanje (6.3.3)"}));
    // Explains why another effective length appears: the lower edge is compressed. The wording
    // depends on whether the beam is a simple one.
    if (UpwardActions(P.In))
        AddTX(Cat({!SimpleBeam(P.In.Loads)
                       ? "Moment nad ležajem (M_{y,d} < 0): tlačen je donji rub grede, "
                       : "Opterećenje djeluje prema gore (M_{y,d} < 0): tlačen je donji rub grede, ",
                   "za koji vrijedi efektivna duljina l_{ef} = ",
                   FixStr(LtbLength(P.In), 2), " m."}));
    AddTX("Kritično naprezanje savijanja za pravokutni presjek od crnogoričnog drva (izraz 6.32):");
    AddFX(Cat({"~s_{m,crit} = 0,78 ~x b^{2} ~x E_{0,05} / (h ~x l_{ef}) = 0,78 ~x ",
               FixStr(P.In.B, 0), "^{2} ~x ", FixStr(P.Mat.E005, 0), " / (", FixStr(P.In.H, 0),
               " ~x ", FixStr(LtbLength(P.In) * 1000, 0), ") = ", FixStr(R.SigmaMCrit, 2), " N/mm^{2}"}));
    AddTX("Relativna vitkost za savijanje (izraz 6.30):");
    AddFX(Cat({"~l_{rel,m} = ~r(f_{m,k} / ~s_{m,crit}) = ~r(", FixStr(P.Mat.Fmk, 1), " / ",
               FixStr(R.SigmaMCrit, 2), ") = ", FixStr(R.LambdaRelM, 3)}));
    AddTX("Faktor smanjenja zbog bočno-torzijskog izvijanja (izraz 6.34):");
    const std::string lm = FixStr(R.LambdaRelM, 3);
    // The limits repeat those of ComputeLateralTorsional and have to change together with them, or
    // the printed formula would not be the one that gave k_crit.
    if (R.LambdaRelM <= 0.75)
        AddFX(Cat({"~l_{rel,m} = ", lm, " ~< 0,75   ~e   k_{crit} = 1,000"}));
    else if (R.LambdaRelM <= 1.4)
        AddFX(Cat({"0,75 < ~l_{rel,m} = ", lm, " ~< 1,4   ~e   k_{crit} = 1,56 - 0,75 ~x ", lm,
                   " = ", FixStr(R.KCrit, 3)}));
    else
        AddFX(Cat({"~l_{rel,m} = ", lm,
                   " > 1,4   ~e   k_{crit} = 1 / ~l_{rel,m}^{2} = ", FixStr(R.KCrit, 3)}));
    // Without M_z,d the check is one stress against one reduced strength. With it the condition is
    // a sum of two ratios, so the lines are written out below.
    if (!P.BendingZ) {
        WriteCondition(Own[0],
                       "Uvjet stabilnosti (izraz 6.33):", "~s_{m,y,d} ~< k_{crit} ~x f_{m,d}",
                       R.SigmaMyd, R.KCrit, R.Fmd, 2, "~h = ~s_{m,y,d} / (k_{crit} ~x f_{m,d})");
        return;
    }
    AddTX("Uvjet stabilnosti (izraz 6.33, s članom savijanja oko osi z):");
    AddFX("~s_{m,y,d} / (k_{crit} ~x f_{m,d}) + ~s_{m,z,d} / (k_{h,m,z} ~x f_{m,d}) ~< 1");
    // The sum is printed from the check's own η, so the formula line and the verdict after it show
    // the same utilisation.
    AddFX(Cat({FixStr(R.SigmaMyd, 2), " / (", FixStr(R.KCrit, 3), " ~x ", FixStr(R.Fmd, 2), ") + ",
               BendingZValues(P), " = ", FixStr(Own[0].Eta, 3)}));
    WriteVerdict("~h", Own[0]);
    AddNT("Napomena: HRN EN 1995-1-1 daje izraze 6.33 i 6.35 za savijanje samo oko osi y; "
          "savijanje oko osi z ovdje im je dodano kao linearni član ~s_{m,z,d} / (k_{h,m,z} ~x "
          "f_{m,d}).");
}
