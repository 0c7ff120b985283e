// The loads mode: combinations of expression 6.10 with k_mod per combination,
// the governing combination, the deflections and the report, against numbers
// worked out by hand.
#include "CalcTestInput.h"
#include "CalcTestUtil.h"
#include "calc/Loads.h"
#include "calc/SectionSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// C24, 100 × 200, L = 4 m, service class 1; the typed actions are nonsense
// that the loads mode must not read.
TTimberInput LoadsBase() {
    TTimberInput in = BaseInput();
    in.Nd = -999;
    in.Myd = 999;
    in.Vzd = 999;
    in.KMod = 0.01;
    in.LoadDuration = 0;
    in.Loads.On = true;
    in.Loads.Span = 4;
    return in;
}

// g = 2, q = 1,5 (category A), s = 2, w = 1 kN/m.
TTimberInput FourActions() {
    TTimberInput in = LoadsBase();
    SetAction(in, ActG, 2);
    SetAction(in, ActQ, 1.5);
    SetAction(in, ActS, 2);
    SetAction(in, ActW, 1);
    return in;
}

struct THandRow {
    const char* Name;
    double Qd, KMod, EtaBending;
};

// Worked by hand: q_d from γ_G = 1,35, γ_Q = 1,5, ψ_0 = 0,7 (Q), 0,5 (S),
// 0,6 (W); k_mod from the shortest duration; M = q_d·4²/8, σ = M/W_y with
// W_y = 666 667 mm³ and f_m,d = k_mod·24/1,3. Bending governs every row.
const std::vector<THandRow> HandTable = {
    {"1,35~xG", 2.7, 0.6, 0.7313},
    {"1,35~xG + 1,5~xQ", 4.95, 0.8, 1.0055},
    {"1,35~xG + 1,5~xS", 5.7, 0.9, 1.0292},
    {"1,35~xG + 1,5~xW", 4.2, 1.1, 0.6205},
    {"1,35~xG + 1,5~xQ + 0,75~xS", 6.45, 0.9, 1.1646},
    {"1,35~xG + 1,05~xQ + 1,5~xS", 7.275, 0.9, 1.3135},
    {"1,35~xG + 1,5~xQ + 0,9~xW", 5.85, 1.1, 0.8642},
    {"1,35~xG + 1,05~xQ + 1,5~xW", 5.775, 1.1, 0.8531},
    {"1,35~xG + 1,5~xS + 0,9~xW", 6.6, 1.1, 0.9750},
    {"1,35~xG + 0,75~xS + 1,5~xW", 5.7, 1.1, 0.8420},
    {"1,35~xG + 1,5~xQ + 0,75~xS + 0,9~xW", 7.35, 1.1, 1.0858},
    {"1,35~xG + 1,05~xQ + 1,5~xS + 0,9~xW", 8.175, 1.1, 1.2077},
    {"1,35~xG + 1,05~xQ + 0,75~xS + 1,5~xW", 7.275, 1.1, 1.0747},
};

TEST(LoadCombinations, FourActionsGiveThirteenCombinationsWhereLeavingOutTheWindGoverns) {
    TTimberRes res;
    EvaluateTimber(FourActions(), res);
    const std::vector<TCombination>& c = res.Loads.Combinations;
    ASSERT_EQ(c.size(), HandTable.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CombinationName(c[i]), HandTable[i].Name);
        EXPECT_NEAR(c[i].Qd, HandTable[i].Qd, 1e-9);
        EXPECT_DOUBLE_EQ(c[i].KMod, HandTable[i].KMod);
        EXPECT_NEAR(c[i].Myd, HandTable[i].Qd * 2, 1e-9); // q_d·4²/8
        EXPECT_NEAR(c[i].Vzd, HandTable[i].Qd * 2, 1e-9); // q_d·4/2
        EXPECT_EQ(c[i].Nd, 0);
        EXPECT_NEAR(c[i].EtaMax, HandTable[i].EtaBending, 5e-5);
    }
    // S leading with Q (k_mod 0,90) beats every combination with the wind (k_mod 1,10).
    EXPECT_EQ(res.Loads.Governing, 5u);
    EXPECT_EQ(c[5].Leading, ActS);
    EXPECT_DOUBLE_EQ(c[5].KMod, 0.9);
    EXPECT_EQ(c[5].Duration, 3);
}

