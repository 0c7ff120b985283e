// Figure 14: the static system beyond the simple beam (the supports and the
// spans, a cantilever's fixed end) and the M_y and V_z diagrams of the
// governing case, with the values at the supports and at the span maxima.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/LoadCases.h"
#include "calc/Loads.h"
#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/Pixel.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

namespace {
constexpr int Left = 70, Right = 640; // the beam's ends on the canvas
constexpr int Samples = 40;           // points of a diagram per span

// One diagram (M or V) along the beam: Values[k] holds the span's samples;
// drawn with positive values below the base line (M: the tension side).
void DrawDiagram(TCanvas& C, const std::vector<std::vector<double>>& Values,
                 const std::vector<int>& SpanX, int Base, int Amplitude, double Largest,
                 TColor Color) {
    const double scale = std::isfinite(Largest) && Largest > 0 ? Amplitude / Largest : 0;
    SetPen(C, ColSilver, 1, TPenStyle::Solid);
    C.MoveTo(SpanX.front(), Base);
    C.LineTo(SpanX.back() + 1, Base);
    SetPen(C, Color, 2, TPenStyle::Solid);
    for (std::size_t k = 0; k < Values.size(); ++k) {
        std::vector<TPoint> pts;
        pts.push_back({SpanX[k], Base});
        for (std::size_t i = 0; i < Values[k].size(); ++i) {
            const double xi = static_cast<double>(i) / (Values[k].size() - 1);
            const double v = std::isfinite(Values[k][i]) ? Values[k][i] * scale : 0;
            pts.push_back({SpanX[k] + RoundPx((SpanX[k + 1] - SpanX[k]) * xi), RoundPx(Base + v)});
        }
        pts.push_back({SpanX[k + 1], Base});
        C.Polyline(pts);
    }
}

// A value's label beside its point of the diagram: below a positive value,
// above a negative one.
void ValueLabel(TCanvas& C, int X, int Base, double Value, double Scale, int Align, TColor Color) {
    const double v = std::isfinite(Value) ? Value * Scale : 0;
    const int y = RoundPx(Base + v) + (Value >= 0 ? 9 : -9);
    DrawLabel(C, X, y, FixStr(Value, 2), Align, Color);
}
} // namespace

