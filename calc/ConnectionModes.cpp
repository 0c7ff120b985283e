// The Johansen expressions 8.6, 8.7 and 8.9 to 8.13 of HRN EN 1995-1-1,
// each a function of its own over the same arguments.
#include "calc/ConnectionModes.h"

#include <cmath>

#include "calc/ReportFrame.h"
#include "markup/ReportLines.h"

namespace {

std::string V(double X) { return NumStrP(X); }        // a computed value
std::string N(double X) { return FixStr(X, 0); }      // a force in N
std::string L(double X) { return ShortNumber(X); }    // a typed size
std::string B(double X) { return FixStr(X, 3); }      // β

// The pieces are views of strings made in the caller's argument list, which live only until the
// call ends, so the text is joined into S at once. A null S skips the join, yet the pieces are
// still formatted.
void Put(std::string* S, std::initializer_list<std::string_view> Pieces) {
    if (S) *S = Cat(Pieces);
}

// f_h · t · d with a factor (1 or 0,5), for the modes of embedment alone.
double Embed(double Factor, double Fh, double T, double D, const char* FactorText, std::string* S) {
    // N/mm² · mm · mm gives N. FactorText must spell the same number as Factor, since nothing ties
    // the printed factor to the computed one.
    const double f = Factor * Fh * T * D;
    Put(S, {FactorText, V(Fh), " ~x ", L(T), " ~x ", L(D), " = ", N(f), " N"});
    return f;
}

// Timber–timber, single shear (8.6).
double ModeA(const TModeArgs& A, std::string* S) { return Embed(1, A.Fh1, A.T1, A.D, "", S); }
double ModeB(const TModeArgs& A, std::string* S) { return Embed(1, A.Fh2, A.T2, A.D, "", S); }
// The only mode with t_2/t_1, so T1 must be above zero. For equal timbers β = 1 and r = 1, and the
// bracket becomes √8 − 2 = 0,828, halved by 1 + β: 0,414 · f_h · t · d. With f_h = 25,256, t = 60
// and d = 12 that is about 7532 N against 18184 N for mode a.
double ModeC(const TModeArgs& A, std::string* S) {
    const double b = A.Beta, r = A.T2 / A.T1;
    const double f = A.Fh1 * A.T1 * A.D / (1 + b) *
                     (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r) - b * (1 + r));
    Put(S, {V(A.Fh1), " ~x ", L(A.T1), " ~x ", L(A.D), " / (1 + ", B(b), ") ~x [~r(", B(b), " + 2 ~x ",
            B(b), "^{2} ~x (1 + ", B(r), " + ", B(r), "^{2}) + ", B(b), "^{3} ~x ", B(r), "^{2}) - ",
            B(b), " ~x (1 + ", B(r), ")] = ", N(f), " N"});
    return f;
}
// 1,05 · f_h,1 · t · d / (2 + β) · [√(2β(1+β) + 4β(2+β)·M/(f_h,1·d·t²)) − β]: (d) of 8.6, (j) of 8.7.
double SideYield(const TModeArgs& A, std::string* S) {
    // T1 is the member in which the fastener stays straight, so single and double shear can share
    // this function. With β = 1, M = 76745 Nmm, f_h = 25,256, t = 60 and d = 12 the root is √4,844
    // and the result about 7643 N.
    const double b = A.Beta, t = A.T1;
    const double f = 1.05 * A.Fh1 * t * A.D / (2 + b) *
                     (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * A.My / (A.Fh1 * A.D * t * t)) - b);
    Put(S, {"1,05 ~x ", V(A.Fh1), " ~x ", L(t), " ~x ", L(A.D), " / (2 + ", B(b), ") ~x [~r(2 ~x ", B(b),
            " ~x (1 + ", B(b), ") + 4 ~x ", B(b), " ~x (2 + ", B(b), ") ~x ", V(A.My), " / (", V(A.Fh1),
            " ~x ", L(A.D), " ~x ", L(t), "^{2})) - ", B(b), "] = ", N(f), " N"});
    return f;
}
// The mirror of SideYield for the second timber: t_2 replaces t_1 and β moves to other places. Fh1
// stays in the formula on purpose, as the strength of timber 2 enters through β alone. For two
// equal timbers both functions give the same force.
double ModeE(const TModeArgs& A, std::string* S) {
    const double b = A.Beta, t = A.T2;
    const double f = 1.05 * A.Fh1 * t * A.D / (1 + 2 * b) *
                     (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * A.My / (A.Fh1 * A.D * t * t)) - b);
    Put(S, {"1,05 ~x ", V(A.Fh1), " ~x ", L(t), " ~x ", L(A.D), " / (1 + 2 ~x ", B(b), ") ~x [~r(2 ~x ",
            B(b), "^{2} ~x (1 + ", B(b), ") + 4 ~x ", B(b), " ~x (1 + 2 ~x ", B(b), ") ~x ", V(A.My),
            " / (", V(A.Fh1), " ~x ", L(A.D), " ~x ", L(t), "^{2})) - ", B(b), "] = ", N(f), " N"});
    return f;
}
// 1,15 · √(2β/(1+β)) · √(2·M·f_h,1·d): (f) of 8.6, (k) of 8.7.
double BothYield(const TModeArgs& A, std::string* S) {
    // No thickness enters, so thicker timber cannot raise this mode. At β = 1 the first root is 1
    // and the result equals ThinYield.
    const double b = A.Beta;
    const double f = 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * A.My * A.Fh1 * A.D);
    Put(S, {"1,15 ~x ~r(2 ~x ", B(b), " / (1 + ", B(b), ")) ~x ~r(2 ~x ", V(A.My), " ~x ", V(A.Fh1), " ~x ",
            L(A.D), ") = ", N(f), " N"});
    return f;
}

