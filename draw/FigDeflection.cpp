// Figure 13: the simply supported beam under its characteristic loads and its
// deflected axis, w_inst and w_fin marked at midspan, with the three limits.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/Loads.h"
#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/Pixel.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

namespace {
// Deflected axis of a simply supported beam under a uniform load, 1 at midspan.
double ElasticLine(double Xi) { return 16.0 / 5.0 * (Xi - 2 * Xi * Xi * Xi + Xi * Xi * Xi * Xi); }

// Amplitude is the midspan offset in pixels, positive downwards. The 51 samples include xi = 0.5,
// where ElasticLine is 3.2 * (0.5 - 0.25 + 0.0625) = 1, so the polyline reaches the full amplitude
// exactly at midspan. The caller must pass a finite value; 0 gives a straight line at Y0.
void DrawDeflectedAxis(TCanvas& C, int X1, int X2, int Y0, double Amplitude, TColor Color) {
    constexpr int N = 50;
    std::array<TPoint, N + 1> pts;
    for (int i = 0; i <= N; ++i) {
        const double xi = static_cast<double>(i) / N;
        pts[static_cast<std::size_t>(i)] = {X1 + RoundPx((X2 - X1) * xi),
                                            RoundPx(Y0 + Amplitude * ElasticLine(xi))};
    }
    SetPen(C, Color, 2, TPenStyle::Solid);
    C.Polyline(pts);
}

// Top is the apex of the triangle, so it has to be the underside of the beam. A roller differs
// only in its ground line, which lies 6 pixels below the triangle's base and leaves a gap.
void DrawSupport(TCanvas& C, int X, int Top, bool Roller) {
    SetPen(C, ColNote, 1, TPenStyle::Solid);
    C.SetBrushColor(ColWhite);
    C.SetBrushStyle(TBrushStyle::Solid);
    const std::array<TPoint, 3> tri = {{{X, Top}, {X - 10, Top + 17}, {X + 10, Top + 17}}};
    C.Polygon(tri);
    C.SetBrushStyle(TBrushStyle::Clear);
    const int ground = Top + (Roller ? 23 : 17);
    C.MoveTo(X - 16, ground);
    C.LineTo(X + 17, ground);
    for (int x = X - 14; x <= X + 14; x += 7) { // hatching under the ground line
        C.MoveTo(x, ground);
        C.LineTo(x - 5, ground + 6);
    }
}

// Text of the loads that act on the beam, e.g. "g_{k} = 4,35;   q_{k} = 10,00 kN/m".
std::string LoadText(const TLoadsInput& L) {
    static constexpr std::array<const char*, KeyActionCount> Symbols = {"g_{k}", "q_{k}", "s_{k}",
                                                                        "w_{k}"};
    std::string s;
    for (int a = 0; a < ActionCount; ++a) {
        const double q = L.Actions[static_cast<std::size_t>(a)].Line;
        // Only an exact zero is left out; a negative load still appears with its sign.
        if (q == 0) continue;
        if (!s.empty()) s += ";   ";
        // The category matters only for actions past the key ones. Those have no entry in Symbols,
        // so their symbol is built from the category name, and at() checks that index.
        const int category = ActionCategory(L, a);
        s += a < KeyActionCount ? std::string(Symbols[static_cast<std::size_t>(a)])
                                : std::string("q_{k,") +
                                      ImposedCategoryNames.at(static_cast<std::size_t>(category)) + "}";
        s += " = " + FixStr(q, 2);
    }
    return s.empty() ? "bez poprečnog opterećenja" : s + " kN/m";
}
} // namespace

