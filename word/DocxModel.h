// The document as the .docx backend holds it while the export types into it:
// body paragraphs and tables, runs with their character format, pictures,
// styles, page setup, the sections with their headers and the footer. Lengths in points.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Character format; an unset value is the paragraph style's.
struct TDocxFont {
    std::optional<std::u16string> Name;
    std::optional<double> Size;
    std::optional<bool> Bold, Italic, Subscript, Superscript;
    std::optional<int> Color; // 0x00BBGGRR or WordColorAutomatic
};

// A run that is a field's start (with its code) or end rather than text.
enum class TDocxField { None, Start, End };

struct TDocxRun {
    std::u16string Text; // may hold tabs and line breaks; a field start's code
    TDocxFont Font;
    int Picture = -1;    // index into TDocxModel::Pictures, or -1 for text
    TDocxField Field = TDocxField::None;
};

struct TDocxTabStop {
    double Position = 0; // points from the text's left edge
    int Alignment = 0;   // WordAlignTabLeft, WordAlignTabRight
    int Leader = 0;      // WordTabLeaderSpaces, WordTabLeaderDots
};

struct TDocxPara {
    int Style = -1; // built-in style number: -1 Normal, -2..-4 Heading 1..3
    std::optional<int> Alignment;
    std::optional<double> LeftIndent, SpaceBefore, SpaceAfter;
    std::optional<bool> KeepNext; // unset: the style's (headings keep with the next paragraph)
    bool PageBreakBefore = false;
    std::vector<TDocxTabStop> Tabs;
    std::string Bookmark; // name of the bookmark around the paragraph, "" for none
    int SectionEnd = 0;   // the section (from 1) that ends with this paragraph, 0 none
    TDocxFont Mark; // format of the paragraph mark
    std::vector<TDocxRun> Runs;
};

struct TDocxCell {
    std::vector<TDocxPara> Paras; // never empty
};

struct TDocxRow {
    std::vector<TDocxCell> Cells;
    int Shading = -1;     // background colour, -1 none
    bool Heading = false; // repeated at the top of every page
    bool CantSplit = false; // kept whole on one page
};

struct TDocxTable {
    int Id = 0;
    int Columns = 1;
    std::vector<TDocxRow> Rows;
    bool Borders = false;
    int AutoFit = 0; // 1: columns fitted to their contents
    std::vector<char> NoWrap; // by column: its lines are not wrapped (SetColumnWordWrap)
};

struct TDocxBlock {
    bool IsTable = false;
    TDocxPara Para;
    TDocxTable Table;
};

struct TDocxPicture {
    // The EMF file, read when the package is made: it stays until then.
    std::string File;
    std::uint64_t Bytes = 0; // its size when it was added
    double Width = 0, Height = 0;
    bool LockAspect = false;
};

// A section's header: one line, Left at the left margin, Right at the right.
struct TDocxHeader {
    std::u16string Left, Right;
};

struct TDocxModel {
    // Always ends with a paragraph. A deque: a large document's body grows
    // without being moved whole to a buffer twice its size.
    std::deque<TDocxBlock> Body{TDocxBlock{}};
    std::vector<TDocxPicture> Pictures;
    std::array<TDocxFont, 4> StyleFonts;        // Normal, Heading 1..3: what was set
    double TopMargin = 70.85, BottomMargin = 70.85, LeftMargin = 70.85, RightMargin = 70.85;
    bool PageNumbers = false;
    int PageNumberAlignment = 1; // 0 left, 1 centre, 2 right; on every page
    // With PageOfPages the footer reads PageBefore, the page, PageBetween, the pages.
    bool PageOfPages = false;
    std::u16string PageBefore, PageBetween;
    int Sections = 1;
    std::vector<std::optional<TDocxHeader>> Headers; // by section - 1; unset: the one before's
};

// Page size: A4.
inline constexpr double DocxPageWidth = 595.3;
inline constexpr double DocxPageHeight = 841.9;
// The font size of the page headers' line, points.
inline constexpr double DocxHeaderSize = 9;

// The first blocks of a body written out while the rest is still being
// typed: their document.xml text, kept deflated, so that a large document is
// never held whole. The blocks are added in order, each once it will not
// change any more; what comes after them may not change the page setup or the
// styles (the widths of their tables) nor the pictures among them.
class TDocxWrittenBody {
public:
    TDocxWrittenBody();
    ~TDocxWrittenBody();
    TDocxWrittenBody(const TDocxWrittenBody&) = delete;
    TDocxWrittenBody& operator=(const TDocxWrittenBody&) = delete;

    // Writes Block out, the next block of Model's body.
    void Add(const TDocxModel& Model, const TDocxBlock& Block);
    std::size_t Blocks() const;   // how many were written out
    std::size_t Pictures() const; // pictures 0 .. Pictures() - 1 may be among them

    struct TImpl;
    const TImpl& Impl() const { return *Impl_; }

private:
    std::unique_ptr<TImpl> Impl_;
};

// The .docx package of the model; with Written, of the blocks written out
// before the model's body.
std::string DocxPackage(const TDocxModel& Model, const TDocxWrittenBody* Written = nullptr);

// Approximate advance width in points of Text in an Arial-like or Times-like
// font, for fitting table columns to their contents.
double DocxTextWidth(const std::u16string& Text, const std::u16string& FontName, double Size,
                     bool Bold);
