// The .docx backend of the Word automation model: document, selection,
// tables and pictures on the in-memory model.
#include "word/DocxWord.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "calc/Error.h"
#include "tools/ProgramIo.h"
#include "word/DocxFontSetters.h"

namespace {

// Implements the Word automation interfaces on an in-memory TDocxModel. The document, selection,
// range, table and picture objects are thin handles that all share one TState, which holds the
// model, the insertion point and the font of the next text. Typing goes through the selection and
// changes the paragraph at the insertion point, while ranges and tables move that point or find
// their block again on use. AddDocument has to come before Selection, and a style has to be set
// before the paragraph's own format. When streamed, finished blocks leave the front of the body as
// typing goes on, and DocxBytes joins them with the rest.
constexpr double MaxLength = 1584; // 22 inches, Word's largest page size and margin

constexpr std::size_t EmfHeaderBytes = 88; // the EMR_HEADER record up to nPalEntries

// Both ends are allowed. isfinite comes first because NaN would pass the two comparisons. With Min
// = -MaxLength a negative length down to -1584 is accepted too.
void CheckLength(double Points, double Min, const char* What) {
    if (!std::isfinite(Points) || Points < Min || Points > MaxLength)
        throw EError(std::string("Neispravna vrijednost: ") + What + ".");
}

// The caller must make sure that At + 4 bytes exist; nothing is checked here. memcpy allows an
// offset that is not aligned for a 32-bit value.
std::uint32_t ReadU32(const std::string& D, std::size_t At) {
    std::uint32_t v = 0;
    std::memcpy(&v, D.data() + At, 4);
    return v; // EMF is little-endian, as is every machine this runs on
}
std::int32_t ReadI32(const std::string& D, std::size_t At) {
    return static_cast<std::int32_t>(ReadU32(D, At));
}

// Place of the insertion point: a body paragraph (Row < 0) or a paragraph of
// a table cell, and the run before which text goes.
struct TLoc {
    // Index into M.Body as it is now, not a position in the whole document: it shrinks when blocks
    // are written out.
    std::size_t Block = 0;
    int Row = -1, Col = -1;
    // Used in table cells only; a body paragraph is a block of its own, so there it stays 0.
    std::size_t Para = 0;
    // From 0 to Runs.size(), so it is also the number of runs before the insertion point.
    std::size_t Run = 0;
};

} // namespace

// ---------------------------------------------------------------------------
// Document and selection state

struct TDocxWord::TState {
    TDocxModel M;
    TLoc Loc;
    // While this is set, Loc stands at the cell's first paragraph, before its first run.
    bool CellSelected = false; // the selection spans the content of the cell at Loc
    TDocxFont Pending;         // font of the text typed next
    // A position range stores this number and refuses to work once it differs. Changes of format
    // alone do not raise it, as they move no block, paragraph or run.
    unsigned Version = 0;      // raised by every change of the document's structure
    // Starts at 1 because a TableId of 0 marks a range that is not a table cell.
    int NextTableId = 1;
    // Streamed: the blocks written out before M.Body, which then holds only
    // the rest of the body.
    std::unique_ptr<TDocxWrittenBody> Written;

    // Streamed, a body paragraph typed to its end: the blocks well before
    // the insertion point are written out and dropped, a batch at a time.
    // The last KeepBlocks stay, so that the table or picture just made can
    // still be formatted.
    void WriteOutFinished() {
        constexpr std::size_t KeepBlocks = 64, Batch = 256;
        // Nothing happens until a full batch lies before the kept blocks: at Loc.Block 320, blocks
        // 0 to 255 are written out and the insertion point becomes block 64.
        if (!Written || Loc.Row >= 0 || Loc.Block < KeepBlocks + Batch) return;
        const std::size_t n = Loc.Block - KeepBlocks;
        for (std::size_t i = 0; i < n; ++i) {
            // Add must see the block before it is dropped, and front to back keeps the document's
            // order. Pictures are not removed from M, so the picture indexes in the remaining runs
            // stay right.
            Written->Add(M, M.Body.front());
            M.Body.pop_front();
        }
        Loc.Block -= n;
        // Every remaining block has a new index, so ranges taken earlier must no longer be used.
        ++Version;
    }
    // Settings that the blocks written out depend on cannot change after them.
    void CheckNothingWritten() const {
        if (Written && Written->Blocks() > 0)
            throw EError("Dio dokumenta je već zapisan: izgled stranice i stilovi više se ne mijenjaju.");
    }

