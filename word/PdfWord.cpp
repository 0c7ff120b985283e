// The Qt layout backend of the Word automation model: QTextDocument built
// through QTextCursor, printed page by page to QPdfWriter.
#include "word/PdfWord.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "calc/Error.h"
#include "canvas/FigureImage.h"
#include "canvas/QtFonts.h"
#include "canvas/QtPainterCanvas.h"
#include "draw/TimberDraw.h"
#include "tools/ProgramIo.h"
#include "word/DocxFontSetters.h"
#include "word/DocxModel.h"

namespace {

// Device resolution of the PDF; lengths in points become Resolution / 72 units.
constexpr int Resolution = 1200;
constexpr double MaxLength = 1584; // 22 inches, Word's largest page size and margin
constexpr double FooterDistance = 35.4; // from the page's bottom edge to the footer, points
constexpr double HeaderDistance = 35.4; // from the page's top edge to the header, points
constexpr double CellMargin = 5.4;      // left and right padding of a table cell, points
constexpr double BorderWidth = 0.5;     // table rules, points
constexpr const char* FigureTag = "lamvera-figure ";

// Lengths of the formats. Qt's layout scales the vertical margins of
// paragraphs, table borders and cell paddings from 96-dpi pixels to the
// device it lays out for (Px); indents are in the device's units (Dev).
double Px(double Points) { return Points * 96.0 / 72.0; }
double Dev(double Points) { return Points * Resolution / 72.0; }

void CheckLength(double Points, double Min, const char* What) {
    if (!std::isfinite(Points) || Points < Min || Points > MaxLength)
        throw EError(std::string("Neispravna vrijednost: ") + What + ".");
}

// What a built-in style gives where the export sets nothing (as in the .docx).
struct TStyleLook {
    const char16_t* Font;
    double Size;
    bool Bold, Italic;
    double Before, After; // points
};
constexpr std::array<TStyleLook, 4> StyleLooks = {{
    {u"Times New Roman", 12, false, false, 0, 0}, // Normal
    {u"Arial", 16, true, false, 12, 3},           // Heading 1
    {u"Arial", 14, true, true, 12, 3},            // Heading 2
    {u"Arial", 13, true, false, 12, 3},           // Heading 3
}};

std::size_t StyleIndex(int Style) { return Style <= -1 && Style >= -4 ? static_cast<std::size_t>(-Style - 1) : 0; }

// Word's font names as the fonts on this system that have their metrics.
QString FontFamily(const std::u16string& Name) {
    if (Name == u"Arial") return QStringLiteral("Liberation Sans");
    if (Name == u"Times New Roman") return QStringLiteral("Liberation Serif");
    if (Name == u"Courier New") return QStringLiteral("Liberation Mono");
    return QString::fromStdU16String(Name);
}

QColor WordColor(int Color) {
    if (Color < 0) return Qt::black;
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

// The paragraph's own settings ride on its block format as user properties;
// a missing property is the style's.
enum TParaProp {
    ppStyle = QTextFormat::UserProperty + 1,
    ppAlignment,
    ppLeftIndent,
    ppSpaceBefore,
    ppSpaceAfter,
    ppKeepWithNext, // noted for the page breaks after layout (KeepFiguresWithCaptions)
    ppBookmark,     // the name of the paragraph's bookmark (AddBookmark)
    ppSection,      // the number of the section the paragraph starts (InsertBreak)
    ppTabs,         // the tab stops as Word measures them: (points from the text's left edge, right-aligned)
};

// Figures: inline objects of this type whose number and size (points) ride on
// their character format.
constexpr int FigureObjectType = QTextFormat::UserObject + 1;
enum TFigureProp {
    fpNumber = QTextFormat::UserProperty + 10,
    fpSource,  // which of the figure sources it is drawn from
    fpPageRef, // on text: the bookmark whose page the text shows (a PAGEREF field's result)
    fpWidth,
    fpHeight,
};

} // namespace

// Draws a figure object with the figure code, in vectors on whatever painter
// prints the page.
class TFigureObject final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // The figures inserted from now on are drawn from Source; returns its number.
    int AddSource(const TFigureSource& Source) {
        Sources.push_back(&Source);
        return static_cast<int>(Sources.size()) - 1;
    }
    // The source of the figures inserted now; nullptr before the first.
    const TFigureSource* LastSource() const { return Sources.empty() ? nullptr : Sources.back(); }
    int LastSourceNumber() const { return static_cast<int>(Sources.size()) - 1; }

    QSizeF intrinsicSize(QTextDocument* Doc, int, const QTextFormat& Format) override {
        const QPaintDevice* device = Doc->documentLayout()->paintDevice();
        const double k = (device ? device->logicalDpiX() : 72) / 72.0;
        return QSizeF(Format.doubleProperty(fpWidth) * k, Format.doubleProperty(fpHeight) * k);
    }

    void drawObject(QPainter* Painter, const QRectF& Rect, QTextDocument*, int,
                    const QTextFormat& Format) override {
        const int figure = Format.intProperty(fpNumber);
        const int source = Format.intProperty(fpSource);
        if (source < 0 || source >= static_cast<int>(Sources.size())) return;
        const TFigureSource& from = *Sources[static_cast<std::size_t>(source)];
        if (!from.HasFigure(figure)) return;
        Painter->save();
        Painter->translate(Rect.topLeft());
        Painter->scale(Rect.width() / FigureWidth, Rect.height() / FigureHeight);
        Painter->setClipRect(QRectF(0, 0, FigureWidth, FigureHeight), Qt::IntersectClip);
        {
            TQtPainterCanvas canvas(*Painter);
            from.Draw(canvas, FigureWidth, FigureHeight, figure);
        }
        Painter->restore();
    }

private:
    std::vector<const TFigureSource*> Sources;
};

// What the document is laid out for: an A4 page at the PDF's resolution,
// with the metrics of the PDF writer, so the layout made at the end of the
// building is printed as it is.
class TLayoutDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric Metric) const override {
        switch (Metric) {
        case PdmWidth: return static_cast<int>(DocxPageWidth * Resolution / 72);
        case PdmHeight: return static_cast<int>(DocxPageHeight * Resolution / 72);
        case PdmWidthMM: return static_cast<int>(DocxPageWidth * 25.4 / 72);
        case PdmHeightMM: return static_cast<int>(DocxPageHeight * 25.4 / 72);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return Resolution;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return QPaintDevice::metric(Metric);
        }
    }
};

// ---------------------------------------------------------------------------
// Document and selection state

struct TPdfWord::TState {
    TState() : Cursor(&Doc) {
        Doc.setUseDesignMetrics(true);
        Doc.setDocumentMargin(0);
        Doc.setUndoRedoEnabled(false);
        Doc.documentLayout()->setPaintDevice(&Device);
        Doc.documentLayout()->registerHandler(FigureObjectType, &Figures);
        Doc.setDefaultFont(CharFormat({}, WordStyleNormal).font());
        // The whole building is one edit: the layout follows once, at its end,
        // where laying out after every edit would take a hundred times longer.
        Cursor.beginEditBlock();
        ApplyPara();
        UpdatePageSize();
    }

    // The text area of the page in the layout's units; set while the
    // document is still empty, as the page setup comes first.
    void UpdatePageSize() {
        const double k = Resolution / 72.0;
        Doc.setPageSize(QSizeF((DocxPageWidth - LeftMargin - RightMargin) * k,
                               (DocxPageHeight - TopMargin - BottomMargin) * k));
    }
    // The height of the page's text area in the layout's units, as the page breaks measure it.
    double TextHeight() const {
        const double k = Resolution / 72.0;
        return DocxPageHeight * k - (TopMargin + BottomMargin) * k;
    }