// Timber–timber, double shear (8.7).
double ModeG(const TModeArgs& A, std::string* S) { return Embed(1, A.Fh1, A.T1, A.D, "", S); }
// Both shear planes load the middle timber, so each plane gets half of its thickness: 60 mm counts
// as 30 mm.
double ModeH(const TModeArgs& A, std::string* S) { return Embed(0.5, A.Fh2, A.T2, A.D, "0,5 ~x ", S); }

// Steel–timber: the timber's values are Fh1 and T1 for every joint.
double ThinA(const TModeArgs& A, std::string* S) { return Embed(0.4, A.Fh1, A.T1, A.D, "0,4 ~x ", S); }
double ThinYield(const TModeArgs& A, std::string* S) {
    const double f = 1.15 * std::sqrt(2 * A.My * A.Fh1 * A.D);
    Put(S, {"1,15 ~x ~r(2 ~x ", V(A.My), " ~x ", V(A.Fh1), " ~x ", L(A.D), ") = ", N(f), " N"});
    return f;
}
// Even with a very small yield moment the bracket stays at or above √2 − 1 = 0,414; a larger
// moment or a thinner timber raises it.
double ThickOneHinge(const TModeArgs& A, std::string* S) {
    const double t = A.T1;
    const double f = A.Fh1 * t * A.D * (std::sqrt(2 + 4 * A.My / (A.Fh1 * A.D * t * t)) - 1);
    Put(S, {V(A.Fh1), " ~x ", L(t), " ~x ", L(A.D), " ~x [~r(2 + 4 ~x ", V(A.My), " / (", V(A.Fh1), " ~x ",
            L(A.D), " ~x ", L(t), "^{2})) - 1] = ", N(f), " N"});
    return f;
}
// Exactly √2 times ThinYield, since 2,3 = 2 · 1,15: the thick plate clamps the fastener and a
// second hinge forms.
double ThickYield(const TModeArgs& A, std::string* S) {
    const double f = 2.3 * std::sqrt(A.My * A.Fh1 * A.D);
    Put(S, {"2,3 ~x ~r(", V(A.My), " ~x ", V(A.Fh1), " ~x ", L(A.D), ") = ", N(f), " N"});
    return f;
}
double SteelEmbed(const TModeArgs& A, std::string* S) { return Embed(1, A.Fh1, A.T1, A.D, "", S); }
// Reads T1 although the printed formula says t_{2}, because the single timber of a steel joint is
// timber 1 of the input.
double OuterEmbed(const TModeArgs& A, std::string* S) { return Embed(0.5, A.Fh1, A.T1, A.D, "0,5 ~x ", S); }

