// Figure 12: the section in fire, the charred layer of depth d_ef shaded on
// each exposed face, the residual section b_fi × h_fi painted as timber, and
// the charring values beside it.
#include <algorithm>
#include <cmath>
#include <string>

#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/Pixel.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

namespace {
// Used for both the charred area of the picture and its legend box, so the two keep the same
// colour.
constexpr TColor ColChar = RGB(96, 80, 72);
constexpr TColor ColCharLine = RGB(150, 130, 118);

// Draws a legend box 18 pixels wide that extends about equally above and below Y, so the caption
// can be placed with the same Y. The brush is left Clear, so a later outline is not filled by
// accident.
void CharSwatch(TCanvas& C, int X, int Y) {
    C.SetBrushColor(ColChar);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColBlack, 1, TPenStyle::Solid);
    C.Rectangle(X, Y - 6, X + 18, Y + 7);
    C.SetBrushStyle(TBrushStyle::Clear);
}

void WoodSwatch(TCanvas& C, int X, int Y) {
    C.SetBrushColor(ColWood);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColBlack, 1, TPenStyle::Solid);
    C.Rectangle(X, Y - 6, X + 18, Y + 7);
    C.SetBrushStyle(TBrushStyle::Clear);
}
} // namespace

void DrawFigFire(TCanvas& C, int /*Width*/, int Height, const TTimberInput& In,
                 const TTimberRes& Res) {
    DrawTitle(C, FigureCaptions[12]);
    // Only the value 4 exposes the top face; any other value is drawn and labelled as three
    // exposed sides.
    const bool four = In.FireSides == 4;
    const int Cx = 230, Cy = Height / 2 + 15;
    const TRect R = SectionRect(In, Cx, Cy, 200);

    // The whole section charred, with a diagonal hatch.
    C.SetBrushColor(ColChar);
    C.SetBrushStyle(TBrushStyle::Solid);
    SetPen(C, ColChar, 1, TPenStyle::Solid);
    C.Rectangle(R.Left, R.Top, R.Right, R.Bottom);
    // The hatch lines start left of the section and run past its right edge, so the clip trims
    // them to the charred area.
    C.IntersectClipRect(R.Left, R.Top, R.Right, R.Bottom);
    SetPen(C, ColCharLine, 1, TPenStyle::Solid);
    // Each line climbs the full height over an equal horizontal run, hence the start one height
    // left of the section. With Left = 180 and a height of 200 the first line runs from x = -20 at
    // the bottom to x = 180 at the top, and the next ones, 9 pixels apart, fill the upper left
    // corner.
    const int hatch = PixelSteps(R.Left - R.Height(), R.Right, 9);
    for (int k = 0; k < hatch; ++k) {
        const int x = R.Left - R.Height() + 9 * k;
        C.MoveTo(x, R.Bottom);
        C.LineTo(x + R.Height(), R.Top);
    }
    // The protected strip and the labels lie outside the section and would be cut off if the clip
    // stayed.
    C.RemoveClip();

    // The residual section at the scale of the picture on each axis.
    const double sx = In.B > 0 ? R.Width() / In.B : 0;
    const double sy = In.H > 0 ? R.Height() / In.H : 0;
    // Both insets come from the same depth, scaled per axis. If b = 200 mm is drawn 100 pixels
    // wide, sx is 0.5 and d_ef = 42 mm gives dx = 21, which leaves 58 pixels of timber between the
    // two sides.
    const int dx = RoundPx(Res.DEf * sx), dy = RoundPx(Res.DEf * sy);
    const TRect Inner{R.Left + dx, R.Top + (four ? dy : 0), R.Right - dx, R.Bottom - dy};
    // A deep char layer can turn Inner inside out even without the burn-through flag, so its pixel
    // size is tested too. When this is false the picture stays fully charred and the text below
    // reports it.
    const bool residual = !Res.FireBurnThrough && Inner.Width() > 0 && Inner.Height() > 0;
    if (residual) DrawSection(C, Inner, false, false, In);

    // The original outline, dashed.
    C.SetBrushStyle(TBrushStyle::Clear);
    SetPen(C, ColBlack, 1, TPenStyle::Dash);
    // Drawn after the timber, which would otherwise cover the outline along an unexposed top. The
    // clear brush keeps the rectangle from painting over the layers.
    C.Rectangle(R.Left, R.Top, R.Right, R.Bottom);

    // The protected top face.
    if (!four) {
        C.SetBrushColor(ColSilver);
        C.SetBrushStyle(TBrushStyle::Solid);
        SetPen(C, ColGrey, 1, TPenStyle::Solid);
        C.Rectangle(R.Left - 6, R.Top - 7, R.Right + 6, R.Top);
        C.SetBrushStyle(TBrushStyle::Clear);
        DrawLabel(C, Cx, R.Top - 18, "zaštićeno", AlignCenter, ColNote);
    }

    // d_ef on each exposed face.
    const std::string def = "d_{ef} = " + FixStr(Res.DEf, 2) + " mm";
    DrawLabel(C, R.Left - 8, Cy, def, AlignRight, ColForce);
    DrawLabel(C, R.Right + 8, Cy, def, AlignLeft, ColForce);
    DrawLabel(C, Cx, R.Bottom + 14, def, AlignCenter, ColForce);
    if (four) DrawLabel(C, Cx, R.Top - 14, def, AlignCenter, ColForce);

    DrawLabel(C, Cx, R.Bottom + 32,
              residual ? "b_{fi} ~* h_{fi} = " + FixStr(Res.BFi, 1) + " ~* " + FixStr(Res.HFi, 1) +
                             " mm"
                       : std::string("presjek izgara"),
              AlignCenter, residual ? ColBlack : ColForce);

    // Values at the right.
    const int X = 480;
    const std::string t = FireTimeText(In.FireTime);
    DrawLabel(C, X, 60,
              "R" + t + ": t = " + t + " min, izloženost s " + (four ? "4 strane" : "3 strane"),
              AlignLeft, ColBlack);
    DrawLabel(C, X, 84, "b ~* h = " + FixStr(In.B, 0) + " ~* " + FixStr(In.H, 0) + " mm", AlignLeft,
              ColNote);
    DrawLabel(C, X, 108,
              "~b_{n} = " + FixStr(Res.BetaN, 2) + " mm/min;  d_{char,n} = " + FixStr(Res.DChar, 1) +
                  " mm",
              AlignLeft, ColNote);
    // The 7 mm is fixed text, while k_{0} is read from the results.
    DrawLabel(C, X, 132, "k_{0} = " + FixStr(Res.K0, 2) + ";  d_{0} = 7 mm", AlignLeft, ColNote);
    DrawLabel(C, X, 156, def, AlignLeft, ColForce);
    DrawLabel(C, X, 180, "k_{fi} = " + FixStr(Res.KFi, 2), AlignLeft, ColNote);
    if (!Res.FireBurnThrough)
        DrawLabel(C, X, 204, "~h_{max,fi} = " + FixStr(Res.EtaMaxFire, 3), AlignLeft, ColBlack);

    CharSwatch(C, X, 250);
    DrawLabel(C, X + 26, 250, "pougljeni sloj", AlignLeft, ColNote);
    WoodSwatch(C, X, 274);
    DrawLabel(C, X + 26, 274, "preostali presjek", AlignLeft, ColNote);
}
