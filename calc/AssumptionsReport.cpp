// The assumptions of the calculation, written from the input and the code
// values that the calculation reads (calc/CodeValues.h, calc/Loads.h).
#include "calc/AssumptionsReport.h"

#include "calc/CodeValues.h"
#include "calc/Loads.h"
#include "calc/MemberLoads.h"
#include "calc/LoadsPass.h"
#include "calc/ReportFrame.h"
#include "markup/ReportLines.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// The input keeps service class and load duration as int, while the tables want an unsigned index.
// A negative value becomes a very large one here, which at() answers with an exception.
std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// The conditions of each service class, HRN EN 1995-1-1 2.3.1.3.
constexpr const char* ServiceClassTexts[3] = {
    "vlažnost materijala koja odgovara temperaturi od 20 °C i relativnoj vlažnosti okolnog zraka "
    "koja prelazi 65 % samo nekoliko tjedana godišnje (zatvoreni grijani prostori)",
    "vlažnost materijala koja odgovara temperaturi od 20 °C i relativnoj vlažnosti okolnog zraka "
    "koja prelazi 85 % samo nekoliko tjedana godišnje (natkriveni, negrijani prostori)",
    "klimatski uvjeti koji daju veću vlažnost materijala nego u razredu uporabe 2 (izloženo "
    "vremenskim utjecajima)",
};

// The source cell shared by the rows of ~g_{G}, ~g_{G,inf} and ~g_{Q}.
const char* const Gamma1990 = "HRN EN 1990, tablica A1.2(B)";

// The action acts in one of the combinations: as ActionPresent, and the wind's
// suction, which acts only in the uplift combination.
bool ActionActs(const TLoadsInput& L, int Action) {
    return ActionPresent(L, Action) || (Action == ActW && WindSuction(L));
}

// The section's lines, each "KK|text" as the report writers make them.
struct TLines {
    // The text of an RW line is one table row with its cells parted by tabs. The first RW line of
    // a run holds the column titles, so a row added later needs as many tabs as that one.
    void Add(const char* Kind, const std::string& Text) { Lines.push_back(Cat({Kind, "|", Text})); }
    TReport Lines;
};

void WriteStandards(TLines& R, const TTimberInput& In) {
    const TLoadsInput& L = In.Loads;
    R.Add("TX", "Norme s nacionalnim dodacima primijenjene u proračunu:");
    R.Add("RW", "Norma\tNacionalni dodatak\tPrimjena");
    if (L.On)
        R.Add("RW", "HRN EN 1990\tHRN EN 1990/NA\tosnove projektiranja: kombinacije djelovanja, "
                    "koeficijenti ~g i ~y");
    const TVariableOrder variable = VariableOrder(L);
    // The row for imposed loads needs at least one variable action that is both present and has a
    // category (0 or higher). An action with a negative category does not bring it in.
    if (L.On && std::any_of(variable.begin(), variable.end(), [&L](int A) {
            return ActionCategory(L, A) >= 0 && ActionPresent(L, A);
        }))
        R.Add("RW", "HRN EN 1991-1-1\tHRN EN 1991-1-1/NA\tuporabna opterećenja");
    R.Add("RW",
          Cat({"HRN EN 1995-1-1\tHRN EN 1995-1-1/NA\tdrvene konstrukcije: nosivost presjeka i "
               "elementa",
               L.On ? ", progibi" : ""}));
    if (In.CheckFire)
        R.Add("RW", "HRN EN 1995-1-2\tHRN EN 1995-1-2/NA\tpožarna otpornost (metoda smanjenog "
                    "poprečnog presjeka)");
}

