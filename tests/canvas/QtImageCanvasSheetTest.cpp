// A picture for looking at: a sheet of every primitive, section picture and
// stress diagram, written as primitives.png into the build folder. The checks
// here are coarse; the exact geometry is tested on the recording canvas.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "canvas/FigureImage.h"
#include "canvas/QtImageCanvas.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/DrawStress.h"

namespace {

// The image the window paints into: 800 × 330, 24-bit, 96 dpi.
QImage FigureImage() { return NewFigureImage(); }

QString OutputPath(const QString& Name) {
    return QStringLiteral(LAMVERA_TEST_OUTPUT_DIR "/") + Name;
}

void DrawSheet(TCanvas& C) {
    C.SetBrushColor(ColWhite);
    C.SetBrushStyle(TBrushStyle::Solid);
    C.FillRect(0, 0, 800, 330);
    C.SetFontName("Arial");
    C.SetFontSize(9);
    C.SetFontBold(false);
    C.SetFontColor(ColBlack);
    DrawTitle(C, "Primitivi: f_{m,y,d} ~s^{2} @podebljano@ ~t_{tor,max}");

    // Labels in the three alignments about the dotted column x = 120.
    DrawGuideLine(C, 120, 121, 40);
    SetPen(C, ColGrey, 1, TPenStyle::Dot);
    C.MoveTo(120, 40);
    C.LineTo(120, 100);
    DrawLabel(C, 120, 50, "lijevo k_{mod}", AlignLeft, ColNote);
    DrawLabel(C, 120, 70, "sredina ~g_{M}", AlignCenter, ColMoment);
    DrawLabel(C, 120, 90, "desno N/mm^{2}", AlignRight, ColForce);

    // Arrows in eight directions around (300, 80), a zero-length one at (380, 50).
    for (int i = 0; i < 8; ++i) {
        static constexpr int dx[] = {40, 28, 0, -28, -40, -28, 0, 28};
        static constexpr int dy[] = {0, 28, 40, 28, 0, -28, -40, -28};
        DrawArrow(C, 300, 80, 300 + dx[i], 80 + dy[i], i % 2 ? ColForce : ColShear, 1 + i % 3);
    }
    DrawArrow(C, 380, 50, 380, 50, ColForce, 2);
    DrawMomentArrow(C, 360, 110, 420, 70, ColMoment);
    DrawMomentArrow(C, 440, 60, 440, 60, ColMoment);
    DrawArcArrow(C, 500, 80, 30, 30, 40, 320, ColTorsion, 2);
    DrawArcArrow(C, 580, 80, 35, 18, 200, -20, ColMoment, 2);

    // Dimensions and the dash styles.
    DrawDimH(C, 620, 760, 60, "b = 160");
    DrawDimV(C, 700, 80, 130, "h = 240");
    for (int s = 0; s < 4; ++s) {
        SetPen(C, ColBlack, 1, static_cast<TPenStyle>(s));
        C.MoveTo(620, 140 + 6 * s);
        C.LineTo(780, 140 + 6 * s);
    }

    // A section with axes and dimensions, the side view, the torsion section.
    TTimberInput in;
    in.B = 160;
    in.H = 240;
    const TRect r = SectionRect(in, 90, 230, 110);
    DrawSection(C, r, true, true, in);
    DrawMemberSide(C, TRect{180, 200, 330, 240});
    DrawTorsionSection(C, in, TTimberRes{}, 400, 240, 90);

    // Stress diagrams beside guide lines and the legend.
    DrawGuideLine(C, 470, 540, 190);
    DrawGuideLine(C, 470, 540, 280);
    DrawStressBlock(C, 560, 190, 280, -6.5, 6.5, 6.5, 40, "~s_{m,y,d}", true);
    DrawStressBlock(C, 650, 190, 280, 2.0, 5.0, 6.5, 40, "~s_{t,0,d}", true);
    DrawShearParabola(C, 720, 190, 280, 35, "~t_{d}", "0,59");
    DrawStressLegend(C, 470, 312);

    C.SetBrushStyle(TBrushStyle::Clear);
    SetPen(C, ColSilver, 1, TPenStyle::Solid);
    C.Rectangle(0, 0, 800, 330);
}

} // namespace

TEST(QtImageCanvasSheet, PrimitivesSheetRenders) {
    QImage img = FigureImage();
    {
        TQtImageCanvas c(img);
        DrawSheet(c);
    }
    ASSERT_TRUE(img.save(OutputPath(QStringLiteral("primitives.png"))));
    // Wood of the section, the compression fill and the silver frame are there.
    EXPECT_EQ(img.pixelColor(80, 240).rgb() & 0xFFFFFF, 0xF5D7A0u);
    EXPECT_EQ(img.pixelColor(0, 0).rgb() & 0xFFFFFF, 0xC0C0C0u);
    EXPECT_EQ(img.pixelColor(799, 329).rgb() & 0xFFFFFF, 0xC0C0C0u);
}
