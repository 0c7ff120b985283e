// The connection's report: input, factors, the fastener's capacity (embedment,
// yield moment, the failure modes), the checks and the summary.
#include "calc/ConnectionReport.h"

#include <cmath>

#include "calc/ConnectionModes.h"
#include "calc/ConnectionTables.h"
#include "calc/ReportFrame.h"
#include "markup/ReportLines.h"

namespace {

std::string L(double X) { return ShortNumber(X); }
// The results hold forces per fastener in N, while the report shows kN; values already in kN must
// not pass through here.
std::string Kn(double N) { return NumStr(N / 1000); } // N as kN

// Uses the same rule as ConnectionPasses, so the rows of the summary and its final verdict cannot
// disagree.
const char* PassText(double Eta) { return Passes(Eta) ? "~GZADOVOLJAVA~K" : "~RNE ZADOVOLJAVA~K"; }

// "1" or "2" of the timbers' symbols.
std::string Index(int I) { return std::to_string(I); }

// The cells are split by tabs and must follow the column order of the heading row in WriteInput.
void WriteTimberRow(int I, const TConnTimber& T) {
    AddRW(Cat({"Drvo ", Index(I), "\t", TimberName(T), "\t", L(T.RhoK), "\t", L(T.T), "\t", L(T.Alpha)}));
}

// Prints the typed values and reads nothing from R. The load duration is looked up with at(), so
// an index out of range throws instead of printing a wrong class.
void WriteInput(const TConnectionInput& In, const TConnectionRes& R) {
    AddH1("Proračun spoja s mehaničkim spajalima prema HRN EN 1995-1-1");
    if (!In.Element.empty()) AddTX(Cat({"@Element:@ ", In.Element}));
    AddTX(Cat({"@Datum:@ ", ReportDateText()}));
    AddH2("1. Ulazni podaci");
    std::string fastener = Cat({"Spajalo: ", FastenerName(In.Fastener), ", d = ", L(In.D), " mm"});
    // A screw shows both diameters because they serve different steps: d_ef goes into the strength
    // formulas, d into the spacings and a_1/d.
    if (In.Fastener == TFastener::Screw) fastener += Cat({", d_{ef} = ", L(In.DEf), " mm"});
    // Predrilling is named only under the rules of nails, though the flag is also passed to the
    // spacing rules for other fasteners.
    if (NailRules(In)) fastener += In.Predrilled ? ", s predbušenjem" : ", bez predbušenja";
    AddTX(Cat({fastener, ";   f_{u,k} = ", L(In.Fuk), " N/mm^{2};   F_{ax,Rk} = ", FixStr(In.FaxRk, 2), " kN"}));
    std::string joint = Cat({"Spoj: ", JointName(In.Joint)});
    if (SteelJoint(In.Joint)) joint += Cat({", debljina čeličnog lima t = ", L(In.TSteel), " mm"});
    AddTX(joint);
    AddRW("Element\tMaterijal\t~o_{k} [kg/m^{3}]\tt [mm]\t~a [°]");
    WriteTimberRow(1, In.Timber1);
    // A steel joint ignores Timber2, which still holds its default values, so its row must stay
    // out of the report.
    if (HasTimber2(In.Joint)) WriteTimberRow(2, In.Timber2);
    AddTX(Cat({"Raspored: n = ", std::to_string(In.N), " spajala u redu uzduž vlakanaca, ",
               std::to_string(In.Rows), " red(ova); razmaci i udaljenosti:"}));
    AddFX(Cat({"a_{1} = ", L(In.A1), " mm;   a_{2} = ", L(In.A2), " mm;   a_{3,t} = ", L(In.A3t),
               " mm;   a_{3,c} = ", L(In.A3c), " mm;   a_{4,t} = ", L(In.A4t), " mm;   a_{4,c} = ", L(In.A4c),
               " mm"}));
    AddTX(Cat({"Proračunska sila na spoj: F_{v,Ed} = ", FixStr(In.FvEd, 2), " kN;   razred uporabe: ",
               std::to_string(In.ServiceClass), ";   razred trajanja djelovanja: ",
               LoadDurationNames.at(static_cast<std::size_t>(In.LoadDuration))}));
    // Places the picture by its number in TConnectionFigure, so that number must match what the
    // drawing side knows.
    AddPI(ConnFigJoint);
    AddH2("2. Parcijalni koeficijent i modifikacijski faktor");
    AddTX("Parcijalni koeficijent za spojeve (HRN EN 1995-1-1, tablica 2.3):");
    AddFX(Cat({"~g_{M} = ", FixStr(R.GammaM, 2)}));
    AddTX(Cat({"Modifikacijski faktor za razred uporabe ", std::to_string(In.ServiceClass), " i ",
               LoadDurationNames.at(static_cast<std::size_t>(In.LoadDuration)), " djelovanje (tablica 3.1):"}));
    if (HasTimber2(In.Joint))
        // Solid timber and glulam share table 3.1, so k_mod,1 = k_mod,2.
        AddFX(Cat({"k_{mod} = ~r(k_{mod,1} ~x k_{mod,2}) = ~r(", FixStr(R.KMod, 2), " ~x ", FixStr(R.KMod, 2),
                   ") = ", FixStr(R.KMod, 2), "   (2.3.2.1)"}));
    else
        AddFX(Cat({"k_{mod} = ", FixStr(R.KMod, 2)}));
}

// Retraces the branches of Embedment from the stored result, so a change to the conditions there
// must be repeated here. The final numbers come from E and are not computed again.
void WriteEmbedment(const TConnectionInput& In, const TConnectionRes& R, int I, const TConnTimber& T,
                    const TEmbedment& E) {
    const std::string i = Index(I);
    const std::string d = L(R.D), rho = L(E.RhoK);
    // Zero marks the nail formulas, which have no angle effect. In the other branch k_90 is at
    // least 1,35, so the exact comparison is sound.
    if (E.K90 == 0) {
        if (In.Predrilled)
            AddFX(Cat({"f_{h,", i, ",k} = 0,082 ~x (1 - 0,01 ~x d) ~x ~o_{k} = 0,082 ~x (1 - 0,01 ~x ", d,
                       ") ~x ", rho, " = ", NumStr(E.Fh), " N/mm^{2}   (8.16)"}));
        else
            AddFX(Cat({"f_{h,", i, ",k} = 0,082 ~x ~o_{k} ~x d^{-0,3} = 0,082 ~x ", rho, " ~x ", d,
                       "^{-0,3} = ", NumStr(E.Fh), " N/mm^{2}   (8.15)"}));
        return;
    }
    // For a joint of two timbers this line appears once per timber, as each has its own density.
    // For d = 12 and ρ_k = 350: 0,082 · 0,88 · 350 = 25,256 N/mm².
    AddFX(Cat({"f_{h,0,k} = 0,082 ~x (1 - 0,01 ~x d) ~x ~o_{k} = 0,082 ~x (1 - 0,01 ~x ", d, ") ~x ", rho,
               " = ", NumStr(E.Fh0), " N/mm^{2}   (8.32)"}));
    // At 0° the divisor of 8.31 is 1, so the k_90 steps would add nothing and are left out.
    if (T.Alpha == 0) {
        AddFX(Cat({"~a_{", i, "} = 0°   ~e   f_{h,", i, ",k} = f_{h,0,k} = ", NumStr(E.Fh), " N/mm^{2}"}));
        return;
    }
    AddFX(Cat({"k_{90} = 1,35 + 0,015 ~x d = 1,35 + 0,015 ~x ", d, " = ", FixStr(E.K90, 3),
               "   (8.33, meko drvo)"}));
    // For d = 12 and α = 90° the divisor is k_90 = 1,53, and 25,256 falls to about 16,5 N/mm².
    AddFX(Cat({"f_{h,", i, ",k} = f_{h,0,k} / (k_{90} ~x sin^{2}~a + cos^{2}~a) = ", NumStr(E.Fh0), " / (",
               FixStr(E.K90, 3), " ~x sin^{2}(", L(T.Alpha), "°) + cos^{2}(", L(T.Alpha), "°)) = ", NumStr(E.Fh),
               " N/mm^{2}   (8.31)"}));
}

// Rows and Modes must come from the same joint and plate, since they are matched by position. The
// loops stop at the shorter of the two, so a mismatch would not read past the end but would print
// wrong pairs.
void WriteModeSet(const TConnectionInput& In, const TConnectionRes& R, std::span<const TModeRow> Rows,
                  const std::vector<TFailureMode>& Modes, char Governing) {
    const TModeArgs a = ModeArgs(In, R);
    for (std::size_t k = 0; k < Rows.size() && k < Modes.size(); ++k) {
        const TModeRow& row = Rows[k];
        const TFailureMode& m = Modes[k];
        std::string subst;
        // Called for its text alone; the returned force is dropped because m already holds it from
        // EvaluateModes. Text and result agree as long as ModeArgs sees the same In and R.
        row.Value(a, &subst);
        const std::string label = Cat({"F_{v,Rk,(", std::string(1, row.Letter), ")}"});
        AddFX(Cat({label, " = ", row.Formula, (row.Rope ? " + F_{ax,Rk}/4" : ""), "   (", row.Expression, " ",
                   std::string(1, row.Letter), ")"}));
        AddFX(Cat({label, " = ", subst}));
        // Skipped when the rope effect is zero, for instance with F_ax,Rk = 0, even though the
        // formula above still names the term. With F_ax,Rk = 4 kN, a share of 0,25 and a Johansen
        // part of 3 kN, min{1; 0,75} adds 0,75 kN.
        if (m.Rope > 0)
            AddFX(Cat({"   + min{F_{ax,Rk}/4; ", L(R.RopeShare * 100), " % ~x ", Kn(m.Johansen), " kN} = ",
                       Kn(m.Rope), " kN   ~e   ", label, " = ", Kn(m.F()), " kN"}));
    }
    // The table shows the forces with the rope effect included, which are the ones compared to
    // find the governing mode.
    AddRW("Oblik\tIzraz\tF_{v,Rk} [kN]\tMjerodavan");
    for (std::size_t k = 0; k < Rows.size() && k < Modes.size(); ++k)
        AddRW(Cat({"(", std::string(1, Rows[k].Letter), ")\t", Rows[k].Expression, "\t", Kn(Modes[k].F()), "\t",
                   (Rows[k].Letter == Governing ? "@~Rda~K@" : "")}));
}

// Follows the order of EvaluateConnection, so that each printed value is derived before a later
// line uses it: embedment, β, yield moment, rope limit, modes, then the design value.
void WriteCapacity(const TConnectionInput& In, const TConnectionRes& R) {
    AddH2("3. Nosivost spajala po reznoj ravnini");
    const bool two = HasTimber2(In.Joint);
    AddTX(Cat({"Čvrstoća po omotaču rupe (8.3.1, 8.5.1", (NailRules(In) ? ", pravila za čavle" : ""), "); d = ",
               L(R.D), " mm", (In.Fastener == TFastener::Screw ? " (d_{ef})" : ""), ":"}));
    WriteEmbedment(In, R, 1, In.Timber1, R.Emb1);
    if (two) {
        WriteEmbedment(In, R, 2, In.Timber2, R.Emb2);
        AddFX(Cat({"~b = f_{h,2,k} / f_{h,1,k} = ", NumStr(R.Emb2.Fh), " / ", NumStr(R.Emb1.Fh), " = ",
                   FixStr(R.Beta, 3)}));
    }
    AddTX("Moment popuštanja spajala:");
    AddFX(Cat({"M_{y,Rk} = 0,3 ~x f_{u,k} ~x d^{2,6} = 0,3 ~x ", L(In.Fuk), " ~x ", L(R.D), "^{2,6} = ",
               NumStr(R.MyRk), " Nmm   (", (NailRules(In) ? "8.14" : "8.30"), ")"}));
    // FaxRk is typed in kN and is printed directly, without Kn.
    AddTX(Cat({"Učinak užeta (8.2.2(2)): F_{ax,Rk}/4 = ", FixStr(In.FaxRk / 4, 3), " kN, najviše ",
               L(R.RopeShare * 100), " % Johansenovog dijela (", FastenerName(In.Fastener), ")."}));
    // The plate in the middle is asked for first: PlateOf calls it Thick at any thickness, and the
    // thick branch would then print t ≥ d even for a thin plate.
    if (SteelJoint(In.Joint)) {
        const double d = R.D;
        if (In.Joint == TJoint::SteelDoubleInner)
            AddTX("Čelični lim u sredini dvoreznog spoja, izrazi 8.11 za lim bilo koje debljine:");
        else if (R.Plate == TPlate::Thin)
            AddFX(Cat({"t = ", L(In.TSteel), " mm ~< 0,5 ~x d = ", L(0.5 * d), " mm   ~e   tanki lim (8.2.3(1))"}));
        else if (R.Plate == TPlate::Thick)
            AddFX(Cat({"t = ", L(In.TSteel), " mm ~> d = ", L(d), " mm   ~e   debeli lim (8.2.3(1))"}));
        else
            AddFX(Cat({"0,5 ~x d = ", L(0.5 * d), " mm < t = ", L(In.TSteel), " mm < d = ", L(d),
                       " mm   ~e   linearna interpolacija između tankog i debelog lima (8.2.3(1))"}));
        if (In.Joint == TJoint::SteelDoubleOuter)
            AddNT("Napomena: u izrazima 8.12 i 8.13 srednji drveni element ima oznake t_{2} i f_{h,2,k}; to je "
                  "drvo 1 ulaznih podataka.");
    }
    // Here Modes holds the thin set and ThickModes the thick one. For d = 12 and t = 9 the weight
    // is (9 − 6)/6 = 0,5, so F_v,Rk lies halfway between the two minimums.
    if (R.Plate == TPlate::Between) {
        AddTX("@Tanki lim@ (t = 0,5 ~x d):");
        WriteModeSet(In, R, JointModes(In.Joint, TPlate::Thin), R.Modes, R.Mode);
        AddTX("@Debeli lim@ (t = d):");
        WriteModeSet(In, R, JointModes(In.Joint, TPlate::Thick), R.ThickModes, R.ThickMode);
        AddFX(Cat({"F_{v,Rk} = F_{thin} + (F_{thick} - F_{thin}) ~x (t - 0,5d) / (0,5d) = ", Kn(R.FvRkThin),
                   " + (", Kn(R.FvRkThick), " - ", Kn(R.FvRkThin), ") ~x (", L(In.TSteel), " - ", L(0.5 * R.D),
                   ") / ", L(0.5 * R.D), " = ", Kn(R.FvRk), " kN"}));
    } else {
        // The first row can speak for the set because all rows of one table carry the same
        // expression number.
        AddTX(Cat({"Oblici sloma (izrazi ", JointModes(In.Joint, R.Plate).front().Expression,
                   "), po reznoj ravnini i spajalu:"}));
        WriteModeSet(In, R, JointModes(In.Joint, R.Plate), R.Modes, R.Mode);
        AddFX(Cat({"F_{v,Rk} = min F_{v,Rk,(i)} = ", Kn(R.FvRk), " kN   (mjerodavan oblik (",
                   std::string(1, R.Mode), "))"}));
    }
    // FvRk is a force per shear plane and fastener; the number of fasteners and planes comes in
    // only with the strength check. A k_mod of 0,8 turns 7532 N into 0,8 · 7532 / 1,3 = 4635 N.
    AddFX(Cat({"F_{v,Rd} = k_{mod} ~x F_{v,Rk} / ~g_{M} = ", FixStr(R.KMod, 2), " ~x ", Kn(R.FvRk), " / ",
               FixStr(R.GammaM, 2), " = ", Kn(R.FvRd), " kN   (2.17)"}));
}

// C must be the first check, the one EvaluateConnection adds before the spacings.
void WriteStrengthCheck(const TConnectionInput& In, const TConnectionRes& R, const TCheck& C) {
    AddH3(Cat({C.Point, " Nosivost spoja (8.1.2, 8.2)"}));
    const std::string n = std::to_string(In.N);
    // A single fastener is handled before both rules, as in the calculation. Formula 8.34 alone
    // would give 0,787 for n = 1, a_1 = 60 and d = 12, although one fastener has no row to reduce.
    if (In.N == 1) {
        AddFX("n = 1   ~e   n_{ef} = 1");
    } else if (NailRules(In)) {
        // The ratio is taken with the typed d, not with d_ef, to match the call of KEfNails.
        AddFX(Cat({"a_{1} / d = ", L(In.A1), " / ", L(In.D), " = ", NumStr(In.A1 / In.D), "   ~e   k_{ef} = ",
                   FixStr(R.KEf, 3), "   (tablica 8.1, interpolirano)"}));
        AddFX(Cat({"n_{ef} = n^{k_ef} = ", n, "^{", FixStr(R.KEf, 3), "} = ", FixStr(R.NEf0, 3),
                   "   (8.17)"}));
    } else {
        // For n = 3, a_1 = 60 and d = 12: 3^0,9 = 2,688 times (60/156)^0,25 = 0,787 gives 2,117.
        AddFX(Cat({"n_{ef,0} = min{n; n^{0,9} ~x (a_{1} / (13 ~x d))^{0,25}} = min{", n, "; ", n, "^{0,9} ~x (",
                   L(In.A1), " / (13 ~x ", L(In.D), "))^{0,25}} = ", FixStr(R.NEf0, 3), "   (8.34)"}));
        // AlphaNEf belongs to the timber with the smaller n_ef. At 0° n_ef equals n_ef,0 and the
        // step is dropped; at 30° the value 2,117 rises to 2,117 + 0,883 · 30/90 = 2,411.
        if (R.AlphaNEf > 0)
            AddFX(Cat({"n_{ef} = n_{ef,0} + (n - n_{ef,0}) ~x ~a / 90° = ", FixStr(R.NEf0, 3), " + (", n, " - ",
                       FixStr(R.NEf0, 3), ") ~x ", L(R.AlphaNEf), " / 90 = ", FixStr(R.NEf, 3),
                       "   (8.5.1.1(4))"}));
    }
    AddFX(Cat({"F_{v,Rd,spoj} = n_{ef} ~x redovi ~x rezne ravnine ~x F_{v,Rd} = ", FixStr(R.NEf, 3), " ~x ",
               std::to_string(In.Rows), " ~x ", std::to_string(R.ShearPlanes), " ~x ", Kn(R.FvRd), " = ",
               NumStr(R.Capacity), " kN"}));
    AddFX("F_{v,Ed} ~< F_{v,Rd,spoj}");
    AddFX(Cat({FixStr(In.FvEd, 2), " ", CmpSign(In.FvEd, R.Capacity), " ", NumStr(R.Capacity), " kN"}));
    // η is taken from the stored check, so the verdict rests on the unrounded value and not on the
    // figures printed above.
    AddVerdict("~h = F_{v,Ed} / F_{v,Rd,spoj}", C.Eta);
}

// Relies on the order in which EvaluateConnection fills its lists: the strength check first, then
// one check for each entry of Spacings.
void WriteChecks(const TConnectionInput& In, const TConnectionRes& R) {
    AddH2("4. Kontrole spoja");
    if (!R.Checks.empty()) WriteStrengthCheck(In, R, R.Checks.front());
    // Spacing k belongs to check k + 1 because of the strength check in front. Rules skipped for a
    // single fastener or row add to neither list, so the offset holds.
    for (std::size_t k = 0; k < R.Spacings.size() && k + 1 < R.Checks.size(); ++k) {
        const TSpacing& s = R.Spacings[k];
        const TCheck& c = R.Checks[k + 1];
        // The text goes in before the closing brace, turning "a_{1}" into "a_{1,min}"; a symbol
        // must therefore end with that brace.
        std::string min(s.Symbol);
        min.insert(min.size() - 1, ",min");
        AddH3(Cat({c.Point, " Razmak ", s.Symbol, " ~> ", min, " (", c.Clause, ")"}));
        AddFX(Cat({min, " = ", s.Formula}));
        // CmpSign gets the minimum first but the line prints the typed value first, so the sign is
        // turned round.
        AddFX(Cat({s.Symbol, " = ", L(s.Typed), " mm ", CmpSign(s.Min, s.Typed) == "~<" ? "~>" : "~<", " ", NumStr(s.Min),
                   " mm"}));
        // η is minimum over typed value, so more room lowers it: 48 mm needed and 60 mm given is
        // 0,8.
        AddVerdict(Cat({"~h = ", min, " / ", s.Symbol}), c.Eta);
    }
}

// Builds on the stored checks alone, so a check added in EvaluateConnection shows up here without
// a change.
void WriteSummary(const TConnectionRes& R) {
    AddH2("5. Sažetak rezultata");
    AddRW("Točka\tKontrola\tOdredba\t~h\tRezultat");
    for (const TCheck& C : R.Checks)
        AddRW(Cat({C.Point, "\t", C.Title, "\t", C.Clause, "\t", FixStr(C.Eta, 3), "\t", PassText(C.Eta)}));
    // EtaMax also covers the spacings, so a joint with enough capacity still fails on one short
    // distance. A NaN η carries through to it and fails the joint as well.
    AddLine("RS", Cat({"Mjerodavna iskoristivost: ~h_{max} = ", FixStr(R.EtaMax, 3),
                       (ConnectionPasses(R) ? "   ~e   @~GSPOJ ZADOVOLJAVA~K@" : "   ~e   @~RSPOJ NE ZADOVOLJAVA~K@")}));
    // Limits what the verdict covers; it must be revised when a check is added or the embedment
    // formulas are extended beyond softwood.
    AddNT("Proračun obuhvaća nosivost spajala opterećenih na posmik i najmanje razmake (HRN EN 1995-1-1, "
          "poglavlje 8), za meko drvo. Nosivost drvenih elemenata u spoju (neto presjek, vlak okomito na "
          "vlakanca, blokovski slom), dubina prodiranja čavala i vijaka te granično stanje uporabljivosti nisu "
          "obuhvaćeni. Provjeriti vrijednosti iz nacionalnog dodatka.");
}

} // namespace

