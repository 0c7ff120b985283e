// The section of the calculation's assumptions: only the standards, factors
// and limits that apply to the member, with the values of HRN EN 1990 table
// A1.1 and HRN EN 1995-1-1 tables 3.1 and 3.2 (worked from the tables, not
// from the code), placed at the end of the input section.
#include <gtest/gtest.h>

#include <algorithm>

#include "CalcTestInput.h"
#include "calc/AssumptionsReport.h"

namespace {

bool Has(const TReport& Lines, const std::string& Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

bool HasStart(const TReport& Lines, const std::string& Start) {
    return std::any_of(Lines.begin(), Lines.end(),
                       [&](const std::string& L) { return L.starts_with(Start); });
}

// Typed design actions: EN 1995-1-1 alone, γ_M and the typed k_mod; no
// action factors, no ψ, no k_def, no deflection limits.
TEST(Assumptions, TypedActionsGiveTheSectionsOwnValuesOnly) {
    TTimberInput in = DefaultExampleInput();
    TReport a = AssumptionLines(in);
    EXPECT_EQ(a.front(), "H3|1.1 Pretpostavke proračuna");
    EXPECT_TRUE(HasStart(a, "RW|HRN EN 1995-1-1\tHRN EN 1995-1-1/NA\t"));
    for (const char* absent :
         {"RW|HRN EN 1990", "RW|HRN EN 1991-1-1", "RW|HRN EN 1995-1-2", "RW|stalno djelovanje",
          "RW|Djelovanje", "FX|k_{def}", "FX|w_{inst}"})
        EXPECT_FALSE(HasStart(a, absent)) << absent;
    EXPECT_TRUE(Has(a, "RW|svojstva materijala\t~g_{M}\t1,30\tHRN EN 1995-1-1, tablica 2.3"));
    EXPECT_TRUE(Has(a, "FX|k_{mod} = 0,80"));
    EXPECT_TRUE(HasStart(a, "TX|Razred trajanja djelovanja: srednjetrajno "));
    EXPECT_TRUE(HasStart(a, "TX|– požarnu otpornost"));
    EXPECT_TRUE(HasStart(a, "TX|– spojeve i spojna sredstva"));
    EXPECT_TRUE(HasStart(a, "TX|– potkonstrukciju"));

    // Values typed over the tables' are named as typed.
    in.GammaM = 1.4;
    in.KMod = 0.75;
    a = AssumptionLines(in);
    EXPECT_TRUE(Has(a, "RW|svojstva materijala\t~g_{M}\t1,40\tzadana vrijednost"));
    EXPECT_TRUE(HasStart(a,
                         "TX|Razred trajanja djelovanja: srednjetrajno (HRN EN 1995-1-1, 2.3.1.2, "
                         "tablica 2.1); modifikacijski faktor zadan kao ulazni podatak:"));
}

// The loads mode in service class 3 with imposed load (category A), wind
// suction and fire: every standard, γ_G,inf for the uplift, ψ of Q and W
// (none of the absent snow), k_mod of each duration and k_def = 2,00.
TEST(Assumptions, LoadsModeListsTheActionsPresentWithTheirFactors) {
    TTimberInput in = BaseInput();
    in.ServiceClass = 3;
    in.CheckFire = true;
    in.Loads.On = true;
    in.Loads.Span = 4;
    SetAction(in, ActG, 1.0);
    SetAction(in, ActQ, 2.0);
    SetAction(in, ActW, -0.5);
    const TReport a = AssumptionLines(in);
    for (const char* row :
         {"RW|HRN EN 1990\tHRN EN 1990/NA\t", "RW|HRN EN 1991-1-1\tHRN EN 1991-1-1/NA\t",
          "RW|HRN EN 1995-1-1\tHRN EN 1995-1-1/NA\t", "RW|HRN EN 1995-1-2\tHRN EN 1995-1-2/NA\t"})
        EXPECT_TRUE(HasStart(a, row)) << row;
    const std::string gammas[] = {
        "RW|stalno djelovanje, nepovoljno\t~g_{G}\t1,35\tHRN EN 1990, tablica A1.2(B)",
        "RW|stalno djelovanje, povoljno\t~g_{G,inf}\t1,00\tHRN EN 1990, tablica A1.2(B)",
        "RW|promjenjivo djelovanje\t~g_{Q}\t1,50\tHRN EN 1990, tablica A1.2(B)",
        "RW|svojstva materijala u požaru\t~g_{M,fi}\t1,00\tHRN EN 1995-1-2, 2.3(1)",
        "RW|djelovanja u požaru\tE_{d,fi}\tG_{k} + ~y_{2} ~x Q_{k}\tHRN EN 1990, izraz 6.11b",
        // Service class 3: k_mod 0,50 permanent, 0,65 medium-term, 0,90 instantaneous.
        "RW|G - stalno\t-\t-\t-\tstalno\t0,50",
        "RW|Q - uporabno, kategorija A (stanovi)\t0,7\t0,5\t0,3\tsrednjetrajno\t0,65",
        "RW|W - vjetar (sisanje)\t0,6\t0,2\t0,0\ttrenutno\t0,90",
        "FX|k_{def} = 2,00",
        "FX|w_{inst} ~< L / 300;    w_{net,fin} ~< L / 250;    w_{fin} ~< L / 150",
    };
    for (const std::string& l : gammas)
        EXPECT_TRUE(Has(a, l)) << l;
    EXPECT_FALSE(HasStart(a, "RW|S - snijeg"));
    EXPECT_FALSE(HasStart(
        a, "RW|HRN EN 1995-1-1\tHRN EN 1995-1-1/NA\tdrvene konstrukcije: nosivost presjeka "
           "i elementa\n"));
    EXPECT_FALSE(HasStart(a, "TX|– požarnu otpornost"));
    EXPECT_FALSE(HasStart(a, "NT|"));
    // The list of what is not covered ends with its full stop.
    EXPECT_TRUE(Has(a, "TX|– vibracije (HRN EN 1995-1-1, 7.3)."));
    // A floor checked for vibration does not list vibration as left out; the
    // item before it then ends the list.
    in.Vibration.On = true;
    const TReport v = AssumptionLines(in);
    EXPECT_FALSE(HasStart(v, "TX|– vibracije"));
    EXPECT_TRUE(v.back().starts_with("TX|– ") && v.back().ends_with(".")) << v.back();
}

// The section goes at the end of the input section; every line of the
// report stays, in its order.
TEST(Assumptions, PlacedAfterTheInputSectionLeavingTheReportAsItWas) {
    for (const bool loads : {false, true}) {
        TTimberInput in = DefaultExampleInput();
        if (loads) {
            in.Loads.On = true;
            in.Loads.Span = 4;
            SetAction(in, ActG, 1.0);
        }
        TTimberRes res;
        TReport lines;
        CalculateTimber(in, res, lines);
        const TReport with = WithAssumptions(lines, in);
        const TReport a = AssumptionLines(in);
        ASSERT_EQ(with.size(), lines.size() + a.size());
        const auto at = std::find(with.begin(), with.end(), a.front());
        ASSERT_NE(at, with.end());
        EXPECT_TRUE(std::equal(a.begin(), a.end(), at));
        EXPECT_EQ(*(at + static_cast<std::ptrdiff_t>(a.size())),
                  loads ? "H2|2. Opterećenja i kombinacije djelovanja"
                        : "H2|2. Parcijalni koeficijent i modifikacijski faktori");
        TReport without(with.begin(), at);
        without.insert(without.end(), at + static_cast<std::ptrdiff_t>(a.size()), with.end());
        EXPECT_EQ(without, lines);
    }
}

} // namespace
