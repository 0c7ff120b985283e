// The document model as a .docx package: the XML parts written with TXmlText
// (which escapes all text as QXmlStreamWriter would), document.xml made piece
// by piece as the zip (DocxZip) takes it, after the blocks written out while
// the document was typed (TDocxWrittenBody, deflated with zlib).

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include <zlib.h>

#include "calc/Error.h"
#include "word/DocxModel.h"
#include "word/DocxZip.h"
#include "word/WordApi.h"
#include "word/XmlText.h"

namespace {

// Turns a document model into the bytes of a .docx package. DocxPackage collects the parts: the
// small ones are built as complete strings, while document.xml is a TDocumentXml from which the
// zip draws pieces. Paragraph and Table write a body block into a TXml, both for that stream and
// for TDocxWrittenBody::Add, which deflates blocks ahead of time. The stream inflates those blocks
// first, then writes the blocks still in the model, carrying on the bookmark numbers. Part names,
// relationship ids and references are formed separately from the same indices, so a change to one
// naming pattern has to be made in all of them.
constexpr const char* NsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* NsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* NsWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* NsA = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* NsPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
constexpr const char* NsPkgRel = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* RelBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// An inch is 914400 EMU and 72 points, hence 914400 / 72 = 12700.
constexpr long long EmuPerPoint = 12700;
// Used both in measuring columns (ColumnWidths) and in the cell margins written to the XML; if the
// two differed, text measured as fitting would wrap. In twips it is 5.4 * 20 = 108.
constexpr double CellMargin = 5.4; // left and right padding of a table cell, points

// Defaults of the built-in styles where the export sets nothing.
struct TStyleDefault {
    const char* Id;
    const char* Name;
    const char16_t* Font;
    double Size;
    bool Bold, Italic;
    int Before, After; // points
};
// The order is that of StyleIndex and of the model's StyleFonts, and StylesXml takes the outline
// level from the position. Id is what w:pStyle refers to, so it must equal the w:styleId written
// for the same entry.
constexpr TStyleDefault StyleDefaults[4] = {
    {"Normal", "Normal", u"Times New Roman", 12, false, false, 0, 0},
    {"Heading1", "heading 1", u"Arial", 16, true, false, 12, 3},
    {"Heading2", "heading 2", u"Arial", 14, true, true, 12, 3},
    {"Heading3", "heading 3", u"Arial", 13, true, false, 12, 3},
};

QString Q(const char* S) { return QString::fromUtf8(S); }
QString Q(const std::u16string& S) {
    return QString::fromUtf16(S.data(), static_cast<qsizetype>(S.size()));
}
// Whole numbers of the XML (twips, EMU, half-points, indices).
QString Num(long long V) { return QString::fromStdString(std::to_string(V)); }
// A twip is a twentieth of a point: 5.4 points give 108. Rounding to the nearest keeps a product
// such as 107.9999 from being cut to 107.
long long Twips(double Points) { return std::llround(Points * 20); }
// w:sz counts half-points, so 10.5 points become 21 and sizes finer than half a point are rounded.
long long HalfPoints(double Points) { return std::llround(Points * 2); }

// The lowest byte of Color is red, while the XML wants red first, so the bytes are taken from the
// low end: 0x0000FF becomes "FF0000". A negative value stands for the automatic colour.
QString ColorHex(int Color) {
    if (Color < 0) return QStringLiteral("auto");
    static const char Hex[] = "0123456789ABCDEF";
    QString out;
    for (int shift : {0, 8, 16}) { // red, green, blue
        const int byte = (Color >> shift) & 0xFF;
        out += QLatin1Char(Hex[byte >> 4]);
        out += QLatin1Char(Hex[byte & 0xF]);
    }
    return out;
}

// Style numbers run downwards from -1: -1 gives 0, -2 gives 1, -4 gives 3. Any other number falls
// back to 0 (Normal), so the result can index the four-entry tables without a check.
int StyleIndex(int Style) { return Style <= -1 && Style >= -4 ? -Style - 1 : 0; }

// Drops what XML 1.0 cannot carry at all (control characters, unpaired
// surrogates, U+FFFE/U+FFFF); escaping is the XML writer's.
inline bool XmlUnsafe(char16_t C) {
    // Counts every surrogate, paired or not, since one unit alone cannot tell. A string with valid
    // pairs therefore takes the slower path of XmlSafe, which looks at the neighbour and keeps
    // them.
    return (C < 0x20 && C != u'\t' && C != u'\n' && C != u'\r') || (C >= 0xD800 && C <= 0xDFFF) ||
           C == 0xFFFE || C == 0xFFFF;
}

// Returns the text without the units XML cannot carry, so the result may be shorter: a, U+0001, b
// becomes "ab". Tab, line feed and carriage return stay, as TextRun still has to turn them into
// elements.
std::u16string XmlSafe(const std::u16string& S) {
    if (std::none_of(S.begin(), S.end(), [](char16_t C) { return XmlUnsafe(C); })) return S; // the usual case, in one copy
    std::u16string out;
    out.reserve(S.size());
    for (std::size_t i = 0; i < S.size(); ++i) {
        const char16_t c = S[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 < S.size() && S[i + 1] >= 0xDC00 && S[i + 1] <= 0xDFFF) {
                out.push_back(c);
                // The low half is consumed together with the high one; left to the next round it
                // would look unpaired and be dropped.
                out.push_back(S[++i]);
            }
            // A high surrogate without its partner is dropped alone. The unit after it is not
            // skipped but judged in its own turn.
            continue;
        }
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0xDC00 && c <= 0xDFFF) ||
            c == 0xFFFE || c == 0xFFFF)
            continue;
        out.push_back(c);
    }
    return out;
}

// A thin layer over TXmlText with the w:val shorthand. Each Start needs its End, while Empty and
// Val need none. Attributes belong to the element begun last, so they must come before any child
// or text; Val leaves its element open to more of them, which the table borders and the shading
// use.
class TXml {
public:
    explicit TXml(bool Fragment = false) : W(Fragment) {}
    std::string Finish() { return W.Finish(); } // UTF-8, as the declaration says
    void TakeWritten(std::string& Into) { W.TakeWritten(Into); }
    std::size_t Size() const { return W.Size(); }
    void Start(const char* Name) { W.Start(Name); }
    void End() { W.End(); }
    void Attr(const char* Name, const QString& Value) { W.Attr(Name, Value); }
    void Attr(const char* Name, const char* Value) { W.Attr(Name, std::string_view(Value)); }
    // Callers write a zero as 0LL because a plain literal 0 converts equally well to a null
    // pointer and to long long, which makes the call ambiguous.
    void Attr(const char* Name, long long Value) { W.Attr(Name, std::to_string(Value)); }
    // <Name w:val="Value"/>
    void Val(const char* Name, const QString& Value) {
        W.Empty(Name);
        W.Attr("w:val", Value);
    }
    void Val(const char* Name, const char* Value) {
        W.Empty(Name);
        W.Attr("w:val", std::string_view(Value));
    }
    void Val(const char* Name, long long Value) {
        W.Empty(Name);
        W.Attr("w:val", std::to_string(Value));
    }
    void Empty(const char* Name) { W.Empty(Name); }
    void Text(const QString& S) { W.Text(S); }
    void Text(std::u16string_view S) { W.Text(S); }

private:
    TXmlText W;
};

