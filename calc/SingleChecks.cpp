// Design stresses of the single actions and their six cross-section checks:
// tension (6.1.2), tension perpendicular (6.1.3), compression (6.1.4),
// bending about y (6.1.6), shear (6.1.7) and Saint-Venant torsion (6.1.8).
#include "calc/CalcPass.h"
#include "markup/ReportLines.h"
#include "calc/Hypot.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Coefficient α for a rectangle whose longer side is r times the shorter. Between the table's
// points it is interpolated linearly; from r = 10 a closed formula takes over, which tends to 1/3
// for very thin sections: r = 10 gives 0.3123 and r = 20 gives 0.3228.
double TorsionAlpha(double r) {
    if (r <= 1) return TorsionAlphas[0];
    if (r >= 10) return (1 - 0.63 / r) / 3;
    // Starts at 1 because each step reads the entry before it as the lower end of the interval.
    // The first ratio not below r closes the interval, which relies on the ratios ascending; an r
    // halfway between two ratios gets the mean of their α.
    for (std::size_t i = 1; i < TorsionRatios.size(); ++i) {
        if (r <= TorsionRatios[i]) {
            const double r0 = TorsionRatios[i - 1], a0 = TorsionAlphas[i - 1];
            return a0 + (TorsionAlphas[i] - a0) * (r - r0) / (TorsionRatios[i] - r0);
        }
    }
    // Only a NaN ratio gets here.
    return std::numeric_limits<double>::quiet_NaN();
}

// Turns the actions into stresses in N/mm²: forces in kN are multiplied by 10³ and moments in kNm
// by 10⁶. It needs A, W_y and W_z from ComputeSectionValues. The stress of an absent action is not
// written, so it keeps the value it had before the call.
void ComputeStresses(TCalcPass& P) {
    TTimberRes& R = P.Res;
    const TTimberInput& In = P.In;
    if (P.Tension) R.SigmaT0d = In.Nd * 1000 / R.A;
    // Compression is a negative N_d, so the sign is turned to give a positive stress: -50 kN on 20
    // 000 mm² gives 2.5 N/mm².
    if (P.Compression) R.SigmaC0d = -In.Nd * 1000 / R.A;
    // The sign of the moment only tells which edge is in tension; the edge stress has the same
    // size on both. 8 kNm on a 100 × 200 mm section gives 8 · 10⁶ / 666 667 = 12 N/mm².
    if (P.BendingY) R.SigmaMyd = std::fabs(In.Myd) * 1e6 / R.Wy;
    if (P.BendingZ) R.SigmaMzd = std::fabs(In.Mzd) * 1e6 / R.Wz;
    // 6.13a: b_ef = k_cr · b; parabolic shear distribution over the height.
    if (In.Vzd != 0) R.TauD = 1.5 * std::fabs(In.Vzd) * 1000 / (In.KCr * In.B * In.H);
    // τ_y,d over the same effective area k_cr · b · h.
    if (P.ShearY) R.TauYd = 1.5 * std::fabs(In.Vyd) * 1000 / (In.KCr * In.B * In.H);
    // The force is spread over b times the loaded length, not over the cross-section, so Lt90 must
    // be above zero here. 2 kN over 100 × 200 mm gives 0.1 N/mm².
    if (P.PerpTension) R.SigmaT90d = std::fabs(In.Ft90Force) * 1000 / (In.B * In.Lt90);
}

// Sorts the sides first, so that the ratio given to TorsionAlpha is at least 1 and a section lying
// flat gets the same result as one standing upright. P keeps the sorted sides and W_tor because
// WriteTorsion prints them.
void ComputeTorsion(TCalcPass& P) {
    TTimberRes& R = P.Res;
    P.Ht = std::max(P.In.B, P.In.H);
    P.Bt = std::min(P.In.B, P.In.H);
    R.AlphaTor = TorsionAlpha(P.Ht / P.Bt);
    P.WTor = R.AlphaTor * P.Ht * P.Bt * P.Bt;
    R.TauTord = std::fabs(P.In.Td) * 1e6 / P.WTor;
    // The shape factor grows with slenderness: 100 × 200 mm gives 1 + 0.15 · 2 = 1.3. The cap of
    // 2.0 takes effect from a side ratio of about 6.67.
    R.KShape = std::min(1 + 0.15 * P.Ht / P.Bt, 2.0); // 6.15
}

