// A notched end support (6.5.2): the shear stress on the depth h_ef left at
// the notch (6.60), the factor k_v of a notch on the supported side (6.62)
// and the check, with its report section.
#include "calc/CalcPass.h"
#include "calc/CodeValues.h"
#include "markup/ReportLines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const char* EndName(int End) {
    return End == 0 ? "lijevom" : "desnom";
}

// Any value other than 0 and 1 reads as both ends, whereas EvaluateNotch tests for 2 explicitly.
const char* NotchedEnds(int At) {
    return At == 0 ? "na lijevom ležaju" : At == 1 ? "na desnom ležaju" : "na oba krajnja ležaja";
}
} // namespace

// A notch on the top edge needs no reduction and returns before the geometry is read. Lengths are
// in mm, and the square root of h makes the result depend on that unit.
double NotchKv(const TTimberInput& In, double Kn) {
    if (In.NotchTop) return 1.0;
    const double h = In.H, a = In.NotchHef / h, sh = std::sqrt(h);
    // A square cut has i = 0 and a taper factor of exactly 1; a sloped one raises k_v.
    const double taper = 1 + 1.1 * std::pow(In.NotchI, 1.5) / sh;
    // With h = 200, h_ef = 100, x = 100, i = 0 and Kn = 5, a is 0.5 and the denominator is 14.14 ·
    // (0.5 + 0.4 · 1.323) = 14.56, so k_v is about 0.34.
    const double den =
        sh * (std::sqrt(a * (1 - a)) + 0.8 * In.NotchX / h * std::sqrt(1 / a - a * a));
    // For h_ef = h the quotient is infinite, and for h_ef above h it is NaN. With 1.0 as the first
    // argument std::min returns 1.0 in both cases; swapping the arguments would let the NaN
    // through.
    return std::min(1.0, Kn * taper / den);
}

// Stores each intermediate value in the result, where WriteNotch reads it. R.Fvd must already be
// set, since the check divides by it.
void EvaluateNotch(TCalcPass& P, const std::string& Point) {
    const TTimberInput& In = P.In;
    TTimberRes& R = P.Res;
    // The shear of the governing notched end: typed, V_z,d at either end.
    R.NotchEnd = In.NotchAt == 1 ? 1 : 0;
    // Signs are dropped throughout, as only the size of the shear matters.
    R.NotchVd = std::fabs(In.Vzd);
    if (In.EndShears) {
        const double left = std::fabs(In.EndShear[0]), right = std::fabs(In.EndShear[1]);
        // With both ends notched the larger shear governs: -12 and 9 give the left end and 12 kN.
        // Equal shears keep the left end.
        if (In.NotchAt == 2) R.NotchEnd = right > left ? 1 : 0;
        R.NotchVd = R.NotchEnd == 0 ? left : right;
    }
    R.NotchAlpha = In.NotchHef / In.H;
    R.NotchKn = KindValues(P.Mat.Glulam).NotchKn;
    R.NotchKv = NotchKv(In, R.NotchKn);
    R.NotchBef = In.KCr * In.B;
    // The 1000 turns kN into N, giving N/mm². For 10 kN on b_ef = 80 and h_ef = 125 the stress is
    // 1.5 · 10000 / 10000 = 1.5.
    R.NotchTau = 1.5 * R.NotchVd * 1000 / (R.NotchBef * In.NotchHef);
    // A section no deeper than h_ef (the section search tries such) has no
    // notch to check and fails it.
    const double eta = In.NotchHef < In.H ? R.NotchTau / (R.NotchKv * R.Fvd)
                                          : std::numeric_limits<double>::infinity();
    // The check is appended whatever its outcome, so an infinite utilisation fails the section
    // through the ordinary verdict.
    AppendCheck(R, Point, "Posmik na zasjeku ležaja", "6.5.2", eta, FigNotch);
}

