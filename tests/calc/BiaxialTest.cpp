// Bending about both axes and shear in both directions. The expected values
// are worked by hand from the formulas of HRN EN 1995-1-1 (6.11, 6.12, 6.17 to
// 6.20, 6.23, 6.24, 6.13), not taken from the program.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CalcTestInput.h"
#include "CalcTestUtil.h"

namespace {

// C24 typed by hand (f_m,k 24, f_c,0,k 21, E_0,05 7400), 100 × 200 mm,
// k_mod 0,8, γ_M 1,3, k_m 0,7, k_cr 0,67, flexural buckling over 3,0 m.
TTimberInput Purlin() {
    TTimberInput in = BaseInput();
    in.Material.Name = "Korisnički";
    in.CheckBuckling = true;
    return in;
}

// By hand: f_m,d = 0,8 · 24 / 1,3 = 14,769; W_y = 666 667, W_z = 333 333 mm³;
// k_h,m = 1 (h = 200 ≥ 150), k_h,m,z = (150/100)^0,2 = 1,0845.
constexpr double Fmd = 0.8 * 24 / 1.3;
constexpr double Km = 0.7;
const double KhMz = std::pow(1.5, 0.2);
// t_y and t_z for M_y,d = 1,5 and M_z,d = 0,5 kNm: σ_m,y,d = 2,25, σ_m,z,d = 1,50 N/mm².
const double Ty = 2.25 / Fmd;          // 0,15234
const double Tz = 1.50 / (KhMz * Fmd); // 0,09365

struct TExpected {
    std::string Title;
    std::string Clause;
    double Eta;
};

void ExpectChecks(const TTimberRes& Res, const std::vector<TExpected>& Expected) {
    ASSERT_EQ(Res.Checks.size(), Expected.size());
    for (std::size_t i = 0; i < Expected.size(); ++i) {
        EXPECT_EQ(Res.Checks[i].Title, Expected[i].Title) << i;
        EXPECT_EQ(Res.Checks[i].Clause, Expected[i].Clause) << i;
        EXPECT_NEAR(Res.Checks[i].Eta, Expected[i].Eta, 5e-6) << Expected[i].Title;
    }
}

} // namespace

