// Checks of two actions together: tension with bending (6.2.3), compression
// with bending (6.2.4), stability in compression and bending (6.23, 6.24 and,
// with lateral-torsional buckling, 6.35) and torsion with shear.
#include "calc/CalcPass.h"
#include "markup/ReportLines.h"

namespace {
// The moments of a biaxial combination for the heading: "M_{y} i M_{z}" or "M_{z}".
const char* MomentNames(const TCalcPass& P) {
    // Both callers run only with BendingZ set, so M_{z} is named in either case and only M_{y} is
    // in question.
    return P.BendingY ? "M_{y} i M_{z}" : "M_{z}";
}

// Reached through WriteTensionBending when M_z acts. The evaluation has then stored two checks,
// 6.17 and 6.18, which WriteBiaxialPair reads as Own[0] and Own[1].
void WriteTensionBiaxial(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    AddCheckHeading(Own, Cat({Own.Point(), " Kombinacija vlaka i savijanja oko obiju osi: +N, ", MomentNames(P),
               " (6.2.3)"}));
    AddCheckPicture(P, FigTensionBending);
    AddTX("Ukupno normalno naprezanje u najopterećenijem kutu presjeka (superpozicija):");
    // This sum is shown for information and decides no verdict. It is rounded after adding, so
    // 1.004 + 2.004 + 3.004 appears as 1.00 + 2.00 + 3.00 = 6.01.
    AddFX(Cat({"~s_{max} = ~s_{t,0,d} + ~s_{m,y,d} + ~s_{m,z,d} = ", FixStr(R.SigmaT0d, 2), " + ",
               FixStr(R.SigmaMyd, 2), " + ", FixStr(R.SigmaMzd, 2), " = ",
               FixStr(R.SigmaT0d + R.SigmaMyd + R.SigmaMzd, 2), " N/mm^{2}"}));
    AddTX("Uvjet nosivosti (izrazi 6.17 i 6.18):");
    const std::string formula = "~s_{t,0,d} / (k_{h,t} ~x f_{t,0,d})";
    const std::string values =
        Cat({FixStr(R.SigmaT0d, 2), " / (", FixStr(R.KhT, 3), " ~x ", FixStr(R.Ft0d, 2), ")"});
    // The tension term is the same in both expressions; only k_m moves from the z term to the y
    // term.
    WriteBiaxialPair(P, Own, {"6.17", formula, values}, {"6.18", formula, values});
}

// Compression counterpart of the tension pair: the leading term is squared and carries no size
// factor, so a ratio of 0.5 adds only 0.25. Buckling does not enter here; it has its own row.
void WriteCompressionBiaxial(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    AddCheckHeading(Own, Cat({Own.Point(), " Kombinacija tlaka i savijanja oko obiju osi: -N, ", MomentNames(P),
               " (6.2.4)"}));
    AddCheckPicture(P, FigCompressionBending);
    AddTX("Ukupno normalno naprezanje u najopterećenijem kutu presjeka (superpozicija):");
    // The stresses are held as magnitudes and the signs are put in here, both in the text and in
    // the sum: 3, 5 and 2 give -3 - 5 - 2 = -10.
    AddFX(Cat({"~s_{tlak} = -~s_{c,0,d} - ~s_{m,y,d} - ~s_{m,z,d} = -", FixStr(R.SigmaC0d, 2),
               " - ", FixStr(R.SigmaMyd, 2), " - ", FixStr(R.SigmaMzd, 2), " = ",
               FixStr(-R.SigmaC0d - R.SigmaMyd - R.SigmaMzd, 2), " N/mm^{2}"}));
    AddTX("Uvjet nosivosti presjeka (izrazi 6.19 i 6.20):");
    const std::string formula = "(~s_{c,0,d} / f_{c,0,d})^{2}";
    const std::string values = Cat({"(", FixStr(R.SigmaC0d, 2), " / ", FixStr(R.Fc0d, 2), ")^{2}"});
    WriteBiaxialPair(P, Own, {"6.19", formula, values}, {"6.20", formula, values});
}

} // namespace

