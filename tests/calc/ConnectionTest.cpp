// The connection's calculation against values worked by hand (HRN EN
// 1995-1-1 chapter 8), not against the program's own output.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "calc/Connection.h"
#include "calc/ConnectionReport.h"
#include "markup/ReportLines.h"
#include "tests/calc/CalcTestUtil.h"

namespace {

// Two C24 boards in single shear with one bolt d = 10 (f_u,k 360), loaded along the grain.
TConnectionInput SingleShear() {
    TConnectionInput in;
    in.Fastener = TFastener::Bolt;
    in.D = 10;
    in.Fuk = 360;
    in.Joint = TJoint::TimberSingle;
    in.Timber1 = {"C24", 350, 51, 0};
    in.Timber2 = {"C24", 350, 42, 0};
    in.N = 1;
    in.Rows = 1;
    in.A1 = 50;
    in.A2 = 40;
    in.A3t = 80;
    in.A3c = 40;
    in.A4t = 30;
    in.A4c = 30;
    in.FvEd = 2;
    return in;
}

double ModeKn(const TConnectionRes& R, char Letter) {
    for (const TFailureMode& m : R.Modes)
        if (m.Letter == Letter) return m.F() / 1000;
    return NAN;
}

TEST(Connection, SingleShearTimberModesAndGoverningMode) {
    TConnectionRes r;
    EvaluateConnection(SingleShear(), r);
    // f_h,0,k = 0,082·(1 − 0,01·10)·350 = 25,83; M_y,Rk = 0,3·360·10^2,6 = 42 995,6 Nmm.
    EXPECT_NEAR(r.Emb1.Fh, 25.83, 1e-9);
    EXPECT_NEAR(r.Emb2.Fh, 25.83, 1e-9);
    EXPECT_NEAR(r.MyRk, 42995.57, 0.01);
    const struct {
        char Letter;
        double Kn;
    } modes[] = {{'a', 13.1733}, {'b', 10.8486}, {'c', 5.01482}, {'d', 5.45702}, {'e', 4.80500}, {'f', 5.41985}};
    ASSERT_EQ(r.Modes.size(), 6u);
    for (const auto& m : modes) EXPECT_NEAR(ModeKn(r, m.Letter), m.Kn, 5e-5) << m.Letter;
    EXPECT_EQ(r.Mode, 'e');
    EXPECT_NEAR(r.FvRk, 4805.0, 0.01);
    // F_v,Rd = 0,8·4805,0/1,3 = 2956,9 N; one fastener, one plane: η = 2 / 2,9569.
    EXPECT_NEAR(r.FvRd, 2956.92, 0.01);
    EXPECT_NEAR(r.Checks.front().Eta, 2 / 2.95692, 1e-5);
}

TEST(Connection, ReportShowsModesTableWithTheGoverningMode) {
    TConnectionRes r;
    TReport lines;
    CalculateConnection(SingleShear(), r, lines);
    EXPECT_TRUE(HasLine(lines, "FX|~a_{1} = 0°   ~e   f_{h,1,k} = f_{h,0,k} = 25,83 N/mm^{2}"));
    EXPECT_TRUE(HasLine(lines, "FX|M_{y,Rk} = 0,3 ~x f_{u,k} ~x d^{2,6} = 0,3 ~x 360 ~x 10^{2,6} = 42996 Nmm   (8.30)"));
    EXPECT_TRUE(HasLine(lines, "RW|(a)\t8.6\t13,17\t"));
    EXPECT_TRUE(HasLine(lines, "RW|(c)\t8.6\t5,015\t"));
    EXPECT_TRUE(HasLine(lines, "RW|(e)\t8.6\t4,805\t@~Rda~K@"));
    EXPECT_TRUE(HasLine(lines, "RW|(f)\t8.6\t5,420\t"));
    EXPECT_EQ(LineKind(lines.front()), "H1");
    EXPECT_EQ(lines.back().substr(0, 3), "NT|");
}

TEST(Connection, RopeEffectIsLimitedByTheFastenersShare) {
    TConnectionInput in = SingleShear();
    in.FaxRk = 4; // F_ax,Rk/4 = 1000 N
    TConnectionRes r;
    EvaluateConnection(in, r);
    // Bolts: at most 25 % of the Johansen part; (e) 4805,0 → +1000 (below 1201,3).
    EXPECT_NEAR(ModeKn(r, 'e'), 5.8050, 1e-4);
    EXPECT_NEAR(ModeKn(r, 'a'), 13.1733, 1e-4); // no rope term in (a)
    in.FaxRk = 40;                                // 10 kN: the share limits it
    EvaluateConnection(in, r);
    EXPECT_NEAR(ModeKn(r, 'e'), 4.8050 * 1.25, 1e-4);
    in.Fastener = TFastener::Dowel; // 0 %
    EvaluateConnection(in, r);
    EXPECT_NEAR(r.FvRk, 4805.0, 0.01);
}

// The other joints on the same bolt and C24 boards (t_1 51, t_2 42 mm):
// double shear 8.7, a plate in the middle 8.11, thin plates 8.9 and 8.12.
TEST(Connection, ModesOfTheOtherJoints) {
    const struct {
        TJoint Joint;
        double TSteel;
        std::vector<std::pair<char, double>> Kn; // every mode of the joint, kN
        char Governing;
    } joints[] = {
        {TJoint::TimberDouble, 0, {{'g', 13.1733}, {'h', 5.4243}, {'j', 5.45702}, {'k', 5.41985}}, 'k'},
        {TJoint::SteelDoubleInner, 8, {{'f', 13.1733}, {'g', 6.61292}, {'h', 7.66482}}, 'g'},
        {TJoint::SteelSingle, 4, {{'a', 5.26932}, {'b', 5.41985}}, 'a'},
        {TJoint::SteelDoubleOuter, 5, {{'j', 6.58665}, {'k', 5.41985}}, 'k'},
    };
    for (const auto& j : joints) {
        TConnectionInput in = SingleShear();
        in.Joint = j.Joint;
        in.TSteel = j.TSteel;
        TConnectionRes r;
        EvaluateConnection(in, r);
        SCOPED_TRACE(static_cast<int>(j.Joint));
        ASSERT_EQ(r.Modes.size(), j.Kn.size());
        for (const auto& [letter, kn] : j.Kn) EXPECT_NEAR(ModeKn(r, letter), kn, 5e-5) << letter;
        EXPECT_EQ(r.Mode, j.Governing);
        EXPECT_EQ(r.ShearPlanes, DoubleShear(j.Joint) ? 2 : 1);
    }
}

// Two thick steel plates outside one C24 timber of 60 mm (f_u,k 275): mode
// (m) 2,3·√(M_y,Rk·f_h,k·d) governs once t ≥ 2·F_m/(f_h,k·d): 51,9 mm at
// d = 10, 42,9 at d = 8 and 33,7 at d = 6; below, (l) governs.
TEST(Connection, ThickOuterSteelPlates) {
    const struct {
        double D, Kn;
    } rows[] = {{10, 6.6991}, {8, 4.5326}, {6, 2.7298}};
    for (const auto& row : rows) {
        TConnectionInput in = SingleShear();
        in.Joint = TJoint::SteelDoubleOuter;
        in.TSteel = 10;
        in.Fuk = 275;
        in.D = row.D;
        in.Timber1.T = 60;
        TConnectionRes r;
        EvaluateConnection(in, r);
        EXPECT_EQ(r.Plate, TPlate::Thick);
        EXPECT_EQ(r.Mode, 'm') << row.D;
        EXPECT_NEAR(r.FvRk / 1000, row.Kn, 1e-4) << row.D;
        EXPECT_EQ(r.ShearPlanes, 2);
    }
    TConnectionInput in = SingleShear();
    in.Joint = TJoint::SteelDoubleOuter;
    in.TSteel = 10;
    in.Fuk = 275;
    in.Timber1.T = 40; // (l) 0,5·25,83·40·10 = 5166 N < 6699
    TConnectionRes r;
    EvaluateConnection(in, r);
    EXPECT_EQ(r.Mode, 'l');
    EXPECT_NEAR(r.FvRk, 5166.0, 0.01);
}

TEST(Connection, PlateBetweenThinAndThickIsInterpolated) {
    TConnectionInput in = SingleShear();
    in.Joint = TJoint::SteelSingle;
    in.Timber1.T = 60;
    in.TSteel = 7.5; // half-way between 0,5·d and d
    TConnectionRes r;
    EvaluateConnection(in, r);
    EXPECT_EQ(r.Plate, TPlate::Between);
    EXPECT_NEAR(r.FvRkThin, 5419.85, 0.01);  // (b) 1,15·√(2·M·f_h·d)
    EXPECT_NEAR(r.FvRkThick, 7410.49, 0.01); // (c) of 8.10
    EXPECT_NEAR(r.FvRk, 6415.17, 0.01);
}

TEST(Connection, EmbedmentAtAnAngleAndEffectiveNumberOfBolts) {
    TConnectionInput in = SingleShear();
    in.D = 12;
    in.Timber1.Alpha = 90;
    in.Timber2.Alpha = 30;
    in.N = 5;
    in.A1 = 84; // 7·d
    TConnectionRes r;
    EvaluateConnection(in, r);
    // f_h,0,k = 0,082·0,88·350 = 25,256; k_90 = 1,35 + 0,015·12 = 1,53.
    EXPECT_NEAR(r.Emb1.K90, 1.53, 1e-12);
    EXPECT_NEAR(r.Emb1.Fh, 16.5072, 1e-4);
    EXPECT_NEAR(r.Emb2.Fh, 22.3011, 1e-4); // 25,256/(1,53·0,25 + 0,75)
    // n_ef,0 = min{5; 5^0,9·(84/156)^0,25} = 3,6464; the timber at 30°
    // interpolates less towards n than the one at 90°.
    EXPECT_NEAR(r.NEf0, 3.64638, 1e-5);
    EXPECT_NEAR(r.NEf, 3.64638 + (5 - 3.64638) * 30 / 90, 1e-5);
    EXPECT_NEAR(NEfBolts(5, 84, 12), 3.64638, 1e-5);
}

TEST(Connection, NailedJointWithKEfOfTable81) {
    TConnectionInput in = SingleShear();
    in.Fastener = TFastener::Nail;
    in.D = 4;
    in.Fuk = 600;
    in.Timber1 = {"C24", 350, 30, 45}; // no effect of the angle on nails up to 8 mm
    in.Timber2 = {"C24", 350, 40, 0};
    in.N = 10;
    in.A1 = 32; // 8·d: k_ef = 0,7 + 0,15/3 = 0,75
    TConnectionRes r;
    EvaluateConnection(in, r);
    EXPECT_NEAR(r.Emb1.Fh, 18.9349, 1e-4); // 0,082·350·4^−0,3
    EXPECT_NEAR(r.Emb1.Fh, r.Emb2.Fh, 1e-12);
    EXPECT_NEAR(r.KEf, 0.75, 1e-12);
    EXPECT_NEAR(r.NEf, 5.62341, 1e-5); // 10^0,75
    in.Predrilled = true;
    EvaluateConnection(in, r);
    EXPECT_NEAR(r.Emb1.Fh, 27.552, 1e-9); // 0,082·0,96·350
    for (const auto& [ratio, kef] : {std::pair{3.0, 0.5}, {4.0, 0.5}, {12.0, 0.925}, {14.0, 1.0}, {20.0, 1.0}})
        EXPECT_NEAR(KEfNails(ratio), kef, 1e-12) << ratio;
}

TEST(Connection, SpacingBelowItsMinimumFails) {
    TConnectionInput in = SingleShear();
    in.D = 12;
    in.N = 3;
    in.A1 = 50;  // bolts: (4 + |cos 0°|)·12 = 60 mm
    in.A3t = 84; // max{7·12; 80} = 84 mm, just enough
    TConnectionRes r;
    TReport lines;
    CalculateConnection(in, r, lines);
    ASSERT_GE(r.Spacings.size(), 2u);
    EXPECT_STREQ(r.Spacings[0].Symbol, "a_{1}");
    EXPECT_NEAR(r.Spacings[0].Min, 60, 1e-12);
    EXPECT_NEAR(r.Checks[1].Eta, 1.2, 1e-12);
    EXPECT_FALSE(Passes(r.Checks[1].Eta));
    EXPECT_FALSE(ConnectionPasses(r));
    EXPECT_NEAR(r.Spacings[1].Min, 84, 1e-12); // a_3,t
    EXPECT_TRUE(Passes(r.Checks[2].Eta));
    EXPECT_TRUE(HasLine(lines, "FX|a_{1} = 50 mm ~< 60,00 mm"));
    EXPECT_TRUE(HasLine(lines, "RS|Mjerodavna iskoristivost: ~h_{max} = 1,200   ~e   @~RSPOJ NE ZADOVOLJAVA~K@"));
    // At 60° the unloaded end and the loaded edge grow: (1 + 6·sin 60°)·12 and (2 + 2·sin 60°)·12.
    in.Timber1.Alpha = in.Timber2.Alpha = 60;
    EvaluateConnection(in, r);
    EXPECT_NEAR(r.Spacings[2].Min, 74.3538, 1e-4);
    EXPECT_NEAR(r.Spacings[3].Min, 44.7846, 1e-4);
}

} // namespace
