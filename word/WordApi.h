// The part of Word's automation model that the report export drives: the
// application, its document and selection, tables, inline pictures. Members
// carry Word's names and Word's values (points, 0x00BBGGRR colours, built-in
// style numbers). Backends: a .docx writer (DocxWord.h) and, in tests, a fake
// that records every call. A failing call raises an exception.
#pragma once

#include <memory>
#include <string>

inline constexpr int WordColorAutomatic = -16777216; // wdColorAutomatic
inline constexpr int WordStyleNormal = -1;           // wdStyleNormal
inline constexpr int WordStyleHeading1 = -2;         // Heading 2 = -3, Heading 3 = -4
inline constexpr int WordAlignLeft = 0;
inline constexpr int WordAlignCenter = 1;
inline constexpr int WordStory = 6;                  // EndKey / HomeKey unit: whole document
inline constexpr int WordCollapseStart = 1;
inline constexpr int WordCollapseEnd = 0;
inline constexpr int WordAutoFitContent = 1;
inline constexpr int WordTrue = -1;                  // msoTrue of LockAspectRatio
inline constexpr int WordAlignTabLeft = 0;           // wdAlignTabLeft
inline constexpr int WordAlignTabRight = 2;          // wdAlignTabRight
inline constexpr int WordTabLeaderSpaces = 0;        // wdTabLeaderSpaces
inline constexpr int WordTabLeaderDots = 1;          // wdTabLeaderDots
inline constexpr int WordSectionBreakNextPage = 2;   // wdSectionBreakNextPage

// Font of the selection (text typed next) or of a style.
class TWordFont {
public:
    virtual ~TWordFont() = default;
    virtual void SetName(const std::u16string& Name) = 0;
    virtual void SetSize(double Points) = 0;
    virtual void SetBold(bool Bold) = 0;
    virtual void SetItalic(bool Italic) = 0;
    virtual void SetSubscript(bool Subscript) = 0;
    virtual void SetSuperscript(bool Superscript) = 0;
    virtual void SetColor(int Color) = 0; // 0x00BBGGRR or WordColorAutomatic
};

// Format of the paragraph holding the insertion point. Lengths in points.
class TWordParagraphFormat {
public:
    virtual ~TWordParagraphFormat() = default;
    virtual void SetAlignment(int Alignment) = 0; // WordAlignLeft, WordAlignCenter
    virtual void SetLeftIndent(double Points) = 0;
    virtual void SetSpaceBefore(double Points) = 0;
    virtual void SetSpaceAfter(double Points) = 0;
    virtual void SetKeepWithNext(bool Keep) = 0; // on the same page as the next paragraph
    // PageBreakBefore: the paragraph starts a new page. Unlike the other
    // settings, the paragraph a paragraph mark starts does not take it.
    virtual void SetPageBreakBefore(bool Break) = 0;
    // TabStops.Add(Position, Alignment, Leader): a tab stop at Points from the
    // left edge of the text (the margin, whatever the paragraph's indent),
    // WordAlignTabLeft or WordAlignTabRight, with
    // WordTabLeaderSpaces or WordTabLeaderDots (a backend without leaders
    // leaves the space blank).
    virtual void AddTabStop(double Points, int Alignment, int Leader) = 0;
};

// A place in the document (Selection.Range, Cell(r, c).Range).
class TWordRange {
public:
    virtual ~TWordRange() = default;
    virtual void Select() = 0; // the selection becomes this range
};

class TWordInlineShape {
public:
    virtual ~TWordInlineShape() = default;
    virtual void SetLockAspectRatio(int Value) = 0; // WordTrue: height follows width
    virtual void SetWidth(double Points) = 0;
};

