// The report's table of loads and the picture line of the loaded member:
// each load's row with the line load worked by hand (the self-weight of C24
// 60 × 200 with γ = 4,12 kN/m³ is 0,0494 kN/m; 1,2 kN/m² on plan on 1,0 m of
// a 30° roof is 1,2 · cos 30° = 1,039 kN/m), and where the loads section
// writes the table and the figure.
#include "CalcTestInput.h"
#include "CalcTestUtil.h"
#include "calc/LoadTableReport.h"
#include "calc/MemberLoads.h"
#include "calc/SelfWeight.h"
#include "markup/ReportLines.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

using A = TListAction;

TListLoad Load(A Action, TListKind Kind, int Category = 0) {
    TListLoad l;
    l.Action = Action;
    l.Kind = Kind;
    l.Category = Category;
    return l;
}

// C24 60 × 200 on a 30° roof, span 3 m: g_k 1 kN/m and q_k 2 kN/m
// (category B) with N = -5 kN from the old keys, the self-weight, spacing
// 0,5 m, and a list of one load of each kind.
TTimberInput Listed() {
    TTimberInput in = BaseInput();
    in.B = 60;
    in.H = 200;
    in.Loads.On = true;
    in.Loads.Span = 3;
    in.Loads.Pitch = 30;
    in.Loads.SelfWeight = true;
    in.Loads.Spacing = 0.5;
    in.Loads.QCategory = 1;
    SetAction(in, ActG, 1);
    SetAction(in, ActQ, 2, -5);
    TListLoad plan = Load(A::S, TListKind::Area);
    plan.P = 1.2;
    plan.Width = 1.0;
    plan.PerPlan = true;
    TListLoad spaced = Load(A::Q, TListKind::Area);
    spaced.P = 2.0;
    TListLoad point = Load(A::G, TListKind::Point);
    point.F = 12;
    point.X = 3;
    TListLoad trapezoid = Load(A::S, TListKind::Partial);
    trapezoid.QA = 1;
    trapezoid.QB = 2;
    trapezoid.XA = 0;
    trapezoid.XB = 2;
    TListLoad partial = Load(A::Q, TListKind::Partial, 5);
    partial.QA = partial.QB = 1.5;
    partial.XA = 1;
    partial.XB = 2;
    TListLoad suction = Load(A::W, TListKind::Uniform);
    suction.Q = -0.4;
    in.Loads.LoadList = {plan, spaced, point, trapezoid, partial, suction};
    return in;
}

TReport TableLines(const TTimberInput& In) {
    TReport lines;
    SetReportTarget(&lines);
    WriteLoadTable(In);
    SetReportTarget(nullptr);
    return lines;
}

const char* const Heading = "RW|Br.\tDjelovanje\tVrsta\tVrijednost\tx [m]\tq [kN/m]";

} // namespace

// One row per load: the old keys, the self-weight, then the list in its order.
TEST(LoadTable, EveryLoadWithItsLineLoadWorkedByHand) {
    const TReport lines = TableLines(Listed());
    const TReport expected = {
        "TX|Opterećenja elementa (x od lijevog kraja elementa; djeluju prema dolje, vjetar okomito "
        "na krov: + pritisak, - sisanje) s linijskim opterećenjem q koje iz njih uzima proračun:",
        Heading,
        "RW|1\tG\tjednoliko\t1,00 kN/m\tcijeli element\t1,00",
        "RW|2\tQ (B)\tjednoliko\t2,00 kN/m; N = -5,00 kN\tcijeli element\t2,00",
        "RW|3\tG\tjednoliko\t0,0494 kN/m\tcijeli element\t0,0494",
        "RW|4\tS\tpo površini\t1,20 kN/m^{2}\tcijeli element\t1,039",
        "RW|5\tQ (A)\tpo površini\t2,00 kN/m^{2}\tcijeli element\t1,000",
        "RW|6\tG\tkoncentrirano\t12,00 kN\t3,00\t-",
        "RW|7\tS\tdjelomično\t1,00 … 2,00 kN/m\t0,00 … 2,00\t1,00 … 2,00",
        "RW|8\tQ (H)\tdjelomično\t1,50 kN/m\t1,00 … 2,00\t1,50",
        "RW|9\tW\tjednoliko\t-0,40 kN/m\tcijeli element\t-0,40",
        "TX|Linijsko opterećenje iz opterećenja po površini (p na širini b) i iz vlastite težine:",
        "FX|q_{3} = ~g ~x b ~x h = 4,12 ~x 0,060 ~x 0,200 = 0,0494 kN/m   (vlastita težina)",
        "FX|q_{4} = p ~x b ~x cos ~a = 1,20 ~x 1,000 ~x 0,866 = 1,039 kN/m",
        "FX|q_{5} = p ~x b = 2,00 ~x 0,500 = 1,000 kN/m   (b = razmak elemenata)",
    };
    EXPECT_EQ(lines, expected);
}

