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

// One diagram (M or V) along the beam: Values[k] holds the points (ξ along
// segment k, value) of the segment; drawn with positive values below the
// base line (M: the tension side).
using TSamples = std::vector<std::pair<double, double>>;
void DrawDiagram(TCanvas& C, const std::vector<TSamples>& Values, const std::vector<int>& SegX,
                 int Base, int Amplitude, double Largest, TColor Color) {
    const double scale = std::isfinite(Largest) && Largest > 0 ? Amplitude / Largest : 0;
    SetPen(C, ColSilver, 1, TPenStyle::Solid);
    C.MoveTo(SegX.front(), Base);
    C.LineTo(SegX.back() + 1, Base);
    SetPen(C, Color, 2, TPenStyle::Solid);
    for (std::size_t k = 0; k < Values.size(); ++k) {
        std::vector<TPoint> pts;
        pts.push_back({SegX[k], Base});
        for (const auto& [xi, value] : Values[k]) {
            const double v = std::isfinite(value) ? value * scale : 0;
            pts.push_back({SegX[k] + RoundPx((SegX[k + 1] - SegX[k]) * xi), RoundPx(Base + v)});
        }
        pts.push_back({SegX[k + 1], Base});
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

namespace {
// The system and the diagrams of one case: combination Combination (from 0)
// under Placement, checked at Position, x = X; the title Title.
void DrawSystemCase(TCanvas& C, int Height, const TTimberInput& In, const TTimberRes& Res,
                    const std::string& Title, std::size_t Combination, unsigned Placement,
                    int Position, double X) {
    DrawTitle(C, Title);
    const TLoadsInput& L = In.Loads;
    const TLoadsRes& R = Res.Loads;
    if (!L.On || SimpleBeam(L) || Combination >= R.Combinations.size()) {
        DrawLabel(C, 20, Height / 2, "samo za konzolu i kontinuiranu gredu", AlignLeft, ColNote);
        return;
    }
    const TBeamModel model = InputBeam(L);
    TCombination G = R.Combinations[Combination];
    G.Placement = Placement;
    G.Position = Position;
    G.X = X;
    const TPlacementForces F = PlacementForces(model, L, G, G.Placement);

    // The segments (overhangs and spans) to scale along the canvas.
    const double total = model.Length();
    std::vector<int> segX = {Left};
    for (const TBeamSegment& seg : model.Segments) {
        const double at = seg.Start + seg.Length;
        segX.push_back(Left + RoundPx((Right - Left) * (total > 0 ? at / total : 1)));
    }
    const auto pixelAt = [&](double X) {
        return Left + RoundPx((Right - Left) * (total > 0 ? X / total : 0));
    };

    // The beam, its supports and the segments' lengths; the loaded ones marked.
    const int yBeam = 62;
    SetPen(C, ColGrain, 1, TPenStyle::Solid);
    C.SetBrushColor(ColWood);
    C.SetBrushStyle(TBrushStyle::Solid);
    C.Rectangle(Left, yBeam - 4, Right + 1, yBeam + 5);
    C.SetBrushStyle(TBrushStyle::Clear);
    if (model.System == SystemCantilever)
        DrawFixedEnd(C, Left, yBeam);
    else
        for (const double x : model.SupportX) DrawPinSupport(C, pixelAt(x), yBeam + 5);
    const bool variable = G.Qd != G.QdG || !F.Z.Parts.empty();
    for (std::size_t k = 0; k < model.SegmentCount(); ++k) {
        const TBeamSegment& seg = model.Segments[k];
        const bool loaded = (G.Placement & (1u << k)) != 0 && variable;
        const std::string length = FixStr(seg.Length, 2) + " m";
        const std::string name =
            model.System == SystemCantilever || model.System == SystemPost ? "L = " + length
            : seg.Span()                     ? "L_{" + std::to_string(seg.Left + 1) + "} = " + length
                                             : "L_{p} = " + length;
        DrawDimH(C, segX[k], segX[k + 1], yBeam + 36, name);
        if (loaded) {
            SetPen(C, ColForce, 2, TPenStyle::Solid);
            C.MoveTo(segX[k] + 3, yBeam - 14);
            C.LineTo(segX[k + 1] - 2, yBeam - 14);
        }
    }
    DrawLabel(C, Right + 12, yBeam - 14,
              "K" + std::to_string(Combination + 1) +
                  (model.SegmentCount() > 1 ? ", " + PlacementText(model, G.Placement) : ""),
              AlignLeft, ColForce);

    // M_y and V_z of the governing case along every segment: evenly spaced
    // points and both sides of every load's end, where V jumps or bends.
    std::vector<TSamples> m(model.SegmentCount()), v(model.SegmentCount());
    double mMax = 0, vMax = 0;
    for (std::size_t k = 0; k < model.SegmentCount(); ++k) {
        const double len = model.Segments[k].Length;
        std::vector<double> xs;
        for (int i = 0; i <= Samples; ++i) xs.push_back(len * i / Samples);
        for (const TLoadPart& p : F.Z.Parts.empty() ? std::vector<TLoadPart>{} : F.Z.Parts[k]) {
            xs.push_back(p.A);
            xs.push_back(p.B);
        }
        std::sort(xs.begin(), xs.end());
        for (const double x : xs) {
            const double xi = len > 0 ? x / len : 0;
            // A post's eccentric moment joins its wind's.
            const TEccentricForces e =
                EccentricForces(L, G.Nd, total, model.Segments[k].Start + x);
            const double mx = SpanMoment(model, F.Z, k, F.QZ[k], x) + e.My;
            m[k].push_back({xi, mx});
            // Both sides where a point load makes V jump.
            const double left = SpanShear(model, F.Z, k, F.QZ[k], x, false) + e.Vz;
            const double right = SpanShear(model, F.Z, k, F.QZ[k], x, true) + e.Vz;
            if (left != right && x > 0) v[k].push_back({xi, left});
            v[k].push_back({xi, right});
            mMax = std::max(mMax, std::fabs(mx));
            vMax = std::max({vMax, std::fabs(left), std::fabs(right)});
        }
    }
    const int yM = 150, yV = Height - 82, aM = 32, aV = 26;
    DrawLabel(C, 12, yM, "M_{y,d}", AlignLeft, ColMoment);
    DrawLabel(C, 12, yV, "V_{z,d}", AlignLeft, ColShear);
    DrawDiagram(C, m, segX, yM, aM, mMax, ColMoment);
    DrawDiagram(C, v, segX, yV, aV, vMax, ColShear);
    const double sM = mMax > 0 && std::isfinite(mMax) ? aM / mMax : 0;
    const double sV = vMax > 0 && std::isfinite(vMax) ? aV / vMax : 0;
    // The moments at the supports that carry one (the cantilever's at its
    // fixed end) and at the segments' largest moments; the shear forces at
    // the segments' supported ends.
    for (std::size_t i = 0; i < model.SupportCount(); ++i) {
        // An end support without an overhang beyond it carries none.
        bool left = false, right = false;
        for (const TBeamSegment& seg : model.Segments) {
            left = left || seg.Right == static_cast<int>(i);
            right = right || seg.Left == static_cast<int>(i);
        }
        // A post's ends carry its eccentric moment.
        const double me = EccentricForces(L, G.Nd, total, model.SupportX[i]).My;
        if (model.System != SystemCantilever && !(left && right) && me == 0) continue;
        const int align = model.System == SystemCantilever ? AlignLeft
                          : i == 0 && !left               ? AlignLeft
                          : !right && left && me != 0     ? AlignRight
                                                          : AlignCenter;
        const int shift = align == AlignLeft ? 4 : align == AlignRight ? -4 : 0;
        ValueLabel(C, pixelAt(model.SupportX[i]) + shift, yM, F.Z.SupportM[i] + me, sM, align,
                   ColMoment);
    }
    for (std::size_t k = 0; k < model.SegmentCount() && model.System != SystemCantilever; ++k) {
        if (!model.Segments[k].Span()) continue;
        const double x = SpanMaxX(model, F.Z, k, F.QZ[k]);
        const int px = segX[k] + RoundPx((segX[k + 1] - segX[k]) * (x / model.Segments[k].Length));
        const double me = EccentricForces(L, G.Nd, total, model.Segments[k].Start + x).My;
        ValueLabel(C, px, yM, SpanMoment(model, F.Z, k, F.QZ[k], x) + me, sM, AlignCenter,
                   ColMoment);
    }
    for (std::size_t k = 0; k < model.SegmentCount(); ++k) {
        const TBeamSegment& seg = model.Segments[k];
        const double len = seg.Length;
        const double ve = EccentricForces(L, G.Nd, total, seg.Start).Vz; // constant along a post
        if (seg.Left >= 0)
            ValueLabel(C, segX[k] + 4, yV, SpanShear(model, F.Z, k, F.QZ[k], 0) + ve, sV, AlignLeft,
                       ColShear);
        if (seg.Right >= 0 && model.System != SystemCantilever)
            ValueLabel(C, segX[k + 1] - 4, yV, SpanShear(model, F.Z, k, F.QZ[k], len, false) + ve, sV,
                       AlignRight, ColShear);
    }
    DrawLabel(C, 20, Height - 18,
              "M u kNm (pozitivni ispod osi), V u kN;   mjerodavno: " +
                  PositionName(model, G.Position) + ", x = " + FixStr(G.X, 2) + " m",
              AlignLeft, ColBlack);
}
} // namespace

void DrawFigSystem(TCanvas& C, int /*Width*/, int Height, const TTimberInput& In,
                   const TTimberRes& Res) {
    const TLoadsRes& R = Res.Loads;
    const TCombination* G = R.Governing < R.Combinations.size() ? &R.Combinations[R.Governing] : nullptr;
    DrawSystemCase(C, Height, In, Res, FigureCaptions[FigSystem], R.Governing,
                   G ? G->Placement : 0, G ? G->Position : 0, G ? G->X : 0);
}

bool DrawCheckCaseSystem(TCanvas& C, int Width, int Height, const TTimberInput& In,
                         const TTimberRes& Res, std::size_t Check) {
    const TLoadsRes& R = Res.Loads;
    if (!In.Loads.On || SimpleBeam(In.Loads) || Check >= R.CheckCases.size() ||
        Check >= Res.Checks.size() || Res.Checks[Check].Fire)
        return false;
    const TCheckCase& c = R.CheckCases[Check];
    (void)Width;
    DrawSystemCase(C, Height, In, Res,
                   "Statički sustav i dijagrami M_{y,d}, V_{z,d} najnepovoljnijeg slučaja kontrole " +
                       Res.Checks[Check].Point,
                   c.Combination, c.Placement, c.Position, c.X);
    return true;
}
