// Roof imposed load standing apart from snow and wind, and wind suction with
// the favourable permanent action: combinations, deflections, the upward
// moment with lateral-torsional buckling of the bottom edge, and the report,
// against numbers worked out by hand.
#include "CalcTestInput.h"
#include "CalcTestUtil.h"
#include "calc/Loads.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

// C24, 100 × 200, L = 4 m, service class 1, in the loads mode.
TTimberInput RoofBase() {
    TTimberInput in = BaseInput();
    in.Loads.On = true;
    in.Loads.Span = 4;
    return in;
}

struct TRow {
    const char* Name;
    double Qd, KMod;
};

// Category H (ψ_0 = 0, kratkotrajno), g = 2, q = 3, s = 2, w = 1 kN/m. Q never
// with S or W: G; G+Q; G+S; G+W; then {S, W} with each leading. Worked by
// hand: γ_G = 1,35, γ_Q = 1,5, ψ_0 = 0,5 (S), 0,6 (W).
TEST(RoofImposedLoad, CategoryHStandsApartFromSnowAndWind) {
    TTimberInput in = RoofBase();
    in.Loads.QCategory = RoofCategory;
    in.Loads.Actions[ActQ].Duration = CategoryDuration(RoofCategory);
    SetAction(in, ActG, 2);
    SetAction(in, ActQ, 3);
    SetAction(in, ActS, 2);
    SetAction(in, ActW, 1);
    const std::vector<TRow> hand = {
        {"1,35~xG", 2.7, 0.6},
        {"1,35~xG + 1,5~xQ", 7.2, 0.9},
        {"1,35~xG + 1,5~xS", 5.7, 0.9},
        {"1,35~xG + 1,5~xW", 4.2, 1.1},
        {"1,35~xG + 1,5~xS + 0,9~xW", 6.6, 1.1},
        {"1,35~xG + 0,75~xS + 1,5~xW", 5.7, 1.1},
    };
    const std::vector<TCombination> c = LoadCombinations(in);
    ASSERT_EQ(c.size(), hand.size());
    for (std::size_t i = 0; i < hand.size(); ++i) {
        EXPECT_EQ(CombinationName(c[i]), hand[i].Name) << i;
        EXPECT_NEAR(c[i].Qd, hand[i].Qd, 1e-12) << i;
        EXPECT_EQ(c[i].KMod, hand[i].KMod) << i;
        EXPECT_NEAR(c[i].Myd, hand[i].Qd * 2, 1e-12) << i;
    }

    // Serviceability: per unit line load w = 4,5455 + 0,1745 = 4,72 mm. Q
    // leading alone: 9,44 + 14,16 = 23,60 mm; w_fin = 9,44·1,6 + 14,16 = 29,264.
    // S leading: 9,44 + 9,44 + 0,6·4,72 = 21,712; W leading 9,44 + 4,72 + 0,5·9,44.
    TTimberRes res;
    EvaluateTimber(in, res);
    const TDeflection& d = res.Loads.Deflection;
    EXPECT_NEAR(d.WInstLead[ActQ], 23.60, 1e-9);
    EXPECT_NEAR(d.WFinLead[ActQ], 29.264, 1e-9);
    EXPECT_NEAR(d.WInstLead[ActS], 21.712, 1e-9);
    EXPECT_NEAR(d.WInstLead[ActW], 18.88, 1e-9);
    EXPECT_NEAR(d.WFinLead[ActS], 15.104 + 9.44 + 0.6 * 4.72, 1e-9);
    EXPECT_EQ(d.InstLeading, ActQ);
    EXPECT_NEAR(d.WInst, 23.60, 1e-9);

    TRun r = Calc(in);
    EXPECT_EQ(CountPrefix(r.Lines, "TX|Uporabno opterećenje krova (kategorija H)"), 1);
    // The Q-leading deflection line has no snow or wind term.
    EXPECT_TRUE(HasLine(r.Lines, "FX|w_{inst} = 9,44 + 14,16 = 23,60 mm"));

    // Another category keeps Q with S and W: 13 combinations, none repeated.
    in.Loads.QCategory = 0;
    in.Loads.Actions[ActQ].Duration = CategoryDuration(0);
    EXPECT_EQ(LoadCombinations(in).size(), 13u);
}