    // L must point into a table block with Row and Col inside it; the indexes are not checked. The
    // reference lasts only until the body or the cell's table is changed.
    std::vector<TDocxPara>& CellParas(const TLoc& L) {
        TDocxTable& t = M.Body[L.Block].Table;
        return t.Rows[static_cast<std::size_t>(L.Row)].Cells[static_cast<std::size_t>(L.Col)].Paras;
    }
    TDocxPara& Para(const TLoc& L) { return L.Row >= 0 ? CellParas(L)[L.Para] : M.Body[L.Block].Para; }
    TDocxPara& Current() { return Para(Loc); }

    // The block of table Id. Hint is where it was last found: blocks are only
    // ever inserted, so it is there or further on. A table is typed into
    // right after it was added, near the end of the body, so the search goes
    // on from the end: the cost does not grow with the document before it.
    std::size_t TableBlock(int Id, std::size_t& Hint) const {
        // The Id is compared even at the hinted place: after blocks were written out another block
        // may stand there, and the search below then covers the whole body. A table that was
        // itself written out is no longer found, so its handle throws.
        const auto isIt = [&](std::size_t I) { return M.Body[I].IsTable && M.Body[I].Table.Id == Id; };
        if (Hint < M.Body.size() && isIt(Hint)) return Hint;
        for (std::size_t i = M.Body.size(); i-- > 0;)
            if (isIt(i)) return Hint = i;
        throw EError("Tablica više ne postoji u dokumentu.");
    }

    // The insertion point takes the format of the text before it.
    void PickUpFont() {
        const TDocxPara& p = Current();
        // At the start of a paragraph there is no run before, so its mark gives the font.
        Pending = Loc.Run > 0 ? p.Runs[Loc.Run - 1].Font : p.Mark;
    }
    // For jumps of the insertion point. Typing moves Loc directly instead, so a font set just
    // before stays in force from one run or paragraph to the next.
    void MoveTo(const TLoc& L, bool Cell = false) {
        Loc = L;
        CellSelected = Cell;
        PickUpFont();
    }

    // Typing over a selected cell replaces its content.
    void ReplaceSelection() {
        if (!CellSelected) return;
        std::vector<TDocxPara>& paras = CellParas(Loc);
        // The first paragraph is copied before assign destroys the old ones. Its format and
        // bookmark survive: a cell of three paragraphs becomes one empty paragraph that looks like
        // the first.
        TDocxPara first = paras.front();
        first.Runs.clear();
        paras.assign(1, first);
        Loc.Para = 0;
        Loc.Run = 0;
        CellSelected = false;
        // Paragraphs and runs are gone, so older position ranges end here. Pending is left alone:
        // the new text takes the font chosen while the cell was selected.
        ++Version;
    }

    void InsertRun(TDocxRun Run) {
        // Must come before Current(): it may replace the paragraphs and set Loc.Run back to 0.
        ReplaceSelection();
        TDocxPara& p = Current();
        p.Runs.insert(p.Runs.begin() + static_cast<std::ptrdiff_t>(Loc.Run), std::move(Run));
        // The insertion point stays behind the new run, so that successive calls come out in the
        // order typed.
        ++Loc.Run;
        ++Version;
    }

    // Runs already typed keep their font. Apply may run twice, on Pending and on the mark, so it
    // must only set fields and not depend on being called once.
    template <class F> void SetFont(F Apply) {
        Apply(Pending);
        TDocxPara& p = Current();
        if (p.Runs.empty()) Apply(p.Mark); // an empty paragraph's mark takes the format too
    }
};