// To be called right after the root element is started, while it still takes attributes. Blocks
// written by TDocxWrittenBody::Add declare no prefixes themselves and rely on those put on
// w:document here.
void WordNamespaces(TXml& X) {
    X.Attr("xmlns:w", NsW);
    X.Attr("xmlns:r", NsR);
    X.Attr("xmlns:wp", NsWp);
    X.Attr("xmlns:a", NsA);
    X.Attr("xmlns:pic", NsPic);
}

// Word chooses among these four fonts by the script of each character. Naming all four keeps
// letters outside ASCII in the same font as the rest of the run.
void FontsElement(TXml& X, const std::u16string& Name) {
    X.Empty("w:rFonts");
    const QString n = Q(XmlSafe(Name));
    X.Attr("w:ascii", n);
    X.Attr("w:hAnsi", n);
    X.Attr("w:eastAsia", n);
    X.Attr("w:cs", n);
}

// An unset property is left out, so that the style's value applies; one set to false is written as
// "0" or "baseline", which is how a run in a bold heading becomes not bold. Subscript wins when
// both it and superscript are set. The elements follow the order the schema prescribes, so a new
// one has to go in its place.
void RunProperties(TXml& X, const TDocxFont& F) {
    X.Start("w:rPr");
    if (F.Name) FontsElement(X, *F.Name);
    if (F.Bold) X.Val("w:b", *F.Bold ? "1" : "0");
    if (F.Italic) X.Val("w:i", *F.Italic ? "1" : "0");
    if (F.Color) X.Val("w:color", ColorHex(*F.Color));
    if (F.Size) {
        X.Val("w:sz", HalfPoints(*F.Size));
        X.Val("w:szCs", HalfPoints(*F.Size));
    }
    if (F.Subscript && *F.Subscript) X.Val("w:vertAlign", "subscript");
    else if (F.Superscript && *F.Superscript) X.Val("w:vertAlign", "superscript");
    else if (F.Subscript || F.Superscript) X.Val("w:vertAlign", "baseline");
    X.End();
}

// One piece of text between tabs and line breaks.
void TextPiece(TXml& X, std::u16string_view Text) {
    X.Start("w:t");
    // Without this, spaces at the ends of the piece would be lost, and runs such as "a " and "b"
    // would join into "ab".
    X.Attr("xml:space", "preserve");
    X.Text(Text);
    X.End();
}

// Writes one w:r whatever the text holds: "a", tab, "b", CR LF, "c" gives the text a, a w:tab, the
// text b, one w:br and the text c. An empty run still writes its properties but no w:t.
void TextRun(TXml& X, const TDocxRun& R) {
    X.Start("w:r");
    RunProperties(X, R.Font);
    // The usual text, printable and below the surrogates, is safe as it is
    // and holds no tab or line break: one piece, not copied.
    const bool plain = std::all_of(R.Text.begin(), R.Text.end(), [](char16_t C) { return C >= 0x20 && C < 0xD800; });
    if (plain) {
        if (!R.Text.empty()) TextPiece(X, R.Text);
        X.End();
        return;
    }
    const std::u16string safe = XmlSafe(R.Text);
    // A view into safe, which must therefore live as long as the pieces are being written.
    const std::u16string_view text(safe);
    // The text between tabs and line breaks, each piece in one w:t.
    std::size_t from = 0;
    auto flush = [&](std::size_t To) {
        if (To > from) TextPiece(X, text.substr(from, To - from));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c != u'\t' && c != u'\r' && c != u'\n') continue;
        flush(i);
        if (c == u'\t') {
            X.Empty("w:tab");
        } else {
            // CR LF is one line break. Skipping the LF here also moves the start of the next piece
            // past it, as from is set from i afterwards.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            X.Empty("w:br");
        }
        from = i + 1;
    }
    flush(text.size());
    X.End();
}

// Index counts from 0, the names and ids from 1: picture 0 is image1.emf and refers to rIdImage1,
// the id that DocumentRelsXml gives to media/image1.emf.
void PictureRun(TXml& X, const TDocxRun& R, const TDocxPicture& P, int Index) {
    // The size goes from points to EMU, 100 points being 1270000. The same pair is written twice,
    // as the room taken in the line (wp:extent) and as the size of the shape (a:ext), and the two
    // have to agree.
    const long long cx = std::llround(P.Width * EmuPerPoint);
    const long long cy = std::llround(P.Height * EmuPerPoint);
    const QString name = QStringLiteral("image") + Num(Index + 1) + QStringLiteral(".emf");
    X.Start("w:r");
    RunProperties(X, R.Font);
    X.Start("w:drawing");
    X.Start("wp:inline");
    for (const char* d : {"distT", "distB", "distL", "distR"}) X.Attr(d, 0LL);
    X.Empty("wp:extent");
    X.Attr("cx", cx);
    X.Attr("cy", cy);
    X.Empty("wp:effectExtent");
    for (const char* d : {"l", "t", "r", "b"}) X.Attr(d, 0LL);
    X.Empty("wp:docPr");
    X.Attr("id", Index + 1LL);
    X.Attr("name", QStringLiteral("Slika ") + Num(Index + 1));
    X.Start("wp:cNvGraphicFramePr");
    X.Empty("a:graphicFrameLocks");
    if (P.LockAspect) X.Attr("noChangeAspect", "1");
    X.End();
    X.Start("a:graphic");
    X.Start("a:graphicData");
    X.Attr("uri", "http://schemas.openxmlformats.org/drawingml/2006/picture");
    X.Start("pic:pic");
    X.Start("pic:nvPicPr");
    X.Empty("pic:cNvPr");
    X.Attr("id", 0LL);
    X.Attr("name", name);
    X.Empty("pic:cNvPicPr");
    X.End();
    X.Start("pic:blipFill");
    X.Empty("a:blip");
    X.Attr("r:embed", QStringLiteral("rIdImage") + Num(Index + 1));
    X.Start("a:stretch");
    X.Empty("a:fillRect");
    X.End();
    X.End();
    X.Start("pic:spPr");
    X.Start("a:xfrm");
    X.Empty("a:off");
    X.Attr("x", 0LL);
    X.Attr("y", 0LL);
    X.Empty("a:ext");
    X.Attr("cx", cx);
    X.Attr("cy", cy);
    X.End();
    X.Start("a:prstGeom");
    X.Attr("prst", "rect");
    X.Empty("a:avLst");
    X.End();
    X.End();
    X.End(); // pic:pic
    X.End(); // a:graphicData
    X.End(); // a:graphic
    X.End(); // wp:inline
    X.End(); // w:drawing
    X.End(); // w:r
}