void WriteTension(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    AddCheckHeading(Own, Cat({Own.Point(), " Čisti vlak paralelno s vlaknima (6.1.2)"}));
    AddCheckPicture(P, FigTension);
    AddTX("Normalno vlačno naprezanje jednoliko je raspodijeljeno po poprečnom presjeku:");
    // N_d is printed with its own sign, since tension is positive; WriteCompression has to turn
    // it.
    AddFX(Cat({"~s_{t,0,d} = N_{d} / A = ", FixStr(P.In.Nd, 2), " ~x 10^{3} / ", NumStrP(R.A),
               " = ", FixStr(R.SigmaT0d, 2), " N/mm^{2}"}));
    // k_h,t goes in as a separate factor, because f_t,0,d was calculated without it.
    WriteCondition(Own[0], "Uvjet nosivosti (izraz 6.1):", "~s_{t,0,d} ~< k_{h,t} ~x f_{t,0,d}",
                   R.SigmaT0d, R.KhT, R.Ft0d, 2, "~h = ~s_{t,0,d} / (k_{h,t} ~x f_{t,0,d})");
}

void WritePerpTension(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    AddCheckHeading(Own, Cat({Own.Point(), " Čisti vlak okomito na vlakna (6.1.3)"}));
    AddCheckPicture(P, FigPerpTension);
    AddTX("Vlačna sila djeluje okomito na smjer vlakanaca i raspodijeljena je na površini "
          "b ~* l_{t,90}:");
    // The area is worked out again only for printing and must stay the same product that
    // ComputeStresses divides by, or the printed quotient would not give the printed stress.
    const double area = P.In.B * P.In.Lt90;
    AddFX(Cat({"A_{t,90} = b ~x l_{t,90} = ", FixStr(P.In.B, 0), " ~x ", FixStr(P.In.Lt90, 0),
               " = ", NumStr(area), " mm^{2}"}));
    AddFX(Cat({"~s_{t,90,d} = F_{t,90,d} / A_{t,90} = ", FixStr(std::fabs(P.In.Ft90Force), 2),
               " ~x 10^{3} / ", NumStrP(area), " = ", FixStr(R.SigmaT90d, 3), " N/mm^{2}"}));
    // No factor is passed: neither a size factor nor k_sys applies to f_t,90,d.
    WriteCondition(Own[0], "Uvjet nosivosti (izraz 6.2):", "~s_{t,90,d} ~< f_{t,90,d}", R.SigmaT90d,
                   std::nullopt, R.Ft90d, 3, "~h = ~s_{t,90,d} / f_{t,90,d}");
    AddNT("Napomena: vlačna čvrstoća okomito na vlakanca vrlo je mala i osjetljiva na pukotine. "
          "Ovakvo naprezanje u konstrukciji treba izbjegavati ili ga preuzeti pojačanjem "
          "(samourezni vijci s punim navojem, lijepljene šipke).");
}

void WriteCompression(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    AddCheckHeading(Own, Cat({Own.Point(), " Čisti tlak paralelno s vlaknima (6.1.4)"}));
    AddCheckPicture(P, FigCompression);
    AddTX("Normalno tlačno naprezanje jednoliko je raspodijeljeno po poprečnom presjeku:");
    AddFX(Cat({"~s_{c,0,d} = |N_{d}| / A = ", FixStr(-P.In.Nd, 2), " ~x 10^{3} / ", NumStrP(R.A),
               " = ", FixStr(R.SigmaC0d, 2), " N/mm^{2}"}));
    // This is the strength of the cross-section alone. The reduction by k_c belongs to
    // WriteFlexuralBuckling, which compares the same σ_c,0,d with a reduced strength.
    WriteCondition(Own[0], "Uvjet nosivosti presjeka (izraz 6.2), bez utjecaja izvijanja:",
                   "~s_{c,0,d} ~< f_{c,0,d}", R.SigmaC0d, std::nullopt, R.Fc0d, 2,
                   "~h = ~s_{c,0,d} / f_{c,0,d}");
}