    TLayoutDevice Device;
    QTextDocument Doc;
    QTextCursor Cursor;
    TFigureObject Figures;
    TDocxFont Pending; // font of the text typed next
    QString PageRef;   // inside a PAGEREF field: its bookmark
    std::array<TDocxFont, 4> StyleFonts;
    bool CellSelected = false;
    bool Editing = true; // the edit that holds back the layout is open
    bool LaidOut = false; // the document is finished: its pages are broken (TPdfWord::LayOut)
    std::map<QString, int> BookmarkPages; // once laid out: the page (from 1) of each bookmark
    // Where the content not yet laid out begins: the paragraphs from this
    // position and the tables from this index (SettleFinishedPart).
    int NewFrom = 0;
    std::size_t NewTables = 0;
    unsigned Version = 0; // raised by every change of the document's structure
    // Each table (by id - 1). The table gives its cells' content itself: a
    // cursor kept for each cell would be moved by Qt on every edit of the
    // document, and the set of cursors it walks through for that keeps the
    // size of the largest table's.
    struct TTable {
        QTextTable* Table = nullptr;
        std::vector<char> KeepRows; // each row kept on the page of the next (the last: of the paragraph after)
    };
    std::vector<TTable> Tables;
    double TopMargin = 70.85, BottomMargin = 70.85, LeftMargin = 70.85, RightMargin = 70.85;
    bool PageNumbers = false;
    int PageNumberAlignment = 1;
    bool PageNumbersOnFirstPage = true;
    bool PageOfPages = false; // the footer reads PageBefore, the page, PageBetween, the pages
    QString PageBefore, PageBetween;
    int Sections = 1;
    struct THeader {
        QString Left, Right;
    };
    std::vector<std::optional<THeader>> Headers; // by section - 1; unset: the one before's
    QTextCharFormat Mark; // the font the empty paragraph's mark takes (MarkFont)
    bool MarkPending = false;
    struct TCachedFormat {
        TDocxFont Font;
        std::size_t Style;
        QTextCharFormat Format;
    };
    mutable std::vector<TCachedFormat> Formats;

    // The character format of Font under the style of the current paragraph.
    // A report uses a few dozen distinct fonts for thousands of runs: each
    // format is built once, and runs that share one share its hash too.
    QTextCharFormat CharFormat(const TDocxFont& F, int Style) const {
        const std::size_t s = StyleIndex(Style);
        for (const TCachedFormat& c : Formats)
            if (c.Style == s && SameFont(c.Font, F)) return c.Format;
        if (Formats.size() >= 256) Formats.clear();
        Formats.push_back({F, s, BuildCharFormat(F, s)});
        return Formats.back().Format;
    }
    QTextCharFormat BuildCharFormat(const TDocxFont& F, std::size_t s) const {
        const TStyleLook& look = StyleLooks[s];
        const TDocxFont& sf = StyleFonts[s];
        QTextCharFormat f;
        f.setFontFamilies({FontFamily(F.Name.value_or(sf.Name.value_or(look.Font)))});
        f.setFontPointSize(F.Size.value_or(sf.Size.value_or(look.Size)));
        f.setFontWeight(F.Bold.value_or(sf.Bold.value_or(look.Bold)) ? QFont::Bold : QFont::Normal);
        f.setFontItalic(F.Italic.value_or(sf.Italic.value_or(look.Italic)));
        f.setFontKerning(false);
        f.setFontHintingPreference(QFont::PreferNoHinting);
        if (F.Subscript.value_or(false)) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        else if (F.Superscript.value_or(false)) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        f.setForeground(WordColor(F.Color.value_or(sf.Color.value_or(WordColorAutomatic))));
        return f;
    }
    static bool SameFont(const TDocxFont& A, const TDocxFont& B) {
        return A.Name == B.Name && A.Size == B.Size && A.Bold == B.Bold && A.Italic == B.Italic &&
               A.Subscript == B.Subscript && A.Superscript == B.Superscript && A.Color == B.Color;
    }
    // A style's font changed: the formats built under it are stale.
    void StyleFontChanged() { Formats.clear(); }
    int Style() const {
        const QTextBlockFormat b = Cursor.blockFormat();
        return b.hasProperty(ppStyle) ? b.intProperty(ppStyle) : WordStyleNormal;
    }
    QTextCharFormat PendingFormat() const {
        QTextCharFormat f = CharFormat(Pending, Style());
        if (!PageRef.isEmpty()) f.setProperty(fpPageRef, PageRef);
        return f;
    }

    // The block format of the current paragraph from its own settings (in B)
    // and its style.
    void ApplyPara() { ApplyPara(Cursor.blockFormat()); }
    void ApplyPara(QTextBlockFormat b) {
        const int style = b.hasProperty(ppStyle) ? b.intProperty(ppStyle) : WordStyleNormal;
        const TStyleLook& look = StyleLooks[StyleIndex(style)];
        auto value = [&](int Prop, double Default) {
            return b.hasProperty(Prop) ? b.doubleProperty(Prop) : Default;
        };
        const int align = b.hasProperty(ppAlignment) ? b.intProperty(ppAlignment) : WordAlignLeft;
        b.setAlignment(align == WordAlignCenter ? Qt::AlignHCenter
                       : align == 2           ? Qt::AlignRight
                       : align == 3           ? Qt::AlignJustify
                                              : Qt::AlignLeft);
        const double indent = value(ppLeftIndent, 0);
        b.setLeftMargin(Dev(indent));
        // Word measures a tab stop from the text's left edge, Qt from the
        // paragraph's indent.
        if (b.hasProperty(ppTabs)) {
            QList<QTextOption::Tab> tabs;
            for (const QVariant& t : b.property(ppTabs).toList()) {
                const QPointF tab = t.toPointF();
                tabs.append(QTextOption::Tab(Px(std::max(tab.x() - indent, 0.0)),
                                             tab.y() != 0 ? QTextOption::RightTab : QTextOption::LeftTab));
            }
            b.setTabPositions(tabs);
        }
        b.setTopMargin(Px(value(ppSpaceBefore, look.Before)));
        b.setBottomMargin(Px(value(ppSpaceAfter, look.After)));
        b.setHeadingLevel(style < WordStyleNormal ? -style - 1 : 0);
        Cursor.setBlockFormat(b);
        MarkFont();
    }
    void SetPara(int Prop, const QVariant& Value) {
        QTextBlockFormat b = Cursor.blockFormat();
        b.setProperty(Prop, Value);
        ApplyPara(b);
    }
    // An empty paragraph's mark takes the selection's font (its height
    // follows it). Merged: a table cell's own format rides on the same mark.
    // The fonts set one after another on the same empty paragraph are merged
    // here first and reach the document in one edit, at FlushMark, before
    // anything else changes the document or moves the insertion point.
    void MarkFont() {
        if (Cursor.block().length() > 1) return;
        if (MarkPending) Mark.merge(PendingFormat());
        else Mark = PendingFormat();
        MarkPending = true;
    }
    void FlushMark() {
        if (!MarkPending) return;
        MarkPending = false;
        Cursor.mergeBlockCharFormat(Mark);
    }

    void ReplaceSelection() {
        FlushMark();
        if (Cursor.hasSelection()) {
            Cursor.removeSelectedText();
            ++Version;
        }
        CellSelected = false;
    }
    void Insert(const QString& Text, const QTextCharFormat& Format) {
        ReplaceSelection();
        Cursor.insertText(Text, Format);
        ++Version;
    }
};