// The branch on BendingZ must match the one in EvalTensionBending: two checks are stored with M_z,
// a single one without it. The uniaxial part below may therefore read only Own[0].
void WriteTensionBending(const TCalcPass& P, const TRowChecks& Own) {
    if (P.BendingZ) {
        WriteTensionBiaxial(P, Own);
        return;
    }
    const TTimberRes& R = P.Res;
    AddCheckHeading(Own, Cat({Own.Point(), " Kombinacija vlaka i savijanja: +N i M_{y} (6.2.3)"}));
    AddCheckPicture(P, FigTensionBending);
    AddTX("Ukupno normalno naprezanje na rubnim vlaknima presjeka (superpozicija):");
    // Stresses at the two edges: tension 2 with bending 5 gives 7 and -3, and the negative one
    // brings in the note at the end.
    const double sMax = R.SigmaT0d + R.SigmaMyd, sMin = R.SigmaT0d - R.SigmaMyd;
    const std::string st = FixStr(R.SigmaT0d, 2), sm = FixStr(R.SigmaMyd, 2);
    AddFX(Cat({"~s_{max} = ~s_{t,0,d} + ~s_{m,y,d} = ", st, " + ", sm, " = ", FixStr(sMax, 2),
               " N/mm^{2}"}));
    AddFX(Cat({"~s_{min} = ~s_{t,0,d} - ~s_{m,y,d} = ", st, " - ", sm, " = ", FixStr(sMin, 2),
               " N/mm^{2}"}));
    AddTX("Uvjet nosivosti (izraz 6.17; izraz 6.18 nije mjerodavan jer je M_{z,d} = 0):");
    AddFX("~s_{t,0,d} / (k_{h,t} ~x f_{t,0,d}) + ~s_{m,y,d} / (k_{h,m} ~x f_{m,d}) ~< 1");
    const double eta = Own[0].Eta;
    // TermT and TermM were left in the pass by the evaluation, so the printed parts are those that
    // were added up to eta. The pass must have been evaluated before it is written.
    AddFX(Cat({st, " / (", FixStr(R.KhT, 3), " ~x ", FixStr(R.Ft0d, 2), ") + ", sm, " / (",
               FixStr(R.KhM, 3), " ~x ", FixStr(R.Fmd, 2), ") = ", FixStr(P.TermT, 3), " + ",
               FixStr(P.TermM, 3), " = ", FixStr(eta, 3)}));
    WriteVerdict("~h", Own[0]);
    // The row exists only with tension, so the compression at this edge is smaller than the
    // bending stress alone: with 2 and 5 it is 3 against 5.
    if (sMin < 0)
        AddNT(Cat(
            {"Napomena: na jednom rubu presjeka javlja se tlačno naprezanje ~s_{min} = ",
             FixStr(sMin, 2),
             " N/mm^{2}; ono je manje od naprezanja čistog savijanja koje je već provjereno."}));
}

// Splits on BendingZ in step with EvalCompressionBending, as the tension writer does with its own
// evaluation.
void WriteCompressionBending(const TCalcPass& P, const TRowChecks& Own) {
    if (P.BendingZ) {
        WriteCompressionBiaxial(P, Own);
        return;
    }
    const TTimberRes& R = P.Res;
    AddCheckHeading(Own, Cat({Own.Point(), " Kombinacija tlaka i savijanja: -N i M_{y} (6.2.4)"}));
    AddCheckPicture(P, FigCompressionBending);
    AddTX("Ukupno normalno naprezanje na rubnim vlaknima presjeka (superpozicija):");
    // The second value is negative too when compression outweighs bending: 6 and 2 give -8 and -4,
    // so both edges are compressed.
    const double sComp = -R.SigmaC0d - R.SigmaMyd, sTens = -R.SigmaC0d + R.SigmaMyd;
    const std::string sc = FixStr(R.SigmaC0d, 2), sm = FixStr(R.SigmaMyd, 2);
    AddFX(Cat({"~s_{tlak} = -~s_{c,0,d} - ~s_{m,y,d} = -", sc, " - ", sm, " = ", FixStr(sComp, 2),
               " N/mm^{2}"}));
    AddFX(Cat({"~s_{vlak} = -~s_{c,0,d} + ~s_{m,y,d} = -", sc, " + ", sm, " = ", FixStr(sTens, 2),
               " N/mm^{2}"}));
    AddTX("Uvjet nosivosti presjeka (izraz 6.19; izraz 6.20 nije mjerodavan jer je M_{z,d} = 0):");
    AddFX("(~s_{c,0,d} / f_{c,0,d})^{2} + ~s_{m,y,d} / (k_{h,m} ~x f_{m,d}) ~< 1");
    // TermC is already the square. A compression ratio of 0.4 prints as 0.160, and with a bending
    // term of 0.5 the total is 0.66.
    AddFX(Cat({"(", sc, " / ", FixStr(R.Fc0d, 2), ")^{2} + ", sm, " / (", FixStr(R.KhM, 3), " ~x ",
               FixStr(R.Fmd, 2), ") = ", FixStr(P.TermC, 3), " + ", FixStr(P.TermM, 3), " = ",
               FixStr(Own[0].Eta, 3)}));
    WriteVerdict("~h", Own[0]);
}