namespace {

using TState = TDocxWord::TState;

class TDocxFontImpl final : public TDocxFontSetters {
public:
    // A style's font (Target) or, with Target null, the selection's.
    TDocxFontImpl(TState& S, TDocxFont* Target) : S(S), Target(Target) {}

private:
    void Change(const std::function<void(TDocxFont&)>& Apply) override {
        if (Target) {
            // Checked before Apply, so a refused change leaves the style as it was.
            S.CheckNothingWritten();
            Apply(*Target);
        } else {
            S.SetFont(Apply);
        }
    }
    TState& S;
    TDocxFont* Target;
};

// Each setter acts on the paragraph where the insertion point is at the moment of the call, not
// where it was when the object was obtained.
class TDocxParagraphFormat final : public TWordParagraphFormat {
public:
    explicit TDocxParagraphFormat(TState& S) : S(S) {}
    void SetAlignment(int Alignment) override {
        if (Alignment < 0 || Alignment > 3) throw EError("Neispravno poravnanje odlomka.");
        S.Current().Alignment = Alignment;
    }
    void SetLeftIndent(double Points) override {
        CheckLength(Points, -MaxLength, "uvlaka");
        S.Current().LeftIndent = Points;
    }
    void SetSpaceBefore(double Points) override {
        CheckLength(Points, 0, "razmak ispred");
        S.Current().SpaceBefore = Points;
    }
    void SetSpaceAfter(double Points) override {
        CheckLength(Points, 0, "razmak iza");
        S.Current().SpaceAfter = Points;
    }
    // Stores a definite false too, which overrides a heading style that keeps with the next
    // paragraph; only SetStyle goes back to the style's own setting.
    void SetKeepWithNext(bool Keep) override { S.Current().KeepNext = Keep; }
    void SetPageBreakBefore(bool Break) override { S.Current().PageBreakBefore = Break; }
    void AddTabStop(double Points, int Alignment, int Leader) override {
        CheckLength(Points, 0, "položaj tabulatora");
        if ((Alignment != WordAlignTabLeft && Alignment != WordAlignTabRight) ||
            (Leader != WordTabLeaderSpaces && Leader != WordTabLeaderDots))
            throw EError("Neispravan tabulator.");
        // Stops add up in call order; SetStyle clears them.
        S.Current().Tabs.push_back({Points, Alignment, Leader});
    }

private:
    TState& S;
};

// A place (the selection's range) or a table cell's content.
class TDocxRange final : public TWordRange {
public:
    TDocxRange(TState& S, const TLoc& L, bool Cell, int TableId)
        : S(S), L(L), Cell(Cell), TableId(TableId), Version(S.Version) {}
    void Select() override {
        // A cell is found by its table's Id, so this range stays usable after text was typed
        // elsewhere. Para and Run stay 0 in the new place, the start of the cell.
        if (TableId != 0) {
            TLoc at;
            at.Block = S.TableBlock(TableId, TableHint);
            at.Row = L.Row;
            at.Col = L.Col;
            S.MoveTo(at, true);
            return;
        }
        CheckCurrent();
        S.MoveTo(L, Cell);
    }
    void CheckCurrent() const {
        // A plain position is only indexes, which may mean another place after any structural
        // change.
        if (Version != S.Version) throw EError("Raspon više ne vrijedi: dokument se promijenio.");
    }
    TState& S;
    TLoc L;
    bool Cell;
    int TableId; // non-zero: the content of cell (L.Row, L.Col) of this table
    std::size_t TableHint = 0;
    unsigned Version;
};

// Holds the table's Id instead of a pointer, because inserting blocks can move the table in
// memory. Each call looks it up again; row and column numbers count from 1.
class TDocxTableImpl final : public TWordTable {
public:
    TDocxTableImpl(TState& S, int Id) : S(S), Id(Id) {}
    void SetBordersEnable(bool Enable) override { Table().Borders = Enable; }
    std::unique_ptr<TWordRange> CellRange(int Row, int Column) override {
        TDocxTable& t = Table();
        if (Row < 1 || Row > static_cast<int>(t.Rows.size()) || Column < 1 || Column > t.Columns)
            throw EError("Ćelija tablice ne postoji.");
        TLoc at;
        at.Row = Row - 1;
        at.Col = Column - 1;
        auto range = std::make_unique<TDocxRange>(S, at, true, Id);
        // Passing the hint on lets the range's first lookup usually succeed without a search.
        range->TableHint = Hint;
        return range;
    }
    void SetRowShading(int Row, int Color) override {
        // The parameter hides the method Row, hence this->. Any negative colour removes the
        // shading; others keep their low 24 bits.
        this->Row(Row).Shading = Color < 0 ? -1 : (Color & 0xFFFFFF);
    }
    void SetRowHeadingFormat(int Row, bool Heading) override { this->Row(Row).Heading = Heading; }
    void SetAllowBreakAcrossPages(bool Allow) override {
        for (TDocxRow& r : Table().Rows) r.CantSplit = !Allow;
    }
    void SetRowKeepWithNext(int Row, bool Keep) override {
        // Reaches only the paragraphs now in the row. One added later by TypeParagraph does not
        // inherit the setting, so this belongs after the row is filled.
        for (TDocxCell& c : this->Row(Row).Cells)
            for (TDocxPara& p : c.Paras) p.KeepNext = Keep;
    }
    void AutoFitBehavior(int Behavior) override {
        if (Behavior < 0 || Behavior > 2) throw EError("Neispravan način prilagodbe tablice.");
        Table().AutoFit = Behavior;
    }
    void SetColumnWordWrap(int Column, bool Wrap) override {
        TDocxTable& t = Table();
        if (Column < 1 || Column > t.Columns) throw EError("Stupac tablice ne postoji.");
        // The list is empty until first needed, and 0 means wrapped. With four columns, turning
        // wrapping off for column 2 gives 0, 1, 0, 0.
        t.NoWrap.resize(static_cast<std::size_t>(t.Columns), 0);
        t.NoWrap[static_cast<std::size_t>(Column - 1)] = !Wrap;
    }

private:
    // The reference must not be kept across calls that insert or drop blocks.
    TDocxTable& Table() { return S.M.Body[S.TableBlock(Id, Hint)].Table; }
    TDocxRow& Row(int Row) {
        TDocxTable& t = Table();
        if (Row < 1 || Row > static_cast<int>(t.Rows.size())) throw EError("Redak tablice ne postoji.");
        return t.Rows[static_cast<std::size_t>(Row - 1)];
    }
    TState& S;
    int Id;
    std::size_t Hint = 0;
};

// Keeps an index because Pictures only grows, whereas a pointer would break when the vector is
// reallocated.
class TDocxShape final : public TWordInlineShape {
public:
    TDocxShape(TState& S, std::size_t Index) : S(S), Index(Index) {}
    void SetLockAspectRatio(int Value) override {
        if (Value != WordTrue && Value != 0 && Value != 1)
            throw EError("Neispravna vrijednost zaključavanja omjera.");
        CheckHeld();
        S.M.Pictures[Index].LockAspect = Value != 0;
    }
    void SetWidth(double Points) override {
        CheckLength(Points, 0, "širina slike");
        // CheckLength lets 0 through, but a zero width would be the divisor at the next locked
        // resize.
        if (Points == 0) throw EError("Neispravna vrijednost: širina slike.");
        CheckHeld();
        TDocxPicture& p = S.M.Pictures[Index];
        // Uses the old width, so it must precede the assignment: 200 by 100 points set to width
        // 300 gives height 100 * 300 / 200 = 150.
        if (p.LockAspect) p.Height *= Points / p.Width;
        p.Width = Points;
    }

private:
    // A picture written out with its paragraph keeps the size it was written with.
    void CheckHeld() const {
        if (S.Written && Index < S.Written->Pictures())
            throw EError("Slika je već zapisana u dokument.");
    }
    TState& S;
    std::size_t Index;
};

class TDocxPageSetup final : public TWordPageSetup {
public:
    explicit TDocxPageSetup(TState& S) : S(S) {}
    void SetTopMargin(double P) override { Set(S.M.TopMargin, P, DocxPageHeight); }
    void SetBottomMargin(double P) override { Set(S.M.BottomMargin, P, DocxPageHeight); }
    void SetLeftMargin(double P) override { Set(S.M.LeftMargin, P, DocxPageWidth); }
    void SetRightMargin(double P) override { Set(S.M.RightMargin, P, DocxPageWidth); }

private:
    void Set(double& Margin, double P, double Page) {
        // At most half the page each, so opposite margins together never exceed it: 297.65 points
        // is the limit for left and right.
        if (!std::isfinite(P) || P < 0 || P > Page / 2) throw EError("Neispravna margina stranice.");
        S.CheckNothingWritten();
        Margin = P;
    }
    TState& S;
};

class TDocxSelection final : public TWordSelection {
public:
    explicit TDocxSelection(TState& S) : S(S), FontImpl(S, nullptr), Format(S) {}