namespace {

using TState = TPdfWord::TState;

void SettleFinishedPart(TState& S);

class TPdfFont final : public TDocxFontSetters {
public:
    // A style's font (Target) or, with Target null, the selection's.
    TPdfFont(TState& S, TDocxFont* Target) : S(S), Target(Target) {}

private:
    void Change(const std::function<void(TDocxFont&)>& Apply) override {
        Apply(Target ? *Target : S.Pending);
        if (Target) S.StyleFontChanged();
        else S.MarkFont();
    }
    TState& S;
    TDocxFont* Target;
};

class TPdfParagraphFormat final : public TWordParagraphFormat {
public:
    explicit TPdfParagraphFormat(TState& S) : S(S) {}
    void SetAlignment(int Alignment) override {
        if (Alignment < 0 || Alignment > 3) throw EError("Neispravno poravnanje odlomka.");
        S.SetPara(ppAlignment, Alignment);
    }
    void SetLeftIndent(double Points) override {
        CheckLength(Points, -MaxLength, "uvlaka");
        S.SetPara(ppLeftIndent, Points);
    }
    void SetSpaceBefore(double Points) override {
        CheckLength(Points, 0, "razmak ispred");
        S.SetPara(ppSpaceBefore, Points);
    }
    void SetSpaceAfter(double Points) override {
        CheckLength(Points, 0, "razmak iza");
        S.SetPara(ppSpaceAfter, Points);
    }
    void SetKeepWithNext(bool Keep) override { S.SetPara(ppKeepWithNext, Keep); }
    void SetPageBreakBefore(bool Break) override {
        QTextBlockFormat b = S.Cursor.blockFormat();
        b.setPageBreakPolicy(Break ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
        S.ApplyPara(b);
        if (Break) SettleFinishedPart(S);
    }
    void AddTabStop(double Points, int Alignment, int Leader) override {
        CheckLength(Points, 0, "položaj tabulatora");
        if ((Alignment != WordAlignTabLeft && Alignment != WordAlignTabRight) ||
            (Leader != WordTabLeaderSpaces && Leader != WordTabLeaderDots))
            throw EError("Neispravan tabulator.");
        // Qt draws no leaders: the space before the tab stays blank.
        QVariantList tabs = S.Cursor.blockFormat().property(ppTabs).toList();
        tabs.append(QPointF(Points, Alignment == WordAlignTabRight ? 1 : 0));
        S.SetPara(ppTabs, tabs);
    }

private:
    TState& S;
};

// A place (the selection as it was) or a table cell's content.
class TPdfRange final : public TWordRange {
public:
    TPdfRange(TState& S, int Anchor, int Position, int TableId, int Row, int Column)
        : S(S), Anchor(Anchor), Position(Position), TableId(TableId), Row(Row), Column(Column),
          Version(S.Version) {}
    void Select() override {
        S.FlushMark();
        if (TableId != 0) {
            const TState::TTable& t = S.Tables[static_cast<std::size_t>(TableId - 1)];
            const QTextTableCell cell = t.Table->cellAt(Row, Column);
            S.Cursor.setPosition(cell.firstPosition());
            S.Cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
            S.CellSelected = true;
            return;
        }
        CheckCurrent();
        S.Cursor.setPosition(Anchor);
        S.Cursor.setPosition(Position, QTextCursor::KeepAnchor);
        S.CellSelected = false;
    }
    void CheckCurrent() const {
        if (Version != S.Version) throw EError("Raspon više ne vrijedi: dokument se promijenio.");
    }
    TState& S;
    int Anchor, Position;
    int TableId; // non-zero: the content of cell (Row, Column) of this table, 0-based
    int Row, Column;
    unsigned Version;
};

class TPdfTable final : public TWordTable {
public:
    TPdfTable(TState& S, int Id) : S(S), Id(Id) {}
    void SetBordersEnable(bool Enable) override {
        S.FlushMark();
        QTextTable* t = Table();
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c) {
                QTextTableCell cell = t->cellAt(r, c);
                QTextTableCellFormat f = cell.format().toTableCellFormat();
                f.setBorder(Enable ? Px(BorderWidth) : 0);
                cell.setFormat(f);
            }
    }
    std::unique_ptr<TWordRange> CellRange(int Row, int Column) override {
        QTextTable* t = Table();
        if (Row < 1 || Row > t->rows() || Column < 1 || Column > t->columns())
            throw EError("Ćelija tablice ne postoji.");
        return std::make_unique<TPdfRange>(S, 0, 0, Id, Row - 1, Column - 1);
    }
    void SetRowShading(int Row, int Color) override {
        S.FlushMark();
        QTextTable* t = Table();
        CheckRow(Row);
        for (int c = 0; c < t->columns(); ++c) {
            QTextTableCell cell = t->cellAt(Row - 1, c);
            QTextCharFormat f = cell.format();
            if (Color < 0) f.clearBackground();
            else f.setBackground(WordColor(Color));
            cell.setFormat(f);
        }
    }
    void SetRowHeadingFormat(int Row, bool Heading) override {
        CheckRow(Row);
        // Qt repeats the first rows of a table on each page; only the first row is ever one here.
        if (Row != 1) return;
        S.FlushMark();
        QTextTableFormat f = Table()->format();
        f.setHeaderRowCount(Heading ? 1 : 0);
        Table()->setFormat(f);
    }
    void AutoFitBehavior(int Behavior) override {
        if (Behavior < 0 || Behavior > 2) throw EError("Neispravan način prilagodbe tablice.");
        // Columns without a set width are fitted to their contents by the layout.
    }
    // Lines that do not break make the layout give the column its widest
    // line; the other columns share the rest, each as wide as its longest word at least.
    void SetColumnWordWrap(int Column, bool Wrap) override {
        QTextTable* t = Table();
        if (Column < 1 || Column > t->columns()) throw EError("Stupac tablice ne postoji.");
        S.FlushMark();
        for (int r = 0; r < t->rows(); ++r) {
            const QTextTableCell cell = t->cellAt(r, Column - 1);
            for (QTextBlock b = cell.firstCursorPosition().block();
                 b.isValid() && b.position() <= cell.lastPosition(); b = b.next()) {
                QTextBlockFormat f = b.blockFormat();
                if (f.nonBreakableLines() == !Wrap) continue;
                f.setNonBreakableLines(!Wrap);
                QTextCursor(b).setBlockFormat(f);
            }
        }
    }
    // Not carried over: Qt's layout moves a row of one line whole to the next
    // page, but splits a row of several lines between them (a short table is
    // kept whole by its rows' KeepWithNext; a longer one may split such a row).
    void SetAllowBreakAcrossPages(bool) override {}
    void SetRowKeepWithNext(int Row, bool Keep) override {
        CheckRow(Row);
        S.Tables[static_cast<std::size_t>(Id - 1)].KeepRows[static_cast<std::size_t>(Row - 1)] = Keep;
    }

private:
    QTextTable* Table() { return S.Tables[static_cast<std::size_t>(Id - 1)].Table; }
    void CheckRow(int Row) {
        if (Row < 1 || Row > Table()->rows()) throw EError("Redak tablice ne postoji.");
    }
    TState& S;
    int Id;
};

class TPdfShape final : public TWordInlineShape {
public:
    TPdfShape(TState& S, int Position, double Width, double Height)
        : S(S), Position(Position), Width(Width), Height(Height) {}
    void SetLockAspectRatio(int Value) override {
        if (Value != WordTrue && Value != 0 && Value != 1)
            throw EError("Neispravna vrijednost zaključavanja omjera.");
        Lock = Value != 0;
    }
    void SetWidth(double Points) override {
        CheckLength(Points, 0, "širina slike");
        if (Points == 0) throw EError("Neispravna vrijednost: širina slike.");
        if (Lock) Height *= Points / Width;
        Width = Points;
        S.FlushMark();
        QTextCursor c(&S.Doc);
        c.setPosition(Position);
        c.setPosition(Position + 1, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setProperty(fpWidth, Width);
        f.setProperty(fpHeight, Height);
        c.mergeCharFormat(f);
    }

private:
    TState& S;
    int Position;
    double Width, Height;
    bool Lock = false;
};

class TPdfPageSetup final : public TWordPageSetup {
public:
    explicit TPdfPageSetup(TState& S) : S(S) {}
    void SetTopMargin(double P) override { Set(S.TopMargin, P, DocxPageHeight); }
    void SetBottomMargin(double P) override { Set(S.BottomMargin, P, DocxPageHeight); }
    void SetLeftMargin(double P) override { Set(S.LeftMargin, P, DocxPageWidth); }
    void SetRightMargin(double P) override { Set(S.RightMargin, P, DocxPageWidth); }

private:
    void Set(double& Margin, double P, double Page) {
        if (!std::isfinite(P) || P < 0 || P > Page / 2) throw EError("Neispravna margina stranice.");
        Margin = P;
        S.UpdatePageSize();
    }
    TState& S;
};

// The figure number in a file of WriteFigureReference, one that Source has.
int ReadFigureReference(const std::string& FileName, const TFigureSource* Source) {
    std::ifstream in(Utf8Path(FileName), std::ios::binary);
    if (!in) throw EError("Nije moguće pročitati sliku: " + FileName);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string tag = FigureTag;
    int n = -1;
    if (data.compare(0, tag.size(), tag) != 0 || !ReadFigureNumber(data.substr(tag.size()), n) || !Source ||
        !Source->HasFigure(n))
        throw EError("Slika nije slika izvještaja: " + FileName);
    return n;
}

// Qt's line breaking, for a word longer than a line, looks through the whole
// rest of the word on every line before it breaks the word anywhere: a word
// of a million characters would take hours. A run of more characters than
// any real word or number without a place to break gets one (a zero-width
// space, which the report's fonts have) after every LongRun characters, so
// the layout never looks further than that. Ordinary text is left as it is.
constexpr qsizetype LongRun = 1000;

bool BreaksLine(QChar C) {
    return C.isSpace() && C != QChar::Nbsp && C.unicode() != 0x2007 && C.unicode() != 0x202F;
}

void BreakLongRuns(QString& Text) {
    QString out;
    qsizetype run = 0, copied = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (BreaksLine(c) || c.unicode() == 0x200B) {
            run = 0;
            continue;
        }
        // Never between the halves of a surrogate pair or before a combining mark.
        if (run >= LongRun && !c.isLowSurrogate() && !c.isMark()) {
            out.append(QStringView(Text).sliced(copied, i - copied));
            out.append(QChar(0x200B));
            copied = i;
            run = 0;
        }
        ++run;
    }
    if (copied == 0) return;
    out.append(QStringView(Text).sliced(copied));
    Text = std::move(out);
}

class TPdfSelection final : public TWordSelection {
public:
    explicit TPdfSelection(TState& S) : S(S), FontImpl(S, nullptr), Format(S) {}