void WriteFactors(TLines& R, const TTimberInput& In) {
    const TLoadsInput& L = In.Loads;
    R.Add("TX", "Parcijalni koeficijenti i faktori:");
    R.Add("RW", "Koeficijent\tOznaka\tVrijednost\tIzvor");
    if (L.On) {
        R.Add("RW", Cat({"stalno djelovanje, nepovoljno\t~g_{G}\t", FixStr(L.GammaG, 2), "\t",
                         Gamma1990}));
        // The favourable factor of the permanent action is listed only with wind suction, because
        // it belongs to the uplift combination, where the permanent load holds the member down.
        if (WindSuction(L))
            R.Add("RW", Cat({"stalno djelovanje, povoljno\t~g_{G,inf}\t", FixStr(L.GammaGInf, 2),
                             "\t", Gamma1990}));
        R.Add("RW",
              Cat({"promjenjivo djelovanje\t~g_{Q}\t", FixStr(L.GammaQ, 2), "\t", Gamma1990}));
    }
    // The source cell follows the value and not the way it was entered: a typed ~g_{M} equal to
    // the table value of the material's kind is cited as the table's. The comparison is exact,
    // without a tolerance.
    const bool tableGammaM = In.GammaM == KindValues(In.Material.Glulam).GammaM;
    R.Add("RW", Cat({"svojstva materijala\t~g_{M}\t", FixStr(In.GammaM, 2), "\t",
                     tableGammaM ? "HRN EN 1995-1-1, tablica 2.3" : "zadana vrijednost"}));
    if (In.CheckFire) {
        R.Add("RW", "svojstva materijala u požaru\t~g_{M,fi}\t1,00\tHRN EN 1995-1-2, 2.3(1)");
        // In the loads mode the actions in fire come from the accidental
        // combination, not from the typed η_fi.
        if (L.On)
            R.Add("RW", "djelovanja u požaru\tE_{d,fi}\tG_{k} + ~y_{2} ~x Q_{k}\tHRN EN 1990, izraz 6.11b");
        else
            R.Add("RW", Cat({"smanjenje djelovanja u požaru\t~h_{fi}\t", FixStr(In.EtaFi, 2),
                             "\tHRN EN 1995-1-2, 2.4.2"}));
    }
    if (!L.On)
        R.Add(
            "NT",
            "Napomena: proračunske vrijednosti djelovanja zadane su kao ulazni podaci; "
            "kombinacije djelovanja i njihovi koeficijenti (HRN EN 1990) nisu dio ovog proračuna.");
}

// Service class, k_mod of the durations, k_def; in the loads mode with the ψ
// of each action present.
void WriteMoisture(TLines& R, const TTimberInput& In) {
    const TLoadsInput& L = In.Loads;
    const int sc = In.ServiceClass;
    // The service class must be 1 to 3 here, as this array is read without a range check. Class 2
    // takes text 1 and, below, row 1 of KModTable, whose five columns are the load durations.
    R.Add("TX", Cat({"Razred uporabe ", std::to_string(sc),
                     " (HRN EN 1995-1-1, 2.3.1.3): ", ServiceClassTexts[Index(sc - 1)], "."}));
    const std::array<double, 5>& kmod = KModTable.at(Index(sc - 1));
    if (!L.On) {
        // As with ~g_{M}, an exact match with the table decides whether k_{mod} is cited from
        // table 3.1 or as an input value.
        const bool fromTable = In.KMod == kmod.at(Index(In.LoadDuration));
        R.Add("TX",
              Cat({"Razred trajanja djelovanja: ", LoadDurationNames.at(Index(In.LoadDuration)),
                   " (HRN EN 1995-1-1, 2.3.1.2, tablica 2.1); modifikacijski faktor ",
                   fromTable ? "prema tablici 3.1:" : "zadan kao ulazni podatak:"}));
        R.Add("FX", Cat({"k_{mod} = ", FixStr(In.KMod, 2)}));
        // With typed actions there are no ~y values to list, and k_{def} is left out too: it
        // serves the final deflections, which are not calculated in this mode.
        return;
    }
    R.Add("TX",
          "Koeficijenti kombinacije ~y (HRN EN 1990, tablica A1.1), razredi trajanja djelovanja "
          "(HRN EN 1995-1-1, 2.3.1.2) i njihov k_{mod} (tablica 3.1); k_{mod} kombinacije je onaj "
          "najkraćeg trajanja u njoj (3.1.3(2)):");
    R.Add("RW", "Djelovanje\t~y_{0}\t~y_{1}\t~y_{2}\tTrajanje\tk_{mod}");
    const std::vector<int> order = ActionOrder(L);
    for (const int a : order) {
        if (!ActionActs(L, a)) continue;
        // An action that passed ActionActs without being present can only be the wind acting by
        // suction alone. The last argument is therefore true just for that case, and the duration
        // is taken from the suction's entry.
        const int d = CombinationAction(L, a, !ActionPresent(L, a)).Duration;
        // The permanent action has no ~y, so dashes fill its three columns and keep duration and
        // k_{mod} under their titles.
        std::string psi = "\t-\t-\t-";
        if (a != ActG) {
            const TPsi p = ActionPsi(L, a);
            psi = Cat({"\t", FixStr(p.Psi0, 1), "\t", FixStr(p.Psi1, 1), "\t", FixStr(p.Psi2, 1)});
        }
        R.Add("RW", Cat({ActionName(L, a), psi, "\t", LoadDurationNames.at(Index(d)), "\t",
                         FixStr(kmod.at(Index(d)), 2)}));
    }
    R.Add("TX", Cat({"Faktor puzanja za razred uporabe ", std::to_string(sc),
                     " (HRN EN 1995-1-1, tablica 3.2):"}));
    R.Add("FX", Cat({"k_{def} = ", FixStr(KDef(sc), 2)}));
}