// A field's start (begin, code, separate) or end as runs of their own.
void FieldRuns(TXml& X, const TDocxRun& R) {
    // What the reader sees of a field is its result: the ordinary runs that stand in the paragraph
    // between the "separate" written for the start and the "end" written for the run marked End.
    // Each start therefore needs an End run after it, or the field stays open.
    const auto fldChar = [&](const char* Type, bool Dirty) {
        X.Start("w:r");
        X.Empty("w:fldChar");
        X.Attr("w:fldCharType", Type);
        // A table of contents is brought up to date when Word opens the document.
        if (Dirty) X.Attr("w:dirty", "true");
        X.End();
    };
    if (R.Field == TDocxField::End) {
        fldChar("end", false);
        return;
    }
    const std::u16string code = XmlSafe(R.Text);
    // The code is searched for the capital letters TOC at any position; other fields keep their
    // cached result until they are updated.
    fldChar("begin", code.find(u"TOC") != std::u16string::npos);
    X.Start("w:r");
    X.Start("w:instrText");
    X.Attr("xml:space", "preserve");
    X.Text(Q(code));
    X.End();
    X.End();
    fldChar("separate", false);
}

// The properties of section Section (from 1): its header when it has one of
// its own, the footer, the page and its margins.
void WriteSection(TXml& X, const TDocxModel& M, int Section) {
    X.Start("w:sectPr");
    // Sections count from 1 and Headers from 0: section 2 looks at Headers[1] and refers to
    // rIdHeader2. A section without an entry writes no reference, and Word then carries on the
    // header of the section before it.
    const auto index = static_cast<std::size_t>(Section - 1);
    if (index < M.Headers.size() && M.Headers[index]) {
        X.Empty("w:headerReference");
        X.Attr("w:type", "default");
        X.Attr("r:id", QStringLiteral("rIdHeader") + Num(Section));
    }
    if (M.PageNumbers) {
        X.Empty("w:footerReference");
        X.Attr("w:type", "default");
        X.Attr("r:id", "rIdFooter1");
    }
    X.Empty("w:pgSz");
    X.Attr("w:w", Twips(DocxPageWidth));
    X.Attr("w:h", Twips(DocxPageHeight));
    X.Empty("w:pgMar");
    X.Attr("w:top", Twips(M.TopMargin));
    X.Attr("w:right", Twips(M.RightMargin));
    X.Attr("w:bottom", Twips(M.BottomMargin));
    X.Attr("w:left", Twips(M.LeftMargin));
    // Distances of header and footer from the page edge, already in twips: 708 / 20 = 35.4 points.
    X.Attr("w:header", 708LL);
    X.Attr("w:footer", 708LL);
    X.Attr("w:gutter", 0LL);
    X.End();
}

// BookmarkId: the id of the paragraph's bookmark, when it has one.
void Paragraph(TXml& X, const TDocxModel& M, const TDocxPara& P, long long BookmarkId = 0) {
    // The children of w:pPr are written in the order the schema prescribes, from pStyle to the
    // mark's rPr and the sectPr; a property added later has to be put in its place, not at the
    // end.
    X.Start("w:p");
    X.Start("w:pPr");
    // Normal is marked as the default paragraph style in StylesXml, so a paragraph in it needs no
    // w:pStyle.
    if (P.Style != -1) X.Val("w:pStyle", StyleDefaults[StyleIndex(P.Style)].Id);
    // keepNext follows pStyle; Normal does not keep, so "false" there is no element.
    if (P.KeepNext && *P.KeepNext) X.Empty("w:keepNext");
    else if (P.KeepNext && P.Style != -1) X.Val("w:keepNext", "0");
    if (P.PageBreakBefore) X.Empty("w:pageBreakBefore");
    if (!P.Tabs.empty()) {
        X.Start("w:tabs");
        for (const TDocxTabStop& t : P.Tabs) {
            X.Empty("w:tab");
            X.Attr("w:val", t.Alignment == WordAlignTabRight ? "right" : "left");
            if (t.Leader == WordTabLeaderDots) X.Attr("w:leader", "dot");
            X.Attr("w:pos", Twips(t.Position));
        }
        X.End();
    }
    // Each side is written when it is set and otherwise comes from the style; a set 0 is written
    // and so removes the 12 points above a heading.
    if (P.SpaceBefore || P.SpaceAfter) {
        X.Empty("w:spacing");
        if (P.SpaceBefore) X.Attr("w:before", Twips(*P.SpaceBefore));
        if (P.SpaceAfter) X.Attr("w:after", Twips(*P.SpaceAfter));
    }
    if (P.LeftIndent) {
        X.Empty("w:ind");
        X.Attr("w:left", Twips(*P.LeftIndent));
    }
    if (P.Alignment) {
        // Alignment 0 to 3 picks left, centre, right or justified; a number outside is brought to
        // the nearest end, so 5 gives "both" rather than reading past the table.
        static const char* const jc[] = {"left", "center", "right", "both"};
        X.Val("w:jc", jc[std::clamp(*P.Alignment, 0, 3)]);
    }
    // Inside w:pPr these properties format the paragraph mark, which gives an empty paragraph its
    // height; they do not pass to the runs.
    RunProperties(X, P.Mark);
    // A section's properties sit in the last paragraph of that section. 0 means that no section
    // ends here; the last section has its properties at the end of the body instead
    // (SectionProperties).
    if (P.SectionEnd > 0) WriteSection(X, M, P.SectionEnd);
    X.End();
    if (!P.Bookmark.empty()) {
        // Start and end are tied together by the id alone, so both must carry the same number, and
        // the runs between them are what the bookmark covers.
        X.Empty("w:bookmarkStart");
        X.Attr("w:id", BookmarkId);
        X.Attr("w:name", Q(P.Bookmark.c_str()));
    }
    // The field kind is tested first, because the text of a field's run is its code and must not
    // appear as plain text. A picture number of 0 or more has to be a valid index into the model's
    // Pictures; it is not checked here.
    for (const TDocxRun& r : P.Runs) {
        if (r.Field != TDocxField::None) FieldRuns(X, r);
        else if (r.Picture >= 0) PictureRun(X, r, M.Pictures[static_cast<std::size_t>(r.Picture)], r.Picture);
        else TextRun(X, r);
    }
    if (!P.Bookmark.empty()) {
        X.Empty("w:bookmarkEnd");
        X.Attr("w:id", BookmarkId);
    }
    X.End();
}