void DrawFigSystem(TCanvas& C, int /*Width*/, int Height, const TTimberInput& In,
                   const TTimberRes& Res) {
    DrawTitle(C, FigureCaptions[FigSystem]);
    const TLoadsInput& L = In.Loads;
    const TLoadsRes& R = Res.Loads;
    if (!L.On || SimpleBeam(L) || R.Combinations.empty()) {
        DrawLabel(C, 20, Height / 2, "samo za konzolu i kontinuiranu gredu", AlignLeft, ColNote);
        return;
    }
    const TBeamModel model = InputBeam(L);
    const TCombination& G = R.Combinations.at(R.Governing);
    const TPlacementForces F = PlacementForces(model, L, G, G.Placement);

    // The spans to scale along the canvas.
    double total = 0;
    for (const double s : model.Spans) total += s;
    std::vector<int> spanX = {Left};
    double at = 0;
    for (const double s : model.Spans) {
        at += s;
        spanX.push_back(Left + RoundPx((Right - Left) * (total > 0 ? at / total : 1)));
    }

    // The beam, its supports and the spans' lengths; the loaded spans marked.
    const int yBeam = 62;
    SetPen(C, ColGrain, 1, TPenStyle::Solid);
    C.SetBrushColor(ColWood);
    C.SetBrushStyle(TBrushStyle::Solid);
    C.Rectangle(Left, yBeam - 4, Right + 1, yBeam + 5);
    C.SetBrushStyle(TBrushStyle::Clear);
    if (model.System == SystemCantilever)
        DrawFixedEnd(C, Left, yBeam);
    else
        for (const int x : spanX) DrawPinSupport(C, x, yBeam + 5);
    for (std::size_t k = 0; k < model.SpanCount(); ++k) {
        const bool loaded = (G.Placement & (1u << k)) != 0 && G.Qd != G.QdG;
        const std::string name = model.System == SystemCantilever
                                     ? "L = " + FixStr(model.Spans[k], 2) + " m"
                                     : "L_{" + std::to_string(k + 1) + "} = " +
                                           FixStr(model.Spans[k], 2) + " m";
        DrawDimH(C, spanX[k], spanX[k + 1], yBeam + 36, name);
        if (loaded) {
            SetPen(C, ColForce, 2, TPenStyle::Solid);
            C.MoveTo(spanX[k] + 3, yBeam - 14);
            C.LineTo(spanX[k + 1] - 2, yBeam - 14);
        }
    }
    DrawLabel(C, Right + 12, yBeam - 14,
              "K" + std::to_string(R.Governing + 1) +
                  (model.SegmentCount() > 1 ? ", " + PlacementText(model, G.Placement) : ""),
              AlignLeft, ColForce);

    // M_y and V_z of the governing case along every span.
    std::vector<std::vector<double>> m(model.SpanCount()), v(model.SpanCount());
    double mMax = 0, vMax = 0;
    for (std::size_t k = 0; k < model.SpanCount(); ++k) {
        const double len = model.Spans[k];
        for (int i = 0; i <= Samples; ++i) {
            const double x = len * i / Samples;
            m[k].push_back(SpanMoment(model, F.Z, k, F.QZ[k], x));
            v[k].push_back(SpanShear(model, F.Z, k, F.QZ[k], x));
            mMax = std::max(mMax, std::fabs(m[k].back()));
            vMax = std::max(vMax, std::fabs(v[k].back()));
        }
    }
    const int yM = 150, yV = Height - 82, aM = 32, aV = 26;
    DrawLabel(C, 12, yM, "M_{y,d}", AlignLeft, ColMoment);
    DrawLabel(C, 12, yV, "V_{z,d}", AlignLeft, ColShear);
    DrawDiagram(C, m, spanX, yM, aM, mMax, ColMoment);
    DrawDiagram(C, v, spanX, yV, aV, vMax, ColShear);
    const double sM = mMax > 0 && std::isfinite(mMax) ? aM / mMax : 0;
    const double sV = vMax > 0 && std::isfinite(vMax) ? aV / vMax : 0;
    // The moments at the inner supports (the cantilever's at its fixed end)
    // and at the span maxima; the shear forces at the spans' ends.
    for (std::size_t i = 0; i < model.SupportCount(); ++i) {
        if (model.System != SystemCantilever && (i == 0 || i == model.SpanCount())) continue;
        const int align = model.System == SystemCantilever ? AlignLeft : AlignCenter;
        ValueLabel(C, spanX[i] + (align == AlignLeft ? 4 : 0), yM, F.Z.SupportM[i], sM, align,
                   ColMoment);
    }
    for (std::size_t k = 0; k < model.SpanCount() && model.System != SystemCantilever; ++k) {
        const double x = SpanMaxX(model, F.Z, k, F.QZ[k]);
        const int px = spanX[k] + RoundPx((spanX[k + 1] - spanX[k]) * (x / model.Spans[k]));
        ValueLabel(C, px, yM, SpanMoment(model, F.Z, k, F.QZ[k], x), sM, AlignCenter, ColMoment);
    }
    for (std::size_t k = 0; k < model.SpanCount(); ++k) {
        ValueLabel(C, spanX[k] + 4, yV, v[k].front(), sV, AlignLeft, ColShear);
        if (model.System != SystemCantilever)
            ValueLabel(C, spanX[k + 1] - 4, yV, v[k].back(), sV, AlignRight, ColShear);
    }
    DrawLabel(C, 20, Height - 18,
              "M u kNm (pozitivni ispod osi), V u kN;   mjerodavno: " +
                  PositionName(model, G.Position) + ", x = " + FixStr(G.X, 2) + " m",
              AlignLeft, ColBlack);
}