void WriteLimits(TLines& R, const TTimberInput& In) {
    const TLoadsInput& L = In.Loads;
    if (!L.On) {
        R.Add("TX", "Progibi (granično stanje uporabljivosti) nisu dio proračuna: zadane su samo "
                    "proračunske vrijednosti djelovanja.");
        return;
    }
    // This test must follow the one for the loads mode, since its text speaks of a post without
    // wind and would be wrong for typed actions.
    if (!DeflectionChecked(L)) {
        R.Add("TX", "Progibi stupa bez opterećenja vjetrom nisu dio proračuna.");
        return;
    }
    R.Add("TX", Cat({"Granične vrijednosti progiba (HRN EN 1995-1-1, 7.2, tablica 7.2; L je ",
                     L.System == SystemCantilever ? "dvostruka duljina konzole"
                     : L.System == SystemPost     ? "visina stupa"
                                                  : "raspon",
                     "):"}));
    // The limits are stored as the divisors of L. For a cantilever of 2 m and a WInstLimit of 300,
    // L is 4 m and w_{inst} may reach 4000 / 300 = 13,3 mm.
    R.Add("FX", Cat({"w_{inst} ~< L / ", FixStr(L.WInstLimit, 0), ";    w_{net,fin} ~< L / ",
                     FixStr(L.WNetFinLimit, 0), ";    w_{fin} ~< L / ", FixStr(L.WFinLimit, 0)}));
}

void WriteNotCovered(TLines& R, const TTimberInput& In) {
    const TLoadsInput& L = In.Loads;
    // These two items stand in every report, so the list below is never empty. The others are
    // added by what the input leaves out.
    std::vector<std::string> items = {
        "spojeve i spojna sredstva (HRN EN 1995-1-1, odjeljak 8)",
        "potkonstrukciju: ležajeve, elemente i temelje na koje se element oslanja "
        "(njihov proračun preuzima reakcije ovog elementa)"};
    if (!In.CheckBearing) items.push_back("tlak okomito na vlakna na ležajevima (HRN EN 1995-1-1, 6.1.5)");
    if (!In.CheckFire) items.push_back("požarnu otpornost (HRN EN 1995-1-2)");
    // ActionActs is used so that wind with suction alone also brings this item in.
    if (L.On && (ActionActs(L, ActS) || ActionActs(L, ActW)))
        items.push_back("određivanje opterećenja snijegom i vjetrom (HRN EN 1991-1-3, HRN EN 1991-1-4): "
                        "s_{k} i w_{k} su ulazni podaci");
    if (!L.On) items.push_back("određivanje djelovanja i njihovih kombinacija");
    // The vibration switch counts only in the loads mode; with typed actions the item is listed
    // even when the switch is on.
    if (!(L.On && In.Vibration.On)) items.push_back("vibracije (HRN EN 1995-1-1, 7.3)");
    R.Add("TX", "Proračun ne obuhvaća:");
    for (std::size_t i = 0; i < items.size(); ++i)
        R.Add("TX", Cat({"– ", items[i], i + 1 == items.size() ? "." : ";"}));
}

} // namespace

// The writers below all get the resolved input, never Typed, so the tables show the same actions
// as the combinations. Their order is the order of the text in the report.
TReport AssumptionLines(const TTimberInput& Typed) {
    // The actions of a list of loads as the combinations have them.
    const TTimberInput In = ResolvedLoads(Typed);
    TLines r;
    r.Add("H3", Cat({std::to_string(SectionNumber(In, TReportSection::Input)),
                     ".1 Pretpostavke proračuna"}));
    WriteStandards(r, In);
    WriteFactors(r, In);
    WriteMoisture(r, In);
    WriteLimits(r, In);
    WriteNotCovered(r, In);
    return r.Lines;
}

// Copies the finished report and puts the assumptions just before its second H2 heading: H2, TX,
// H2, H2 becomes H2, TX, assumptions, H2, H2. A report with fewer than two H2 lines comes back
// unchanged. In may be the typed input, as AssumptionLines resolves it.
TReport WithAssumptions(const TReport& Lines, const TTimberInput& In) {
    TReport out;
    // The 40 is only room for the added lines; a longer section makes the vector grow.
    out.reserve(Lines.size() + 40);
    int sections = 0;
    bool placed = false;
    for (const std::string& l : Lines) {
        // The second section's heading ends the input section.
        if (!placed && LineKind(l) == "H2" && ++sections == 2) {
            const TReport a = AssumptionLines(In);
            out.insert(out.end(), a.begin(), a.end());
            placed = true;
        }
        out.push_back(l);
    }
    return out;
}
