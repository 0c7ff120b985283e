// The report backend: EMF records through libUEMF.
#include "canvas/EmfCanvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <new>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "calc/Error.h"
#include "canvas/AtomicFile.h"
#include "canvas/QtFonts.h"
#include "markup/MarkupUtil.h"

#include <uemf.h>

namespace {

// The reference device: 1920 × 1440 pixels on 508 × 381 mm, exactly 96 dpi.
constexpr int RefDevicePx[2] = {1920, 1440};
constexpr int RefDeviceMm[2] = {508, 381};
constexpr double HundredthsMmPerPx = 2540.0 / 96.0;

// Windows NT draws coordinates within ±2^27; anything beyond is clamped there.
constexpr int CoordLimit = (1 << 27) - 1;

constexpr std::uint32_t InitialBytes = 64 * 1024;

// Largest picture side in pixels: the 16-bit coordinate space, far beyond any figure.
constexpr int MaxSide = 32767;

int Coord(int V) {
    return std::clamp(V, -CoordLimit, CoordLimit);
}

U_POINTL PointL(int X, int Y) {
    return point32_set(Coord(X), Coord(Y));
}

// The box (X1, Y1)-(X2, Y2) with its corners ordered, as GDI orders them.
U_RECTL Box(int X1, int Y1, int X2, int Y2) {
    return rectl_set(PointL(std::min(X1, X2), std::min(Y1, Y2)),
                     PointL(std::max(X1, X2), std::max(Y1, Y2)));
}

U_COLORREF ColorRef(TColor C) {
    return colorref3_set(static_cast<std::uint8_t>(ColorR(C)), static_cast<std::uint8_t>(ColorG(C)),
                         static_cast<std::uint8_t>(ColorB(C)));
}

std::uint32_t PenStyleCode(TPenStyle S) {
    switch (S) {
    case TPenStyle::Dash:
        return U_PS_DASH;
    case TPenStyle::Dot:
        return U_PS_DOT;
    case TPenStyle::DashDot:
        return U_PS_DASHDOT;
    case TPenStyle::Solid:
        break;
    }
    return U_PS_SOLID;
}

} // namespace

// ---------------------------------------------------------------------------
// The libUEMF recording: the growing buffer and the object handle table.

struct TEmfCanvas::TRecording {
    EMFTRACK* Track = nullptr;
    EMFHANDLES* Handles = nullptr;

    TRecording() {
        // emf_start would also open a file; the bytes are wanted in memory,
        // so the track is set up here the same way, without a file.
        Track = static_cast<EMFTRACK*>(std::calloc(1, sizeof(EMFTRACK)));
        if (!Track) throw std::bad_alloc();
        Track->buf = static_cast<char*>(std::malloc(InitialBytes));
        if (!Track->buf) {
            std::free(Track);
            throw std::bad_alloc();
        }
        Track->allocated = InitialBytes;
        Track->chunk = InitialBytes;
        if (emf_htable_create(128, 128, &Handles) != 0) {
            emf_free(&Track);
            throw std::bad_alloc();
        }
    }
    ~TRecording() {
        if (Track) emf_free(&Track);
        if (Handles) emf_htable_free(&Handles);
    }
    TRecording(const TRecording&) = delete;
    TRecording& operator=(const TRecording&) = delete;
};

// ---------------------------------------------------------------------------
// Text measurement: a figure switches between a few fonts and measures the
// same labels more than once (to place them, then to draw them), so each font
// is made once and each text measured once per font.

struct TEmfCanvas::TTextCache {
    using TKey = std::tuple<std::string, int, bool>;
    std::map<TKey, QFont> Fonts;
    // A text's size and, once it was drawn or shaped whole, its prefix widths.
    struct TMeasured {
        TSize Size;
        std::optional<std::vector<int>> UpTo;
    };
    std::map<std::pair<TKey, std::u16string>, TMeasured> Texts;

    TMeasured& Measure(const TKey& Font, const std::u16string& Text) {
        std::pair<TKey, std::u16string> key{Font, Text};
        auto it = Texts.find(key);
        if (it != Texts.end()) return it->second;
        const QFont& font = this->Font(Font);
        TMeasured m;
        if (std::optional<TTextMeasure> simple = MeasureSimpleText(font, Text)) {
            m.Size = simple->Size;
            m.UpTo = std::move(simple->UpTo);
        } else {
            m.Size = MeasureText(font, Text);
        }
        return Texts.emplace(std::move(key), std::move(m)).first->second;
    }

