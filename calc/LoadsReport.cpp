// The report of the loads mode: the lines that tell the section's report
// where its design actions come from, the section on the actions with their
// ψ and durations and the table of combinations, and the deflections with
// their three checks. They only format what the loads pass worked out.
#include "calc/LoadCases.h"
#include "calc/LoadTableReport.h"
#include "calc/Loads.h"
#include "calc/LoadsPass.h"
#include "calc/ReactionsReport.h"
#include "calc/SelfWeight.h"
#include "calc/TakenLoadsReport.h"
#include "markup/ReportLines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

// Turns the finished results in a TCalcPass into Croatian report text, passing lines to the Add...
// functions in reading order, so moving a call moves its text in the report. LoadsActionsOrigin
// returns its sentences in a struct, while WriteLoadsSection and WriteDeflectionSection emit
// theirs and lean on the helpers in the unnamed namespace. Load actions are plain integers that
// index parallel arrays such as L.Actions and D.WAction. Final values are mostly taken from the
// results while terms are rounded one by one, so a printed sum may differ from its terms in the
// last digit. The combinations must already exist, because the governing one is fetched with at().
std::string ActionName(const TLoadsInput& L, int Action) {
    switch (Action) {
    case ActG:
        return "G - stalno";
    case ActQ:
    // The imposed loads of other categories take five consecutive indices from ActQOther, and they
    // share the text of ActQ because the category decides the name, not the slot.
    case ActQOther:
    case ActQOther + 1:
    case ActQOther + 2:
    case ActQOther + 3:
    case ActQOther + 4: {
        // A negative category would become a huge index in this cast, and at() below would then
        // throw instead of reading outside the name tables.
        const auto c = static_cast<std::size_t>(ActionCategory(L, Action));
        return Cat({"Q - uporabno, kategorija ", ImposedCategoryNames.at(c), " (",
                    ImposedCategoryUses.at(c), ")"});
    }
    case ActS:
        return L.SnowHigh ? "S - snijeg (iznad 1000 m nadmorske visine)"
                          : "S - snijeg (do 1000 m nadmorske visine)";
    default:
        // The condition groups as KeySuction, or suction without a pressure action, and only then
        // picks the text. When pressure and suction both act and KeySuction does not hold, this
        // name means the pressure, and the suction gets its own row in WriteLoadsSection.
        return KeySuction(L) || (WindSuction(L) && !ActionPresent(L, ActW)) ? "W - vjetar (sisanje)"
                                                                            : "W - vjetar (pritisak)";
    }
}