    void SetStyle(int Style) override {
        if (Style > -1 || Style < -4) throw EError("Nepoznat stil odlomka.");
        QTextBlockFormat b;
        b.setProperty(ppStyle, Style);
        S.Pending = {};
        S.ApplyPara(b);
    }
    TWordFont& Font() override { return FontImpl; }
    TWordParagraphFormat& ParagraphFormat() override { return Format; }

    void TypeText(const std::u16string& Text) override {
        if (Text.empty()) return;
        QString s = QString::fromStdU16String(Text);
        s.replace(QLatin1Char('\n'), QChar::LineSeparator);
        s.remove(QLatin1Char('\r'));
        BreakLongRuns(s);
        // A word joiner (U+2060) is in none of the report's fonts: left to
        // font merging it would come from a fallback font whose taller
        // ascent raises its line. In the run's own font it is shaped as
        // nothing, and still joins the characters on both sides.
        const QChar joiner(0x2060);
        qsizetype at = s.indexOf(joiner);
        if (at < 0) {
            S.Insert(s, S.PendingFormat());
            return;
        }
        QTextCharFormat unmerged = S.PendingFormat();
        unmerged.setFontStyleStrategy(QFont::NoFontMerging);
        qsizetype from = 0;
        for (; at >= 0; from = at + 1, at = s.indexOf(joiner, from)) {
            if (at > from) S.Insert(s.mid(from, at - from), S.PendingFormat());
            S.Insert(QString(joiner), unmerged);
        }
        if (from < s.size()) S.Insert(s.mid(from), S.PendingFormat());
    }

    void TypeParagraph() override {
        S.ReplaceSelection();
        // The new paragraph takes the format but not the page break or the bookmark.
        QTextBlockFormat next = S.Cursor.blockFormat();
        next.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        next.clearProperty(ppBookmark);
        next.clearProperty(ppSection);
        S.Cursor.insertBlock(next, S.PendingFormat());
        ++S.Version;
    }

    void EndKey(int Unit) override {
        CheckUnit(Unit);
        S.FlushMark();
        S.Cursor.movePosition(QTextCursor::End);
        S.CellSelected = false;
    }
    void HomeKey(int Unit) override {
        CheckUnit(Unit);
        S.FlushMark();
        S.Cursor.movePosition(QTextCursor::Start);
        S.CellSelected = false;
    }

    std::unique_ptr<TWordRange> Range() override {
        return std::make_unique<TPdfRange>(S, S.Cursor.anchor(), S.Cursor.position(), 0, 0, 0);
    }
    void Collapse(int Direction) override {
        if (Direction != WordCollapseStart && Direction != WordCollapseEnd)
            throw EError("Neispravan smjer sažimanja odabira.");
        S.FlushMark();
        S.Cursor.setPosition(Direction == WordCollapseStart ? S.Cursor.selectionStart()
                                                            : S.Cursor.selectionEnd());
        S.CellSelected = false;
    }

    std::unique_ptr<TWordInlineShape> AddPicture(const std::string& FileName, bool LinkToFile,
                                                 bool SaveWithDocument) override {
        if (LinkToFile || !SaveWithDocument) throw EError("Povezane slike nisu podržane.");
        const int figure = ReadFigureReference(FileName, S.Figures.LastSource());
        // At first the figure's own size, 800 × 330 pixels at 96 dpi.
        const double width = FigureWidth * 0.75, height = FigureHeight * 0.75;
        QTextCharFormat f = S.PendingFormat();
        f.setObjectType(FigureObjectType);
        f.setProperty(fpNumber, figure);
        f.setProperty(fpSource, S.Figures.LastSourceNumber());
        f.setProperty(fpWidth, width);
        f.setProperty(fpHeight, height);
        S.ReplaceSelection();
        const int at = S.Cursor.position();
        S.Insert(QString(QChar::ObjectReplacementCharacter), f);
        return std::make_unique<TPdfShape>(S, at, width, height);
    }

    void StartField(const std::u16string& Code) override {
        // Only a PAGEREF shows something of its own here: its bookmark's page.
        const QStringList words = QString::fromStdU16String(Code).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() >= 2 && words[0] == QLatin1String("PAGEREF")) {
            S.PageRef = words[1];
            PageRefStart = S.Cursor.position();
        }
    }
    void EndField() override {
        // An empty result still gets a place for the page number.
        if (!S.PageRef.isEmpty() && S.Cursor.position() == PageRefStart)
            S.Insert(QStringLiteral("0"), S.PendingFormat());
        S.PageRef.clear();
    }
    void AddBookmark(const std::string& Name) override {
        S.SetPara(ppBookmark, QString::fromStdString(Name));
    }
    // The paragraph starts the next section on a new page; the sections end
    // nowhere else, so no paragraph is added.
    void InsertBreak(int Type) override {
        if (Type != WordSectionBreakNextPage) throw EError("Nepodržana vrsta prijeloma.");
        if (S.Cursor.currentTable() || S.Cursor.block().length() > 1)
            throw EError("Prijelom odjeljka mora biti na praznom odlomku izvan tablice.");
        S.SetPara(ppSection, ++S.Sections);
        Format.SetPageBreakBefore(true);
    }

private:
    static void CheckUnit(int Unit) {
        if (Unit != WordStory) throw EError("Nepodržana jedinica pomaka odabira.");
    }
    TState& S;
    TPdfFont FontImpl;
    TPdfParagraphFormat Format;
    int PageRefStart = -1; // where the result of the open PAGEREF field starts
};