TEST(LoadCombinations, GoverningCombinationIsTheOrdinaryCalculationOfItsActions) {
    const TTimberInput in = FourActions();
    TTimberRes res;
    EvaluateTimber(in, res);
    TTimberInput by_hand = BaseInput();
    by_hand.Myd = 14.55;
    by_hand.Vzd = 14.55;
    by_hand.KMod = 0.9;
    by_hand.LoadDuration = 3;
    TTimberRes plain;
    EvaluateTimber(by_hand, plain);
    // The governing checks with the points of section 6, then the three deflection checks.
    ASSERT_EQ(res.Checks.size(), plain.Checks.size() + 3);
    for (std::size_t i = 0; i < plain.Checks.size(); ++i) {
        EXPECT_EQ(res.Checks[i].Title, plain.Checks[i].Title);
        EXPECT_EQ(res.Checks[i].Point, "6" + plain.Checks[i].Point.substr(1));
        EXPECT_NEAR(res.Checks[i].Eta, plain.Checks[i].Eta, 1e-12);
    }
    EXPECT_EQ(res.Checks[plain.Checks.size()].Point, "7.1");
    EXPECT_EQ(res.Checks.back().Point, "7.3");
    EXPECT_EQ(res.Checks.back().Clause, "7.2");
    EXPECT_EQ(res.Checks.back().Figure, 13);
    EXPECT_NEAR(res.SigmaMyd, 21.825, 1e-9);
    // The governing actions as the report, the figures and the window read them.
    const TDesignActions& shown = res.Loads.Actions;
    EXPECT_NEAR(shown.Myd, 14.55, 1e-12);
    EXPECT_EQ(shown.Fc90Force, shown.Vzd);
    EXPECT_EQ(shown.LoadDuration, 3);
    EXPECT_DOUBLE_EQ(shown.KMod, 0.9);
}

TEST(LoadCombinations, AxialForcesTakeTheFactorsOfTheirActions) {
    TTimberInput in = FourActions();
    SetAction(in, ActG, 2, -10);
    SetAction(in, ActQ, 1.5, -4);
    SetAction(in, ActW, 1, 6);
    const std::vector<TCombination> c = LoadCombinations(in);
    ASSERT_EQ(c.size(), 13u);
    EXPECT_NEAR(c[0].Nd, -13.5, 1e-12);
    EXPECT_NEAR(c[1].Nd, -13.5 - 6, 1e-12);
    EXPECT_NEAR(c[3].Nd, -13.5 + 9, 1e-12);
    EXPECT_NEAR(c[11].Nd, -13.5 - 4.2 + 0.9 * 6, 1e-12); // S leading, Q and W accompanying
}

TEST(LoadCombinations, EveryCategoryHasItsPsiAndDuration) {
    struct TRow {
        double Psi0, Psi1, Psi2;
        int Duration;
    };
    const TRow rows[] = {{0.7, 0.5, 0.3, 2}, {0.7, 0.5, 0.3, 2}, {0.7, 0.7, 0.6, 2},
                         {0.7, 0.7, 0.6, 2}, {1.0, 0.9, 0.8, 1}, {0.0, 0.0, 0.0, 3}};
    const char* names[] = {"A", "B", "C", "D", "E", "H"};
    TLoadsInput l;
    for (int k = 0; k < ImposedCategoryCount; ++k) {
        l.QCategory = k;
        const TPsi p = ActionPsi(l, ActQ);
        EXPECT_EQ(p.Psi0, rows[k].Psi0) << k;
        EXPECT_EQ(p.Psi1, rows[k].Psi1) << k;
        EXPECT_EQ(p.Psi2, rows[k].Psi2) << k;
        EXPECT_EQ(CategoryDuration(k), rows[k].Duration) << k;
        EXPECT_STREQ(ImposedCategoryNames[static_cast<std::size_t>(k)], names[k]);
    }
    EXPECT_EQ(ActionPsi(l, ActS).Psi0, 0.5);
    EXPECT_EQ(ActionPsi(l, ActS).Psi2, 0.0);
    EXPECT_EQ(ActionPsi(l, ActW).Psi0, 0.6);
    EXPECT_EQ(ActionPsi(l, ActW).Psi1, 0.2);
    // The defaults: G stalno, Q (A) srednjetrajno, S kratkotrajno, W trenutno.
    EXPECT_EQ(l.Actions[ActG].Duration, 0);
    EXPECT_EQ(l.Actions[ActQ].Duration, 2);
    EXPECT_EQ(l.Actions[ActS].Duration, 3);
    EXPECT_EQ(l.Actions[ActW].Duration, 4);
    EXPECT_EQ(KDef(1), 0.6);
    EXPECT_EQ(KDef(2), 0.8);
    EXPECT_EQ(KDef(3), 2.0);
}

