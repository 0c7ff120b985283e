// A post in the loads mode against hand work: axial forces at its top with
// an eccentricity, the moment N · e falling to the foot or constant, the
// wind across it, flexural buckling with 6.23 / 6.24, and the deflection of
// the wind alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "CalcTestInput.h"
#include "CalcTestUtil.h"
#include "calc/Loads.h"
#include "markup/ReportLines.h"

namespace {
// C24 140 × 140, 3,0 m high, pinned at both ends (β = 1: L_c,y = L_c,z =
// 3,0 m), service class 1; N_G = -20 kN, N_Q = -15 kN (category A) at the
// top with e_z = 20 mm.
TTimberInput Post() {
    TTimberInput in = BaseInput();
    in.B = in.H = 140;
    in.CheckBuckling = true;
    in.Lcy = in.Lcz = 3.0;
    in.Loads.On = true;
    in.Loads.System = SystemPost;
    in.Loads.Span = 3.0;
    SetAction(in, ActG, 0, -20);
    SetAction(in, ActQ, 0, -15);
    in.Loads.EccZ = 20;
    return in;
}

const TCombination& Named(const TTimberInput& In, const std::vector<TCombination>& All,
                          const std::string& Name) {
    const auto it = std::find_if(All.begin(), All.end(), [&](const TCombination& C) {
        return CombinationName(In.Loads, C) == Name;
    });
    if (it == All.end()) throw std::runtime_error("no combination " + Name);
    return *it;
}

const TCheck& CheckAt(const TTimberRes& R, const std::string& Clause) {
    const auto it = std::find_if(R.Checks.begin(), R.Checks.end(),
                                 [&](const TCheck& C) { return !C.Fire && C.Clause == Clause; });
    if (it == R.Checks.end()) throw std::runtime_error("no check " + Clause);
    return *it;
}
} // namespace