class TPdfDocument final : public TWordDocument {
public:
    explicit TPdfDocument(TState& S)
        : S(S), Setup(S),
          StyleFonts{TPdfFont(S, &S.StyleFonts[0]), TPdfFont(S, &S.StyleFonts[1]),
                     TPdfFont(S, &S.StyleFonts[2]), TPdfFont(S, &S.StyleFonts[3])} {}

    TWordPageSetup& PageSetup() override { return Setup; }
    TWordFont& StyleFont(int Style) override {
        if (Style > -1 || Style < -4) throw EError("Nepoznat stil.");
        return StyleFonts[StyleIndex(Style)];
    }
    void AddPageNumbers(int Section, int Footer, int Alignment, bool FirstPage) override {
        if (Section != 1 || Footer != 1) throw EError("Podnožje ne postoji.");
        if (Alignment < 0 || Alignment > 2) throw EError("Neispravno poravnanje broja stranice.");
        S.PageNumbers = true;
        S.PageNumberAlignment = Alignment;
        S.PageNumbersOnFirstPage = FirstPage;
    }
    void SetPageNumberText(const std::u16string& Before, const std::u16string& Between) override {
        if (!S.PageNumbers) throw EError("Podnožje nema broja stranice.");
        S.PageOfPages = true;
        S.PageBefore = QString::fromStdU16String(Before);
        S.PageBetween = QString::fromStdU16String(Between);
    }
    void SetHeaderText(int Section, const std::u16string& Left, const std::u16string& Right) override {
        if (Section < 1 || Section > S.Sections) throw EError("Odjeljak ne postoji.");
        if (S.Headers.size() < static_cast<std::size_t>(Section))
            S.Headers.resize(static_cast<std::size_t>(Section));
        S.Headers[static_cast<std::size_t>(Section - 1)] =
            TState::THeader{QString::fromStdU16String(Left), QString::fromStdU16String(Right)};
    }

    std::unique_ptr<TWordTable> AddTable(const TWordRange& Range, int Rows, int Columns) override {
        const auto* r = dynamic_cast<const TPdfRange*>(&Range);
        if (!r || &r->S != &S) throw EError("Raspon nije iz ovog dokumenta.");
        if (r->TableId != 0) throw EError("Tablica unutar tablice nije podržana.");
        r->CheckCurrent();
        if (Rows < 1 || Rows > 32767 || Columns < 1 || Columns > 63)
            throw EError("Neispravna veličina tablice.");
        S.FlushMark();
        S.Cursor.setPosition(r->Position);
        if (S.Cursor.currentTable()) throw EError("Tablica unutar tablice nije podržana.");

        // Cells start as the paragraph the table is added at.
        const QTextBlockFormat at = S.Cursor.blockFormat();
        const QTextCharFormat mark = S.PendingFormat();
        // Text before the insertion point stays in a paragraph of its own
        // before the table; the paragraph itself follows the table.
        if (S.Cursor.positionInBlock() > 0) S.Cursor.insertBlock(at, mark);

        // Rules are drawn by the cells, each with its own border (Qt draws a
        // table's own border thicker at the outside); the cells are padded
        // at the sides as Word pads them. What all cells share is set on the
        // table (padding, the rules' brush): Qt's layout copies a cell's own
        // format, all its properties, every time it reads it.
        QTextTableFormat f;
        f.setCellSpacing(0);
        f.setCellPadding(Px(CellMargin));
        f.setBorder(0);
        f.setBorderBrush(Qt::black);
        f.setBorderCollapse(true);
        f.setMargin(0);
        f.setAlignment(Qt::AlignLeft);
        QTextTable* table = S.Cursor.insertTable(Rows, Columns, f);
        for (int row = 0; row < Rows; ++row)
            for (int col = 0; col < Columns; ++col) {
                QTextTableCell cell = table->cellAt(row, col);
                // The cell's format rides on its first paragraph mark: that
                // mark's font first, then the cell's own settings.
                QTextCursor c = cell.firstCursorPosition();
                c.setBlockFormat(at);
                c.mergeBlockCharFormat(mark);
                QTextTableCellFormat cf = cell.format().toTableCellFormat();
                cf.setTopPadding(0);
                // Word keeps the paragraph's space after inside the cell; Qt
                // drops the last paragraph's, so the cell pads by as much.
                cf.setBottomPadding(at.bottomMargin());
                cf.setBorder(0);
                cf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cell.setFormat(cf);
            }
        TState::TTable added;
        added.Table = table;
        added.KeepRows.assign(static_cast<std::size_t>(Rows), 0);
        S.Tables.push_back(std::move(added));
        ++S.Version;
        S.Cursor = table->cellAt(0, 0).firstCursorPosition();
        S.CellSelected = false;
        return std::make_unique<TPdfTable>(S, static_cast<int>(S.Tables.size()));
    }

private:
    TState& S;
    TPdfPageSetup Setup;
    std::array<TPdfFont, 4> StyleFonts;
};

} // namespace

void WriteFigureReference(int Figure, const TFigureSource&, const std::string& FileName) {
    std::ofstream out(Utf8Path(FileName), std::ios::binary | std::ios::trunc);
    out << FigureTag << std::to_string(Figure);
    out.close();
    if (!out) throw EError("Nije moguće zapisati sliku: " + FileName);
}

// ---------------------------------------------------------------------------
// Application

struct TPdfWord::TObjects {
    explicit TObjects(TState& S) : Document(S), Selection(S) {}
    TPdfDocument Document;
    TPdfSelection Selection;
};

TPdfWord::TPdfWord(TShowHandler OnShow) : State(std::make_unique<TState>()), OnShow(std::move(OnShow)) {}

TPdfWord::TPdfWord(const TFigureSource& Source, TShowHandler OnShow) : TPdfWord(std::move(OnShow)) {
    AddFigureSource(Source);
}

TPdfWord::~TPdfWord() = default;

void TPdfWord::AddFigureSource(const TFigureSource& Source) {
    State->Figures.AddSource(Source);
}

void TPdfWord::SetScreenUpdating(bool) {}

void TPdfWord::SetVisible(bool Visible) {
    if (Visible && OnShow) OnShow(*this);
}

TWordDocument& TPdfWord::AddDocument() {
    if (Objects) throw EError("Dokument je već otvoren.");
    Objects = std::make_unique<TObjects>(*State);
    return Objects->Document;
}

TWordSelection& TPdfWord::Selection() {
    if (!Objects) throw EError("Nema otvorenog dokumenta.");
    return Objects->Selection;
}

std::string TPdfWord::PlainText() const {
    State->FlushMark();
    return State->Doc.toPlainText().toStdString();
}