void DrawFigDeflection(TCanvas& C, int /*Width*/, int Height, const TTimberInput& In,
                       const TTimberRes& Res) {
    DrawTitle(C, FigureCaptions[FigDeflection]);
    const TDeflection& D = Res.Loads.Deflection;
    // The span is 500 pixels whatever its real length; only the dimension below carries the value.
    const int x1 = 90, x2 = 590, xm = (x1 + x2) / 2;
    const int y0 = Height / 2 - 45; // beam axis

    // Uniform load above the beam.
    const int yLoad = y0 - 50;
    SetPen(C, ColForce, 1, TPenStyle::Solid);
    C.MoveTo(x1, yLoad);
    C.LineTo(x2 + 1, yLoad);
    // Steps of 50 over 500 pixels give 11 arrows, the first and last right over the supports.
    // Their length does not depend on the load.
    for (int x = x1; x <= x2; x += 50)
        DrawArrow(C, x, yLoad, x, y0 - 7, ColForce, 1);
    DrawLabel(C, xm, yLoad - 12, LoadText(In.Loads), AlignCenter, ColForce);

    // The beam and its supports.
    SetPen(C, ColGrain, 1, TPenStyle::Solid);
    C.SetBrushColor(ColWood);
    C.SetBrushStyle(TBrushStyle::Solid);
    C.Rectangle(x1 - 6, y0 - 5, x2 + 7, y0 + 6);
    C.SetBrushStyle(TBrushStyle::Clear);
    DrawSupport(C, x1, y0 + 6, false);
    DrawSupport(C, x2, y0 + 6, true);

    // Deflected axes to a common scale, the larger 100 pixels at midspan.
    const double wMax = std::max(D.WInst, D.WFin);
    // For example, 8 and 12 mm give a scale of 8.33 and amplitudes of 67 and 100 pixels. Without a
    // positive finite maximum the scale is 0 and both axes lie flat.
    const double scale = std::isfinite(wMax) && wMax > 0 ? 100 / wMax : 0;
    // Checked per value, because infinity or NaN times a zero scale is still NaN, which must not
    // reach the pixel rounding.
    const double aInst = std::isfinite(D.WInst) ? D.WInst * scale : 0;
    const double aFin = std::isfinite(D.WFin) ? D.WFin * scale : 0;
    // The final axis goes first, so the instantaneous one stays visible where they coincide.
    DrawDeflectedAxis(C, x1, x2, y0, aFin, ColForce);
    DrawDeflectedAxis(C, x1, x2, y0, aInst, ColMoment);
    const int yInst = RoundPx(y0 + aInst), yFin = RoundPx(y0 + aFin);
    // Below 16 pixels there is no room for an arrow under the beam's edge. The 14 pixel offsets
    // keep the two arrows apart, and the axis there is less than half a pixel above its midspan
    // value.
    if (yInst - y0 >= 16) DrawArrow(C, xm - 14, y0 + 6, xm - 14, yInst - 1, ColMoment, 1);
    if (yFin - y0 >= 16) DrawArrow(C, xm + 14, y0 + 6, xm + 14, yFin - 1, ColForce, 1);

    // Leaders from midspan to the values on the right, kept apart by a line of text.
    const int xText = x2 + 36;
    // With yInst at 95 and yFin at 100 pixels below the axis, the second label moves to 111 and
    // its leader slopes down to it.
    const int labelInst = yInst, labelFin = std::max(yFin, yInst + 16);
    DrawLabel(C, xText, y0 - 24, "uvećano, nije u mjerilu", AlignLeft, ColNote);
    SetPen(C, ColSilver, 1, TPenStyle::Dot);
    C.MoveTo(xm, yInst);
    C.LineTo(xText - 4, labelInst);
    C.MoveTo(xm, yFin);
    C.LineTo(xText - 4, labelFin);
    DrawLabel(C, xText, labelInst, "w_{inst} = " + FixStr(D.WInst, 2) + " mm", AlignLeft,
              ColMoment);
    DrawLabel(C, xText, labelFin, "w_{fin} = " + FixStr(D.WFin, 2) + " mm", AlignLeft, ColForce);

    DrawDimH(C, x1, x2, Height - 56, "L = " + FixStr(In.Loads.Span, 2) + " m");
    const TLoadsInput& L = In.Loads;
    // The divisors come from the input, the limits in mm from the result. Without precamber the
    // net final deflection is shown simply as w_fin.
    DrawLabel(C, 20, Height - 18,
              "w_{inst} ~< L/" + ShortNumber(L.WInstLimit) + " = " + FixStr(D.WInstLim, 2) +
                  " mm;   w_{net,fin} = " + (L.Precamber != 0 ? "w_{fin} - w_{c}" : "w_{fin}") +
                  " ~< L/" + ShortNumber(L.WNetFinLimit) + " = " +
                  FixStr(D.WNetFinLim, 2) + " mm;   w_{fin} ~< L/" + ShortNumber(L.WFinLimit) +
                  " = " + FixStr(D.WFinLim, 2) + " mm;   k_{def} = " + FixStr(D.KDef, 2),
              AlignLeft, ColBlack);
}
