// Figure 16: the loaded member. The member on its supports (the
// cantilever's fixed end) with its overhangs, and every load of the member
// (MemberLoads) in a lane of its own above it: the lanes in bands by action
// (G, Q, S, W), each load drawn at its place along the member to the scale
// of the member, distributed loads as blocks whose height follows q within
// their action's band, point loads as arrows; a load that acts upwards
// (the wind's suction) has its arrows pointing up. Each lane's label at the
// left names the action and the value. Below the member: the lengths of the
// spans and the overhangs, and the x of the point loads and of the ends of
// the partial loads, staggered where two labels would meet (an x that finds
// no room is left out: the table of loads has every x).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/LoadCases.h"
#include "calc/Loads.h"
#include "calc/MemberLoads.h"
#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/Pixel.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

namespace {
constexpr int LabelX = 12;           // the lanes' labels start here
constexpr int MaxLabelColumn = 300;  // the widest the column of labels may take
constexpr int MinLeft = 70;          // the member's left end at least here
constexpr int RightEnd = 770;        // the member's right end
constexpr int LanesTop = 30;         // below the title
constexpr int MinLane = 16, MaxLane = 26, BandGap = 4;
constexpr int MinBlock = 8;          // the lowest block of a distributed load that is not 0
constexpr int ArrowStep = 40;        // px between the arrows of a distributed load
constexpr int LabelGap = 6;          // px between two labels of a row below the member

// The bands, one for each action of the list: G, Q (every category), S, W.
constexpr int BandCount = 4;

// The colours of each action's band: its lines and labels, and the fill of its blocks.
struct TBandStyle {
    TColor Line, Fill;
};
constexpr std::array<TBandStyle, BandCount> BandStyles = {{
    {RGB(80, 80, 80), RGB(228, 228, 228)},  // G
    {ColMoment, RGB(210, 224, 248)},         // Q
    {RGB(0, 112, 140), RGB(204, 234, 242)},  // S
    {ColShear, RGB(210, 240, 204)},          // W
}};

int Band(const TMemberLoad& M) { return std::clamp(static_cast<int>(M.Load.Action), 0, BandCount - 1); }

// "G", "Q_{A}", "S", "W".
std::string ActionMark(const TListLoad& L) {
    switch (L.Action) {
    case TListAction::Q: {
        const auto k = static_cast<std::size_t>(L.Category);
        return std::string("Q_{") + (k < ImposedCategoryNames.size() ? ImposedCategoryNames[k] : "?") +
               "}";
    }
    case TListAction::S: return "S";
    case TListAction::W: return "W";
    default: return "G";
    }
}

// The lane's label: "G: 0,80 kN/m", "G: 12,00 kN", "S: 1,00 … 2,00 kN/m",
// "Q_{A}: 2,00 kN/m^{2} ~x 0,50 m".
std::string LaneLabel(const TLoadsInput& Loads, const TMemberLoad& M) {
    const TListLoad& l = M.Load;
    std::string v;
    switch (l.Kind) {
    case TListKind::Partial:
        v = l.QA == l.QB ? FixStr(l.QA, 2) + " kN/m"
                         : FixStr(l.QA, 2) + " … " + FixStr(l.QB, 2) + " kN/m";
        break;
    case TListKind::Point: v = FixStr(l.F, 2) + " kN"; break;
    case TListKind::Area:
        v = FixStr(l.P, 2) + " kN/m^{2} ~x " + FixStr(AreaWidth(l, Loads), 3) + " m" +
            (l.PerPlan ? " ~x cos ~a" : "");
        break;
    default:
        if (M.Origin == TLoadOrigin::SelfWeight) {
            v = FixStr(M.Line, 4) + " kN/m (vlastita težina)";
        } else if (M.Line == 0 && l.N != 0) {
            v = "N = " + FixStr(l.N, 2) + " kN";
        } else {
            v = FixStr(M.Line, 2) + " kN/m";
            if (l.N != 0) v += ", N = " + FixStr(l.N, 2) + " kN";
        }
        break;
    }
    return ActionMark(l) + ": " + v;
}

// A load's extent along the member (m) and its line load at both ends.
struct TExtent {
    double XA = 0, XB = 0, QA = 0, QB = 0;
};
TExtent ExtentOf(const TMemberLoad& M, double Length) {
    const TListLoad& l = M.Load;
    if (l.Kind == TListKind::Point) return {l.X, l.X, l.F, l.F};
    if (l.Kind == TListKind::Partial)
        return l.XA <= l.XB ? TExtent{l.XA, l.XB, l.QA, l.QB} : TExtent{l.XB, l.XA, l.QB, l.QA};
    return {0, Length, M.Line, M.Line};
}

// The load acts upwards: its line load or force below zero (the wind's suction).
bool Upwards(const TMemberLoad& M) {
    const TExtent e = ExtentOf(M, 0);
    return e.QA + e.QB < 0;
}

// Where x (m along the member) lies on the canvas.
struct TScale {
    int Left = 0, Right = 0;
    double Length = 0;
    int Px(double X) const {
        const double f = Length > 0 && std::isfinite(Length) ? X / Length : 0;
        return Left + RoundPx((Right - Left) * std::clamp(f, 0.0, 1.0));
    }
};

// The lanes of the loads on the canvas, from the top.
struct TLane {
    const TMemberLoad* Load = nullptr; // null: the lane that counts the loads left out
    std::string Label;
    int Top = 0, Bottom = 0;
};

// A small filled head of a block's arrow, its tip at (X, Y), pointing down or up.
void SmallHead(TCanvas& C, int X, int Y, bool Up, TColor Color) {
    const int back = Up ? 5 : -5;
    const std::array<TPoint, 3> head = {{{X, Y}, {X - 3, Y + back}, {X + 3, Y + back}}};
    SetPen(C, Color, 1, TPenStyle::Solid);
    C.SetBrushColor(Color);
    C.SetBrushStyle(TBrushStyle::Solid);
    C.Polygon(head);
    C.SetBrushStyle(TBrushStyle::Clear);
}

// A distributed load: the block from X1 to X2 standing on Base, HA and HB px
// high at its ends, with arrows across it.
void DrawBlock(TCanvas& C, int X1, int X2, int Base, int HA, int HB, bool Up,
               const TBandStyle& S) {
    if (HA == 0 && HB == 0) {
        SetPen(C, S.Line, 1, TPenStyle::Solid);
        C.MoveTo(X1, Base);
        C.LineTo(X2 + 1, Base);
        return;
    }
    C.SetBrushColor(S.Fill);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, S.Line, 1, TPenStyle::Solid);
    const std::array<TPoint, 4> block = {{{X1, Base}, {X1, Base - HA}, {X2, Base - HB}, {X2, Base}}};
    C.Polygon(block);
    C.SetBrushStyle(TBrushStyle::Clear);
    const int width = X2 - X1;
    const int arrows = width < 8 ? 1 : std::max(2, width / ArrowStep + 1);
    for (int i = 0; i < arrows; ++i) {
        const int x = arrows == 1 ? X1 + width / 2 : X1 + 3 + (width - 6) * i / (arrows - 1);
        const double t = width > 0 ? static_cast<double>(x - X1) / width : 0.5;
        const int h = RoundPx(HA + (HB - HA) * t);
        if (h < 7) continue;
        SetPen(C, S.Line, 1, TPenStyle::Solid);
        C.MoveTo(x, Base - h);
        C.LineTo(x, Base);
        SmallHead(C, x, Up ? Base - h : Base, Up, S.Line);
    }
}