namespace {
// Readies the finished document for its one layout. Each paragraph keeps its
// shaped text after the layout, so printing the pages (and laying out again
// after a page break below) does not shape it anew. Tables are made cheaper
// to lay out and draw, the same on the page:
// - A cell's format is also the character format of the mark before its
//   first paragraph, which holds the font that paragraph had while it was
//   empty; the table layout copies cell formats many thousand times, so where
//   the paragraph has text (the font of the mark is then not used) the font
//   leaves the cell format.
// - Qt resolves collapsed borders by comparing each cell edge with its
//   neighbours', which costs more than all the rest of the table. A table
//   whose heading row is repeated on each page draws its rules uncollapsed
//   instead, each rule once: every cell its left and bottom edge, the
//   heading row its top edge and the last column its right edge. Qt draws an
//   uncollapsed border outside the cell and leaves no room for it above a
//   heading row repeated at the top of a page, so a table that runs over a
//   page is made collapsed again after the layout (CollapseLongTables).
//   Without a heading row a table stays collapsed.
// - The layout also reads a cell's format many times, at a cost that grows
//   with its properties: an edge of no width leaves its width and style
//   out (the table's border, 0, is then the cell's).
// Only the paragraphs from position From and the tables from index FromTable
// are readied: those before were laid out already.
void DropDefaultEdges(QTextTableCellFormat& F) {
    static constexpr int Edges[][2] = {
        {QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle},
        {QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle},
        {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle},
        {QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle},
    };
    for (const auto& edge : Edges)
        if (F.hasProperty(edge[0]) && F.doubleProperty(edge[0]) == 0)
            for (int p : edge) F.clearProperty(p);
}

void PrepareLayout(QTextDocument& Doc, const std::vector<TState::TTable>& Tables, int From,
                   std::size_t FromTable) {
    for (QTextBlock b = Doc.findBlock(From); b.isValid(); b = b.next()) b.layout()->setCacheEnabled(true);
    static constexpr int FontProperties[] = {
        QTextFormat::FontFamilies,    QTextFormat::FontPointSize,         QTextFormat::FontWeight,
        QTextFormat::FontItalic,      QTextFormat::FontKerning,           QTextFormat::FontHintingPreference,
        QTextFormat::ForegroundBrush, QTextFormat::TextVerticalAlignment,
    };
    for (std::size_t i = FromTable; i < Tables.size(); ++i) {
        const TState::TTable& t = Tables[i];
        QTextTableFormat tf = t.Table->format();
        const bool separate = tf.headerRowCount() == 1;
        if (separate) {
            tf.setBorderCollapse(false);
            t.Table->setFormat(tf);
        }
        const int rows = t.Table->rows(), columns = t.Table->columns();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                QTextTableCell cell = t.Table->cellAt(r, c);
                QTextTableCellFormat f = cell.format().toTableCellFormat();
                if (cell.firstCursorPosition().block().length() > 1)
                    for (int p : FontProperties) f.clearProperty(p);
                if (separate) {
                    if (r > 0) f.setTopBorder(0);
                    if (c + 1 < columns) f.setRightBorder(0);
                }
                DropDefaultEdges(f);
                cell.setFormat(f);
            }
    }
}

// The tables laid out with uncollapsed borders (PrepareLayout) that run over a
// page collapse them again, all in one edit: one more layout.
bool CollapseLongTables(QTextDocument& Doc, const std::vector<TState::TTable>& Tables,
                        double PageHeight, std::size_t FromTable = 0) {
    QAbstractTextDocumentLayout* layout = Doc.documentLayout();
    const auto page = [&](double Y) { return static_cast<long long>(std::floor(Y / PageHeight)); };
    QTextCursor edit(&Doc);
    bool editing = false;
    for (std::size_t i = FromTable; i < Tables.size(); ++i) {
        const TState::TTable& t = Tables[i];
        QTextTableFormat f = t.Table->format();
        if (f.borderCollapse()) continue;
        const QRectF r = layout->frameBoundingRect(t.Table);
        if (page(r.top()) == page(r.bottom() - 1)) continue;
        if (!editing) edit.beginEditBlock();
        editing = true;
        f.setBorderCollapse(true);
        t.Table->setFormat(f);
    }
    if (editing) edit.endEditBlock();
    return editing;
}

// Where Qt's layout breaks the pages is set right after it: Qt moves a line
// that does not fit to the next page, but keeps no paragraph, heading or table
// together. The document's flow (the paragraphs and tables of its body) is
// checked from the top, and where one of these rules is broken the first item
// of the group that must move begins a new page:
// - a paragraph is never split over two pages (Qt would also draw its last
//   line of the one page, clipped, at the top of the next one);
// - a paragraph kept with the next (a heading by its style, a figure by its
//   own setting) is on the page where the next item starts;
// - a table whose rows all keep with the next is on one page;
// - a table whose last row keeps with the next is on the page where the next
//   paragraph starts.
// A group taller than a page, or one that already starts a page, is left as
// it is. Each break moves what follows, so the check goes on from the item
// that moved until nothing moves. The middle of a line tells its page, as its
// top may lie a rounding error above the page's edge.
// An item that begins a page by its own break, after an item that neither
// keeps with it nor is a table, starts a part of the flow whose pages do not
// depend on what comes before it. Each part is checked on its own, and the
// breaks that the parts move in one round are set in one edit: Qt lays out
// the rest of the document once for them all, not once for each break.
struct TFlowItem {
    QTextBlock Block;                 // a paragraph, or
    const TState::TTable* Table = nullptr; // a table
    double Top = 0, Bottom = 0;       // extent
    double First = 0, Last = 0;       // middle of the first and of the last line
    double FirstBottom = 0;           // bottom of the first line
    double FirstTop = 0, LastBottom = 0; // top of the first line, bottom of the last
    bool KeepTogether = false, KeepNext = false;
};

// A paragraph kept with the next: by its own setting, else a heading by its style.
bool KeepsWithNext(const QTextBlockFormat& B) {
    return B.hasProperty(ppKeepWithNext) ? B.boolProperty(ppKeepWithNext)
                                         : B.hasProperty(ppStyle) && B.intProperty(ppStyle) < WordStyleNormal;
}

// Extent and lines of a paragraph (anywhere in the document).
void MeasureBlock(const QAbstractTextDocumentLayout& Layout, const QTextBlock& B, TFlowItem& Item,
                  bool AsFirst, bool AsLast) {
    const QRectF r = Layout.blockBoundingRect(B);
    const QTextLayout* l = B.layout();
    const int n = l->lineCount();
    if (AsFirst) {
        Item.Top = r.top();
        Item.First = n > 0 ? r.top() + l->lineAt(0).y() + l->lineAt(0).height() / 2 : r.top();
        Item.FirstBottom = n > 0 ? r.top() + l->lineAt(0).y() + l->lineAt(0).height() : r.bottom();
        Item.FirstTop = n > 0 ? r.top() + l->lineAt(0).y() : r.top();
    }
    if (AsLast) {
        Item.Bottom = r.bottom();
        Item.Last = n > 0 ? r.top() + l->lineAt(n - 1).y() + l->lineAt(n - 1).height() / 2 : r.bottom();
        Item.LastBottom = n > 0 ? r.top() + l->lineAt(n - 1).y() + l->lineAt(n - 1).height() : r.bottom();
    }
}

// The flow from the paragraph or table at position From to the end.
std::vector<TFlowItem> MeasureFlow(QTextDocument& Doc, const std::vector<TState::TTable>& Tables, int From) {
    const QAbstractTextDocumentLayout& layout = *Doc.documentLayout();
    std::map<const QTextFrame*, const TState::TTable*> tables;
    for (const TState::TTable& t : Tables) tables.emplace(t.Table, &t);
    const QTextFrame* root = Doc.rootFrame();
    std::vector<TFlowItem> items;
    for (QTextBlock block = Doc.findBlock(From); block.isValid();) {
        TFlowItem item;
        QTextFrame* f = Doc.frameAt(block.position());
        while (f && f != root && f->parentFrame() != root) f = f->parentFrame();
        if (f && f != root) {
            block = Doc.findBlock(f->lastPosition() + 1);
            const auto t = tables.find(f);
            if (t == tables.end()) continue;
            item.Table = t->second;
            const QTextTable& table = *item.Table->Table;
            MeasureBlock(layout, table.cellAt(0, 0).firstCursorPosition().block(), item, true, false);
            MeasureBlock(layout, table.cellAt(table.rows() - 1, table.columns() - 1).lastCursorPosition().block(),
                         item, false, true);
            const QRectF r = layout.frameBoundingRect(f);
            item.Top = r.top();
            item.Bottom = r.bottom();
            const std::vector<char>& keep = item.Table->KeepRows;
            item.KeepTogether = keep.size() > 1 && std::all_of(keep.begin(), keep.end() - 1, [](char k) { return k != 0; });
            item.KeepNext = !keep.empty() && keep.back() != 0;
        } else {
            item.Block = block;
            block = block.next();
            MeasureBlock(layout, item.Block, item, true, true);
            item.KeepTogether = true;
            item.KeepNext = KeepsWithNext(item.Block.blockFormat());
        }
        items.push_back(item);
    }
    return items;
}

