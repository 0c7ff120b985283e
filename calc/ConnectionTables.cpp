// Tables 8.1, 8.2, 8.4 and 8.5 and the rope-effect limits of 8.2.2(2).
#include "calc/ConnectionTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "calc/ReportFrame.h"
#include "markup/ReportLines.h"

namespace {

// Turns a fastener's diameter, its angle to the grain, the density and pre-drilling into minimum
// spacings, and gives k_ef and the rope-effect share. SpacingRules hands out one of three constant
// tables whose rows join a symbol, a pointer to the typed input and a function for the minimum.
// That function picks coefficients and passes them to Linear, Times or AtLeast, which compute the
// value and write its formula text. Nothing is stored between calls, so they may come in any
// order.
double Rad(double Deg) { return Deg * std::numbers::pi / 180.0; }
double Cos(const TSpacingArgs& A) { return std::fabs(std::cos(Rad(A.Alpha))); }
double Sin(const TSpacingArgs& A) { return std::fabs(std::sin(Rad(A.Alpha))); }
std::string L(double X) { return ShortNumber(X); }
std::string F3(double X) { return FixStr(X, 3); }

// A null S skips the text, for callers that need the number alone; the pieces are still formatted
// before the call.
void Put(std::string* S, std::initializer_list<std::string_view> Pieces) {
    if (S) *S = Cat(Pieces);
}

// (c0 + c1·|trig α|)·d
double Linear(const TSpacingArgs& A, double C0, double C1, bool UseCos, std::string* S) {
    const double t = UseCos ? Cos(A) : Sin(A);
    // With 5, 5, d = 4 and α = 60° by cosine: (5 + 5 · 0,5) · 4 = 30 mm.
    const double v = (C0 + C1 * t) * A.D;
    const char* name = UseCos ? "|cos ~a|" : "sin ~a";
    Put(S, {"(", L(C0), " + ", L(C1), " ~x ", name, ") ~x d = (", L(C0), " + ", L(C1), " ~x ", F3(t),
            ") ~x ", L(A.D), " = ", NumStr(v), " mm"});
    return v;
}
double Times(const TSpacingArgs& A, double C, std::string* S) {
    const double v = C * A.D;
    Put(S, {L(C), " ~x d = ", L(C), " ~x ", L(A.D), " = ", NumStr(v), " mm"});
    return v;
}

// Table 8.2 (nails): three columns, ρ_k ≤ 420 and 420 < ρ_k ≤ 500 without
// pre-drilling, and pre-drilled. Above 500 the second column is taken.
enum TNailColumn { Light, Dense, Drilled };
// Pre-drilling is tested first, so the density has no say there. Exactly 420 is still Light.
TNailColumn Column(const TSpacingArgs& A) {
    if (A.Predrilled) return Drilled;
    return A.RhoK <= 420 ? Light : Dense;
}
bool Small(const TSpacingArgs& A) { return A.D < 5; }

double NailA1(const TSpacingArgs& A, std::string* S) {
    switch (Column(A)) {
    case Light: return Linear(A, 5, Small(A) ? 5 : 7, true, S);
    case Dense: return Linear(A, 7, 8, true, S);
    case Drilled: break;
    }
    return Linear(A, 4, 1, true, S);
}
double NailA2(const TSpacingArgs& A, std::string* S) {
    switch (Column(A)) {
    case Light: return Times(A, 5, S);
    case Dense: return Times(A, 7, S);
    case Drilled: break;
    }
    return Linear(A, 3, 1, false, S);
}
// At 90° the cosine term vanishes and each column comes down to its NailA3c value: 10d, 15d or 7d.
double NailA3t(const TSpacingArgs& A, std::string* S) {
    switch (Column(A)) {
    case Light: return Linear(A, 10, 5, true, S);
    case Dense: return Linear(A, 15, 5, true, S);
    case Drilled: break;
    }
    return Linear(A, 7, 5, true, S);
}
double NailA3c(const TSpacingArgs& A, std::string* S) {
    switch (Column(A)) {
    case Light: return Times(A, 10, S);
    case Dense: return Times(A, 15, S);
    case Drilled: break;
    }
    return Times(A, 7, S);
}
// Starts at α = 0 from the column's NailA4c value and grows with the sine: Light at 90° gives 28
// mm for d = 4.
double NailA4t(const TSpacingArgs& A, std::string* S) {
    switch (Column(A)) {
    case Light: return Linear(A, 5, Small(A) ? 2 : 5, false, S);
    case Dense: return Linear(A, 7, Small(A) ? 2 : 5, false, S);
    case Drilled: break;
    }
    return Linear(A, 3, Small(A) ? 2 : 4, false, S);
}
double NailA4c(const TSpacingArgs& A, std::string* S) {
    switch (Column(A)) {
    case Light: return Times(A, 5, S);
    case Dense: return Times(A, 7, S);
    case Drilled: break;
    }
    return Times(A, 3, S);
}

// max{Value; Floor} with both written out.
double AtLeast(double Value, const std::string& ValueText, double Floor, const std::string& FloorText,
               std::string* S) {
    // The texts come from the caller separately from the numbers, so an edit to one needs the same
    // edit to the other.
    const double v = std::max(Value, Floor);
    Put(S, {"max{", ValueText, "; ", FloorText, "} = ", NumStr(v), " mm"});
    return v;
}

double EndLoaded(const TSpacingArgs& A, std::string* S) { // a_3,t of tables 8.4 and 8.5
    return AtLeast(7 * A.D, Cat({"7 ~x ", L(A.D)}), 80, "80", S);
}
// Both terms scale with d, so the angle alone decides: 3d governs while sin α < 0,5, and 90° gives
// 4d.
double EdgeLoaded(const TSpacingArgs& A, std::string* S) { // a_4,t of tables 8.4 and 8.5
    const double s = Sin(A);
    return AtLeast((2 + 2 * s) * A.D, Cat({"(2 + 2 ~x ", F3(s), ") ~x ", L(A.D)}), 3 * A.D,
                   Cat({"3 ~x ", L(A.D)}), S);
}
double Edge3(const TSpacingArgs& A, std::string* S) { return Times(A, 3, S); }

// Table 8.4 (bolts). The unloaded end lies at 180° − α from the force, so
// the rows of 90° ≤ α < 150° and 150° ≤ α < 210° apply to α > 30° and α ≤ 30°.
double BoltA1(const TSpacingArgs& A, std::string* S) { return Linear(A, 4, 1, true, S); }
double BoltA2(const TSpacingArgs& A, std::string* S) { return Times(A, 4, S); }
double BoltA3c(const TSpacingArgs& A, std::string* S) {
    // The branches meet at 30°, where 1 + 6 · 0,5 = 4. The 4d floor takes over above 150°, where
    // the sine falls below 0,5.
    if (A.Alpha <= 30) return Times(A, 4, S);
    const double s = Sin(A);
    return AtLeast((1 + 6 * s) * A.D, Cat({"(1 + 6 ~x ", F3(s), ") ~x ", L(A.D)}), 4 * A.D,
                   Cat({"4 ~x ", L(A.D)}), S);
}

// Table 8.5 (dowels).
double DowelA1(const TSpacingArgs& A, std::string* S) { return Linear(A, 3, 2, true, S); }
double DowelA2(const TSpacingArgs& A, std::string* S) { return Times(A, 3, S); }
double DowelA3c(const TSpacingArgs& A, std::string* S) {
    if (A.Alpha <= 30) return Times(A, 3, S);
    // The same maximum as in EndLoaded, so both must change together. For d = 12 it is 84 mm, and
    // α = 90° returns it whole.
    const double a3t = std::max(7 * A.D, 80.0), s = Sin(A);
    return AtLeast(a3t * s, Cat({NumStr(a3t), " ~x ", F3(s)}), 3 * A.D, Cat({"3 ~x ", L(A.D)}), S);
}

using In = TConnectionInput;
// clang-format off
constexpr std::array<TSpacingRule, 6> NailTable = {{
    {"a_{1}", &In::A1, NailA1}, {"a_{2}", &In::A2, NailA2}, {"a_{3,t}", &In::A3t, NailA3t},
    {"a_{3,c}", &In::A3c, NailA3c}, {"a_{4,t}", &In::A4t, NailA4t}, {"a_{4,c}", &In::A4c, NailA4c}}};
constexpr std::array<TSpacingRule, 6> BoltTable = {{
    {"a_{1}", &In::A1, BoltA1}, {"a_{2}", &In::A2, BoltA2}, {"a_{3,t}", &In::A3t, EndLoaded},
    {"a_{3,c}", &In::A3c, BoltA3c}, {"a_{4,t}", &In::A4t, EdgeLoaded}, {"a_{4,c}", &In::A4c, Edge3}}};
constexpr std::array<TSpacingRule, 6> DowelTable = {{
    {"a_{1}", &In::A1, DowelA1}, {"a_{2}", &In::A2, DowelA2}, {"a_{3,t}", &In::A3t, EndLoaded},
    {"a_{3,c}", &In::A3c, DowelA3c}, {"a_{4,t}", &In::A4t, EdgeLoaded}, {"a_{4,c}", &In::A4c, Edge3}}};
// clang-format on

// Table 8.1: k_ef at a_1 = 4d, 7d, 10d and 14d.
constexpr std::array<std::array<double, 2>, 4> KEfTable = {{{4, 0.5}, {7, 0.7}, {10, 0.85}, {14, 1.0}}};

} // namespace

