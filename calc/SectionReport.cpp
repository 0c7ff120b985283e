// The section's report sections: the title and the input data, the partial
// and modification factors, and the checks at normal temperature in the order
// of the table of checks. Where the design actions came from is said by the
// layer that formed them (TActionsOrigin).
#include "calc/CalcPass.h"
#include "markup/ReportLines.h"

#include <cmath>
#include <string>

namespace {
// LoadDuration is 0..4 after the window's validation; at() raises on any other
// value instead of reading outside the table.
std::string DurationName(int LoadDuration) {
    return LoadDurationNames.at(static_cast<std::size_t>(LoadDuration));
}
} // namespace

void WriteInputSection(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    const TMaterial& M = P.Mat;
    AddH1("Proračun drvenog presjeka prema HRN EN 1995-1-1");
    if (!In.Element.empty()) AddTX(Cat({"@Element:@ ", In.Element}));
    AddTX(Cat({"@Datum:@ ", ReportDateText()}));
    AddH2(SectionHeading(In, TReportSection::Input, "Ulazni podaci"));
    AddTX(Cat({"Poprečni presjek: pravokutni, b ~* h = ", FixStr(In.B, 0), " ~* ", FixStr(In.H, 0),
               " mm"}));
    AddTX(
        Cat({"Materijal: ", M.Name, " – ",
             (M.Glulam ? "lijepljeno lamelirano drvo (HRN EN 14080)" : "puno drvo (HRN EN 338)")}));
    AddTX(Cat({"Razred uporabe: ", std::to_string(In.ServiceClass),
               ";   razred trajanja djelovanja: ", DurationName(In.LoadDuration)}));
    AddPI(FigSection);
    if (P.Origin)
        AddTX(P.Origin->Input);
    else
        AddTX("Proračunske vrijednosti djelovanja za granično stanje nosivosti "
              "(predznak: N > 0 vlak, N < 0 tlak):");
    WriteActionLines(In, "");
    if (P.PerpTension)
        AddFX(Cat({"F_{t,90,d} = ", FixStr(std::fabs(In.Ft90Force), 2),
                   " kN  (vlak okomito na vlakanca), duljina djelovanja l_{t,90} = ",
                   FixStr(In.Lt90, 0), " mm"}));
    if (P.Compression && In.CheckBuckling)
        AddFX(Cat({"Duljine izvijanja: L_{c,y} = ", FixStr(In.Lcy, 2),
                   " m;    L_{c,z} = ", FixStr(In.Lcz, 2), " m"}));
    // Beyond the simple beam a negative moment is that of a support, not uplift.
    if (UpwardActions(In) && !SimpleBeam(In.Loads))
        AddTX("Mjerodavni moment M_{y,d} je negativan (moment nad ležajem): tlačen je donji rub "
              "grede.");
    else if (UpwardActions(In))
        AddTX("Opterećenje mjerodavne kombinacije djeluje prema gore (odizanje): M_{y,d} i "
              "V_{z,d} su negativni, tlačen je donji rub grede.");
    if (P.BendingY && In.CheckLTB)
        AddFX(Cat({"Efektivna duljina za bočno-torzijsko izvijanje: l_{ef} = ",
                   FixStr(LtbLength(In), 2), (UpwardActions(In) ? " m (donji rub)" : " m")}));
    WriteBearingInputLine(P);
    WriteNotchInputLine(P);
    WriteFireInputLine(P);

    AddTX(Cat({"Karakteristične vrijednosti svojstava materijala ", M.Name, ":"}));
    AddRW("Svojstvo\tOznaka\tVrijednost\tJedinica");
    const std::string Nmm = "\tN/mm^{2}";
    AddRW(Cat({"Čvrstoća na savijanje\tf_{m,k}\t", FixStr(M.Fmk, 1), Nmm}));
    AddRW(Cat({"Vlačna čvrstoća paralelno s vlaknima\tf_{t,0,k}\t", FixStr(M.Ft0k, 1), Nmm}));
    AddRW(Cat({"Vlačna čvrstoća okomito na vlakna\tf_{t,90,k}\t", FixStr(M.Ft90k, 2), Nmm}));
    AddRW(Cat({"Tlačna čvrstoća paralelno s vlaknima\tf_{c,0,k}\t", FixStr(M.Fc0k, 1), Nmm}));
    AddRW(Cat({"Tlačna čvrstoća okomito na vlakna\tf_{c,90,k}\t", FixStr(M.Fc90k, 1), Nmm}));
    AddRW(Cat({"Posmična čvrstoća\tf_{v,k}\t", FixStr(M.Fvk, 1), Nmm}));
    AddRW(Cat({"Srednji modul elastičnosti\tE_{0,mean}\t", FixStr(M.E0Mean, 0), Nmm}));
    AddRW(Cat({"5 %-tni modul elastičnosti\tE_{0,05}\t", FixStr(M.E005, 0), Nmm}));
    AddRW(Cat({"Karakteristična gustoća\t~o_{k}\t", FixStr(M.RhoK, 0), "\tkg/m^{3}"}));
}

void WriteFireInputLine(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    if (In.CheckFire) {
        // The loads mode forms the actions in fire from the loads; η_fi is not used.
        AddFX(Cat({"Požarna otpornost: t = ", FireTimeText(In.FireTime), " min;    izloženost s ",
                   (In.FireSides == 4 ? "4 strane" : "3 strane"),
                   In.Loads.On ? std::string() : Cat({";    ~h_{fi} = ", FixStr(In.EtaFi, 2)})}));
    }
}

void WriteFactorSection(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    AddH2(SectionHeading(In, TReportSection::Factors,
                         "Parcijalni koeficijent i modifikacijski faktori"));
    AddTX("Parcijalni koeficijent za svojstva materijala (HRN EN 1995-1-1, tablica 2.3):");
    AddFX(Cat({"~g_{M} = ", FixStr(In.GammaM, 2)}));
    AddTX(Cat({"Modifikacijski faktor za razred uporabe ", std::to_string(In.ServiceClass), " i ",
               DurationName(In.LoadDuration), " djelovanje (tablica 3.1):"}));
    AddFX(Cat({"k_{mod} = ", FixStr(In.KMod, 2)}));
}

// The checks section: every check of the table under its condition, in the
// order of the report, the bearing last.
void WriteChecks(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    AddH2(SectionHeading(In, TReportSection::Checks,
                         "Kontrole nosivosti (granično stanje nosivosti)"));
    if (P.Origin) AddTX(P.Origin->Checks);
    // No check written here (the fire and deflection checks come later).
    if (!WriteCheckSections(P)) AddTX("Nisu zadana djelovanja - nema kontrola nosivosti.");
}
