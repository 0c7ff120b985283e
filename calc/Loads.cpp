// The loads mode's rules: the combinations of expression 6.10 with their
// design actions and k_mod, ψ and the durations of the actions, and the
// deflections.
#include "calc/Loads.h"
#include "markup/ReportLines.h"

#include <cmath>

const std::array<const char*, ImposedCategoryCount> ImposedCategoryNames = {"A", "B", "C",
                                                                            "D", "E", "H"};
const std::array<const char*, ImposedCategoryCount> ImposedCategoryUses = {
    "stanovi", "uredi", "okupljanje", "trgovine", "skladišta", "krovovi"};

namespace {
// The sets of variable actions in the order of the combinations: by size, and
// Q before S before W within a size.
constexpr std::array<std::array<bool, ActionCount>, 7> VariableSets = {{
    {false, true, false, false},
    {false, false, true, false},
    {false, false, false, true},
    {false, true, true, false},
    {false, true, false, true},
    {false, false, true, true},
    {false, true, true, true},
}};

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// LoadDuration and ServiceClass are in range after validation; at() raises
// on anything else instead of reading outside the table.
double KModOf(int ServiceClass, int Duration) {
    return KModTable.at(Index(ServiceClass - 1)).at(Index(Duration));
}
} // namespace

bool Governs(double Candidate, double Best) {
    if (std::isnan(Best)) return false;
    return std::isnan(Candidate) || Candidate > Best;
}

TPsi ActionPsi(const TLoadsInput& Loads, int Action) {
    switch (Action) {
    case ActQ: return MemberValues().CategoryPsi.at(Index(Loads.QCategory));
    case ActS: return MemberValues().SnowPsi;
    case ActW: return MemberValues().WindPsi;
    default: return {1, 1, 1};
    }
}

int CategoryDuration(int Category) {
    if (Category == 4) return 1; // E: dugotrajno
    if (Category == 5) return 3; // H: kratkotrajno
    return 2;                    // A to D: srednjetrajno
}

double KDef(int ServiceClass) {
    return MemberValues().KDef.at(Index(ServiceClass - 1));
}

bool WindSuction(const TLoadsInput& Loads) { return Loads.Actions[ActW].Line < 0; }

bool ActionPresent(const TLoadsInput& Loads, int Action) {
    const TLoadAction& A = Loads.Actions[Index(Action)];
    if (Action == ActW && WindSuction(Loads)) return false;
    return Action == ActG || A.Line != 0 || A.Axial != 0;
}

bool MayCombine(const TLoadsInput& Loads, int A, int B) {
    return Loads.QCategory != RoofCategory || (A == ActQ) == (B == ActQ);
}

bool DeflectionAction(const TLoadsInput& Loads, int Action) {
    return Action == ActG || Loads.Actions[Index(Action)].Line > 0;
}

std::vector<TCombination> LoadCombinations(const TTimberInput& Input) {
    const TLoadsInput& L = Input.Loads;
    const double span = L.Span;
    std::vector<TCombination> out;
    // An action with factor 0 takes no part (it sets no k_mod); a combination
    // whose factors all equal an earlier one's is the same combination.
    auto add = [&](TCombination& C) {
        C.Duration = 0;
        C.Qd = C.Nd = 0;
        for (int a = 0; a < ActionCount; ++a) {
            C.Member[Index(a)] = C.Factor[Index(a)] != 0 || a == ActG;
            if (!C.Member[Index(a)]) continue;
            const TLoadAction& A = L.Actions[Index(a)];
            if (A.Duration > C.Duration) C.Duration = A.Duration;
            C.Qd += C.Factor[Index(a)] * A.Line;
            C.Nd += C.Factor[Index(a)] * A.Axial;
        }
        C.KMod = KModOf(Input.ServiceClass, C.Duration);
        C.Myd = C.Qd * span * span / 8;
        C.Vzd = C.Qd * span / 2;
        for (const TCombination& E : out)
            if (E.Factor == C.Factor) return;
        out.push_back(C);
    };

    TCombination g;
    g.Factor[ActG] = L.GammaG;
    add(g);
    for (const auto& set : VariableSets) {
        bool usable = true;
        for (int a = ActQ; a < ActionCount; ++a) {
            if (!set[Index(a)]) continue;
            if (!ActionPresent(L, a)) usable = false;
            for (int b = ActQ; b < ActionCount; ++b)
                if (set[Index(b)] && !MayCombine(L, a, b)) usable = false;
        }
        if (!usable) continue;
        for (int lead = ActQ; lead < ActionCount; ++lead) {
            if (!set[Index(lead)]) continue;
            TCombination C = g;
            C.Leading = lead;
            for (int a = ActQ; a < ActionCount; ++a)
                if (set[Index(a)])
                    C.Factor[Index(a)] = a == lead ? L.GammaQ : L.GammaQ * ActionPsi(L, a).Psi0;
            add(C);
        }
    }
    if (WindSuction(L)) {
        // Uplift: the permanent action is favourable (γ_G,inf), and so is every
        // other variable action, which is left out.
        TCombination C;
        C.Uplift = true;
        C.Leading = ActW;
        C.Factor[ActG] = L.GammaGInf;
        C.Factor[ActW] = L.GammaQ;
        add(C);
    }
    return out;
}

