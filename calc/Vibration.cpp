// The vibration of a residential floor of joists (7.3.3): values, checks and
// the report section. The member is taken as simply supported over its span
// (the longest span of a continuous beam); the floor is B wide, its joists s
// apart.
#include "calc/Vibration.h"
#include "calc/CodeValues.h"
#include "markup/ReportLines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {
// Rates a joist floor's vibration in two steps joined by the pass's result. AppendVibrationChecks
// computes the values, stores them in Res.Vibration and appends three checks;
// WriteVibrationSection prints the stored values and finds those checks again by point number. The
// checks must therefore be appended before the section is written, or the lookup throws. The
// section's A and I_y must already be in the result, as the stiffness and the deflection are
// formed from them.
constexpr double LowestFrequency = 8; // Hz, 7.3.3(1)
constexpr double UnitForce = 1000;    // F = 1 kN in N

double Span(const TLoadsInput& L) {
    // The test for empty spans keeps max_element from yielding an end iterator to dereference;
    // such a beam falls back to L.Span.
    if (L.System == SystemContinuous && !L.Spans.empty())
        return *std::max_element(L.Spans.begin(), L.Spans.end());
    return L.Span;
}

// The deck's bending stiffness across the joists, N·mm²/m.
double DeckStiffness(const TVibrationInput& V) {
    // A given stiffness wins; otherwise it is that of a strip 1000 mm wide. The defaults E = 4930
    // and t = 18 give 4930 · 1000 · 18³ / 12 = 2.396e9 N·mm²/m.
    return V.EIB > 0 ? V.EIB : V.DeckE * 1000 * V.DeckT * V.DeckT * V.DeckT / 12;
}

std::string Point(const TTimberInput& In, int K) {
    return std::to_string(SectionNumber(In, TReportSection::Vibration)) + "." + std::to_string(K);
}

// Returns a reference into P.Res.Checks, valid only while no check is appended. Fire checks are
// passed over, even under the same point.
const TCheck& VibrationCheck(const TCalcPass& P, int K) {
    const std::string point = Point(P.In, K);
    for (const TCheck& c : P.Res.Checks)
        if (!c.Fire && c.Point == point) return c;
    throw std::out_of_range("no vibration check " + point);
}
} // namespace

// The span, the spacing and the mass are divisors and must be above 0. The examples below take a
// 100 × 200 mm joist with E = 11000, s = 0.5 m, L = B = 4 m, m = 100 kg/m² and the default deck.
TTimberRes::TVibrationRes FloorVibration(const TTimberInput& In, const TTimberRes& R) {
    const TVibrationInput& V = In.Vibration;
    TTimberRes::TVibrationRes out;
    const double s = V.Spacing, e = In.Material.E0Mean;
    out.L = Span(In.Loads);
    // Σ G line loads / s: kN/m² of the floor, as mass.
    out.Mass = V.Mass > 0 ? V.Mass : In.Loads.Actions[ActG].Line / s * 1000 / MemberValues().Gravity;
    // E · I_y is in N·mm² and s in m, so 1e-6 brings the quotient to N·m²/m: 11000 · 6.667e7 / 0.5
    // · 1e-6 = 1.467e6.
    out.EIL = e * R.Iy / s * 1e-6;
    const double eibMm = DeckStiffness(V);
    out.EIB = eibMm * 1e-6;
    // Here π / 32 · √14667 = 11.89 Hz.
    out.F1 = std::numbers::pi / (2 * out.L * out.L) * std::sqrt(out.EIL / out.Mass);
    const double sMm = s * 1000;
    // The logarithm needs (EI)_B in N·mm²/m and s in mm, hence eibMm and sMm. Here 14 · 2.396e9 /
    // 500⁴ = 0.537, so k_dist = 0.38 + 0.050 = 0.430; a stiff deck or close joists end at the
    // lower bound 0.30.
    out.KDist = V.KDist > 0
                    ? V.KDist
                    : std::max(0.38 - 0.08 * std::log(14 * eibMm / (sMm * sMm * sMm * sMm)), 0.30);
    const double lMm = out.L * 1000, g = e / MemberValues().GMeanRatio;
    // Bending and shear deflection at midspan are added. The force is 1000 N, so the result in mm
    // is already in mm/kN.
    out.W = out.KDist *
            (UnitForce * lMm * lMm * lMm / (48 * e * R.Iy) + 1.2 * UnitForce * lMm / (4 * g * R.A));
    const double ratio = 40 / out.F1, width = V.FloorWidth / out.L;
    // Above 40 Hz the bracket is negative, and a fractional power of it would be NaN; the bound at
    // 0 makes n_40 zero instead. Here the base is 10.32 · 1 · 612 = 6315 and n_40 = 8.91.
    out.N40 = std::pow(
        std::max(0.0, (ratio * ratio - 1) * width * width * width * width * out.EIL / out.EIB),
        0.25);
    out.V = 4 * (0.4 + 0.6 * out.N40) / (out.Mass * V.FloorWidth * out.L + 200);
    // With b = 100 and ζ = 0.01 the exponent is 11.89 · 0.01 - 1 = -0.881 and the limit 0.0173,
    // against v = 0.0128.
    out.VLimit = std::pow(V.LimitB, out.F1 * V.Damping - 1);
    return out;
}