// The list resolved by action for the combinations still gives the loads
// one by one: the keys as typed, the self-weight once, the list.
TEST(LoadTable, ResolvedInputGivesTheSameRows) {
    const TTimberInput typed = Listed();
    EXPECT_EQ(TableLines(ResolvedLoads(WithSelfWeight(typed))), TableLines(typed));
}

// The old keys and the self-weight alone make no table.
TEST(LoadTable, NoTableWithoutAList) {
    TTimberInput in = Listed();
    in.Loads.LoadList.clear();
    EXPECT_TRUE(TableLines(in).empty());
}

TEST(LoadTable, FigureWithAListOrAnOverhang) {
    struct TCase {
        const char* Name;
        int System;
        bool List;
        double Left, Right;
        bool Shows;
    };
    const TCase cases[] = {
        {"nothing", SystemSimple, false, 0, 0, false},
        {"list", SystemSimple, true, 0, 0, true},
        {"left overhang", SystemSimple, false, 0.5, 0, true},
        {"right overhang", SystemContinuous, false, 0, 1.2, true},
        {"cantilever has none", SystemCantilever, false, 0.5, 0.5, false},
        {"list on a cantilever", SystemCantilever, true, 0, 0, true},
    };
    for (const TCase& c : cases) {
        TLoadsInput l;
        l.System = c.System;
        l.OverhangLeft = c.Left;
        l.OverhangRight = c.Right;
        if (c.List) l.LoadList.push_back(TListLoad{});
        EXPECT_EQ(ShowsLoadedMember(l), c.Shows) << c.Name;
    }
}

// The loads section writes the table and the picture line after the
// actions' note; without a list only an overhang brings the figure.
TEST(LoadTable, LoadsSectionWritesTableAndFigure) {
    const std::string note = "NT|Napomena: koeficijenti ~y (HRN EN 1990, tablica A1.1)";
    const auto after = [&](const TReport& Lines) {
        const auto n = std::find_if(Lines.begin(), Lines.end(), [&](const std::string& L) {
            return L.rfind(note, 0) == 0;
        });
        EXPECT_NE(n, Lines.end());
        return n == Lines.end() ? TReport{} : TReport(std::next(n), Lines.end());
    };
    // The pass's input holds the list resolved into its actions; the rows
    // are still the loads one by one, as typed.
    const TRun listed = Calc(Listed());
    const TReport tail = after(listed.Lines);
    const TReport table = TableLines(Listed());
    ASSERT_EQ(table.size(), 15u);
    ASSERT_GE(tail.size(), 16u);
    EXPECT_EQ(TReport(tail.begin(), tail.begin() + 15), table);
    EXPECT_EQ(tail[15], "PI|" + std::to_string(FigLoads));

    TTimberInput overhang = Listed();
    overhang.Loads.LoadList.clear();
    overhang.Loads.OverhangRight = 0.6;
    const TRun o = Calc(overhang);
    EXPECT_EQ(after(o.Lines).at(0), "PI|" + std::to_string(FigLoads));
    EXPECT_FALSE(HasLine(o.Lines, Heading));

    TTimberInput plain = Listed();
    plain.Loads.LoadList.clear();
    const TRun p = Calc(plain);
    EXPECT_FALSE(HasLine(p.Lines, "PI|" + std::to_string(FigLoads)));
    EXPECT_FALSE(HasLine(p.Lines, Heading));
}
