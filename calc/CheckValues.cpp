// The values-first half of the calculation: every value of the section, the
// stresses and the stability factors, then the utilisation of every check in
// the order of the report. The report writers only format what is here, and
// the section search runs this half alone, without any text.
#include "calc/CalcPass.h"
#include "calc/Loads.h"

#include <algorithm>

namespace {
void ResetResult(TTimberRes& Res) {
    Res.Checks.clear();
    Res.EtaMax = 0;
    Res.SigmaT0d = Res.SigmaT90d = Res.SigmaC0d = Res.SigmaMyd = Res.TauD = Res.TauTord = 0;
    Res.LambdaY = Res.LambdaZ = Res.LambdaRelY = Res.LambdaRelZ = 0;
    Res.SigmaMCrit = Res.LambdaRelM = Res.AlphaTor = 0;
    Res.KcY = Res.KcZ = Res.KCrit = Res.KShape = 1;
    Res.BearingE1 = Res.BearingE2 = Res.BearingLef = Res.BearingAef = 0;
    Res.SigmaC90d = Res.Fc90d = 0;
    Res.Kc90 = 1;
    Res.FireChecked = Res.FireBurnThrough = false;
    Res.BetaN = Res.DChar = Res.K0 = Res.DEf = Res.BFi = Res.HFi = Res.KFi = 0;
    Res.EtaMaxFire = 0;
    Res.Loads = TLoadsRes{};
}

// One check with a point of its own.
void Check(TCalcPass& P, const char* Title, const char* Clause, double Eta, std::uint8_t Figure) {
    AppendCheck(P.Res, NextPoint(P), Title, Clause, Eta, Figure);
}

// The checks of section 5 under their conditions, in the fixed order of the report.
void EvaluateChecks(TCalcPass& P) {
    const TTimberInput& In = P.In;
    TTimberRes& R = P.Res;
    if (P.Tension) Check(P, "Vlak paralelno s vlaknima", "6.1.2", R.SigmaT0d / (R.KhT * R.Ft0d), 1);
    if (P.PerpTension) Check(P, "Vlak okomito na vlakna", "6.1.3", R.SigmaT90d / R.Ft90d, 2);
    if (P.Compression) Check(P, "Tlak paralelno s vlaknima", "6.1.4", R.SigmaC0d / R.Fc0d, 3);
    if (P.Compression && In.CheckBuckling) {
        P.BucklingPoint = NextPoint(P);
        AppendCheck(R, P.BucklingPoint, "Izvijanje - centrični tlak", "6.3.2",
                    R.SigmaC0d / (std::min(R.KcY, R.KcZ) * R.Fc0d), 4);
    }
    if (P.Bending) Check(P, "Savijanje M_y", "6.1.6", R.SigmaMyd / (R.KhM * R.Fmd), 5);
    if (P.Bending && In.CheckLTB)
        Check(P, "Bočno-torzijsko izvijanje", "6.3.3", R.SigmaMyd / (R.KCrit * R.Fmd), 5);
    if (P.Shear) Check(P, "Posmik V_z", "6.1.7", R.TauD / R.Fvd, 6);
    if (P.Torsion) Check(P, "Torzija T", "6.1.8", R.TauTord / (R.KShape * R.Fvd), 7);
    if (P.Tension && P.Bending) {
        P.TermT = R.SigmaT0d / (R.KhT * R.Ft0d);
        P.TermM = R.SigmaMyd / (R.KhM * R.Fmd);
        Check(P, "Vlak + savijanje (+N, M_y)", "6.2.3", P.TermT + P.TermM, 8);
    }
    if (P.Compression && P.Bending) {
        const double ratio = R.SigmaC0d / R.Fc0d;
        P.TermC = ratio * ratio;
        P.TermM = R.SigmaMyd / (R.KhM * R.Fmd);
        Check(P, "Tlak + savijanje (-N, M_y)", "6.2.4", P.TermC + P.TermM, 9);
    }
    if (P.Compression && P.Bending && In.CheckBuckling) {
        // One point for the expressions 6.23, 6.24 and, with lateral-torsional buckling, 6.35.
        const std::string point = NextPoint(P);
        AppendCheck(R, point, "Izvijanje y + savijanje", "6.3.2 (6.23)",
                    R.SigmaC0d / (R.KcY * R.Fc0d) + P.TermM, 9);
        AppendCheck(R, point, "Izvijanje z + savijanje", "6.3.2 (6.24)",
                    R.SigmaC0d / (R.KcZ * R.Fc0d) + In.Km * P.TermM, 9);
        if (In.CheckLTB) {
            const double m = R.SigmaMyd / (R.KCrit * R.Fmd);
            P.TermLtb = m * m;
            AppendCheck(R, point, "Bočno izvijanje + tlak", "6.3.3 (6.35)",
                        P.TermLtb + R.SigmaC0d / (R.KcZ * R.Fc0d), 9);
        }
    }
    if (P.Torsion && P.Shear) {
        P.TermTor = R.TauTord / (R.KShape * R.Fvd);
        const double v = R.TauD / R.Fvd;
        P.TermV = v * v;
        Check(P, "Torzija + posmik (T, V_z)", "6.1.7 + 6.1.8", P.TermTor + P.TermV, 10);
    }
}
} // namespace

void EvaluatePass(TCalcPass& P) {
    const TTimberInput& In = P.In;
    ResetResult(P.Res);
    P.Tension = In.Nd > 0;
    P.Compression = In.Nd < 0;
    P.Bending = In.Myd != 0;
    P.Shear = In.Vzd != 0;
    P.Torsion = In.Td != 0;
    P.PerpTension = In.Ft90Force != 0;

    ComputeSectionValues(P);
    P.Res.BetaC = BetaC(P.Mat.Glulam);
    ComputeStresses(P);
    if (P.Torsion) ComputeTorsion(P);
    if (P.Compression && In.CheckBuckling) ComputeBuckling(P);
    if (P.Bending && In.CheckLTB) ComputeLateralTorsional(P);
    EvaluateChecks(P);
    // The bearing follows the checks of the section; the fire checks come last.
    if (In.CheckBearing) EvaluateBearing(P);
    if (In.CheckFire) EvaluateFire(P);
}

std::string NextPoint(TCalcPass& P) {
    ++P.PointCounter;
    return std::to_string(P.Section) + "." + std::to_string(P.PointCounter);
}

const TCheck& PeekCheck(const TCalcPass& P) {
    return (P.Checks ? *P.Checks : P.Res.Checks).at(P.NextCheck);
}

const TCheck& TakeCheck(TCalcPass& P) {
    return (P.Checks ? *P.Checks : P.Res.Checks).at(P.NextCheck++);
}

void EvaluateTimber(const TTimberInput& Input, TTimberRes& Res) {
    if (Input.Loads.On) {
        EvaluateLoads(Input, Res);
        return;
    }
    TCalcPass P(Input, Res);
    EvaluatePass(P);
}
