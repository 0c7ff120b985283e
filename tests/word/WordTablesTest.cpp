// Tables and figures of the Word report, against the recording Word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "tests/word/FakeWord.h"
#include "tests/word/TempFolderVariable.h"
#include "tools/ProgramIo.h"
#include "word/WordTables.h"

namespace {

// The calls that build the table, without the font and paragraph settings.
std::vector<std::string> TableCalls(const std::vector<std::string>& Calls) {
    std::vector<std::string> out;
    // Only the start of the text counts. The Cell and Collapse calls stay in, since the order in
    // which cells are selected and filled is part of what is checked.
    for (const std::string& c : Calls)
        if (c.rfind("Font.", 0) != 0 && c.rfind("Para.", 0) != 0) out.push_back(c);
    return out;
}

struct TSplitCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* Name;
    const char* Row;
    std::vector<std::string> Cells;
};

// A separator ends a cell and does not stand between two: "a\tb\t" gives two cells and not three,
// a lone tab gives one empty cell, and an empty row gives none. "\r\n" counts as one end,
// otherwise an empty cell would appear between "a" and "b".
const TSplitCase SplitCases[] = {
    {"Empty", "", {}},
    {"One", "a", {"a"}},
    {"TwoCells", "a\tb", {"a", "b"}},
    {"TrailingTab", "a\tb\t", {"a", "b"}},
    {"TwoTabsInARow", "a\t\tb", {"a", "", "b"}},
    {"LeadingTab", "\tb", {"", "b"}},
    {"LineBreaksEndCells", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
    {"OnlyATab", "\t", {""}},
};

class SplitCellsTest : public testing::TestWithParam<TSplitCase> {};
TEST_P(SplitCellsTest, Cells) { EXPECT_EQ(SplitCells(GetParam().Row), GetParam().Cells); }
INSTANTIATE_TEST_SUITE_P(Rows, SplitCellsTest, testing::ValuesIn(SplitCases),
                         [](const auto& I) { return std::string(I.param.Name); });

TEST(WriteTable, RowsCellsHeaderAndEnd) {
    TFakeWordLog log;
    TFakeWord word(log);
    TWordDocument& doc = word.AddDocument();
    // Drops the calls made by adding the document, so the record starts with WriteTable.
    log.Calls.clear();
    // The rows have one, two and three cells. The longest sets the number of columns, and the
    // cells missing from the shorter rows are not selected at all.
    WriteTable(doc, word.Selection(), {"a", "b\tc", "d\te\tf"});

    // Rows and columns count from 1. Typing goes to the selection, so each cell is selected and
    // the selection collapsed before its text is typed. The row settings follow once all cells are
    // filled, and EndKey(6) comes last to leave the table.
    const std::vector<std::string> expected = {
        "Selection.Style=-1", // the "TB" paragraph
        "Selection.Range", "Tables.Add(3,3)", "Table.Borders.Enable=1",
        "Cell(1,1).Range", "Cell(1,1).Range.Select", "Collapse(1)", "TypeText(a)",
        "Cell(2,1).Range", "Cell(2,1).Range.Select", "Collapse(1)", "TypeText(b)",
        "Cell(2,2).Range", "Cell(2,2).Range.Select", "Collapse(1)", "TypeText(c)",
        "Cell(3,1).Range", "Cell(3,1).Range.Select", "Collapse(1)", "TypeText(d)",
        "Cell(3,2).Range", "Cell(3,2).Range.Select", "Collapse(1)", "TypeText(e)",
        "Cell(3,3).Range", "Cell(3,3).Range.Select", "Collapse(1)", "TypeText(f)",
        "Rows(1).Shading=15263976", "Rows(1).HeadingFormat=1", "Table.AutoFitBehavior(1)",
        "Rows.AllowBreakAcrossPages=0", "Rows(1).KeepWithNext=1", "Rows(2).KeepWithNext=1", "EndKey(6)"};
    EXPECT_EQ(TableCalls(log.Calls), expected);
    // Header cells bold, body cells not; all in the table paragraph's Arial 10.
    ASSERT_EQ(log.Runs.size(), 6u);
    // Runs follow the typing order: index 0 is "a", the only header cell, and 1 to 5 are "b" to
    // "f".
    EXPECT_EQ(log.Runs[0].Font.Bold, 1);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(log.Runs[i].Font.Bold, 0) << i;
    EXPECT_EQ(log.Runs[3].Font.Name, "Arial");
    EXPECT_EQ(log.Runs[3].Font.Size, 10);
}

// Up to 15 rows a table keeps each row with the next, so it stays on one
// page; a longer one runs over pages. Its last row keeps with the paragraph
// after it only when asked to.
TEST(WriteTable, ShortTableKeepsTogetherLastRowKeepsWhenAsked) {
    struct TCase {
        std::size_t Rows;
        bool KeepWithNext;
        std::vector<int> Kept; // rows kept with the next
    };
    // Pairs around the limit: 15 rows keep rows 1 to 14, and row 15 too when asked, while 16 rows
    // keep none or only row 16. A single row has no next row in the table, so it keeps only when
    // asked.
    const TCase cases[] = {
        {1, false, {}},
        {1, true, {1}},
        {3, false, {1, 2}},
        {15, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {15, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {16, false, {}},
        {16, true, {16}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Rows) + (c.KeepWithNext ? " keep" : ""));
        // A new log for each case, so that rows kept in an earlier one are not collected again.
        TFakeWordLog log;
        TFakeWord word(log);
        WriteTable(word.AddDocument(), word.Selection(), std::vector<std::string>(c.Rows, "x"), c.KeepWithNext);
        std::vector<int> kept;
        for (const std::string& call : log.Calls) {
            // sscanf returns 1 as soon as the number is read, whatever follows it, so
            // "Rows(1).Shading=15263976" passes the first test. Comparing with the rebuilt text
            // lets only the KeepWithNext calls through.
            int row = 0;
            if (std::sscanf(call.c_str(), "Rows(%d)", &row) == 1 &&
                call == "Rows(" + std::to_string(row) + ").KeepWithNext=1")
                kept.push_back(row);
        }
        EXPECT_EQ(kept, c.Kept);
        // Rows may not break across pages whatever the length of the table, and this is set once
        // for all rows.
        EXPECT_EQ(std::count(log.Calls.begin(), log.Calls.end(), "Rows.AllowBreakAcrossPages=0"), 1);
        EXPECT_EQ(log.Calls.back(), "EndKey(6)");
    }
}

TEST(WriteTable, SingleRowAndEmptyRowTexts) {
    TFakeWordLog log;
    TFakeWord word(log);
    // Both rows split into no cells, yet the table still gets one column, and no cell is selected
    // or filled.
    WriteTable(word.AddDocument(), word.Selection(), {"", ""});
    const auto calls = TableCalls(log.Calls);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Tables.Add(2,1)"), calls.end());
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.find(".Select") != std::string::npos; }), 0);
}