namespace {
std::size_t Index(int i) {
    // The cast keeps the integer action numbers usable as subscripts without sign warnings. A
    // negative number would wrap to a huge value, which at() catches but operator[] does not, so
    // callers pass indices from zero up.
    return static_cast<std::size_t>(i);
}

// An action in a subscript: "G", "Q", "S", "W"; an imposed load beside one
// of another category "Q,A".
std::string ActionKey(const TLoadsInput& L, int Action) {
    const std::string letter = ActionLetter(L, Action);
    // A one-character letter is already the subscript. A longer one marks an imposed load beside
    // another category, so the key is rebuilt from the category name, giving "Q,A" for category A.
    if (letter.size() < 2) return letter;
    return Cat({"Q,", ImposedCategoryNames.at(Index(ActionCategory(L, Action)))});
}

// The symbol of an action's line load: "g_{k}", …, "q_{k,A}".
std::string LoadSymbol(const TLoadsInput& L, int Action) {
    // The table is indexed by the action number itself, so its order must stay that of the key
    // action constants: permanent, imposed, snow, wind.
    static constexpr std::array<const char*, KeyActionCount> Symbols = {"g_{k}", "q_{k}", "s_{k}",
                                                                        "w_{k}"};
    const std::string key = ActionKey(L, Action);
    // The first two characters of a long key are "Q,", so substr(2) leaves the bare category:
    // "Q,A" becomes "q_{k,A}".
    if (key.size() > 1) return Cat({"q_{k,", key.substr(2), "}"});
    // An action with a category is sent to the imposed entry whatever its slot, since an index
    // from ActQOther on has no symbol of its own in this table. The other actions index it
    // directly.
    return Symbols.at(Index(ActionCategory(L, Action) >= 0 ? ActQ : Action));
}

std::string DurationText(int Duration) {
    // The duration is an index into the names, and at() throws for a value outside them.
    return LoadDurationNames.at(static_cast<std::size_t>(Duration));
}

std::string ActionRow(const TLoadsInput& L, int Action) {
    const TLoadAction& A = L.Actions[Index(Action)];
    // The permanent action has no ψ factors. Three dashes fill their columns, so the duration
    // still lands in the seventh column of the header that WriteLoadsSection writes.
    std::string psi = "\t-\t-\t-";
    if (Action != ActG) {
        const TPsi p = ActionPsi(L, Action);
        // The leading tab belongs to this string, as it does in the dashes above, because the row
        // below joins it straight after the axial force.
        psi = Cat({"\t", FixStr(p.Psi0, 1), "\t", FixStr(p.Psi1, 1), "\t", FixStr(p.Psi2, 1)});
    }
    return Cat({ActionName(L, Action), "\t", FixStr(A.Line, 2), "\t", FixStr(A.Axial, 2), psi, "\t",
                DurationText(A.Duration)});
}

// "w_{inst,Q}", on a pitched roof with its direction: "w_{inst,Q,z}".
std::string WName(const TLoadsInput& L, int Action, const char* Axis = "") {
    // Axis carries its own comma, ",z" or ",y", so the empty default gives a subscript with no
    // stray separator.
    return Cat({"w_{inst,", ActionKey(L, Action), Axis, "}"});
}

// The sums of the characteristic combination with Lead as Q_1 from the
// deflections W of the actions alone: w_inst and w_fin in numbers.
void WriteLeadSums(const TLoadsInput& L, const TDeflection& D,
                   const std::array<double, ActionCount>& W, int Lead, const char* Axis,
                   double Inst, double Fin) {
    // Both formulas are built as text side by side. G and the leading action come first, then the
    // loop adds the accompanying actions. Inst and Fin arrive already computed, so the terms
    // chosen here must follow the same rule as the calculation, or the printed sum would not match
    // its result.
    const std::string kdef = FixStr(D.KDef, 2);
    std::string inst = Cat({FixStr(W[ActG], 2), " + ", FixStr(W[Index(Lead)], 2)});
    // Creep raises G by the full k_def but the leading action only by its quasi-permanent share.
    // With G 2.00 mm, lead 3.00 mm, k_def 0.60 and ψ2 0.3 this is 2.00 x 1.60 + 3.00 x 1.18 = 6.74
    // mm.
    std::string fin = Cat({FixStr(W[ActG], 2), " ~x (1 + ", kdef, ") + ", FixStr(W[Index(Lead)], 2),
                           " ~x (1 + ", FixStr(ActionPsi(L, Lead).Psi2, 1), " ~x ", kdef, ")"});
    for (int a = ActQ; a < ActionCount; ++a) {
        // The leading action is already in the sum, some actions do not count for deflection, and
        // some may not act together with this lead. The last test depends on Lead, so the set of
        // terms can change from one lead to the next.
        if (a == Lead || !DeflectionAction(L, a) || !MayCombine(L, a, Lead)) continue;
        const TPsi psi = ActionPsi(L, a);
        const std::string w = FixStr(W[Index(a)], 2);
        inst += Cat({" + ", FixStr(psi.Psi0, 1), " ~x ", w});
        // An accompanying action enters with ψ0 at once and ψ2 times k_def for creep: with ψ0 0.7,
        // ψ2 0.3 and k_def 0.60 its factor is 0.7 + 0.18 = 0.88.
        fin += Cat({" + ", w, " ~x (", FixStr(psi.Psi0, 1), " + ", FixStr(psi.Psi2, 1), " ~x ",
                    kdef, ")"});
    }
    AddFX(Cat({"w_{inst", Axis, "} = ", inst, " = ", FixStr(Inst, 2), " mm"}));
    AddFX(Cat({"w_{fin", Axis, "} = ", fin, " = ", FixStr(Fin, 2), " mm"}));
}

// "~r(a^{2} + b^{2}) = r" of two components.
std::string ResultantText(double Z, double Y, double R) {
    // R is the stored resultant and is not recomputed from the components: 3.00 and 4.00 are
    // printed with the 5.00 that the caller hands in. The unit is part of the text, so callers add
    // none.
    return Cat({"~r(", FixStr(Z, 2), "^{2} + ", FixStr(Y, 2), "^{2}) = ", FixStr(R, 2), " mm"});
}

// The characteristic combination with Lead as Q_1: w_inst and w_fin in
// numbers; on a pitched roof along z, along y and their resultants.
void WriteLeadLines(const TLoadsInput& L, const TDeflection& D, int Lead) {
    // The results per lead are stored under the action's own index, so the same k reads w_inst and
    // w_fin in each direction.
    const std::size_t k = Index(Lead);
    AddTX(Cat({"Prevladavajuće promjenjivo djelovanje Q_{1} = ", ActionLetter(L, Lead), ":"}));
    // With bending about one axis the stored values are already final, and one pair of sums is
    // enough.
    if (!D.Biaxial) {
        WriteLeadSums(L, D, D.WAction, Lead, "", D.WInstLead[k], D.WFinLead[k]);
        return;
    }
    // Each direction is summed over the actions first, and the resultant is formed from the two
    // sums afterwards. Adding the resultants of single actions would give another, larger or
    // equal, value.
    WriteLeadSums(L, D, D.WAction, Lead, ",z", D.WInstLeadZ[k], D.WFinLeadZ[k]);
    WriteLeadSums(L, D, D.WActionY, Lead, ",y", D.WInstLeadY[k], D.WFinLeadY[k]);
    AddFX(Cat({"w_{inst} = ", ResultantText(D.WInstLeadZ[k], D.WInstLeadY[k], D.WInstLead[k]),
               ";    w_{fin} = ", ResultantText(D.WFinLeadZ[k], D.WFinLeadY[k], D.WFinLead[k])}));
}

// One deflection check: its heading, the limit, the condition and the verdict.
// The length in a limit: "L" of the simple beam, "2 ~x L" of a cantilever,
// "L_{k}" of the continuous beam's span k, with its value in mm.
struct TLimitLength {
    // The numerator as a symbol, placed before the denominator both in the limit and in the
    // utilisation formula of WriteDeflectionCheck.
    std::string Symbol;
    // The same numerator in millimetres. It is text and not a number because a cantilever shows
    // the doubling as a product, such as "2 ~x 1500".
    std::string Value;
};

// Picks the length that stands above the denominator in a limit. Point must be the record of the
// check's own point where the beam has several spans, since its Span selects the length; for the
// single-span systems only L is read.
TLimitLength LimitLength(const TLoadsInput& L, const TDeflection& Point) {
    // The model test comes first because a cantilever or continuous beam with model loads would
    // also satisfy the tests below, which know nothing of overhangs.
    if (ModelLoads(L)) {
        // The point's segment: a span, an overhang or the cantilever (twice its length).
        const TBeamModel model = InputBeam(L);
        // In this branch Point.Span counts segments, overhangs included, and not just the spans
        // between supports.
        const TBeamSegment& s = model.Segments.at(static_cast<std::size_t>(Point.Span));
        // Left is the zero-based support at the segment's left end. The span that starts at
        // support 0 is therefore L_{1}, and a length of 4.2 m is written as 4200.
        if (s.Span())
            return {Cat({"L_{", std::to_string(s.Left + 1), "}"}), FixStr(s.Length * 1000, 0)};
        // The symbol separates the cantilever's own length L from an overhang's L_{p}; both are
        // doubled.
        const char* symbol = L.System == SystemCantilever ? "2 ~x L" : "2 ~x L_{p}";
        return {symbol, Cat({"2 ~x ", FixStr(s.Length * 1000, 0)})};
    }
    if (L.System == SystemCantilever)
        return {"2 ~x L", Cat({"2 ~x ", FixStr(L.Span * 1000, 0)})};
    // The continuous beam's length comes from the point record, which already holds millimetres,
    // so it is not multiplied by 1000 like the lengths in metres.
    if (L.System == SystemContinuous)
        return {Cat({"L_{", std::to_string(Point.Span + 1), "}"}),
                FixStr(Point.LimitLength, 0)};
    return {"L", FixStr(L.Span * 1000, 0)};
}

// The deflection check K (1: w_inst, 2: w_net,fin, 3: w_fin), found by its point.
const TCheck& DeflectionCheck(const TCalcPass& P, int K) {
    // The check is matched by its point text, so DeflectionPoint must give the same text that was
    // stored with the check. The returned reference points into P.Res.Checks and is valid as long
    // as P is.
    const std::string point = DeflectionPoint(P.In, K);
    const TCheckArray& all = P.Res.Checks;
    // The fire flag is tested along with the point, so a fire check bearing the same point is
    // passed over. The first match is taken.
    const auto c = std::find_if(all.begin(), all.end(),
                                [&](const TCheck& C) { return !C.Fire && C.Point == point; });
    // A check that was not calculated stops the report with its point in the message, rather than
    // dereferencing the end iterator.
    if (c == all.end()) throw std::out_of_range("no deflection check " + point);
    return *c;
}

// Writes the limit with its numbers, the comparison and the verdict. Limit is passed in and not
// divided here, so Length, Denominator and Limit must belong together: 4200 over 300 has to come
// with 14.00 mm.
void WriteDeflectionCheck(const TCheck& Own, const char* Heading, const char* Symbol, double W,
                          double Denominator, double Limit, const TLimitLength& Length) {
    // The point and the heading are joined without a separator, so each heading passed in starts
    // with a space.
    AddH3(Cat({Own.Point, Heading}));
    const std::string den = ShortNumber(Denominator);
    AddTX("Uvjet uporabljivosti (7.2, preporučena granična vrijednost iz tablice 7.2):");
    AddFX(Cat({Symbol, " ~< ", Length.Symbol, " / ", den, " = ", Length.Value, " / ", den, " = ",
               FixStr(Limit, 2), " mm"}));
    // CmpSign gets the unrounded numbers. Two values that print alike can therefore still be shown
    // with a sign that tells them apart.
    AddFX(Cat({FixStr(W, 2), " ", CmpSign(W, Limit), " ", FixStr(Limit, 2), " mm"}));
    // The utilisation is written as the deflection over the whole fraction, hence the brackets
    // around the length and its denominator.
    WriteVerdict(Cat({"~h = ", Symbol, " / (", Length.Symbol, " / ", den, ")"}), Own);
}

// The sums of the characteristic combinations at one point and the largest
// w_inst and w_fin.
void WriteLeadBlock(const TLoadsInput& L, const TDeflection& D) {
    // A negative leading index means that no variable action leads, so the permanent load alone
    // makes up the result. On two axes the factor 1 + k_def applies to both components alike and
    // is stated once at the end of the line.
    if (D.InstLeading < 0 && D.Biaxial) {
        AddFX(Cat({"w_{inst} = ", ResultantText(D.WInstGZ, D.WInstGY, D.WInst),
                   ";    w_{fin} = ", ResultantText(D.WFinGZ, D.WFinGY, D.WFin),
                   "   (1 + k_{def} = ", FixStr(1 + D.KDef, 2), ")"}));
    } else if (D.InstLeading < 0) {
        // With one axis the creep factor is shown directly: 4.00 mm and k_def 0.60 give 4.00 x
        // 1.60 = 6.40 mm.
        AddFX(Cat({"w_{inst} = w_{inst,G} = ", FixStr(D.WInst, 2),
                   " mm;    w_{fin} = ", FixStr(D.WAction[ActG], 2), " ~x (1 + ", FixStr(D.KDef, 2),
                   ") = ", FixStr(D.WFin, 2), " mm"}));
    } else {
        // Each variable action that counts for deflection takes its turn as Q_1 and gets its own
        // lines, so the reader can see which lead gives the largest sum.
        for (int a = ActQ; a < ActionCount; ++a)
            if (DeflectionAction(L, a)) WriteLeadLines(L, D, a);
        // w_inst and w_fin have separate leading indices, so the sentence names a Q_1 for each
        // instead of assuming a common one.
        AddTX(Cat({"Mjerodavno: w_{inst} = ", FixStr(D.WInst, 2), " mm (Q_{1} = ",
                   ActionLetter(L, D.InstLeading), "), w_{fin} = ", FixStr(D.WFin, 2),
                   " mm (Q_{1} = ", ActionLetter(L, D.FinLeading), ")."}));
    }
}

// Each action's deflection at a point, along z and (on a pitched roof) y, a
// line each by Line (action, axis, bending, shear, sum), then the sums.
template <class F> void WriteActionDeflections(const TLoadsInput& L, const TDeflection& D, const F& Line) {
    // The callback leaves the wording of a line to the caller, while the choice of actions and
    // axes stays here. That keeps the lines in step with the sums written after them, which use
    // the same DeflectionAction test.
    for (int a = 0; a < ActionCount; ++a) {
        if (!DeflectionAction(L, a)) continue;
        const std::size_t i = Index(a);
        Line(a, D.Biaxial ? ",z" : "", D.WBending[i], D.WShear[i], D.WAction[i]);
        // An action with no component along y gets no y line, for example wind on a section set
        // normal to the roof, where q_y is 0.
        if (D.Biaxial && LoadSplit(L, a).Y != 0)
            Line(a, ",y", D.WBendingY[i], D.WShearY[i], D.WActionY[i]);
    }
    WriteLeadBlock(L, D);
}

// The continuous beam at a check's point: where it is, each action's
// deflection there (bending + shear) and the sums.
void WriteContinuousPoint(const TLoadsInput& L, const TBeamModel& Model, const TDeflection& D,
                          const char* Symbols) {
    // D is the record of one check's point, so its Span, Placement, X and deflections belong
    // together and must not be mixed with those of another point. The span counts from zero here
    // and from one in the text.
    const std::size_t k = static_cast<std::size_t>(D.Span);
    // The span length is read only for an index inside Model.Spans; beyond it 0 is printed in its
    // place.
    AddTX(Cat({"Mjerodavna točka za ", Symbols, ": polje ", std::to_string(k + 1), " (L_{",
               std::to_string(k + 1), "} = ", FixStr(k < Model.SpanCount() ? Model.Spans[k] : 0, 2),
               " m), promjenjiva djelovanja na: ", PlacementText(Model, D.Placement), ", x = ",
               FixStr(D.X, 2), " m od lijevog ležaja polja:"}));
    const auto line = [&](int a, const char* Axis, double WB, double WS, double W) {
        const std::size_t i = Index(a);
        // The line splits the deflection into bending and shear and names the load behind it. The
        // permanent action is stated on all spans, while a variable one is stated on the placement
        // of this point.
        AddFX(Cat({WName(L, a, Axis), " = w_{M} + w_{V} = ", FixStr(WB, 2), " + ", FixStr(WS, 2), " = ",
                   FixStr(W, 2),
                   " mm   (", LoadSymbol(L, a), " = ", FixStr(L.Actions[i].Line, 2), " kN/m; ",
                   a == ActG ? "sva polja" : PlacementText(Model, D.Placement), ")"}));
    };
    WriteActionDeflections(L, D, line);
}
// The beam model at a check's point: the span or overhang, the placement,
// x from the member's left end, each action's deflection there (bending +
// shear) and the sums.
void WriteModelPoint(const TLoadsInput& L, const TBeamModel& Model, const TDeflection& D,
                     const char* Symbols) {
    const std::size_t k = static_cast<std::size_t>(D.Span);
    // The index counts segments, overhangs included, and at() throws when the record and the model
    // do not match.
    const TBeamSegment& s = Model.Segments.at(k);
    // Position numbers run through the supports first and the segments after them. With two
    // supports, segment 0 is position 2, and PositionName needs this number rather than the
    // segment's own.
    const int position = static_cast<int>(Model.SupportCount() + k);
    AddTX(Cat({"Mjerodavna točka za ", Symbols, ": ", PositionName(Model, position), " (duljina ",
               FixStr(s.Length, 2), " m), promjenjiva djelovanja na: ",
               PlacementText(Model, D.Placement), ", x = ", FixStr(D.X, 2),
               " m od lijevog kraja elementa:"}));
    // The callback has the same parameters as the one in WriteContinuousPoint, because
    // WriteActionDeflections calls both in the same way. It prints no load value beside the
    // deflection.
    const auto line = [&](int a, const char* Axis, double WB, double WS, double W) {
        AddFX(Cat({WName(L, a, Axis), " = w_{M} + w_{V} = ", FixStr(WB, 2), " + ", FixStr(WS, 2),
                   " = ", FixStr(W, 2), " mm"}));
    };
    WriteActionDeflections(L, D, line);
}

// The self-weight in the permanent action: γ from the material's ρ_mean
// (or as typed) and g_k,vl = γ · b · h of the section, and the sum g_k.
void WriteSelfWeight(const TTimberInput& In) {
    const TLoadsInput& L = In.Loads;
    AddTX("Vlastita težina elementa, jednoliko raspodijeljena po cijeloj duljini, uključena je u "
          "stalno djelovanje G:");
    const double gamma = UnitWeight(In);
    // A unit weight above zero was typed in and is shown as given, with no derivation from the
    // density.
    if (L.UnitWeight > 0) {
        AddFX(Cat({"~g = ", FixStr(gamma, 2), " kN/m^{3}   (zadano)"}));
    } else {
        const TMaterial& M = In.Material;
        const double rho = RhoMean(M);
        const char* source = M.Glulam ? "HRN EN 14080" : "HRN EN 338";
        // Without a mean density in the material the value is shown as a ratio times the
        // characteristic density. The negated comparison also takes this path for a value that is
        // not a number.
        if (!(M.RhoMean > 0)) {
            AddFX(Cat({"~o_{mean} = ", ShortNumber(MemberValues().TypedRhoMeanRatio), " ~x ~o_{k} = ",
                       ShortNumber(MemberValues().TypedRhoMeanRatio), " ~x ", FixStr(M.RhoK, 0),
                       " = ", FixStr(rho, 0), " kg/m^{3}"}));
            // Emptying the source drops the reference to a standard from the next line, since the
            // density was derived here and not read from a table.
            source = "";
        }
        // Density times gravity gives newtons, and the division by 1000 gives kilonewtons: 420 x
        // 9.81 / 1000 = 4.12 kN/m3.
        AddFX(Cat({"~g = ~o_{mean} ~x g = ", FixStr(rho, 0), " ~x ", FixStr(MemberValues().Gravity, 2),
                   " / 1000 = ", FixStr(gamma, 2), " kN/m^{3}",
                   *source ? Cat({"   (~o_{mean} prema ", source, ")"}) : std::string()}));
    }
    // The stored line load of G already contains the self-weight. It is subtracted again below to
    // show the rest on its own, so adding it here would count it twice.
    const double g = L.Actions[ActG].Line;
    // The section is in millimetres and is converted to metres. A 100 x 200 section at 4.12 kN/m3
    // gives 0.0824 kN/m, which is why four decimals are kept: two would show only 0.08.
    AddFX(Cat({"g_{k,vl} = ~g ~x b ~x h = ", FixStr(gamma, 2), " ~x ", FixStr(In.B / 1000, 3),
               " ~x ", FixStr(In.H / 1000, 3), " = ", FixStr(L.SelfWeightLine, 4),
               " kN/m;    g_{k} = ", FixStr(g - L.SelfWeightLine, 2), " + ",
               FixStr(L.SelfWeightLine, 4), " = ", FixStr(g, 2), " kN/m"}));
}

// The static system and its spans: the first sentence of the loads section.
std::string OverhangText(const TLoadsInput& L) {
    // An overhang of exactly zero means there is none. With none on either side the result is
    // empty and can be appended without a check.
    if (L.OverhangLeft == 0 && L.OverhangRight == 0) return "";
    // The leading space joins this sentence to the one from SystemText.
    std::string s = " Prepusti: ";
    if (L.OverhangLeft != 0) s += Cat({"lijevo L_{p} = ", FixStr(L.OverhangLeft, 2), " m"});
    if (L.OverhangLeft != 0 && L.OverhangRight != 0) s += ", ";
    if (L.OverhangRight != 0) s += Cat({"desno L_{p} = ", FixStr(L.OverhangRight, 2), " m"});
    return s + "; x se mjeri od lijevog kraja elementa.";
}

// Builds the opening sentence on the static system. The order of the tests matters: the post is
// settled first, overhangs are split off next, and what is neither a cantilever nor continuous is
// described as a simple beam.
std::string SystemText(const TLoadsInput& L) {
    if (L.System == SystemPost)
        return Cat({"Stup visine L = ", FixStr(L.Span, 2),
                    " m, zglobno pridržan na vrhu (x = 0) i u podnožju (x = L); x se mjeri od "
                    "vrha stupa."});
    if (L.System != SystemCantilever && (L.OverhangLeft != 0 || L.OverhangRight != 0)) {
        // The text without overhangs comes from a second call on a copy with both set to zero. The
        // copy fails the test above, so the recursion ends after one step, while L keeps the
        // lengths for OverhangText.
        TLoadsInput bare = L;
        bare.OverhangLeft = bare.OverhangRight = 0;
        return SystemText(bare) + OverhangText(L);
    }
    if (L.System == SystemCantilever)
        return Cat({"Konzola duljine L = ", FixStr(L.Span, 2),
                    " m, upeta na ležaju 1 (x = 0), slobodna na drugom kraju."});
    if (L.System != SystemContinuous)
        return Cat({"Slobodno oslonjena greda raspona L = ", FixStr(L.Span, 2), " m."});
    std::string spans;
    for (std::size_t k = 0; k < L.Spans.size(); ++k)
        spans += Cat({k > 0 ? ", " : "", "L_{", std::to_string(k + 1), "} = ", FixStr(L.Spans[k], 2),
                      " m"});
    // A continuous beam has one more support than it has spans: two spans rest on supports 1 to 3.
    return Cat({"Kontinuirana greda na zglobnim ležajevima 1 do ", std::to_string(L.Spans.size() + 1),
                " (s lijeva), ", std::to_string(L.Spans.size()), " polja: ", spans, "."});
}

// How the continuous beam's forces are found and where the section is checked.
void WriteContinuousRules(const TTimberInput& In) {
    const TLoadsInput& L = In.Loads;
    // Each span is loaded or not, and the empty set is left out, so three spans give 2^3 - 1 = 7
    // placements. The shift needs fewer spans than an unsigned has bits.
    const unsigned placements = (1u << L.Spans.size()) - 1;
    AddTX(Cat({"Unutarnje sile kontinuirane grede konstantne krutosti EI (jednadžba triju "
               "momenata, zbroj rješenja za jednoliko opterećenje svakog pojedinog polja): stalno "
               "djelovanje djeluje na svim poljima, a promjenjiva djelovanja kombinacije zajedno "
               "na svakom skupu polja (šahovski raspored, 2^{n} - 1 = ",
               std::to_string(placements), " rasporeda):"}));
    // The equation links the moments at three neighbouring supports. The right side has the
    // uniform load on both adjoining spans, and an unloaded span enters it with q = 0.
    AddFX("M_{i-1} ~x L_{i} + 2 ~x M_{i} ~x (L_{i} + L_{i+1}) + M_{i+1} ~x L_{i+1} = "
          "-(q_{i} ~x L_{i}^{3} + q_{i+1} ~x L_{i+1}^{3}) / 4");
    // The support moments add a straight line to the moment of a simple span, and its slope is the
    // constant part of V. At x = 0 this leaves M_{l} and at x = L it leaves M_{d}.
    AddFX("M(x) = M_{l} ~x (1 - x / L) + M_{d} ~x x / L + q ~x x ~x (L - x) / 2;    "
          "V(x) = (M_{d} - M_{l}) / L + q ~x (L / 2 - x)");
    AddTX(Cat({"Presjek se provjerava na svakom ležaju (moment ležaja s većom od poprečnih sila uz "
               "ležaj) i u točki najvećeg momenta M_{y} svakog polja (V_{z} = 0)",
               L.Pitch != 0 ? ", s M_{z,d} i V_{y,d} u istoj točki" : "",
               ", za svaku kombinaciju i svaki raspored. Mjerodavan je slučaj s najvećom "
               "iskoristivošću ~h_{max}; F_{c,90,d} je najveća reakcija ležaja u tom slučaju."}));
}

// How the beam model's forces are found for a list of partial or point
// loads or an overhang, and where the section is checked.
void WriteModelRules(const TTimberInput& In, const TBeamModel& Model) {
    const TLoadsInput& L = In.Loads;
    // AllSpans is printed as the number of placements. This suits a mask with one bit for each
    // segment: with three segments all bits set are 7, which is also the number of non-empty sets.
    const unsigned placements = Model.AllSpans();
    // The Croatian noun takes the singular for one placement only, and the three-moment equation
    // is mentioned only where there are inner supports.
    AddTX(Cat({"Unutarnje sile grede konstantne krutosti EI na ležajevima",
               L.System == SystemContinuous ? " (jednadžba triju momenata za unutarnje ležajeve)"
                                            : "",
               " kao zbroj rješenja za svako pojedino opterećenje (jednoliko, djelomično ili "
               "trapezno, koncentrirano): stalno djelovanje djeluje na cijelom elementu, a "
               "promjenjiva djelovanja kombinacije zajedno na svakom skupu polja i prepusta (",
               std::to_string(placements), placements == 1 ? " raspored" : " rasporeda",
               "); opterećenje koje leži na polju ili prepustu djeluje ili ne djeluje s njim."}));
    AddTX(Cat({"Presjek se provjerava na svakom ležaju (moment ležaja s većom od poprečnih sila uz "
               "ležaj), ispod svakog koncentriranog opterećenja, na oba kraja svakog djelomičnog "
               "opterećenja i u točkama najvećeg pozitivnog i negativnog momenta M_{y} (V_{z} = 0)",
               L.Pitch != 0 ? ", s M_{z,d} i V_{y,d} u istoj točki" : "",
               ", za svaku kombinaciju i svaki raspored. Mjerodavan je slučaj s najvećom "
               "iskoristivošću ~h_{max}; F_{c,90,d} je najveća reakcija ležaja u tom slučaju."}));
}

// A post's moments about z: with an eccentricity e_y.
bool PostBiaxial(const TLoadsInput& L) {
    // Only e_y brings moments about z; e_z alone leaves the post bent about y. The result also
    // decides whether the tables get the M_z and V_y columns, so headers and rows must both use
    // it.
    return L.System == SystemPost && L.EccY != 0;
}

// "N_{d} ~x e_{z} ~x (1 - x / L)" of the post's eccentric moment, or
// without the share when it is constant along the height.
std::string EccentricSymbol(const TLoadsInput& L, const char* Axis) {
    return Cat({"N_{d} ~x e_{", Axis, "}", L.EccConstant ? "" : " ~x (1 - x / L)"});
}

// A post's loads: the eccentricities and the moment N · e of each action at
// the top, how the moment runs along the height, the design forces along
// it and where the section is checked, the buckling lengths.
void WritePostLoads(const TTimberInput& In) {
    const TLoadsInput& L = In.Loads;
    const bool biaxial = PostBiaxial(L);
    AddTX(Cat({"Ekscentricitet uzdužnih sila na vrhu stupa: e_{z} = ", FixStr(L.EccZ, 0),
               " mm (moment M_{y} = N ~x e_{z}), e_{y} = ", FixStr(L.EccY, 0),
               " mm (moment M_{z} = N ~x e_{y}). Moment N ~x e ",
               L.EccConstant ? "je stalan po visini stupa."
                             : "djeluje na vrhu i linearno pada do 0 u podnožju (zglobni stup).",
               " Karakteristični momenti na vrhu (N po iznosu):"}));
    const std::vector<int> order = ActionOrder(L);
    for (const int a : order) {
        // The size of the axial force is used without its sign, as the sentence above states, so
        // the sign of a moment here comes from the eccentricity alone.
        const double n = std::fabs(L.Actions[Index(a)].Axial);
        // An action without axial force gives no eccentric moment and gets no line.
        if (n == 0) continue;
        const std::string key = ActionKey(L, a);
        // The eccentricity is in millimetres and the moment in kNm: 20 kN at 50 mm gives 20 x
        // 0.050 = 1.00 kNm.
        std::string line = Cat({"M_{y,", key, ",k} = N_{", key, ",k} ~x e_{z} = ", FixStr(n, 2),
                                " ~x ", FixStr(L.EccZ / 1000, 3), " = ",
                                FixStr(n * L.EccZ / 1000, 2), " kNm"});
        if (biaxial)
            line += Cat({";    M_{z,", key, ",k} = N_{", key, ",k} ~x e_{y} = ", FixStr(n, 2), " ~x ",
                         FixStr(L.EccY / 1000, 3), " = ", FixStr(n * L.EccY / 1000, 2), " kNm"});
        AddFX(line);
    }
    AddTX("Proračunske unutarnje sile po visini stupa (vjetar q_{d} poprečno na stup, N_{d} po "
          "iznosu; moment od ekscentriciteta zbraja se s momentom od vjetra jer vjetar može "
          "djelovati s obje strane):");
    // A moment that falls linearly to zero over the height brings a constant shear of N e / L with
    // it. A constant moment brings none, so the last term disappears then.
    AddFX(Cat({"M_{y,d}(x) = q_{d} ~x x ~x (L - x) / 2 + ", EccentricSymbol(L, "z"),
               ";    V_{z,d}(x) = q_{d} ~x (L / 2 - x)",
               L.EccConstant ? "" : " - N_{d} ~x e_{z} / L"}));
    if (biaxial)
        AddFX(Cat({"M_{z,d}(x) = ", EccentricSymbol(L, "y"), ";    V_{y,d}(x) = ",
                   L.EccConstant ? "0" : "-N_{d} ~x e_{y} / L"}));
    // The point of the largest moment follows from V = 0. With N e = 1.00 kNm, q = 1.00 kN/m and L
    // = 4.00 m it moves from the middle by 1.00 / (1.00 x 4.00) = 0.25 m to x = 1.75 m.
    AddTX(Cat({"Presjek se provjerava na vrhu (x = 0), u podnožju (x = L) i u točki najvećeg "
               "momenta M_{y,d} po visini",
               L.EccConstant ? " (x = L / 2)"
                             : " (x = L / 2 - N_{d} ~x e_{z} / (q_{d} ~x L), a bez vjetra L / 2)",
               ", za svaku kombinaciju; mjerodavan je položaj s najvećom iskoristivošću "
               "~h_{max}."}));
    // The buckling lengths close this part and matter only when buckling is checked.
    if (!In.CheckBuckling) return;
    // A factor above zero means that one length, β times L, serves both axes, so only Lcy is
    // printed as the result. Otherwise the two lengths were typed separately and both are shown.
    if (L.BetaC > 0)
        AddTX(Cat({"Duljine izvijanja stupa prema rubnim uvjetima (HRN EN 1995-1-1, 6.3.2): "
                   "L_{c,y} = L_{c,z} = ~b_{c} ~x L = ",
                   FixStr(L.BetaC, 1), " ~x ", FixStr(L.Span, 2), " = ", FixStr(In.Lcy, 2), " m."}));
    else
        AddTX(Cat({"Duljine izvijanja stupa su zadane: L_{c,y} = ", FixStr(In.Lcy, 2),
                   " m, L_{c,z} = ", FixStr(In.Lcz, 2), " m."}));
}

// The governing case's forces of a post with their values: N_d, q_d and
// x of the position, M = N · e along the height.
void WritePostCase(const TCalcPass& P) {
    const TLoadsInput& L = P.In.Loads;
    const TLoadsRes& R = P.Res.Loads;
    const TCombination& G = R.Combinations.at(R.Governing);
    // N_d is taken without its sign, as in the formulas of WritePostLoads, and x is measured from
    // the top of the post.
    const double n = std::fabs(G.Nd), len = L.Span, x = G.X;
    // The share of the top moment left at x: at 1.75 m of 4.00 m it is 1 - 0.4375 = 0.5625. With a
    // constant moment it stays 1, and its text is left out as well.
    const double share = L.EccConstant ? 1 : 1 - x / len;
    const std::string shareText =
        L.EccConstant ? "" : Cat({" ~x (1 - ", FixStr(x, 2), " / ", FixStr(len, 2), ")"});
    AddTX(Cat({"Moment mjerodavnog slučaja kombinacije K", std::to_string(R.Governing + 1),
               " (", PositionName(InputBeam(L), G.Position), ", x = ", FixStr(x, 2),
               " m; N_{d} = ", FixStr(G.Nd, 2), " kN, q_{d} = ", FixStr(G.Qd, 2), " kN/m):"}));
    // The wind's part and the eccentric part are worked out here for display, while the total is
    // the stored M_y,d. With q 1.00, x 1.75, L 4.00 and N e 1.00 they are 1.97 and 0.56, and the
    // total is 2.53.
    AddFX(Cat({"M_{y,d} = ", FixStr(G.Qd, 2), " ~x ", FixStr(x, 2), " ~x (", FixStr(len, 2), " - ",
               FixStr(x, 2), ") / 2 + ", FixStr(n, 2), " ~x ", FixStr(L.EccZ / 1000, 3), shareText,
               " = ", FixStr(G.Qd * x * (len - x) / 2, 2), " + ",
               FixStr(n * L.EccZ / 1000 * share, 2), " = ", FixStr(G.Myd, 2), " kNm"}));
    // The moment about z has no wind term, since the wind bends the post about y alone.
    if (PostBiaxial(L))
        AddFX(Cat({"M_{z,d} = ", FixStr(n, 2), " ~x ", FixStr(L.EccY / 1000, 3), shareText, " = ",
                   FixStr(G.Mzd, 2), " kNm"}));
}

// The governing case beyond the simple beam: its placement and position, the
// forces at every checked position, the reactions, uplift and the notes.
void WriteGoverningCase(const TCalcPass& P, const TBeamModel& Model) {
    const TTimberInput& In = P.In;
    const TLoadsRes& R = P.Res.Loads;
    const TCombination& G = R.Combinations.at(R.Governing);
    // A roof slope and an eccentricity e_y lead to the same two extra columns. Header and rows
    // below both test this flag, which keeps their cells aligned.
    const bool pitched = In.Loads.Pitch != 0 || PostBiaxial(In.Loads);
    const bool post = In.Loads.System == SystemPost;
    // The post's moment is written out in numbers before the table that lists it.
    if (post) WritePostCase(P);
    // The placement is named only where there are several segments; with one segment there is
    // nothing to choose from.
    AddTX(Cat({"Mjerodavni slučaj kombinacije K", std::to_string(R.Governing + 1),
               Model.SegmentCount() > 1
                   ? Cat({": promjenjiva djelovanja na: ", PlacementText(Model, G.Placement), ";"})
                   : std::string(":"),
               " položaj: ", PositionName(Model, G.Position), " (x = ", FixStr(G.X, 2),
               " m). Unutarnje sile tog slučaja u provjeravanim položajima (M u kNm, V u kN):"}));
    AddRW(Cat({"Položaj\tx [m]\tM_{y,d}\tV_{z,d}", pitched ? "\tM_{z,d}\tV_{y,d}" : "",
               "\t~h_{max}"}));
    for (std::size_t i = 0; i < R.Positions.size(); ++i) {
        const TPositionRow& r = R.Positions[i];
        const std::string name = PositionName(Model, r.Position);
        // The governing row: its position and its x (a segment has several points).
        const bool top = r.Position == G.Position && r.X == G.X;
        // The row is marked as governing by position and by an exact comparison of x, because one
        // segment may hold several checked points. This relies on G.X being the same stored number
        // as the row's X, not one calculated anew.
        AddRW(Cat({top ? Cat({"@", name, " *@"}) : name, "\t",
                   FixStr(r.X, 2), "\t", FixStr(r.Myd, 2), "\t", FixStr(r.Vzd, 2),
                   pitched ? Cat({"\t", FixStr(r.Mzd, 2), "\t", FixStr(r.Vyd, 2)}) : std::string(),
                   "\t", FixStr(r.EtaMax, 3)}));
    }
    // A post's supports hold it across; its loads go down its length.
    if (post) return;
    std::string reactions;
    // Supports count from zero in the results and from one in the text.
    for (std::size_t i = 0; i < R.Reactions.size(); ++i)
        reactions += Cat({i > 0 ? ";    " : "", "R_{", std::to_string(i + 1), "} = ",
                          FixStr(R.Reactions[i], 2), " kN"});
    AddTX("Reakcije ležajeva mjerodavnog slučaja (+ prema gore):");
    AddFX(reactions);
    // A negative support index stands for checking every support with its own largest reaction.
    // Otherwise the bearing force is the one stored with the governing case.
    if (In.CheckBearing && In.BearingSupport < 0)
        AddTX("Tlak okomito na vlakna provjerava se na svakom ležaju s njegovom najvećom reakcijom "
              "iz svih kombinacija i rasporeda (najveći omjer R / k_{mod}).");
    else if (In.CheckBearing)
        AddTX(Cat({"Tlak okomito na vlakna: najveća reakcija mjerodavnog slučaja, F_{c,90,d} = R_{",
                   std::to_string(G.ReactionSupport + 1), "} = ", FixStr(G.Reaction, 2),
                   " kN (ležaj ", std::to_string(G.ReactionSupport + 1), ")."}));
    // The smallest reaction has its own combination, placement and support, which need not be
    // those of the governing case, so the uplift sentence names all three.
    if (R.MinReaction < 0)
        AddTX(Cat({"Odizanje: u kombinaciji K", std::to_string(R.MinReactionCombination + 1),
                   Model.SegmentCount() > 1
                       ? Cat({" s promjenjivim djelovanjima na: ",
                              PlacementText(Model, R.MinReactionPlacement)})
                       : std::string(),
                   " reakcija ležaja ", std::to_string(R.MinReactionSupport + 1), " je R = ",
                   FixStr(R.MinReaction, 2),
                   " kN < 0; ležaj mora preuzeti vlačnu silu (sidrenje grede)."}));
    if (In.CheckLTB)
        AddNT(Cat({In.Loads.System == SystemCantilever
                       ? "Napomena: moment konzole je negativan i tlačen je donji rub grede"
                       : "Napomena: uz unutarnje ležajeve moment je negativan i tlačen je donji "
                         "rub grede",
                   "; bočno-torzijsko izvijanje tada se računa sa zadanom duljinom l_{ef} donjeg "
                   "ruba (",
                   FixStr(In.Loads.LefUplift, 2), " m), koja mora obuhvatiti to područje."}));
}
} // namespace

