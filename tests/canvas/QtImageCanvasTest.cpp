// The QImage canvas: GDI pixel rules, fonts and measurement, clipping, and
// robustness against coordinates far outside the image.
#include <gtest/gtest.h>

#include <QImage>
#include <climits>

#include "canvas/FigureImage.h"
#include "canvas/QtFonts.h"
#include "canvas/QtImageCanvas.h"
#include "draw/DrawPrimitives.h"

namespace {

// Px builds its result with the same RGB(), so these constants compare with a pixel by plain ==.
constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Blue = RGB(0, 0, 255);

// The image the window paints into: 800 × 330, 24-bit, 96 dpi.
QImage FigureImage() { return NewFigureImage(); }

// Goes through the red, green and blue parts instead of comparing the QRgb directly: that value
// also carries alpha and has its own channel order. X and Y must lie inside the image.
TColor Px(const QImage& Img, int X, int Y) {
    const QRgb p = Img.pixel(X, Y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// Rows (top, bottom) and columns (left, right) holding non-white pixels in a box.
struct TInk {
    // The start values lose to the first pixel found, in both min and max. A box without ink keeps
    // Bottom = -1, which a caller can test for "nothing drawn".
    int Top = INT_MAX, Bottom = -1, Left = INT_MAX, Right = -1;
};
// The box is half-open (X2 and Y2 are not scanned), but the edges returned are inclusive, so a
// height is Bottom - Top + 1. Any difference from Background counts as ink, however faint. The box
// must stay inside the image.
TInk InkIn(const QImage& Img, int X1, int Y1, int X2, int Y2, TColor Background = ColWhite) {
    TInk ink;
    for (int y = Y1; y < Y2; ++y)
        for (int x = X1; x < X2; ++x)
            if (Px(Img, x, y) != Background) {
                ink.Top = std::min(ink.Top, y);
                ink.Bottom = std::max(ink.Bottom, y);
                ink.Left = std::min(ink.Left, x);
                ink.Right = std::max(ink.Right, x);
            }
    return ink;
}

void Pen(TCanvas& C, TColor Color, int Width = 1, TPenStyle Style = TPenStyle::Solid) {
    SetPen(C, Color, Width, Style);
}

} // namespace

TEST(QtImageCanvas, RectangleAndEllipseLeaveOutRightAndBottomEdge) {
    QImage img = FigureImage();
    {
        // The canvas lives in its own scope and is gone before the first pixel is read, here and
        // in the tests below.
        TQtImageCanvas c(img);
        Pen(c, ColBlack);
        c.SetBrushColor(Red);
        c.SetBrushStyle(TBrushStyle::Solid);
        c.Rectangle(10, 10, 20, 20);
        // An odd box of 11 covers 100..110 and so has a true centre pixel, 105, for the fill
        // check.
        c.Ellipse(100, 100, 111, 111);
    }
    for (const auto& [x, y] : {std::pair{10, 10}, {19, 10}, {10, 19}, {19, 19}})
        EXPECT_EQ(Px(img, x, y), ColBlack) << x << "," << y;
    EXPECT_EQ(Px(img, 15, 15), Red);
    EXPECT_EQ(Px(img, 20, 15), ColWhite);
    EXPECT_EQ(Px(img, 15, 20), ColWhite);

    // The box leaves a margin around the ellipse, so an outline one pixel too far on any side
    // would move an edge, and it stays clear of the rectangle.
    const TInk e = InkIn(img, 90, 90, 130, 130);
    EXPECT_EQ(e.Left, 100);
    EXPECT_EQ(e.Top, 100);
    EXPECT_EQ(e.Right, 110);
    EXPECT_EQ(e.Bottom, 110);
    EXPECT_EQ(Px(img, 105, 105), Red);
}

TEST(QtImageCanvas, FillRectUsesTheBrushColourWithoutOutline) {
    QImage img = FigureImage();
    {
        TQtImageCanvas c(img);
        Pen(c, ColBlack);
        c.SetBrushColor(Blue);
        // The black pen is set on purpose: an outline would turn the corner pixels (30, 30) and
        // (39, 39) black.
        c.FillRect(30, 30, 40, 40);
        c.FillRect(60, 60, 50, 70); // inverted: nothing
    }
    EXPECT_EQ(Px(img, 30, 30), Blue);
    EXPECT_EQ(Px(img, 39, 39), Blue);
    EXPECT_EQ(Px(img, 40, 35), ColWhite);
    EXPECT_EQ(Px(img, 35, 40), ColWhite);
    // The box encloses 50..59 × 60..69, the area that would be filled if the swapped x values were
    // put in order.
    EXPECT_EQ(InkIn(img, 45, 55, 65, 75).Bottom, -1);
}

TEST(QtImageCanvas, LineToLeavesOutItsEndPoint) {
    QImage img = FigureImage();
    {
        TQtImageCanvas c(img);
        Pen(c, ColBlack);
        c.MoveTo(50, 5);
        c.LineTo(60, 5);
        // Starts where the previous LineTo ended, because LineTo also moves the current position.
        c.LineTo(60, 15);
        const std::array<TPoint, 3> pl = {TPoint{70, 5}, TPoint{80, 5}, TPoint{80, 15}};
        c.Polyline(pl);
    }
    EXPECT_EQ(Px(img, 50, 5), ColBlack);
    EXPECT_EQ(Px(img, 59, 5), ColBlack);
    // The first line stops at x = 59, so this corner is black only through the second line.
    EXPECT_EQ(Px(img, 60, 5), ColBlack); // start of the second line
    EXPECT_EQ(Px(img, 60, 14), ColBlack);
    EXPECT_EQ(Px(img, 60, 15), ColWhite);
    EXPECT_EQ(Px(img, 80, 14), ColBlack);
    EXPECT_EQ(Px(img, 80, 15), ColWhite);
}

TEST(QtImageCanvas, PenStylesAndWidth) {
    QImage img = FigureImage();
    {
        TQtImageCanvas c(img);
        Pen(c, ColBlack, 1, TPenStyle::Dash);
        c.MoveTo(0, 50);
        c.LineTo(100, 50);
        Pen(c, ColBlack, 1, TPenStyle::Dot);
        c.MoveTo(0, 60);
        c.LineTo(100, 60);
        Pen(c, ColBlack, 3, TPenStyle::Solid);
        c.MoveTo(0, 80);
        c.LineTo(100, 80);
    }
    // Dash: 18 on, 6 off.
    EXPECT_EQ(Px(img, 5, 50), ColBlack);
    // The dash period is 24: on for 0..17, off for 18..23, on again from 24, which puts x = 30 in
    // the second dash.
    EXPECT_EQ(Px(img, 20, 50), ColWhite);
    EXPECT_EQ(Px(img, 30, 50), ColBlack);
    // Dot: 3 on, 3 off.
    EXPECT_EQ(Px(img, 1, 60), ColBlack);
    EXPECT_EQ(Px(img, 4, 60), ColWhite);
    EXPECT_EQ(Px(img, 7, 60), ColBlack);
    // Sampled at x = 40..59, away from both ends, so the shape of the line ends cannot affect the
    // thickness. Only the number of rows is checked, not how they lie about y = 80.
    const TInk thick = InkIn(img, 40, 70, 60, 90);
    EXPECT_EQ(thick.Bottom - thick.Top + 1, 3);
}

TEST(QtImageCanvas, NinePointFontIsTwelvePixelsAndMeasuresLikeMeasureText) {
    QImage img = FigureImage();
    const QFont f = CanvasFont("Arial", 9, false);
    // 9 pt at 96 dpi is 9 · 96 / 72 = 12 px.
    EXPECT_EQ(f.pixelSize(), 12);
    const std::u16string text = u"Čvrstoća σ_m,d = 12,5 N/mm²";
    TSize extent;
    {
        TQtImageCanvas c(img);
        c.SetFontName("Arial");
        c.SetFontSize(9);
        c.SetBkModeTransparent();
        extent = c.TextExtent(text);
        EXPECT_EQ(c.TextHeight(u"Ag"), MeasureText(f, u"Ag").Height);
        c.TextOut(200, 200, u"H");
        c.TextOut(300, 200, text);
    }
    EXPECT_EQ(extent.Width, MeasureText(f, text).Width);
    EXPECT_EQ(extent.Height, MeasureText(f, text).Height);
    EXPECT_GE(extent.Height, 13);
    EXPECT_LE(extent.Height, 15);
    // "H" at the top left of its cell: the baseline is y + ascent (11 px for
    // Arial at 12 px), and the capital is about 9 px high.
    const TInk h = InkIn(img, 195, 190, 220, 230);
    // The baseline row itself holds no ink of an "H": with an ascent of 11 the last row is 200 +
    // 11 - 1 = 210.
    EXPECT_EQ(h.Bottom, 200 + QFontMetrics(f).ascent() - 1);
    EXPECT_NEAR(h.Bottom - h.Top + 1, 9, 1);
    EXPECT_GE(h.Left, 200);
    // The drawn text stays inside its measured cell.
    const TInk t = InkIn(img, 290, 190, 600, 230);
    EXPECT_GE(t.Left, 300);
    // Unlike the bottom check, this one allows ink in column 300 + Width, one past the cell.
    EXPECT_LE(t.Right, 300 + extent.Width);
    EXPECT_GE(t.Top, 200);
    EXPECT_LT(t.Bottom, 200 + extent.Height);
}

TEST(QtImageCanvas, TextBackgroundOpaqueUntilTransparentIsSet) {
    QImage img = FigureImage();
    {
        TQtImageCanvas c(img);
        c.SetBrushColor(Red);
        c.FillRect(0, 0, 400, 100);
        c.SetFontSize(9);
        c.TextOut(10, 10, u"ii");  // GDI's default: the cell is painted white
        c.SetBkModeTransparent();
        c.TextOut(100, 10, u"ii");
    }
    // The cell's corner pixel is probed because the letter leaves it free, so it shows the
    // background alone.
    EXPECT_EQ(Px(img, 10, 10), ColWhite);
    EXPECT_EQ(Px(img, 100, 10), Red);
}

TEST(QtImageCanvas, ClipIntersectsAndIsRemoved) {
    QImage img = FigureImage();
    {
        TQtImageCanvas c(img);
        c.SetBrushColor(ColBlack);
        c.IntersectClipRect(300, 100, 320, 120);
        // Had this clip replaced the first one, ink would reach column 329 and row 90; the wider
        // box scanned below would show it.
        c.IntersectClipRect(310, 90, 330, 110); // intersection 310..319 × 100..109
        c.FillRect(0, 0, 800, 330);
        c.RemoveClip();
        c.SetBrushColor(Blue);
        // This square lies outside both clip rectangles, so it can appear only once the clip is
        // gone.
        c.FillRect(0, 300, 10, 310);
    }
    const TInk clip = InkIn(img, 250, 50, 400, 200);
    EXPECT_EQ(clip.Left, 310);
    EXPECT_EQ(clip.Right, 319);
    EXPECT_EQ(clip.Top, 100);
    EXPECT_EQ(clip.Bottom, 109);
    EXPECT_EQ(Px(img, 5, 305), Blue);
}

// Shapes and lines reaching to the ends of int must neither hang nor crash,
// and what lies inside the image is still drawn.
TEST(QtImageCanvas, HugeCoordinatesDrawAndReturn) {
    QImage img = FigureImage();
    {
        TQtImageCanvas c(img);
        // Dashes make length costly: a line across the whole int range is over four thousand
        // million pixels long, a vast number of dashes if each were worked out.
        Pen(c, ColBlack, 2, TPenStyle::Dash);
        c.SetBrushColor(Red);
        c.SetBrushStyle(TBrushStyle::Solid);
        // The width INT_MAX - INT_MIN is 4294967295 and does not fit an int, so a plain int
        // subtraction would overflow.
        c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        c.MoveTo(INT_MIN, INT_MIN);
        c.LineTo(INT_MAX, INT_MAX);
        const std::array<TPoint, 4> poly = {TPoint{INT_MIN, 0}, TPoint{INT_MAX, 1},
                                            TPoint{INT_MAX, INT_MAX}, TPoint{0, INT_MIN}};
        c.Polygon(poly);
        c.Polyline(poly);
        c.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        c.IntersectClipRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        // The sizes cover zero, negative and enormous values; for INT_MAX even the step from
        // points to pixels exceeds int.
        for (const int points : {INT_MAX, INT_MIN, 0, -9, 100000, 20000000}) {
            c.SetFontSize(points);
            c.TextOut(INT_MAX, INT_MIN, u"x");
            c.TextOut(0, 0, u"Ag");
            c.TextOut(-500, -500, u"W");
        }
        c.SetFontSize(9);
        // Centred in the image with a radius of 1000000, so the curve itself runs far outside it.
        DrawArcArrow(c, 400, 165, 1000000, 1000000, 0, 359, ColTorsion, 2);
        DrawMomentArrow(c, -1000000, -1000000, 1000000, 1000000, ColMoment);
    }
    EXPECT_EQ(Px(img, 400, 165), Red); // the last fill covers the image
}