// An axial force alone: a horizontal arrow at the member's right end, away
// from the member for tension.
void DrawAxial(TCanvas& C, int XRight, int Y, double N, const TBandStyle& S) {
    if (N > 0)
        DrawArrow(C, XRight - 24, Y, XRight, Y, S.Line, 2);
    else
        DrawArrow(C, XRight, Y, XRight - 24, Y, S.Line, 2);
}

// Labels of the rows below the member, each put in the first of its rows
// where it meets none placed before.
class TLabelRows {
public:
    explicit TLabelRows(TCanvas& C) : Canvas(C), Height(C.TextHeight(u"Ag")) {}
    // Centres Text on X (kept inside 0..800) in the first free row of Rows
    // (their y) and draws it in Color. Without a free row an Optional label
    // is left out, another goes in the first row.
    void Place(int X, const std::vector<int>& Rows, const std::string& Text, TColor Color,
               bool Optional) {
        const int w = MarkupTextOut(Canvas, 0, 0, Text, false);
        const int x = std::clamp(X, 4 + w / 2, std::max(4 + w / 2, 796 - w / 2));
        const auto free = std::find_if(Rows.begin(), Rows.end(), [&](int Row) {
            return Free({x - w / 2, Row - Height / 2, x + w - w / 2, Row + Height / 2});
        });
        if (free == Rows.end() && Optional) return;
        const int y = free != Rows.end() ? *free : Rows.front();
        Boxes.push_back({x - w / 2 - LabelGap, y - Height / 2, x + w - w / 2 + LabelGap,
                         y + Height / 2});
        DrawLabel(Canvas, x, y, Text, AlignCenter, Color);
    }