    const QFont& Font(const TKey& Key) {
        auto it = Fonts.find(Key);
        if (it == Fonts.end())
            it = Fonts.emplace(Key, CanvasFont(std::get<0>(Key), std::get<1>(Key), std::get<2>(Key))).first;
        return it->second;
    }
};

// ---------------------------------------------------------------------------
// Start and end of the recording.

TEmfCanvas::TEmfCanvas(int Width, int Height)
    : Width(std::clamp(Width, 1, MaxSide)), Height(std::clamp(Height, 1, MaxSide)),
      Rec(std::make_unique<TRecording>()), Texts(std::make_unique<TTextCache>()) {
    const U_RECTL bounds =
        rectl_set(point32_set(0, 0), point32_set(this->Width - 1, this->Height - 1));
    const U_RECTL frame =
        rectl_set(point32_set(0, 0),
                  point32_set(static_cast<int>(std::lround(this->Width * HundredthsMmPerPx)),
                              static_cast<int>(std::lround(this->Height * HundredthsMmPerPx))));
    Append(U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr,
                           sizel_set(RefDevicePx[0], RefDevicePx[1]),
                           sizel_set(RefDeviceMm[0], RefDeviceMm[1]), 0));
    Append(U_EMRSETMAPMODE_set(U_MM_TEXT));
    Append(U_EMRSETBKMODE_set(U_TRANSPARENT));
    Append(U_EMRSETTEXTALIGN_set(U_TA_TOP | U_TA_LEFT | U_TA_NOUPDATECP));
    Append(U_EMRSETTEXTCOLOR_set(ColorRef(FontColor)));
    Dc.TextColor = FontColor;
}

TEmfCanvas::~TEmfCanvas() = default;

// A record that could not be made or stored: the picture would be incomplete,
// so Finish refuses it from now on.
void TEmfCanvas::Fail() {
    Failed = true;
    throw EError("Pogreška pri izradi slike (EMF zapis).");
}

const std::vector<std::uint8_t>& TEmfCanvas::Finish() {
    if (Failed) Fail();
    if (!Rec) return Bytes;
    RemoveClip();
    // Stock objects back in, then our own objects deleted: none is deleted
    // while selected.
    const auto release = [this](auto& Slot, std::uint32_t Stock) {
        if (Slot.Handle == 0) return;
        UseStock(Slot, Stock);
        DeleteObject(Slot.Handle);
        Slot = std::remove_reference_t<decltype(Slot)>{};
    };
    release(Dc.Pen, U_BLACK_PEN);
    release(Dc.Brush, U_WHITE_BRUSH);
    release(Dc.Font, U_SYSTEM_FONT);
    Append(U_EMREOF_set(0, nullptr, Rec->Track));

    // The header's size, record and handle counts become known only now; they
    // are filled in here as emf_finish would before writing the buffer to a
    // file, and the buffer is taken as it is.
    const EMFTRACK& t = *Rec->Track;
    if (t.used < sizeof(U_EMRHEADER) || t.used > std::numeric_limits<std::uint32_t>::max()) Fail();
    // EMF is little-endian, as every machine this program is built for.
    static_assert(std::endian::native == std::endian::little);
    const auto put = [&t](std::size_t Offset, auto Value) {
        std::memcpy(t.buf + Offset, &Value, sizeof Value);
    };
    put(offsetof(U_EMRHEADER, nBytes), static_cast<std::uint32_t>(t.used));
    put(offsetof(U_EMRHEADER, nRecords), static_cast<std::uint32_t>(t.records));
    put(offsetof(U_EMRHEADER, nHandles), static_cast<std::uint16_t>(Rec->Handles->peak + 1));
    put(offsetof(U_EMRHEADER, nPalEntries), static_cast<std::uint32_t>(t.PalEntries));
    Bytes.assign(t.buf, t.buf + t.used);
    Rec.reset();
    return Bytes;
}

void TEmfCanvas::SaveToFile(const std::string& FileName) {
    const std::vector<std::uint8_t>& bytes = Finish();
    WriteFileAtomically(FileName,
                        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        "Nije moguće zapisati sliku u datoteku \"" + FileName + "\".");
}

// ---------------------------------------------------------------------------
// Records and GDI objects.

