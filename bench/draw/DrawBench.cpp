// Drawing one figure of the window's default example into its 800 × 330
// screen image, as the window's paint handler does: a canvas on the image,
// DrawFigure, the canvas closed. Run with QT_QPA_PLATFORM=offscreen (set here
// when unset).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "FigTestUtil.h"
#include "calc/TimberCalc.h"
#include "canvas/FigureImage.h"
#include "canvas/QtFonts.h"
#include "canvas/QtImageCanvas.h"
#include "draw/RecordingCanvas.h"
#include "draw/TimberDraw.h"

namespace {

void BM_DrawFigure(benchmark::State& State) {
    const int Figure = static_cast<int>(State.range(0));
    const TTimberInput In = DefaultInput();
    TTimberRes Res;
    TReport Report;
    CalculateTimber(In, Res, Report);
    QImage Image = NewFigureImage();
    for (auto _ : State) {
        TQtImageCanvas Canvas(Image);
        DrawFigure(Canvas, FigureWidth, FigureHeight, Figure, In, Res);
    }
    benchmark::DoNotOptimize(Image.constBits());
}
BENCHMARK(BM_DrawFigure)->DenseRange(0, FigureCount - 1)->Unit(benchmark::kMicrosecond);

// The fixed cost of the screen canvas: a figure number that draws nothing
// still clears the image and draws the frame.
void BM_DrawBlank(benchmark::State& State) {
    const TTimberInput In = DefaultInput();
    const TTimberRes Res;
    QImage Image = NewFigureImage();
    for (auto _ : State) {
        TQtImageCanvas Canvas(Image);
        DrawFigure(Canvas, FigureWidth, FigureHeight, FigureCount, In, Res);
    }
    benchmark::DoNotOptimize(Image.constBits());
}
BENCHMARK(BM_DrawBlank)->Unit(benchmark::kMicrosecond);

// The figure code alone, without painting: the same figures on the recording canvas.
void BM_DrawFigureRecorded(benchmark::State& State) {
    const int Figure = static_cast<int>(State.range(0));
    const TTimberInput In = DefaultInput();
    TTimberRes Res;
    TReport Report;
    CalculateTimber(In, Res, Report);
    for (auto _ : State) {
        TRecordingCanvas Canvas;
        DrawFigure(Canvas, FigureWidth, FigureHeight, Figure, In, Res);
        benchmark::DoNotOptimize(Canvas.Calls.data());
    }
}
BENCHMARK(BM_DrawFigureRecorded)->DenseRange(0, FigureCount - 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    RegisterProgramFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