std::array<double, 3> VibrationEtas(const TTimberRes::TVibrationRes& V, const TTimberInput& In) {
    // The frequency has a lower limit, so its ratio is inverted: 8 / 11.89 = 0.67. The other two
    // divide the value by its upper limit.
    return {LowestFrequency / V.F1, V.W / In.Vibration.LimitA, V.V / V.VLimit};
}

void AppendVibrationChecks(TCalcPass& P) {
    TTimberRes& R = P.Res;
    R.Vibration = FloorVibration(P.In, R);
    const std::array<double, 3> eta = VibrationEtas(R.Vibration, P.In);
    const TFigure figure = SimpleBeam(P.In.Loads) ? FigDeflection : FigSystem;
    // AppendCheck also raises EtaMax, so a vibration check can govern the whole section's verdict.
    // The numbers 1 to 3 must match those that WriteVibrationSection looks up.
    AppendCheck(R, Point(P.In, 1), "Vlastita frekvencija f_1", "7.3.3", eta[0], figure);
    AppendCheck(R, Point(P.In, 2), "Progib od jedinične sile w/F", "7.3.3", eta[1], figure);
    AppendCheck(R, Point(P.In, 3), "Brzina od jediničnog impulsa v", "7.3.3", eta[2], figure);
}

void WriteVibrationSection(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    const TVibrationInput& V = In.Vibration;
    const TTimberRes& R = P.Res;
    const TTimberRes::TVibrationRes& X = R.Vibration;
    AddH2(SectionHeading(In, TReportSection::Vibration, "Vibracije stropa"));
    // These rounded texts are only shown in the formulas; the results come from unrounded values,
    // so a hand calculation with the printed numbers may differ in the last digits.
    const std::string l = FixStr(X.L, 2), s = FixStr(V.Spacing, 2), b = FixStr(V.FloorWidth, 2);
    AddTX(Cat({"Stambeni strop od greda (HRN EN 1995-1-1, 7.3.3): razmak greda s = ", s,
               " m, širina stropa B = ", b, " m, raspon L = ", l, " m",
               In.Loads.System == SystemContinuous
                   ? " (najdulje polje kontinuirane grede, uzeto kao slobodno oslonjeno)."
                   : "."}));
    const std::string m = FixStr(X.Mass, 1);
    if (V.Mass > 0)
        AddFX(Cat({"m = ", m, " kg/m^{2}   (zadano)"}));
    else
        AddFX(Cat({"m = g_{k} / s ~x 1000 / 9,81 = ", FixStr(In.Loads.Actions[ActG].Line, 2), " / ",
                   s, " ~x 1000 / 9,81 = ", m,
                   " kg/m^{2}   (stalno opterećenje s vlastitom težinom)"}));
    const std::string e = FixStr(In.Material.E0Mean, 0);
    AddFX(Cat({"(EI)_{L} = E_{0,mean} ~x I_{y} / s = ", e, " ~x ", NumStrP(R.Iy), " ~x 10^{-6} / ",
               s, " = ", NumStr(X.EIL), " N~xm^{2}/m"}));
    const std::string eib = NumStr(X.EIB);
    if (V.EIB > 0)
        AddFX(
            Cat({"(EI)_{B} = ", NumStr(V.EIB), " N~xmm^{2}/m = ", eib, " N~xm^{2}/m   (zadano)"}));
    else
        AddFX(Cat({"(EI)_{B} = E ~x 1000 ~x t^{3} / 12 = ", FixStr(V.DeckE, 0), " ~x 1000 ~x ",
                   FixStr(V.DeckT, 1), "^{3} / 12 = ", NumStr(X.EIB * 1e6), " N~xmm^{2}/m = ", eib,
                   " N~xm^{2}/m"}));

    // f_1 (7.5)
    const TCheck& c1 = VibrationCheck(P, 1);
    AddH3(Cat({c1.Point, " Vlastita frekvencija f_{1} (7.3.3)"}));
    const std::string f1 = FixStr(X.F1, 2);
    AddFX(Cat({"f_{1} = ~p / (2 ~x L^{2}) ~x ~r((EI)_{L} / m) = ~p / (2 ~x ", l, "^{2}) ~x ~r(",
               NumStr(X.EIL), " / ", m, ") = ", f1, " Hz   (izraz 7.5)"}));
    AddTX("Uvjet (7.3.3(1)):");
    AddFX(Cat({"f_{1} > 8 Hz:   ", f1, X.F1 > LowestFrequency ? " > 8 Hz" : " ~< 8 Hz"}));
    WriteVerdict("~h = 8 Hz / f_{1}", c1);
    // The negated comparison also catches a frequency of exactly 8 Hz and a NaN, which a plain
    // "less than" would miss.
    if (!(X.F1 > LowestFrequency))
        AddNT("Napomena: za stambeni strop s f_{1} ~< 8 Hz treba provesti posebno ispitivanje "
              "(7.3.1(5)); kontrole koje slijede vrijede za f_{1} > 8 Hz.");

    // w / F
    const TCheck& c2 = VibrationCheck(P, 2);
    AddH3(Cat({c2.Point, " Progib od jedinične sile w/F (7.3.3(2))"}));
    const std::string kd = FixStr(X.KDist, 3);
    if (V.KDist > 0) {
        AddFX(Cat({"k_{dist} = ", kd, "   (zadano)"}));
    } else {
        AddTX("Udio koncentrirane sile koji preuzima jedna greda:");
        // X.EIB is kept in N·m²/m, so it is multiplied by 1e6 to show the N·mm²/m that the
        // logarithm was formed with.
        AddFX(Cat({"k_{dist} = max{0,38 - 0,08 ~x ln(14 ~x (EI)_{B} / s^{4}); 0,30} = max{0,38 - "
                   "0,08 ~x ln(14 ~x ",
                   NumStr(X.EIB * 1e6), " / ", FixStr(V.Spacing * 1000, 0), "^{4}); 0,30} = ", kd,
                   "   ((EI)_{B} u N~xmm^{2}/m, s u mm)"}));
    }
    const std::string lmm = FixStr(X.L * 1000, 0);
    // G_mean is not kept in the result; it must be derived just as in FloorVibration, or the
    // printed formula would no longer lead to the printed w.
    const double g = In.Material.E0Mean / MemberValues().GMeanRatio;
    AddFX(Cat({"w = k_{dist} ~x (F ~x L^{3} / (48 ~x E_{0,mean} ~x I_{y}) + 1,2 ~x F ~x L / (4 ~x "
               "G_{mean} ~x A))   (F = 1 kN)"}));
    AddFX(Cat({"w = ", kd, " ~x (1000 ~x ", lmm, "^{3} / (48 ~x ", e, " ~x ", NumStrP(R.Iy),
               ") + 1,2 ~x 1000 ~x ", lmm, " / (4 ~x ", FixStr(g, 1), " ~x ", NumStrP(R.A),
               ")) = ", FixStr(X.W, 3), " mm"}));
    AddTX("Uvjet (7.3.3(2), izraz 7.3):");
    const std::string a = FixStr(V.LimitA, 2);
    AddFX(
        Cat({"w / F = ", FixStr(X.W, 3), " mm/kN ", CmpSign(X.W, V.LimitA), " a = ", a, " mm/kN"}));
    WriteVerdict("~h = (w / F) / a", c2);

    // v
    const TCheck& c3 = VibrationCheck(P, 3);
    AddH3(Cat({c3.Point, " Brzina od jediničnog impulsa v (7.3.3(5))"}));
    AddFX(Cat({"n_{40} = {((40 / f_{1})^{2} - 1) ~x (B / L)^{4} ~x (EI)_{L} / (EI)_{B}}^{0,25} = "
               "{((40 / ",
               f1, ")^{2} - 1) ~x (", b, " / ", l, ")^{4} ~x ", NumStr(X.EIL), " / ", eib,
               "}^{0,25} = ", FixStr(X.N40, 2), "   (izraz 7.7)"}));
    AddFX(Cat({"v = 4 ~x (0,4 + 0,6 ~x n_{40}) / (m ~x B ~x L + 200) = 4 ~x (0,4 + 0,6 ~x ",
               FixStr(X.N40, 2), ") / (", m, " ~x ", b, " ~x ", l, " + 200) = ", FixStr(X.V, 4),
               " m/(N~xs^{2})   (izraz 7.6)"}));
    AddTX("Uvjet (7.3.3(4), izraz 7.4):");
    const std::string zeta = FixStr(V.Damping, 3);
    // The exponent is formed again for display while v_lim comes from the result, so a change to
    // it in FloorVibration must be made here too.
    const double exponent = X.F1 * V.Damping - 1;
    AddFX(Cat({"v ~< v_{lim} = b^{e},   e = f_{1} ~x ~z - 1 = ", f1, " ~x ", zeta,
               " - 1 = ", FixStr(exponent, 3)}));
    AddFX(Cat({"v_{lim} = ", ShortNumber(V.LimitB), "^{", FixStr(exponent, 3),
               "} = ", FixStr(X.VLimit, 4), " m/(N~xs^{2})"}));
    AddFX(Cat(
        {FixStr(X.V, 4), " ", CmpSign(X.V, X.VLimit), " ", FixStr(X.VLimit, 4), " m/(N~xs^{2})"}));
    WriteVerdict("~h = v / v_{lim}", c3);
    AddNT(Cat({"Napomena: granice a = ", a, " mm/kN i b = ", ShortNumber(V.LimitB),
               " te prigušenje ~z = ", zeta,
               " uzeti su kako su zadani; preporučene vrijednosti daje nacionalni dodatak "
               "(7.3.3(2), (4) i 7.3.1(3))."}));
}