// Formats what EvaluateNotch stored and recalculates nothing, so that must have run on the same
// pass. Own must hold at least one check, as Own[0] is read for the condition.
void WriteNotch(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberInput& In = P.In;
    const TTimberRes& R = P.Res;
    AddH3(Cat({Own.Point(), " Posmik na zasjeku ležaja (6.5.2)"}));
    AddCheckPicture(P, FigNotch);
    AddTX(Cat({"Greda je zasječena ", NotchedEnds(In.NotchAt),
               In.NotchTop ? " na gornjem rubu, na strani suprotnoj od ležaja"
                           : " na donjem rubu, na strani ležaja",
               "; u presjeku zasjeka ostaje visina h_{ef} = ", FixStr(In.NotchHef, 0),
               " mm od h = ", FixStr(In.H, 0), " mm."}));
    // The same rounded text serves both the shear line and the stress formula, so the two agree.
    const std::string v = FixStr(R.NotchVd, 2);
    // Follows the same condition as EvaluateNotch, so the source named for the shear is the one
    // used.
    if (In.EndShears)
        AddFX(Cat({"V_{d} = ", v, " kN   (poprečna sila na ", EndName(R.NotchEnd), " ležaju)"}));
    else
        AddFX(Cat({"V_{d} = |V_{z,d}| = ", v, " kN"}));
    AddFX(Cat({"b_{ef} = k_{cr} ~x b = ", FixStr(In.KCr, 2), " ~x ", FixStr(In.B, 0), " = ",
               FixStr(R.NotchBef, 1), " mm"}));
    AddTX("Posmično naprezanje u presjeku zasjeka (izraz 6.60):");
    AddFX(Cat({"~t_{d} = 1,5 ~x V_{d} / (b_{ef} ~x h_{ef}) = 1,5 ~x ", v, " ~x 10^{3} / (",
               FixStr(R.NotchBef, 1), " ~x ", FixStr(In.NotchHef, 0), ") = ", FixStr(R.NotchTau, 3),
               " N/mm^{2}"}));
    AddTX("Faktor smanjenja k_{v} (6.5.2(2)):");
    if (In.NotchTop) {
        AddFX("zasjek na strani suprotnoj od ležaja   ~e   k_{v} = 1,000   (izraz 6.61)");
    } else {
        const std::string a = FixStr(R.NotchAlpha, 3), h = FixStr(In.H, 0);
        AddFX(Cat({"~a = h_{ef} / h = ", FixStr(In.NotchHef, 0), " / ", h, " = ", a}));
        AddFX(Cat({"k_{n} = ", ShortNumber(R.NotchKn), "   (", KindValues(P.Mat.Glulam).Name,
                   ", izraz 6.63)"}));
        // The taper term is left out of the line with numbers when i is 0, because its factor is
        // then 1; the general formula still shows it.
        const std::string taper =
            In.NotchI > 0 ? Cat({" ~x (1 + 1,1 ~x ", FixStr(In.NotchI, 2), "^{1,5} / ~r", h, ")"})
                          : "";
        AddFX(Cat(
            {"k_{v} = min{1; k_{n} ~x (1 + 1,1 ~x i^{1,5} / ~r(h)) / (~r(h) ~x (~r(~a(1 - ~a)) + "
             "0,8 ~x x / h ~x ~r(1/~a - ~a^{2})))}   (izraz 6.62)"}));
        // The inputs are printed rounded while k_v comes from full precision, so recomputing from
        // the printed figures can differ in the last digit.
        AddFX(Cat({"k_{v} = min{1; ", ShortNumber(R.NotchKn), taper, " / (~r", h, " ~x (~r(", a,
                   " ~x (1 - ", a, ")) + 0,8 ~x ", FixStr(In.NotchX, 0), " / ", h, " ~x ~r(1/", a,
                   " - ", a, "^{2})))} = ", FixStr(R.NotchKv, 3)}));
    }
    // The limit is the product of k_v and the shear strength, matching the utilisation stored by
    // EvaluateNotch for h_ef below h.
    WriteCondition(Own[0], "Uvjet nosivosti (izraz 6.60):", "~t_{d} ~< k_{v} ~x f_{v,d}",
                   R.NotchTau, R.NotchKv, R.Fvd, 3, "~h = ~t_{d} / (k_{v} ~x f_{v,d})");
    AddNT(
        In.NotchTop
            ? "Napomena: V_{d} je cijela poprečna sila na ležaju; kod zasjeka na strani suprotnoj "
              "od ležaja norma dopušta izostaviti opterećenje blizu ležaja (6.1.7(3))."
            : "Napomena: kod zasjeka na strani ležaja opterećenje blizu ležaja ne smije se "
              "izostaviti iz V_{d} (6.1.7(3) se ne primjenjuje).");
}

// Writes nothing when the notch check is off, so a caller need not test for it.
void WriteNotchInputLine(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    if (!In.CheckNotch) return;
    AddFX(Cat({"Zasjek: ", NotchedEnds(In.NotchAt), ", ", In.NotchTop ? "gornji rub" : "donji rub",
               ";    h_{ef} = ", FixStr(In.NotchHef, 0), " mm;    x = ", FixStr(In.NotchX, 0),
               " mm;    i = ", FixStr(In.NotchI, 2)}));
}
