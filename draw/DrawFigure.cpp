// The entries of the diagrams: clear, pick the figure's routine, frame;
// for a check in fire the same routine with the input of the pass in fire.
#include "calc/FireCheck.h"
#include "calc/MemberLoads.h"
#include "calc/SelfWeight.h"
#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

namespace {
// Clears the canvas white and draws figure Figure of In and Res as they are.
void DrawFigureBody(TCanvas& Canvas, int Width, int Height, int Figure, const TTimberInput& Input,
                    const TTimberRes& Res) {
    ClearFigure(Canvas, Width, Height);

    switch (Figure) {
    case FigSection: DrawFigActions(Canvas, Width, Height, Input, Res); break;
    case FigTension: DrawFigAxial(Canvas, Width, Height, Input, Res, false); break;
    case FigPerpTension: DrawFigTension90(Canvas, Width, Height, Input, Res); break;
    case FigCompression: DrawFigAxial(Canvas, Width, Height, Input, Res, true); break;
    case FigBuckling: DrawFigBuckling(Canvas, Width, Height, Input, Res); break;
    case FigBending: DrawFigBending(Canvas, Width, Height, Input, Res); break;
    case FigShear: DrawFigShear(Canvas, Width, Height, Input, Res); break;
    case FigTorsion: DrawFigTorsion(Canvas, Width, Height, Input, Res); break;
    case FigTensionBending: DrawFigCombined(Canvas, Width, Height, Input, Res, false); break;
    case FigCompressionBending: DrawFigCombined(Canvas, Width, Height, Input, Res, true); break;
    case FigTorsionShear: DrawFigTorsionShear(Canvas, Width, Height, Input, Res); break;
    case FigBearing: DrawFigBearing(Canvas, Width, Height, Input, Res); break;
    case FigFire: DrawFigFire(Canvas, Width, Height, Input, Res); break;
    case FigDeflection: DrawFigDeflection(Canvas, Width, Height, Input, Res); break;
    case FigSystem: DrawFigSystem(Canvas, Width, Height, Input, Res); break;
    case FigNotch: DrawFigNotch(Canvas, Width, Height, Input, Res); break;
    case FigLoads: DrawFigLoads(Canvas, Width, Height, Input, Res); break;
    default: break;
    }
}

void DrawFrame(TCanvas& Canvas, int Width, int Height) {
    Canvas.SetBrushStyle(TBrushStyle::Clear);
    SetPen(Canvas, ColSilver, 1, TPenStyle::Solid);
    Canvas.Rectangle(0, 0, Width, Height);
}
} // namespace

namespace {
// In the loads mode the figures show the actions of the governing
// combination, as the calculation kept them in the result, and the loads
// with the self-weight as the calculation took them.
TTimberInput FigureInput(const TTimberInput& Loaded, const TTimberRes& Res) {
    TTimberInput governing = Loaded;
    if (Loaded.Loads.On && !Res.Loads.Combinations.empty()) {
        governing = ResolvedLoads(WithSelfWeight(Loaded));
        ApplyActions(governing, Res.Loads.Actions);
        // The bearing checked at each support: the figure shows the worst.
        if (const auto& b = Res.Loads.BearingFigure; b.Support > 0) {
            governing.BearingSupport = b.Support;
            governing.Fc90Force = b.F;
            governing.BearingL = b.L;
            governing.BearingA = b.A;
            governing.BearingL1 = b.L1;
            governing.ContinuousSupport = b.Continuous;
            governing.BearingInner = b.Inner;
        }
    }
    return governing;
}
} // namespace

void DrawFigure(TCanvas& Canvas, int Width, int Height, int Figure, const TTimberInput& Loaded,
                const TTimberRes& Res) {
    DrawFigureBody(Canvas, Width, Height, Figure, FigureInput(Loaded, Res), Res);
    DrawFrame(Canvas, Width, Height);
}

bool DrawCheckCaseFigure(TCanvas& Canvas, int Width, int Height, const TTimberInput& Loaded,
                         const TTimberRes& Res, std::size_t Check) {
    ClearFigure(Canvas, Width, Height);
    if (!DrawCheckCaseSystem(Canvas, Width, Height, FigureInput(Loaded, Res), Res, Check))
        return false;
    DrawFrame(Canvas, Width, Height);
    return true;
}

void DrawFireCheckFigure(TCanvas& Canvas, int Width, int Height, int Figure,
                         const TTimberInput& Input, const TTimberRes& Res) {
    TFireCheckCase fire;
    if (!FireCheckCase(Input, Res, fire)) {
        DrawFigure(Canvas, Width, Height, FigFire, Input, Res);
        return;
    }
    DrawFigureBody(Canvas, Width, Height, Figure, fire.In, fire.Res);
    // The title goes on with the fire situation, in the title's type and in
    // red: " - požar R30". Its own labels show the residual section and the
    // values in fire.
    if (IsFigureNumber(Figure)) {
        Canvas.SetFontSize(10);
        Canvas.SetFontBold(true);
        const int title =
            MarkupTextOut(Canvas, 0, 0, FigureCaptions[static_cast<std::size_t>(Figure)], false);
        DrawLabel(Canvas, 12 + title, 16, FireTitleMark + (" R" + FireTimeText(Input.FireTime)),
                  AlignLeft, ColForce);
        Canvas.SetFontSize(9);
        Canvas.SetFontBold(false);
    }
    DrawFrame(Canvas, Width, Height);
}