class TWordTable {
public:
    virtual ~TWordTable() = default;
    virtual void SetBordersEnable(bool Enable) = 0;                    // Borders.Enable
    virtual std::unique_ptr<TWordRange> CellRange(int Row, int Column) = 0; // Cell(r, c).Range, 1-based
    virtual void SetRowShading(int Row, int Color) = 0; // Rows.Item(r).Shading.BackgroundPatternColor
    virtual void SetRowHeadingFormat(int Row, bool Heading) = 0; // Rows.Item(r).HeadingFormat
    // Rows.AllowBreakAcrossPages: false keeps each row on one page.
    virtual void SetAllowBreakAcrossPages(bool Allow) = 0;
    // Rows.Item(r).Range.ParagraphFormat.KeepWithNext: the row stays on the
    // page of the next row (of the paragraph after the table, for the last).
    virtual void SetRowKeepWithNext(int Row, bool Keep) = 0;
    virtual void AutoFitBehavior(int Behavior) = 0;                // WordAutoFitContent
    // Columns(c).Cells.WordWrap: false keeps each line of the column's cells
    // whole (a number, a verdict); the fitted column is as wide as its widest.
    virtual void SetColumnWordWrap(int Column, bool Wrap) = 0;
};

class TWordPageSetup {
public:
    virtual ~TWordPageSetup() = default;
    virtual void SetTopMargin(double Points) = 0;
    virtual void SetBottomMargin(double Points) = 0;
    virtual void SetLeftMargin(double Points) = 0;
    virtual void SetRightMargin(double Points) = 0;
};

class TWordSelection {
public:
    virtual ~TWordSelection() = default;
    virtual void SetStyle(int Style) = 0; // built-in style of the paragraph
    virtual TWordFont& Font() = 0;
    virtual TWordParagraphFormat& ParagraphFormat() = 0;
    virtual void TypeText(const std::u16string& Text) = 0;
    virtual void TypeParagraph() = 0;
    virtual void EndKey(int Unit) = 0;
    virtual void HomeKey(int Unit) = 0;
    virtual std::unique_ptr<TWordRange> Range() = 0;
    virtual void Collapse(int Direction) = 0;
    // InlineShapes.AddPicture: the picture file at the insertion point.
    virtual std::unique_ptr<TWordInlineShape> AddPicture(const std::string& FileName, bool LinkToFile,
                                                         bool SaveWithDocument) = 0;
    // A field at the insertion point, as Word keeps it: StartField writes the
    // field's start and its code (TOC \o "1-2", PAGEREF name \h),
    // the text typed up to EndField is its shown result, which may run over
    // several paragraphs. Word brings the result up to date; a backend
    // without fields shows the typed result, except that the PDF backend
    // fills in the page of a PAGEREF's bookmark.
    virtual void StartField(const std::u16string& Code) = 0;
    virtual void EndField() = 0;
    // Bookmarks.Add(Name, Range): Name marks the paragraph at the insertion
    // point (a heading that a table of contents refers to). Name starts with a
    // letter and holds only ASCII letters, digits and "_".
    virtual void AddBookmark(const std::string& Name) = 0;
    // InsertBreak(WordSectionBreakNextPage) at an empty body paragraph: that
    // paragraph starts a new section on a new page, the next section by
    // number (the first is 1). A backend may end the section before at the
    // paragraph before, or at one of its own.
    virtual void InsertBreak(int Type) = 0;
};

class TWordDocument {
public:
    virtual ~TWordDocument() = default;
    virtual TWordPageSetup& PageSetup() = 0;
    virtual TWordFont& StyleFont(int Style) = 0; // Styles.Item(Style).Font
    // Sections.Item(Section).Footers.Item(Footer).PageNumbers.Add(Alignment, FirstPage)
    virtual void AddPageNumbers(int Section, int Footer, int Alignment, bool FirstPage) = 0;
    // After AddPageNumbers: the footer reads Before, the page's number,
    // Between and the number of pages (a PAGE and a NUMPAGES field).
    virtual void SetPageNumberText(const std::u16string& Before, const std::u16string& Between) = 0;
    // Sections.Item(Section).Headers.Item(wdHeaderFooterPrimary): one line on
    // every page of the section (1-based), Left at the left margin and Right
    // at the right. A section whose header is not set shows the one before.
    virtual void SetHeaderText(int Section, const std::u16string& Left, const std::u16string& Right) = 0;
    // Tables.Add: an empty table at Range.
    virtual std::unique_ptr<TWordTable> AddTable(const TWordRange& Range, int Rows, int Columns) = 0;
};

class TWordApplication {
public:
    virtual ~TWordApplication() = default;
    virtual void SetScreenUpdating(bool On) = 0;
    virtual void SetVisible(bool Visible) = 0;
    virtual TWordDocument& AddDocument() = 0; // Documents.Add: new empty active document
    virtual TWordSelection& Selection() = 0;
};