// Collects the sentences on the origin of the design actions and returns them without writing to
// the report. The calls to at() make it depend on a finished loads pass with at least one
// combination.
TActionsOrigin LoadsActionsOrigin(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    const TLoadsRes& R = P.Res.Loads;
    // The combinations are stored from zero but numbered from K1, the same numbering as in the
    // table of WriteLoadsSection.
    const std::string g = std::to_string(R.Governing + 1);
    TActionsOrigin o;
    o.Input = Cat({"Proračunske vrijednosti djelovanja mjerodavne kombinacije K", g, " (odjeljak ",
                   std::to_string(SectionNumber(In, TReportSection::Loads)),
                   ") za granično stanje nosivosti (predznak: N > 0 vlak, N < 0 tlak):"});
    // G governs the normal checks. The fire situation below has a combination and a position of
    // its own.
    const TCombination& G = R.Combinations.at(R.Governing);
    const bool beyond = !SimpleBeam(In.Loads);
    const TBeamModel model = InputBeam(In.Loads);
    // Beyond the simple beam: the position and the placement of the case.
    const auto where = [&](int Position, unsigned Placement) {
        // A simple beam has one decisive case, so neither position nor placement is added for it.
        if (!beyond) return std::string();
        return Cat({", ", PositionName(model, Position),
                    model.SegmentCount() > 1
                        ? Cat({", promjenjiva djelovanja na: ", PlacementText(model, Placement)})
                        : std::string()});
    };
    // The sentence ties the checks to the combination, its case and the k_mod in the input.
    // RowOwners, tested next, may be null, so the pointer is checked before its contents.
    o.Checks = Cat({"Kontrole za mjerodavnu kombinaciju K", g, ": ", CombinationName(In.Loads, G),
                    where(G.Position, G.Placement), " (k_{mod} = ", FixStr(In.KMod, 2), ")."});
    // A check whose largest η lies in another case is written for that case.
    if (P.RowOwners && (!P.RowOwners->SupportCases.empty() ||
                        std::any_of(P.RowOwners->Case.begin(), P.RowOwners->Case.end(),
                                    [](const std::string& C) { return !C.empty(); })))
        o.Checks += " Kontrola kojoj je najnepovoljniji drugi slučaj provodi se za taj slučaj, "
                    "naveden uz nju.";
    // The situation in fire: the accidental combination, in its case of the
    // largest utilisation in fire, and the ratio of its line load to the
    // governing combination's.
    const TCombination& A = R.Accidental;
    o.FireCombination = true;
    // The position, x and placement come from the fire fields of R and not from the governing
    // case, since the largest utilisation in fire can occur elsewhere on the beam.
    o.Fire = Cat({"Proračunska djelovanja u požaru iz izvanredne kombinacije (HRN EN 1990, izraz "
                  "6.11b s ~y_{2}, prema HRN EN 1991-1-2, 4.3.1): E_{d,fi} = G_{k} + ~y_{2,1} ~x "
                  "Q_{k,1} + ~y_{2,i} ~x Q_{k,i} = ",
                  CombinationName(In.Loads, A),
                  beyond ? Cat({"; ", PositionName(model, R.FirePosition), " (x = ",
                                FixStr(R.FireX, 2), " m)",
                                model.SegmentCount() > 1
                                    ? Cat({", promjenjiva djelovanja na: ",
                                           PlacementText(model, R.FirePlacement)})
                                    : std::string()})
                         : std::string(),
                  "; k_{mod,fi} = 1,0 (~h_{fi} se ne koristi):"});
    // With partial or point loads one line load does not describe the whole action, so the ratio
    // compares total loads on the member.
    if (!In.Loads.Parts.empty()) {
        // Partial and point loads: the whole load on the member.
        const double fi = CombinationTotal(model, In.Loads, A), d = CombinationTotal(model, In.Loads, G);
        // A design total of zero would make the ratio a division by zero, so no ratio is written
        // then.
        if (d != 0)
            o.FireRatio = Cat({"E_{d,fi} / E_{d} = F_{d,fi} / F_{d} = ", FixStr(fi, 2), " / ",
                               FixStr(d, 2), " = ", FixStr(fi / d, 3),
                               "   (ukupno opterećenje elementa; E_{d} mjerodavne kombinacije K", g,
                               ")"});
        // Leaving here keeps the ratio of line loads below from replacing the one of totals.
        return o;
    }
    // The ratio uses the line loads where the governing combination has one and the axial forces
    // otherwise. Both numbers must be of the same kind: 3.00 over 6.00 kN/m gives 0.500.
    const bool line = G.Qd != 0;
    const double fi = line ? A.Qd : A.Nd, d = line ? G.Qd : G.Nd;
    // When the governing combination has neither load, the ratio text is left unset.
    if (d != 0) {
        const char* s = line ? "q" : "N";
        o.FireRatio = Cat({"E_{d,fi} / E_{d} = ", s, "_{d,fi} / ", s, "_{d} = ", FixStr(fi, 2),
                           " / ", FixStr(d, 2), " = ", FixStr(fi / d, 3),
                           "   (E_{d} mjerodavne kombinacije K", g, ")"});
    }
    return o;
}

