// The report of the loads mode: the lines that tell the section's report
// where its design actions come from, the section on the actions with their
// ψ and durations and the table of combinations, and the deflections with
// their three checks. They only format what the loads pass worked out.
#include "calc/Loads.h"
#include "calc/LoadsPass.h"
#include "markup/ReportLines.h"

#include <string>

namespace {
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

constexpr std::array<const char*, ActionCount> ActionLetters = {"G", "Q", "S", "W"};
constexpr std::array<const char*, ActionCount> LoadSymbols = {"g_{k}", "q_{k}", "s_{k}", "w_{k}"};

std::string DurationText(int Duration) {
    return LoadDurationNames.at(static_cast<std::size_t>(Duration));
}

std::string ActionRow(const TLoadsInput& L, int Action) {
    const TLoadAction& A = L.Actions[Index(Action)];
    std::string name;
    switch (Action) {
    case ActG: name = "G - stalno"; break;
    case ActQ:
        name = Cat({"Q - uporabno, kategorija ", ImposedCategoryNames.at(Index(L.QCategory)), " (",
                    ImposedCategoryUses.at(Index(L.QCategory)), ")"});
        break;
    case ActS: name = "S - snijeg (do 1000 m nadmorske visine)"; break;
    default: name = WindSuction(L) ? "W - vjetar (sisanje)" : "W - vjetar (pritisak)"; break;
    }
    std::string psi = "\t-\t-\t-";
    if (Action != ActG) {
        const TPsi p = ActionPsi(L, Action);
        psi = Cat({"\t", FixStr(p.Psi0, 1), "\t", FixStr(p.Psi1, 1), "\t", FixStr(p.Psi2, 1)});
    }
    return Cat({name, "\t", FixStr(A.Line, 2), "\t", FixStr(A.Axial, 2), psi, "\t",
                DurationText(A.Duration)});
}

// "w_{inst,Q}"
std::string WName(int Action) { return Cat({"w_{inst,", ActionLetters[Index(Action)], "}"}); }

// The characteristic combination with Lead as Q_1: w_inst and w_fin in numbers.
void WriteLeadLines(const TLoadsInput& L, const TDeflection& D, int Lead) {
    const std::string kdef = FixStr(D.KDef, 2);
    std::string inst = Cat({FixStr(D.WAction[ActG], 2), " + ", FixStr(D.WAction[Index(Lead)], 2)});
    std::string fin =
        Cat({FixStr(D.WAction[ActG], 2), " ~x (1 + ", kdef, ") + ", FixStr(D.WAction[Index(Lead)], 2),
             " ~x (1 + ", FixStr(ActionPsi(L, Lead).Psi2, 1), " ~x ", kdef, ")"});
    for (int a = ActQ; a < ActionCount; ++a) {
        if (a == Lead || !DeflectionAction(L, a) || !MayCombine(L, a, Lead)) continue;
        const TPsi psi = ActionPsi(L, a);
        const std::string w = FixStr(D.WAction[Index(a)], 2);
        inst += Cat({" + ", FixStr(psi.Psi0, 1), " ~x ", w});
        fin += Cat({" + ", w, " ~x (", FixStr(psi.Psi0, 1), " + ", FixStr(psi.Psi2, 1), " ~x ",
                    kdef, ")"});
    }
    AddTX(Cat({"Prevladavajuće promjenjivo djelovanje Q_{1} = ", ActionLetters[Index(Lead)], ":"}));
    AddFX(Cat({"w_{inst} = ", inst, " = ", FixStr(D.WInstLead[Index(Lead)], 2), " mm"}));
    AddFX(Cat({"w_{fin} = ", fin, " = ", FixStr(D.WFinLead[Index(Lead)], 2), " mm"}));
}

// One deflection check: its heading, the limit, the condition and the verdict.
void WriteDeflectionCheck(TCalcPass& P, const char* Heading, const char* Symbol, double W,
                          double Denominator, double Limit) {
    AddH3(Cat({PeekCheck(P).Point, Heading}));
    const std::string den = ShortNumber(Denominator);
    AddTX("Uvjet uporabljivosti (7.2, preporučena granična vrijednost iz tablice 7.2):");
    AddFX(Cat({Symbol, " ~< L / ", den, " = ", FixStr(P.In.Loads.Span * 1000, 0), " / ", den, " = ",
               FixStr(Limit, 2), " mm"}));
    AddFX(Cat({FixStr(W, 2), " ", CmpSign(W, Limit), " ", FixStr(Limit, 2), " mm"}));
    WriteVerdict(P, Cat({"~h = ", Symbol, " / (L / ", den, ")"}));
}
} // namespace

