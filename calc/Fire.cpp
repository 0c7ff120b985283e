// Fire resistance by the reduced cross-section method of HRN EN 1995-1-2
// (4.2.2): the charring depth, the residual section, the strengths and the
// actions in fire, and the checks of the residual section. The checks are
// the checks at normal temperature, run by the same code on a transformed
// input (b_fi × h_fi, k_fi · f_k, k_fi · E_0,05, k_mod,fi = γ_M,fi = 1,
// actions × η_fi; the loads mode forms the actions in fire itself and runs
// it with η_fi = 1) with the size factors left at 1.
#include "calc/CalcPass.h"
#include "calc/CodeValues.h"
#include "calc/FireCheck.h"
#include "markup/ReportLines.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The input of the pass in fire: the residual section, the strengths and the
// stiffness for stability times k_fi, k_mod,fi = γ_M,fi = 1, the actions
// times η_fi. Everything else (k_cr, k_m, lengths, stability boxes) is kept.
TTimberInput FireInput(const TTimberInput& In, const TTimberRes& R) {
    TTimberInput f = In;
    f.B = R.BFi;
    f.H = R.HFi;
    TMaterial& m = f.Material;
    for (double* v : {&m.Fmk, &m.Ft0k, &m.Ft90k, &m.Fc0k, &m.Fc90k, &m.Fvk, &m.E005})
        *v *= R.KFi;
    f.KMod = 1;
    f.GammaM = 1;
    for (double* v : {&f.Nd, &f.Myd, &f.Vzd, &f.Td, &f.Ft90Force, &f.Mzd, &f.Vyd})
        *v *= In.EtaFi;
    f.CheckBearing = false;
    f.CheckNotch = false;
    // The strengths in fire (EN 1995-1-2, 2.1) have no system factor.
    f.SystemStrength = false;
    f.CheckFire = false;
    return f;
}

// The pass in fire runs under its own report section, with the size factors
// at 1 and without picture lines.
void RunFirePass(TCalcPass& F, const TTimberInput& In) {
    F.Section = SectionNumber(In, TReportSection::Fire);
    F.SizeFactors = false;
    F.Pictures = false;
    EvaluateSection(F);
}

const char* ExposureText(int Sides) {
    return Sides == 4 ? "požaru su izložene sve četiri strane presjeka"
                      : "požaru su izložene donja i obje bočne strane presjeka, gornja je zaštićena";
}
} // namespace

std::string ShownCheckTitle(const TCheck& C) {
    return C.Fire ? C.Title + FireTitleMark : C.Title;
}

void EvaluateFire(TCalcPass& P) {
    const TTimberInput& In = P.In;
    TTimberRes& R = P.Res;
    const double t = In.FireTime;
    R.FireChecked = true;
    const TKindValues& K = KindValues(P.Mat.Glulam);
    R.BetaN = K.BetaN;
    R.DChar = R.BetaN * t;
    R.K0 = t < 20 ? t / 20 : 1.0; // table 4.1, unprotected surfaces
    R.DEf = R.DChar + R.K0 * MemberValues().D0;
    R.BFi = In.B - 2 * R.DEf;
    R.HFi = In.H - (In.FireSides == 4 ? 2 : 1) * R.DEf;
    R.KFi = K.KFi;
    R.EtaMaxFire = 0;
    // A NaN size counts as burnt through as well: no residual section to check.
    R.FireBurnThrough = !(R.BFi > 0 && R.HFi > 0);
    if (R.FireBurnThrough) return;

    auto fire = std::make_shared<TFireState>(FireInput(In, R));
    TCalcPass& F = fire->Pass;
    fire->Res.Checks.reserve(R.Checks.size());
    RunFirePass(F, In);
    // The fire checks move to the caller's result; the fire pass's report
    // takes them from there.
    TCheckArray& own = fire->Res.Checks;
    const std::size_t first = R.Checks.size();
    R.Checks.reserve(first + own.size());
    for (TCheck& c : own) {
        c.Fire = true;
        R.Checks.push_back(std::move(c));
    }
    own.clear();
    F.Checks = &R.Checks;
    F.FirstCheck = first;
    R.EtaMaxFire = fire->Res.EtaMax;
    P.Fire = std::move(fire);
}