// Writes the section in a fixed order: system and actions, self-weight and load lists, rules of
// combination, forces, then the table and the governing case. Several branches choose a table
// header, and the single row loop further down must give the same cells for each of them.
void WriteLoadsSection(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    const TLoadsInput& L = In.Loads;
    const TLoadsRes& R = P.Res.Loads;
    AddH2(SectionHeading(In, TReportSection::Loads, "Opterećenja i kombinacije djelovanja"));
    const bool post = L.System == SystemPost;
    AddTX(Cat({SystemText(L),
               post ? " Karakteristična djelovanja: opterećenje vjetrom poprečno na stup, "
                      "jednoliko po visini, i uzdužna sila na vrhu (N > 0 vlak):"
                    : " Karakteristična djelovanja: jednoliko raspodijeljeno opterećenje (prema "
                      "dolje) i uzdužna sila (N > 0 vlak):"}));
    AddRW("Djelovanje\tq_{k} [kN/m]\tN_{k} [kN]\t~y_{0}\t~y_{1}\t~y_{2}\tTrajanje");
    // The actions of the keys always; with a list, the imposed loads of the
    // other categories that act and the wind's suction beside its pressure.
    const std::vector<int> order = ActionOrder(L);
    // The key actions are listed even when they are zero, and the other categories only when
    // present. The wind row is dropped when a resolved list has suction but no pressure, because
    // the suction row after the loop stands for it.
    for (const int a : order)
        if ((a < KeyActionCount && !(L.Resolved && a == ActW && WindSuction(L) && !ActionPresent(L, a))) ||
            ActionPresent(L, a))
            AddRW(ActionRow(L, a));
    // The suction is kept apart from L.Actions, so ActionRow cannot write it and the cells are put
    // together here in the same order. It shares the ψ factors of the wind pressure.
    if (L.Resolved && WindSuction(L))
        AddRW(Cat({"W - vjetar (sisanje)\t", FixStr(L.Suction.Line, 2), "\t", FixStr(L.Suction.Axial, 2),
                   "\t", FixStr(ActionPsi(L, ActW).Psi0, 1), "\t", FixStr(ActionPsi(L, ActW).Psi1, 1),
                   "\t", FixStr(ActionPsi(L, ActW).Psi2, 1), "\t", DurationText(L.Suction.Duration)}));
    // The self-weight is explained only when it was included in G; WriteSelfWeight subtracts it
    // from the stored load.
    if (L.SelfWeight) WriteSelfWeight(In);
    WriteTakenLoads(In);
    AddNT("Napomena: koeficijenti ~y (HRN EN 1990, tablica A1.1) i razredi trajanja djelovanja "
          "su preporučene vrijednosti; provjeriti ih prema nacionalnom dodatku.");
    WriteLoadTable(In);
    AddLoadedMemberFigure(In);
    if (post) WritePostLoads(In);
    const bool pitched = L.Pitch != 0;
    const TBeamModel model = InputBeam(L);
    if (pitched) {
        // The slope is in degrees and the library functions take radians.
        const double rad = L.Pitch * std::numbers::pi / 180;
        AddTX(Cat({"Podrožnica na kosom krovu nagiba ~a = ", FixStr(L.Pitch, 1), "°, presjek ",
                   L.RoofNormal ? "okomito na krov" : "vertikalno",
                   ": g_{k}, q_{k} i s_{k} djeluju vertikalno, w_{k} okomito na ravninu krova. "
                   "Komponente opterećenja po osima presjeka (cos ~a = ",
                   FixStr(std::cos(rad), 3), ", sin ~a = ", FixStr(std::sin(rad), 3), "):"}));
        // The position of the section decides which loads split. Set normal to the roof, vertical
        // loads get two components: at 30 degrees 2.00 kN/m gives q_z 1.73 and q_y 1.00. Set
        // upright, the wind splits instead.
        AddFX(L.RoofNormal ? "g, q, s:  q_{z} = q ~x cos ~a,  q_{y} = q ~x sin ~a;    "
                             "w:  q_{z} = w,  q_{y} = 0"
                           : "g, q, s:  q_{z} = q,  q_{y} = 0;    "
                             "w:  q_{z} = w ~x cos ~a,  q_{y} = w ~x sin ~a");
    }
    AddTX("Kombinacije za granično stanje nosivosti (HRN EN 1990, izraz 6.10), za svaki skup "
          "promjenjivih djelovanja i svako od njih redom kao prevladavajuće:");
    AddFX(Cat({"E_{d} = ~g_{G} ~x G + ~g_{Q} ~x Q_{1} + ~g_{Q} ~x ~y_{0,i} ~x Q_{i};    ~g_{G} = ",
               FixStr(L.GammaG, 2), ";    ~g_{Q} = ", FixStr(L.GammaQ, 2)}));
    // The sentence is needed only when a roof load of this category meets snow or wind. It
    // explains why the table has no combination of Q with them.
    if (L.QCategory == RoofCategory && ActionPresent(L, ActQ) &&
        (ActionPresent(L, ActS) || ActionPresent(L, ActW)))
        AddTX("Uporabno opterećenje krova (kategorija H) ne djeluje istodobno sa snijegom ni s "
              "vjetrom (HRN EN 1991-1-1, 3.3.2(1)): Q je samo u kombinacijama bez S i W.");
    // Pressure and suction both exist here, so the text must say which of them W means in the
    // combinations above. The next branch serves suction alone.
    if (WindSuction(L) && ActionPresent(L, ActW)) {
        AddTX("Pritisak i sisanje vjetra su alternativna djelovanja i ne djeluju u istoj "
              "kombinaciji: u gornjim kombinacijama W je pritisak; sisanje (prema gore) je u njima "
              "povoljno i izostavlja se (HRN EN 1990, A1.3.1), a za odizanje je dodana kombinacija "
              "sa sisanjem i povoljnim stalnim djelovanjem (HRN EN 1990, tablica A1.2(B)) bez "
              "ostalih promjenjivih djelovanja:");
        AddFX(Cat({"E_{d} = ~g_{G,inf} ~x G + ~g_{Q} ~x W;    ~g_{G,inf} = ",
                   FixStr(L.GammaGInf, 2), ";    ~g_{Q} = ", FixStr(L.GammaQ, 2)}));
    } else if (WindSuction(L)) {
        AddTX("Vjetar djeluje kao sisanje (w_{k} < 0, prema gore). U gornjim kombinacijama je "
              "povoljan i izostavlja se (HRN EN 1990, A1.3.1); za odizanje je dodana kombinacija "
              "s povoljnim stalnim djelovanjem (HRN EN 1990, tablica A1.2(B)) bez ostalih "
              "promjenjivih djelovanja:");
        // Permanent load holds the member down and takes its lower factor. With factors 0.90 and
        // 1.50, G 0.50 and W -1.00 give 0.45 - 1.50 = -1.05 kN/m, a net load upward.
        AddFX(Cat({"E_{d} = ~g_{G,inf} ~x G + ~g_{Q} ~x W;    ~g_{G,inf} = ",
                   FixStr(L.GammaGInf, 2), ";    ~g_{Q} = ", FixStr(L.GammaQ, 2)}));
    }
    // A post's forces along its height are written above.
    if (post) {
    } else if (ModelLoads(L)) {
        // Model loads are tested before the continuous beam because a continuous beam with such
        // loads meets both conditions, and the simpler rules cover uniform loads alone.
        WriteModelRules(In, model);
    } else if (L.System == SystemContinuous)
        WriteContinuousRules(In);
    else if (L.System == SystemCantilever && pitched)
        AddFX("M_{y,d} = -q_{d,z} ~x L^{2} / 2;    V_{z,d} = q_{d,z} ~x L;    "
              "M_{z,d} = -q_{d,y} ~x L^{2} / 2;    V_{y,d} = q_{d,y} ~x L   (upeti ležaj)");
    else if (L.System == SystemCantilever)
        AddFX("M_{y,d} = -q_{d} ~x L^{2} / 2;    V_{z,d} = q_{d} ~x L   (upeti ležaj)");
    else if (pitched)
        AddFX("M_{y,d} = q_{d,z} ~x L^{2} / 8;    V_{z,d} = q_{d,z} ~x L / 2;    "
              "M_{z,d} = q_{d,y} ~x L^{2} / 8;    V_{y,d} = q_{d,y} ~x L / 2");
    else
        AddFX("M_{y,d} = q_{d} ~x L^{2} / 8;    V_{z,d} = q_{d} ~x L / 2");
    AddTX(Cat({"k_{mod} kombinacije određen je za razred uporabe ", std::to_string(In.ServiceClass),
               " i najkraće trajanje djelovanja u kombinaciji (HRN EN 1995-1-1, 3.1.3(2), "
               "tablica 3.1)."}));
    // Beams with model loads share the table of the continuous beam, since both need the placement
    // and the position of the case.
    const bool continuous = L.System == SystemContinuous || ModelLoads(L);
    const bool postZ = PostBiaxial(L);
    if (post) {
        AddTX(Cat({"Proračunske vrijednosti kombinacija (q_{d} u kN/m, N_{d} u kN, M_{y,d}",
                   postZ ? ", M_{z,d}" : "", " u kNm, V_{z,d}", postZ ? ", V_{y,d}" : "",
                   " u kN) u položaju najveće iskoristivosti kombinacije:"}));
        // The post has one position cell and no placement cell, unlike the continuous table below.
        // The string called where in the row loop follows the same distinction.
        AddRW(Cat({"K\tDjelovanja\tk_{mod}\tq_{d}\tN_{d}\tM_{y,d}\tV_{z,d}",
                   postZ ? "\tM_{z,d}\tV_{y,d}" : "", "\tPoložaj\t~h_{max}"}));
    } else if (continuous) {
        AddTX(Cat({"Proračunske vrijednosti kombinacija (", pitched ? "q_{d,z}, q_{d,y}" : "q_{d}",
                   " u kN/m, N_{d} u kN, M_{y,d}", pitched ? ", M_{z,d}" : "",
                   " u kNm, V_{z,d}", pitched ? ", V_{y,d}" : "",
                   " u kN) za raspored i položaj najveće iskoristivosti kombinacije:"}));
        AddRW(Cat({"K\tDjelovanja\tk_{mod}\t", pitched ? "q_{d,z}\tq_{d,y}" : "q_{d}",
                   "\tN_{d}\tM_{y,d}\tV_{z,d}", pitched ? "\tM_{z,d}\tV_{y,d}" : "",
                   "\tRaspored\tPoložaj\t~h_{max}"}));
    } else if (pitched) {
        AddTX("Proračunske vrijednosti kombinacija (q_{d,z}, q_{d,y} u kN/m, N_{d} u kN, M_{y,d}, "
              "M_{z,d} u kNm, V_{z,d}, V_{y,d} u kN):");
        AddRW("K\tDjelovanja\tk_{mod}\tq_{d,z}\tq_{d,y}\tN_{d}\tM_{y,d}\tV_{z,d}\tM_{z,d}\t"
              "V_{y,d}\t~h_{max}");
    } else {
        AddTX("Proračunske vrijednosti kombinacija (q_{d} u kN/m, N_{d} u kN, M_{y,d} u kNm, "
              "V_{z,d} u kN):");
        AddRW("K\tDjelovanja\tk_{mod}\tq_{d}\tN_{d}\tM_{y,d}\tV_{z,d}\t~h_{max}");
    }
    // One loop serves all four headers. The optional parts qy, mz and where are empty or start
    // with their own tab, so a missing column leaves no blank cell.
    for (std::size_t i = 0; i < R.Combinations.size(); ++i) {
        const TCombination& C = R.Combinations[i];
        const std::string k = "K" + std::to_string(i + 1);
        const std::string qy = pitched ? Cat({"\t", FixStr(C.Qdy, 2)}) : std::string();
        const std::string mz = pitched || postZ
                                   ? Cat({"\t", FixStr(C.Mzd, 2), "\t", FixStr(C.Vyd, 2)})
                                   : std::string();
        // The post puts position and x into one cell, the continuous beam writes placement and
        // position as two, and the simple cases add nothing.
        const std::string where =
            post         ? Cat({"\t", PositionName(model, C.Position), ", x = ", FixStr(C.X, 2), " m"})
            : continuous ? Cat({"\t", PlacementText(model, C.Placement), "\t",
                                PositionName(model, C.Position)})
                         : std::string();
        // The governing row carries a star, which the sentence after the table refers to, and is
        // set between the same marks as in the table of positions.
        AddRW(Cat({(i == R.Governing ? Cat({"@", k, " *@"}) : k), "\t", CombinationName(L, C), "\t",
                   FixStr(C.KMod, 2), "\t", FixStr(C.Qd, 2), qy, "\t", FixStr(C.Nd, 2), "\t",
                   FixStr(C.Myd, 2), "\t", FixStr(C.Vzd, 2), mz, where, "\t",
                   FixStr(C.EtaMax, 3)}));
    }
    for (std::size_t i = 0; i < R.Combinations.size(); ++i) {
        const TCombination& C = R.Combinations[i];
        // Only a net upward load gets the sentence about the compressed lower edge. It follows in
        // a second pass, so the table is not broken up by text.
        if (!(C.Qd < 0)) continue;
        AddTX(Cat({"Kombinacija K", std::to_string(i + 1),
                   " djeluje prema gore (q_{d} = ", FixStr(C.Qd, 2),
                   " kN/m < 0): M_{y,d} i V_{z,d} su negativni i tlačen je "
                   "donji rub grede",
                   (In.CheckLTB ? Cat({"; bočno-torzijsko izvijanje s efektivnom duljinom donjeg "
                                       "ruba l_{ef} = ",
                                       FixStr(L.LefUplift, 2), " m."})
                                : std::string("."))}));
    }
    const TCombination& G = R.Combinations.at(R.Governing);
    AddTX(Cat({"* Mjerodavna je kombinacija K", std::to_string(R.Governing + 1),
               " s najvećom iskoristivošću ~h_{max} = ", FixStr(G.EtaMax, 3), " (trajanje ",
               DurationText(G.Duration), ", k_{mod} = ", FixStr(G.KMod, 2),
               "); za nju su napisani ulazni podaci i kontrole nosivosti."}));
    // A simple beam is fully described by its table row. Other systems also need the position, the
    // reactions and a figure.
    if (!SimpleBeam(L)) {
        WriteGoverningCase(P, model);
        AddPI(FigSystem);
    }
    // A post's supports hold it across: its loads go down its length.
    // A post's reactions are its axial forces at its foot.
    WriteReactionsTable(In);
}