namespace {
// Bending about both axes, or about z alone: the stresses of both moments and
// expressions 6.11 and 6.12.
void WriteBiaxialBending(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    AddCheckHeading(Own, Cat(
        {Own.Point(), P.BendingY ? " Koso savijanje (6.1.6)" : " Savijanje oko osi z (6.1.6)"}));
    AddCheckPicture(P, FigBending);
    AddTX("Najveća normalna naprezanja od savijanja javljaju se na rubnim vlaknima presjeka "
          "(linearna raspodjela, neutralne osi u težištu):");
    // With M_z,d alone the stress about y was not calculated, so its line is left out. The z line
    // needs no such test, because WriteBending comes here only when P.BendingZ is set.
    if (P.BendingY)
        AddFX(Cat({"~s_{m,y,d} = M_{y,d} / W_{y} = ", FixStr(std::fabs(P.In.Myd), 2),
                   " ~x 10^{6} / ", NumStrP(R.Wy), " = ", FixStr(R.SigmaMyd, 2), " N/mm^{2}"}));
    AddFX(Cat({"~s_{m,z,d} = M_{z,d} / W_{z} = ", FixStr(std::fabs(P.In.Mzd), 2), " ~x 10^{6} / ",
               NumStrP(R.Wz), " = ", FixStr(R.SigmaMzd, 2), " N/mm^{2}"}));
    // f_m,d does not contain the size factor, so the strength about z is formed here for printing,
    // with the factor that belongs to the width b.
    AddFX(Cat({"f_{m,z,d} = k_{h,m,z} ~x f_{m,d} = ", FixStr(R.KhMz, 3), " ~x ", FixStr(R.Fmd, 2),
               " = ", FixStr(R.KhMz * R.Fmd, 2), " N/mm^{2}"}));
    AddTX("Uvjet nosivosti (izrazi 6.11 i 6.12):");
    WriteBiaxialPair(P, Own, {"6.11", "", ""}, {"6.12", "", ""});
}

} // namespace

void WriteBending(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    // Any bending about z needs the pair 6.11 and 6.12, so it is handled first; what follows deals
    // with M_y,d alone.
    if (P.BendingZ) {
        WriteBiaxialBending(P, Own);
        return;
    }
    AddCheckHeading(Own, Cat({Own.Point(), " Savijanje oko osi y (6.1.6)"}));
    AddCheckPicture(P, FigBending);
    AddTX("Najveće normalno naprezanje od savijanja javlja se na rubnim vlaknima presjeka "
          "(linearna raspodjela, neutralna os u težištu):");
    AddFX(Cat({"~s_{m,y,d} = M_{y,d} / W_{y} = ", FixStr(std::fabs(P.In.Myd), 2), " ~x 10^{6} / ",
               NumStrP(R.Wy), " = ", FixStr(R.SigmaMyd, 2), " N/mm^{2}"}));
    // With σ_m,z,d = 0 expression 6.11 keeps the full ratio for y, while 6.12 multiplies it by
    // k_m, which is not above 1. The first therefore governs and a single condition is enough.
    WriteCondition(Own[0],
                   "Uvjet nosivosti (izraz 6.11; uz M_{z,d} = 0 izrazi 6.11 i 6.12 svode se na):",
                   "~s_{m,y,d} ~< k_{h,m} ~x f_{m,d}", R.SigmaMyd, R.KhM, R.Fmd, 2,
                   "~h = ~s_{m,y,d} / (k_{h,m} ~x f_{m,d})");
}