// g_k = 0,3, w_k = -1,2 kN/m (suction), γ_G,inf = 1,0, W "trenutno". The
// ordinary list loses W (favourable): 1,35·G alone, q_d = 0,405. The uplift
// combination 1,00·G + 1,5·W: q_d = 0,3 - 1,8 = -1,5 kN/m, k_mod 1,1,
// M_y,d = -1,5·4²/8 = -3,0 kNm, V_z,d = -3,0 kN.
// σ_m,y,d = 3,0e6 / 666 667 = 4,50 N/mm², f_m,d = 1,1·24/1,3 = 20,308.
// Bottom edge l_ef = 10 m: σ_m,crit = 0,78·100²·7400/(200·10 000) = 28,86,
// λ_rel,m = √(24/28,86) = 0,9119, k_crit = 1,56 - 0,75·0,9119 = 0,8761,
// η = 4,50/(0,8761·20,308) = 0,2529 (bending alone 0,2216).
TEST(WindSuction, UpliftCombinationWithBottomEdgeBuckling) {
    TTimberInput in = RoofBase();
    SetAction(in, ActG, 0.3, -10);
    SetAction(in, ActW, -1.2, 4);
    in.CheckLTB = true;
    in.Lef = 4;
    in.Loads.LefUplift = 10;
    const std::vector<TCombination> c = LoadCombinations(in);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(CombinationName(c[0]), "1,35~xG");
    EXPECT_NEAR(c[0].Qd, 0.405, 1e-12);
    EXPECT_NEAR(c[0].Nd, -13.5, 1e-12); // n_w left out with the suction
    EXPECT_EQ(CombinationName(c[1]), "1,00~xG + 1,5~xW");
    EXPECT_TRUE(c[1].Uplift);
    EXPECT_NEAR(c[1].Qd, -1.5, 1e-12);
    EXPECT_NEAR(c[1].Nd, -10 + 6, 1e-12);
    EXPECT_NEAR(c[1].Myd, -3.0, 1e-12);
    EXPECT_NEAR(c[1].Vzd, -3.0, 1e-12);
    EXPECT_EQ(c[1].KMod, 1.1);

    in.Loads.Actions[ActG].Axial = 0;
    in.Loads.Actions[ActW].Axial = 0;
    TRun r = Calc(in);
    EXPECT_EQ(r.Res.Loads.Governing, 1u);
    EXPECT_NEAR(r.Res.SigmaMyd, 4.5, 1e-9);
    EXPECT_NEAR(r.Res.SigmaMCrit, 28.86, 1e-9);
    EXPECT_NEAR(r.Res.KCrit, 1.56 - 0.75 * std::sqrt(24 / 28.86), 1e-12);
    EXPECT_NEAR(r.Res.EtaMax, 0.2529, 5e-5);
    EXPECT_TRUE(HasLine(r.Lines, "FX|Efektivna duljina za bočno-torzijsko izvijanje: l_{ef} = "
                                 "10,00 m (donji rub)"));
    EXPECT_EQ(CountPrefix(r.Lines, "TX|Kombinacija K2 djeluje prema gore (q_{d} = -1,50 kN/m < 0)"),
              1);
    EXPECT_EQ(CountPrefix(r.Lines, "TX|Opterećenje djeluje prema gore (M_{y,d} < 0): tlačen je "
                                   "donji rub grede"),
              1);
    EXPECT_EQ(CountPrefix(r.Lines, "FX|E_{d} = ~g_{G,inf} ~x G + ~g_{Q} ~x W;    ~g_{G,inf} = 1,00"),
              1);

    // The deflections leave the suction out: G alone, 0,3·4,72 = 1,416 mm.
    const TDeflection& d = r.Res.Loads.Deflection;
    EXPECT_EQ(d.InstLeading, -1);
    EXPECT_NEAR(d.WInst, 1.416, 1e-9);
    EXPECT_NEAR(d.WFin, 1.416 * 1.6, 1e-9);
    EXPECT_EQ(CountPrefix(r.Lines, "FX|w_{inst,W}"), 0);

    // Without the suction's downward counterpart the top edge's l_ef is used:
    // a permanent load large enough to keep q_d ≥ 0 in the uplift combination.
    SetAction(in, ActG, 3);
    const std::vector<TCombination> down = LoadCombinations(in);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_NEAR(down[1].Qd, 1.2, 1e-12);
    r = Calc(in);
    EXPECT_EQ(CountPrefix(r.Lines, "TX|Kombinacija K2 djeluje prema gore"), 0);
    EXPECT_EQ(CountPrefix(r.Lines, "TX|Opterećenje djeluje prema gore"), 0);

    // Wind pressure stays as it was: no uplift combination.
    SetAction(in, ActW, 1.2);
    for (const TCombination& C : LoadCombinations(in))
        EXPECT_FALSE(C.Uplift);
}

} // namespace