// There is no default, so a compiler can warn when a new fastener has no case. Dowel leaves
// through the last return, which also gives every path a value.
const char* FastenerName(TFastener F) {
    switch (F) {
    case TFastener::Nail: return "čavao";
    case TFastener::Screw: return "vijak";
    case TFastener::Bolt: return "svornjak";
    case TFastener::Dowel: break;
    }
    return "trn";
}

// Built like FastenerName: the last joint falls to the final return, and a new joint needs its own
// case or it would be named as one with two outer plates.
const char* JointName(TJoint J) {
    switch (J) {
    case TJoint::TimberSingle: return "drvo–drvo, jednorezni";
    case TJoint::TimberDouble: return "drvo–drvo, dvorezni";
    case TJoint::SteelSingle: return "čelik–drvo, jednorezni";
    case TJoint::SteelDoubleInner: return "čelik–drvo, dvorezni, lim u sredini";
    case TJoint::SteelDoubleOuter: break;
    }
    return "čelik–drvo, dvorezni, dva vanjska lima";
}

// A typed density has no class name, so the density itself identifies the timber.
std::string TimberName(const TConnTimber& T) {
    if (!T.Material.empty()) return T.Material;
    return Cat({"~o_{k} = ", ShortNumber(T.RhoK), " kg/m^{3}"});
}

// The Add functions take no report argument: they write to the one opened here, so each Write
// function may run only between BeginReport and EndReport.
void CalculateConnection(const TConnectionInput& In, TConnectionRes& Res, TReport& Lines) {
    BeginReport(&Lines);
    // The destructor closes the report on every way out, also when a lookup with at() throws
    // halfway through.
    struct TEnd {
        ~TEnd() { EndReport(); }
    } end;
    // Must come first, since the writers only read Res and would otherwise print the results of an
    // earlier run.
    EvaluateConnection(In, Res);
    WriteInput(In, Res);
    WriteCapacity(In, Res);
    WriteChecks(In, Res);
    WriteSummary(Res);
}
