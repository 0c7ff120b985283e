// The lines of a check section that every check writes alike: the picture
// line, the verdict of a check, the condition block of a single-action check
// and the pair of expressions with bending about both axes; the lines of the
// design actions, and those that name a row's own case before its section.
// Each takes the check it writes from its caller.
#include "calc/CalcPass.h"
#include "markup/ReportLines.h"

#include <optional>
#include <string>
#include <utility>

// The Pictures flag of the pass decides, so the writers call this unconditionally and need no test
// of their own.
void AddCheckPicture(const TCalcPass& P, TFigure Figure) {
    if (P.Pictures) AddPI(Figure);
}

// Eta comes from the stored check and is not worked out again here, so the verdict agrees with the
// evaluation even where the printed figures are rounded.
void WriteVerdict(const std::string& Label, const TCheck& Own) {
    AddVerdict(Label, Own.Eta);
}

// Digits applies to the stress, the strength and the resistance, while the factor is printed with
// three decimals. Own supplies only the verdict; the numbers of the comparison come from the
// caller and must belong to the same check.
void WriteCondition(const TCheck& Own, const char* Intro, const char* Formula, double Stress,
                    std::optional<double> Factor, double Strength, int Digits,
                    const char* Verdict) {
    AddTX(Intro);
    AddFX(Formula);
    const std::string s = FixStr(Stress, Digits), unit = " N/mm^{2}";
    if (!Factor) {
        AddFX(Cat({s, " ", CmpSign(Stress, Strength), " ", FixStr(Strength, Digits), unit}));
    } else {
        // The sign is chosen from the unrounded product: Factor 1.1 and Strength 16 compare the
        // stress with 17.6.
        const double resist = *Factor * Strength;
        AddFX(Cat({s, " ", CmpSign(Stress, resist), " ", FixStr(*Factor, 3), " ~x ",
                   FixStr(Strength, Digits), " = ", FixStr(resist, Digits), unit}));
    }
    WriteVerdict(Verdict, Own);
}

// Same quotient as TermMz in the evaluation, kept as text. Expression 6.35 uses it too, so a
// change here shows in both places.
std::string BendingZValues(const TCalcPass& P) {
    const TTimberRes& R = P.Res;
    return Cat({FixStr(R.SigmaMzd, 2), " / (", FixStr(R.KhMz, 3), " ~x ", FixStr(R.Fmd, 2), ")"});
}

// Own must hold at least two checks in the order of the evaluation: [0] with k_m on the z term,
// [1] with k_m on the y term. A third check is left to the caller.
void WriteBiaxialPair(const TCalcPass& P, const TRowChecks& Own, const TBiaxialExpression& First,
                      const TBiaxialExpression& Second) {
    const TTimberRes& R = P.Res;
    const std::string my = "~s_{m,y,d} / (k_{h,m} ~x f_{m,d})";
    const std::string mz = "~s_{m,z,d} / (k_{h,m,z} ~x f_{m,d})";
    const std::string vy =
        Cat({FixStr(R.SigmaMyd, 2), " / (", FixStr(R.KhM, 3), " ~x ", FixStr(R.Fmd, 2), ")"});
    const std::string vz = BendingZValues(P);
    const std::string km = FixStr(P.In.Km, 2);
    // An empty leading term stays empty, so the expression starts with its bending term and not
    // with a stray plus.
    const auto lead = [](const std::string& Term) { return Term.empty() ? Term : Term + " + "; };
    AddFX(Cat({lead(First.Formula), my, " + k_{m} ~x ", mz, " ~< 1      (", First.Number, ")"}));
    // With a leading term of 0.2, t_y = 0.4, t_z = 0.3 and k_m = 0.7, this expression gives 0.2 +
    // 0.4 + 0.21 = 0.81 and the second 0.2 + 0.28 + 0.3 = 0.78.
    AddFX(Cat({lead(First.Values), vy, " + ", km, " ~x ", vz, " = ", FixStr(Own[0].Eta, 3)}));
    WriteVerdict(Cat({"~h_{", First.Number, "}"}), Own[0]);
    AddFX(Cat(
        {lead(Second.Formula), "k_{m} ~x ", my, " + ", mz, " ~< 1      (", Second.Number, ")"}));
    AddFX(Cat({lead(Second.Values), km, " ~x ", vy, " + ", vz, " = ", FixStr(Own[1].Eta, 3)}));
    WriteVerdict(Cat({"~h_{", Second.Number, "}"}), Own[1]);
}

