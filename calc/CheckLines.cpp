// The lines of a check section that every check writes alike: the picture
// line, the verdict of a check, the condition block of a single-action check
// and the pair of expressions with bending about both axes. Each takes the
// check it writes from its caller.
#include "calc/CalcPass.h"
#include "markup/ReportLines.h"

#include <optional>
#include <string>

void AddCheckPicture(const TCalcPass& P, TFigure Figure) {
    if (P.Pictures) AddPI(Figure);
}

void WriteVerdict(const std::string& Label, const TCheck& Own) {
    AddVerdict(Label, Own.Eta);
}

void WriteCondition(const TCheck& Own, const char* Intro, const char* Formula, double Stress,
                    std::optional<double> Factor, double Strength, int Digits,
                    const char* Verdict) {
    AddTX(Intro);
    AddFX(Formula);
    const std::string s = FixStr(Stress, Digits), unit = " N/mm^{2}";
    if (!Factor) {
        AddFX(Cat({s, " ", CmpSign(Stress, Strength), " ", FixStr(Strength, Digits), unit}));
    } else {
        const double resist = *Factor * Strength;
        AddFX(Cat({s, " ", CmpSign(Stress, resist), " ", FixStr(*Factor, 3), " ~x ",
                   FixStr(Strength, Digits), " = ", FixStr(resist, Digits), unit}));
    }
    WriteVerdict(Verdict, Own);
}

std::string BendingZValues(const TCalcPass& P) {
    const TTimberRes& R = P.Res;
    return Cat({FixStr(R.SigmaMzd, 2), " / (", FixStr(R.KhMz, 3), " ~x ", FixStr(R.Fmd, 2), ")"});
}

void WriteBiaxialPair(const TCalcPass& P, const TRowChecks& Own, const TBiaxialExpression& First,
                      const TBiaxialExpression& Second) {
    const TTimberRes& R = P.Res;
    const std::string my = "~s_{m,y,d} / (k_{h,m} ~x f_{m,d})";
    const std::string mz = "~s_{m,z,d} / (k_{h,m,z} ~x f_{m,d})";
    const std::string vy =
        Cat({FixStr(R.SigmaMyd, 2), " / (", FixStr(R.KhM, 3), " ~x ", FixStr(R.Fmd, 2), ")"});
    const std::string vz = BendingZValues(P);
    const std::string km = FixStr(P.In.Km, 2);
    const auto lead = [](const std::string& Term) { return Term.empty() ? Term : Term + " + "; };
    AddFX(Cat({lead(First.Formula), my, " + k_{m} ~x ", mz, " ~< 1      (", First.Number, ")"}));
    AddFX(Cat({lead(First.Values), vy, " + ", km, " ~x ", vz, " = ", FixStr(Own[0].Eta, 3)}));
    WriteVerdict(Cat({"~h_{", First.Number, "}"}), Own[0]);
    AddFX(Cat(
        {lead(Second.Formula), "k_{m} ~x ", my, " + ", mz, " ~< 1      (", Second.Number, ")"}));
    AddFX(Cat({lead(Second.Values), km, " ~x ", vy, " + ", vz, " = ", FixStr(Own[1].Eta, 3)}));
    WriteVerdict(Cat({"~h_{", Second.Number, "}"}), Own[1]);
}