// Own follows the order in EvalStabilityCompressionBending: [0] is 6.23, [1] is 6.24 and [2] is
// 6.35, the last only with CheckLTB and a moment about y.
void WriteStabilityCompressionBending(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    const TTimberInput& In = P.In;
    // One point for the whole section; no picture (figure 9 was shown just before).
    AddCheckHeading(Own, Cat({Own.Point(), " Stabilnost: tlak i savijanje (6.3.2, izrazi 6.23 i 6.24)"}));
    // BucklingPoint is set by the flexural buckling row. That row stands earlier in the table and
    // exists whenever this one does, so the reference is filled in by now.
    AddTX(Cat({"Koeficijenti izvijanja k_{c,y} = ", FixStr(R.KcY, 3),
               " i k_{c,z} = ", FixStr(R.KcZ, 3), " određeni su u točki ", P.BucklingPoint,
               ". Faktor k_{m} = ", FixStr(In.Km, 2), " (6.1.6(2), pravokutni presjek)."}));
    // Both slendernesses must be within the limit. The note replaces nothing: the expressions are
    // still written, because their checks are in the list regardless.
    if (R.LambdaRelY <= 0.3 && R.LambdaRelZ <= 0.3)
        AddNT("Obje relativne vitkosti su ~< 0,3 pa su prema 6.3.2(2) dovoljni izrazi 6.19 i "
              "6.20; izrazi 6.23 i 6.24 prikazani su radi potpunosti (k_{c} = 1).");

    const std::string sc = FixStr(R.SigmaC0d, 2), sm = FixStr(R.SigmaMyd, 2);
    const std::string fc = FixStr(R.Fc0d, 2), fm = FixStr(R.Fmd, 2), khm = FixStr(R.KhM, 3);
    if (P.BendingZ) {
        // Unlike the section checks, the two leading terms differ: k_{c,y} goes with 6.23 and
        // k_{c,z} with 6.24.
        WriteBiaxialPair(P, Own,
                         {"6.23", "~s_{c,0,d} / (k_{c,y} ~x f_{c,0,d})",
                          Cat({sc, " / (", FixStr(R.KcY, 3), " ~x ", fc, ")"})},
                         {"6.24", "~s_{c,0,d} / (k_{c,z} ~x f_{c,0,d})",
                          Cat({sc, " / (", FixStr(R.KcZ, 3), " ~x ", fc, ")"})});
    } else {
        // Without M_z the z term drops out, but both expressions still matter. With a bending term
        // of 0.5, k_m = 0.7 and compression terms of 0.3 (y) and 0.6 (z), 6.23 gives 0.8 and 6.24
        // gives 0.95.
        AddFX("~s_{c,0,d} / (k_{c,y} ~x f_{c,0,d}) + ~s_{m,y,d} / (k_{h,m} ~x f_{m,d}) ~< 1      "
              "(6.23)");
        AddFX(Cat({sc, " / (", FixStr(R.KcY, 3), " ~x ", fc, ") + ", sm, " / (", khm, " ~x ", fm,
                   ") = ", FixStr(Own[0].Eta, 3)}));
        WriteVerdict("~h_{6.23}", Own[0]);

        AddFX(
            "~s_{c,0,d} / (k_{c,z} ~x f_{c,0,d}) + k_{m} ~x ~s_{m,y,d} / (k_{h,m} ~x f_{m,d}) ~< 1"
            "      (6.24)");
        AddFX(Cat({sc, " / (", FixStr(R.KcZ, 3), " ~x ", fc, ") + ", FixStr(In.Km, 2), " ~x ", sm,
                   " / (", khm, " ~x ", fm, ") = ", FixStr(Own[1].Eta, 3)}));
        WriteVerdict("~h_{6.24}", Own[1]);
    }

    // Same condition as the one under which the evaluation appends the third check. Change both
    // together, or Own[2] would be read where no such check was stored.
    if (!In.CheckLTB || !P.BendingY) return;
    AddTX("Kombinacija bočno-torzijskog izvijanja i tlaka (izraz 6.35):");
    const bool z = P.BendingZ;
    AddFX(Cat({"(~s_{m,y,d} / (k_{crit} ~x f_{m,d}))^{2} + ~s_{c,0,d} / (k_{c,z} ~x f_{c,0,d})",
               z ? " + ~s_{m,z,d} / (k_{h,m,z} ~x f_{m,d})" : "", " ~< 1      (6.35)"}));
    // The bending term about y uses k_crit in place of k_{h,m} and is squared, while compression
    // and the z term stay linear: 0.6, 0.25 and 0.1 give 0.36 + 0.25 + 0.1 = 0.71.
    AddFX(Cat({"(", sm, " / (", FixStr(R.KCrit, 3), " ~x ", fm, "))^{2} + ", sc, " / (",
               FixStr(R.KcZ, 3), " ~x ", fc, ")", z ? " + " + BendingZValues(P) : "", " = ",
               FixStr(Own[2].Eta, 3)}));
    WriteVerdict("~h_{6.35}", Own[2]);
}

