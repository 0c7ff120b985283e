// A Word that records every call as one line of text ("Font.Bold=1",
// "Tables.Add(2,3)", "TypeText(abc)") and keeps the selection's current font
// and paragraph format, so tests can check both the exact calls and what the
// text was typed with. A call whose line starts with FailOn (or with one of
// AlsoFailOn) raises EError after it is recorded.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "calc/Error.h"
#include "markup/MarkupUtil.h"
#include "tools/ProgramIo.h"
#include "word/WordApi.h"
#include "word/WordTables.h"

// A number as the log shows it: whole numbers without decimals.
inline std::string FakeNum(double V) {
    // Whole values keep their plain form, so 36 gives "36"; others are rounded to thousandths and
    // written as an integer with a suffix, so 70.85 gives "70850e-3". The expected lines thus need
    // no floating-point text. Two values that differ by less than the rounding can give the same
    // line.
    if (V == std::floor(V) && std::fabs(V) < 1e15) return std::to_string(static_cast<long long>(V));
    return std::to_string(static_cast<long long>(std::llround(V * 1000))) + "e-3";
}

// The switches are ints rather than bools so that a test can tell one set to false (0) from one
// that was not touched (-1).
struct TFakeFont {
    std::string Name = "?"; // "?": never set since the last style change
    double Size = -1;
    int Bold = -1, Italic = -1, Subscript = -1, Superscript = -1; // -1 never set
    int Color = 0x7FFFFFFF;
};

// Holds only part of the paragraph format: tab stops and the page break before a paragraph leave a
// line in the log but no state here.
struct TFakePara {
    int Style = 0; // 0: never set
    int Alignment = -9;
    double LeftIndent = -1, SpaceBefore = -1, SpaceAfter = -1;
    int KeepWithNext = -1;
};

// One TypeText call with the font it was typed in.
struct TFakeRun {
    std::string Text;
    TFakeFont Font;
};

// Shared by reference by all the fake objects below, which own none of it; it must outlive them,
// and a test reads it when the calls are done.
struct TFakeWordLog {
    std::vector<std::string> Calls;
    std::vector<TFakeRun> Runs;
    std::vector<std::string> Pictures;      // AddPicture file names
    std::vector<bool> PictureFileExisted;   // the file was there at AddPicture
    std::string FailOn;
    std::vector<std::string> AlsoFailOn;
    // The state at the selection, one for the whole document: moving with EndKey, HomeKey or a
    // range's Select does not change it, only setters and a new style do.
    TFakeFont Font;
    TFakePara Para;

    // The line is stored before the throw, so a failed call is the last entry in Calls. Matching
    // is by prefix: "Font." fails at the first font setter, and "Tables.Add(2,1" also matches
    // "Tables.Add(2,10)". An empty FailOn is skipped because an empty prefix would match every
    // line; an empty entry in AlsoFailOn does match them all. Setters call this before they change
    // the state, so a failed one leaves the state as it was.
    void Call(const std::string& Line) {
        Calls.push_back(Line);
        if (!FailOn.empty() && Line.rfind(FailOn, 0) == 0) throw EError("Word: " + Line);
        for (const std::string& f : AlsoFailOn)
            if (Line.rfind(f, 0) == 0) throw EError("Word: " + Line);
    }
};

class TFakeFontObj final : public TWordFont {
public:
    // State may be null: the calls are then logged under the prefix and no font is changed.
    TFakeFontObj(TFakeWordLog& L, std::string Prefix, TFakeFont* State)
        : L(L), Prefix(std::move(Prefix)), State(State) {}
    void SetName(const std::u16string& V) override {
        L.Call(Prefix + "Name=" + ToUtf8(V));
        if (State) State->Name = ToUtf8(V);
    }
    void SetSize(double V) override {
        L.Call(Prefix + "Size=" + FakeNum(V));
        if (State) State->Size = V;
    }
    void SetBold(bool V) override { Set("Bold", V, &TFakeFont::Bold); }
    void SetItalic(bool V) override { Set("Italic", V, &TFakeFont::Italic); }
    void SetSubscript(bool V) override { Set("Subscript", V, &TFakeFont::Subscript); }
    void SetSuperscript(bool V) override { Set("Superscript", V, &TFakeFont::Superscript); }
    void SetColor(int V) override {
        L.Call(Prefix + "Color=" + std::to_string(V));
        if (State) State->Color = V;
    }

private:
    // The pointer to member lets the four switches share one body, which logs first and then
    // stores 1 or 0.
    void Set(const char* Name, bool V, int TFakeFont::*Field) {
        L.Call(Prefix + Name + "=" + (V ? "1" : "0"));
        if (State) State->*Field = V ? 1 : 0;
    }
    TFakeWordLog& L;
    std::string Prefix;
    TFakeFont* State;
};

