// A connection element on arbitrary bytes: read and validated as a case file
// of one connection; an accepted one saved and read back to the same input,
// calculated with its report (every line of a known kind, valid UTF-8), its
// results list and JSON, and its figure drawn on the recording canvas with
// every coordinate within a bound far outside the image. No Qt.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzCase.h"
#include "calc/ConnectionReport.h"
#include "draw/FigConnection.h"
#include "draw/RecordingCanvas.h"
#include "input/ConnectionFile.h"
#include "input/ConnectionText.h"
#include "markup/ReportLines.h"
#include "tools/ConnectionJson.h"

namespace {

constexpr int CoordinateBound = 1 << 24;

bool KnownKind(const std::string& Kind) {
    for (const char* k : {"H1", "H2", "H3", "TX", "FX", "NT", "RW", "RS", "PI"})
        if (Kind == k) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string json(reinterpret_cast<const char*>(Data), Size);
    TConnectionInput in;
    try {
        in = ReadConnectionText(json);
    } catch (const EError& e) {
        if (!ValidUtf8(e.what()) && ValidUtf8(json)) std::abort();
        return 0;
    }
    if (!(ReadConnectionText(WriteConnectionText(in)) == in)) std::abort();

    TConnectionRes res;
    TReport lines;
    CalculateConnection(in, res, lines);
    if (lines.empty() || res.Checks.empty()) std::abort();
    for (const std::string& l : lines)
        if (!KnownKind(LineKind(l)) || (ValidUtf8(json) && !ValidUtf8(l))) std::abort();
    if (ConnectionResultLines(res).size() != res.Checks.size() + 2) std::abort();
    (void)ConnectionJson(in, res).dump();

    TRecordingCanvas canvas;
    DrawConnectionFigure(canvas, 800, 330, in, res);
    for (const TCanvasCall& call : canvas.Calls)
        if (call.Op != "SetPenColor" && call.Op != "SetBrushColor" && call.Op != "SetFontColor")
            for (int v : call.Args)
                if (v > CoordinateBound || v < -CoordinateBound) std::abort();
    return 0;
}
