// Compression perpendicular to the grain at a support (6.1.5): the effective
// contact length with the extensions of at most 30 mm on each side, the
// stress on the effective area, k_c,90 and the check, with its report section.
#include "calc/CalcPass.h"
#include "calc/CodeValues.h"
#include "markup/ReportLines.h"

#include <algorithm>
#include <cmath>

namespace {
// "Tlak okomito na vlakna na ležaju"; of one support "Tlak okomito na vlakna — ležaj 2".
std::string BearingTitle(const TTimberInput& In) {
    if (!In.BearingUnder.empty()) return Cat({"Tlak okomito na vlakna pod stupom ", In.BearingUnder});
    if (In.BearingSupport > 0)
        return Cat({"Tlak okomito na vlakna — ležaj ", std::to_string(In.BearingSupport)});
    return "Tlak okomito na vlakna na ležaju";
}

// k_c,90 is 1 unless the next support or load is absent or at least 2h away.
bool FarFromNext(const TTimberInput& In) {
    // A distance of 0 stands for no neighbour, so it counts as far. With h = 200 mm, 400 mm is far
    // and 399 mm is not.
    return In.BearingL1 == 0 || In.BearingL1 >= 2 * In.H;
}
} // namespace

void EvaluateBearing(TCalcPass& P, const std::string& Point) {
    const TTimberInput& In = P.In;
    TTimberRes& R = P.Res;
    const double l = In.BearingL;
    // The end side is limited by the distance a to the end, both sides by l
    // and, with a next support or load, by l_1 / 2.
    // Where the member runs on beyond the support, both sides are inner ones.
    double e1 = In.BearingInner ? std::min(30.0, l) : std::min({30.0, In.BearingA, l});
    double e2 = std::min(30.0, l);
    if (In.BearingL1 > 0) {
        e1 = std::min(e1, In.BearingL1 / 2);
        e2 = std::min(e2, In.BearingL1 / 2);
    }
    R.BearingE1 = e1;
    R.BearingE2 = e2;
    R.BearingLef = l + e1 + e2;
    R.BearingAef = In.B * R.BearingLef;
    R.SigmaC90d = std::fabs(In.Fc90Force) * 1000 / R.BearingAef;
    R.Fc90d = In.KMod * P.Mat.Fc90k / In.GammaM;

    const TKindValues& K = KindValues(P.Mat.Glulam);
    R.Kc90 = 1.0;
    if (FarFromNext(In)) {
        if (In.ContinuousSupport)
            R.Kc90 = K.Kc90Continuous;
        else
            R.Kc90 = l <= K.Kc90ShortLength ? K.Kc90DiscreteShort : K.Kc90Discrete;
    }
    AppendCheck(R, Point, BearingTitle(In), "6.1.5", R.SigmaC90d / (R.Kc90 * R.Fc90d), FigBearing);
}