class TFakeParaObj final : public TWordParagraphFormat {
public:
    explicit TFakeParaObj(TFakeWordLog& L) : L(L) {}
    void SetAlignment(int V) override {
        L.Call("Para.Alignment=" + std::to_string(V));
        L.Para.Alignment = V;
    }
    void SetLeftIndent(double V) override {
        L.Call("Para.LeftIndent=" + FakeNum(V));
        L.Para.LeftIndent = V;
    }
    void SetSpaceBefore(double V) override {
        L.Call("Para.SpaceBefore=" + FakeNum(V));
        L.Para.SpaceBefore = V;
    }
    void SetSpaceAfter(double V) override {
        L.Call("Para.SpaceAfter=" + FakeNum(V));
        L.Para.SpaceAfter = V;
    }
    void SetKeepWithNext(bool V) override {
        L.Call(std::string("Para.KeepWithNext=") + (V ? "1" : "0"));
        L.Para.KeepWithNext = V;
    }
    void SetPageBreakBefore(bool V) override { L.Call(std::string("Para.PageBreakBefore=") + (V ? "1" : "0")); }
    void AddTabStop(double P, int A, int Leader) override {
        L.Call("Para.TabStops.Add(" + FakeNum(P) + "," + std::to_string(A) + "," + std::to_string(Leader) + ")");
    }

private:
    TFakeWordLog& L;
};

// Keeps the text it was asked for by, so that selecting it logs, for example,
// "Cell(2,1).Range.Select".
class TFakeRange final : public TWordRange {
public:
    TFakeRange(TFakeWordLog& L, std::string Name) : L(L), Name(std::move(Name)) {}
    void Select() override { L.Call(Name + ".Select"); }

private:
    TFakeWordLog& L;
    std::string Name;
};

class TFakeTable final : public TWordTable {
public:
    explicit TFakeTable(TFakeWordLog& L) : L(L) {}
    void SetBordersEnable(bool V) override { L.Call(std::string("Table.Borders.Enable=") + (V ? "1" : "0")); }
    // Asking for a cell is logged by itself, before any Select on it. The indices are not checked
    // against the table's size, which this class does not know. The range refers to the log and
    // not to the table, so it may outlive the table.
    std::unique_ptr<TWordRange> CellRange(int R, int C) override {
        const std::string name = "Cell(" + std::to_string(R) + "," + std::to_string(C) + ").Range";
        L.Call(name);
        return std::make_unique<TFakeRange>(L, name);
    }
    void SetRowShading(int R, int Color) override {
        L.Call("Rows(" + std::to_string(R) + ").Shading=" + std::to_string(Color));
    }
    void SetRowHeadingFormat(int R, bool V) override {
        L.Call("Rows(" + std::to_string(R) + ").HeadingFormat=" + (V ? "1" : "0"));
    }
    void SetAllowBreakAcrossPages(bool V) override {
        L.Call(std::string("Rows.AllowBreakAcrossPages=") + (V ? "1" : "0"));
    }
    void SetRowKeepWithNext(int R, bool V) override {
        L.Call("Rows(" + std::to_string(R) + ").KeepWithNext=" + (V ? "1" : "0"));
    }
    void AutoFitBehavior(int B) override { L.Call("Table.AutoFitBehavior(" + std::to_string(B) + ")"); }
    void SetColumnWordWrap(int C, bool V) override {
        L.Call("Columns(" + std::to_string(C) + ").WordWrap=" + (V ? "1" : "0"));
    }

private:
    TFakeWordLog& L;
};

class TFakeShape final : public TWordInlineShape {
public:
    explicit TFakeShape(TFakeWordLog& L) : L(L) {}
    void SetLockAspectRatio(int V) override { L.Call("Shape.LockAspectRatio=" + std::to_string(V)); }
    void SetWidth(double V) override { L.Call("Shape.Width=" + FakeNum(V)); }

private:
    TFakeWordLog& L;
};

class TFakePageSetup final : public TWordPageSetup {
public:
    explicit TFakePageSetup(TFakeWordLog& L) : L(L) {}
    void SetTopMargin(double V) override { L.Call("PageSetup.TopMargin=" + FakeNum(V)); }
    void SetBottomMargin(double V) override { L.Call("PageSetup.BottomMargin=" + FakeNum(V)); }
    void SetLeftMargin(double V) override { L.Call("PageSetup.LeftMargin=" + FakeNum(V)); }
    void SetRightMargin(double V) override { L.Call("PageSetup.RightMargin=" + FakeNum(V)); }

private:
    TFakeWordLog& L;
};