bool BreaksBefore(const TFlowItem& Item) {
    const QTextFormat::PageBreakFlags f = Item.Table ? Item.Table->Table->format().pageBreakPolicy()
                                                     : Item.Block.blockFormat().pageBreakPolicy();
    return f & QTextFormat::PageBreak_AlwaysBefore;
}

void SetBreakBefore(const TFlowItem& Item, bool Break) {
    if (BreaksBefore(Item) == Break) return;
    if (Item.Table) {
        QTextTableFormat f = Item.Table->Table->format();
        f.setPageBreakPolicy(Break ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
        Item.Table->Table->setFormat(f);
    } else {
        QTextCursor c(Item.Block);
        QTextBlockFormat f = Item.Block.blockFormat();
        f.setPageBreakPolicy(Break ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
        c.setBlockFormat(f);
    }
}

// The first break that the part of the flow from Items[From] to Items[End]
// needs: its group's first and last item, or nothing when the part is laid out
// as the rules want it. Groups found that cannot be helped are marked in Settled.
struct TMove {
    std::size_t Head = 0, Last = 0;
};
std::optional<TMove> FindMove(const std::vector<TFlowItem>& Items, std::size_t From, std::size_t End,
                              std::vector<char>& Settled, double PageHeight) {
    const auto page = [&](double Y) { return static_cast<long long>(std::floor(Y / PageHeight)); };
    // Two device units: more than the rounding error of a line's top at a page's edge.
    constexpr double Slack = 2;
    for (std::size_t i = From; i < End; ++i) {
        const TFlowItem& it = Items[i];
        // The end of what must share a page with the start of the group.
        double end = 0;
        std::size_t last = i; // the last item whose own break the group's break replaces
        // A paragraph is split also when one line reaches over the page's
        // end: Qt can leave a line there that its middle puts on the next page.
        const bool split = page(it.First) != page(it.Last) ||
                           (!it.Table && page(it.FirstTop + Slack) != page(it.LastBottom - Slack));
        if (it.KeepTogether && split) {
            end = it.Bottom;
        } else if (it.KeepNext && i + 1 < Items.size() && page(Items[i + 1].First) != page(it.Last)) {
            const TFlowItem& next = Items[i + 1];
            end = next.KeepTogether ? next.Bottom : next.FirstBottom;
            last = i + 1;
        } else {
            continue;
        }
        std::size_t head = i;
        // A paragraph whose first line Qt leaves over the end of the page
        // below a table moves with that table: Qt would not move it alone.
        const auto straddles = [&](const TFlowItem& F) {
            return !F.Table && page(F.FirstTop + Slack) != page(F.First);
        };
        while (head > 0 && (Items[head - 1].KeepNext || (Items[head - 1].Table && straddles(Items[head]))))
            --head;
        if (Settled[head]) continue;
        // The group fits on a page below the head, and the head is not yet
        // the first item of its page.
        const bool startsPage = head == 0 || page(Items[head - 1].Last) != page(Items[head].First);
        if (startsPage || BreaksBefore(Items[head]) || end - Items[head].Top >= PageHeight) {
            Settled[head] = 1;
            continue;
        }
        return TMove{head, last};
    }
    return std::nullopt;
}

// The flow from position From on (where a part of it starts).
void Paginate(QTextDocument& Doc, const std::vector<TState::TTable>& Tables, double PageHeight, int From = 0) {
    std::vector<TFlowItem> items = MeasureFlow(Doc, Tables, From);
    // Where each part of the flow starts, and where its check goes on from.
    struct TPart {
        std::size_t From, End;
    };
    std::vector<TPart> parts;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (i == 0 || (BreaksBefore(items[i]) && !items[i - 1].KeepNext && !items[i - 1].Table)) {
            if (!parts.empty()) parts.back().End = i;
            parts.push_back({i, items.size()});
        }
    std::vector<char> settled(items.size(), 0); // items whose group cannot be helped
    for (int pass = 0; pass < 10000 && !parts.empty(); ++pass) {
        if (pass > 0) items = MeasureFlow(Doc, Tables, From);
        QTextCursor edit(&Doc);
        edit.beginEditBlock();
        std::vector<TPart> open;
        for (TPart& part : parts) {
            const std::optional<TMove> move = FindMove(items, part.From, part.End, settled, PageHeight);
            if (!move) continue;
            SetBreakBefore(items[move->Head], true);
            for (std::size_t k = move->Head + 1; k <= move->Last; ++k) SetBreakBefore(items[k], false);
            open.push_back({move->Head, part.End});
        }
        edit.endEditBlock();
        parts = std::move(open);
    }
}

// Empty paragraphs that the page breaks leave alone at the top of a page, with
// nothing after them on it: the document ends, or the next item begins a page
// of its own (the empty paragraph after a table, before the next chapter).
// Qt gives such a paragraph a line's height and so a page of its own, which
// would hold nothing but its number; hidden, it takes no room. Returns
// whether any was hidden (the layout then follows at the end of the edit).
bool HideLoneEmptyParagraphs(QTextDocument& Doc, const std::vector<TState::TTable>& Tables, double PageHeight) {
    const std::vector<TFlowItem> items = MeasureFlow(Doc, Tables, 0);
    const auto page = [&](double Y) { return static_cast<long long>(std::floor(Y / PageHeight)); };
    const auto empty = [](const TFlowItem& It) { return !It.Table && It.Block.length() <= 1; };
    QTextCursor edit(&Doc);
    bool hidden = false;
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (!empty(items[i]) || page(items[i - 1].Last) == page(items[i].First)) continue;
        std::size_t end = i; // the empty paragraphs from i to end - 1
        while (end < items.size() && empty(items[end]) && (end == i || !BreaksBefore(items[end]))) ++end;
        if (end < items.size() && !BreaksBefore(items[end])) continue;
        if (!hidden) edit.beginEditBlock();
        hidden = true;
        for (std::size_t k = i; k < end; ++k) {
            QTextBlock b = items[k].Block;
            b.setVisible(false);
            Doc.markContentsDirty(b.position(), b.length());
        }
        i = end;
    }
    if (hidden) edit.endEditBlock();
    return hidden;
}

// Lays out the content added since the last layout and breaks its pages.
void LayOutNew(TState& S) {
    PrepareLayout(S.Doc, S.Tables, S.NewFrom, S.NewTables);
    QTextCursor(&S.Doc).endEditBlock();
    S.Editing = false;
    CollapseLongTables(S.Doc, S.Tables, S.TextHeight(), S.NewTables);
}

// The current paragraph, the last of the document, begins a page by its own
// break. Where it starts a part of the flow of its own (see Paginate), the
// finished part before it is laid out and its pages broken now, while it is
// the end of the document: each break moved then makes Qt lay out only that
// part again, not all the chapters that follow it. The building goes on in a
// new edit; the check of the whole flow when the document is printed finds
// these parts as they are. The page setup comes before the content, so the
// page's height does not change after a part is settled.
void SettleFinishedPart(TState& S) {
    S.FlushMark();
    const QTextBlock current = S.Cursor.block();
    const QTextBlock before = current.previous();
    if (!S.Editing || current.next().isValid() || S.Cursor.currentTable() || !before.isValid() ||
        S.Doc.frameAt(before.position()) != S.Doc.rootFrame() || KeepsWithNext(before.blockFormat()))
        return;
    const int partFrom = S.NewFrom;
    const std::size_t partTables = S.NewTables;
    LayOutNew(S);
    const double height = S.TextHeight();
    Paginate(S.Doc, S.Tables, height, partFrom);
    while (CollapseLongTables(S.Doc, S.Tables, height, partTables)) Paginate(S.Doc, S.Tables, height, partFrom);
    S.NewFrom = current.position();
    S.NewTables = S.Tables.size();
    S.Cursor.beginEditBlock();
    S.Editing = true;
}
} // namespace