// k_mod of a combination: KModTable for the service class and the shortest
// duration among its actions, whatever the duration of each action is.
TEST(LoadCombinations, KModFollowsTheShortestDurationInEveryServiceClass) {
    const double table[3][5] = {{0.6, 0.7, 0.8, 0.9, 1.1},
                                {0.6, 0.7, 0.8, 0.9, 1.1},
                                {0.5, 0.55, 0.65, 0.7, 0.9}};
    for (int sc = 1; sc <= 3; ++sc)
        for (int d = 0; d <= 4; ++d) {
            TTimberInput in = LoadsBase();
            in.ServiceClass = sc;
            SetAction(in, ActG, 1);
            SetAction(in, ActS, 1);
            in.Loads.Actions[ActS].Duration = d;
            const std::vector<TCombination> c = LoadCombinations(in);
            ASSERT_EQ(c.size(), 2u);
            EXPECT_EQ(c[0].KMod, table[sc - 1][0]) << sc;
            EXPECT_EQ(c[1].KMod, table[sc - 1][d]) << sc << " " << d;
            EXPECT_EQ(c[1].Duration, d);
        }
}

TEST(LoadCombinations, SingleActionsAndAxialOnlyActions) {
    TTimberInput in = LoadsBase();
    SetAction(in, ActG, 3);
    ASSERT_EQ(LoadCombinations(in).size(), 1u);
    TTimberRes res;
    EvaluateTimber(in, res);
    EXPECT_EQ(res.Loads.Governing, 0u);
    EXPECT_DOUBLE_EQ(res.Loads.Deflection.WInst, res.Loads.Deflection.WAction[ActG]);
    EXPECT_EQ(res.Loads.Deflection.InstLeading, -1);
    EXPECT_NEAR(res.Loads.Deflection.WFin, res.Loads.Deflection.WAction[ActG] * 1.6, 1e-12);

    // Only the wind, as a line load: G alone (zero) and G + W.
    in = LoadsBase();
    SetAction(in, ActW, 2);
    std::vector<TCombination> c = LoadCombinations(in);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].Qd, 0);
    EXPECT_NEAR(c[1].Qd, 3, 1e-12);
    EXPECT_EQ(c[1].KMod, 1.1);
    EvaluateTimber(in, res);
    EXPECT_EQ(res.Loads.Governing, 1u);
    EXPECT_EQ(res.Loads.Deflection.InstLeading, ActW);

    // An action with an axial force alone takes part; it adds no deflection.
    in = LoadsBase();
    SetAction(in, ActG, 2);
    SetAction(in, ActS, 0, 20);
    c = LoadCombinations(in);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[1].Nd, 30, 1e-12);
    EXPECT_NEAR(c[1].Qd, 2.7, 1e-12);
    EvaluateTimber(in, res);
    EXPECT_EQ(res.Loads.Deflection.InstLeading, -1);
}

// An action without line load adds no deflection also on a span so long
// that its powers overflow: the deflections are 0, never 0 · ∞ = NaN (found
// by fuzz_case: an axial force alone on a span of 1e300 m gave NaN
// deflections and a report reading "eta = NaN <= 1,00").
TEST(LoadCombinations, AxialOnlyActionOnAnEndlessSpanDeflectsNothing) {
    TTimberInput in = LoadsBase();
    in.Loads.Span = 1e300;
    SetAction(in, ActG, 0, -1e300);
    SetAction(in, ActQ, 0, -5);
    TTimberRes res;
    EvaluateTimber(in, res);
    const TDeflection& d = res.Loads.Deflection;
    for (int a = 0; a < ActionCount; ++a) EXPECT_EQ(d.WAction[static_cast<std::size_t>(a)], 0) << a;
    EXPECT_EQ(d.WInst, 0);
    EXPECT_EQ(d.WFin, 0);
    EXPECT_EQ(d.WNetFin, 0);
    for (const TCheck& c : res.Checks) EXPECT_FALSE(std::isnan(c.Eta)) << c.Point;
    EXPECT_FALSE(std::isnan(res.EtaMax));
}