namespace {
// The point loads on the top near the case's support that its V_z,d leaves
// out, each with its characteristic value and place.
void WriteShearRelief(const TCalcPass& P) {
    for (const TTimberInput::TLeftOutLoad& l : P.In.ShearLeftOut)
        AddTX(Cat({"Koncentrirano opterećenje F = ", FixStr(l.F, 2), " kN na x = ", FixStr(l.X, 2),
                   " m unutar h od ruba ležaja ne uzima se u poprečnoj sili uz ležaj "
                   "(HRN EN 1995-1-1, 6.1.7(3))."}));
}

// Shear with V_y,d: τ_y,d (and τ_z,d) on the same effective area and their
// resultant.
void WriteShearY(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    // The same test under which ComputeStresses sets τ_z,d, so that stress is read below only when
    // it was calculated.
    const bool z = P.In.Vzd != 0;
    AddCheckHeading(Own, Cat({Own.Point(), z ? " Posmik od poprečnih sila V_{y} i V_{z} (6.1.7)"
                              : " Posmik od poprečne sile V_{y} (6.1.7)"}));
    AddCheckPicture(P, FigShear);
    // The loads left out near a support reduce V_z,d only, so with V_y,d alone they are not
    // mentioned.
    if (z) WriteShearRelief(P);
    AddTX("Utjecaj pukotina uzima se u obzir efektivnom širinom presjeka (izraz 6.13a):");
    const double bef = P.In.KCr * P.In.B;
    AddFX(Cat({"b_{ef} = k_{cr} ~x b = ", FixStr(P.In.KCr, 2), " ~x ", FixStr(P.In.B, 0), " = ",
               FixStr(bef, 1), " mm"}));
    AddTX("Najveća posmična naprezanja u razini neutralnih osi (parabolična raspodjela), na istoj "
          "efektivnoj površini b_{ef} ~x h:");
    // Both stresses divide by the same effective area, so they share this piece of text.
    const std::string tail = Cat({" / (", FixStr(bef, 1), " ~x ", FixStr(P.In.H, 0), ") = "});
    AddFX(
        Cat({"~t_{y,d} = 1,5 ~x V_{y,d} / (b_{ef} ~x h) = 1,5 ~x ", FixStr(std::fabs(P.In.Vyd), 2),
             " ~x 10^{3}", tail, FixStr(R.TauYd, 3), " N/mm^{2}"}));
    // With V_y,d alone there is nothing to combine, and τ_y,d is compared with f_v,d directly.
    if (!z) {
        WriteCondition(Own[0], "Uvjet nosivosti (izraz 6.13):", "~t_{y,d} ~< f_{v,d}", R.TauYd,
                       std::nullopt, R.Fvd, 3, "~h = ~t_{y,d} / f_{v,d}");
        return;
    }
    AddFX(
        Cat({"~t_{z,d} = 1,5 ~x V_{z,d} / (b_{ef} ~x h) = 1,5 ~x ", FixStr(std::fabs(P.In.Vzd), 2),
             " ~x 10^{3}", tail, FixStr(R.TauD, 3), " N/mm^{2}"}));
    // The two stresses act at right angles, so they add as vectors: 0.6 and 0.8 N/mm² give 1.0
    // N/mm², not 1.4.
    const double tau = Hypot(R.TauYd, R.TauD);
    AddTX("Rezultantno posmično naprezanje:");
    AddFX(Cat({"~t_{d} = ~r(~t_{y,d}^{2} + ~t_{z,d}^{2}) = ~r(", FixStr(R.TauYd, 3), "^{2} + ",
               FixStr(R.TauD, 3), "^{2}) = ", FixStr(tau, 3), " N/mm^{2}"}));
    WriteCondition(Own[0],
                   "Uvjet nosivosti (izraz 6.13; isto je (~t_{y,d} / f_{v,d})^{2} + "
                   "(~t_{z,d} / f_{v,d})^{2} ~< 1):",
                   "~t_{d} ~< f_{v,d}", tau, std::nullopt, R.Fvd, 3, "~h = ~t_{d} / f_{v,d}");
}

} // namespace