// The font a run is shown in, after the styles.
std::u16string RunFontName(const TDocxModel& M, const TDocxPara& P, const TDocxRun& R) {
    // The run's own font comes first, then the one set for its style, then the built-in default.
    // StylesXml merges the last two in the same order, so a column is measured in the font in
    // which it is shown.
    if (R.Font.Name) return *R.Font.Name;
    const int s = StyleIndex(P.Style);
    if (M.StyleFonts[static_cast<std::size_t>(s)].Name) return *M.StyleFonts[static_cast<std::size_t>(s)].Name;
    return StyleDefaults[s].Font;
}
double RunFontSize(const TDocxModel& M, const TDocxPara& P, const TDocxRun& R) {
    if (R.Font.Size) return *R.Font.Size;
    const int s = StyleIndex(P.Style);
    if (M.StyleFonts[static_cast<std::size_t>(s)].Size) return *M.StyleFonts[static_cast<std::size_t>(s)].Size;
    return StyleDefaults[s].Size;
}

bool KeepsLinesWhole(const TDocxTable& T, std::size_t Column) {
    // NoWrap may be shorter than the table is wide; the columns it does not reach wrap as usual.
    return Column < T.NoWrap.size() && T.NoWrap[Column] != 0;
}

// Column widths in points: the widest line of each column plus the cell
// padding; equal columns across the text width when the table is not fitted.
// A table that would not fit is shrunk to the text width: in proportion,
// unless some of its columns keep their lines whole (SetColumnWordWrap).
// Those keep their widest line, and the others share the rest, each its
// longest word and of what is left a part in proportion to its wider lines;
// where even that does not fit, all shrink in proportion.
std::vector<double> ColumnWidths(const TDocxModel& M, const TDocxTable& T) {
    const double textWidth = DocxPageWidth - M.LeftMargin - M.RightMargin;
    const auto n = static_cast<std::size_t>(T.Columns);
    std::vector<double> widths(n, textWidth / static_cast<double>(n));
    // Only a fitted table is measured; for the others the text width shared equally is the final
    // answer.
    if (T.AutoFit != 1) return widths;
    // Both margins and 2 points of slack: 2 * 5.4 + 2 = 12.8 points, added to each column's widest
    // line and to its longest word alike.
    constexpr double Padding = 2 * CellMargin + 2;
    std::vector<double> words(n, 0); // the longest word of each column, padded
    double total = 0;
    // Each row must have a cell for every one of the table's Columns, as Cells[c] is read without
    // a check.
    for (std::size_t c = 0; c < n; ++c) {
        double widest = 0, longest = 0;
        for (const TDocxRow& row : T.Rows)
            for (const TDocxPara& p : row.Cells[c].Paras) {
                // A paragraph is measured as one line: w sums up its runs, while word holds the
                // width since the last space and is carried from run to run.
                double w = 0, word = 0;
                for (const TDocxRun& r : p.Runs) {
                    if (r.Field != TDocxField::None) continue;
                    if (r.Picture >= 0) {
                        // A picture cannot be broken, so it widens the current word as well as the
                        // line; text touching it counts as part of the same word.
                        w += M.Pictures[static_cast<std::size_t>(r.Picture)].Width;
                        word += M.Pictures[static_cast<std::size_t>(r.Picture)].Width;
                        continue;
                    }
                    const bool small = r.Font.Subscript.value_or(false) || r.Font.Superscript.value_or(false);
                    const std::u16string font = RunFontName(M, p, r);
                    // Raised and lowered text is measured at 0.65 of its size: 12 points count as
                    // 7.8.
                    const double size = RunFontSize(M, p, r) * (small ? 0.65 : 1.0);
                    const bool bold = r.Font.Bold.value_or(false);
                    w += DocxTextWidth(r.Text, font, size, bold);
                    // A word may run on over several runs (a subscript).
                    for (std::size_t i = 0;;) {
                        const std::size_t space = r.Text.find(u' ', i);
                        // When no space is left, space - i is far larger than the text and substr
                        // stops at its end.
                        word += DocxTextWidth(r.Text.substr(i, space - i), font, size, bold);
                        // Leaving before word is reset lets the next run continue it: H, a lowered
                        // 2 and O count as one word. The paragraph's last word is compared after
                        // all of its runs.
                        if (space == std::u16string::npos) break;
                        longest = std::max(longest, word);
                        word = 0;
                        i = space + 1;
                    }
                }
                widest = std::max(widest, w);
                longest = std::max(longest, word);
            }
        widths[c] = widest + Padding;
        words[c] = longest + Padding;
        total += widths[c];
    }
    if (total <= textWidth) return widths;
    double kept = 0, least = 0, wider = 0; // whole columns; the others' words and the rest of their lines
    for (std::size_t c = 0; c < n; ++c)
        if (KeepsLinesWhole(T, c)) kept += widths[c];
        else {
            least += words[c];
            wider += widths[c] - words[c];
        }
    // Shrinks everything alike when no column keeps its lines whole, when the whole columns and
    // the others' longest words already exceed the text width, or when there is nothing to share
    // out, which also guards the division below. With a total of 600 and room for 400, a column of
    // 300 becomes 200.
    if (kept == 0 || kept + least > textWidth || wider <= 0) {
        for (double& w : widths) w *= textWidth / total;
        return widths;
    }
    // As total exceeds the text width, share lies from 0 to below 1, and each wrapping column ends
    // between its longest word and its widest line. With 400 available, a whole column of 100 and
    // two others with words of 60 and 40 and lines of 260 and 240, share is (400 - 100 - 100) /
    // 400 = 0.5; they get 160 and 140, and the sum is again 400.
    const double share = (textWidth - kept - least) / wider;
    for (std::size_t c = 0; c < n; ++c)
        if (!KeepsLinesWhole(T, c)) widths[c] = words[c] + (widths[c] - words[c]) * share;
    return widths;
}