    void SetStyle(int Style) override {
        if (Style > -1 || Style < -4) throw EError("Nepoznat stil odlomka.");
        TDocxPara& p = S.Current();
        p.Style = Style;
        // A new style drops the paragraph's own settings and the font of the text typed next, so
        // they must be set after it. Runs already present, the bookmark and a section end remain.
        p.Alignment.reset();
        p.LeftIndent.reset();
        p.SpaceBefore.reset();
        p.SpaceAfter.reset();
        p.KeepNext.reset();
        p.PageBreakBefore = false;
        p.Tabs.clear();
        p.Mark = {};
        S.Pending = {};
    }
    TWordFont& Font() override { return FontImpl; }
    TWordParagraphFormat& ParagraphFormat() override { return Format; }

    void TypeText(const std::u16string& Text) override {
        // Returns before a selected cell would be cleared, so typing nothing leaves its content.
        if (Text.empty()) return;
        S.InsertRun(TDocxRun{Text, S.Pending, -1});
    }

    void TypeParagraph() override {
        S.ReplaceSelection();
        TDocxPara& p = S.Current();
        // Only the fields copied below pass on. Page break, keep with next, bookmark and section
        // end stay with the first part, as repeating them would duplicate a break or a mark.
        TDocxPara next;
        next.Style = p.Style;
        next.Alignment = p.Alignment;
        next.LeftIndent = p.LeftIndent;
        next.SpaceBefore = p.SpaceBefore;
        next.SpaceAfter = p.SpaceAfter;
        next.Tabs = p.Tabs;
        next.Mark = S.Pending;
        const auto split = p.Runs.begin() + static_cast<std::ptrdiff_t>(S.Loc.Run);
        // Runs after the insertion point move to the new paragraph: with five runs and Loc.Run 3,
        // three stay and two go.
        next.Runs.assign(std::make_move_iterator(split), std::make_move_iterator(p.Runs.end()));
        p.Runs.erase(split, p.Runs.end());
        p.Runs.shrink_to_fit(); // typed to its end: the room it grew into is not needed

        if (S.Loc.Row >= 0) {
            std::vector<TDocxPara>& paras = S.CellParas(S.Loc);
            // The insertion can move the paragraphs in memory, so p is not used from here on; the
            // same holds for the body below.
            paras.insert(paras.begin() + static_cast<std::ptrdiff_t>(S.Loc.Para + 1), std::move(next));
            ++S.Loc.Para;
        } else {
            TDocxBlock b;
            b.Para = std::move(next);
            S.M.Body.insert(S.M.Body.begin() + static_cast<std::ptrdiff_t>(S.Loc.Block + 1), std::move(b));
            ++S.Loc.Block;
        }
        S.Loc.Run = 0;
        ++S.Version;
        // Last, because it relies on Loc already standing in the new paragraph and may change
        // Loc.Block.
        S.WriteOutFinished();
    }

