// Every figure of a fuzzed case on the recording canvas: bytes read as a case
// file as in fuzz_case, each accepted case calculated, then figures 0..13
// drawn at the report's size and at a small one, and the figure of each
// check in fire as the window draws it. No Qt. Beyond "no crash"
// (and no undefined behaviour such as a NaN or huge double cast to a pixel
// coordinate) it asserts that every text drawn or measured is valid UTF-8,
// that every coordinate stays within a bound far outside any image (a
// runaway scale shows there), and that each figure draws its frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "FuzzCase.h"
#include "draw/RecordingCanvas.h"
#include "draw/TimberDraw.h"

namespace {

// Far outside any figure, yet far from the int range a cast would overflow.
constexpr int CoordinateBound = 1 << 24;

void CheckCalls(const TRecordingCanvas& Canvas) {
    if (Canvas.Calls.empty()) std::abort();
    for (const TCanvasCall& call : Canvas.Calls) {
        if (!ValidUtf8(call.Text)) std::abort();
        if (call.Op == "MoveTo" || call.Op == "LineTo" || call.Op == "Rectangle" ||
            call.Op == "Ellipse" || call.Op == "Polygon" || call.Op == "Polyline" ||
            call.Op == "FillRect" || call.Op == "TextOut" || call.Op == "IntersectClipRect")
            for (int v : call.Args)
                if (v > CoordinateBound || v < -CoordinateBound) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    std::vector<TFuzzCase> cases;
    std::string refusal;
    if (ReadFuzzCases(std::string(reinterpret_cast<const char*>(Data), Size), cases, refusal) !=
        TFuzzRead::Accepted)
        return 0;
    for (const TFuzzCase& c : cases) {
        TTimberRes res;
        TReport lines;
        CalculateTimber(c.Input, res, lines);
        for (int figure = 0; figure < FigureCount; ++figure) {
            for (const auto& [w, h] : {std::pair{800, 330}, std::pair{240, 120}}) {
                TRecordingCanvas canvas;
                DrawFigure(canvas, w, h, figure, c.Input, res);
                CheckCalls(canvas);
            }
        }
        // Each check in fire with its own figure, as the window draws it.
        for (const TCheck& check : res.Checks) {
            if (!check.Fire) continue;
            TRecordingCanvas canvas;
            DrawFireCheckFigure(canvas, 800, 330, check.Figure, c.Input, res);
            CheckCalls(canvas);
        }
    }
    return 0;
}