// The widths are computed once and written both to the grid and to every cell, so the two cannot
// disagree. The cells of a row are matched to the widths by position, so no row may have more
// cells than the table has columns.
void Table(TXml& X, const TDocxModel& M, const TDocxTable& T) {
    const std::vector<double> widths = ColumnWidths(M, T);
    X.Start("w:tbl");
    X.Start("w:tblPr");
    X.Empty("w:tblW");
    X.Attr("w:w", 0LL);
    X.Attr("w:type", "auto");
    if (T.Borders) {
        X.Start("w:tblBorders");
        for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
            X.Val(side, "single");
            X.Attr("w:sz", 4LL);
            X.Attr("w:space", 0LL);
            X.Attr("w:color", "auto");
        }
        X.End();
    }
    X.Empty("w:tblLayout");
    // With "autofit" Word may still adjust the columns to their content, taking the written widths
    // as its starting point; with "fixed" it keeps them.
    X.Attr("w:type", T.AutoFit == 1 ? "autofit" : "fixed");
    X.Start("w:tblCellMar");
    for (const char* side : {"w:left", "w:right"}) {
        X.Empty(side);
        X.Attr("w:w", Twips(CellMargin));
        X.Attr("w:type", "dxa");
    }
    X.End();
    X.End(); // tblPr
    X.Start("w:tblGrid");
    for (double w : widths) {
        X.Empty("w:gridCol");
        X.Attr("w:w", Twips(w));
    }
    X.End();
    for (const TDocxRow& row : T.Rows) {
        X.Start("w:tr");
        if (row.Heading || row.CantSplit) {
            X.Start("w:trPr");
            if (row.CantSplit) X.Empty("w:cantSplit");
            // Makes Word repeat the row at the top of each page the table runs on to.
            if (row.Heading) X.Empty("w:tblHeader");
            X.End();
        }
        for (std::size_t c = 0; c < row.Cells.size(); ++c) {
            X.Start("w:tc");
            X.Start("w:tcPr");
            X.Empty("w:tcW");
            X.Attr("w:w", Twips(widths[c]));
            X.Attr("w:type", "dxa");
            if (row.Shading >= 0) {
                // "clear" means no pattern over the fill, so the row's colour shows as it is.
                X.Val("w:shd", "clear");
                X.Attr("w:color", "auto");
                X.Attr("w:fill", ColorHex(row.Shading));
            }
            if (KeepsLinesWhole(T, c)) X.Empty("w:noWrap");
            X.End();
            // The file format wants a paragraph in every cell, so Paras must hold at least one
            // even when the cell is empty.
            for (const TDocxPara& p : row.Cells[c].Paras) Paragraph(X, M, p);
            X.End();
        }
        X.End();
    }
    X.End();
}

// Plain text of a Heading 1 paragraph: the document's title, when it is the first.
std::optional<QString> TitleOf(const TDocxBlock& B) {
    // No value means that this block is not a heading and the search goes on. A Heading 1 without
    // text gives an empty title, which still counts as found and ends the search.
    if (B.IsTable || B.Para.Style != WordStyleHeading1) return std::nullopt;
    std::u16string t;
    for (const TDocxRun& r : B.Para.Runs) t += r.Text;
    return Q(XmlSafe(t));
}

} // namespace

// ---------------------------------------------------------------------------
// Blocks written out before the package is made: their XML through the
// fastest deflate into memory, flushed to a byte boundary whenever it is read.

struct TDocxWrittenBody::TImpl {
    // Mutable because reading has to flush first: the package is made from a const body, yet Sync
    // pushes out what the deflater still holds and appends it to Deflated. The blocks added stay
    // the same.
    mutable z_stream Z{};
    mutable std::string Deflated;
    mutable bool Pending = false; // input not yet flushed out of the deflater
    long long Bookmarks = 0;
    std::optional<QString> Title;
    // Pictures is one more than the highest picture index used by the blocks, not a count of
    // pictures: blocks using pictures 0 and 2 give 3.
    std::size_t Blocks = 0, Pictures = 0;

    TImpl() {
        // zlib keeps a pointer back to Z in its own state, so this object must stay at one
        // address; it is held through Impl_ and not moved.
        if (deflateInit(&Z, Z_BEST_SPEED) != Z_OK) throw std::bad_alloc();
    }
    ~TImpl() { deflateEnd(&Z); }

    void Deflate(const std::string& In, int Flush) const {
        Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(In.data()));
        Z.avail_in = static_cast<uInt>(In.size());
        // A full buffer means that more output may be waiting, so the loop goes on until zlib
        // leaves room in it and has taken all the input.
        do {
            unsigned char buf[1 << 14];
            Z.next_out = buf;
            Z.avail_out = sizeof buf;
            // Z_BUF_ERROR is no failure here: it says that nothing was left to do, as can happen
            // in the round after a buffer was filled exactly.
            if (deflate(&Z, Flush) == Z_STREAM_ERROR) throw EError("Nije moguće složiti dokument (zlib).");
            Deflated.append(reinterpret_cast<const char*>(buf), sizeof buf - Z.avail_out);
        } while (Z.avail_out == 0 || Z.avail_in > 0);
    }
    // Everything added so far can be inflated from Deflated.
    void Sync() const {
        // A second flush with nothing added in between would have no new data to bring out, so
        // repeated reading leaves Deflated as it is.
        if (!Pending) return;
        // A sync flush brings out all the input so far without ending the stream, so further
        // blocks can be added after the document has been read.
        Deflate({}, Z_SYNC_FLUSH);
        Pending = false;
    }
};

TDocxWrittenBody::TDocxWrittenBody() : Impl_(std::make_unique<TImpl>()) {}
// Defined here, where TImpl is complete, as the unique_ptr needs to delete it.
TDocxWrittenBody::~TDocxWrittenBody() = default;
std::size_t TDocxWrittenBody::Blocks() const { return Impl_->Blocks; }
std::size_t TDocxWrittenBody::Pictures() const { return Impl_->Pictures; }

// Writes the block with the model as it is at this moment: fonts, margins and picture sizes used
// for it are fixed from now on, and later changes to the model do not reach it.
void TDocxWrittenBody::Add(const TDocxModel& Model, const TDocxBlock& Block) {
    TImpl& d = *Impl_;
    TXml X(true);
    if (Block.IsTable) Table(X, Model, Block.Table);
    else Paragraph(X, Model, Block.Para, Block.Para.Bookmark.empty() ? 0 : ++d.Bookmarks);
    std::string xml;
    X.TakeWritten(xml);
    // Without a flush zlib may keep the block inside for better compression; Pending records that
    // Deflated is behind until Sync runs.
    d.Deflate(xml, Z_NO_FLUSH);
    d.Pending = true;
    ++d.Blocks;
    // The first Heading 1 stays the title, since later ones do not replace it.
    if (!d.Title) d.Title = TitleOf(Block);
    const auto pictures = [&](const TDocxPara& P) {
        for (const TDocxRun& r : P.Runs)
            if (r.Picture >= 0) d.Pictures = std::max(d.Pictures, static_cast<std::size_t>(r.Picture) + 1);
    };
    if (!Block.IsTable) pictures(Block.Para);
    for (const TDocxRow& row : Block.Table.Rows)
        for (const TDocxCell& c : row.Cells)
            for (const TDocxPara& p : c.Paras) pictures(p);
}

