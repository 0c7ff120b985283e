#include "draw/BiaxialBending.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/DrawPrimitives.h"
#include "draw/FigCommon.h"
#include "draw/Pixel.h"
#include "markup/ReportLines.h"

void DrawBiaxialBending(TCanvas& C, const TRect& R, const TTimberInput& In, const TTimberRes& Res,
                        double SigmaN, int Right, int Y) {
    if (In.Mzd == 0) return;
    // σ at a point (y, z) of the section, each scaled to -1..1 across its side:
    // SigmaN + z · a + y · c, a the bottom edge's stress from M_y,d and c the
    // stress at y = +b/2 from M_z,d (a positive M_z,d stretches that side).
    const double a = BendingStressBottom(In, Res);
    const double c = In.Mzd >= 0 ? Res.SigmaMzd : -Res.SigmaMzd;
    double hi = -HUGE_VAL, lo = HUGE_VAL;
    for (const double y : {-1.0, 1.0})
        for (const double z : {-1.0, 1.0}) {
            hi = std::max(hi, SigmaN + z * a + y * c);
            lo = std::min(lo, SigmaN + z * a + y * c);
        }

    // The neutral axis: where SigmaN + z · a + y · c = 0 meets the edges.
    std::vector<std::pair<double, double>> ends;
    const auto keep = [&ends](double Y0, double Z0) {
        if (!(std::fabs(Y0) <= 1 && std::fabs(Z0) <= 1)) return;
        for (const auto& [y, z] : ends)
            if (std::fabs(y - Y0) < 1e-9 && std::fabs(z - Z0) < 1e-9) return;
        ends.emplace_back(Y0, Z0);
    };
    for (const double e : {-1.0, 1.0}) {
        if (a != 0) keep(e, -(SigmaN + e * c) / a);
        if (c != 0) keep(-(SigmaN + e * a) / c, e);
    }
    if (ends.size() >= 2) {
        const double cx = (R.Left + R.Right) / 2.0, cy = (R.Top + R.Bottom) / 2.0;
        const double hw = R.Width() / 2.0, hh = R.Height() / 2.0;
        // In the moment's colour and wider than the grain, which it crosses.
        SetPen(C, ColMoment, 2, TPenStyle::DashDot);
        C.MoveTo(RoundPx(cx + ends[0].first * hw), RoundPx(cy + ends[0].second * hh));
        C.LineTo(RoundPx(cx + ends[1].first * hw), RoundPx(cy + ends[1].second * hh));
    }
    DrawLabel(C, Right, Y,
              "M_{z,d} = " + FixStr(In.Mzd, 2) + " kNm;   u kutovima: ~s_{max} = " + FixStr(hi, 2) +
                  ", ~s_{min} = " + FixStr(lo, 2) + " N/mm^{2}",
              AlignRight, ColMoment);
}