bool FireCheckCase(const TTimberInput& Input, const TTimberRes& Res, TFireCheckCase& Case) {
    if (!Input.CheckFire || !Res.FireChecked || Res.FireBurnThrough) return false;
    // The loads mode's pass in fire takes the actions of the governing
    // combination in fire, which the layer above keeps in the result.
    TTimberInput in = Input;
    if (Input.Loads.On) {
        if (Res.Loads.Combinations.empty()) return false;
        ApplyActions(in, Res.Loads.FireActions);
        in.EtaFi = 1; // the actions in fire themselves
    }
    Case.In = FireInput(in, Res);
    TCalcPass F(Case.In, Case.Res);
    RunFirePass(F, Input);
    for (TCheck& c : Case.Res.Checks) c.Fire = true;
    return true;
}

void WriteFireSection(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    const TTimberRes& R = P.Res;
    const std::string r = FireTimeText(In.FireTime);
    const bool four = In.FireSides == 4;
    AddH2(Cat({std::to_string(SectionNumber(In, TReportSection::Fire)), ". Požarna otpornost R", r,
               " (HRN EN 1995-1-2, metoda smanjenog poprečnog presjeka)"}));
    AddCheckPicture(P, FigFire);
    AddTX(Cat({"Zahtijevana otpornost t = ", r, " min; ", ExposureText(In.FireSides),
               ". Površine nisu zaštićene oblogom."}));

    AddTX(Cat({"Proračunska brzina pougljenjavanja (3.4.2, tablica 3.1; ",
               KindValues(P.Mat.Glulam).Name, " crnogorice",
               "): ~b_{n} = ", FixStr(R.BetaN, 2), " mm/min"}));
    AddFX(Cat({"d_{char,n} = ~b_{n} ~x t = ", FixStr(R.BetaN, 2), " ~x ", r, " = ",
               FixStr(R.DChar, 1), " mm"}));
    const std::string d0 = ShortNumber(MemberValues().D0);
    AddTX(Cat({"Efektivna dubina pougljenjavanja (4.2.2, izraz 4.1; tablica 4.1 za nezaštićene "
               "površine; d_{0} = ", d0, " mm):"}));
    if (In.FireTime < 20)
        AddFX(Cat({"t = ", r, " min < 20 min   ~e   k_{0} = t / 20 = ", r, " / 20 = ",
                   FixStr(R.K0, 2)}));
    else
        AddFX(Cat({"t = ", r, " min ~> 20 min   ~e   k_{0} = 1,00"}));
    AddFX(Cat({"d_{ef} = d_{char,n} + k_{0} ~x d_{0} = ", FixStr(R.DChar, 1), " + ",
               FixStr(R.K0, 2), " ~x ", d0, " = ", FixStr(R.DEf, 2), " mm"}));

    AddTX("Preostali (efektivni) poprečni presjek:");
    AddFX(Cat({"b_{fi} = b - 2 ~x d_{ef} = ", FixStr(In.B, 0), " - 2 ~x ", FixStr(R.DEf, 2), " = ",
               FixStr(R.BFi, 1), " mm"}));
    AddFX(Cat({(four ? "h_{fi} = h - 2 ~x d_{ef} = " : "h_{fi} = h - d_{ef} = "), FixStr(In.H, 0),
               (four ? " - 2 ~x " : " - "), FixStr(R.DEf, 2), " = ", FixStr(R.HFi, 1), " mm"}));

    if (R.FireBurnThrough) {
        AddTX(Cat({"Presjek izgara: uz d_{ef} = ", FixStr(R.DEf, 2), " mm ne ostaje nosivi presjek (",
                   (R.BFi > 0 ? "h_{fi}" : "b_{fi}"), " ~< 0). Kontrole nosivosti u požaru nisu "
                   "moguće."}));
        AddLine("RS", Cat({"Požarna otpornost: presjek izgara   ~e   @~RNE ZADOVOLJAVA ZA R", r,
                           "~K@"}));
        return;
    }

    const TFireState& F = *P.Fire;
    const TTimberRes& FR = F.Res;
    const std::string bfi = FixStr(R.BFi, 1), hfi = FixStr(R.HFi, 1);
    AddFX(Cat({"A_{fi} = b_{fi} ~x h_{fi} = ", bfi, " ~x ", hfi, " = ", NumStr(FR.A), " mm^{2}"}));
    AddFX(Cat({"W_{y,fi} = b_{fi} ~x h_{fi}^{2} / 6 = ", bfi, " ~x ", hfi, "^{2} / 6 = ",
               NumStr(FR.Wy), " mm^{3}"}));
    AddFX(Cat({"i_{y,fi} = h_{fi} / ~r12 = ", FixStr(FR.RadY, 1),
               " mm;    i_{z,fi} = b_{fi} / ~r12 = ", FixStr(FR.RadZ, 1), " mm"}));

    AddTX(Cat({"Proračunske čvrstoće u požaru (2.3, izrazi 2.1 i 2.2): f_{d,fi} = k_{mod,fi} ~x k_{fi} ~x "
               "f_{k} / ~g_{M,fi}, uz k_{fi} = ",
               FixStr(R.KFi, 2), " (tablica 2.1, ",
               KindValues(P.Mat.Glulam).Name,
               "), k_{mod,fi} = 1,0 i ~g_{M,fi} = 1,0:"}));
    const TMaterial& M = P.Mat;
    const std::string kfi = FixStr(R.KFi, 2);
    const auto strength = [&](const char* Design, const char* Char, double Xk, double Xd) {
        AddFX(Cat({Design, " = k_{mod,fi} ~x k_{fi} ~x ", Char, " / ~g_{M,fi} = 1,00 ~x ", kfi,
                   " ~x ", FixStr(Xk, 2), " / 1,00 = ", FixStr(Xd, 2), " N/mm^{2}"}));
    };
    strength("f_{m,d,fi}", "f_{m,k}", M.Fmk, FR.Fmd);
    strength("f_{t,0,d,fi}", "f_{t,0,k}", M.Ft0k, FR.Ft0d);
    strength("f_{t,90,d,fi}", "f_{t,90,k}", M.Ft90k, FR.Ft90d);
    strength("f_{c,0,d,fi}", "f_{c,0,k}", M.Fc0k, FR.Fc0d);
    strength("f_{v,d,fi}", "f_{v,k}", M.Fvk, FR.Fvd);
    AddFX(Cat({"E_{0,05,fi} = k_{fi} ~x E_{0,05} = ", kfi, " ~x ", FixStr(M.E005, 0), " = ",
               FixStr(F.In.Material.E005, 0), " N/mm^{2}   (za stabilnost; E_{0,mean} i ~o_{k} "
               "se ne mijenjaju)"}));
    AddNT("Napomena: faktori veličine presjeka uzeti su u požaru s k_{h,m} = k_{h,t} = 1,0 (na "
          "strani sigurnosti); norma taj izbor ostavlja projektantu.");

    const TTimberInput& FI = F.In;
    if (P.Origin && P.Origin->FireCombination) {
        AddTX(P.Origin->Fire);
        WriteActionLines(FI, ",fi");
        if (!P.Origin->FireRatio.empty()) AddFX(P.Origin->FireRatio);
    } else {
        AddTX(Cat({"Proračunska djelovanja u požaru (2.4.2, izraz 2.8): E_{d,fi} = ~h_{fi} ~x E_{d}, "
                   "uz ~h_{fi} = ",
                   FixStr(In.EtaFi, 2), ":"}));
        if (P.Origin) AddTX(P.Origin->Fire);
        WriteActionLines(FI, ",fi");
        if (F.Pass.PerpTension)
            AddFX(Cat({"F_{t,90,d,fi} = ", FixStr(std::fabs(FI.Ft90Force), 2), " kN"}));
        AddNT("Napomena: ~h_{fi} = 0,6 preporučena je vrijednost prema 2.4.2(3), za skladišne "
              "prostore 0,7; točnija vrijednost slijedi iz izraza 2.8 i odnosa djelovanja.");
    }
    std::string scope = "Napomena: u kontrolama koje slijede sve proračunske vrijednosti odnose se "
                        "na požarnu situaciju (presjek b_{fi} ~* h_{fi}, čvrstoće f_{d,fi}, "
                        "djelovanja E_{d,fi}); oznaka fi u izrazima je izostavljena, a pravila "
                        "i izrazi su oni iz HRN EN 1995-1-1.";
    if (In.CheckBearing)
        scope += " Tlak okomito na vlakna na ležaju (6.1.5) provjeren je samo pri normalnoj "
                 "temperaturi.";
    if (In.CheckNotch)
        scope += " Posmik na zasjeku ležaja (6.5.2) provjeren je samo pri normalnoj temperaturi.";
    AddNT(scope);

    if (!WriteCheckSections(F.Pass))
        AddTX("Nisu zadana djelovanja - nema kontrola nosivosti u požaru.");
    AddLine("RS", Cat({"Mjerodavna iskoristivost u požaru: ~h_{max,fi} = ", FixStr(R.EtaMaxFire, 3),
                       (Passes(R.EtaMaxFire) ? "   ~e   @~GZADOVOLJAVA ZA R" : "   ~e   @~RNE ZADOVOLJAVA ZA R"),
                       r, "~K@"}));
}
