// The one entry of the diagrams: clear, pick the figure's routine, frame.
#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/TimberDraw.h"

void DrawFigure(TCanvas& Canvas, int Width, int Height, int Figure, const TTimberInput& Loaded,
                const TTimberRes& Res) {
    // In the loads mode the figures show the actions of the governing
    // combination, as the calculation kept them in the result.
    const bool loads = Loaded.Loads.On && !Res.Loads.Combinations.empty();
    TTimberInput governing;
    if (loads) {
        governing = Loaded;
        ApplyActions(governing, Res.Loads.Actions);
    }
    const TTimberInput& Input = loads ? governing : Loaded;
    Canvas.SetBrushColor(ColWhite);
    Canvas.SetBrushStyle(TBrushStyle::Solid);
    Canvas.FillRect(0, 0, Width, Height);
    Canvas.SetFontName("Arial");
    Canvas.SetFontSize(9);
    Canvas.SetFontBold(false);
    Canvas.SetFontColor(ColBlack);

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
    default: break;
    }

    Canvas.SetBrushStyle(TBrushStyle::Clear);
    SetPen(Canvas, ColSilver, 1, TPenStyle::Solid);
    Canvas.Rectangle(0, 0, Width, Height);
}