void TEmfCanvas::Append(char* Record) {
    if (!Rec) {
        std::free(Record);
        throw std::logic_error("TEmfCanvas: drawing after Finish");
    }
    if (!Record) Fail();
    if (emf_append(reinterpret_cast<U_ENHMETARECORD*>(Record), Rec->Track, U_REC_FREE) != 0) {
        std::free(Record); // emf_append frees the record only when it succeeds
        Fail();
    }
}

void TEmfCanvas::DeleteObject(std::uint32_t Handle) {
    Append(deleteobject_set(&Handle, Rec->Handles));
}

// Selects the object made for Want, making it first when the slot holds an
// object for other values; that one is deleted once deselected, unless the
// context saved by SAVEDC still holds it.
template <class K, class Make>
void TEmfCanvas::UseObject(TSlot<K>& Slot, const K& Want, std::uint32_t SavedHandle,
                           Make MakeRecord) {
    if (!Rec) throw std::logic_error("TEmfCanvas: drawing after Finish");
    if (Slot.Handle != 0 && Slot.Key == Want) {
        if (Slot.Selected != Slot.Handle) {
            Append(selectobject_set(Slot.Handle, Rec->Handles));
            Slot.Selected = Slot.Handle;
        }
        return;
    }
    std::uint32_t handle = 0;
    Append(MakeRecord(&handle));
    Append(selectobject_set(handle, Rec->Handles));
    const std::uint32_t old = Slot.Handle;
    Slot.Key = Want;
    Slot.Handle = handle;
    Slot.Selected = handle;
    if (old != 0 && old != SavedHandle) DeleteObject(old);
}

template <class K> void TEmfCanvas::UseStock(TSlot<K>& Slot, std::uint32_t Stock) {
    if (Slot.Selected == Stock) return;
    Append(selectobject_set(Stock, Rec->Handles));
    Slot.Selected = Stock;
}

void TEmfCanvas::UsePen() {
    const TPenKey want{Pen.Color, std::clamp(Pen.Width, 1, 1000), Pen.Style};
    UseObject(Dc.Pen, want, Saved ? Saved->Pen.Handle : 0, [&](std::uint32_t* Ih) -> char* {
        if (want.Width == 1) {
            const U_POINT width = {1, 0};
            return createpen_set(Ih, Rec->Handles,
                                 logpen_set(PenStyleCode(want.Style), width, ColorRef(want.Color)));
        }
        // A wider pen is geometric with round ends and joins, the pen GDI's
        // CreatePen makes for it; written out so that readers which take the
        // width only from a geometric pen (emf2svg) draw it wide too.
        PU_EXTLOGPEN elp = extlogpen_set(U_PS_GEOMETRIC | PenStyleCode(want.Style) |
                                             U_PS_ENDCAP_ROUND | U_PS_JOIN_ROUND,
                                         static_cast<std::uint32_t>(want.Width), U_BS_SOLID,
                                         ColorRef(want.Color), 0, 0, nullptr);
        if (!elp) return nullptr;
        char* record = extcreatepen_set(Ih, Rec->Handles, nullptr, 0, nullptr, elp);
        std::free(elp);
        return record;
    });
}

void TEmfCanvas::UseBrush(bool Fill) {
    if (!Fill && Brush.Style == TBrushStyle::Clear) {
        UseStock(Dc.Brush, U_NULL_BRUSH);
        return;
    }
    const TBrushKey want{Brush.Color, TBrushStyle::Solid};
    UseObject(Dc.Brush, want, Saved ? Saved->Brush.Handle : 0, [&](std::uint32_t* Ih) {
        return createbrushindirect_set(Ih, Rec->Handles,
                                       logbrush_set(U_BS_SOLID, ColorRef(want.Color), 0));
    });
}

void TEmfCanvas::UseFont() {
    UseObject(Dc.Font, Font, Saved ? Saved->Font.Handle : 0, [&](std::uint32_t* Ih) {
        // Face name: at most 31 UTF-16 units and a terminator, as LOGFONT holds it.
        std::array<std::uint16_t, U_LF_FULLFACESIZE> face{};
        const std::u16string name = ToWide(Font.Name);
        std::copy_n(name.begin(), std::min<std::size_t>(name.size(), U_LF_FACESIZE - 1),
                    face.begin());
        std::array<std::uint16_t, U_LF_FACESIZE> style{};
        const int px =
            std::max(PointsToPixels(Font.Points), 1); // the pixel size CanvasFont measures with
        const U_LOGFONT lf =
            logfont_set(-px, 0, 0, 0, Font.Bold ? U_FW_BOLD : U_FW_NORMAL, 0, 0, 0,
                        U_DEFAULT_CHARSET, U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS,
                        U_DEFAULT_QUALITY, U_DEFAULT_PITCH | U_FF_DONTCARE, face.data());
        const U_PANOSE panose{}; // all "any": ignored by readers
        const U_LOGFONT_PANOSE elfw = logfont_panose_set(lf, face.data(), style.data(), 0, panose);
        return extcreatefontindirectw_set(Ih, Rec->Handles, nullptr,
                                          reinterpret_cast<const char*>(&elfw));
    });
}