// GL30c typed by hand (E_0,mean = 13000), 140 × 585, L = 7,5 m, service class 1,
// g_k = 4,35 and q_k = 10 kN/m, category A, glulam's G_g,mean = 650 N/mm²
// (HRN EN 14080, not E_0,mean / 16 = 812,5): w_inst,G = 5,902 + 0,689 = 6,592,
// w_inst,Q = 13,568 + 1,585 = 15,153, w_inst = 21,745, w_fin = 6,592·1,6 +
// 15,153·(1 + 0,3·0,6) = 28,428 mm; bending alone gives 25,45 mm.
TEST(Deflection, HandWorkedGlulamBeam) {
    TTimberInput in = LoadsBase();
    in.Material = Materials[11];
    in.Material.Name = "Korisnički";
    in.Material.E0Mean = 13000;
    in.GammaM = 1.25;
    in.B = 140;
    in.H = 585;
    in.Loads.Span = 7.5;
    SetAction(in, ActG, 4.35);
    SetAction(in, ActQ, 10);
    TTimberRes res;
    EvaluateTimber(in, res);
    const TDeflection& d = res.Loads.Deflection;
    EXPECT_NEAR(d.WAction[ActG], 6.592, 0.0005);
    EXPECT_NEAR(d.WAction[ActQ], 15.153, 0.0005);
    EXPECT_NEAR(d.WInst, 21.745, 0.0005);
    EXPECT_NEAR(d.WFin, 28.428, 0.0005);
    EXPECT_EQ(d.WNetFin, d.WFin);
    EXPECT_NEAR(d.WBending[ActG] * 1.6 + d.WBending[ActQ] * 1.18, 25.45, 0.005);
    EXPECT_EQ(d.GMean, 650);
    EXPECT_NEAR(d.WInstLim, 25, 1e-12);
    EXPECT_NEAR(d.WNetFinLim, 30, 1e-12);
    EXPECT_NEAR(d.WFinLim, 50, 1e-12);
    const std::size_t n = res.Checks.size();
    ASSERT_GE(n, 3u);
    EXPECT_NEAR(res.Checks[n - 3].Eta, 21.745 / 25, 1e-4);
    EXPECT_NEAR(res.Checks[n - 2].Eta, 28.428 / 30, 1e-4);
    EXPECT_NEAR(res.Checks[n - 1].Eta, 28.428 / 50, 1e-4);
    EXPECT_GE(res.EtaMax, res.Checks[n - 2].Eta);

    // Editable limits and the creep factor of service class 3.
    in.Loads.WInstLimit = 400;
    in.ServiceClass = 3;
    EvaluateTimber(in, res);
    EXPECT_NEAR(res.Loads.Deflection.WInstLim, 18.75, 1e-12);
    EXPECT_NEAR(res.Loads.Deflection.WFin, 6.5917 * 3 + 15.1533 * 1.6, 1e-3);

    // Solid timber keeps G_mean = E_0,mean / 16 (HRN EN 338): C24's 11000 / 16.
    in.Material = Materials[5];
    EvaluateTimber(in, res);
    EXPECT_EQ(res.Loads.Deflection.GMean, 687.5);
}

// Each variable action leads in turn. The same action gives the largest w_inst
// and w_fin: between two leading actions both differ by w_j(1 - ψ_0,j) - w_k(1 - ψ_0,k).
TEST(Deflection, EachVariableActionLeadsInTurn) {
    TTimberInput in = LoadsBase();
    SetAction(in, ActG, 1);
    SetAction(in, ActQ, 2);
    SetAction(in, ActS, 2.5);
    TTimberRes res;
    EvaluateTimber(in, res);
    const TDeflection& d = res.Loads.Deflection;
    const double g = d.WAction[ActG], q = d.WAction[ActQ], s = d.WAction[ActS];
    EXPECT_NEAR(d.WInstLead[ActQ], g + q + 0.5 * s, 1e-12);
    EXPECT_NEAR(d.WInstLead[ActS], g + s + 0.7 * q, 1e-12);
    EXPECT_NEAR(d.WFinLead[ActQ], g * 1.6 + q * 1.18 + s * 0.5, 1e-12);
    EXPECT_NEAR(d.WFinLead[ActS], g * 1.6 + s * 1.0 + q * (0.7 + 0.18), 1e-12);
    // s + 0,7q > q + 0,5s for q = 2, s = 2,5.
    EXPECT_EQ(d.InstLeading, ActS);
    EXPECT_EQ(d.FinLeading, ActS);
    EXPECT_EQ(d.WInst, d.WInstLead[ActS]);
    EXPECT_EQ(d.WFin, d.WFinLead[ActS]);
    EXPECT_GT(d.WInstLead[ActS], d.WInstLead[ActQ]);
}