// Situation goes inside the subscripts: ",fi" gives N_{d,fi} and "" gives N_{d}. It must not be
// null, since a string_view is built from it.
void WriteActionLines(const TTimberInput& In, const char* Situation) {
    const std::string_view s = Situation;
    AddFX(Cat({"N_{d", s, "} = ", FixStr(In.Nd, 2), " kN;    M_{y,d", s, "} = ", FixStr(In.Myd, 2),
               " kNm;    V_{z,d", s, "} = ", FixStr(In.Vzd, 2), " kN;    T_{d", s,
               "} = ", FixStr(In.Td, 2), " kNm"}));
    // One nonzero value is enough to print both, the other then showing as zero.
    if (In.Mzd != 0 || In.Vyd != 0)
        AddFX(Cat({"M_{z,d", s, "} = ", FixStr(In.Mzd, 2), " kNm;    V_{y,d", s,
                   "} = ", FixStr(In.Vyd, 2), " kN"}));
}

// Actions and strengths are those of Own, the pass of the row's case; P, the governing pass,
// serves only to compare k_mod.
void WriteRowCase(const TCalcPass& P, const TCalcPass& Own, const std::string& Case, bool Fire) {
    const TTimberInput& In = Own.In;
    if (Fire) {
        // In fire k_mod,fi is one value: only the actions differ.
        AddTX(Cat({"Najveća iskoristivost ove kontrole u požaru je u slučaju ", Case,
                   ", s proračunskim vrijednostima djelovanja u požaru:"}));
        WriteActionLines(In, ",fi");
        return;
    }
    AddTX(Cat({"Najveća iskoristivost ove kontrole je u slučaju ", Case, " (k_{mod} = ",
               FixStr(In.KMod, 2), "), s proračunskim vrijednostima djelovanja:"}));
    WriteActionLines(In, "");
    // The strengths are written again only if k_mod differs from the governing pass, for example
    // 0.8 against 0.9. The comparison is exact.
    if (In.KMod == P.In.KMod) return;
    AddTX(Cat({"Proračunske čvrstoće uz k_{mod} = ", FixStr(In.KMod, 2), " (izraz 2.14):"}));
    const TTimberRes& R = Own.Res;
    const TMaterial& M = Own.Mat;
    AddStrengthLine(Own, "f_{m,d}", "f_{m,k}", M.Fmk, R.Fmd);
    AddStrengthLine(Own, "f_{t,0,d}", "f_{t,0,k}", M.Ft0k, R.Ft0d);
    AddStrengthLine(Own, "f_{t,90,d}", "f_{t,90,k}", M.Ft90k, R.Ft90d);
    AddStrengthLine(Own, "f_{c,0,d}", "f_{c,0,k}", M.Fc0k, R.Fc0d);
    AddStrengthLine(Own, "f_{v,d}", "f_{v,k}", M.Fvk, R.Fvd);
}

// Case.Text switches the case lines on; whoever sets it must also set Governing and Own, which are
// dereferenced here without a test.
void AddCheckHeading(const TRowChecks& Own, std::string Heading) {
    AddH3(std::move(Heading));
    if (Own.Case.Text)
        WriteRowCase(*Own.Case.Governing, *Own.Case.Own, *Own.Case.Text, Own.Case.Fire);
}
