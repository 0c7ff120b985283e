// The table of loads of the loads section: one row per load of the member,
// from the old keys' uniform loads and the self-weight to the list's loads,
// each with the line load the calculation takes from it.
#include "calc/LoadTableReport.h"

#include "calc/Figures.h"
#include "calc/Loads.h"
#include "calc/ReportFrame.h"
#include "calc/SelfWeight.h"
#include "markup/ReportLines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace {
// "G", "Q (A)", "S", "W".
std::string ActionText(const TListLoad& Load) {
    switch (Load.Action) {
    case TListAction::Q: {
        const std::size_t k = static_cast<std::size_t>(Load.Category);
        return Cat({"Q (", k < ImposedCategoryNames.size() ? ImposedCategoryNames[k] : "?", ")"});
    }
    case TListAction::S:
        return "S";
    case TListAction::W:
        return "W";
    default:
        return "G";
    }
}

const char* KindText(TListKind Kind) {
    switch (Kind) {
    case TListKind::Partial:
        return "djelomično";
    case TListKind::Point:
        return "koncentrirano";
    case TListKind::Area:
        return "po površini";
    case TListKind::Axial:
        return "uzdužna sila";
    default:
        return "jednoliko";
    }
}

// "1,00 kN/m", with an axial force "0,80 kN/m; N = -10,00 kN".
std::string UniformValue(double Q, double N) {
    std::string s = Cat({FixStr(Q, 2), " kN/m"});
    if (N != 0) s += Cat({"; N = ", FixStr(N, 2), " kN"});
    return s;
}

// The area load's line load: "p ~x b = 2,00 ~x 0,500 = 1,000 kN/m", on plan
// "p ~x b ~x cos ~a = …"; the width from the spacing says so.
std::string AreaDerivation(const TTimberInput& Input, const TMemberLoad& M) {
    const TListLoad& l = M.Load;
    const double b = AreaWidth(l, Input.Loads);
    std::string s = l.PerPlan ? "p ~x b ~x cos ~a = " : "p ~x b = ";
    s += Cat({FixStr(l.P, 2), " ~x ", FixStr(b, 3)});
    if (l.PerPlan)
        s += Cat({" ~x ", FixStr(std::cos(Input.Loads.Pitch * std::numbers::pi / 180), 3)});
    s += Cat({" = ", FixStr(M.Line, 3), " kN/m"});
    if (!(l.Width > 0)) s += "   (b = razmak elemenata)";
    return s;
}

// "1,00 … 2,00", or one value when both ends carry the same.
std::string RangeText(double A, double B) {
    return A == B ? FixStr(A, 2) : Cat({FixStr(A, 2), " … ", FixStr(B, 2)});
}
} // namespace

TLoadRowTexts LoadRowTexts(const TTimberInput& Input, const TMemberLoad& Load) {
    const TListLoad& l = Load.Load;
    // A post's axial force alone (of a key too) acts at its top.
    const bool post = Input.Loads.System == SystemPost;
    const TListKind kind =
        post && l.Kind == TListKind::Uniform && Load.Line == 0 && l.N != 0 ? TListKind::Axial : l.Kind;
    TLoadRowTexts t;
    t.Action = ActionText(l);
    t.Kind = KindText(kind);
    t.Position = "cijeli element";
    switch (kind) {
    case TListKind::Partial:
        t.Value = Cat({RangeText(l.QA, l.QB), " kN/m"});
        t.Position = Cat({FixStr(l.XA, 2), " … ", FixStr(l.XB, 2)});
        t.Line = RangeText(l.QA, l.QB);
        break;
    case TListKind::Point:
        t.Value = Cat({FixStr(l.F, 2), " kN"});
        t.Position = FixStr(l.X, 2);
        t.Line = "-";
        break;
    case TListKind::Area:
        t.Value = Cat({FixStr(l.P, 2), " kN/m^{2}"});
        t.Line = FixStr(Load.Line, 3);
        t.Derivation = AreaDerivation(Input, Load);
        break;
    case TListKind::Axial:
        // At a post's top (x = 0), or along a beam's axis.
        t.Value = Cat({"N = ", FixStr(l.N, 2), " kN"});
        if (post) t.Position = "0,00 (vrh)";
        t.Line = "-";
        break;
    default:
        if (Load.Origin == TLoadOrigin::SelfWeight) {
            t.Value = Cat({FixStr(Load.Line, 4), " kN/m"});
            t.Line = FixStr(Load.Line, 4);
            t.Derivation = Cat({"~g ~x b ~x h = ", FixStr(UnitWeight(Input), 2), " ~x ",
                                FixStr(Input.B / 1000, 3), " ~x ", FixStr(Input.H / 1000, 3),
                                " = ", FixStr(Load.Line, 4), " kN/m   (vlastita težina)"});
        } else {
            t.Value = UniformValue(l.Q, l.N);
            t.Line = FixStr(l.Q, 2);
        }
        break;
    }
    return t;
}

void WriteLoadTable(const TTimberInput& Input) {
    if (Input.Loads.LoadList.empty()) return;
    if (Input.Loads.System == SystemPost)
        AddTX("Opterećenja stupa (x od vrha stupa; uzdužne sile na vrhu, N > 0 vlak; vjetar "
              "poprečno na stup) s linijskim opterećenjem q koje iz njih uzima proračun:");
    else
        AddTX("Opterećenja elementa (x od lijevog kraja elementa; djeluju prema dolje, vjetar "
              "okomito na krov: + pritisak, - sisanje) s linijskim opterećenjem q koje iz njih "
              "uzima proračun:");
    AddRW("Br.\tDjelovanje\tVrsta\tVrijednost\tx [m]\tq [kN/m]");
    const std::vector<TMemberLoad> loads = MemberLoads(Input);
    std::vector<TLoadRowTexts> rows;
    for (const TMemberLoad& m : loads) rows.push_back(LoadRowTexts(Input, m));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TLoadRowTexts& t = rows[i];
        AddRW(Cat({std::to_string(i + 1), "\t", t.Action, "\t", t.Kind, "\t", t.Value, "\t",
                   t.Position, "\t", t.Line}));
    }
    // The line loads worked out of other values, by their rows.
    const auto has = [&](auto Which) { return std::any_of(loads.begin(), loads.end(), Which); };
    const bool area = has([](const TMemberLoad& M) { return M.Load.Kind == TListKind::Area; });
    const bool self = has([](const TMemberLoad& M) { return M.Origin == TLoadOrigin::SelfWeight; });
    if (!area && !self) return;
    AddTX(Cat({"Linijsko opterećenje ",
               area ? "iz opterećenja po površini (p na širini b)" : "",
               area && self ? " i " : "", self ? "iz vlastite težine" : "", ":"}));
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].Derivation.empty())
            AddFX(Cat({"q_{", std::to_string(i + 1), "} = ", rows[i].Derivation}));
}

bool ShowsLoadedMember(const TLoadsInput& Loads) {
    // A post's loads are written in its table and its own lines.
    if (Loads.System == SystemPost) return false;
    const bool overhang = Loads.System != SystemCantilever &&
                          (Loads.OverhangLeft > 0 || Loads.OverhangRight > 0);
    return !Loads.LoadList.empty() || overhang;
}

void AddLoadedMemberFigure(const TTimberInput& Input) {
    if (ShowsLoadedMember(Input.Loads)) AddPI(FigLoads);
}
