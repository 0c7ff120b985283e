// The table of loads of the loads section: one row per load of the member,
// from the old keys' uniform loads and the self-weight to the list's loads,
// each with the line load the calculation takes from it.
#include "calc/LoadTableReport.h"

#include "calc/Figures.h"
#include "calc/Loads.h"
#include "calc/ReportFrame.h"
#include "calc/SelfWeight.h"
#include "markup/ReportLines.h"

#include <cmath>
#include <cstddef>
#include <numbers>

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

// The area load's line load: p · b, on plan p · b · cos α.
std::string AreaLine(const TTimberInput& Input, const TMemberLoad& M) {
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
} // namespace

TLoadRowTexts LoadRowTexts(const TTimberInput& Input, const TMemberLoad& Load) {
    const TListLoad& l = Load.Load;
    TLoadRowTexts t;
    t.Action = ActionText(l);
    t.Kind = KindText(l.Kind);
    t.Position = "cijeli element";
    t.Line = "-";
    switch (l.Kind) {
    case TListKind::Partial:
        t.Value = l.QA == l.QB ? Cat({FixStr(l.QA, 2), " kN/m"})
                               : Cat({FixStr(l.QA, 2), " … ", FixStr(l.QB, 2), " kN/m"});
        t.Position = Cat({"x = ", FixStr(l.XA, 2), " … ", FixStr(l.XB, 2), " m"});
        break;
    case TListKind::Point:
        t.Value = Cat({FixStr(l.F, 2), " kN"});
        t.Position = Cat({"x = ", FixStr(l.X, 2), " m"});
        break;
    case TListKind::Area:
        t.Value = Cat({FixStr(l.P, 2), " kN/m^{2}", l.PerPlan ? " (tlocrtno)" : ""});
        t.Line = AreaLine(Input, Load);
        break;
    default:
        if (Load.Origin == TLoadOrigin::SelfWeight) {
            t.Value = Cat({FixStr(Load.Line, 4), " kN/m"});
            t.Line = Cat({"~g ~x b ~x h = ", FixStr(UnitWeight(Input), 2), " ~x ",
                          FixStr(Input.B / 1000, 3), " ~x ", FixStr(Input.H / 1000, 3), " = ",
                          FixStr(Load.Line, 4), " kN/m   (vlastita težina)"});
        } else {
            t.Value = UniformValue(l.Q, l.N);
        }
        break;
    }
    return t;
}

void WriteLoadTable(const TTimberInput& Input) {
    if (Input.Loads.LoadList.empty()) return;
    AddTX("Opterećenja elementa (x od lijevog kraja elementa; opterećenja djeluju prema dolje, "
          "vjetar okomito na krov: + pritisak, - sisanje) i linijsko opterećenje koje iz njih "
          "uzima proračun:");
    AddRW("Djelovanje\tVrsta\tVrijednost\tPoložaj\tLinijsko opterećenje");
    for (const TMemberLoad& m : MemberLoads(Input)) {
        const TLoadRowTexts t = LoadRowTexts(Input, m);
        AddRW(Cat({t.Action, "\t", t.Kind, "\t", t.Value, "\t", t.Position, "\t", t.Line}));
    }
}

bool ShowsLoadedMember(const TLoadsInput& Loads) {
    const bool overhang = Loads.System != SystemCantilever &&
                          (Loads.OverhangLeft > 0 || Loads.OverhangRight > 0);
    return !Loads.LoadList.empty() || overhang;
}

void AddLoadedMemberFigure(const TTimberInput& Input) {
    if (ShowsLoadedMember(Input.Loads)) AddPI(FigLoads);
}