namespace {

// document.xml made a few blocks at a time as the zip takes it, so that the
// whole part (hundreds of megabytes for a large project) is never held at
// once: the blocks written out before (inflated), then the model's body.
class TDocumentXml final : public TPartStream {
public:
    // Keeps references to the model and the written blocks, so both must outlive the stream and
    // stay unchanged while it is read: the sizes counted by Bytes have to match the pieces made
    // afterwards.
    TDocumentXml(const TDocxModel& M, const TDocxWrittenBody* Written)
        : M(M), Written(Written ? &Written->Impl() : nullptr) {}
    ~TDocumentXml() {
        if (Inflating) inflateEnd(&Z);
    }
    TDocumentXml(const TDocumentXml&) = delete;
    TDocumentXml& operator=(const TDocumentXml&) = delete;

    // Starts the part again from its first byte.
    void Restart() override {
        X = TXml();
        Next = 0;
        Bookmarks = Written ? Written->Bookmarks : 0;
        Ended = false;
        X.Start("w:document");
        WordNamespaces(X);
        X.Start("w:body");
        // Frees the inflater of an earlier pass that was stopped before its end; without this its
        // memory would be lost when Z is set anew.
        if (Inflating) inflateEnd(&Z);
        Inflating = false;
        if (Written) {
            X.Text(QString()); // the body's start tag complete before the blocks written out
            // Must come before data() and size() are taken, as the flush appends to Deflated and
            // may move its storage.
            Written->Sync();
            Z = z_stream{};
            if (inflateInit(&Z) != Z_OK) throw std::bad_alloc();
            Z.next_in = reinterpret_cast<Bytef*>(Written->Deflated.data());
            Z.avail_in = static_cast<uInt>(Written->Deflated.size());
            Inflating = true;
        }
    }

    // The next piece of the part into Into; empty once the part is complete.
    void Piece(std::string& Into) override {
        Into.clear();
        if (Ended) return;
        constexpr std::size_t PieceBytes = 1 << 16;
        if (Inflating) {
            // On the first call this takes the start of the document, written by Restart, so it
            // goes out ahead of the inflated blocks.
            X.TakeWritten(Into);
            const std::size_t at = Into.size();
            Into.resize(at + PieceBytes);
            Z.next_out = reinterpret_cast<Bytef*>(Into.data() + at);
            Z.avail_out = static_cast<uInt>(PieceBytes);
            const int status = inflate(&Z, Z_NO_FLUSH);
            // The written blocks are flushed but their stream is not ended, so the end of the data
            // shows as input used up, not as Z_STREAM_END. Z_BUF_ERROR comes when there was
            // nothing left to inflate, as with no blocks written.
            if (status != Z_OK && status != Z_BUF_ERROR) throw EError("Nije moguće složiti dokument (zlib).");
            // Cuts the space reserved down to what was filled: with 536 of the 65536 bytes left
            // over, 65000 stay after the part that was there before.
            Into.resize(at + PieceBytes - Z.avail_out);
            // Input used up is not enough: with a full output buffer the inflater may still hold
            // data, so another call is needed. Room left over shows that it is empty.
            if (Z.avail_in == 0 && Z.avail_out > 0) {
                inflateEnd(&Z);
                Inflating = false;
            }
            // An empty piece means the end of the part, so when nothing came out the work goes
            // straight on to the model's blocks.
            if (!Into.empty()) return;
        }
        // The limit is tested between blocks, so one large table can make a piece longer than 64
        // KiB; blocks are not split.
        while (Next < M.Body.size() && X.Size() < PieceBytes) {
            const TDocxBlock& b = M.Body[Next++];
            if (b.IsTable) Table(X, M, b.Table);
            else Paragraph(X, M, b.Para, b.Para.Bookmark.empty() ? 0 : ++Bookmarks);
        }
        if (Next < M.Body.size()) {
            X.TakeWritten(Into);
            return;
        }
        // Reached once every block is written. The properties of the last section have to be the
        // last child of w:body, after all blocks.
        SectionProperties();
        Into = X.Finish();
        Ended = true;
    }

    // The part's size, which the zip needs before the part's bytes (else it
    // marks the entry as ZIP64, which not every reader of .docx files
    // takes): from a pass that makes the part. The part of a document of a
    // few blocks (a member's report, however long its texts) is kept from
    // that pass (Whole) up to HoldBytes; the part of a long document, whose
    // first blocks are written out already, is made again as it is read.
    std::uint64_t Bytes() override {
        if (Counted) return Total;
        const std::size_t HoldBytes = Written && Written->Blocks > 0 ? 0 : std::size_t{16} << 20;
        // The counting pass runs the stream to its end, so Restart has to be called again before
        // the pieces can be read.
        Restart();
        std::string piece;
        for (Piece(piece); !piece.empty(); Piece(piece)) {
            Total += piece.size();
            // Stops collecting as soon as the limit is passed, so no more than HoldBytes are held
            // during the count.
            if (Total <= HoldBytes) Held += piece;
        }
        // What was collected is only the beginning of the part and of no use; a new string gives
        // its memory back, which clear() need not do. Whole then returns null, as the sizes
        // differ.
        if (Total > HoldBytes) Held = std::string();
        Counted = true;
        return Total;
    }
    // The whole part when Bytes kept it, else null.
    const std::string* Whole() const override { return Counted && Held.size() == Total ? &Held : nullptr; }

private:
    void SectionProperties();