    // The section before ends at the paragraph before (a paragraph holds a
    // section's end), or at an empty paragraph of its own after a table.
    void InsertBreak(int Type) override {
        if (Type != WordSectionBreakNextPage) throw EError("Nepodržana vrsta prijeloma.");
        if (S.Loc.Row >= 0 || !S.Current().Runs.empty())
            throw EError("Prijelom odjeljka mora biti na praznom odlomku izvan tablice.");
        // The old count is the number of the section that ends: the first break ends section 1 and
        // leaves Sections at 2.
        const int ended = S.M.Sections++;
        const std::size_t at = S.Loc.Block;
        // One paragraph can end only one section, so a second break in a row, or one at the very
        // start, also needs its own empty paragraph.
        if (at > 0 && !S.M.Body[at - 1].IsTable && S.M.Body[at - 1].Para.SectionEnd == 0) {
            S.M.Body[at - 1].Para.SectionEnd = ended;
        } else {
            TDocxBlock end;
            end.Para.SectionEnd = ended;
            S.M.Body.insert(S.M.Body.begin() + static_cast<std::ptrdiff_t>(at), std::move(end));
            // The current paragraph moved one place on, and the insertion point follows it.
            ++S.Loc.Block;
        }
        ++S.Version;
    }

    void EndKey(int Unit) override {
        CheckUnit(Unit);
        TLoc end;
        end.Block = S.M.Body.size() - 1; // the body always ends with a paragraph
        end.Run = S.M.Body.back().Para.Runs.size();
        S.MoveTo(end);
    }
    void HomeKey(int Unit) override {
        CheckUnit(Unit);
        TLoc start;
        // A table has no paragraph of its own, so the insertion point goes into its first cell.
        if (S.M.Body.front().IsTable) start.Row = start.Col = 0;
        S.MoveTo(start);
    }

