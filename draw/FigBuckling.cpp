// Figure 4: the buckled pin-ended member and the k_c curve over the relative
// slenderness with the two points of the calculation.
#include <algorithm>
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

void DrawDot(TCanvas& C, int X, int Y) {
    C.SetBrushColor(ColForce);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColForce, 1, TPenStyle::Solid);
    C.Ellipse(X - 4, Y - 4, X + 5, Y + 5);
    C.SetBrushStyle(TBrushStyle::Clear);
}

struct TBox {
    int L, T, R, B;
    bool Hits(const TBox& O) const { return L < O.R && O.L < R && T < O.B && O.T < B; }
};

// The box of a label centred on row Y and starting at X: the line's cell
// plus the index runs that reach below it.
TBox LabelBox(int X, int Y, int W, int H) { return {X, Y - H / 2, X + W, Y - H / 2 + H + 3}; }

// The label of a point of the calculation. By default it starts 9 pixels
// right of the dot, Dy from the dot's row (the y label above, the z label
// below). Where that box would pass the right edge the label ends 9 pixels
// left of the dot instead. Where it stands left of the dot, or would lie on
// another label, the axis ticks or the image border, it moves up or down to
// the nearest row that is free, first among the rows the curve does not run
// through; so close or coinciding points, points on the flat top and points
// near the right end or the axis keep readable labels.
TBox PlaceCurvePointLabel(TCanvas& C, const TChart& Ch, int Width, int Height,
                          const std::string& Text, int Dy, double Lambda, double Kc,
                          double BetaC, const std::vector<TBox>& Taken) {
    const int X = Ch.X(Lambda), Y = Ch.Y(Kc);
    // Any real label is a few hundred pixels wide; the cap keeps the box
    // arithmetic in range whatever the text.
    const int W = std::min(MarkupTextOut(C, 0, 0, Text, false), 100000);
    const int H = C.TextHeight(u"Ag");
    const bool Left = X + 9 + W > Width - 4;
    const int Lx = Left ? X - 9 - W : X + 9;

    const auto Free = [&](const TBox& B) {
        if (B.L < 2 || B.T < 2 || B.R > Width - 2 || B.B > Height - 2) return false;
        for (const TBox& O : Taken)
            if (B.Hits(O)) return false;
        return true;
    };
    // Whether the curve runs through the box (sampled at every pixel column).
    const auto Crossed = [&](const TBox& B) {
        if (Ch.X1 <= Ch.X0) return false;
        for (int x = std::max(B.L, Ch.X0); x <= std::min(B.R, Ch.X1); ++x) {
            const double L = (x - Ch.X0) * Ch.LambdaMax / (Ch.X1 - Ch.X0);
            const int y = Ch.Y(BucklingKc(BetaC, L));
            if (y >= B.T - 1 && y <= B.B + 1) return true;
        }
        return false;
    };

    int Row = Y + Dy;
    if (Left || !Free(LabelBox(Lx, Row, W, H))) {
        // Rows in order of distance from the wanted one, the wanted side first.
        const int Toward = Dy < 0 ? -1 : 1;
        bool Found = false;
        for (int Pass = 0; Pass < 2 && !Found; ++Pass)
            for (int D = 0; D <= std::min(2 * Height, 1000) && !Found; D += 2)
                for (const int Sign : {Toward, -Toward}) {
                    const int R = Y + Dy + Sign * D;
                    const TBox B = LabelBox(Lx, R, W, H);
                    if (Free(B) && (Pass == 1 || !Crossed(B))) {
                        Row = R;
                        Found = true;
                        break;
                    }
                }
    }
    DrawLabel(C, Lx, Row, Text, AlignLeft, ColForce);
    return LabelBox(Lx, Row, W, H);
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

// Step of the λ ticks: the smallest of 0,5, 1, 2, 5, 10, 20, ... whose tick
// labels stand apart by at least the widest label and a gap.
double TickStep(TCanvas& C, const TChart& Ch) {
    const int Widest = MarkupTextOut(C, 0, 0, FixStr(Ch.LambdaMax, 1), false);
    const double PxPerUnit = (Ch.X1 - Ch.X0) / Ch.LambdaMax;
    for (double Decade = 1; Decade <= MaxLambdaRange; Decade *= 10)
        for (const double Step : {0.5 * Decade, 1.0 * Decade, 2.0 * Decade})
            if (Step * PxPerUnit >= Widest + 6) return Step;
    return MaxLambdaRange;
}

void DrawChart(TCanvas& C, int Width, int Height, const TTimberRes& Res) {
    const TChart Ch{350, Width - 40, 50, Height - 50, ChartLambdaMax(Res)};
    const double Step = TickStep(C, Ch);
    const int N = static_cast<int>(std::floor(Ch.LambdaMax / Step + 1e-9));

    SetPen(C, ColGrid, 1, TPenStyle::Solid);
    for (int i = 1; i <= N; ++i) {
        const int X = Ch.X(Step * i);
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
        DrawLabel(C, Ch.X(Step * i), Ch.Y1 + 11, FixStr(Step * i, 1), AlignCenter, ColNote);
    // The origin's "0,0" under the corner serves both axes: a k_c tick "0,0"
    // beside it would lie on it.
    for (int j = 1; j <= 5; ++j)
        DrawLabel(C, Ch.X0 - 5, Ch.Y(0.2 * j), FixStr(0.2 * j, 1), AlignRight, ColNote);

    DrawLabel(C, Ch.X1 + 6, Ch.Y1 + 26, "~l_{rel}", AlignRight, ColBlack);
    const std::string AxisTitle = "k_{c}   (~b_{c} = " + FixStr(Res.BetaC, 1) + ")";
    DrawLabel(C, Ch.X0 + 6, Ch.Y0 - 14, AxisTitle, AlignLeft, ColBlack);

    // The curve of the same function the calculation uses.
    std::vector<TPoint> Curve;
    Curve.reserve(61);
    for (int j = 0; j <= 60; ++j) {
        const double Lambda = j * Ch.LambdaMax / 60;
        Curve.push_back({Ch.X(Lambda), Ch.Y(BucklingKc(Res.BetaC, Lambda))});
    }
    SetPen(C, ColMoment, 2, TPenStyle::Solid);
    C.Polyline(Curve);

    // What the point labels must leave free: the figure title, the axis
    // title, the k_c ticks and everything left of them, the row of λ ticks
    // with the axis name below it, and both dots.
    const int H = C.TextHeight(u"Ag");
    C.SetFontSize(10);
    C.SetFontBold(true);
    const int TitleW = MarkupTextOut(C, 0, 0, FigureCaptions[4], false);
    const int TitleH = C.TextHeight(u"Ag");
    C.SetFontSize(9);
    C.SetFontBold(false);
    const int AxisTitleW = MarkupTextOut(C, 0, 0, AxisTitle, false);
    const int Xy = Ch.X(Res.LambdaRelY), Yy = Ch.Y(Res.KcY);
    const int Xz = Ch.X(Res.LambdaRelZ), Yz = Ch.Y(Res.KcZ);
    std::vector<TBox> Taken = {
        LabelBox(12, 16, TitleW, TitleH),
        LabelBox(Ch.X0 + 6, Ch.Y0 - 14, AxisTitleW, H),
        TBox{0, 0, Ch.X0 - 4, Height},
        TBox{0, Ch.Y1 + 11 - H / 2, Width, Height},
        TBox{Xy - 4, Yy - 4, Xy + 5, Yy + 5},
        TBox{Xz - 4, Yz - 4, Xz + 5, Yz + 5},
    };

    // The y label above its dot, the z label below, so close points stay readable.
    DrawDot(C, Xy, Yy);
    Taken.push_back(PlaceCurvePointLabel(
        C, Ch, Width, Height,
        "y: ~l_{rel} = " + FixStr(Res.LambdaRelY, 3) + ",  k_{c,y} = " + FixStr(Res.KcY, 3), -10,
        Res.LambdaRelY, Res.KcY, Res.BetaC, Taken));
    DrawDot(C, Xz, Yz);
    PlaceCurvePointLabel(
        C, Ch, Width, Height,
        "z: ~l_{rel} = " + FixStr(Res.LambdaRelZ, 3) + ",  k_{c,z} = " + FixStr(Res.KcZ, 3), 12,
        Res.LambdaRelZ, Res.KcZ, Res.BetaC, Taken);
}

} // namespace

void DrawFigBuckling(TCanvas& C, int Width, int Height, const TTimberInput& In,
                     const TTimberRes& Res) {
    DrawTitle(C, FigureCaptions[4]);
    DrawMemberSketch(C, Height, In);
    DrawChart(C, Width, Height, Res);
}