TEST(LoadsReport, SectionsNumberedInOrderWithCombinationTableAndDeflections) {
    SetReportDateText("16.12.2026.");
    TTimberInput in = FourActions();
    in.Element = "Greda G2";
    const TRun r = Calc(in);
    std::vector<std::string> h2;
    for (const std::string& l : r.Lines)
        if (l.rfind("H2|", 0) == 0) h2.push_back(l);
    const std::vector<std::string> expected = {
        "H2|1. Ulazni podaci",
        "H2|2. Opterećenja i kombinacije djelovanja",
        "H2|3. Parcijalni koeficijent i modifikacijski faktori",
        "H2|4. Geometrijske karakteristike presjeka",
        "H2|5. Proračunske čvrstoće",
        "H2|6. Kontrole nosivosti (granično stanje nosivosti)",
        "H2|7. Granično stanje uporabljivosti: progibi",
        "H2|8. Sažetak rezultata"};
    EXPECT_EQ(h2, expected);
    // The governing combination's actions and k_mod in the input lines.
    EXPECT_TRUE(HasLine(r.Lines, "FX|N_{d} = 0,00 kN;    M_{y,d} = 14,55 kNm;    V_{z,d} = 14,55 "
                                 "kN;    T_{d} = 0,00 kNm"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|k_{mod} = 0,90"));
    EXPECT_TRUE(HasLine(r.Lines, "TX|Razred uporabe: 1;   razred trajanja djelovanja: kratkotrajno"));
    // The table: a header and one row per combination, the governing one marked.
    EXPECT_TRUE(HasLine(r.Lines, "RW|@K6 *@\t1,35~xG + 1,05~xQ + 1,5~xS\t0,90\t7,28\t0,00\t14,55\t"
                                 "14,55\t1,314"));
    EXPECT_TRUE(HasLine(r.Lines, "RW|K12\t1,35~xG + 1,05~xQ + 1,5~xS + 0,9~xW\t1,10\t8,18\t0,00\t"
                                 "16,35\t16,35\t1,208"));
    int rows = 0;
    for (const std::string& l : r.Lines)
        if (l.rfind("RW|K", 0) == 0 && l.size() > 4 && l[4] >= '1' && l[4] <= '9') ++rows;
    EXPECT_EQ(rows, 12);
    EXPECT_TRUE(HasLine(r.Lines, "RW|Q - uporabno, kategorija A (stanovi)\t1,50\t0,00\t0,7\t0,5\t"
                                 "0,3\tsrednjetrajno"));
    EXPECT_EQ(CountPrefix(r.Lines, "NT|Napomena: koeficijenti ~y"), 1);
    // Checks of the governing combination under section 6, deflections under 7, one figure 13.
    EXPECT_EQ(CountPrefix(r.Lines, "H3|6.1 Savijanje"), 1);
    EXPECT_EQ(CountPrefix(r.Lines, "H3|7.1 Trenutni progib"), 1);
    EXPECT_EQ(CountPrefix(r.Lines, "H3|7.3 Konačni progib"), 1);
    EXPECT_EQ(CountPrefix(r.Lines, "PI|13"), 1);
    EXPECT_EQ(CountPrefix(r.Lines, "RW|7.2\tKonačni neto progib w_net,fin\t7.2\t"), 1);
    EXPECT_EQ(r.Lines.back().rfind("NT|Proračun obuhvaća", 0), 0u);
    EXPECT_EQ(r.Lines.back().find("(progibi, vibracije)"), std::string::npos);
    // Every check of section 6 and 7 has its verdict line; the summary lists them all.
    EXPECT_EQ(CountPrefix(r.Lines, "RS|~h = w_{"), 3);
    EXPECT_EQ(static_cast<std::size_t>(CountPrefix(r.Lines, "RW|6.") + CountPrefix(r.Lines, "RW|7.")),
              r.Res.Checks.size());
    // The report and EvaluateTimber agree on every value.
    TTimberRes e;
    EvaluateTimber(in, e);
    EXPECT_EQ(e.EtaMax, r.Res.EtaMax);
    ASSERT_EQ(e.Checks.size(), r.Res.Checks.size());
    for (std::size_t i = 0; i < e.Checks.size(); ++i)
        EXPECT_EQ(e.Checks[i].Eta, r.Res.Checks[i].Eta);
}

TEST(LoadsReport, HandWorkedDeflectionLinesInTheReport) {
    SetReportDateText("16.12.2026.");
    TTimberInput in = LoadsBase();
    in.Material = Materials[11];
    in.Material.E0Mean = 13000;
    in.B = 140;
    in.H = 585;
    in.Loads.Span = 7.5;
    SetAction(in, ActG, 4.35);
    SetAction(in, ActQ, 10);
    const TRun r = Calc(in);
    EXPECT_TRUE(HasLine(r.Lines, "FX|w_{inst} = 6,59 + 15,15 = 21,74 mm"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|w_{fin} = 6,59 ~x (1 + 0,60) + 15,15 ~x (1 + 0,3 ~x 0,60) = "
                                 "28,43 mm"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|w_{inst} ~< L / 300 = 7500 / 300 = 25,00 mm"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|21,74 ~< 25,00 mm"));
    EXPECT_TRUE(HasLine(r.Lines, "RS|~h = w_{inst} / (L / 300) = 0,870 ~< 1,00   ~e   "
                                 "@~GZADOVOLJAVA~K@"));
    EXPECT_EQ(CountPrefix(r.Lines, "FX|E_{0,mean} = 13000 N/mm^{2};    G_{mean} = G_{g,mean} = "
                                   "650,00 N/mm^{2} (HRN EN 14080);"),
              1);
    EXPECT_EQ(CountPrefix(r.Lines, "FX|w_{inst,G} = 5 ~x 4,35 ~x 7500^{4} / (384 ~x 13000 ~x "), 1);
}

// With the mode off the loads record is not read at all.
TEST(LoadsReport, ModeOffIgnoresTheLoadsRecord) {
    SetReportDateText("16.12.2026.");
    TTimberInput plain = DefaultExampleInput();
    TTimberInput with = plain;
    with.Loads.Span = 5;
    SetAction(with, ActG, 3);
    SetAction(with, ActW, 2);
    const TRun a = Calc(plain), b = Calc(with);
    EXPECT_EQ(a.Lines, b.Lines);
    EXPECT_TRUE(b.Res.Loads.Combinations.empty());
    // A result reused after the loads mode drops its combinations.
    TTimberRes res;
    EvaluateTimber(FourActions(), res);
    EXPECT_FALSE(res.Loads.Combinations.empty());
    EvaluateTimber(plain, res);
    EXPECT_TRUE(res.Loads.Combinations.empty());
}

// With the mode on, the search checks every combination and the deflections:
// a long span needs a deeper section than its strength alone would.
TEST(LoadsSearch, SearchCoversCombinationsAndDeflections) {
    TTimberInput in = LoadsBase();
    in.Material = Materials[12]; // GL28h
    in.GammaM = 1.25;
    in.Loads.Span = 9;
    SetAction(in, ActG, 2);
    SetAction(in, ActQ, 3);
    SetAction(in, ActS, 2);
    const TSectionSearch s = SearchSection(in, {});
    ASSERT_TRUE(s.Found);
    EXPECT_EQ(s.Best.Governing.Clause, "7.2");
    // The chosen section passes every combination and the deflections; the next
    // smaller height with the same width does not.
    TTimberInput chosen = in;
    chosen.B = s.Best.B;
    chosen.H = s.Best.H;
    TTimberRes res;
    EvaluateTimber(chosen, res);
    EXPECT_TRUE(Passes(res.EtaMax));
    EXPECT_EQ(res.EtaMax, s.Best.EtaMax);
    EXPECT_EQ(res.Loads.Governing, s.Best.Combination);
    EXPECT_EQ(res.Loads.Combinations.size(), 5u); // G; Q; S; Q + S with each leading
    chosen.H -= 40;
    EvaluateTimber(chosen, res);
    EXPECT_FALSE(Passes(res.EtaMax));
    // Without the deflections, the strength alone would accept a smaller section.
    double ulsOnly = 0;
    for (const TCheck& c : res.Checks)
        if (c.Clause != "7.2" && c.Eta > ulsOnly) ulsOnly = c.Eta;
    EXPECT_TRUE(Passes(ulsOnly));
}

} // namespace

// Loads mode with the bearing and fire checks: the sections keep their order
// (fire before the deflections), the bearing takes the governing combination's
// V_z,d as its reaction, and the fire section is written for the accidental
// combination of the situation in fire.
TEST(LoadsReport, BearingAndFireFollowTheCombinations) {
    SetReportDateText("16.12.2026.");
    TTimberInput in = FourActions();
    in.CheckBearing = true;
    in.Fc90Force = 123; // replaced by the combination's support reaction
    in.CheckFire = true;
    const TRun r = Calc(in);
    std::vector<std::string> h2;
    for (const std::string& l : r.Lines)
        if (l.rfind("H2|", 0) == 0) h2.push_back(l);
    ASSERT_EQ(h2.size(), 9u);
    EXPECT_EQ(h2[5], "H2|6. Kontrole nosivosti (granično stanje nosivosti)");
    EXPECT_EQ(h2[6].rfind("H2|7. Požarna otpornost R30", 0), 0u);
    EXPECT_EQ(h2[7], "H2|8. Granično stanje uporabljivosti: progibi");
    EXPECT_EQ(h2[8], "H2|9. Sažetak rezultata");
    EXPECT_EQ(CountPrefix(r.Lines, "H3|8.1 Trenutni progib"), 1);
    EXPECT_EQ(CountPrefix(r.Lines, "H3|7.1 "), 1);

    const TLoadsRes& L = r.Res.Loads;
    EXPECT_EQ(r.Res.Fc90d > 0, true);
    EXPECT_DOUBLE_EQ(r.Res.SigmaC90d * r.Res.BearingAef / 1000,
                     L.Combinations[L.Governing].Vzd);

    // The situation in fire takes the accidental combination, worked by hand:
    // q_fi = g + ψ_2,Q·q = 2 + 0,3·1,5 = 2,45 kN/m (ψ_2 of snow and wind are 0),
    // M_fi = 2,45·4²/8 = 4,90 kNm on the residual section 38 × 169 mm
    // (d_ef = 0,8·30 + 7 = 31 mm): σ = 4,90e6 / (38·169²/6) = 27,09 N/mm²,
    // f_m,d,fi = 1,25·24 = 30 N/mm² → η_fi = 0,903; η_fi of the input is not used.
    const TCombination& A = L.Accidental;
    EXPECT_EQ(CombinationName(A), "1~xG + 0,3~xQ");
    EXPECT_DOUBLE_EQ(A.Qd, 2.45);
    EXPECT_NEAR(L.FireActions.Myd, 4.9, 1e-12);
    EXPECT_NEAR(L.FireActions.Vzd, 4.9, 1e-12);
    const double etaFi = 4.9e6 / (38.0 * 169 * 169 / 6) / 30;
    EXPECT_NEAR(etaFi, 0.903, 5e-4);
    EXPECT_NEAR(r.Res.EtaMaxFire, etaFi, 1e-12);
    in.EtaFi = 0.7;
    EXPECT_EQ(Calc(in).Res.EtaMaxFire, r.Res.EtaMaxFire);
    EXPECT_TRUE(HasLine(r.Lines, "FX|Požarna otpornost: t = 30 min;    izloženost s 3 strane"));
    EXPECT_TRUE(HasLine(r.Lines, "TX|Proračunska djelovanja u požaru iz izvanredne kombinacije "
                                 "(HRN EN 1990, izraz 6.11b s ~y_{2}, prema HRN EN 1991-1-2, "
                                 "4.3.1): E_{d,fi} = G_{k} + ~y_{2,1} ~x Q_{k,1} + ~y_{2,i} ~x "
                                 "Q_{k,i} = 1~xG + 0,3~xQ; k_{mod,fi} = 1,0 (~h_{fi} se ne "
                                 "koristi):"));
    EXPECT_TRUE(HasLine(r.Lines, "FX|N_{d,fi} = 0,00 kN;    M_{y,d,fi} = 4,90 kNm;    V_{z,d,fi} = "
                                 "4,90 kN;    T_{d,fi} = 0,00 kNm"));
    // The ratio that results: q_d,fi / q_d of the governing combination
    // (1,35·2 + 1,05·1,5 + 1,5·2 = 7,275 kN/m): 2,45 / 7,275 = 0,337.
    EXPECT_DOUBLE_EQ(L.Combinations[L.Governing].Qd, 7.275);
    EXPECT_TRUE(HasLine(r.Lines, "FX|E_{d,fi} / E_{d} = q_{d,fi} / q_{d} = 2,45 / 7,28 = 0,337   "
                                 "(E_{d} mjerodavne kombinacije K" +
                                     std::to_string(L.Governing + 1) + ")"));
    EXPECT_EQ(CountPrefix(r.Lines, "NT|Napomena: ~h_{fi} = 0,6"), 0);
    EXPECT_EQ(r.Lines.back(),
              "NT|Proračun obuhvaća granično stanje nosivosti poprečnog presjeka, stabilnost "
              "elementa za sve kombinacije djelovanja prema izrazu 6.10, tlak okomito na vlakna "
              "na ležaju i otpornost na požar (metoda smanjenog poprečnog presjeka) te progibe "
              "slobodno oslonjene grede. Vibracije i spojevi nisu obuhvaćeni. Provjeriti "
              "vrijednosti iz nacionalnog dodatka.");
}

namespace {
// Spans 3 and 6 m, C24 100 × 300, g = 1, q = 5 kN/m (category A), a short
// bearing (l = 40 mm) that governs at an end support.
TTimberInput HiddenFailure() {
    TTimberInput in = LoadsBase();
    in.H = 300;
    in.Loads.System = SystemContinuous;
    in.Loads.Spans = {3, 6};
    SetAction(in, ActG, 1);
    SetAction(in, ActQ, 5);
    in.CheckBearing = true;
    in.BearingL = 40;
    return in;
}
} // namespace

// By hand: q = 1,35·1 + 1,5·5 = 8,85 kN/m on both spans; three-moment
// M_B = -q·(3³ + 6³) / (8·(3 + 6)) = -29,87 kNm; σ = 29,87e6 / 1,5e6 =
// 19,91 N/mm²; f_m,d = 0,8·24 / 1,3 = 14,77 → η = 1,348 at support 2, while
// the bearing (η 3,39) governs with its largest reaction.
TEST(CheckCases, EachCheckAtItsOwnWorstCaseShowsBendingOverTheMiddleSupport) {
    const TRun r = Calc(HiddenFailure());
    const TTimberRes& R = r.Res;
    const double q = 1.35 + 1.5 * 5, m = q * (27 + 216) / 72;
    const double eta = m * 1e6 / 1.5e6 / (0.8 * 24 / 1.3);
    ASSERT_NEAR(eta, 1.348, 5e-4);
    ASSERT_EQ(R.Loads.CheckCases.size(), 5u); // bending, shear, the bearing at each support
    const auto bending = std::find_if(R.Checks.begin(), R.Checks.end(),
                                      [](const TCheck& C) { return C.Title == "Savijanje M_y"; });
    ASSERT_NE(bending, R.Checks.end());
    EXPECT_NEAR(bending->Eta, eta, 1e-9);
    EXPECT_EQ(bending->Point, "6.1");
    const TCheckCase& c = R.Loads.CheckCases[0];
    EXPECT_EQ(c.Combination, 1u);
    EXPECT_EQ(c.Position, 1); // support 2
    EXPECT_DOUBLE_EQ(c.X, 3.0);
    // The cases check no bearing: bending over support 2 is the governing case.
    EXPECT_FALSE(c.Own);
    EXPECT_EQ(c.Text, "K2: 1,35~xG + 1,5~xQ, sva polja; ležaj 2, x = 3,00 m");
    // Each support's bearing for its own largest reaction: support 2 under
    // K2 on both spans, R = q·9 − (q·3/2 + M_B/3) − (q·6/2 + M_B/6); the
    // member runs on over it, so both sides extend by 30 mm: l_ef = 100 mm,
    // k_c,90 = 1,5 (l_1 = 3000 − 40 ≥ 2h). It governs.
    const double rb = q * 9 - (q * 1.5 - m / 3) - (q * 3 - m / 6);
    const double bearing = rb * 1e3 / (100 * 100) / (1.5 * 0.8 * 2.5 / 1.3);
    EXPECT_EQ(R.Checks[3].Title, "Tlak okomito na vlakna — ležaj 2");
    EXPECT_NEAR(R.Checks[3].Eta, bearing, 1e-9);
    EXPECT_NEAR(bearing, 2.373, 5e-4);
    EXPECT_TRUE(R.Loads.CheckCases[3].Own);
    EXPECT_EQ(R.Loads.CheckCases[3].Text, "K2: 1,35~xG + 1,5~xQ, sva polja; ležaj 2, x = 3,00 m");
    EXPECT_NEAR(R.EtaMax, bearing, 1e-12);
    EXPECT_EQ(R.Checks[2].Title, "Tlak okomito na vlakna — ležaj 1");
    EXPECT_EQ(R.Checks[4].Title, "Tlak okomito na vlakna — ležaj 3");
    // The report writes each support's bearing for its own case, with its actions.
    EXPECT_TRUE(HasLine(r.Lines, "TX|Najveća iskoristivost ove kontrole je u slučaju " +
                                     R.Loads.CheckCases[3].Text +
                                     " (k_{mod} = 0,80), s proračunskim vrijednostima djelovanja:"));
    EXPECT_EQ(CountPrefix(r.Lines, "FX|N_{d} = 0,00 kN;    M_{y,d} = -29,87 kNm;"), 2);
    EXPECT_TRUE(HasLine(r.Lines, "H3|6.4 Tlak okomito na vlakna — ležaj 2 (6.1.5)"));

    // A long bearing no longer governs the section: bending does, at the
    // same place, and is written for the governing case.
    TTimberInput longer = HiddenFailure();
    longer.BearingL = 400;
    const TTimberRes L = Calc(longer).Res;
    EXPECT_NEAR(L.Checks[0].Eta, eta, 1e-9);
    EXPECT_FALSE(L.Loads.CheckCases[0].Own);
}

// Each combination keeps its own largest η; the simple beam with one
// combination writes every check for it and names no case of its own.
TEST(CheckCases, SimpleBeamWithOneCombinationHasNoCaseOfItsOwn) {
    TTimberInput in = LoadsBase();
    SetAction(in, ActG, 2);
    in.CheckBearing = true;
    const TRun r = Calc(in);
    ASSERT_EQ(r.Res.Loads.Combinations.size(), 1u);
    for (const TCheckCase& c : r.Res.Loads.CheckCases) EXPECT_FALSE(c.Own);
    EXPECT_EQ(CountPrefix(r.Lines, "TX|Najveća iskoristivost ove kontrole"), 0);
}

// The worked example with the loads box ticked: its typed T_d = 0,5 kNm is
// not used, so no torsion check takes part (it governed before), and the
// report shows T_d = 0 among the actions.
TEST(LoadsReport, WorkedExampleInTheLoadsModeHasNoTorsionCheck) {
    TTimberInput in = DefaultExampleInput();
    ASSERT_EQ(in.Td, 0.5);
    in.Ft90Force = 4;
    in.Loads.On = true;
    in.Loads.Span = 4;
    SetAction(in, ActG, 2);
    SetAction(in, ActQ, 3);
    const TRun r = Calc(in);
    for (const TCheck& c : r.Res.Checks) {
        EXPECT_EQ(c.Clause.find("6.1.8"), std::string::npos) << c.Title;
        EXPECT_NE(c.Clause, "6.1.3") << c.Title;
    }
    EXPECT_EQ(CountPrefix(r.Lines, "FX|N_{d} = 0,00 kN;    M_{y,d} = "), 1);
    EXPECT_EQ(CountPrefix(r.Lines, "NT|Napomena: T_{d}"), 0);
    // Bending is reported for the combination where it is largest (K2, k_mod 0,80).
    EXPECT_EQ(r.Res.Loads.Governing, 1u);
}