void TEmfCanvas::UsePosition() {
    if (Dc.Pos == Pos) return;
    Append(U_EMRMOVETOEX_set(PointL(Pos.X, Pos.Y)));
    Dc.Pos = Pos;
}

// ---------------------------------------------------------------------------
// Lines and shapes.

void TEmfCanvas::MoveTo(int X, int Y) {
    Pos = {X, Y};
}

void TEmfCanvas::LineTo(int X, int Y) {
    UsePen();
    UsePosition();
    Append(U_EMRLINETO_set(PointL(X, Y)));
    Pos = {X, Y};
    Dc.Pos = Pos;
}

void TEmfCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    UsePen();
    UseBrush();
    Append(U_EMRRECTANGLE_set(Box(X1, Y1, X2, Y2)));
}

void TEmfCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    UsePen();
    UseBrush();
    Append(U_EMRELLIPSE_set(Box(X1, Y1, X2, Y2)));
}

void TEmfCanvas::FillRect(int X1, int Y1, int X2, int Y2) {
    // The brush colour whatever the brush style, nothing for an inverted box
    // (GDI's FillRect). Drawn as a rectangle without outline: with the null
    // pen GDI fills one pixel less to the right and bottom, so the box grows
    // by one to cover the pixels (X1, Y1) to (X2 - 1, Y2 - 1).
    if (X2 <= X1 || Y2 <= Y1) return;
    UseStock(Dc.Pen, U_NULL_PEN);
    UseBrush(true);
    const U_RECTL box = Box(X1, Y1, X2, Y2);
    Append(U_EMRRECTANGLE_set(rectl_set(point32_set(box.left, box.top),
                                        point32_set(Coord(box.right + 1), Coord(box.bottom + 1)))));
}

void TEmfCanvas::Polygon(std::span<const TPoint> Points) {
    if (Points.size() < 2) return;
    UsePen();
    UseBrush();
    PointsRecord(Points, true);
}

void TEmfCanvas::Polyline(std::span<const TPoint> Points) {
    if (Points.size() < 2) return;
    UsePen();
    PointsRecord(Points, false);
}

// A point list as POLYGON16 / POLYLINE16 when every coordinate fits 16 bits,
// else as the 32-bit record: a clamped coordinate would bend the edges that
// lead to it, also inside the picture.
void TEmfCanvas::PointsRecord(std::span<const TPoint> Points, bool Closed) {
    constexpr int Min16 = std::numeric_limits<std::int16_t>::min();
    constexpr int Max16 = std::numeric_limits<std::int16_t>::max();
    const auto count = static_cast<std::uint32_t>(Points.size());
    U_RECTL bounds = rectl_set(PointL(Points[0].X, Points[0].Y), PointL(Points[0].X, Points[0].Y));
    bool fits16 = true;
    for (const TPoint& p : Points) {
        const int x = Coord(p.X), y = Coord(p.Y);
        bounds.left = std::min(bounds.left, x);
        bounds.top = std::min(bounds.top, y);
        bounds.right = std::max(bounds.right, x);
        bounds.bottom = std::max(bounds.bottom, y);
        fits16 = fits16 && x >= Min16 && x <= Max16 && y >= Min16 && y <= Max16;
    }
    if (fits16) {
        std::vector<U_POINT16> pts;
        pts.reserve(Points.size());
        for (const TPoint& p : Points)
            pts.push_back(
                point16_set(static_cast<std::int16_t>(p.X), static_cast<std::int16_t>(p.Y)));
        Append(Closed ? U_EMRPOLYGON16_set(bounds, count, pts.data())
                      : U_EMRPOLYLINE16_set(bounds, count, pts.data()));
    } else {
        std::vector<U_POINTL> pts;
        pts.reserve(Points.size());
        for (const TPoint& p : Points)
            pts.push_back(PointL(p.X, p.Y));
        Append(Closed ? U_EMRPOLYGON_set(bounds, count, pts.data())
                      : U_EMRPOLYLINE_set(bounds, count, pts.data()));
    }
}

