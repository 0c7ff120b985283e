// The rules of a connection's input, as one table of numeric limits plus the
// rules that tie keys together.
#include "input/ConnectionRules.h"

#include <cmath>

#include "calc/Error.h"

namespace {

// Throws with the key's message, so the checks in this code run in order and the first broken rule
// ends the validation: the caller gets one EError, not a list of faults.
[[noreturn]] void FailKey(const std::string& Key, const std::string& What) {
    throw EError(ConnectionKeyText(Key, What));
}

// A number of the input that must lie in its range; Strict: the lower end
// itself is refused.
struct TLimit {
    const char* Key;
    double TConnectionInput::*Value;
    double Lo, Hi;
    bool Strict;
    const char* What;
};

using In = TConnectionInput;
// clang-format off
constexpr TLimit Limits[] = {
    {"d",      &In::D,     0, 30,   true,  "promjer d mora biti veći od 0 i najviše 30 mm"},
    {"f_uk",   &In::Fuk,   0, 2000, true,  "vlačna čvrstoća f_u,k mora biti veća od 0 i najviše 2000 N/mm²"},
    {"f_axk",  &In::FaxRk, 0, 1e4,  false, "nosivost na izvlačenje F_ax,Rk ne smije biti negativna"},
    {"f_ved",  &In::FvEd,  0, 1e6,  false, "proračunska sila F_v,Ed ne smije biti negativna"},
    {"t_steel",&In::TSteel,0, 100,  false, "debljina lima t_steel mora biti između 0 i 100 mm"},
};
// clang-format on

bool Inside(double V, const TLimit& L) {
    if (!std::isfinite(V)) return false;
    // Both ends count unless Strict excludes the lower one: d = 0 is refused and d = 30 passes,
    // while F_ax,Rk = 0 passes as well.
    return (L.Strict ? V > L.Lo : V >= L.Lo) && V <= L.Hi;
}

// Key is the timber's own key and the field is appended to it, so a bad thickness of the second
// timber is reported as "timber2.t".
void CheckTimber(const std::string& Key, const TConnTimber& T) {
    if (!(std::isfinite(T.T) && T.T > 0 && T.T <= 1000))
        FailKey(Key + ".t", "debljina t mora biti veća od 0 i najviše 1000 mm");
    if (!(std::isfinite(T.RhoK) && T.RhoK >= 200 && T.RhoK <= 1000))
        FailKey(Key + ".rho_k", "gustoća ρ_k mora biti između 200 i 1000 kg/m³");
    if (!(std::isfinite(T.Alpha) && T.Alpha >= 0 && T.Alpha <= 90))
        FailKey(Key + ".alpha", "kut α između sile i vlakanaca mora biti od 0 do 90°");
}

struct TSpacingKey {
    const char* Key;
    double TConnectionInput::*Value;
};
constexpr TSpacingKey SpacingKeys[] = {{"a1", &In::A1},   {"a2", &In::A2},   {"a3t", &In::A3t},
                                       {"a3c", &In::A3c}, {"a4t", &In::A4t}, {"a4c", &In::A4c}};

} // namespace

std::string ConnectionKeyText(const std::string& Key, const std::string& What) {
    return "Ključ \"" + Key + "\": " + What;
}

void ValidateConnection(const TConnectionInput& In) {
    // The table runs first, so the rules below can rely on d being finite and within 0 < d ≤ 30
    // and on t_steel lying in 0…100.
    for (const TLimit& l : Limits)
        if (!Inside(In.*(l.Value), l)) FailKey(l.Key, l.What);
    if (In.Fastener == TFastener::Screw && !(std::isfinite(In.DEf) && In.DEf > 0 && In.DEf <= In.D))
        FailKey("d_ef", "djelotvorni promjer vijka d_ef mora biti veći od 0 i najviše d");
    CheckTimber("timber1", In.Timber1);
    if (HasTimber2(In.Joint)) CheckTimber("timber2", In.Timber2);
    // The table lets t_steel = 0 through because the joint decides: a steel joint needs a plate, a
    // timber joint must have exactly 0.
    if (SteelJoint(In.Joint) && !(In.TSteel > 0))
        FailKey("t_steel", "spoj čelik–drvo traži debljinu čeličnog lima t_steel veću od 0");
    if (!SteelJoint(In.Joint) && In.TSteel != 0)
        FailKey("t_steel", "spoj drvo–drvo nema čelični lim (t_steel mora biti 0 ili izostavljen)");
    if (In.N < 1 || In.N > 100) FailKey("n", "broj spajala u redu n mora biti od 1 do 100");
    if (In.Rows < 1 || In.Rows > 100) FailKey("rows", "broj redova mora biti od 1 do 100");
    for (const TSpacingKey& k : SpacingKeys) {
        const double v = In.*(k.Value);
        // With n = 1 no a1 is needed, and with rows = 1 no a2, so these may then be 0; a negative
        // or non-finite value is still refused. In:: finds the alias here although the parameter
        // In hides it elsewhere, because a name before :: is looked up only among types,
        // namespaces and templates.
        const bool unused = (k.Value == &In::A1 && In.N < 2) || (k.Value == &In::A2 && In.Rows < 2);
        if (!std::isfinite(v) || v < 0 || v > 10000 || (!unused && v == 0))
            FailKey(k.Key, "razmak ili udaljenost mora biti veća od 0 i najviše 10000 mm");
    }
    if (In.ServiceClass < 1 || In.ServiceClass > 3)
        FailKey("service_class", "razred uporabe mora biti 1, 2 ili 3");
    if (In.LoadDuration < 0 || In.LoadDuration > 4)
        FailKey("load_duration", "očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili trenutno");
}