TActionsOrigin LoadsActionsOrigin(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    const TLoadsRes& R = P.Res.Loads;
    const std::string g = std::to_string(R.Governing + 1);
    TActionsOrigin o;
    o.Input = Cat({"Proračunske vrijednosti djelovanja mjerodavne kombinacije K", g, " (odjeljak ",
                   std::to_string(SectionNumber(In, TReportSection::Loads)),
                   ") za granično stanje nosivosti (predznak: N > 0 vlak, N < 0 tlak):"});
    o.Checks = Cat({"Kontrole za mjerodavnu kombinaciju K", g, ": ",
                    CombinationName(R.Combinations.at(R.Governing)), " (k_{mod} = ",
                    FixStr(In.KMod, 2), ")."});
    const std::size_t k = R.FireGoverning;
    o.Fire = Cat({"Mjerodavna je kombinacija K", std::to_string(k + 1), ": ",
                  CombinationName(R.Combinations.at(k)),
                  " (najveća iskoristivost u požaru od svih kombinacija):"});
    return o;
}

void WriteLoadsSection(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    const TLoadsInput& L = In.Loads;
    const TLoadsRes& R = P.Res.Loads;
    AddH2(SectionHeading(In, TReportSection::Loads, "Opterećenja i kombinacije djelovanja"));
    AddTX(Cat({"Slobodno oslonjena greda raspona L = ", FixStr(L.Span, 2),
               " m. Karakteristična djelovanja: jednoliko raspodijeljeno opterećenje (prema dolje) "
               "i uzdužna sila (N > 0 vlak):"}));
    AddRW("Djelovanje\tq_{k} [kN/m]\tN_{k} [kN]\t~y_{0}\t~y_{1}\t~y_{2}\tTrajanje");
    for (int a = 0; a < ActionCount; ++a)
        AddRW(ActionRow(L, a));
    AddNT("Napomena: koeficijenti ~y (HRN EN 1990, tablica A1.1) i razredi trajanja djelovanja "
          "su preporučene vrijednosti; provjeriti ih prema nacionalnom dodatku.");
    AddTX("Kombinacije za granično stanje nosivosti (HRN EN 1990, izraz 6.10), za svaki skup "
          "promjenjivih djelovanja i svako od njih redom kao prevladavajuće:");
    AddFX(Cat({"E_{d} = ~g_{G} ~x G + ~g_{Q} ~x Q_{1} + ~g_{Q} ~x ~y_{0,i} ~x Q_{i};    ~g_{G} = ",
               FixStr(L.GammaG, 2), ";    ~g_{Q} = ", FixStr(L.GammaQ, 2)}));
    if (L.QCategory == RoofCategory && ActionPresent(L, ActQ) &&
        (ActionPresent(L, ActS) || ActionPresent(L, ActW)))
        AddTX("Uporabno opterećenje krova (kategorija H) ne djeluje istodobno sa snijegom ni s "
              "vjetrom (HRN EN 1991-1-1, 3.3.2(1)): Q je samo u kombinacijama bez S i W.");
    if (WindSuction(L)) {
        AddTX("Vjetar djeluje kao sisanje (w_{k} < 0, prema gore). U gornjim kombinacijama je "
              "povoljan i izostavlja se (HRN EN 1990, A1.3.1); za odizanje je dodana kombinacija "
              "s povoljnim stalnim djelovanjem (HRN EN 1990, tablica A1.2(B)) bez ostalih "
              "promjenjivih djelovanja:");
        AddFX(Cat({"E_{d} = ~g_{G,inf} ~x G + ~g_{Q} ~x W;    ~g_{G,inf} = ", FixStr(L.GammaGInf, 2),
                   ";    ~g_{Q} = ", FixStr(L.GammaQ, 2)}));
    }
    AddFX("M_{y,d} = q_{d} ~x L^{2} / 8;    V_{z,d} = q_{d} ~x L / 2");
    AddTX(Cat({"k_{mod} kombinacije određen je za razred uporabe ", std::to_string(In.ServiceClass),
               " i najkraće trajanje djelovanja u kombinaciji (HRN EN 1995-1-1, 3.1.3(2), "
               "tablica 3.1)."}));
    if (In.Td != 0 || In.Ft90Force != 0)
        AddNT("Napomena: T_{d} i F_{t,90,d} su zadane proračunske vrijednosti, iste u svim "
              "kombinacijama.");
    AddTX("Proračunske vrijednosti kombinacija (q_{d} u kN/m, N_{d} u kN, M_{y,d} u kNm, V_{z,d} "
          "u kN):");
    AddRW("K\tDjelovanja\tk_{mod}\tq_{d}\tN_{d}\tM_{y,d}\tV_{z,d}\t~h_{max}");
    for (std::size_t i = 0; i < R.Combinations.size(); ++i) {
        const TCombination& C = R.Combinations[i];
        const std::string k = "K" + std::to_string(i + 1);
        AddRW(Cat({(i == R.Governing ? Cat({"@", k, " *@"}) : k), "\t", CombinationName(C), "\t",
                   FixStr(C.KMod, 2), "\t", FixStr(C.Qd, 2), "\t", FixStr(C.Nd, 2), "\t",
                   FixStr(C.Myd, 2), "\t", FixStr(C.Vzd, 2), "\t", FixStr(C.EtaMax, 3)}));
    }
    for (std::size_t i = 0; i < R.Combinations.size(); ++i) {
        const TCombination& C = R.Combinations[i];
        if (!(C.Qd < 0)) continue;
        AddTX(Cat({"Kombinacija K", std::to_string(i + 1), " djeluje prema gore (q_{d} = ",
                   FixStr(C.Qd, 2), " kN/m < 0): M_{y,d} i V_{z,d} su negativni i tlačen je "
                   "donji rub grede",
                   (In.CheckLTB ? Cat({"; bočno-torzijsko izvijanje s efektivnom duljinom donjeg "
                                       "ruba l_{ef} = ",
                                       FixStr(L.LefUplift, 2), " m."})
                                : std::string("."))}));
    }
    const TCombination& G = R.Combinations.at(R.Governing);
    AddTX(Cat({"* Mjerodavna je kombinacija K", std::to_string(R.Governing + 1),
               " s najvećom iskoristivošću ~h_{max} = ", FixStr(G.EtaMax, 3), " (trajanje ",
               DurationText(G.Duration), ", k_{mod} = ", FixStr(G.KMod, 2),
               "); za nju su napisani ulazni podaci i kontrole nosivosti."}));
}