    // Draws a label that stays where it is (AlignRight at X), and keeps the
    // others off it.
    void Fixed(int X, int Y, const std::string& Text, TColor Color) {
        const int w = MarkupTextOut(Canvas, 0, 0, Text, false);
        Boxes.push_back({X - w - LabelGap, Y - Height / 2, X + LabelGap, Y + Height / 2});
        DrawLabel(Canvas, X, Y, Text, AlignRight, Color);
    }

private:
    struct TBox {
        int L, T, R, B;
    };
    bool Free(const TBox& B) const {
        return std::none_of(Boxes.begin(), Boxes.end(), [&](const TBox& P) {
            return B.L < P.R && P.L < B.R && B.T < P.B && P.T < B.B;
        });
    }
    TCanvas& Canvas;
    int Height;
    std::vector<TBox> Boxes;
};

// The name of segment Seg's length: "L = 4,00 m" of the one span, "L_{2} =
// 3,50 m" of the continuous beam's; an overhang's length alone.
std::string SegmentText(const TBeamModel& Model, std::size_t Seg) {
    const TBeamSegment& s = Model.Segments[Seg];
    const std::string len = FixStr(s.Length, 2) + " m";
    if (!s.Span() && Model.System != SystemCantilever) return len;
    if (Model.System != SystemContinuous) return "L = " + len;
    return "L_{" + std::to_string(s.Left + 1) + "} = " + len;
}

// The x of the point loads and of the partial loads' ends on the member
// beyond its left end (x = 0 has its label of its own), in order, once each.
std::vector<double> Stations(const std::vector<TMemberLoad>& Loads, double Length) {
    std::vector<double> xs;
    for (const TMemberLoad& m : Loads) {
        if (m.Load.Kind == TListKind::Point) xs.push_back(m.Load.X);
        if (m.Load.Kind == TListKind::Partial) {
            xs.push_back(m.Load.XA);
            xs.push_back(m.Load.XB);
        }
    }
    std::erase_if(xs, [&](double X) { return !(X > 0 && X <= Length); });
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(),
                         [](double A, double B) { return FixStr(A, 2) == FixStr(B, 2); }),
             xs.end());
    return xs;
}
} // namespace

