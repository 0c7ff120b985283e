// The painter backend: a TCanvas that paints with QPainter, either on a paint
// device the caller owns (the screen's QImage of 800 × 330 at 3780 dots per
// metre) or through a painter already open on one (a PDF page, where the
// painter's transformation places and scales the figure and every line,
// shape and letter stays a vector). Lines and shapes are drawn without
// antialiasing, as GDI draws them; text is antialiased and measured with
// MeasureText, as the metafile backend does.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "draw/Canvas.h"

class TQtPainterCanvas final : public TCanvas {
public:
    // Paints on Device (a QImage, ...) until destroyed; the device must
    // outlive the canvas.
    explicit TQtPainterCanvas(QPaintDevice& Device);
    // Paints through Painter, which must be active; its state (pen, brush,
    // font, clip, hints) is saved here and given back on destruction.
    explicit TQtPainterCanvas(QPainter& Painter);
    ~TQtPainterCanvas() override;
    TQtPainterCanvas(const TQtPainterCanvas&) = delete;
    TQtPainterCanvas& operator=(const TQtPainterCanvas&) = delete;

    void SetPenColor(TColor Color) override;
    void SetPenWidth(int Width) override;
    void SetPenStyle(TPenStyle Style) override;
    void SetBrushColor(TColor Color) override;
    void SetBrushStyle(TBrushStyle Style) override;
    void SetFontName(const std::string& Name) override;
    void SetFontSize(int Points) override;
    void SetFontBold(bool Bold) override;
    void SetFontColor(TColor Color) override;
    int FontSize() const override { return FontPoints; }
    bool FontBold() const override { return Bold; }

    void MoveTo(int X, int Y) override;
    void LineTo(int X, int Y) override;
    void Rectangle(int X1, int Y1, int X2, int Y2) override;
    void Ellipse(int X1, int Y1, int X2, int Y2) override;
    void Polygon(std::span<const TPoint> Points) override;
    void Polyline(std::span<const TPoint> Points) override;
    void FillRect(int X1, int Y1, int X2, int Y2) override;

    void SetBkModeTransparent() override;
    TSize TextExtent(const std::u16string& Text) override;
    int TextHeight(const std::u16string& Text) override;
    void TextOut(int X, int Y, const std::u16string& Text) override;

    void IntersectClipRect(int X1, int Y1, int X2, int Y2) override;
    void RemoveClip() override;

private:
    void UsePen();
    void UseBrush();
    void UseFont();
    TSize Measure(const std::u16string& Text); // MeasureText in the current font, remembered

    void SetUp();

    std::optional<QPainter> OwnPainter; // when painting on a device of the caller's
    QPainter& Painter;
    QPoint Pos;
    TColor PenColor = RGB(0, 0, 0);
    int PenWidth = 1;
    TPenStyle PenStyle = TPenStyle::Solid;
    TColor BrushColor = RGB(255, 255, 255);
    TBrushStyle BrushStyle = TBrushStyle::Solid;
    std::string FontName = "Arial";
    int FontPoints = 8;
    bool Bold = false;
    TColor FontColor = RGB(0, 0, 0);
    bool Transparent = false;
    QFont Font;
    int FontAscent = 0;
    bool FontValid = false;
    using TMeasureKey = std::tuple<std::string, int, bool, std::u16string>; // font name, size, bold; text
    std::map<TMeasureKey, TSize> Measured;
    std::map<std::tuple<std::string, int, bool>, std::pair<QFont, int>> Fonts; // font and its ascent

};