void WriteBearing(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberInput& In = P.In;
    const TTimberRes& R = P.Res;
    AddCheckHeading(Own, Cat({Own.Point(), " ", BearingTitle(In), " (6.1.5)"}));
    AddCheckPicture(P, FigBearing);
    // Under a post: its smaller side along the member, its width at most the member's.
    const std::string under =
        In.BearingUnder.empty()
            ? std::string()
            : Cat({" i širini dodira b = ", FixStr(In.B, 0),
                   " mm, manja stranica stupa uzduž elementa, a širina najviše širina elementa"});
    AddTX(Cat({In.BearingUnder.empty() ? "Reakcija ležaja" : Cat({"Sila stupa ", In.BearingUnder}),
               " djeluje okomito na vlakna na duljini dodira l = ", FixStr(In.BearingL, 0), " mm", under,
               " (",
               (In.ContinuousSupport ? "element na kontinuiranom ležaju" : "element na diskretnim ležajevima"),
               "). Efektivna duljina dodira produljuje se na svakoj strani za najviše 30 mm, "
               "ali ne više od a, l ni l_{1}/2 (6.1.5(1)):"}));
    const std::string l = FixStr(In.BearingL, 0);
    const bool next = In.BearingL1 > 0;
    const std::string half = next ? Cat({"; ", FixStr(In.BearingL1 / 2, 1)}) : "";
    if (In.BearingInner)
        AddFX(Cat({"e_{1} = min{30; l", (next ? "; l_{1}/2" : ""), "} = min{30; ", l, half,
                   "} = ", FixStr(R.BearingE1, 1),
                   " mm   (element se nastavlja preko ležaja na obje strane)"}));
    else
        AddFX(Cat({"e_{1} = min{30; a; l", (next ? "; l_{1}/2" : ""), "} = min{30; ",
                   FixStr(In.BearingA, 0), "; ", l, half, "} = ", FixStr(R.BearingE1, 1),
                   " mm   (strana prema kraju elementa)"}));
    AddFX(Cat({"e_{2} = min{30; l", (next ? "; l_{1}/2" : ""), "} = min{30; ", l, half,
               "} = ", FixStr(R.BearingE2, 1), " mm   (unutarnja strana)"}));
    AddFX(Cat({"l_{ef} = l + e_{1} + e_{2} = ", l, " + ", FixStr(R.BearingE1, 1), " + ",
               FixStr(R.BearingE2, 1), " = ", FixStr(R.BearingLef, 1), " mm"}));
    AddFX(Cat({"A_{ef} = b ~x l_{ef} = ", FixStr(In.B, 0), " ~x ", FixStr(R.BearingLef, 1), " = ",
               NumStr(R.BearingAef), " mm^{2}"}));
    AddFX(Cat({"~s_{c,90,d} = F_{c,90,d} / A_{ef} = ", FixStr(std::fabs(In.Fc90Force), 2),
               " ~x 10^{3} / ", NumStrP(R.BearingAef), " = ", FixStr(R.SigmaC90d, 2),
               " N/mm^{2}"}));
    AddTX("Proračunska tlačna čvrstoća okomito na vlakna (izraz 2.14):");
    AddStrengthLine(P, "f_{c,90,d}", "f_{c,90,k}", P.Mat.Fc90k, R.Fc90d);

    AddTX("Faktor k_{c,90} (6.1.5(2) do (4)):");
    const std::string kc = FixStr(R.Kc90, 2);
    if (!FarFromNext(In)) {
        AddFX(Cat({"l_{1} = ", FixStr(In.BearingL1, 0), " mm < 2h = ", FixStr(2 * In.H, 0),
                   " mm   ~e   k_{c,90} = ", kc}));
    } else {
        const std::string where =
            next ? Cat({"l_{1} = ", FixStr(In.BearingL1, 0), " mm ~> 2h = ", FixStr(2 * In.H, 0),
                        " mm"})
                 : std::string("bez susjednog ležaja ili opterećenja (l_{1} = 0)");
        const TKindValues& K = KindValues(P.Mat.Glulam);
        const std::string shortLength = ShortNumber(K.Kc90ShortLength);
        if (In.ContinuousSupport)
            AddFX(Cat({where, "; kontinuirani ležaj, ", K.Name, "   ~e   k_{c,90} = ", kc}));
        else if (!(K.Kc90ShortLength > 0))
            AddFX(Cat({where, "; diskretni ležaj, ", K.Name, "   ~e   k_{c,90} = ", kc}));
        else
            AddFX(Cat({where, "; diskretni ležaj, ", K.Name, ", l = ", l,
                       (In.BearingL <= K.Kc90ShortLength ? " mm ~< " : " mm > "), shortLength,
                       " mm   ~e   k_{c,90} = ", kc}));
    }
    WriteCondition(Own[0], "Uvjet nosivosti (izraz 6.3):", "~s_{c,90,d} ~< k_{c,90} ~x f_{c,90,d}",
                   R.SigmaC90d, R.Kc90, R.Fc90d, 2, "~h = ~s_{c,90,d} / (k_{c,90} ~x f_{c,90,d})");
    AddNT("Napomena: vrijednosti k_{c,90} i produljenje od 30 mm uzeti su prema preporuci norme "
          "(6.1.5); nacionalni dodatak može propisati drukčije.");
}

void WriteBearingInputLine(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    // Where each support is checked on its own, its section gives its values.
    if (!In.CheckBearing || In.BearingSupport < 0) return;
    AddFX(Cat({"Ležaj: F_{c,90,d} = ", FixStr(std::fabs(In.Fc90Force), 2), " kN;    l = ",
               FixStr(In.BearingL, 0), " mm;    a = ", FixStr(In.BearingA, 0),
               " mm;    l_{1} = ", FixStr(In.BearingL1, 0), " mm;    ",
               (In.ContinuousSupport ? "kontinuirani ležaj" : "diskretni ležajevi")}));
}