// N_d = 1,35·20 + 1,5·15 = 49,5 kN (compression), k_mod = 0,80; at the top
// M_y,d = 49,5 · 0,020 = 0,99 kNm and V_z,d = -0,99 / 3 = -0,33 kN.
// λ_y = 3000 / (140 / √12) = 74,23; λ_rel,y = 74,23 / π · √(21 / 7400) =
// 1,2587; k_y = 0,5 · (1 + 0,2 · (1,2587 - 0,3) + 1,2587²) = 1,3881;
// k_c,y = 1 / (1,3881 + √(1,3881² - 1,2587²)) = 0,5068.
// σ_c = 49 500 / 19 600 = 2,526; f_c,0,d = 0,8 · 21 / 1,3 = 12,923;
// σ_m = 0,99·10⁶ / (140³ / 6) = 2,165; f_m,d = 0,8 · 24 / 1,3 = 14,769,
// k_h = (150 / 140)^0,2 = 1,0139.
// 6.23: 2,526 / (0,5068 · 12,923) + 2,165 / (1,0139 · 14,769) = 0,3856 +
// 0,1446 = 0,530; 6.24: 0,3856 + 0,7 · 0,1446 = 0,487. No wind: no
// deflection checks.
TEST(Post, EccentricAxialLoadAtTheTopAgainstHandValues) {
    const TTimberInput in = Post();
    const TRun r = Calc(in);
    const TLoadsRes& R = r.Res.Loads;
    ASSERT_EQ(R.Combinations.size(), 2u);
    const TCombination& g = R.Combinations.at(R.Governing);
    EXPECT_EQ(CombinationName(in.Loads, g), "1,35~xG + 1,5~xQ");
    EXPECT_NEAR(g.Nd, -49.5, 1e-9);
    EXPECT_EQ(g.Position, 0); // the top
    EXPECT_NEAR(g.Myd, 0.99, 1e-9);
    EXPECT_NEAR(g.Vzd, -0.33, 1e-9);
    EXPECT_NEAR(r.Res.KcY, 0.5068, 5e-5);
    EXPECT_NEAR(CheckAt(r.Res, "6.3.2 (6.23)").Eta, 0.530, 5e-4);
    EXPECT_NEAR(CheckAt(r.Res, "6.3.2 (6.24)").Eta, 0.487, 5e-4);
    // The foot carries no moment, midheight half of it.
    ASSERT_EQ(R.Positions.size(), 3u);
    EXPECT_NEAR(R.Positions[1].Myd, 0, 1e-12);
    EXPECT_NEAR(R.Positions[2].X, 1.5, 1e-12);
    EXPECT_NEAR(R.Positions[2].Myd, 0.495, 1e-9);
    for (const TCheck& c : r.Res.Checks) EXPECT_NE(c.Clause, "7.2") << c.Title;
    EXPECT_FALSE(HasLine(r.Lines, "H2|7. Granično stanje uporabljivosti: progibi"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|M_{y,G,k} = N_{G,k} ~x e_{z} = 20,00 ~x 0,020 = 0,40 kNm"));

    // Constant along the height: the foot as the top, no shear from it.
    TTimberInput constant = in;
    constant.Loads.EccConstant = true;
    const TRun c = Calc(constant);
    ASSERT_EQ(c.Res.Loads.Positions.size(), 3u);
    for (const TPositionRow& p : c.Res.Loads.Positions) {
        EXPECT_NEAR(p.Myd, 0.99, 1e-9);
        EXPECT_NEAR(p.Vzd, 0, 1e-12);
    }
    EXPECT_NEAR(CheckAt(c.Res, "6.3.2 (6.23)").Eta, 0.530, 5e-4);
}

// The wind w_k = 1,0 kN/m across the 3 m post. Constant N · e: the largest
// moment at midheight, w_d · L² / 8 + N_d · e; with W leading (1,35·G +
// 1,05·Q + 1,5·W) N_d = 27 + 15,75 = 42,75 kN: 1,5 · 9 / 8 + 42,75 · 0,02 =
// 1,6875 + 0,855 = 2,5425 kNm; with Q leading (1,35·G + 1,5·Q + 0,9·W)
// 0,9 · 9 / 8 + 0,99 = 2,0025 kNm.
// N · e at the top falling to the foot: M(x) = q·x·(L - x)/2 + M_e·(1 - x/L)
// is largest at x = L/2 - M_e / (q·L) = 1,5 - 0,855 / 4,5 = 1,31 m, M =
// 1,5·1,31·1,69/2 + 0,855·(1 - 1,31/3) = 1,6604 + 0,4817 = 2,1421 kNm, above
// its midheight value 1,6875 + 0,855 / 2 = 2,115 kNm; the foot's shear
// -(1,5·1,5 + 0,855/3) = -2,535 kN. The deflection of the wind alone at
// midheight: 5·1·3000⁴/(384·11000·140⁴/12) + 1,2·1·3000²/(8·687,5·19600) =
// 2,9950 + 0,1002 = 3,095 mm.
TEST(Post, WindAcrossThePostAddsToTheEccentricMoment) {
    TTimberInput in = Post();
    SetAction(in, ActW, 1.0);
    in.Loads.EccConstant = true;
    const std::vector<TCombination> all = LoadCombinations(in);
    EXPECT_NEAR(Named(in, all, "1,35~xG + 1,05~xQ + 1,5~xW").Myd, 2.5425, 1e-9);
    EXPECT_NEAR(Named(in, all, "1,35~xG + 1,5~xQ + 0,9~xW").Myd, 2.0025, 1e-9);

    in.Loads.EccConstant = false;
    const std::vector<TCombination> top = LoadCombinations(in);
    const TCombination& w = Named(in, top, "1,35~xG + 1,05~xQ + 1,5~xW");
    EXPECT_NEAR(w.Myd, 2.1421, 5e-5);
    EXPECT_GT(w.Myd, 2.115);
    EXPECT_NEAR(w.Vzd, -2.535, 1e-9);
    const TRun r = Calc(in);
    const TCombination& checked = Named(in, r.Res.Loads.Combinations, "1,35~xG + 1,05~xQ + 1,5~xW");
    EXPECT_NEAR(checked.X, 1.31, 1e-9);
    EXPECT_NEAR(CheckAt(r.Res, "6.1.6").Eta,
                2.1421e6 / (140.0 * 140 * 140 / 6) / (std::pow(150.0 / 140, 0.2) * 1.1 * 24 / 1.3),
                5e-4);
    EXPECT_NEAR(r.Res.Loads.Deflection.WInst, 3.095, 5e-4);
    EXPECT_NEAR(CheckAt(r.Res, "7.2").Eta, 3.095 / 10, 5e-5);
}