void WriteTorsionShear(const TCalcPass& P, const TRowChecks& Own) {
    const TTimberRes& R = P.Res;
    // The row needs some shear force, so without V_y there must be a V_z, and three cases cover
    // everything.
    const char* forces = !P.ShearY ? "T i V_{z}" : P.In.Vzd != 0 ? "T, V_{y} i V_{z}" : "T i V_{y}";
    AddCheckHeading(Own, Cat({Own.Point(), " Kombinacija torzije i posmika: ", forces}));
    AddCheckPicture(P, FigTorsionShear);
    AddTX("Posmična naprezanja od torzije i od poprečne sile istodobno su velika u blizini "
          "sredine bočnih stranica presjeka pa ih treba promatrati zajedno. HRN EN 1995-1-1 ne "
          "propisuje izričit interakcijski izraz; primijenjen je izraz iz stručne literature "
          "(Harbeck & Dovalle, Structural Timber Design to Eurocode 5):");
    const std::string fv = FixStr(R.Fvd, 3);
    if (P.ShearY) {
        const bool z = P.In.Vzd != 0;
        AddFX(Cat({"~t_{tor,d} / (k_{shape} ~x f_{v,d}) + (~t_{y,d} / f_{v,d})^{2}",
                   z ? " + (~t_{z,d} / f_{v,d})^{2}" : "", " ~< 1"}));
        // Squaring the two shear ratios separately equals squaring their resultant: 0.3 and 0.4
        // give 0.09 + 0.16 = 0.25, which is 0.5 squared.
        AddFX(Cat({FixStr(R.TauTord, 3), " / (", FixStr(R.KShape, 3), " ~x ", fv, ") + (",
                   FixStr(R.TauYd, 3), " / ", fv, ")^{2}",
                   z ? Cat({" + (", FixStr(R.TauD, 3), " / ", fv, ")^{2}"}) : std::string(), " = ",
                   FixStr(Own[0].Eta, 3)}));
        WriteVerdict("~h", Own[0]);
        return;
    }
    AddFX("~t_{tor,d} / (k_{shape} ~x f_{v,d}) + (~t_{d} / f_{v,d})^{2} ~< 1");
    // Torsion counts linearly and shear by its square, so ratios of 0.5 and 0.4 give 0.5 + 0.16 =
    // 0.66. TermTor and TermV come from the evaluation of this pass.
    AddFX(Cat({FixStr(R.TauTord, 3), " / (", FixStr(R.KShape, 3), " ~x ", fv, ") + (",
               FixStr(R.TauD, 3), " / ", fv, ")^{2} = ", FixStr(P.TermTor, 3), " + ",
               FixStr(P.TermV, 3), " = ", FixStr(Own[0].Eta, 3)}));
    WriteVerdict("~h", Own[0]);
}
