// The calculation driver: the values-first pass, then the report frame
// (title, sections 1, 2 and 6, the order of the checks in section 5), the
// verdict line and the condition block that the single-action checks share.
#include "calc/CalcPass.h"
#include "calc/Loads.h"
#include "markup/ReportLines.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace {
// LoadDuration is 0..4 after the window's validation; at() raises on any other
// value instead of reading outside the table.
std::string DurationName(int LoadDuration) {
    return LoadDurationNames.at(static_cast<std::size_t>(LoadDuration));
}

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
    if (In.Loads.On)
        AddTX(Cat({"Proračunske vrijednosti djelovanja mjerodavne kombinacije K",
                   std::to_string(P.Res.Loads.Governing + 1), " (odjeljak ",
                   std::to_string(SectionNumber(In, TReportSection::Loads)),
                   ") za granično stanje nosivosti (predznak: N > 0 vlak, N < 0 tlak):"}));
    else
        AddTX("Proračunske vrijednosti djelovanja za granično stanje nosivosti "
              "(predznak: N > 0 vlak, N < 0 tlak):");
    AddFX(Cat({"N_{d} = ", FixStr(In.Nd, 2), " kN;    M_{y,d} = ", FixStr(In.Myd, 2),
               " kNm;    V_{z,d} = ", FixStr(In.Vzd, 2), " kN;    T_{d} = ", FixStr(In.Td, 2),
               " kNm"}));
    if (In.Mzd != 0 || In.Vyd != 0)
        AddFX(Cat({"M_{z,d} = ", FixStr(In.Mzd, 2), " kNm;    V_{y,d} = ", FixStr(In.Vyd, 2),
                   " kN"}));
    if (P.PerpTension)
        AddFX(Cat({"F_{t,90,d} = ", FixStr(std::fabs(In.Ft90Force), 2),
                   " kN  (vlak okomito na vlakanca), duljina djelovanja l_{t,90} = ",
                   FixStr(In.Lt90, 0), " mm"}));
    if (P.Compression && In.CheckBuckling)
        AddFX(Cat({"Duljine izvijanja: L_{c,y} = ", FixStr(In.Lcy, 2),
                   " m;    L_{c,z} = ", FixStr(In.Lcz, 2), " m"}));
    if (UpwardActions(In))
        AddTX("Opterećenje mjerodavne kombinacije djeluje prema gore (odizanje): M_{y,d} i "
              "V_{z,d} su negativni, tlačen je donji rub grede.");
    if (P.Bending && In.CheckLTB)
        AddFX(Cat({"Efektivna duljina za bočno-torzijsko izvijanje: l_{ef} = ",
                   FixStr(LtbLength(In), 2), (UpwardActions(In) ? " m (donji rub)" : " m")}));
    WriteBearingInputLine(P);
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

void WriteFactorSection(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    AddH2(SectionHeading(In, TReportSection::Factors, "Parcijalni koeficijent i modifikacijski faktori"));
    AddTX("Parcijalni koeficijent za svojstva materijala (HRN EN 1995-1-1, tablica 2.3):");
    AddFX(Cat({"~g_{M} = ", FixStr(In.GammaM, 2)}));
    AddTX(Cat({"Modifikacijski faktor za razred uporabe ", std::to_string(In.ServiceClass), " i ",
               DurationName(In.LoadDuration), " djelovanje (tablica 3.1):"}));
    AddFX(Cat({"k_{mod} = ", FixStr(In.KMod, 2)}));
}

// The checks section: every check of the table under its condition, in the
// order of the report, the bearing last.
void WriteChecks(TCalcPass& P) {
    const TTimberInput& In = P.In;
    AddH2(SectionHeading(In, TReportSection::Checks,
                         "Kontrole nosivosti (granično stanje nosivosti)"));
    if (In.Loads.On) {
        const std::size_t g = P.Res.Loads.Governing;
        AddTX(Cat({"Kontrole za mjerodavnu kombinaciju K", std::to_string(g + 1), ": ",
                   CombinationName(P.Res.Loads.Combinations.at(g)),
                   " (k_{mod} = ", FixStr(In.KMod, 2), ")."}));
    }
    WriteCheckSections(P);
    // No check written here (the fire and deflection checks come later).
    if (P.NextCheck == 0) AddTX("Nisu zadana djelovanja - nema kontrola nosivosti.");
}

void WriteSummary(const TCalcPass& P) {
    const TTimberRes& Res = P.Res;
    const bool fire = P.In.CheckFire;
    AddH2(SectionHeading(P.In, TReportSection::Summary, "Sažetak rezultata"));
    if (!Res.Checks.empty()) {
        AddRW("Točka\tKontrola\tOdredba\t~h\tRezultat");
        for (const TCheck& C : Res.Checks)
            AddRW(Cat({C.Point, "\t", C.Title, (C.Fire ? FireTitleMark : ""), "\t", C.Clause, "\t",
                       FixStr(C.Eta, 3), "\t",
                       (Passes(C.Eta) ? "~GZADOVOLJAVA~K" : "~RNE ZADOVOLJAVA~K")}));
    }
    const char* verdict = SectionPasses(Res) ? "   ~e   @~GPRESJEK ZADOVOLJAVA~K@"
                                             : "   ~e   @~RPRESJEK NE ZADOVOLJAVA~K@";
    if (fire) {
        const std::string r = FireTimeText(P.In.FireTime);
        const std::string firePart =
            Res.FireBurnThrough
                ? Cat({";   u požaru R", r, " presjek izgara"})
                : Cat({";   u požaru R", r, ": ~h_{max,fi} = ", FixStr(Res.EtaMaxFire, 3)});
        AddLine("RS", Cat({"Mjerodavna iskoristivost: ~h_{max} = ", FixStr(Res.EtaMax, 3), firePart,
                           verdict}));
    } else if (!Res.Checks.empty()) {
        AddLine("RS", Cat({"Mjerodavna iskoristivost: ~h_{max} = ", FixStr(Res.EtaMax, 3), verdict}));
    }
    AddNT(ScopeNote(P.In));
}
} // namespace

bool FirePasses(const TTimberRes& Res) {
    return !Res.FireChecked || (!Res.FireBurnThrough && Passes(Res.EtaMaxFire));
}

bool SectionPasses(const TTimberRes& Res) {
    return Passes(Res.EtaMax) && FirePasses(Res);
}

void CalculateTimber(const TTimberInput& Input, TTimberRes& Res, TReport& Lines) {
    // The old lines give their storage to the new ones; whatever happens, the
    // list ends with exactly the lines written.
    BeginReport(&Lines);
    struct TEnd {
        ~TEnd() { EndReport(); }
    } end;
    // Every value and every check first; the report only formats them. In the
    // loads mode the pass is that of the governing combination, and the
    // report is written with its actions and k_mod.
    TLoadsRes loads;
    TTimberInput governing;
    const TTimberInput& in = Input.Loads.On ? PrepareLoads(Input, loads, governing) : Input;
    TCalcPass P(in, Res);
    if (in.Loads.On) P.FireCombination = &loads.Combinations.at(loads.FireGoverning);
    EvaluatePass(P);
    if (in.Loads.On) FinishLoads(P, std::move(loads));

    WriteInputSection(P);
    if (in.Loads.On) WriteLoadsSection(P);
    WriteFactorSection(P);
    WriteSectionValues(P);
    WriteChecks(P);
    if (in.CheckFire) WriteFireSection(P);
    if (in.Loads.On) WriteDeflectionSection(P);
    WriteSummary(P);
}