// ---------------------------------------------------------------------------
// Text.

TSize TEmfCanvas::TextExtent(const std::u16string& Text) {
    return Texts->Measure({Font.Name, Font.Points, Font.Bold}, Text).Size;
}

int TEmfCanvas::TextHeight(const std::u16string& Text) {
    return TextExtent(Text).Height;
}

std::vector<std::uint32_t> TEmfCanvas::CharAdvances(const std::u16string& Text) {
    const TTextCache::TKey font{Font.Name, Font.Points, Font.Bold};
    TTextCache::TMeasured& m = Texts->Measure(font, Text);
    if (!m.UpTo) m.UpTo = PrefixWidths(Texts->Font(font), Text, m.Size.Width);
    const std::vector<int>& upTo = *m.UpTo;
    std::vector<std::uint32_t> dx(Text.size(), 0);
    int before = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        // A prefix may measure narrower than the one before it (a combining
        // mark); the advance is then 0 and the next one takes up the rest.
        dx[i] = static_cast<std::uint32_t>(std::max(upTo[i] - before, 0));
        before += static_cast<int>(dx[i]);
        // The second unit of a surrogate pair: the pair's advance went to the first.
        const bool pair = i + 1 < Text.size() && Text[i] >= 0xD800 && Text[i] <= 0xDBFF &&
                          Text[i + 1] >= 0xDC00 && Text[i + 1] <= 0xDFFF;
        if (pair) ++i;
    }
    return dx;
}

void TEmfCanvas::TextOut(int X, int Y, const std::u16string& Text) {
    if (Text.empty()) return;
    UseFont();
    if (Dc.TextColor != FontColor) {
        Append(U_EMRSETTEXTCOLOR_set(ColorRef(FontColor)));
        Dc.TextColor = FontColor;
    }
    std::vector<std::uint32_t> dx = CharAdvances(Text);
    const TSize size = TextExtent(Text);
    std::vector<std::uint16_t> units(Text.begin(), Text.end());
    // No clipping or opaque rectangle; the rectangle field is still written,
    // as GDI writes it and as readers expect it.
    const U_RECTL noRect = rectl_set(point32_set(0, 0), point32_set(-1, -1));
    const int x = Coord(X), y = Coord(Y); // far from overflow when the cell is added
    char* text = emrtext_set(point32_set(x, y), static_cast<U_NUM_STR>(units.size()), 2,
                             units.data(), 0, noRect, dx.data());
    if (!text) Fail();
    const U_RECTL bounds =
        rectl_set(point32_set(x, y), point32_set(x + size.Width, y + size.Height));
    const auto scale = static_cast<U_FLOAT>(HundredthsMmPerPx);
    char* record = U_EMREXTTEXTOUTW_set(bounds, U_GM_COMPATIBLE, scale, scale,
                                        reinterpret_cast<PU_EMRTEXT>(text));
    std::free(text);
    Append(record);
}

// ---------------------------------------------------------------------------
// Clipping: the first clip saves the context, RemoveClip restores it.

void TEmfCanvas::IntersectClipRect(int X1, int Y1, int X2, int Y2) {
    if (!Saved) {
        Append(U_EMRSAVEDC_set());
        Saved = Dc;
    }
    Append(U_EMRINTERSECTCLIPRECT_set(Box(X1, Y1, X2, Y2)));
}

void TEmfCanvas::RemoveClip() {
    if (!Saved) return;
    Append(U_EMRRESTOREDC_set(-1));
    // The restored context selects the saved objects again; objects made
    // since then are no longer selected and go.
    if (Dc.Pen.Handle != 0 && Dc.Pen.Handle != Saved->Pen.Handle) DeleteObject(Dc.Pen.Handle);
    if (Dc.Brush.Handle != 0 && Dc.Brush.Handle != Saved->Brush.Handle)
        DeleteObject(Dc.Brush.Handle);
    if (Dc.Font.Handle != 0 && Dc.Font.Handle != Saved->Font.Handle) DeleteObject(Dc.Font.Handle);
    Dc = *Saved;
    Saved.reset();
}