void WriteShear(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    // A shear force V_y,d changes the heading, the formulas and possibly the stress compared, so
    // WriteShearY writes the whole section, V_z,d included.
    if (P.ShearY) {
        WriteShearY(P, Own);
        return;
    }
    AddCheckHeading(Own, Cat({Own.Point(), " Posmik od poprečne sile V_{z} (6.1.7)"}));
    AddCheckPicture(P, FigShear);
    WriteShearRelief(P);
    AddTX("Utjecaj pukotina uzima se u obzir efektivnom širinom presjeka (izraz 6.13a):");
    // Cracks reduce the width, not the height. With k_cr = 0.67 and b = 100 mm, b_ef is 67 mm; 20
    // kN on h = 200 mm then gives 1.5 · 20 000 / (67 · 200) ≈ 2.24 N/mm².
    const double bef = P.In.KCr * P.In.B;
    AddFX(Cat({"b_{ef} = k_{cr} ~x b = ", FixStr(P.In.KCr, 2), " ~x ", FixStr(P.In.B, 0), " = ",
               FixStr(bef, 1), " mm"}));
    AddTX("Najveće posmično naprezanje u razini neutralne osi (parabolična raspodjela po visini):");
    AddFX(Cat({"~t_{d} = 1,5 ~x V_{z,d} / (b_{ef} ~x h) = 1,5 ~x ", FixStr(std::fabs(P.In.Vzd), 2),
               " ~x 10^{3} / (", FixStr(bef, 1), " ~x ", FixStr(P.In.H, 0),
               ") = ", FixStr(R.TauD, 3), " N/mm^{2}"}));
    WriteCondition(Own[0], "Uvjet nosivosti (izraz 6.13):", "~t_{d} ~< f_{v,d}", R.TauD,
                   std::nullopt, R.Fvd, 3, "~h = ~t_{d} / f_{v,d}");
}

void WriteTorsion(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    AddCheckHeading(Own, Cat({Own.Point(), " Torzija (6.1.8)"}));
    AddCheckPicture(P, FigTorsion);
    AddTX("Najveće torzijsko posmično naprezanje javlja se na sredini duže stranice presjeka. "
          "Prema Saint-Venantovoj teoriji torzije pravokutnog presjeka (h - veća, b - manja "
          "stranica):");
    const std::string ht = FixStr(P.Ht, 0), bt = FixStr(P.Bt, 0);
    // In the torsion formulas h and b mean the longer and shorter side, which differ from the
    // input's h and b when the section is wider than high; the reader is told only then.
    if (P.In.B > P.In.H)
        AddNT(Cat({"Napomena: kako je b > h, u izrazima za torziju veća stranica iznosi ", ht,
                   " mm, a manja ", bt, " mm."}));
    // The rounded ratio is reused in the line for k_shape, so both lines show the same number,
    // while the results come from the unrounded values.
    const std::string ratio = FixStr(P.Ht / P.Bt, 3), alpha = FixStr(R.AlphaTor, 4);
    AddFX(Cat({"h / b = ", ht, " / ", bt, " = ", ratio, "   ~e   ~a = ", alpha,
               "   (koeficijent torzijskog otpora, interpolirano)"}));
    AddFX(Cat({"W_{tor} = ~a ~x h ~x b^{2} = ", alpha, " ~x ", ht, " ~x ", bt,
               "^{2} = ", NumStr(P.WTor), " mm^{3}"}));
    AddFX(Cat({"~t_{tor,d} = T_{d} / W_{tor} = ", FixStr(std::fabs(P.In.Td), 2), " ~x 10^{6} / ",
               NumStrP(P.WTor), " = ", FixStr(R.TauTord, 3), " N/mm^{2}"}));
    AddTX("Faktor oblika poprečnog presjeka (izraz 6.15):");
    AddFX(Cat({"k_{shape} = min{1 + 0,15 ~x h / b; 2,0} = min{1 + 0,15 ~x ", ratio,
               "; 2,0} = ", FixStr(R.KShape, 3)}));
    WriteCondition(Own[0], "Uvjet nosivosti (izraz 6.14):", "~t_{tor,d} ~< k_{shape} ~x f_{v,d}",
                   R.TauTord, R.KShape, R.Fvd, 3, "~h = ~t_{tor,d} / (k_{shape} ~x f_{v,d})");
}