TEST(Biaxial, PublishedPurlinExampleByHand) {
    TTimberInput in = Purlin();
    in.Nd = -30;
    in.Myd = 1.5;
    in.Mzd = 0.5;
    const TRun r = Calc(in);
    EXPECT_NEAR(r.Res.SigmaMyd, 2.25, 1e-9);
    EXPECT_NEAR(r.Res.SigmaMzd, 1.50, 1e-9);
    EXPECT_NEAR(r.Res.KhMz, 1.0845, 5e-5);
    EXPECT_NEAR(r.Res.Fmd, 14.77, 5e-3);
    EXPECT_NEAR(r.Res.KhMz * r.Res.Fmd, 16.02, 5e-3);
    // σ_c,0,d = 1,5; f_c,0,d = 12,923; λ_rel,y = 0,8811, λ_rel,z = 1,7622;
    // k_c,y = 0,77436, k_c,z = 0,28457 (β_c = 0,2).
    const double fc = 0.8 * 21 / 1.3, c2 = std::pow(1.5 / fc, 2);
    const double kcy = 0.774355, kcz = 0.284566;
    EXPECT_NEAR(r.Res.KcY, kcy, 2e-6);
    EXPECT_NEAR(r.Res.KcZ, kcz, 2e-6);
    ExpectChecks(r.Res, {
                            {"Tlak paralelno s vlaknima", "6.1.4", 1.5 / fc},
                            {"Izvijanje - centrični tlak", "6.3.2", 1.5 / (kcz * fc)},
                            {"Koso savijanje (6.11)", "6.1.6 (6.11)", Ty + Km * Tz}, // 0,2179
                            {"Koso savijanje (6.12)", "6.1.6 (6.12)", Km * Ty + Tz}, // 0,2003
                            {"Tlak + koso savijanje (6.19)", "6.2.4 (6.19)", c2 + Ty + Km * Tz},
                            {"Tlak + koso savijanje (6.20)", "6.2.4 (6.20)", c2 + Km * Ty + Tz},
                            {"Izvijanje y + koso savijanje", "6.3.2 (6.23)",
                             1.5 / (kcy * fc) + Ty + Km * Tz}, // 0,3678
                            {"Izvijanje z + koso savijanje", "6.3.2 (6.24)",
                             1.5 / (kcz * fc) + Km * Ty + Tz}, // 0,6082
                        });
    // One point for each pair of expressions.
    EXPECT_EQ(r.Res.Checks[2].Point, r.Res.Checks[3].Point);
    EXPECT_EQ(r.Res.Checks[4].Point, r.Res.Checks[5].Point);
    // The report: k_h,m,z beside k_h,m, σ_m,z,d, f_m,z,d and both expressions with their values.
    EXPECT_TRUE(HasLine(r.Lines,
                        "FX|k_{h,m,z} = min{(150 / b)^{0,2}; 1,3} = min{(150 / 100)^{0,2}; "
                        "1,3} = 1,084"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|~s_{m,z,d} = M_{z,d} / W_{z} = 0,50 ~x 10^{6} / (3,333 ~x "
                                 "10^{5}) = 1,50 N/mm^{2}"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|f_{m,z,d} = k_{h,m,z} ~x f_{m,d} = 1,084 ~x 14,77 = 16,02 "
                                 "N/mm^{2}"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|2,25 / (1,000 ~x 14,77) + 0,70 ~x 1,50 / (1,084 ~x 14,77) = "
                                 "0,218"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|0,70 ~x 2,25 / (1,000 ~x 14,77) + 1,50 / (1,084 ~x 14,77) = "
                                 "0,200"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|M_{z,d} = 0,50 kNm;    V_{y,d} = 0,00 kN"));
    EXPECT_EQ(CountPrefix(r.Lines, "TX|Uvjet nosivosti (izraz 6.11; uz M_{z,d} = 0"), 0);
}

// The sign of M_z,d does not matter; M_z,d alone gives the same two
// expressions with t_y = 0; tension with both moments gives 6.17 and 6.18.
TEST(Biaxial, ExpressionsForEachCombinationOfActions) {
    const double ft = 0.8 * 14.5 / 1.3, tt = 1.5 / ft; // σ_t,0,d = 1,5; k_h,t = 1
    struct TCase {
        double Nd, Myd, Mzd;
        std::vector<TExpected> Expected;
    };
    const std::vector<TCase> cases = {
        {0,
         1.5,
         -0.5,
         {{"Koso savijanje (6.11)", "6.1.6 (6.11)", Ty + Km * Tz},
          {"Koso savijanje (6.12)", "6.1.6 (6.12)", Km * Ty + Tz}}},
        {0,
         0,
         0.5,
         {{"Savijanje M_z (6.11)", "6.1.6 (6.11)", Km * Tz},
          {"Savijanje M_z (6.12)", "6.1.6 (6.12)", Tz}}},
        {30,
         1.5,
         0.5,
         {{"Vlak paralelno s vlaknima", "6.1.2", tt},
          {"Koso savijanje (6.11)", "6.1.6 (6.11)", Ty + Km * Tz},
          {"Koso savijanje (6.12)", "6.1.6 (6.12)", Km * Ty + Tz},
          {"Vlak + koso savijanje (6.17)", "6.2.3 (6.17)", tt + Ty + Km * Tz}, // 0,3860
          {"Vlak + koso savijanje (6.18)", "6.2.3 (6.18)", tt + Km * Ty + Tz}}},
        {30,
         0,
         -0.5,
         {{"Vlak paralelno s vlaknima", "6.1.2", tt},
          {"Savijanje M_z (6.11)", "6.1.6 (6.11)", Km * Tz},
          {"Savijanje M_z (6.12)", "6.1.6 (6.12)", Tz},
          {"Vlak + savijanje M_z (6.17)", "6.2.3 (6.17)", tt + Km * Tz},
          {"Vlak + savijanje M_z (6.18)", "6.2.3 (6.18)", tt + Tz}}},
    };
    for (const TCase& c : cases) {
        TTimberInput in = Purlin();
        in.Nd = c.Nd;
        in.Myd = c.Myd;
        in.Mzd = c.Mzd;
        SCOPED_TRACE(std::to_string(c.Nd) + " " + std::to_string(c.Myd) + " " +
                     std::to_string(c.Mzd));
        ExpectChecks(Calc(in).Res, c.Expected);
    }
}

// τ_d = √(τ_y,d² + τ_z,d²) on b_ef · h = 0,67 · 100 · 200 = 13 400 mm²;
// f_v,d = 0,8 · 4,0 / 1,3 = 2,4615.
TEST(Biaxial, ShearResultantAndTorsionWithBothShears) {
    const double fv = 0.8 * 4.0 / 1.3;
    const double tz = 1.5 * 3000 / 13400.0, ty = 1.5 * 4000 / 13400.0; // 0,33582 and 0,44776
    TTimberInput in = Purlin();
    in.Vzd = 3;
    in.Vyd = -4;
    TRun r = Calc(in);
    ExpectChecks(r.Res, {{"Posmik V_y, V_z", "6.1.7", std::hypot(ty, tz) / fv}}); // 0,5597 / 2,4615
    EXPECT_TRUE(HasLine(r.Lines, "FX|~t_{d} = ~r(~t_{y,d}^{2} + ~t_{z,d}^{2}) = ~r(0,448^{2} + "
                                 "0,336^{2}) = 0,560 N/mm^{2}"));

    in.Vzd = 0;
    ExpectChecks(Calc(in).Res, {{"Posmik V_y", "6.1.7", ty / fv}});

    // With torsion: τ_tor,d / (k_shape · f_v,d) + (τ_y,d / f_v,d)² + (τ_z,d / f_v,d)².
    in.Vzd = 3;
    in.Td = 0.2;
    r = Calc(in);
    ASSERT_EQ(r.Res.Checks.size(), 3u);
    const double tor = r.Res.TauTord / (r.Res.KShape * fv);
    EXPECT_NEAR(r.Res.Checks[1].Eta, tor, 1e-9); // the torsion check itself
    EXPECT_EQ(r.Res.Checks[2].Title, "Torzija + posmik (T, V_y, V_z)");
    EXPECT_NEAR(r.Res.Checks[2].Eta, tor + std::pow(ty / fv, 2) + std::pow(tz / fv, 2), 5e-6);
}

// Lateral-torsional buckling stays a check of M_y,d; M_z,d adds its term t_z
// to 6.33 and 6.35, and the fire pass scales M_z,d and V_y,d by η_fi.
TEST(Biaxial, LateralTorsionalBucklingAndFire) {
    TTimberInput in = Purlin();
    in.Nd = -30;
    in.Myd = 1.5;
    in.CheckLTB = true;
    const TRun plain = Calc(in);
    in.Mzd = 0.5;
    in.Vyd = 2;
    in.CheckFire = true;
    const TRun both = Calc(in);
    const auto eta = [](const TTimberRes& R, const std::string& Clause) {
        for (const TCheck& c : R.Checks)
            if (c.Clause == Clause && !c.Fire) return c.Eta;
        return -1.0;
    };
    EXPECT_NEAR(eta(both.Res, "6.3.3"), eta(plain.Res, "6.3.3") + Tz, 1e-9);
    EXPECT_NEAR(eta(both.Res, "6.3.3 (6.35)"), eta(plain.Res, "6.3.3 (6.35)") + Tz, 1e-9);
    // The note stands in the lateral-torsional section, and again in that of the fire pass.
    EXPECT_EQ(CountPrefix(both.Lines, "NT|Napomena: HRN EN 1995-1-1 daje izraze 6.33 i 6.35"), 2);
    EXPECT_TRUE(HasLine(both.Lines, "FX|M_{z,d,fi} = 0,30 kNm;    V_{y,d,fi} = 1,20 kN"));

    // Without M_y,d there is no lateral-torsional buckling, even with the box ticked.
    in.Myd = 0;
    for (const TCheck& c : Calc(in).Res.Checks)
        EXPECT_NE(c.Clause.substr(0, 5), "6.3.3") << c.Title;
}
