// The recording canvas: every call logged with its arguments and the state.
#include "draw/RecordingCanvas.h"

#include <algorithm>

#include "markup/MarkupUtil.h"

// Returns copies, so the result stays valid when later calls are logged. The name must match
// exactly, including case.
std::vector<TCanvasCall> TRecordingCanvas::Find(const std::string& Op) const {
    std::vector<TCanvasCall> out;
    for (const TCanvasCall& c : Calls)
        if (c.Op == Op) out.push_back(c);
    return out;
}

TSize TRecordingCanvas::Measure(const std::u16string& Text) const {
    long long points = 0; // code points: a surrogate pair counts once
    // Skipping the low half of a surrogate pair leaves its high half to be counted.
    for (char16_t ch : Text)
        if (ch < 0xDC00 || ch > 0xDFFF) ++points;
    // Any font size gives a result in int range (fuzzers set odd sizes).
    const long long px = PointsToPixels(State.FontSize);
    // The character width is cut to a whole pixel before it is multiplied: with px = 12 it is 72 /
    // 10 = 7, so ten characters measure 70 pixels, not 72.
    const long long w = std::clamp(points * (px * 6 / 10), -1000000000LL, 1000000000LL);
    const long long h = std::clamp(px + 2, -1000000000LL, 1000000000LL);
    return TSize{static_cast<int>(w), static_cast<int>(h)};
}

// Stores a copy of State with the call, so later setters do not alter earlier records.
void TRecordingCanvas::Log(const char* Op, std::vector<int> Args, std::string Text) {
    Calls.push_back(TCanvasCall{Op, std::move(Args), std::move(Text), State});
}

// Here and in the other setters State changes before Log runs; in the reverse order the record
// would carry the old value.
void TRecordingCanvas::SetPenColor(TColor Color) {
    State.PenColor = Color;
    Log("SetPenColor", {Color});
}
void TRecordingCanvas::SetPenWidth(int Width) {
    State.PenWidth = Width;
    Log("SetPenWidth", {Width});
}
void TRecordingCanvas::SetPenStyle(TPenStyle Style) {
    State.PenStyle = Style;
    Log("SetPenStyle", {static_cast<int>(Style)});
}
void TRecordingCanvas::SetBrushColor(TColor Color) {
    State.BrushColor = Color;
    Log("SetBrushColor", {Color});
}
void TRecordingCanvas::SetBrushStyle(TBrushStyle Style) {
    State.BrushStyle = Style;
    Log("SetBrushStyle", {static_cast<int>(Style)});
}
void TRecordingCanvas::SetFontName(const std::string& Name) {
    State.FontName = Name;
    Log("SetFontName", {}, Name);
}
void TRecordingCanvas::SetFontSize(int Points) {
    State.FontSize = Points;
    Log("SetFontSize", {Points});
}
void TRecordingCanvas::SetFontBold(bool Bold) {
    State.FontBold = Bold;
    Log("SetFontBold", {Bold ? 1 : 0});
}
void TRecordingCanvas::SetFontColor(TColor Color) {
    State.FontColor = Color;
    Log("SetFontColor", {Color});
}

// The pen position is not part of State. A LineTo record holds just the end point, and its start
// has to be found from the calls before it.
void TRecordingCanvas::MoveTo(int X, int Y) { Log("MoveTo", {X, Y}); }
void TRecordingCanvas::LineTo(int X, int Y) { Log("LineTo", {X, Y}); }
void TRecordingCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    Log("Rectangle", {X1, Y1, X2, Y2});
}
void TRecordingCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    Log("Ellipse", {X1, Y1, X2, Y2});
}
// The points are flattened, so a triangle gives six numbers: x and y of the first corner, then of
// the second and the third. The closing edge is not added as a repeated point.
void TRecordingCanvas::Polygon(std::span<const TPoint> Points) {
    std::vector<int> args;
    for (const TPoint& p : Points) args.insert(args.end(), {p.X, p.Y});
    Log("Polygon", std::move(args));
}
void TRecordingCanvas::Polyline(std::span<const TPoint> Points) {
    std::vector<int> args;
    for (const TPoint& p : Points) args.insert(args.end(), {p.X, p.Y});
    Log("Polyline", std::move(args));
}
void TRecordingCanvas::FillRect(int X1, int Y1, int X2, int Y2) {
    Log("FillRect", {X1, Y1, X2, Y2});
}

// No method of this class sets the flag back to false.
void TRecordingCanvas::SetBkModeTransparent() {
    State.Transparent = true;
    Log("SetBkModeTransparent", {});
}
// The logged arguments are the measured width and height, not inputs. Measure gives the same size
// without adding a record.
TSize TRecordingCanvas::TextExtent(const std::u16string& Text) {
    const TSize s = Measure(Text);
    Log("TextExtent", {s.Width, s.Height}, ToUtf8(Text));
    return s;
}
int TRecordingCanvas::TextHeight(const std::u16string& Text) {
    const TSize s = Measure(Text);
    Log("TextHeight", {s.Height}, ToUtf8(Text));
    return s.Height;
}
void TRecordingCanvas::TextOut(int X, int Y, const std::u16string& Text) {
    Log("TextOut", {X, Y}, ToUtf8(Text));
}

// Clipping is kept in the log alone: State does not show it, and shapes outside the clip are still
// recorded with their full coordinates. Whether a call was clipped follows from its place between
// this call and RemoveClip.
void TRecordingCanvas::IntersectClipRect(int X1, int Y1, int X2, int Y2) {
    Log("IntersectClipRect", {X1, Y1, X2, Y2});
}
void TRecordingCanvas::RemoveClip() { Log("RemoveClip", {}); }