// The header row's group stops at its first failure and is otherwise ignored;
// a failure anywhere else reaches the caller.
struct TFailCase {
    const char* FailOn;
    bool Raises;
    // Checked in both kinds of case: after an ignored failure these are the rest of the same
    // group, after a raised one also the closing EndKey(6).
    std::vector<std::string> Missing; // calls that must not be made after the failure
};

// Shading, HeadingFormat and AutoFitBehavior run in that order, so a failure at the second leaves
// out only the third. AllowBreakAcrossPages comes before the KeepWithNext calls, and its failure
// leaves those out.
const TFailCase TableFailCases[] = {
    {"Rows(1).Shading", false, {"Rows(1).HeadingFormat=1", "Table.AutoFitBehavior(1)"}},
    {"Rows.AllowBreakAcrossPages", false, {"Rows(1).KeepWithNext=1"}},
    {"Rows(1).HeadingFormat", false, {"Table.AutoFitBehavior(1)"}},
    {"Table.AutoFitBehavior", false, {}},
    {"Table.Borders.Enable", true, {"Cell(1,1).Range", "EndKey(6)"}},
    {"Cell(2,2).Range.Select", true, {"Rows(1).Shading=15263976", "EndKey(6)"}},
};

class WriteTableFailTest : public testing::TestWithParam<TFailCase> {};

TEST_P(WriteTableFailTest, Failure) {
    const TFailCase& c = GetParam();
    TFakeWordLog log;
    TFakeWord word(log);
    TWordDocument& doc = word.AddDocument();
    // Set after AddDocument, so that only calls made by WriteTable can fail.
    log.FailOn = c.FailOn;
    if (c.Raises) {
        EXPECT_THROW(WriteTable(doc, word.Selection(), {"h1\th2", "a\tb"}), EError);
    } else {
        EXPECT_NO_THROW(WriteTable(doc, word.Selection(), {"h1\th2", "a\tb"}));
        // The selection must leave the table even after an ignored failure, or the next paragraph
        // would land in a cell.
        EXPECT_EQ(log.Calls.back(), "EndKey(6)");
    }
    for (const std::string& m : c.Missing)
        EXPECT_EQ(std::find(log.Calls.begin(), log.Calls.end(), m), log.Calls.end()) << m;
}

