// The values-first half of the calculation at normal temperature: every value
// of the section, the stresses and the stability factors, then the
// utilisation of every check in the order of the report. The report writers
// only format what is here, and the section search runs this half (with the
// pass in fire) alone, without any text.
#include "calc/CalcPass.h"

namespace {
void ResetResult(TTimberRes& Res) {
    Res.Checks.clear();
    Res.EtaMax = 0;
    Res.SigmaT0d = Res.SigmaT90d = Res.SigmaC0d = Res.SigmaMyd = Res.TauD = Res.TauTord = 0;
    Res.SigmaMzd = Res.TauYd = 0;
    Res.LambdaY = Res.LambdaZ = Res.LambdaRelY = Res.LambdaRelZ = 0;
    Res.SigmaMCrit = Res.LambdaRelM = Res.AlphaTor = 0;
    Res.KcY = Res.KcZ = Res.KCrit = Res.KShape = 1;
    Res.BearingE1 = Res.BearingE2 = Res.BearingLef = Res.BearingAef = 0;
    Res.SigmaC90d = Res.Fc90d = 0;
    Res.Kc90 = 1;
    Res.FireChecked = Res.FireBurnThrough = false;
    Res.BetaN = Res.DChar = Res.K0 = Res.DEf = Res.BFi = Res.HFi = Res.KFi = 0;
    Res.EtaMaxFire = 0;
    // A result of the loads mode always holds its combinations; one without
    // them has nothing of the mode to clear.
    if (!Res.Loads.Combinations.empty()) Res.Loads = TLoadsRes{};
}

} // namespace

void EvaluateSection(TCalcPass& P) {
    const TTimberInput& In = P.In;
    ResetResult(P.Res);
    P.Tension = In.Nd > 0;
    P.Compression = In.Nd < 0;
    P.BendingY = In.Myd != 0;
    P.BendingZ = In.Mzd != 0;
    P.Bending = P.BendingY || P.BendingZ;
    P.ShearY = In.Vyd != 0;
    P.Shear = In.Vzd != 0 || P.ShearY;
    P.Torsion = In.Td != 0;
    P.PerpTension = In.Ft90Force != 0;

    ComputeSectionValues(P);
    P.Res.BetaC = BetaC(P.Mat.Glulam);
    ComputeStresses(P);
    if (P.Torsion) ComputeTorsion(P);
    if (P.Compression && In.CheckBuckling) ComputeBuckling(P);
    if (P.BendingY && In.CheckLTB) ComputeLateralTorsional(P);
    EvaluateChecks(P);
}