void DrawFigLoads(TCanvas& C, int /*Width*/, int Height, const TTimberInput& In,
                  const TTimberRes& /*Res*/) {
    DrawTitle(C, FigureCaptions[FigLoads]);
    const TLoadsInput& L = In.Loads;
    const bool spans = L.System != SystemContinuous ||
                       (!L.Spans.empty() && L.Spans.size() <= MaxContinuousSpans);
    if (!L.On || !spans) {
        DrawLabel(C, 20, Height / 2, "samo za djelovanja iz opterećenja", AlignLeft, ColNote);
        return;
    }
    const TBeamModel model = InputBeam(L);
    std::vector<TMemberLoad> loads = MemberLoads(In);
    std::stable_sort(loads.begin(), loads.end(),
                     [](const TMemberLoad& A, const TMemberLoad& B) { return Band(A) < Band(B); });

    // The lanes: as many as fit, the last one counting those left out.
    const int yBeam = Height - 120;
    const int lanesBottom = yBeam - 10;
    const int room = lanesBottom - LanesTop;
    // The gaps between the bands give way first when the lanes are many.
    int gap = BandGap;
    std::size_t fit = static_cast<std::size_t>(std::max(1, (room - (BandCount - 1) * gap) / MinLane));
    if (loads.size() > fit) {
        gap = 0;
        fit = static_cast<std::size_t>(std::max(1, room / MinLane));
    }
    const std::size_t shown = loads.size() <= fit ? loads.size() : fit - 1;
    std::vector<TLane> lanes;
    for (std::size_t i = 0; i < shown; ++i) lanes.push_back({&loads[i], LaneLabel(L, loads[i]), 0, 0});
    if (shown < loads.size())
        lanes.push_back({nullptr,
                         "… i još " + std::to_string(loads.size() - shown) +
                             " opterećenja (u tablici opterećenja)",
                         0, 0});
    int bands = 0;
    for (std::size_t i = 0; i < lanes.size(); ++i)
        if (i == 0 || (lanes[i].Load && Band(*lanes[i].Load) != Band(*lanes[i - 1].Load))) ++bands;
    const int rows = static_cast<int>(lanes.size());
    const int lane =
        rows > 0 ? std::clamp((room - (bands - 1) * gap) / rows, MinLane, MaxLane) : MinLane;
    int y = lanesBottom - rows * lane - std::max(0, bands - 1) * gap;
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        if (i > 0 && lanes[i].Load && Band(*lanes[i].Load) != Band(*lanes[i - 1].Load)) y += gap;
        lanes[i].Top = y;
        lanes[i].Bottom = y + lane;
        y += lane;
    }

    // The member along the canvas, right of the column of labels.
    int column = 0;
    for (const TLane& l : lanes) // the lane that counts the rest has no load beside its label
        if (l.Load) column = std::max(column, MarkupTextOut(C, 0, 0, l.Label, false));
    TScale sc;
    sc.Left = std::max(MinLeft, LabelX + std::min(column, MaxLabelColumn) + 18);
    sc.Right = RightEnd;
    sc.Length = model.Length();

    // Each action band's largest line load, the height of its highest block.
    std::array<double, BandCount> qMax{};
    for (const TLane& l : lanes) {
        if (!l.Load || l.Load->Load.Kind == TListKind::Point) continue;
        const TExtent e = ExtentOf(*l.Load, sc.Length);
        double& q = qMax[static_cast<std::size_t>(Band(*l.Load))];
        q = std::max({q, std::fabs(e.QA), std::fabs(e.QB)});
    }
    const int maxBlock = lane - 5;
    const auto blockHeight = [&](double Q, int BandIndex) {
        if (Q == 0) return 0;
        const double ratio = std::fabs(Q) / qMax[static_cast<std::size_t>(BandIndex)];
        const int h = std::isfinite(ratio) ? RoundPx(maxBlock * ratio) : maxBlock;
        return std::clamp(h, std::min(MinBlock, maxBlock), maxBlock);
    };

    // Dotted guides from the point loads and the partial loads' ends down to the member.
    for (const TLane& l : lanes) {
        if (!l.Load || (l.Load->Load.Kind != TListKind::Point &&
                        l.Load->Load.Kind != TListKind::Partial))
            continue;
        const TExtent e = ExtentOf(*l.Load, sc.Length);
        SetPen(C, ColSilver, 1, TPenStyle::Dot);
        for (const double x : {e.XA, e.XB}) {
            C.MoveTo(sc.Px(x), l.Bottom);
            C.LineTo(sc.Px(x), yBeam - 4);
        }
    }

    // The lanes: each load at its place, its label at the left.
    for (const TLane& l : lanes) {
        const int mid = (l.Top + l.Bottom) / 2;
        if (!l.Load) {
            DrawLabel(C, LabelX, mid, l.Label, AlignLeft, ColNote);
            continue;
        }
        const TMemberLoad& m = *l.Load;
        const int band = Band(m);
        const TBandStyle& style = BandStyles[static_cast<std::size_t>(band)];
        const TExtent e = ExtentOf(m, sc.Length);
        const bool up = Upwards(m);
        const int x1 = sc.Px(e.XA), x2 = sc.Px(e.XB);
        DrawLabel(C, LabelX, mid, l.Label, AlignLeft, style.Line);
        const int labelEnd = LabelX + MarkupTextOut(C, 0, 0, l.Label, false);
        const int start = m.Load.Kind == TListKind::Point ? x1 - 6 : x1 - 4;
        if (start - labelEnd > 12) DrawGuideLine(C, labelEnd + 4, start, mid);
        if (m.Load.Kind == TListKind::Point) {
            if (up)
                DrawArrow(C, x1, l.Bottom - 1, x1, l.Top + 2, style.Line, 2);
            else
                DrawArrow(C, x1, l.Top + 2, x1, l.Bottom - 1, style.Line, 2);
        } else if (m.Line == 0 && m.Load.N != 0 &&
                   (m.Load.Kind == TListKind::Uniform || m.Load.Kind == TListKind::Axial)) {
            DrawAxial(C, sc.Right, mid, m.Load.N, style);
        } else {
            DrawBlock(C, x1, x2, l.Bottom - 2, blockHeight(e.QA, band), blockHeight(e.QB, band),
                      up, style);
        }
    }
    if (lanes.empty()) DrawLabel(C, LabelX, lanesBottom - 10, "bez opterećenja", AlignLeft, ColNote);

    // The member and its supports.
    SetPen(C, ColGrain, 1, TPenStyle::Solid);
    C.SetBrushColor(ColWood);
    C.SetBrushStyle(TBrushStyle::Solid);
    C.Rectangle(sc.Left, yBeam - 4, sc.Right + 1, yBeam + 5);
    C.SetBrushStyle(TBrushStyle::Clear);
    if (model.System == SystemCantilever)
        DrawFixedEnd(C, sc.Left, yBeam);
    else
        for (const double x : model.SupportX) DrawPinSupport(C, sc.Px(x), yBeam + 5);

    // The lengths of the spans and overhangs, and the x of the loads' points.
    TLabelRows labels(C);
    const int yDim = yBeam + 42, yX = yBeam + 82;
    for (std::size_t k = 0; k < model.SegmentCount(); ++k) {
        const TBeamSegment& s = model.Segments[k];
        const int x1 = sc.Px(s.Start), x2 = sc.Px(s.Start + s.Length);
        DrawDimH(C, x1, x2, yDim, "");
        // A label wider than its segment goes below the line, clear of the ticks.
        const std::string text = SegmentText(model, k);
        const bool narrow = MarkupTextOut(C, 0, 0, text, false) + 16 > x2 - x1;
        labels.Place((x1 + x2) / 2,
                     narrow ? std::vector<int>{yDim + 14, yDim - DimTextRise}
                            : std::vector<int>{yDim - DimTextRise, yDim + 14},
                     text, ColNote, false);
    }
    std::vector<TMemberLoad> drawn;
    for (const TLane& l : lanes)
        if (l.Load) drawn.push_back(*l.Load);
    const std::vector<double> xs = Stations(drawn, sc.Length);
    if (!xs.empty()) {
        SetPen(C, ColNote, 1, TPenStyle::Solid);
        C.MoveTo(sc.Left, yX);
        C.LineTo(sc.Right + 1, yX);
        labels.Fixed(sc.Left - 10, yX, "x [m]", ColNote);
        std::vector<int> rows = {yX - 10, yX + 13, yX - 24, yX + 27};
        std::erase_if(rows, [&](int Row) { return Row + 8 > Height; });
        if (rows.empty()) rows.push_back(yX - 10);
        for (const double x : xs) {
            SetPen(C, ColNote, 1, TPenStyle::Solid);
            C.MoveTo(sc.Px(x), yX - 4);
            C.LineTo(sc.Px(x), yX + 5);
        }
        SetPen(C, ColNote, 1, TPenStyle::Solid);
        C.MoveTo(sc.Left, yX - 4);
        C.LineTo(sc.Left, yX + 5);
        labels.Place(sc.Left, rows, "0", ColNote, false);
        for (const double x : xs) labels.Place(sc.Px(x), rows, FixStr(x, 2), ColNote, true);
    }
}