    const TDocxModel& M;
    const TDocxWrittenBody::TImpl* Written;
    z_stream Z{};
    // True exactly while Z holds an inflater that has to be freed with inflateEnd.
    bool Inflating = false;
    std::uint64_t Total = 0;
    bool Counted = false;
    std::string Held;
    // Lives across pieces, with w:document and w:body open from Restart until SectionProperties
    // closes them.
    TXml X;
    std::size_t Next = 0;
    long long Bookmarks = 0;
    bool Ended = false;
};

void TDocumentXml::SectionProperties() {
    WriteSection(X, M, M.Sections);
    // Closes w:body and then w:document, the two elements Restart left open.
    X.End();
    X.End();
}

std::string StylesXml(const TDocxModel& M) {
    TXml X;
    X.Start("w:styles");
    X.Attr("xmlns:w", NsW);
    // The base under all styles: no space after a paragraph and single line spacing, as 240 with
    // the rule "auto" is 240 / 240 of a line.
    X.Start("w:docDefaults");
    X.Start("w:rPrDefault");
    X.Start("w:rPr");
    X.Val("w:lang", QStringLiteral("hr-HR"));
    X.End();
    X.End();
    X.Start("w:pPrDefault");
    X.Start("w:pPr");
    X.Empty("w:spacing");
    X.Attr("w:after", 0LL);
    X.Attr("w:line", 240LL);
    X.Attr("w:lineRule", "auto");
    X.End();
    X.End();
    X.End();
    for (int i = 0; i < 4; ++i) {
        const TStyleDefault& d = StyleDefaults[i];
        const TDocxFont& set = M.StyleFonts[static_cast<std::size_t>(i)];
        X.Start("w:style");
        X.Attr("w:type", "paragraph");
        if (i == 0) X.Attr("w:default", "1");
        X.Attr("w:styleId", d.Id);
        X.Val("w:name", Q(d.Name));
        if (i > 0) {
            X.Val("w:basedOn", QStringLiteral("Normal"));
            X.Val("w:next", QStringLiteral("Normal"));
            X.Val("w:uiPriority", 9);
        }
        X.Empty("w:qFormat");
        X.Start("w:pPr");
        // The headings keep with the next paragraph by style, which is why Paragraph writes an
        // explicit "0" when a heading should not.
        if (i > 0) X.Empty("w:keepNext");
        X.Empty("w:spacing");
        X.Attr("w:before", Twips(d.Before));
        X.Attr("w:after", Twips(d.After));
        // Levels count from 0, so Heading 1 to 3 get 0 to 2; Word can build its navigation and
        // tables of contents from them.
        if (i > 0) X.Val("w:outlineLvl", i - 1);
        X.End();
        // The defaults fill only what the model leaves unset. A property set to false counts as
        // set: Heading 2 with Bold false stays not bold although its default is bold.
        TDocxFont f = set;
        if (!f.Name) f.Name = d.Font;
        if (!f.Size) f.Size = d.Size;
        if (!f.Bold && d.Bold) f.Bold = true;
        if (!f.Italic && d.Italic) f.Italic = true;
        RunProperties(X, f);
        X.End();
    }
    // Table defaults: the cell padding Word gives new tables.
    X.Start("w:style");
    X.Attr("w:type", "table");
    // As the default table style it applies to the tables written by Table, which name no style.
    X.Attr("w:default", "1");
    X.Attr("w:styleId", "TableNormal");
    X.Val("w:name", QStringLiteral("Normal Table"));
    X.Empty("w:semiHidden");
    X.Start("w:tblPr");
    X.Empty("w:tblInd");
    X.Attr("w:w", 0LL);
    X.Attr("w:type", "dxa");
    X.Start("w:tblCellMar");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right"}) {
        X.Empty(side);
        // side is a pointer, so it is compared as text through string_view; left and right get 108
        // twips, top and bottom 0.
        X.Attr("w:w", std::string_view(side) == "w:left" || std::string_view(side) == "w:right" ? Twips(CellMargin) : 0LL);
        X.Attr("w:type", "dxa");
    }
    X.End();
    X.End();
    X.End();
    X.End();
    return X.Finish();
}

// A field with its cached result.
void SimpleField(TXml& X, const char* Code, const TDocxFont& Font) {
    // Every run of the field gets the same font, so that the number looks alike before and after
    // Word replaces the cached 1.
    const auto fld = [&](const char* type) {
        X.Start("w:r");
        RunProperties(X, Font);
        X.Empty("w:fldChar");
        X.Attr("w:fldCharType", type);
        X.End();
    };
    fld("begin");
    X.Start("w:r");
    RunProperties(X, Font);
    X.Start("w:instrText");
    X.Attr("xml:space", "preserve");
    X.Text(Q(Code));
    X.End();
    X.End();
    fld("separate");
    X.Start("w:r");
    RunProperties(X, Font);
    X.Start("w:t");
    X.Text(QStringLiteral("1"));
    X.End();
    X.End();
    fld("end");
}

// For header and footer texts. Unlike the TextRun for a model run, it does not turn tabs or line
// breaks into elements, so HeaderXml writes its tab itself.
void TextRun(TXml& X, const std::u16string& Text, const TDocxFont& Font) {
    if (Text.empty()) return;
    X.Start("w:r");
    RunProperties(X, Font);
    X.Start("w:t");
    X.Attr("xml:space", "preserve");
    X.Text(Q(XmlSafe(Text)));
    X.End();
    X.End();
}

// The footer with the page number: a PAGE field, its cached value 1; with
// PageOfPages, between its texts and followed by a NUMPAGES field.
std::string FooterXml(const TDocxModel& M) {
    TXml X;
    X.Start("w:ftr");
    WordNamespaces(X);
    X.Start("w:p");
    X.Start("w:pPr");
    static const char* const jc[] = {"left", "center", "right"};
    // Alignment 0 to 2 is left, centre or right; numbers outside are brought to the nearest end.
    X.Val("w:jc", jc[std::clamp(M.PageNumberAlignment, 0, 2)]);
    X.End();
    if (!M.PageOfPages) {
        // As it always was: the runs without properties.
        const auto fld = [&](const char* type) {
            X.Start("w:r");
            X.Empty("w:fldChar");
            X.Attr("w:fldCharType", type);
            X.End();
        };
        fld("begin");
        X.Start("w:r");
        X.Start("w:instrText");
        X.Attr("xml:space", "preserve");
        X.Text(QStringLiteral(" PAGE "));
        X.End();
        X.End();
        fld("separate");
        X.Start("w:r");
        X.Start("w:t");
        X.Text(QStringLiteral("1"));
        X.End();
        X.End();
        fld("end");
    } else {
        const TDocxFont plain;
        // With "Page " before and " of " between, the footer reads "Page 1 of 1" until Word works
        // out both fields. An empty text writes no run.
        TextRun(X, M.PageBefore, plain);
        SimpleField(X, " PAGE ", plain);
        TextRun(X, M.PageBetween, plain);
        SimpleField(X, " NUMPAGES ", plain);
    }
    X.End();
    X.End();
    return X.Finish();
}

// A section's header: its two texts apart on one line, a rule under it.
std::string HeaderXml(const TDocxModel& M, const TDocxHeader& H) {
    TXml X;
    X.Start("w:hdr");
    WordNamespaces(X);
    X.Start("w:p");
    X.Start("w:pPr");
    X.Start("w:pBdr");
    X.Empty("w:bottom");
    X.Attr("w:val", "single");
    X.Attr("w:sz", 4LL);
    X.Attr("w:space", 1LL);
    X.Attr("w:color", "auto");
    X.End();
    X.Start("w:tabs");
    X.Empty("w:tab");
    X.Attr("w:val", "right");
    // A right tab at the full text width makes the second text end at the right margin, whatever
    // its length.
    X.Attr("w:pos", Twips(DocxPageWidth - M.LeftMargin - M.RightMargin));
    X.End();
    TDocxFont small;
    small.Size = DocxHeaderSize;
    RunProperties(X, small);
    X.End();
    TextRun(X, H.Left, small);
    // Written even when the left text is empty, since it is the tab that carries the right text
    // over to its side.
    X.Start("w:r");
    RunProperties(X, small);
    X.Empty("w:tab");
    X.End();
    TextRun(X, H.Right, small);
    X.End();
    X.End();
    return X.Finish();
}

