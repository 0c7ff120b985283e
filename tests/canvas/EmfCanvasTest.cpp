// The metafile canvas: the records it writes, read back from the bytes.
#include "canvas/EmfCanvas.h"

#include <gtest/gtest.h>
#include <uemf.h>

#include <QFont>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "calc/Error.h"
#include "canvas/QtFonts.h"

namespace {

// ---------------------------------------------------------------------------
// Reading an EMF back.

struct TRec {
    // Taken from the record's first four bytes and compared with the U_EMR_ constants; zero is no
    // record type.
    std::uint32_t Type = 0;
    std::vector<std::uint8_t> Data; // the whole record, type and size included
};

// Splits the file by following each record's own size field to the next one. A bad size ends the
// walk, and the records found up to there are still returned, so callers check counts before they
// index.
std::vector<TRec> Records(const std::vector<std::uint8_t>& Bytes) {
    std::vector<TRec> out;
    std::size_t at = 0;
    // Eight bytes are needed to read type and size. A tail shorter than that ends the loop and is
    // reported by the check after it.
    while (at + 8 <= Bytes.size()) {
        std::uint32_t type = 0, size = 0;
        std::memcpy(&type, &Bytes[at], 4);
        std::memcpy(&size, &Bytes[at + 4], 4);
        // A size below 8 could not cover its own header, and 0 would never move on; EMF records
        // are multiples of four bytes long. The last condition keeps the copy below inside the
        // buffer.
        if (size < 8 || size % 4 != 0 || at + size > Bytes.size()) {
            ADD_FAILURE() << "bad record size " << size << " at " << at;
            break;
        }
        out.push_back(
            {type, std::vector<std::uint8_t>(Bytes.begin() + static_cast<long>(at),
                                             Bytes.begin() + static_cast<long>(at + size))});
        at += size;
    }
    // Also fails after the break above, since the position then still points at the bad record.
    EXPECT_EQ(at, Bytes.size()) << "records do not fill the file";
    return out;
}

// The fixed part of a record as its libUEMF struct (a short record is zero-padded).
template <class T> T As(const TRec& R) {
    T value{};
    // Copying avoids reading the struct through a misaligned byte pointer. The smaller of the two
    // sizes keeps both sides in bounds: a record with a variable tail loses the tail here, which
    // is then read by offset with At.
    std::memcpy(&value, R.Data.data(), std::min(sizeof(T), R.Data.size()));
    return value;
}

// Reads one value at a byte offset from the record's start. Unlike As it takes a value that does
// not fit as a test failure, and returns zero so that the caller can go on.
template <class T> T At(const TRec& R, std::size_t Offset) {
    T value{};
    if (Offset + sizeof(T) <= R.Data.size())
        std::memcpy(&value, R.Data.data() + Offset, sizeof(T));
    else
        ADD_FAILURE() << "read beyond record end";
    return value;
}

// Returns copies in file order, so index 0 is the first such record written and back() the last.
std::vector<TRec> OfType(const std::vector<TRec>& Recs, std::uint32_t Type) {
    std::vector<TRec> out;
    for (const TRec& r : Recs)
        if (r.Type == Type) out.push_back(r);
    return out;
}

// Text and advances of an EXTTEXTOUTW record.
struct TTextRec {
    // With the top and left alignment that the header test expects, this is the top left corner of
    // the text.
    U_POINTL Ref{};
    std::u16string Text;
    // One advance per UTF-16 unit, so as long as Text.
    std::vector<std::uint32_t> Dx;
};

// The offsets stored in the record count from its first byte, which is why TRec keeps the type and
// size in its data.
TTextRec ReadText(const TRec& R) {
    const auto rec = As<U_EMREXTTEXTOUTW>(R);
    TTextRec t;
    t.Ref = rec.emrtext.ptlReference;
    for (std::uint32_t i = 0; i < rec.emrtext.nChars; ++i)
        t.Text.push_back(
            static_cast<char16_t>(At<std::uint16_t>(R, rec.emrtext.offString + 2 * i)));
    // offDx follows the rectangle, which is present unless U_ETO_NO_RECT.
    std::size_t offDxAt = offsetof(U_EMREXTTEXTOUTW, emrtext) + sizeof(U_EMRTEXT);
    // The rectangle lies between the text fields and the advance offset, so its presence moves
    // that offset by the size of one U_RECTL.
    if (!(rec.emrtext.fOptions & U_ETO_NO_RECT)) offDxAt += sizeof(U_RECTL);
    // This value is itself an offset: it tells where the array of advances starts, four bytes for
    // each unit.
    const auto offDx = At<std::uint32_t>(R, offDxAt);
    for (std::uint32_t i = 0; i < rec.emrtext.nChars; ++i)
        t.Dx.push_back(At<std::uint32_t>(R, offDx + 4 * i));
    return t;
}

// Replays the object records the way a reader's handle table does and fails
// on what GDI would refuse: selecting a missing object, deleting one that is
// selected now or in a saved context, reusing a live handle, leaving objects
// alive at the end.
void CheckObjectLifecycle(const std::vector<TRec>& Recs) {
    enum Kind { Pen, Brush, Font };
    // Handles created and not yet deleted, with their kind. A select or delete record carries just
    // the handle, so the kind has to be looked up here.
    std::map<std::uint32_t, Kind> live;
    using TSel = std::map<Kind, std::uint32_t>;
    // The handle selected in each kind. A kind without a selection reads as 0, which never names a
    // created object, because EMF keeps index 0 for the metafile itself.
    TSel sel;
    std::vector<TSel> saved;
    const auto created = [&](std::uint32_t H, Kind K) {
        EXPECT_FALSE(live.count(H)) << "handle " << H << " made twice";
        // Recorded even when the check above fails, so that the replay can go on with the newer
        // object.
        live[H] = K;
    };
    for (const TRec& r : Recs) {
        switch (r.Type) {
        case U_EMR_CREATEPEN:
            created(As<U_EMRCREATEPEN>(r).ihPen, Pen);
            break;
        case U_EMR_EXTCREATEPEN:
            created(As<U_EMREXTCREATEPEN>(r).ihPen, Pen);
            break;
        case U_EMR_CREATEBRUSHINDIRECT:
            created(As<U_EMRCREATEBRUSHINDIRECT>(r).ihBrush, Brush);
            break;
        case U_EMR_EXTCREATEFONTINDIRECTW:
            created(As<U_EMREXTCREATEFONTINDIRECTW>(r).ihFont, Font);
            break;
        case U_EMR_SELECTOBJECT: {
            const std::uint32_t h = As<U_EMRSELECTOBJECT>(r).ihObject;
            // Stock objects carry this high bit and are neither created nor deleted, so they
            // bypass the live table. The handle alone has to tell the kind: two brushes and two
            // pens are named, and other stock handles count as fonts.
            if (h & U_STOCK_OBJECT) {
                const Kind k = h == U_NULL_BRUSH || h == U_WHITE_BRUSH ? Brush
                               : (h == U_NULL_PEN || h == U_BLACK_PEN) ? Pen
                                                                       : Font;
                sel[k] = h;
            } else {
                // An ASSERT leaves this function but not the test that called it. It has to come
                // before the lookup below, which would otherwise add the missing handle to the
                // table as a pen.
                ASSERT_TRUE(live.count(h)) << "selects missing object " << h;
                sel[live[h]] = h;
            }
            break;
        }
        case U_EMR_DELETEOBJECT: {
            const std::uint32_t h = As<U_EMRDELETEOBJECT>(r).ihObject;
            ASSERT_TRUE(live.count(h)) << "deletes missing object " << h;
            EXPECT_NE(sel[live[h]], h) << "deletes selected object " << h;
            // A saved context brings its selections back on RESTOREDC, so an object deleted in the
            // meantime would be selected again although it is gone.
            for (TSel& s : saved)
                EXPECT_NE(s[live[h]], h) << "deletes object " << h << " of a saved context";
            // From here on the handle may be given to a new object.
            live.erase(h);
            break;
        }
        case U_EMR_SAVEDC:
            // The selected objects belong to the saved state, so they are stacked along with it.
            saved.push_back(sel);
            break;
        case U_EMR_RESTOREDC:
            ASSERT_FALSE(saved.empty()) << "RESTOREDC without SAVEDC";
            // -1 means the most recently saved context, which is why taking one entry off the
            // stack mirrors it.
            EXPECT_EQ(As<U_EMRRESTOREDC>(r).iRelative, -1);
            // What was selected since the save is dropped, so an object made in between can be
            // deleted after this without being selected.
            sel = saved.back();
            saved.pop_back();
            break;
        default:
            break;
        }
    }
    EXPECT_TRUE(saved.empty()) << "context left saved";
    EXPECT_TRUE(live.empty()) << live.size() << " objects left undeleted";
}

// Builds the font through CanvasFont, so that expected widths come from the same source of fonts
// as the program's.
QFont Arial(int Points, bool Bold) {
    return CanvasFont("Arial", Points, Bold);
}

// ---------------------------------------------------------------------------

TEST(EmfCanvas, HeaderDescribesAn800By330PictureAt96DpiAndTheFileEndsWithEof) {
    TEmfCanvas c(800, 330);
    c.MoveTo(0, 0);
    c.LineTo(10, 10);
    const std::vector<std::uint8_t> bytes = c.Finish();
    const std::vector<TRec> recs = Records(bytes);
    ASSERT_GE(recs.size(), 2u);
    ASSERT_EQ(recs.front().Type, U_EMR_HEADER);
    const auto h = As<U_EMRHEADER>(recs.front());
    EXPECT_EQ(h.dSignature, U_ENHMETA_SIGNATURE);
    EXPECT_EQ(h.rclBounds.left, 0);
    EXPECT_EQ(h.rclBounds.top, 0);
    // The bounds include their last pixel: a width of 800 runs from 0 to 799.
    EXPECT_EQ(h.rclBounds.right, 799);
    EXPECT_EQ(h.rclBounds.bottom, 329);
    EXPECT_EQ(h.rclFrame.right, 21167); // 800 px at 96 dpi in 0.01 mm
    EXPECT_EQ(h.rclFrame.bottom, 8731);
    // Pixels and millimetres together give the resolution: 1920 / 508 · 25,4 = 96 dpi, and 1440 /
    // 381 · 25,4 = 96 dpi. The frame follows from it: 800 · 508 / 1920 = 211,667 mm, written as
    // 21167, and 330 · 381 / 1440 = 87,3125 mm, written as 8731.
    EXPECT_EQ(h.szlDevice.cx, 1920);
    EXPECT_EQ(h.szlDevice.cy, 1440);
    EXPECT_EQ(h.szlMillimeters.cx, 508);
    EXPECT_EQ(h.szlMillimeters.cy, 381);
    // Both totals cover the whole file, the header and the end record included.
    EXPECT_EQ(h.nBytes, bytes.size());
    EXPECT_EQ(h.nRecords, recs.size());
    EXPECT_EQ(recs.back().Type, U_EMR_EOF);

    ASSERT_FALSE(OfType(recs, U_EMR_SETMAPMODE).empty());
    // In this mode one logical unit is one pixel and y grows downwards, so canvas coordinates go
    // into the records unscaled.
    EXPECT_EQ(As<U_EMRSETMAPMODE>(OfType(recs, U_EMR_SETMAPMODE)[0]).iMode, U_MM_TEXT);
    ASSERT_FALSE(OfType(recs, U_EMR_SETBKMODE).empty());
    EXPECT_EQ(As<U_EMRSETBKMODE>(OfType(recs, U_EMR_SETBKMODE)[0]).iMode, U_TRANSPARENT);
    ASSERT_FALSE(OfType(recs, U_EMR_SETTEXTALIGN).empty());
    EXPECT_EQ(As<U_EMRSETTEXTALIGN>(OfType(recs, U_EMR_SETTEXTALIGN)[0]).iMode,
              U_TA_TOP | U_TA_LEFT);

    // Finish closes the picture: it can be asked for again, but drawing after it throws.
    EXPECT_EQ(c.Finish(), bytes) << "a second Finish returns the same file";
    EXPECT_THROW(c.LineTo(1, 1), std::logic_error);
}

TEST(EmfCanvas, TextIsUtf16WithAdvancesThatAddUpToTheMeasuredWidth) {
    TEmfCanvas c(800, 330);
    c.SetFontName("Arial");
    c.SetFontSize(9);
    c.SetFontColor(RGB(176, 0, 0));
    const std::u16string text = u"σ_c,0,d = 1,25 č";
    c.TextOut(12, 30, text);
    const TSize measured = MeasureText(Arial(9, false), text);
    EXPECT_EQ(c.TextExtent(text).Width, measured.Width);
    EXPECT_EQ(c.TextHeight(text), measured.Height);
    const std::vector<TRec> recs = Records(c.Finish());

    const std::vector<TRec> texts = OfType(recs, U_EMR_EXTTEXTOUTW);
    ASSERT_EQ(texts.size(), 1u);
    const TTextRec t = ReadText(texts[0]);
    EXPECT_EQ(t.Ref.x, 12);
    EXPECT_EQ(t.Ref.y, 30);
    EXPECT_EQ(t.Text, text);
    // Asserted before the loop below indexes Dx by position in the text.
    ASSERT_EQ(t.Dx.size(), text.size());
    std::uint32_t sum = 0;
    for (std::uint32_t d : t.Dx)
        sum += d;
    EXPECT_EQ(sum, static_cast<std::uint32_t>(measured.Width));
    // Each prefix ends where the measurement of that prefix ends.
    std::uint32_t upTo = 0;
    // A correct sum could still hide misplaced characters. If the prefixes measure 7, 13 and 20
    // pixels, the advances have to be 7, 6 and 7, so rounding never adds up along the text.
    for (std::size_t i = 0; i < text.size(); ++i) {
        upTo += t.Dx[i];
        EXPECT_EQ(upTo, static_cast<std::uint32_t>(
                            MeasureText(Arial(9, false), text.substr(0, i + 1)).Width))
            << "after " << i + 1 << " characters";
    }

    const std::vector<TRec> colours = OfType(recs, U_EMR_SETTEXTCOLOR);
    ASSERT_FALSE(colours.empty());
    // The last colour set is the one that holds for the text drawn.
    const U_COLORREF last = As<U_EMRSETTEXTCOLOR>(colours.back()).crColor;
    EXPECT_EQ(last.Red, 176);
    EXPECT_EQ(last.Green, 0);
    EXPECT_EQ(last.Blue, 0);
}

// Every prefix of a text ends where MeasureText of that prefix ends, whether
// the widths come from one layout of the text (the simple scripts) or prefix
// by prefix (ligatures, marks, right to left, fallback fonts, surrogates).
TEST(EmfCanvas, PrefixWidthsAreTheWidthsOfThePrefixes) {
    // The order matters: entries 1 and 6 are used again by index at the end of the test, as a
    // simple and a non-simple text.
    const std::u16string texts[] = {
        u"M_y,d = 12,00 kNm",       u"σ_c,0,d = 1,25 N/mm²", u"Čvrstoća đ Ž ć",
        u"  spaces at both ends  ", u"fi ffl office",         u"e\u0301 a\u0308",
        u"\u0627\u0644\u0639\u0631\u0628\u064A\u0629 12", u"\u05E9\u05DC\u05D5\u05DD", u"木材 b × h",
        u"a\U0001D70Eb",             u"x\u00A0y\u2009z",      u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
        u"Привет мир",              u"1",                    u"",
    };
    for (const bool bold : {false, true})
        for (const int points : {7, 9, 12}) {
            const QFont font = Arial(points, bold);
            for (const std::u16string& text : texts) {
                const std::vector<int> upTo = PrefixWidths(font, text, MeasureText(font, text).Width);
                ASSERT_EQ(upTo.size(), text.size());
                for (std::size_t i = 0; i < text.size(); ++i) {
                    // True for the first unit of a surrogate pair that has a unit after it. In a,
                    // pair, b the units at 1 and 2 are then both compared with the width of the
                    // first three units, since half a pair is no character to measure.
                    const bool first = i + 1 < text.size() && text[i] >= 0xD800 && text[i] <= 0xDBFF;
                    const std::size_t end = first ? i + 2 : i + 1; // a pair's units: the width after it
                    EXPECT_EQ(upTo[i], MeasureText(font, text.substr(0, end)).Width)
                        << "after " << end << " units of text " << &text - texts << ", " << points << " pt";
                }
                // An empty result means that the text is not simple, and there is nothing to
                // compare. Otherwise the one layout has to give the same size and the same prefix
                // widths as measuring prefix by prefix.
                if (const std::optional<TTextMeasure> m = MeasureSimpleText(font, text)) {
                    EXPECT_EQ(m->Size.Width, MeasureText(font, text).Width) << "text " << &text - texts;
                    EXPECT_EQ(m->Size.Height, MeasureText(font, text).Height);
                    EXPECT_EQ(m->UpTo, upTo);
                }
            }
        }
    // The simple scripts take the one-layout way, the others not.
    EXPECT_TRUE(MeasureSimpleText(Arial(9, false), texts[1]));
    // Without this pair of checks the loop above would also pass if MeasureSimpleText refused all
    // texts, or took right to left text as simple.
    EXPECT_FALSE(MeasureSimpleText(Arial(9, false), texts[6]));
}

TEST(EmfCanvas, AdvancesOfASurrogatePairGoToItsFirstUnit) {
    TEmfCanvas c(800, 330);
    c.SetFontName("Arial");
    c.SetFontSize(9);
    const std::u16string text = u"a\U0001D70Eb"; // mathematical italic sigma, two UTF-16 units
    const std::vector<std::uint32_t> dx = c.CharAdvances(text);
    ASSERT_EQ(dx.size(), 4u);
    // The second unit adds nothing, because the pair's whole width already stands at index 1; the
    // sum below can therefore leave it out.
    EXPECT_EQ(dx[2], 0u);
    EXPECT_EQ(dx[0] + dx[1] + dx[3], static_cast<std::uint32_t>(c.TextExtent(text).Width));
    EXPECT_TRUE(c.CharAdvances(u"").empty());
}

struct TFontCase {
    const char* Name;
    int Points;
    bool Bold;
    std::int32_t Height; // LOGFONT height: minus the em height in pixels
    std::int32_t Weight;
};

// Holds no state of its own; it just hands a TFontCase to the test.
class EmfCanvasFont : public ::testing::TestWithParam<TFontCase> {};

TEST_P(EmfCanvasFont, SelectedFontHasTheEmHeightInPixelsAndTheWeight) {
    const TFontCase& f = GetParam();
    TEmfCanvas c(800, 330);
    c.SetFontName(f.Name);
    c.SetFontSize(f.Points);
    c.SetFontBold(f.Bold);
    c.TextOut(0, 0, u"Ag");
    const std::vector<TRec> fonts = OfType(Records(c.Finish()), U_EMR_EXTCREATEFONTINDIRECTW);
    // Name, size and weight are set one by one, yet a single font may be made for the text.
    ASSERT_EQ(fonts.size(), 1u);
    const U_LOGFONT lf = As<U_EMREXTCREATEFONTINDIRECTW>(fonts[0]).elfw.elfLogFont;
    // The em height is points · 96 / 72: 9 pt gives 12 and 10 pt gives 13,33, rounded to 13. The
    // minus sign makes GDI read it as em height and not as cell height.
    EXPECT_EQ(lf.lfHeight, f.Height);
    EXPECT_EQ(lf.lfWeight, f.Weight);
    std::u16string face;
    // The name sits in an array of fixed length, padded with zeros, so it ends at the first zero
    // or at the end of the array.
    for (std::uint16_t u : lf.lfFaceName) {
        if (u == 0) break;
        face.push_back(static_cast<char16_t>(u));
    }
    // Widens the name char by char, which holds for the ASCII names of the table.
    EXPECT_EQ(face, std::u16string(f.Name, f.Name + std::strlen(f.Name)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, EmfCanvasFont, ::testing::Values(
    //        name           pt  bold   height weight
    TFontCase{"Arial",        9, false, -12,   400},
    TFontCase{"Arial",        6, false,  -8,   400},
    TFontCase{"Arial",       10, true,  -13,   700},
    TFontCase{"Courier New", 18, true,  -24,   700}));
// clang-format on

TEST(EmfCanvas, ObjectsAreMadeOnlyOnChangeAndNeverDeletedWhileSelected) {
    TEmfCanvas c(800, 330);
    c.SetBrushColor(RGB(255, 255, 255));
    c.FillRect(0, 0, 800, 330);
    for (int i = 0; i < 3; ++i) { // the same pen set again and again: one pen
        c.SetPenColor(RGB(80, 80, 80));
        c.SetPenWidth(1);
        c.SetPenStyle(TPenStyle::Solid);
        c.MoveTo(10, 10 + i);
        c.LineTo(100, 10 + i);
    }
    c.SetPenStyle(TPenStyle::Dot);
    // Goes on from (100, 12), where the loop's last line ended, so no MOVETOEX is expected for it.
    c.LineTo(120, 40);
    c.SetBrushStyle(TBrushStyle::Clear);
    c.Rectangle(5, 5, 50, 50);
    c.SetBrushStyle(TBrushStyle::Solid);
    c.SetBrushColor(RGB(168, 216, 255));
    // The first clip saves the context and the second one narrows the region further without
    // another save, so one restore later removes both.
    c.IntersectClipRect(10, 10, 60, 60);
    c.IntersectClipRect(20, 20, 70, 70);
    c.SetPenColor(RGB(176, 0, 0));
    c.Ellipse(0, 0, 80, 80);
    c.SetFontBold(true);
    c.TextOut(20, 20, u"N");
    c.MoveTo(200, 200);
    c.LineTo(210, 210);
    c.RemoveClip(); // restores the position of before the clip
    c.RemoveClip(); // nothing left to remove
    c.LineTo(220, 220);
    c.Ellipse(100, 100, 140, 140);
    // Coordinates this small fit in 16 bits, hence the POLYGON16 record expected at the end.
    const TPoint tri[] = {{0, 0}, {10, 0}, {5, 8}};
    c.Polygon(tri);
    c.FillRect(10, 10, 5, 20); // inverted: nothing
    const std::vector<TRec> recs = Records(c.Finish());

    CheckObjectLifecycle(recs);
    EXPECT_EQ(OfType(recs, U_EMR_SAVEDC).size(), 1u);
    EXPECT_EQ(OfType(recs, U_EMR_INTERSECTCLIPRECT).size(), 2u);
    EXPECT_EQ(OfType(recs, U_EMR_RESTOREDC).size(), 1u);
    // Solid grey, dotted grey, red inside the clip, red again after it.
    const std::vector<TRec> pens = OfType(recs, U_EMR_CREATEPEN);
    ASSERT_EQ(pens.size(), 4u);
    EXPECT_EQ(As<U_EMRCREATEPEN>(pens[0]).lopn.lopnStyle, U_PS_SOLID);
    EXPECT_EQ(As<U_EMRCREATEPEN>(pens[1]).lopn.lopnStyle, U_PS_DOT);
    EXPECT_EQ(As<U_EMRCREATEPEN>(pens[3]).lopn.lopnColor.Red, 176);
    // The line after the restore starts where the one before it ended.
    const std::vector<TRec> moves = OfType(recs, U_EMR_MOVETOEX);
    // Three from the loop, one inside the clip, and one that the canvas adds itself: RESTOREDC
    // also puts the reader's position back to before the clip, so it has to be set again before
    // the next line.
    ASSERT_EQ(moves.size(), 5u);
    EXPECT_EQ(As<U_EMRMOVETOEX>(moves[4]).ptl.x, 210);
    EXPECT_EQ(As<U_EMRMOVETOEX>(moves[4]).ptl.y, 210);
    // Three in the loop, the dotted one, one inside the clip and one after it.
    EXPECT_EQ(OfType(recs, U_EMR_LINETO).size(), 6u);

    // FillRect: the null pen and a box one pixel larger, as GDI fills it.
    std::vector<TRec> rects = OfType(recs, U_EMR_RECTANGLE);
    // The first fill and the clear rectangle; the inverted FillRect adds no record.
    ASSERT_EQ(rects.size(), 2u);
    const U_RECTL fill = As<U_EMRRECTANGLE>(rects[0]).rclBox;
    // With the null pen GDI leaves out the last column and row of a rectangle, so the box for 800
    // × 330 ends at 801 and 331.
    EXPECT_EQ(fill.right, 801);
    EXPECT_EQ(fill.bottom, 331);
    bool nullPen = false, nullBrush = false;
    for (const TRec& r : OfType(recs, U_EMR_SELECTOBJECT)) {
        nullPen = nullPen || As<U_EMRSELECTOBJECT>(r).ihObject == U_NULL_PEN;
        nullBrush = nullBrush || As<U_EMRSELECTOBJECT>(r).ihObject == U_NULL_BRUSH;
    }
    EXPECT_TRUE(nullPen);
    EXPECT_TRUE(nullBrush) << "a clear brush is the null brush";
    EXPECT_EQ(OfType(recs, U_EMR_POLYGON16).size(), 1u);
}

TEST(EmfCanvas, OnePixelPensAreCosmeticAndWiderPensGeometricWithRoundEnds) {
    TEmfCanvas c(800, 330);
    c.SetPenStyle(TPenStyle::DashDot);
    c.SetPenWidth(0); // the one-pixel pen, as in GDI
    c.LineTo(10, 10);
    c.SetPenStyle(TPenStyle::Solid);
    c.SetPenColor(RGB(0, 64, 160));
    c.SetPenWidth(3);
    c.LineTo(20, 10);
    const std::vector<TRec> recs = Records(c.Finish());
    CheckObjectLifecycle(recs);

    const std::vector<TRec> thin = OfType(recs, U_EMR_CREATEPEN);
    // The width of 0 is written as 1, and the wide pen must not show up among these records.
    ASSERT_EQ(thin.size(), 1u);
    EXPECT_EQ(As<U_EMRCREATEPEN>(thin[0]).lopn.lopnStyle, U_PS_DASHDOT);
    EXPECT_EQ(As<U_EMRCREATEPEN>(thin[0]).lopn.lopnWidth.x, 1);
    const std::vector<TRec> wide = OfType(recs, U_EMR_EXTCREATEPEN);
    ASSERT_EQ(wide.size(), 1u);
    const U_EXTLOGPEN elp = As<U_EMREXTCREATEPEN>(wide[0]).elp;
    EXPECT_EQ(elp.elpPenStyle, U_PS_GEOMETRIC | U_PS_SOLID | U_PS_ENDCAP_ROUND | U_PS_JOIN_ROUND);
    EXPECT_EQ(elp.elpWidth, 3u);
    EXPECT_EQ(elp.elpBrushStyle, U_BS_SOLID);
    // Red is 0 in this colour, so swapped red and blue would be noticed.
    EXPECT_EQ(elp.elpColor.Blue, 160);
}

TEST(EmfCanvas, HugeCoordinatesAreKeptOrClampedNeverWrapped) {
    TEmfCanvas c(800, 330);
    // The two ends of the 16-bit range, which still have to go into the short record.
    const TPoint small[] = {{-32768, 32767}, {0, 0}};
    c.Polyline(small);
    // The second point is beyond 16 bits but within the clamp, so it has to come back unchanged;
    // the third one has to be clamped.
    const TPoint huge[] = {{0, 0}, {100000, -70000}, {INT_MAX, INT_MIN}};
    c.Polyline(huge);
    c.Polygon(huge);
    c.MoveTo(INT_MIN, 0);
    c.LineTo(INT_MAX, 5);
    c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    c.TextOut(INT_MAX, INT_MIN, u"x");
    const std::vector<TRec> recs = Records(c.Finish());

    // One record, from the small line; the huge one must not be squeezed into 16 bits.
    const std::vector<TRec> p16 = OfType(recs, U_EMR_POLYLINE16);
    ASSERT_EQ(p16.size(), 1u);
    EXPECT_EQ(At<U_POINT16>(p16[0], offsetof(U_EMRPOLYLINE16, apts)).x, -32768);
    EXPECT_EQ(At<U_POINT16>(p16[0], offsetof(U_EMRPOLYLINE16, apts)).y, 32767);

    // 2^27 - 1 = 134 217 727. The clamp is symmetric, so INT_MIN becomes -134 217 727.
    constexpr int Limit = (1 << 27) - 1;
    for (std::uint32_t type : {U_EMR_POLYLINE, U_EMR_POLYGON}) {
        const std::vector<TRec> p32 = OfType(recs, type);
        ASSERT_EQ(p32.size(), 1u) << "32-bit record " << type;
        // Polyline and polygon records have the same layout, so one offset serves both. A point
        // takes 8 bytes: the second is at + 8 and the third at + 16.
        const std::size_t at = offsetof(U_EMRPOLYLINE, aptl);
        EXPECT_EQ(At<U_POINTL>(p32[0], at + 8).x, 100000);
        EXPECT_EQ(At<U_POINTL>(p32[0], at + 8).y, -70000);
        EXPECT_EQ(At<U_POINTL>(p32[0], at + 16).x, Limit);
        EXPECT_EQ(At<U_POINTL>(p32[0], at + 16).y, -Limit);
    }
    EXPECT_EQ(As<U_EMRMOVETOEX>(OfType(recs, U_EMR_MOVETOEX)[0]).ptl.x, -Limit);
    EXPECT_EQ(As<U_EMRLINETO>(OfType(recs, U_EMR_LINETO)[0]).ptl.x, Limit);
    const U_RECTL box = As<U_EMRRECTANGLE>(OfType(recs, U_EMR_RECTANGLE)[0]).rclBox;
    EXPECT_EQ(box.left, -Limit);
    EXPECT_EQ(box.bottom, Limit);
    const TTextRec t = ReadText(OfType(recs, U_EMR_EXTTEXTOUTW)[0]);
    EXPECT_EQ(t.Ref.x, Limit);
    EXPECT_EQ(t.Ref.y, -Limit);
}

TEST(EmfCanvas, SaveToFileWritesTheBytesAndFailsWithAMessageInAMissingFolder) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lamvera_emf_test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "slika.emf";

    TEmfCanvas c(800, 330);
    c.Rectangle(10, 10, 20, 20);
    c.SaveToFile(file.string());
    std::ifstream in(file, std::ios::binary);
    // The stream buffer iterator takes the bytes as they are, where a formatted read would skip
    // those that look like white space. The extra parentheses keep the line from being parsed as a
    // function declaration.
    const std::vector<std::uint8_t> written((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
    // Finish comes after SaveToFile here, so saving must leave the same bytes available.
    EXPECT_EQ(written, c.Finish());
    in.close(); // Windows removes no open file
    // Clears up, and also makes sure that the folder used in the second half does not exist.
    std::filesystem::remove_all(dir);

    TEmfCanvas d(800, 330);
    const std::string missing = (dir / "nema" / "slika.emf").string();
    // Caught by hand because the message is checked too. ADD_FAILURE does not throw, so it cannot
    // end up in the handler, and an exception of another type fails the test.
    try {
        d.SaveToFile(missing);
        ADD_FAILURE() << "no error for a missing folder";
    } catch (const EError& e) {
        // The message has to name the full path, so that the user sees which file could not be
        // written.
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
}

} // namespace