// clang-format off
constexpr TModeRow TimberSingleModes[] = {
    {'a', "8.6", false, "f_{h,1,k} ~x t_{1} ~x d", ModeA},
    {'b', "8.6", false, "f_{h,2,k} ~x t_{2} ~x d", ModeB},
    {'c', "8.6", true, "f_{h,1,k} ~x t_{1} ~x d / (1 + ~b) ~x [~r(~b + 2~b^{2} ~x (1 + t_{2}/t_{1} + (t_{2}/t_{1})^{2}) + ~b^{3} ~x (t_{2}/t_{1})^{2}) - ~b ~x (1 + t_{2}/t_{1})]", ModeC},
    {'d', "8.6", true, "1,05 ~x f_{h,1,k} ~x t_{1} ~x d / (2 + ~b) ~x [~r(2~b ~x (1 + ~b) + 4~b ~x (2 + ~b) ~x M_{y,Rk} / (f_{h,1,k} ~x d ~x t_{1}^{2})) - ~b]", SideYield},
    {'e', "8.6", true, "1,05 ~x f_{h,1,k} ~x t_{2} ~x d / (1 + 2~b) ~x [~r(2~b^{2} ~x (1 + ~b) + 4~b ~x (1 + 2~b) ~x M_{y,Rk} / (f_{h,1,k} ~x d ~x t_{2}^{2})) - ~b]", ModeE},
    {'f', "8.6", true, "1,15 ~x ~r(2~b / (1 + ~b)) ~x ~r(2 ~x M_{y,Rk} ~x f_{h,1,k} ~x d)", BothYield},
};
// Row order matters in each of these tables: EvaluateModes keeps the first row on a tie, and the
// report pairs rows with stored modes by index.
constexpr TModeRow TimberDoubleModes[] = {
    {'g', "8.7", false, "f_{h,1,k} ~x t_{1} ~x d", ModeG},
    {'h', "8.7", false, "0,5 ~x f_{h,2,k} ~x t_{2} ~x d", ModeH},
    {'j', "8.7", true, "1,05 ~x f_{h,1,k} ~x t_{1} ~x d / (2 + ~b) ~x [~r(2~b ~x (1 + ~b) + 4~b ~x (2 + ~b) ~x M_{y,Rk} / (f_{h,1,k} ~x d ~x t_{1}^{2})) - ~b]", SideYield},
    {'k', "8.7", true, "1,15 ~x ~r(2~b / (1 + ~b)) ~x ~r(2 ~x M_{y,Rk} ~x f_{h,1,k} ~x d)", BothYield},
};
// Thin and thick sets are kept apart because a plate between them needs both evaluated before
// interpolation.
constexpr TModeRow SteelSingleThin[] = {
    {'a', "8.9", false, "0,4 ~x f_{h,k} ~x t_{1} ~x d", ThinA},
    {'b', "8.9", true, "1,15 ~x ~r(2 ~x M_{y,Rk} ~x f_{h,k} ~x d)", ThinYield},
};
constexpr TModeRow SteelSingleThick[] = {
    {'c', "8.10", true, "f_{h,k} ~x t_{1} ~x d ~x [~r(2 + 4 ~x M_{y,Rk} / (f_{h,k} ~x d ~x t_{1}^{2})) - 1]", ThickOneHinge},
    {'d', "8.10", true, "2,3 ~x ~r(M_{y,Rk} ~x f_{h,k} ~x d)", ThickYield},
    {'e', "8.10", false, "f_{h,k} ~x t_{1} ~x d", SteelEmbed},
};
// The same three functions as SteelSingleThick, in another order and under other letters.
constexpr TModeRow SteelInnerModes[] = {
    {'f', "8.11", false, "f_{h,1,k} ~x t_{1} ~x d", SteelEmbed},
    {'g', "8.11", true, "f_{h,1,k} ~x t_{1} ~x d ~x [~r(2 + 4 ~x M_{y,Rk} / (f_{h,1,k} ~x d ~x t_{1}^{2})) - 1]", ThickOneHinge},
    {'h', "8.11", true, "2,3 ~x ~r(M_{y,Rk} ~x f_{h,1,k} ~x d)", ThickYield},
};
// The formulas name t_{2} and f_{h,2,k} after the standard's middle member, while the functions
// take Fh1 and T1.
constexpr TModeRow SteelOuterThin[] = {
    {'j', "8.12", false, "0,5 ~x f_{h,2,k} ~x t_{2} ~x d", OuterEmbed},
    {'k', "8.12", true, "1,15 ~x ~r(2 ~x M_{y,Rk} ~x f_{h,2,k} ~x d)", ThinYield},
};
// Embedment is the same as in the thin set and only the yield row grows, so plate thickness
// changes the capacity only where yielding governs.
constexpr TModeRow SteelOuterThick[] = {
    {'l', "8.13", false, "0,5 ~x f_{h,2,k} ~x t_{2} ~x d", OuterEmbed},
    {'m', "8.13", true, "2,3 ~x ~r(M_{y,Rk} ~x f_{h,2,k} ~x d)", ThickYield},
};
// clang-format on

} // namespace

// Res must already hold the embedment strengths, D, MyRk and Beta; EvaluateConnection fills them
// before it calls this, and the report reads them afterwards.
TModeArgs ModeArgs(const TConnectionInput& In, const TConnectionRes& Res) {
    const bool two = HasTimber2(In.Joint);
    TModeArgs a;
    a.Fh1 = Res.Emb1.Fh;
    // A steel joint has no Emb2, so timber 1 stands in here and for T2. No steel row reads Fh2, T2
    // or Beta.
    a.Fh2 = two ? Res.Emb2.Fh : Res.Emb1.Fh;
    a.T1 = In.Timber1.T;
    a.T2 = two ? In.Timber2.T : In.Timber1.T;
    a.D = Res.D;
    a.My = Res.MyRk;
    a.Beta = Res.Beta;
    return a;
}

// The spans view static tables, so they stay valid after the call. A plate between thin and thick
// has no set of its own: the caller asks twice, as Between itself would return the thick rows.
std::span<const TModeRow> JointModes(TJoint Joint, TPlate Plate) {
    switch (Joint) {
    case TJoint::TimberSingle: return TimberSingleModes;
    case TJoint::TimberDouble: return TimberDoubleModes;
    // The two arrays have different lengths and thus different types, so both branches need the
    // explicit span.
    case TJoint::SteelSingle: return Plate == TPlate::Thin ? std::span<const TModeRow>(SteelSingleThin)
                                                           : std::span<const TModeRow>(SteelSingleThick);
    case TJoint::SteelDoubleInner: return SteelInnerModes;
    case TJoint::SteelDoubleOuter: return Plate == TPlate::Thin ? std::span<const TModeRow>(SteelOuterThin)
                                                                : std::span<const TModeRow>(SteelOuterThick);
    }
    // Reached only by a value outside the enum; a filled table keeps callers that take front()
    // valid.
    return TimberSingleModes;
}