    std::unique_ptr<TWordRange> Range() override {
        // A snapshot of the place; typing or another structural change makes it invalid.
        return std::make_unique<TDocxRange>(S, S.Loc, S.CellSelected, 0);
    }
    void Collapse(int Direction) override {
        if (Direction != WordCollapseStart && Direction != WordCollapseEnd)
            throw EError("Neispravan smjer sažimanja odabira.");
        if (!S.CellSelected) return;
        TLoc at = S.Loc;
        // The start needs no adjustment, since a selected cell's Loc is already there. The end is
        // behind the last run of the last paragraph.
        if (Direction == WordCollapseEnd) {
            at.Para = S.CellParas(at).size() - 1;
            at.Run = S.CellParas(at).back().Runs.size();
        }
        S.MoveTo(at);
    }

    std::unique_ptr<TWordInlineShape> AddPicture(const std::string& FileName, bool LinkToFile,
                                                 bool SaveWithDocument) override {
        if (LinkToFile || !SaveWithDocument) throw EError("Povezane slike nisu podržane.");
        // Only the header is read here; the package takes the file's bytes
        // when it is made, so that a document's figures are not all held in
        // memory at once.
        std::ifstream in(Utf8Path(FileName), std::ios::binary | std::ios::ate);
        if (!in) throw EError("Nije moguće pročitati sliku: " + FileName);
        // The file was opened at its end, so the position is its size.
        const std::streamoff size = in.tellg();
        std::string data(EmfHeaderBytes, '\0');
        in.seekg(0);
        in.read(data.data(), static_cast<std::streamsize>(data.size()));
        if (in.bad() || size < 0) throw EError("Nije moguće pročitati sliku: " + FileName);
        // A file shorter than the header fails the read and ends here as well. The values compared
        // are the header's record type and its signature.
        if (!in || ReadU32(data, 0) != 1 || ReadU32(data, 40) != 0x464D4520)
            throw EError("Slika nije u formatu EMF: " + FileName);
        // Size from the frame (0.01 mm); the aspect ratio from the pixel bounds,
        // which are inclusive.
        const double boundsW = static_cast<double>(ReadI32(data, 16)) - ReadI32(data, 8) + 1;
        const double boundsH = static_cast<double>(ReadI32(data, 20)) - ReadI32(data, 12) + 1;
        // Converting to double before subtracting keeps extreme coordinates from overflowing 32
        // bits.
        const double frameW = static_cast<double>(ReadI32(data, 32)) - ReadI32(data, 24);
        if (boundsW <= 0 || boundsH <= 0 || boundsW > 1e6 || boundsH > 1e6)
            throw EError("Slika nije u formatu EMF: " + FileName);
        TDocxPicture pic;
        // A frame 10000 units wide is 100 mm, or about 283.5 points. Without a usable frame a
        // pixel counts as 0.75 point, so 400 pixels give 300 points.
        pic.Width = frameW > 0 && frameW < 1e7 ? frameW / 100.0 / 25.4 * 72.0 : boundsW * 0.75;
        pic.Height = pic.Width * boundsH / boundsW;
        pic.File = FileName;
        pic.Bytes = static_cast<std::uint64_t>(size);
        S.M.Pictures.push_back(std::move(pic));
        // The picture is stored first so that the run can refer to it by its index.
        const std::size_t index = S.M.Pictures.size() - 1;
        S.InsertRun(TDocxRun{{}, S.Pending, static_cast<int>(index)});
        return std::make_unique<TDocxShape>(S, index);
    }

