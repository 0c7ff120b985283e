// The lines of a check section that every check writes alike: the picture
// line, the verdict of the next check and the condition block of a
// single-action check.
#include "calc/CalcPass.h"
#include "markup/ReportLines.h"

#include <optional>
#include <string>

void AddCheckPicture(const TCalcPass& P, TFigure Figure) {
    if (P.Pictures) AddPI(Figure);
}

const TCheck& WriteVerdict(TCalcPass& P, const std::string& Label) {
    const TCheck& C = TakeCheck(P);
    AddVerdict(Label, C.Eta);
    return C;
}

const TCheck& WriteCondition(TCalcPass& P, const char* Intro, const char* Formula, double Stress,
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
    return WriteVerdict(P, Verdict);
}