namespace {
// The page (from 1) on which each bookmark's paragraph starts: the page of
// its first line's middle, as the page breaks measure it.
std::map<QString, int> BookmarkPagesOf(QTextDocument& Doc, double PageHeight) {
    const QAbstractTextDocumentLayout& layout = *Doc.documentLayout();
    std::map<QString, int> pages;
    for (QTextBlock b = Doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        if (!f.hasProperty(ppBookmark)) continue;
        TFlowItem item;
        MeasureBlock(layout, b, item, true, false);
        const double page = std::floor(item.First / PageHeight);
        if (page >= 0 && page < INT_MAX) pages[f.stringProperty(ppBookmark)] = static_cast<int>(page) + 1;
    }
    return pages;
}

// Writes into each PAGEREF field's result the page of its bookmark. The
// numbers replace the typed text in the same format; a line's height does not
// change, so the pages stay as they are.
void FillPageReferences(QTextDocument& Doc, const std::map<QString, int>& Pages) {
    struct TRef {
        int Start, Length;
        QString Bookmark;
        QTextCharFormat Format;
    };
    std::vector<TRef> refs;
    for (QTextBlock b = Doc.begin(); b.isValid(); b = b.next())
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (fr.isValid() && fr.charFormat().hasProperty(fpPageRef))
                refs.push_back({fr.position(), fr.length(), fr.charFormat().stringProperty(fpPageRef),
                                fr.charFormat()});
        }
    if (refs.empty()) return;
    // From the end, so that each edit leaves the positions before it as they
    // are; all in one edit, laid out once at its end.
    QTextCursor c(&Doc);
    c.beginEditBlock();
    for (auto r = refs.rbegin(); r != refs.rend(); ++r) {
        const auto page = Pages.find(r->Bookmark);
        if (page == Pages.end()) continue;
        c.setPosition(r->Start);
        c.setPosition(r->Start + r->Length, QTextCursor::KeepAnchor);
        c.insertText(QString::number(page->second), r->Format);
    }
    c.endEditBlock();
}
// The section (from 1) of each of the Pages pages: a section starts on the
// page of its first paragraph and runs to the next one's.
std::vector<int> PageSections(QTextDocument& Doc, double PageHeight, int Pages) {
    const QAbstractTextDocumentLayout& layout = *Doc.documentLayout();
    std::vector<int> sections(static_cast<std::size_t>(std::max(Pages, 0)), 1);
    for (QTextBlock b = Doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        if (!f.hasProperty(ppSection)) continue;
        TFlowItem item;
        MeasureBlock(layout, b, item, true, false);
        const double page = std::floor(item.First / PageHeight);
        if (!(page >= 0 && page < static_cast<double>(sections.size()))) continue; // also not finite
        std::fill(sections.begin() + static_cast<std::ptrdiff_t>(page), sections.end(), f.intProperty(ppSection));
    }
    return sections;
}
} // namespace

void TPdfWord::LayOut() {
    TState& s = *State;
    if (s.LaidOut) return;
    RegisterProgramFonts();
    const double textH = s.TextHeight();
    // Ending the edit lays out what was added since the last part was settled.
    s.FlushMark();
    if (s.Editing) LayOutNew(s);
    Paginate(s.Doc, s.Tables, textH);
    // A table the breaks moved over a page collapses its borders; that can move what follows.
    while (CollapseLongTables(s.Doc, s.Tables, textH)) Paginate(s.Doc, s.Tables, textH);
    HideLoneEmptyParagraphs(s.Doc, s.Tables, textH);
    s.BookmarkPages = BookmarkPagesOf(s.Doc, textH);
    FillPageReferences(s.Doc, s.BookmarkPages);
    s.LaidOut = true;
}

std::map<std::string, int> TPdfWord::BookmarkPages() {
    LayOut();
    std::map<std::string, int> pages;
    for (const auto& [name, page] : State->BookmarkPages) pages.emplace(name.toStdString(), page);
    return pages;
}

void TPdfWord::WritePdf(QIODevice& Out, const std::string& Title) {
    RegisterProgramFonts();
    TState& s = *State;
    QPdfWriter writer(&Out);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    writer.setResolution(Resolution);
    writer.setTitle(QString::fromStdString(Title));
    writer.setCreator(QStringLiteral("Lamvera"));

    const double k = Resolution / 72.0;
    const double pageW = DocxPageWidth * k, pageH = DocxPageHeight * k;
    const double left = s.LeftMargin * k, top = s.TopMargin * k;
    const double textW = pageW - (s.LeftMargin + s.RightMargin) * k;
    const double textH = s.TextHeight();
    LayOut();

    QPainter painter;
    if (!painter.begin(&writer)) throw EError("Nije moguće započeti PDF dokument.");
    const QFont footerFont = s.CharFormat({}, WordStyleNormal).font();
    QFont headerFont = footerFont;
    headerFont.setPointSizeF(DocxHeaderSize);
    const double headerLine = HeaderDistance * k + QFontMetricsF(headerFont, &writer).height() + k;
    const int pages = s.Doc.pageCount();
    const std::vector<int> sections = s.Headers.empty() ? std::vector<int>() : PageSections(s.Doc, textH, pages);
    for (int p = 0; p < pages; ++p) {
        if (p > 0) writer.newPage();
        painter.save();
        painter.translate(left, top - p * textH);
        QAbstractTextDocumentLayout::PaintContext ctx;
        // A line moved to the next page can start a rounding error above the
        // page's edge: the page ends one device unit (1/1200 inch) early, so
        // the top of such a line (a figure's frame) is not drawn here too.
        // Qt draws a paragraph whose lines reach into the clip together with
        // the last line above it: the clip begins one unit below the page's
        // top, so a paragraph that ends right at the top is not drawn here.
        painter.setClipRect(QRectF(0, p * textH, textW, textH - 1));
        ctx.clip = QRectF(0, p * textH + 1, textW, textH - 2);
        s.Doc.documentLayout()->draw(&painter, ctx);
        painter.restore();

        if (!sections.empty()) {
            // The page's section's header, or the nearest one before it.
            const TState::THeader* header = nullptr;
            for (int i = sections[static_cast<std::size_t>(p)]; !header && i > 0; --i)
                if (static_cast<std::size_t>(i) <= s.Headers.size() && s.Headers[static_cast<std::size_t>(i - 1)])
                    header = &*s.Headers[static_cast<std::size_t>(i - 1)];
            if (header) {
                painter.setFont(headerFont);
                painter.setPen(Qt::black);
                const QRectF line(left, HeaderDistance * k, textW, 20 * k);
                painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, header->Left);
                painter.drawText(line, Qt::AlignRight | Qt::AlignTop, header->Right);
                painter.setPen(QPen(Qt::black, 0.5 * k));
                painter.drawLine(QPointF(left, headerLine), QPointF(left + textW, headerLine));
            }
        }
        if (s.PageNumbers && (p > 0 || s.PageNumbersOnFirstPage)) {
            painter.setFont(footerFont);
            painter.setPen(Qt::black);
            const int align = s.PageNumberAlignment == 0   ? Qt::AlignLeft
                              : s.PageNumberAlignment == 2 ? Qt::AlignRight
                                                           : Qt::AlignHCenter;
            const QString number = s.PageOfPages ? s.PageBefore + QString::number(p + 1) + s.PageBetween +
                                                       QString::number(pages)
                                                 : QString::number(p + 1);
            painter.drawText(QRectF(left, pageH - FooterDistance * k, textW, 20 * k),
                             align | Qt::AlignTop, number);
        }
    }
    if (!painter.end()) throw EError("Nije moguće dovršiti PDF dokument.");
}

#include "PdfWord.moc"
