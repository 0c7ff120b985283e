// The report backend: a TCanvas that records an Enhanced Metafile (EMF) with
// libUEMF. One logical unit is one pixel of a 96-dpi reference screen, so a
// figure drawn here has the coordinates and the text widths of the screen
// picture; Word scales the picture as a whole.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/Canvas.h"

// What the metafile canvas tracks of the recorded device context. Kept outside
// the class: clang 14 cannot generate code for members whose type nests these
// records (with default member initializers) inside the class being defined.
namespace EmfDetail {

struct TPenKey {
    TColor Color = RGB(0, 0, 0);
    int Width = 1;
    TPenStyle Style = TPenStyle::Solid;
    friend bool operator==(const TPenKey&, const TPenKey&) = default;
};
struct TBrushKey {
    TColor Color = RGB(255, 255, 255);
    TBrushStyle Style = TBrushStyle::Solid;
    friend bool operator==(const TBrushKey&, const TBrushKey&) = default;
};
struct TFontKey {
    std::string Name = "Arial";
    int Points = 8;
    bool Bold = false;
    friend bool operator==(const TFontKey&, const TFontKey&) = default;
};
// One kind of GDI object in the recorded device context: the object made
// for Key (handle 0: none yet) and the handle selected now, which may be a
// stock object (0: the context's default).
template <class K> struct TSlot {
    std::optional<K> Key;
    std::uint32_t Handle = 0;
    std::uint32_t Selected = 0;
};
// What the recorded device context holds; an empty value is unknown, so
// its next use records it.
struct TDcState {
    TSlot<TPenKey> Pen;
    TSlot<TBrushKey> Brush;
    TSlot<TFontKey> Font;
    std::optional<TColor> TextColor;
    std::optional<TPoint> Pos;
};

} // namespace EmfDetail

class TEmfCanvas final : public TCanvas {
public:
    // Starts a recording of Width × Height pixels (the figures use 800 × 330);
    // each side is kept within 1 to 32767.
    // Needs a QGuiApplication for text measurement.
    TEmfCanvas(int Width, int Height);
    ~TEmfCanvas() override;
    TEmfCanvas(const TEmfCanvas&) = delete;
    TEmfCanvas& operator=(const TEmfCanvas&) = delete;

    // Ends the recording (clip removed, objects deleted, EOF record) and
    // returns the complete EMF file. Calling it again returns the same bytes;
    // drawing after it raises std::logic_error. Raises EError when a record
    // could not be made (out of memory), now or in an earlier drawing call.
    const std::vector<std::uint8_t>& Finish();
    // Finish, then write the bytes to FileName, replacing a file of that name
    // only once the new one is complete (WriteFileAtomically). Raises EError
    // with a Croatian message naming the file when it cannot be written.
    void SaveToFile(const std::string& FileName);

    void SetPenColor(TColor Color) override { Pen.Color = Color; }
    void SetPenWidth(int Width) override { Pen.Width = Width; }
    void SetPenStyle(TPenStyle Style) override { Pen.Style = Style; }
    void SetBrushColor(TColor Color) override { Brush.Color = Color; }
    void SetBrushStyle(TBrushStyle Style) override { Brush.Style = Style; }
    void SetFontName(const std::string& Name) override { Font.Name = Name; }
    void SetFontSize(int Points) override { Font.Points = Points; }
    void SetFontBold(bool Bold) override { Font.Bold = Bold; }
    void SetFontColor(TColor Color) override { FontColor = Color; }
    int FontSize() const override { return Font.Points; }
    bool FontBold() const override { return Font.Bold; }

    void MoveTo(int X, int Y) override;
    void LineTo(int X, int Y) override;
    void Rectangle(int X1, int Y1, int X2, int Y2) override;
    void Ellipse(int X1, int Y1, int X2, int Y2) override;
    void Polygon(std::span<const TPoint> Points) override;
    void Polyline(std::span<const TPoint> Points) override;
    void FillRect(int X1, int Y1, int X2, int Y2) override;

    void SetBkModeTransparent() override {} // the recording is transparent from its start
    TSize TextExtent(const std::u16string& Text) override;
    int TextHeight(const std::u16string& Text) override;
    void TextOut(int X, int Y, const std::u16string& Text) override;

    void IntersectClipRect(int X1, int Y1, int X2, int Y2) override;
    void RemoveClip() override;

    // Per-code-unit advances of Text in the current font, in pixels: the
    // differences of the measured prefix widths, so they add up to
    // TextExtent(Text).Width. The second unit of a surrogate pair gets 0.
    std::vector<std::uint32_t> CharAdvances(const std::u16string& Text);

private:
    using TPenKey = EmfDetail::TPenKey;
    using TBrushKey = EmfDetail::TBrushKey;
    using TFontKey = EmfDetail::TFontKey;
    template <class K> using TSlot = EmfDetail::TSlot<K>;
    using TDcState = EmfDetail::TDcState;

    [[noreturn]] void Fail();
    void Append(char* Record);
    template <class K, class Make>
    void UseObject(TSlot<K>& Slot, const K& Want, std::uint32_t SavedHandle, Make MakeRecord);
    template <class K> void UseStock(TSlot<K>& Slot, std::uint32_t Stock);
    void UsePen();
    void UseBrush(bool Fill = false); // Fill: the brush colour even when the style is clear
    void UseFont();
    void UsePosition();
    void DeleteObject(std::uint32_t Handle);
    void PointsRecord(std::span<const TPoint> Points, bool Closed);

    struct TRecording; // the libUEMF buffer and handle table, freed with it
    struct TTextCache; // the fonts made and the texts measured so far
    int Width;
    int Height;
    std::unique_ptr<TRecording> Rec; // null once finished
    std::unique_ptr<TTextCache> Texts;
    std::vector<std::uint8_t> Bytes;
    bool Failed = false; // a record was lost: Finish raises EError

    // What the figure asked for.
    TPenKey Pen;
    TBrushKey Brush;
    TFontKey Font;
    TColor FontColor = RGB(0, 0, 0);
    TPoint Pos;

    TDcState Dc;                   // as recorded
    std::optional<TDcState> Saved; // the state SAVEDC pushed while a clip is active
};
