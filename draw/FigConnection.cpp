// The connection's figure (see draw/FigConnection.h). The side view takes
// the left part of the canvas at one scale for both directions; the joint's
// section the right part, its layers at their thicknesses' proportions.
#include "draw/FigConnection.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/Pixel.h"
#include "markup/ReportLines.h"

namespace {

constexpr int MaxDrawnColumns = 20; // fasteners drawn along a row
constexpr int MaxDrawnRows = 10;

std::string Mm(double V) { return ShortNumber(V); }

double Positive(double V) { return std::isfinite(V) && V > 0 ? V : 0; }

// The side member in side view: grain horizontal, the loaded end on the left.
void DrawSideView(TCanvas& C, const TConnectionInput& In, const TRect& Box) {
    const int n = std::clamp(In.N, 1, MaxDrawnColumns);
    const int rows = std::clamp(In.Rows, 1, MaxDrawnRows);
    const double a1 = n > 1 ? Positive(In.A1) : 0, a2 = rows > 1 ? Positive(In.A2) : 0;
    const double a3 = Positive(In.A3t), a4t = Positive(In.A4t), a4c = Positive(In.A4c);
    const double d = Positive(In.D);
    // The member runs on past the last fastener by a spacing (at least 4·d) before its break.
    const double run = std::max({a1, 4 * d, 20.0});
    const double lx = a3 + (n - 1) * a1 + run;
    const double ly = a4t + (rows - 1) * a2 + a4c;
    const double sx = lx > 0 ? Box.Width() / lx : 1, sy = ly > 0 ? Box.Height() / ly : 1;
    // One scale for both directions, unless a spacing would come out too
    // small to carry its label: then that direction is stretched (within the box).
    const double s = std::min(sx, sy);
    const auto smallest = [](std::initializer_list<double> V) {
        double m = 0;
        for (double v : V)
            if (v > 0 && (m == 0 || v < m)) m = v;
        return m;
    };
    const double minH = smallest({a3, a1}), minV = smallest({a4t, a2, a4c});
    const double sh = minH > 0 ? std::min(sx, std::max(s, 36 / minH)) : s;
    const double sv = minV > 0 ? std::min(sy, std::max(s, 18 / minV)) : s;
    const int x0 = Box.Left;
    const int top = Box.Top + RoundPx((Box.Height() - ly * sv) / 2);
    const int bottom = top + std::max(RoundPx(ly * sv), 8);
    const int right = x0 + std::max(RoundPx(lx * sh), 40);
    DrawMemberSide(C, TRect{x0, top, right, bottom});

    const int r = std::clamp(RoundPx(d * std::min(sh, sv) / 2), 2, 12);
    const auto px = [&](int i) { return x0 + RoundPx((a3 + i * a1) * sh); };
    const auto py = [&](int j) { return top + RoundPx((a4t + j * a2) * sv); };
    C.SetBrushColor(ColGrey);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColBlack, 1, TPenStyle::Solid);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < n; ++i) C.Ellipse(px(i) - r, py(j) - r, px(i) + r + 1, py(j) + r + 1);

    // Dimensions: a_3,t and a_1 above the member, a_4,t, a_2 and a_4,c on its right.
    const int dimY = top - 14;
    DrawDimH(C, x0, px(0), dimY, "a_{3,t} = " + Mm(In.A3t));
    if (n > 1) DrawDimH(C, px(0), px(1), dimY - 28, "a_{1} = " + Mm(In.A1));
    const int dimX = right + 84;
    SetPen(C, ColSilver, 1, TPenStyle::Dot);
    for (const int y : {top, bottom}) {
        C.MoveTo(right, y);
        C.LineTo(dimX + 4, y);
    }
    // The labels of the dimensions across the grain, each at least a line
    // below the one above, so that close spacings stay readable.
    struct TDim {
        int Y1, Y2;
        std::string Text;
    };
    std::vector<TDim> dims{{top, py(0), "a_{4,t} = " + Mm(In.A4t)}};
    if (rows > 1) dims.push_back({py(0), py(1), "a_{2} = " + Mm(In.A2)});
    dims.push_back({py(rows - 1), bottom, "a_{4,c} = " + Mm(In.A4c)});
    int labelY = top - 1000;
    for (const TDim& dim : dims) {
        DrawDimV(C, dimX, dim.Y1, dim.Y2, "");
        labelY = std::max((dim.Y1 + dim.Y2) / 2, labelY + 16);
        DrawLabel(C, dimX - DimTextGap, labelY, dim.Text, AlignRight, ColBlack);
    }
    const std::string count = "n = " + std::to_string(In.N) + " u redu,  " + std::to_string(In.Rows) +
                              " red(ova);  a_{3,c} = " + Mm(In.A3c) + " (neopterećeni kraj)";
    const int noteY = std::max(bottom, labelY) + 18;
    DrawLabel(C, x0, noteY, count, AlignLeft, ColNote);
    if (n < In.N || rows < In.Rows)
        DrawLabel(C, x0, noteY + 16, "(prikazano " + std::to_string(n) + " ~* " + std::to_string(rows) + " spajala)",
                  AlignLeft, ColNote);

    // The force on the side member, drawn off its loaded end: towards that
    // end, turned by α towards the loaded edge.
    const double alpha = std::clamp(std::isfinite(In.Timber1.Alpha) ? In.Timber1.Alpha : 0.0, 0.0, 90.0);
    const double rad = alpha * std::numbers::pi / 180;
    const int cx = x0 - 12, cy = (top + bottom) / 2;
    const int len = 64;
    const int tx = cx - RoundPx(len * std::cos(rad)), ty = cy - RoundPx(len * std::sin(rad));
    DrawArrow(C, cx, cy, tx, ty, ColForce, 2);
    // Its label left of the tip when steep, else above the arrow, always off the member.
    const std::string force = "F_{v,Ed} = " + FixStr(In.FvEd, 2) + " kN";
    if (alpha >= 45)
        DrawLabel(C, tx - 8, ty, force, AlignRight, ColForce);
    else
        DrawLabel(C, cx - 8, std::min(ty, cy) - 16, force, AlignRight, ColForce);
    SetPen(C, ColForce, 1, TPenStyle::Dot);
    C.MoveTo(cx, cy);
    C.LineTo(cx - len - 8, cy);
    if (alpha > 0) DrawArcArrow(C, cx, cy, 36, 36, 180, 180 - alpha, ColForce, 1);
    DrawLabel(C, cx - 30, cy + 14, "~a = " + Mm(alpha) + "°", AlignCenter, ColForce);
}