std::string CoreXml(const TDocxModel& M, const std::optional<QString>& WrittenTitle) {
    TXml X;
    X.Start("cp:coreProperties");
    X.Attr("xmlns:cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
    X.Attr("xmlns:dc", "http://purl.org/dc/elements/1.1/");
    X.Start("dc:title");
    // The blocks written out precede those in the model, so their title is the first one; the
    // model's body is searched when they had none. Without any Heading 1 the title stays empty.
    std::optional<QString> title = WrittenTitle;
    for (auto b = M.Body.begin(); !title && b != M.Body.end(); ++b) title = TitleOf(*b);
    X.Text(title.value_or(QString()));
    X.End();
    X.Start("dc:creator");
    X.Text(QStringLiteral("Lamvera"));
    X.End();
    X.End();
    return X.Finish();
}

void Relationship(TXml& X, const QString& Id, const QString& Type, const QString& Target) {
    X.Empty("Relationship");
    X.Attr("Id", Id);
    X.Attr("Type", Type);
    X.Attr("Target", Target);
}

std::string PackageRelsXml() {
    TXml X;
    X.Start("Relationships");
    X.Attr("xmlns", NsPkgRel);
    Relationship(X, QStringLiteral("rId1"), Q(RelBase) + QStringLiteral("officeDocument"),
                 QStringLiteral("word/document.xml"));
    // This type lies outside the RelBase address, so it is written in full.
    Relationship(X, QStringLiteral("rId2"),
                 QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties"),
                 QStringLiteral("docProps/core.xml"));
    X.End();
    return X.Finish();
}

// The relationships and content types both count with this, and DocxPackage adds footer1.xml under
// the same flag, so that none of them names a part that is not there.
int FooterCount(const TDocxModel& M) { return M.PageNumbers ? 1 : 0; }

std::string DocumentRelsXml(const TDocxModel& M) {
    TXml X;
    X.Start("Relationships");
    X.Attr("xmlns", NsPkgRel);
    Relationship(X, QStringLiteral("rIdStyles"), Q(RelBase) + QStringLiteral("styles"),
                 QStringLiteral("styles.xml"));
    // Headers keep the number of their section, gaps included: with headers for sections 1 and 3
    // there are header1.xml and header3.xml, matching the rIdHeader ids of WriteSection. Targets
    // are relative to the word folder.
    for (std::size_t i = 0; i < M.Headers.size(); ++i)
        if (M.Headers[i])
            Relationship(X, QStringLiteral("rIdHeader") + Num(i + 1), Q(RelBase) + QStringLiteral("header"),
                         QStringLiteral("header") + Num(i + 1) + QStringLiteral(".xml"));
    for (int i = 1; i <= FooterCount(M); ++i)
        Relationship(X, QStringLiteral("rIdFooter") + Num(i), Q(RelBase) + QStringLiteral("footer"),
                     QStringLiteral("footer") + Num(i) + QStringLiteral(".xml"));
    // Blocks already written out refer to pictures by these numbers too, so a picture they use
    // must keep its place in the model's Pictures.
    for (std::size_t i = 0; i < M.Pictures.size(); ++i)
        Relationship(X, QStringLiteral("rIdImage") + Num(i + 1), Q(RelBase) + QStringLiteral("image"),
                     QStringLiteral("media/image") + Num(i + 1) + QStringLiteral(".emf"));
    X.End();
    return X.Finish();
}

std::string ContentTypesXml(const TDocxModel& M) {
    TXml X;
    X.Start("Types");
    X.Attr("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
    auto def = [&](const char* ext, const char* type) {
        X.Empty("Default");
        X.Attr("Extension", ext);
        X.Attr("ContentType", type);
    };
    // An override names one part by its full path from the package root, with a leading slash, and
    // goes before the default for its extension. Without it a header would count as plain
    // application/xml.
    auto over = [&](const QString& part, const char* type) {
        X.Empty("Override");
        X.Attr("PartName", part);
        X.Attr("ContentType", type);
    };
    def("rels", "application/vnd.openxmlformats-package.relationships+xml");
    def("xml", "application/xml");
    def("emf", "image/x-emf");
    over(QStringLiteral("/word/document.xml"),
         "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    over(QStringLiteral("/word/styles.xml"),
         "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    for (std::size_t i = 0; i < M.Headers.size(); ++i)
        if (M.Headers[i])
            over(QStringLiteral("/word/header") + Num(i + 1) + QStringLiteral(".xml"),
                 "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
    for (int i = 1; i <= FooterCount(M); ++i)
        over(QStringLiteral("/word/footer") + Num(i) + QStringLiteral(".xml"),
             "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");
    over(QStringLiteral("/docProps/core.xml"), "application/vnd.openxmlformats-package.core-properties+xml");
    X.End();
    return X.Finish();
}

} // namespace

std::string DocxPackage(const TDocxModel& Model, const TDocxWrittenBody* Written) {
    std::vector<TPart> parts;
    const auto made = [&](std::string Name, std::string Data) {
        TPart p;
        p.Name = std::move(Name);
        p.Data = std::move(Data);
        parts.push_back(std::move(p));
    };
    made("[Content_Types].xml", ContentTypesXml(Model));
    made("_rels/.rels", PackageRelsXml());
    made("docProps/core.xml", CoreXml(Model, Written ? Written->Impl().Title : std::nullopt));
    // The part holds just a pointer to this object, so it has to stay alive until Zip returns.
    TDocumentXml document(Model, Written);
    TPart body;
    body.Name = "word/document.xml";
    body.Stream = &document;
    parts.push_back(std::move(body));
    made("word/styles.xml", StylesXml(Model));
    made("word/_rels/document.xml.rels", DocumentRelsXml(Model));
    for (std::size_t i = 0; i < Model.Headers.size(); ++i)
        if (Model.Headers[i])
            made("word/header" + std::to_string(i + 1) + ".xml", HeaderXml(Model, *Model.Headers[i]));
    if (Model.PageNumbers) made("word/footer1.xml", FooterXml(Model));
    for (std::size_t i = 0; i < Model.Pictures.size(); ++i) {
        TPart p;
        // The name must match the target written by DocumentRelsXml. The part carries the
        // picture's path and size rather than its bytes.
        p.Name = "word/media/image" + std::to_string(i + 1) + ".emf";
        p.File = Model.Pictures[i].File;
        p.FileBytes = Model.Pictures[i].Bytes;
        parts.push_back(std::move(p));
    }
    return Zip(parts);
}