// Writes the method first, then the deflections with their sums, the precamber and the three
// checks. With several spans or model loads the numbers belong to the decisive points in D.Checks;
// otherwise D itself is the one point.
void WriteDeflectionSection(const TCalcPass& P) {
    const TTimberInput& In = P.In;
    const TLoadsInput& L = In.Loads;
    const TTimberRes& R = P.Res;
    const TDeflection& D = R.Loads.Deflection;
    AddH2(
        SectionHeading(In, TReportSection::Deflection, "Granično stanje uporabljivosti: progibi"));
    const bool model = ModelLoads(L);
    // Model loads count as continuous here even on a cantilever, so the sums are written for the
    // point of each check and not from the closed formulas.
    const bool cantilever = L.System == SystemCantilever,
               continuous = L.System == SystemContinuous || model;
    if (model) {
        AddTX("Progibi od karakterističnog opterećenja, od savijanja i posmika (HRN EN 1995-1-1, "
              "2.2.3 i 7.2), uzduž svakog polja i prepusta. Promjenjiva djelovanja raspoređena su "
              "kao za granično stanje nosivosti; za svaku kontrolu mjerodavno je polje ili prepust s "
              "najvećom iskoristivošću, s najnepovoljnijim rasporedom i točkom najvećeg progiba po "
              "iznosu (tražena na 0,1 % duljine); granične vrijednosti prepusta i konzole računaju "
              "se s dvostrukom duljinom:");
    } else if (continuous) {
        AddTX("Progibi kontinuirane grede u svakom polju od jednoliko raspodijeljenog "
              "karakterističnog opterećenja, od savijanja i posmika (HRN EN 1995-1-1, 2.2.3 i "
              "7.2). Promjenjiva djelovanja raspoređena su kao za granično stanje nosivosti; za "
              "svaku kontrolu mjerodavno je polje s najvećom iskoristivošću, s najnepovoljnijim "
              "rasporedom i točkom najvećeg progiba u polju (tražena na 0,1 % raspona):");
    } else if (cantilever) {
        AddTX(Cat({"Progib slobodnog kraja konzole (L = ", FixStr(L.Span, 2),
                   " m) od jednoliko raspodijeljenog karakterističnog opterećenja, od savijanja i "
                   "posmika (HRN EN 1995-1-1, 2.2.3 i 7.2); granične vrijednosti konzole računaju "
                   "se s dvostrukom duljinom konzole (2 ~x L):"}));
    } else if (L.System == SystemPost) {
        AddTX(Cat({"Progib u sredini visine stupa (L = ", FixStr(L.Span, 2),
                   " m) od karakterističnog opterećenja vjetrom, jednoliko po visini, od "
                   "savijanja i posmika, kao za slobodno oslonjenu gredu (HRN EN 1995-1-1, 2.2.3 "
                   "i 7.2); uzdužne sile i ekscentricitet ne ulaze u progib:"}));
        AddPI(FigDeflection);
    } else {
        AddTX(Cat({"Progib u sredini raspona slobodno oslonjene grede (L = ", FixStr(L.Span, 2),
                   " m) od jednoliko raspodijeljenog karakterističnog opterećenja, od savijanja i "
                   "posmika (HRN EN 1995-1-1, 2.2.3 i 7.2):"}));
        AddPI(FigDeflection);
    }
    // Lengths go in millimetres into the formulas below, to match the units of E and I.
    const std::string span = FixStr(L.Span * 1000, 0), e = FixStr(In.Material.E0Mean, 0),
                      g = FixStr(D.GMean, 2);
    if (D.Biaxial)
        AddTX("Na kosom krovu progib se računa u smjeru osi z (komponente q_{z}, I_{y}) i u "
              "smjeru osi y (komponente q_{y}, I_{z}); mjerodavna je rezultanta "
              "w = ~r(w_{z}^{2} + w_{y}^{2}).");
    // Glulam's shear modulus is one value for every class (HRN EN 14080).
    const std::string gMean =
        In.Material.Glulam
            ? Cat({"G_{mean} = G_{g,mean} = ", g, " N/mm^{2} (HRN EN 14080)"})
            : Cat({"G_{mean} = E_{0,mean} / ", ShortNumber(MemberValues().GMeanRatio), " = ", g,
                   " N/mm^{2}"});
    AddFX(Cat({"E_{0,mean} = ", e, " N/mm^{2};    ", gMean, ";    I_{y} = ", NumStr(R.Iy),
               " mm^{4};    ",
               D.Biaxial ? Cat({"I_{z} = ", NumStr(R.Iz), " mm^{4};    "}) : std::string(),
               "A = ", NumStr(R.A), " mm^{2}"}));
    if (model) {
        // Bending is found with a unit load at x. The shear part depends on how far the moment
        // departs from the straight line between the supports, since that line bends the member
        // without shear deflection relative to them.
        AddFX("w(x) = w_{M}(x) + w_{V}(x) = ~i M(s) ~x m(s) ds / (E_{0,mean} ~x I_{y}) + 1,2 ~x "
              "(M(x) - M_{ref}(x)) / (G_{mean} ~x A)");
        AddTX("m(s): moment od jedinične sile u točki x; M_{ref}: pravac između momenata na "
              "ležajevima polja, na prepustu i konzoli moment na ležaju.");
    } else if (continuous) {
        // The bracket subtracts the straight line between the support moments, so shear adds
        // nothing at either support of the span.
        AddFX("w(x) = w_{M}(x) + 1,2 ~x (M(x) - M_{l} ~x (1 - x / L) - M_{d} ~x x / L) / "
              "(G_{mean} ~x A)");
        AddFX("w_{M}(x) = q ~x x ~x (L^{3} - 2 ~x L ~x x^{2} + x^{3}) / (24 ~x E_{0,mean} ~x I_{y}) "
              "+ L^{2} / (6 ~x E_{0,mean} ~x I_{y}) ~x (M_{l} ~x (2 ~x u - 3 ~x u^{2} + u^{3}) + "
              "M_{d} ~x (u - u^{3})),   u = x / L");
        AddTX("M_{l}, M_{d}: momenti na lijevom i desnom ležaju polja od istog opterećenja; q "
              "samo u opterećenom polju.");
    } else if (cantilever) {
        AddFX("w_{inst} = q ~x L^{4} / (8 ~x E_{0,mean} ~x I_{y}) + 1,2 ~x q ~x L^{2} / "
              "(2 ~x G_{mean} ~x A)");
    } else {
        // With q 1 kN/m, L 4000 mm, E 11000, a 100 x 200 section and G 690 the bending part is
        // 4.55 mm and the shear part 0.17 mm. The factor 1,2 is the shear coefficient of a
        // rectangular section.
        AddFX("w_{inst} = 5 ~x q ~x L^{4} / (384 ~x E_{0,mean} ~x I_{y}) + 1,2 ~x q ~x L^{2} / "
              "(8 ~x G_{mean} ~x A)");
    }
    // One line per action and direction: "w_{inst,G} = 5 × q × L⁴ / (384 × E × I) + … mm".
    const auto actionLine = [&](int a, const char* Axis, double Line, double I, double WB,
                                double WS, double W) {
        // A load in kN/m is numerically the same in N/mm, so it stands in the formula without a
        // conversion factor.
        const std::string q = FixStr(Line, 2);
        // Axis + 1 skips the comma of ",z" or ",y" and leaves the bare letter for the component's
        // symbol. Without an axis the action's own symbol is used.
        const std::string label = *Axis == '\0' ? Cat({LoadSymbol(L, a), " = ", q})
                                                : Cat({"q_{", Axis + 1, "} = ", q});
        AddFX(Cat({WName(L, a, Axis),
                   cantilever ? " = " : " = 5 ~x ",
                   q,
                   " ~x ",
                   span,
                   cantilever ? "^{4} / (8 ~x " : "^{4} / (384 ~x ",
                   e,
                   " ~x ",
                   NumStrP(I),
                   ") + 1,2 ~x ",
                   q,
                   " ~x ",
                   span,
                   cantilever ? "^{2} / (2 ~x " : "^{2} / (8 ~x ",
                   g,
                   " ~x ",
                   NumStrP(R.A),
                   ") = ",
                   FixStr(WB, 2),
                   " + ",
                   FixStr(WS, 2),
                   " = ",
                   FixStr(W, 2),
                   " mm   (",
                   label,
                   " kN/m)"}));
    };
    // The loop does not run at all for continuous and model beams, whose deflections are written
    // at the points of their checks further down.
    for (int a = 0; a < ActionCount && !continuous; ++a) {
        if (!DeflectionAction(L, a)) continue;
        const std::size_t k = Index(a);
        // A post bends under the wind alone.
        if (L.System == SystemPost && L.Actions[k].Line == 0) continue;
        const double line = L.Actions[k].Line;
        const TLoadSplit split = LoadSplit(L, a);
        // Each direction has its own component of the load and its own moment of inertia: z bends
        // with I_y, y with I_z.
        actionLine(a, D.Biaxial ? ",z" : "", line * split.Z, R.Iy, D.WBending[k], D.WShear[k],
                   D.WAction[k]);
        if (D.Biaxial && split.Y != 0)
            actionLine(a, ",y", line * split.Y, R.Iz, D.WBendingY[k], D.WShearY[k], D.WActionY[k]);
    }
    if (WindSuction(L))
        AddTX("Sisanje vjetra (w_{k} < 0) smanjuje progib i u progibima se izostavlja.");
    AddTX(Cat({"Faktor deformacije za razred uporabe ", std::to_string(In.ServiceClass),
               " (tablica 3.2): k_{def} = ", FixStr(D.KDef, 2)}));
    AddTX("Karakteristična kombinacija, svako promjenjivo djelovanje redom kao prevladavajuće "
          "Q_{1} (zbroj po ostalim promjenjivim djelovanjima Q_{i}):");
    AddFX("w_{inst} = w_{inst,G} + w_{inst,Q1} + ~y_{0,i} ~x w_{inst,Qi}");
    // The factors here are those that WriteLeadSums fills with numbers, so a change to one must be
    // made in the other.
    AddFX("w_{fin} = w_{inst,G} ~x (1 + k_{def}) + w_{inst,Q1} ~x (1 + ~y_{2,1} ~x k_{def}) + "
          "w_{inst,Qi} ~x (~y_{0,i} + ~y_{2,i} ~x k_{def})");
    if (!continuous) {
        WriteLeadBlock(L, D);
    } else {
        const TBeamModel beam = InputBeam(L);
        // The entries of D.Checks stand in the order of the three checks: 0 is w_inst and 2 is
        // w_fin. The same point 2 also serves w_net,fin.
        const TDeflection& inst = D.Checks.at(0);
        const TDeflection& fin = D.Checks.at(2);
        // When span, placement and x agree exactly, both checks share one point and one block of
        // sums is written with a joint heading.
        const bool same = inst.Span == fin.Span && inst.Placement == fin.Placement && inst.X == fin.X;
        // The two writers have the same signature, so one function pointer selects the wording for
        // both calls below.
        const auto point = model ? WriteModelPoint : WriteContinuousPoint;
        point(L, beam, inst, same ? "w_{inst} i w_{fin}" : "w_{inst}");
        if (!same) point(L, beam, fin, "w_{net,fin} i w_{fin}");
    }
    if (L.Precamber != 0) {
        AddTX(Cat({"Nadvišenje w_{c} = ", FixStr(L.Precamber, 2), " mm (izraz 7.2):"}));
        // The precamber is subtracted from the final deflection: 8.00 mm less 5.00 mm leaves 3.00
        // mm net.
        AddFX(Cat({"w_{net,fin} = w_{fin} - w_{c} = ", FixStr(D.WFin, 2), " - ",
                   FixStr(L.Precamber, 2), " = ", FixStr(D.WNetFin, 2), " mm"}));
        // A negative net value means that the member still lies above the line of its supports,
        // which the text explains because the check then shows a utilisation of 0.
        if (D.WNetFin < 0)
            AddTX("Nadvišenje je veće od konačnog progiba: element ostaje iznad pravca ležajeva, "
                  "uvjet za w_{net,fin} je ispunjen (~h = 0).");
    } else {
        AddTX(Cat({"Bez nadvišenja: w_{net,fin} = w_{fin} = ", FixStr(D.WNetFin, 2), " mm."}));
    }

    // The point supplies the limit length. With several spans it must be that of the check itself,
    // as the span whose length counts can differ between w_inst and w_fin.
    const TDeflection& instPoint = continuous ? D.Checks.at(0) : D;
    const TDeflection& finPoint = continuous ? D.Checks.at(2) : D;
    WriteDeflectionCheck(DeflectionCheck(P, 1), " Trenutni progib w_{inst} (7.2)", "w_{inst}",
                         D.WInst, L.WInstLimit, D.WInstLim, LimitLength(L, instPoint));
    // The net deflection uses the point of w_fin, since the precamber shifts the value but selects
    // no other point in this report.
    WriteDeflectionCheck(DeflectionCheck(P, 2), " Konačni neto progib w_{net,fin} (7.2)",
                         "w_{net,fin}", D.WNetFin, L.WNetFinLimit, D.WNetFinLim,
                         LimitLength(L, finPoint));
    WriteDeflectionCheck(DeflectionCheck(P, 3), " Konačni progib w_{fin} (7.2)", "w_{fin}", D.WFin,
                         L.WFinLimit, D.WFinLim, LimitLength(L, finPoint));
}