void WriteDeflectionSection(TCalcPass& P) {
    const TTimberInput& In = P.In;
    const TLoadsInput& L = In.Loads;
    const TTimberRes& R = P.Res;
    const TDeflection& D = R.Loads.Deflection;
    AddH2(SectionHeading(In, TReportSection::Deflection,
                         "Granično stanje uporabljivosti: progibi"));
    AddTX(Cat({"Progib u sredini raspona slobodno oslonjene grede (L = ", FixStr(L.Span, 2),
               " m) od jednoliko raspodijeljenog karakterističnog opterećenja, od savijanja i "
               "posmika (HRN EN 1995-1-1, 2.2.3 i 7.2):"}));
    AddPI(FigDeflection);
    const std::string span = FixStr(L.Span * 1000, 0), e = FixStr(In.Material.E0Mean, 0),
                      g = FixStr(D.GMean, 2);
    AddFX(Cat({"E_{0,mean} = ", e, " N/mm^{2};    G_{mean} = E_{0,mean} / ",
               ShortNumber(MemberValues().GMeanRatio), " = ", g,
               " N/mm^{2};    I_{y} = ", NumStr(R.Iy), " mm^{4};    A = ", NumStr(R.A),
               " mm^{2}"}));
    AddFX("w_{inst} = 5 ~x q ~x L^{4} / (384 ~x E_{0,mean} ~x I_{y}) + 1,2 ~x q ~x L^{2} / "
          "(8 ~x G_{mean} ~x A)");
    for (int a = 0; a < ActionCount; ++a) {
        if (!DeflectionAction(L, a)) continue;
        const std::string q = FixStr(L.Actions[Index(a)].Line, 2);
        AddFX(Cat({WName(a), " = 5 ~x ", q, " ~x ", span, "^{4} / (384 ~x ", e, " ~x ",
                   NumStrP(R.Iy), ") + 1,2 ~x ", q, " ~x ", span, "^{2} / (8 ~x ", g, " ~x ",
                   NumStrP(R.A), ") = ", FixStr(D.WBending[Index(a)], 2), " + ",
                   FixStr(D.WShear[Index(a)], 2), " = ", FixStr(D.WAction[Index(a)], 2),
                   " mm   (", LoadSymbols[Index(a)], " = ", q, " kN/m)"}));
    }
    if (WindSuction(L))
        AddTX("Sisanje vjetra (w_{k} < 0) smanjuje progib i u progibima se izostavlja.");
    AddTX(Cat({"Faktor deformacije za razred uporabe ", std::to_string(In.ServiceClass),
               " (tablica 3.2): k_{def} = ", FixStr(D.KDef, 2)}));
    AddTX("Karakteristična kombinacija, svako promjenjivo djelovanje redom kao prevladavajuće "
          "Q_{1} (zbroj po ostalim promjenjivim djelovanjima Q_{i}):");
    AddFX("w_{inst} = w_{inst,G} + w_{inst,Q1} + ~y_{0,i} ~x w_{inst,Qi}");
    AddFX("w_{fin} = w_{inst,G} ~x (1 + k_{def}) + w_{inst,Q1} ~x (1 + ~y_{2,1} ~x k_{def}) + "
          "w_{inst,Qi} ~x (~y_{0,i} + ~y_{2,i} ~x k_{def})");
    if (D.InstLeading < 0) {
        AddFX(Cat({"w_{inst} = w_{inst,G} = ", FixStr(D.WInst, 2), " mm;    w_{fin} = ",
                   FixStr(D.WAction[ActG], 2), " ~x (1 + ", FixStr(D.KDef, 2), ") = ",
                   FixStr(D.WFin, 2), " mm"}));
    } else {
        for (int a = ActQ; a < ActionCount; ++a)
            if (DeflectionAction(L, a)) WriteLeadLines(L, D, a);
        AddTX(Cat({"Mjerodavno: w_{inst} = ", FixStr(D.WInst, 2), " mm (Q_{1} = ",
                   ActionLetters[Index(D.InstLeading)], "), w_{fin} = ", FixStr(D.WFin, 2),
                   " mm (Q_{1} = ", ActionLetters[Index(D.FinLeading)], ")."}));
    }
    AddTX(Cat({"Bez nadvišenja: w_{net,fin} = w_{fin} = ", FixStr(D.WNetFin, 2), " mm."}));

    WriteDeflectionCheck(P, " Trenutni progib w_{inst} (7.2)", "w_{inst}", D.WInst, L.WInstLimit,
                         D.WInstLim);
    WriteDeflectionCheck(P, " Konačni neto progib w_{net,fin} (7.2)", "w_{net,fin}", D.WNetFin,
                         L.WNetFinLimit, D.WNetFinLim);
    WriteDeflectionCheck(P, " Konačni progib w_{fin} (7.2)", "w_{fin}", D.WFin, L.WFinLimit,
                         D.WFinLim);
}