struct TLayer {
    double T;
    bool Steel;
    std::string Label;
};

std::vector<TLayer> Layers(const TConnectionInput& In) {
    const TLayer t1{Positive(In.Timber1.T), false, "t_{1} = " + Mm(In.Timber1.T)};
    const TLayer t2{Positive(In.Timber2.T), false, "t_{2} = " + Mm(In.Timber2.T)};
    const TLayer plate{Positive(In.TSteel), true, "t = " + Mm(In.TSteel)};
    switch (In.Joint) {
    case TJoint::TimberSingle: return {t1, t2};
    case TJoint::TimberDouble: return {t1, t2, t1};
    case TJoint::SteelSingle: return {plate, t1};
    case TJoint::SteelDoubleInner: return {t1, plate, t1};
    case TJoint::SteelDoubleOuter: break;
    }
    return {plate, t1, plate};
}

// The section through the joint: its layers side by side, the fastener across them.
void DrawJointSection(TCanvas& C, const TConnectionInput& In, const TRect& Box) {
    const std::vector<TLayer> layers = Layers(In);
    double total = 0;
    for (const TLayer& l : layers) total += l.T;
    // Each layer is at least 26 pixels wide, so a thin plate still shows with its label.
    const double s = total > 0 ? (Box.Width() - 26.0 * static_cast<double>(layers.size())) / total : 0;
    const int cy = (Box.Top + Box.Bottom) / 2;
    int x = Box.Left;
    std::vector<int> edges{x};
    for (const TLayer& l : layers) {
        const int w = 26 + RoundPx(l.T * s);
        C.SetBrushColor(l.Steel ? ColSilver : ColWood);
        C.SetBrushStyle(TBrushStyle::Solid);
        SetPen(C, l.Steel ? ColGrey : ColMember, 1, TPenStyle::Solid);
        C.Rectangle(x, Box.Top, x + w, Box.Bottom);
        x += w;
        edges.push_back(x);
    }
    // The fastener: a dark bar through every layer, a head on the side member's outer face.
    C.SetBrushColor(ColBlack);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColBlack, 1, TPenStyle::Solid);
    C.Rectangle(Box.Left - 4, cy - 3, x + 4, cy + 4);
    if (In.Fastener != TFastener::Dowel) C.Rectangle(Box.Left - 8, cy - 10, Box.Left - 3, cy + 11);
    for (std::size_t k = 0; k < layers.size(); ++k)
        DrawDimH(C, edges[k], edges[k + 1], Box.Bottom + 18 + 20 * static_cast<int>(k), layers[k].Label);
    DrawLabel(C, (Box.Left + x) / 2, Box.Top - 12, "Presjek spoja", AlignCenter, ColNote);
}

} // namespace

void DrawConnectionFigure(TCanvas& C, int Width, int Height, const TConnectionInput& In,
                          const TConnectionRes& /*Res*/) {
    ClearFigure(C, Width, Height);
    C.SetBkModeTransparent();
    DrawTitle(C, ConnectionCaption);
    DrawSideView(C, In, TRect{230, 100, 500, 250});
    DrawJointSection(C, In, TRect{630, 80, 770, 236});
    C.SetBrushStyle(TBrushStyle::Clear);
    SetPen(C, ColSilver, 1, TPenStyle::Solid);
    C.Rectangle(0, 0, Width, Height);
}