// NailRules is asked first and overrides the fastener type; whatever is left and is not a dowel
// gets the bolt table. The span views static constants, so it outlives the call.
std::span<const TSpacingRule> SpacingRules(const TConnectionInput& In) {
    if (NailRules(In)) return NailTable;
    if (In.Fastener == TFastener::Dowel) return DowelTable;
    return BoltTable;
}

// Must branch exactly as SpacingRules does, or the report cites a table the numbers did not come
// from.
const char* SpacingClause(const TConnectionInput& In) {
    if (NailRules(In)) return "8.3.1.2, tablica 8.2";
    if (In.Fastener == TFastener::Dowel) return "8.6, tablica 8.5";
    return "8.5.1.1, tablica 8.4";
}

double RopeShare(TFastener F) {
    switch (F) {
    case TFastener::Nail: return 0.15;
    case TFastener::Screw: return 1.0;
    case TFastener::Bolt: return 0.25;
    case TFastener::Dowel: break;
    }
    return 0.0;
}

// Linear between the rows, constant outside them: a ratio of 8,5 gives 0,7 + 0,15 · 1,5 / 3 =
// 0,775.
double KEfNails(double Ratio) {
    // The negated test also sends a NaN ratio to 0,5; otherwise it would fail every comparison in
    // the loop and come out as 1,0.
    if (!(Ratio > KEfTable.front()[0])) return KEfTable.front()[1];
    for (std::size_t i = 1; i < KEfTable.size(); ++i)
        if (Ratio <= KEfTable[i][0]) {
            const auto& lo = KEfTable[i - 1];
            const auto& hi = KEfTable[i];
            return lo[1] + (hi[1] - lo[1]) * (Ratio - lo[0]) / (hi[0] - lo[0]);
        }
    return KEfTable.back()[1];
}