class TFakeSelection final : public TWordSelection {
public:
    // FontObj writes straight into the log's Font, the same one TypeText copies into each run.
    explicit TFakeSelection(TFakeWordLog& L) : L(L), FontObj(L, "Font.", &L.Font), ParaObj(L) {}
    // A new style forgets the direct formatting: after SetBold(true), SetStyle(-2) leaves Bold at
    // -1 and Para.Style at -2. The structs are assigned in place, so the pointer held by FontObj
    // stays valid.
    void SetStyle(int S) override {
        L.Call("Selection.Style=" + std::to_string(S));
        L.Font = {};
        L.Para = {};
        L.Para.Style = S;
    }
    TWordFont& Font() override { return FontObj; }
    TWordParagraphFormat& ParagraphFormat() override { return ParaObj; }
    // The font is copied into the run, so later changes do not reach text already typed. A call
    // that fails adds no run.
    void TypeText(const std::u16string& T) override {
        L.Call("TypeText(" + ToUtf8(T) + ")");
        L.Runs.push_back({ToUtf8(T), L.Font});
    }
    // Font and paragraph state carry over to the next paragraph until a style is set.
    void TypeParagraph() override { L.Call("TypeParagraph"); }
    void EndKey(int U) override { L.Call("EndKey(" + std::to_string(U) + ")"); }
    void HomeKey(int U) override { L.Call("HomeKey(" + std::to_string(U) + ")"); }
    std::unique_ptr<TWordRange> Range() override {
        L.Call("Selection.Range");
        return std::make_unique<TFakeRange>(L, "Selection.Range");
    }
    void Collapse(int D) override { L.Call("Collapse(" + std::to_string(D) + ")"); }
    // Both lists are filled before Call, which may throw, so they stay the same length and show a
    // failed picture too. Existence is tested now because the file may be removed later. The
    // logged line leaves out the file name, so it does not vary with the folder.
    std::unique_ptr<TWordInlineShape> AddPicture(const std::string& File, bool Link, bool Save) override {
        L.Pictures.push_back(File);
        L.PictureFileExisted.push_back(std::filesystem::exists(Utf8Path(File)));
        L.Call(std::string("AddPicture(") + (Link ? "1" : "0") + "," + (Save ? "1" : "0") + ")");
        return std::make_unique<TFakeShape>(L);
    }
    void StartField(const std::u16string& Code) override { L.Call("StartField(" + ToUtf8(Code) + ")"); }
    void EndField() override { L.Call("EndField"); }
    void AddBookmark(const std::string& Name) override { L.Call("AddBookmark(" + Name + ")"); }
    void InsertBreak(int Type) override { L.Call("InsertBreak(" + std::to_string(Type) + ")"); }

private:
    TFakeWordLog& L;
    TFakeFontObj FontObj;
    TFakeParaObj ParaObj;
};

class TFakeDocument final : public TWordDocument {
public:
    // Normal has no state, so changes to the style's font do not show up in the font of typed
    // runs.
    explicit TFakeDocument(TFakeWordLog& L) : L(L), Setup(L), Normal(L, "Style(-1).Font.", nullptr) {}
    TWordPageSetup& PageSetup() override { return Setup; }
    // Other styles are refused, since Normal logs under the fixed prefix "Style(-1).Font."; the
    // refusal itself is not logged.
    TWordFont& StyleFont(int Style) override {
        if (Style != -1) throw EError("unexpected style");
        return Normal;
    }
    void AddPageNumbers(int S, int F, int A, bool First) override {
        L.Call("PageNumbers.Add(" + std::to_string(S) + "," + std::to_string(F) + "," + std::to_string(A) +
               "," + (First ? "1" : "0") + ")");
    }
    // The texts are left out of the log; only the fact of the call can be checked.
    void SetPageNumberText(const std::u16string&, const std::u16string&) override {
        L.Call("PageNumbers.Text");
    }
    void SetHeaderText(int S, const std::u16string&, const std::u16string&) override {
        L.Call("Headers(" + std::to_string(S) + ").Text");
    }
    // The range is ignored and any row and column counts are accepted.
    std::unique_ptr<TWordTable> AddTable(const TWordRange&, int R, int C) override {
        L.Call("Tables.Add(" + std::to_string(R) + "," + std::to_string(C) + ")");
        return std::make_unique<TFakeTable>(L);
    }

private:
    TFakeWordLog& L;
    TFakePageSetup Setup;
    TFakeFontObj Normal;
};

// Each AddDocument returns the same document, and Selection works before any is added and leaves
// no line.
class TFakeWord final : public TWordApplication {
public:
    explicit TFakeWord(TFakeWordLog& L) : L(L), Doc(L), Sel(L) {}
    void SetScreenUpdating(bool V) override { L.Call(std::string("ScreenUpdating=") + (V ? "1" : "0")); }
    void SetVisible(bool V) override { L.Call(std::string("Visible=") + (V ? "1" : "0")); }
    TWordDocument& AddDocument() override {
        L.Call("Documents.Add");
        return Doc;
    }
    TWordSelection& Selection() override { return Sel; }

private:
    TFakeWordLog& L;
    TFakeDocument Doc;
    TFakeSelection Sel;
};

// A figure writer for the exports under test: a stand-in file where the
// metafile would go.
inline void DummyFigure(int, const TFigureSource&, const std::string& FileName) {
    // The temporary stream closes at the end of the statement, so the file is complete when
    // AddPicture looks for it. A failed open raises nothing; it shows only as a missing file.
    std::ofstream(Utf8Path(FileName)) << "emf";
}

// The figures of an empty member, for walks whose figure writer draws nothing.
inline const TTimberInput NoFigureInput{};
inline const TTimberRes NoFigureRes{};
// Must stay below the two objects it is built from, as they are initialised in the order of
// definition.
inline const TMemberFigures NoFigures(NoFigureInput, NoFigureRes);