    void StartField(const std::u16string& Code) override {
        // The field is two separate runs with whatever is typed between them as its content, so
        // the caller must follow with EndField.
        S.InsertRun(TDocxRun{Code, S.Pending, -1, TDocxField::Start});
    }
    void EndField() override { S.InsertRun(TDocxRun{{}, S.Pending, -1, TDocxField::End}); }
    void AddBookmark(const std::string& Name) override {
        // At most 40 characters: a letter, then letters, digits or underscores. The casts matter
        // because the character tests are undefined for negative char values.
        const bool valid = !Name.empty() && Name.size() <= 40 && std::isalpha(static_cast<unsigned char>(Name[0])) &&
                           std::all_of(Name.begin(), Name.end(), [](char c) {
                               return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                           });
        if (!valid) throw EError("Neispravan naziv oznake: " + Name);
        S.ReplaceSelection();
        // A paragraph holds one bookmark; a second name replaces the first.
        S.Current().Bookmark = Name;
    }

private:
    static void CheckUnit(int Unit) {
        if (Unit != WordStory) throw EError("Nepodržana jedinica pomaka odabira.");
    }
    TState& S;
    TDocxFontImpl FontImpl;
    TDocxParagraphFormat Format;
};

class TDocxDocument final : public TWordDocument {
public:
    explicit TDocxDocument(TState& S)
        : S(S), Setup(S),
          StyleFonts{TDocxFontImpl(S, &S.M.StyleFonts[0]), TDocxFontImpl(S, &S.M.StyleFonts[1]),
                     TDocxFontImpl(S, &S.M.StyleFonts[2]), TDocxFontImpl(S, &S.M.StyleFonts[3])} {}

    TWordPageSetup& PageSetup() override { return Setup; }
    TWordFont& StyleFont(int Style) override {
        if (Style > -1 || Style < -4) throw EError("Nepoznat stil.");
        // Style -1 maps to index 0 and -4 to index 3, the order of StyleFonts in the model.
        return StyleFonts[static_cast<std::size_t>(-Style - 1)];
    }
    void AddPageNumbers(int Section, int Footer, int Alignment, bool FirstPage) override {
        if (Section != 1 || Footer != 1) throw EError("Podnožje ne postoji.");
        if (Alignment < 0 || Alignment > 2) throw EError("Neispravno poravnanje broja stranice.");
        // The document numbers every page, the first included.
        if (!FirstPage) throw EError("Broj stranice mora biti i na prvoj stranici.");
        S.M.PageNumbers = true;
        S.M.PageNumberAlignment = Alignment;
    }
    void SetPageNumberText(const std::u16string& Before, const std::u16string& Between) override {
        // AddPageNumbers must have been called first.
        if (!S.M.PageNumbers) throw EError("Podnožje nema broja stranice.");
        S.M.PageOfPages = true;
        S.M.PageBefore = Before;
        S.M.PageBetween = Between;
    }
    void SetHeaderText(int Section, const std::u16string& Left, const std::u16string& Right) override {
        // The section must already exist, so InsertBreak comes before its header. Setting section
        // 3 first leaves entries 1 and 2 unset, which take the header before theirs.
        if (Section < 1 || Section > S.M.Sections) throw EError("Odjeljak ne postoji.");
        if (S.M.Headers.size() < static_cast<std::size_t>(Section))
            S.M.Headers.resize(static_cast<std::size_t>(Section));
        S.M.Headers[static_cast<std::size_t>(Section - 1)] = TDocxHeader{Left, Right};
    }