INSTANTIATE_TEST_SUITE_P(Groups, WriteTableFailTest, testing::ValuesIn(TableFailCases),
                         [](const auto& I) { return "Case" + std::to_string(I.index); });

TEST(InsertFigure, PictureThenCaptionNumberedByCounter) {
    TFakeWordLog log;
    TFakeWord word(log);
    // One object serves all figures of an export: it carries the count and the list of files from
    // call to call.
    TExportFigures figures;
    // The file name is appended directly, so the folder text has to end in a separator, as
    // TempDirText gives it.
    figures.TempFolder = TempDirText();
    figures.SaveFigure = DummyFigure;
    InsertFigure(word.Selection(), "4", NoFigures, figures);
    // The same figure a second time: file name and caption must still differ, as both take their
    // number from the count and not from "4".
    InsertFigure(word.Selection(), "4", NoFigures, figures);

    ASSERT_EQ(figures.TempFiles.size(), 2u);
    const std::string pid = std::to_string(getpid());
    EXPECT_EQ(figures.TempFiles[0], TempDirText() + "drvo_slika_" + pid + "_1.emf");
    EXPECT_EQ(figures.TempFiles[1], TempDirText() + "drvo_slika_" + pid + "_2.emf");
    EXPECT_EQ(log.Pictures, figures.TempFiles);
    // InsertFigure leaves its files in place and only lists them in TempFiles, deleting them is up
    // to the holder of the list.
    for (const std::string& f : figures.TempFiles) std::filesystem::remove(Utf8Path(f));

    const auto calls = TableCalls(log.Calls);
    // Nine calls make up the first figure, the tenth shows that the second starts again with
    // AddPicture.
    const std::vector<std::string> first(calls.begin(), calls.begin() + 10);
    EXPECT_EQ(first, (std::vector<std::string>{"AddPicture(0,1)", "Shape.LockAspectRatio=-1", "Shape.Width=450",
                                               "EndKey(6)", "TypeParagraph", "Selection.Style=-1",
                                               "TypeText(Slika 1: Izvijanje tlačnog štapa - krivulja k)",
                                               "TypeText(c)", "TypeParagraph", "AddPicture(0,1)"}));
    // Two runs for each figure, the caption and its "c": index 1 is the first "c", index 2 the
    // second caption.
    ASSERT_EQ(log.Runs.size(), 4u);
    EXPECT_EQ(log.Runs[1].Font.Subscript, 1);
    EXPECT_EQ(log.Runs[1].Font.Italic, 1);
    EXPECT_EQ(log.Runs[2].Text, "Slika 2: Izvijanje tlačnog štapa - krivulja k");
}

struct TBadFigure {
    const char* Text;
    const char* Message;
};

// The whole text has to be a number, so the trailing space in "4 " is refused. 17 and -1 are
// numbers without a figure and get the other message. 99999999999 does not fit a 32-bit int and is
// reported as no number.
const TBadFigure BadFigures[] = {
    {"x", "'x' nije ispravan cijeli broj."},
    {"", "'' nije ispravan cijeli broj."},
    {"4 ", "'4 ' nije ispravan cijeli broj."},
    {"17", "Slika 17 ne postoji."},
    {"-1", "Slika -1 ne postoji."},
    {"99999999999", "'99999999999' nije ispravan cijeli broj."},
};

class InsertFigureBadTest : public testing::TestWithParam<TBadFigure> {};

TEST_P(InsertFigureBadTest, RaisesBeforeAnythingIsWritten) {
    TFakeWordLog log;
    TFakeWord word(log);
    // TempFolder stays unset, since the text must be refused before a file is created.
    TExportFigures figures;
    figures.SaveFigure = DummyFigure;
    try {
        InsertFigure(word.Selection(), GetParam().Text, NoFigures, figures);
        FAIL() << "no error";
    } catch (const EError& e) {
        EXPECT_STREQ(e.what(), GetParam().Message);
    }
    EXPECT_TRUE(log.Calls.empty());
    // A refused figure may not be listed either, or the later deletion would look for a file that
    // was not written.
    EXPECT_TRUE(figures.TempFiles.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, InsertFigureBadTest, testing::ValuesIn(BadFigures),
                         [](const auto& I) { return "Case" + std::to_string(I.index); });

} // namespace
