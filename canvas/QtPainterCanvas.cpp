// The painter canvas: GDI drawing rules on QPainter.
#include "canvas/QtPainterCanvas.h"

#include <QPen>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <vector>

#include "canvas/QtFonts.h"

namespace {

// Coordinates are clamped into ±2^20 pixels: far outside any canvas, so the
// visible part of a line or shape is unchanged in practice, and small enough
// that QPainter's rasteriser never works through an endless outline.
constexpr int CoordLimit = 1 << 20;

int Cl(int V) { return std::clamp(V, -CoordLimit, CoordLimit); }

QColor ToQColor(TColor C) { return QColor(ColorR(C), ColorG(C), ColorB(C)); }

// The box (X1, Y1)-(X2, Y2) in order, as the pixels X1..X2-1, Y1..Y2-1.
struct TBox {
    int L, T, R, B;
};
TBox Normalised(int X1, int Y1, int X2, int Y2) {
    X1 = Cl(X1), Y1 = Cl(Y1), X2 = Cl(X2), Y2 = Cl(Y2);
    return TBox{std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
}

QPolygon ToPolygon(std::span<const TPoint> Points) {
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(Points.size()));
    for (const TPoint& p : Points) poly.append(QPoint(Cl(p.X), Cl(p.Y)));
    return poly;
}

} // namespace

TQtPainterCanvas::TQtPainterCanvas(QPaintDevice& Device) : OwnPainter(std::in_place, &Device), Painter(*OwnPainter) {
    SetUp();
}

TQtPainterCanvas::TQtPainterCanvas(QPainter& Painter) : Painter(Painter) {
    Painter.save();
    SetUp();
}

TQtPainterCanvas::~TQtPainterCanvas() {
    if (OwnPainter) Painter.end();
    else Painter.restore();
}

void TQtPainterCanvas::SetUp() {
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    Painter.setBackgroundMode(Qt::TransparentMode);
}

void TQtPainterCanvas::SetPenColor(TColor Color) { PenColor = Color; }
void TQtPainterCanvas::SetPenWidth(int Width) { PenWidth = Width; }
void TQtPainterCanvas::SetPenStyle(TPenStyle Style) { PenStyle = Style; }
void TQtPainterCanvas::SetBrushColor(TColor Color) { BrushColor = Color; }
void TQtPainterCanvas::SetBrushStyle(TBrushStyle Style) { BrushStyle = Style; }
void TQtPainterCanvas::SetFontName(const std::string& Name) {
    FontName = Name;
    FontValid = false;
}
void TQtPainterCanvas::SetFontSize(int Points) {
    FontPoints = Points;
    FontValid = false;
}
void TQtPainterCanvas::SetFontBold(bool B) {
    Bold = B;
    FontValid = false;
}
void TQtPainterCanvas::SetFontColor(TColor Color) { FontColor = Color; }

void TQtPainterCanvas::UsePen() {
    // A width below 1 is the one-pixel pen, as in GDI. One-pixel lines leave
    // out their end point (flat cap); wider pens are round like GDI's.
    const int width = std::clamp(PenWidth, 1, 1000);
    QPen pen(ToQColor(PenColor));
    pen.setWidth(width);
    pen.setCapStyle(width == 1 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(width == 1 ? Qt::MiterJoin : Qt::RoundJoin);
    // GDI's dash lengths in pixels; Qt counts them in pen widths.
    const double w = width;
    switch (PenStyle) {
    case TPenStyle::Dash: pen.setDashPattern({18 / w, 6 / w}); break;
    case TPenStyle::Dot: pen.setDashPattern({3 / w, 3 / w}); break;
    case TPenStyle::DashDot: pen.setDashPattern({9 / w, 6 / w, 3 / w, 6 / w}); break;
    case TPenStyle::Solid: break;
    }
    Painter.setPen(pen);
}

void TQtPainterCanvas::UseBrush() {
    if (BrushStyle == TBrushStyle::Clear) Painter.setBrush(Qt::NoBrush);
    else Painter.setBrush(ToQColor(BrushColor));
}

void TQtPainterCanvas::UseFont() {
    if (!FontValid) {
        // Labels switch between a few fonts all the time: each is made once.
        auto key = std::make_tuple(FontName, FontPoints, Bold);
        auto it = Fonts.find(key);
        if (it == Fonts.end()) {
            const QFont font = CanvasFont(FontName, FontPoints, Bold);
            it = Fonts.emplace(std::move(key), std::make_pair(font, QFontMetrics(font).ascent())).first;
        }
        Font = it->second.first;
        FontAscent = it->second.second;
        FontValid = true;
    }
    Painter.setFont(Font);
}

void TQtPainterCanvas::MoveTo(int X, int Y) { Pos = QPoint(Cl(X), Cl(Y)); }

void TQtPainterCanvas::LineTo(int X, int Y) {
    const QPoint to(Cl(X), Cl(Y));
    UsePen();
    Painter.drawLine(Pos, to);
    Pos = to;
}

void TQtPainterCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    const TBox b = Normalised(X1, Y1, X2, Y2);
    if (b.R <= b.L || b.B <= b.T) return;
    UsePen();
    UseBrush();
    // Qt's aliased outline of QRect(x, y, w, h) covers x..x+w: one less here.
    Painter.drawRect(QRect(b.L, b.T, b.R - b.L - 1, b.B - b.T - 1));
}

void TQtPainterCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    const TBox b = Normalised(X1, Y1, X2, Y2);
    if (b.R <= b.L || b.B <= b.T) return;
    UsePen();
    UseBrush();
    Painter.drawEllipse(QRect(b.L, b.T, b.R - b.L - 1, b.B - b.T - 1));
}

void TQtPainterCanvas::Polygon(std::span<const TPoint> Points) {
    if (Points.empty()) return;
    UsePen();
    UseBrush();
    Painter.drawPolygon(ToPolygon(Points), Qt::OddEvenFill);
}

void TQtPainterCanvas::Polyline(std::span<const TPoint> Points) {
    if (Points.size() < 2) return;
    UsePen();
    Painter.drawPolyline(ToPolygon(Points));
}

void TQtPainterCanvas::FillRect(int X1, int Y1, int X2, int Y2) {
    if (X2 <= X1 || Y2 <= Y1) return; // GDI fills nothing for an inverted box
    const TBox b = Normalised(X1, Y1, X2, Y2);
    Painter.fillRect(QRect(b.L, b.T, b.R - b.L, b.B - b.T), ToQColor(BrushColor));
}

void TQtPainterCanvas::SetBkModeTransparent() { Transparent = true; }

TSize TQtPainterCanvas::TextExtent(const std::u16string& Text) {
    UseFont();
    return Measure(Text);
}

// A figure measures the same few labels many times over (to place them, then
// again to draw them): each text is shaped once per font.
TSize TQtPainterCanvas::Measure(const std::u16string& Text) {
    TMeasureKey key{FontName, FontPoints, Bold, Text};
    const auto it = Measured.find(key);
    if (it != Measured.end()) return it->second;
    const TSize size = MeasureText(Font, Text);
    Measured.emplace(std::move(key), size);
    return size;
}

int TQtPainterCanvas::TextHeight(const std::u16string& Text) { return TextExtent(Text).Height; }

void TQtPainterCanvas::TextOut(int X, int Y, const std::u16string& Text) {
    if (Text.empty()) return;
    UseFont();
    const int x = Cl(X), y = Cl(Y);
    // Opaque mode (GDI's default) paints the text cell white first.
    if (!Transparent) {
        const TSize cell = Measure(Text);
        Painter.fillRect(QRect(x, y, cell.Width, cell.Height), Qt::white);
    }
    Painter.setPen(ToQColor(FontColor));
    const QString s = QString::fromUtf16(Text.data(), static_cast<qsizetype>(Text.size()));
    Painter.drawText(QPoint(x, y + FontAscent), s);
}

void TQtPainterCanvas::IntersectClipRect(int X1, int Y1, int X2, int Y2) {
    const TBox b = Normalised(X1, Y1, X2, Y2);
    const QRect r(b.L, b.T, b.R - b.L, b.B - b.T);
    Painter.setClipRect(r, Painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void TQtPainterCanvas::RemoveClip() { Painter.setClipping(false); }