    std::unique_ptr<TWordTable> AddTable(const TWordRange& Range, int Rows, int Columns) override {
        const auto* r = dynamic_cast<const TDocxRange*>(&Range);
        if (!r || &r->S != &S) throw EError("Raspon nije iz ovog dokumenta.");
        if (r->TableId != 0 || r->L.Row >= 0) throw EError("Tablica unutar tablice nije podržana.");
        // Must pass before L.Block is used as an index, since the body may have changed since the
        // range was taken.
        r->CheckCurrent();
        if (Rows < 1 || Rows > 32767 || Columns < 1 || Columns > 63)
            throw EError("Neispravna veličina tablice.");

        const std::size_t k = r->L.Block;
        TDocxPara& at = S.M.Body[k].Para;
        // Cells start with the paragraph's look only. Its tabs, bookmark, page break and section
        // end stay on the paragraph that follows the table.
        TDocxPara cellPara;
        cellPara.Style = at.Style;
        cellPara.Alignment = at.Alignment;
        cellPara.LeftIndent = at.LeftIndent;
        cellPara.SpaceBefore = at.SpaceBefore;
        cellPara.SpaceAfter = at.SpaceAfter;
        cellPara.Mark = at.Mark;

        TDocxBlock table;
        table.IsTable = true;
        table.Table.Id = S.NextTableId++;
        table.Table.Columns = Columns;
        table.Table.Rows.resize(static_cast<std::size_t>(Rows));
        // Gives each cell its one paragraph; code that takes a cell's first or last paragraph
        // relies on there being one.
        for (TDocxRow& row : table.Table.Rows)
            row.Cells.assign(static_cast<std::size_t>(Columns), TDocxCell{{cellPara}});

        // Text before the insertion point stays in a paragraph of its own
        // before the table; the paragraph itself follows the table.
        std::size_t pos = k;
        // With three runs and the insertion point at 2, block k gets runs 0 and 1, the table
        // becomes k + 1 and the paragraph with the last run k + 2. The runs are taken out before
        // the insertion, which can invalidate the reference at.
        if (r->L.Run > 0) {
            TDocxBlock before;
            before.Para = cellPara;
            const auto split = at.Runs.begin() + static_cast<std::ptrdiff_t>(r->L.Run);
            before.Para.Runs.assign(at.Runs.begin(), split);
            at.Runs.erase(at.Runs.begin(), split);
            S.M.Body.insert(S.M.Body.begin() + static_cast<std::ptrdiff_t>(pos), std::move(before));
            ++pos;
        }
        const int id = table.Table.Id;
        S.M.Body.insert(S.M.Body.begin() + static_cast<std::ptrdiff_t>(pos), std::move(table));
        ++S.Version;
        TLoc first;
        first.Block = pos;
        first.Row = first.Col = 0;
        // Typing goes on in the first cell, in the font of its paragraph mark.
        S.MoveTo(first);
        return std::make_unique<TDocxTableImpl>(S, id);
    }

private:
    TState& S;
    TDocxPageSetup Setup;
    std::array<TDocxFontImpl, 4> StyleFonts;
};

} // namespace

// ---------------------------------------------------------------------------
// Application

struct TDocxWord::TObjects {
    // Both objects work on the same state, so a change through one is seen by the other at once.
    explicit TObjects(TState& S) : Document(S), Selection(S) {}
    TDocxDocument Document;
    TDocxSelection Selection;
};

TDocxWord::TDocxWord(TShowHandler OnShow, bool Streamed)
    : State(std::make_unique<TState>()), OnShow(std::move(OnShow)) {
    // Whether Written exists is what decides about streaming; without it the whole body stays in
    // M.
    if (Streamed) State->Written = std::make_unique<TDocxWrittenBody>();
}

TDocxWord::~TDocxWord() = default;

// There is no screen to update, so the call has no effect.
void TDocxWord::SetScreenUpdating(bool) {}

void TDocxWord::SetVisible(bool Visible) {
    // Each call with true builds the whole package anew and hands it to the handler; false does
    // nothing.
    if (Visible && OnShow) OnShow(DocxBytes());
}

TWordDocument& TDocxWord::AddDocument() {
    // Objects is never reset, so one TDocxWord makes one document in its lifetime.
    if (Objects) throw EError("Dokument je već otvoren.");
    Objects = std::make_unique<TObjects>(*State);
    return Objects->Document;
}

TWordSelection& TDocxWord::Selection() {
    if (!Objects) throw EError("Nema otvorenog dokumenta.");
    return Objects->Selection;
}

// When streamed, the body here lacks the blocks already written out.
const TDocxModel& TDocxWord::Model() const { return State->M; }

std::string TDocxWord::DocxBytes() const { return DocxPackage(State->M, State->Written.get()); }
