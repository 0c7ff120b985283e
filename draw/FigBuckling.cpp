// Figure 4: the buckled pin-ended member and the k_c curve over the relative
// slenderness with the two points of the calculation.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/Pixel.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

namespace {

// The chart's horizontal range never exceeds this. Any slenderness a real
// member can have fits far inside it; beyond it (or for an infinite value)
// the grid and tick loops would run for millions of steps.
constexpr double MaxLambdaRange = 100.0;

struct TChart {
    int X0, X1, Y0, Y1;
    double LambdaMax;
    int X(double Lambda) const { return X0 + RoundPx((X1 - X0) * Lambda / LambdaMax); }
    int Y(double Kc) const { return Y1 - RoundPx((Y1 - Y0) * Kc); }
};

// Range of the chart: at least 3, wide enough for both points plus 0.3,
// rounded up to the next half.
double ChartLambdaMax(const TTimberRes& Res) {
    double L = 3.0;
    if (Res.LambdaRelY + 0.3 > L) L = Res.LambdaRelY + 0.3;
    if (Res.LambdaRelZ + 0.3 > L) L = Res.LambdaRelZ + 0.3;
    if (!(L <= MaxLambdaRange)) L = MaxLambdaRange;
    return std::ceil(2 * L) / 2;
}

void DrawCurvePoint(TCanvas& C, const TChart& Ch, const std::string& Text, int Dy, double Lambda,
                    double Kc) {
    const int X = Ch.X(Lambda), Y = Ch.Y(Kc);
    C.SetBrushColor(ColForce);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColForce, 1, TPenStyle::Solid);
    C.Ellipse(X - 4, Y - 4, X + 5, Y + 5);
    C.SetBrushStyle(TBrushStyle::Clear);
    DrawLabel(C, X + 9, Y + Dy, Text, AlignLeft, ColForce);
}

void DrawMemberSketch(TCanvas& C, int Height, const TTimberInput& In) {
    const int Yb = Height - 38;
    SetPen(C, ColNote, 1, TPenStyle::Dash);
    C.MoveTo(95, 105);
    C.LineTo(95, Yb);

    // Half a sine wave bulging 24 pixels to the right at mid-height.
    std::vector<TPoint> Shape;
    Shape.reserve(41);
    for (int i = 0; i <= 40; ++i)
        Shape.push_back(
            {95 + RoundPx(24 * std::sin(i * std::numbers::pi / 40)), 105 + ((Yb - 105) * i) / 40});
    SetPen(C, ColMember, 4, TPenStyle::Solid);
    C.Polyline(Shape);

    // Hinges at both ends with their ground lines.
    C.SetBrushColor(ColWhite);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColBlack, 1, TPenStyle::Solid);
    const TPoint Lower[] = {{95, Yb}, {83, Yb + 16}, {107, Yb + 16}};
    C.Polygon(Lower);
    const TPoint Upper[] = {{95, 105}, {83, 89}, {107, 89}};
    C.Polygon(Upper);
    C.MoveTo(75, Yb + 16);
    C.LineTo(115, Yb + 16);
    C.MoveTo(75, 89);
    C.LineTo(115, 89);

    DrawArrow(C, 95, 43, 95, 85, ColForce, 3);
    DrawLabel(C, 105, 55, "N_{d} = " + FixStr(std::fabs(In.Nd), 2) + " kN", AlignLeft, ColForce);

    const int Ym = (Yb + 105) / 2;
    DrawLabel(C, 131, Ym - 10, "L_{c,y} = " + FixStr(In.Lcy, 2) + " m", AlignLeft, ColBlack);
    DrawLabel(C, 131, Ym + 10, "L_{c,z} = " + FixStr(In.Lcz, 2) + " m", AlignLeft, ColBlack);
}

void DrawChart(TCanvas& C, int Width, int Height, const TTimberRes& Res) {
    const TChart Ch{350, Width - 40, 50, Height - 50, ChartLambdaMax(Res)};
    const int N = RoundPx(Ch.LambdaMax / 0.5);

    SetPen(C, ColGrid, 1, TPenStyle::Solid);
    for (int i = 1; i <= N; ++i) {
        const int X = Ch.X(0.5 * i);
        C.MoveTo(X, Ch.Y0);
        C.LineTo(X, Ch.Y1);
    }
    for (int j = 1; j <= 5; ++j) {
        const int Y = Ch.Y(0.2 * j);
        C.MoveTo(Ch.X0, Y);
        C.LineTo(Ch.X1, Y);
    }

    SetPen(C, ColBlack, 1, TPenStyle::Solid);
    C.MoveTo(Ch.X0, Ch.Y0 - 10);
    C.LineTo(Ch.X0, Ch.Y1);
    C.LineTo(Ch.X1 + 10, Ch.Y1);

    for (int i = 0; i <= N; ++i)
        DrawLabel(C, Ch.X(0.5 * i), Ch.Y1 + 11, FixStr(0.5 * i, 1), AlignCenter, ColNote);
    for (int j = 0; j <= 5; ++j)
        DrawLabel(C, Ch.X0 - 5, Ch.Y(0.2 * j), FixStr(0.2 * j, 1), AlignRight, ColNote);

    DrawLabel(C, Ch.X1 + 6, Ch.Y1 + 26, "~l_{rel}", AlignRight, ColBlack);
    DrawLabel(C, Ch.X0 + 6, Ch.Y0 - 14, "k_{c}   (~b_{c} = " + FixStr(Res.BetaC, 1) + ")",
              AlignLeft, ColBlack);

    // The curve of the same function the calculation uses.
    std::vector<TPoint> Curve;
    Curve.reserve(61);
    for (int j = 0; j <= 60; ++j) {
        const double Lambda = j * Ch.LambdaMax / 60;
        Curve.push_back({Ch.X(Lambda), Ch.Y(BucklingKc(Res.BetaC, Lambda))});
    }
    SetPen(C, ColMoment, 2, TPenStyle::Solid);
    C.Polyline(Curve);

    // The y label above its dot, the z label below, so close points stay readable.
    DrawCurvePoint(
        C, Ch, "y: ~l_{rel} = " + FixStr(Res.LambdaRelY, 3) + ",  k_{c,y} = " + FixStr(Res.KcY, 3),
        -10, Res.LambdaRelY, Res.KcY);
    DrawCurvePoint(
        C, Ch, "z: ~l_{rel} = " + FixStr(Res.LambdaRelZ, 3) + ",  k_{c,z} = " + FixStr(Res.KcZ, 3),
        12, Res.LambdaRelZ, Res.KcZ);
}

} // namespace

void DrawFigBuckling(TCanvas& C, int Width, int Height, const TTimberInput& In,
                     const TTimberRes& Res) {
    DrawTitle(C, FigureCaptions[4]);
    DrawMemberSketch(C, Height, In);
    DrawChart(C, Width, Height, Res);
}