TDesignActions CombinationActions(const TCombination& C) {
    TDesignActions A;
    A.Nd = C.Nd;
    A.Myd = C.Myd;
    A.Vzd = C.Vzd;
    // The support reaction of the simple beam is its shear force at the end.
    A.Fc90Force = C.Vzd;
    A.KMod = C.KMod;
    A.LoadDuration = C.Duration;
    return A;
}

TDeflection Deflections(const TTimberInput& Input, double A, double Iy) {
    const TLoadsInput& L = Input.Loads;
    TDeflection D;
    const double E = Input.Material.E0Mean;
    const double span = L.Span * 1000; // mm
    D.GMean = E / MemberValues().GMeanRatio;
    D.KDef = KDef(Input.ServiceClass);
    for (int a = 0; a < ActionCount; ++a) {
        const double q = L.Actions[Index(a)].Line; // kN/m = N/mm
        // An action without line load bends nothing, also where a huge span's
        // powers overflow (0 · ∞ would be NaN).
        if (q == 0) continue;
        D.WBending[Index(a)] = 5 * q * std::pow(span, 4) / (384 * E * Iy);
        D.WShear[Index(a)] = 1.2 * q * span * span / (8 * D.GMean * A);
        D.WAction[Index(a)] = D.WBending[Index(a)] + D.WShear[Index(a)];
    }
    const double wG = D.WAction[ActG];
    D.WInst = wG;
    D.WFin = wG * (1 + D.KDef);
    bool first = true;
    for (int lead = ActQ; lead < ActionCount; ++lead) {
        if (!DeflectionAction(L, lead)) continue;
        double inst = wG + D.WAction[Index(lead)];
        double fin = wG * (1 + D.KDef) +
                     D.WAction[Index(lead)] * (1 + ActionPsi(L, lead).Psi2 * D.KDef);
        for (int a = ActQ; a < ActionCount; ++a) {
            if (a == lead || !DeflectionAction(L, a) || !MayCombine(L, a, lead)) continue;
            const TPsi psi = ActionPsi(L, a);
            inst += psi.Psi0 * D.WAction[Index(a)];
            fin += D.WAction[Index(a)] * (psi.Psi0 + psi.Psi2 * D.KDef);
        }
        D.WInstLead[Index(lead)] = inst;
        D.WFinLead[Index(lead)] = fin;
        if (first || Governs(inst, D.WInst)) {
            D.WInst = inst;
            D.InstLeading = lead;
        }
        if (first || Governs(fin, D.WFin)) {
            D.WFin = fin;
            D.FinLeading = lead;
        }
        first = false;
    }
    D.WNetFin = D.WFin; // no precamber
    D.WInstLim = span / L.WInstLimit;
    D.WNetFinLim = span / L.WNetFinLimit;
    D.WFinLim = span / L.WFinLimit;
    return D;
}

namespace {
// γ_G,inf with two decimals at least, as the tables give it: 1,00; 0,90; 0,925.
std::string UpliftFactorText(double GammaGInf) {
    const std::string s = ShortNumber(GammaGInf);
    const std::size_t sep = s.find(DecimalSeparator());
    return sep == std::string::npos || s.size() < sep + 3 ? FixStr(GammaGInf, 2) : s;
}
} // namespace

std::string CombinationName(const TCombination& C) {
    static constexpr std::array<const char*, ActionCount> Letters = {"G", "Q", "S", "W"};
    std::string s;
    for (int a = 0; a < ActionCount; ++a) {
        if (!C.Member[Index(a)]) continue;
        if (!s.empty()) s += " + ";
        s += C.Uplift && a == ActG ? UpliftFactorText(C.Factor[Index(a)])
                                   : ShortNumber(C.Factor[Index(a)]);
        s += "~x";
        s += Letters[Index(a)];
    }
    return s;
}
