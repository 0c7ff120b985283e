// Every figure drawn from records holding extreme values: zero, huge, tiny,
// negative and non-finite. The figures validate nothing; they must finish,
// and every coordinate they hand the canvas must stay a drawable integer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "FigTestUtil.h"
#include "draw/TimberDraw.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

void SetAll(TTimberInput& In, double V) {
    for (double* F : {&In.B, &In.H, &In.KMod, &In.GammaM, &In.KCr, &In.Km, &In.Nd, &In.Myd, &In.Vzd,
                      &In.Td, &In.Ft90Force, &In.Lt90, &In.Lcy, &In.Lcz, &In.Lef})
        *F = V;
}

// The result fields the figures read, and the rest for good measure.
void SetAll(TTimberRes& R, double V) {
    for (double* F :
         {&R.A,          &R.Wy,     &R.Iy,      &R.Wz,         &R.Iz,         &R.RadY,
          &R.RadZ,       &R.Fmd,    &R.Ft0d,    &R.Ft90d,      &R.Fc0d,       &R.Fvd,
          &R.KhM,        &R.KhT,    &R.BetaC,   &R.SigmaT0d,   &R.SigmaT90d,  &R.SigmaC0d,
          &R.SigmaMyd,   &R.TauD,   &R.TauTord, &R.LambdaY,    &R.LambdaZ,    &R.LambdaRelY,
          &R.LambdaRelZ, &R.KcY,    &R.KcZ,     &R.SigmaMCrit, &R.LambdaRelM, &R.KCrit,
          &R.AlphaTor,   &R.KShape, &R.EtaMax})
        *F = V;
}

struct TExtremeCase {
    const char* Name;
    double InputValue; // every double of the input
    double ResValue;   // every double of the result
    bool KeepSection;  // keep the default 160 × 240 section
};

class FigExtreme : public ::testing::TestWithParam<TExtremeCase> {};

TEST_P(FigExtreme, EveryFigureFinishesWithDrawableCoordinates) {
    const TExtremeCase& K = GetParam();
    TTimberInput In = DefaultInput();
    SetAll(In, K.InputValue);
    if (K.KeepSection) {
        In.B = 160;
        In.H = 240;
    }
    TTimberRes Res;
    SetAll(Res, K.ResValue);
    for (int Fig = 0; Fig < FigureCount; ++Fig) {
        const TRecordingCanvas C = DrawOnRecorder(Fig, In, Res);
        ASSERT_FALSE(C.Calls.empty()) << Fig;
        for (const TCanvasCall& Call : C.Calls) {
            if (Call.Op == "SetPenColor" || Call.Op == "SetBrushColor" || Call.Op == "SetFontColor")
                continue;
            for (int A : Call.Args)
                ASSERT_LE(std::abs(A), 4000000) << "figure " << Fig << " " << Call.Op;
        }
        // DrawFigure leaves the figure font and draws its silver frame last.
        EXPECT_EQ(C.State.FontSize, 9) << Fig;
        EXPECT_FALSE(C.State.FontBold) << Fig;
        EXPECT_EQ(C.Calls.back().Op, "Rectangle") << Fig;
        EXPECT_EQ(C.Calls.back().Args, (std::vector<int>{0, 0, 800, 330})) << Fig;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Records, FigExtreme, ::testing::Values(
    TExtremeCase{"AllZero",          0,       0,       false},
    TExtremeCase{"ZeroResult",       1,       0,       true},
    TExtremeCase{"Huge",             1e300,   1e300,   false},
    TExtremeCase{"HugeNegative",     -1e300,  -1e300,  false},
    TExtremeCase{"Tiny",             1e-300,  1e-300,  false},
    TExtremeCase{"HugeResult",       12,      1e300,   true},
    TExtremeCase{"NaNResult",        12,      NaN,     true},
    TExtremeCase{"InfResult",        -12,     Inf,     true},
    TExtremeCase{"NegInfResult",     12,      -Inf,    true},
    TExtremeCase{"NaNEverywhere",    NaN,     NaN,     false},
    TExtremeCase{"InfEverywhere",    Inf,     Inf,     false}),
    [](const auto& I) { return std::string(I.param.Name); });
// clang-format on

} // namespace
