// The one entry of the diagrams: clear, pick the figure's routine, frame.
#include "calc/Loads.h"
#include "draw/DrawFigures.h"
#include "draw/DrawPrimitives.h"
#include "draw/TimberDraw.h"

void DrawFigure(TCanvas& Canvas, int Width, int Height, int Figure, const TTimberInput& Loaded,
                const TTimberRes& Res) {
    // In the loads mode the figures show the actions of the governing combination.
    TTimberInput governing;
    if (Loaded.Loads.On) governing = GoverningInput(Loaded, Res);
    const TTimberInput& Input = Loaded.Loads.On ? governing : Loaded;
    Canvas.SetBrushColor(ColWhite);
    Canvas.SetBrushStyle(TBrushStyle::Solid);
    Canvas.FillRect(0, 0, Width, Height);
    Canvas.SetFontName("Arial");
    Canvas.SetFontSize(9);
    Canvas.SetFontBold(false);
    Canvas.SetFontColor(ColBlack);

    switch (Figure) {
    case 0: DrawFigActions(Canvas, Width, Height, Input, Res); break;
    case 1: DrawFigAxial(Canvas, Width, Height, Input, Res, false); break;
    case 2: DrawFigTension90(Canvas, Width, Height, Input, Res); break;
    case 3: DrawFigAxial(Canvas, Width, Height, Input, Res, true); break;
    case 4: DrawFigBuckling(Canvas, Width, Height, Input, Res); break;
    case 5: DrawFigBending(Canvas, Width, Height, Input, Res); break;
    case 6: DrawFigShear(Canvas, Width, Height, Input, Res); break;
    case 7: DrawFigTorsion(Canvas, Width, Height, Input, Res); break;
    case 8: DrawFigCombined(Canvas, Width, Height, Input, Res, false); break;
    case 9: DrawFigCombined(Canvas, Width, Height, Input, Res, true); break;
    case 10: DrawFigTorsionShear(Canvas, Width, Height, Input, Res); break;
    case 11: DrawFigBearing(Canvas, Width, Height, Input, Res); break;
    case 12: DrawFigFire(Canvas, Width, Height, Input, Res); break;
    case DeflectionFigure: DrawFigDeflection(Canvas, Width, Height, Input, Res); break;
    default: break;
    }

    Canvas.SetBrushStyle(TBrushStyle::Clear);
    SetPen(Canvas, ColSilver, 1, TPenStyle::Solid);
    Canvas.Rectangle(0, 0, Width, Height);
}
