// The export driver against the recording Word: set-up, the walk over the
// lines, ignored groups, failures and the final step.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/word/FakeWord.h"
#include "tests/word/TempFolderVariable.h"
#include "tools/ProgramIo.h"
#include "word/WordDriver.h"

namespace {

namespace fs = std::filesystem;

// Runs the export driver against a Word that records its calls, and compares the record with the
// expected sequence of calls. The fixture points the temporary-folder variable at a fresh folder,
// Run hands the driver a starter, a report and a figure writer, and the tests then read Log and
// look at what is left in the folder. Failures are provoked by naming a call in Log before Run, or
// by passing a figure writer that throws. Many tests end on the same two checks: the last calls
// are those of Final, and no metafile or private folder remains.
void FailingFigure(int, const TFigureSource&, const std::string& FileName) {
    // The stream is a temporary, closed at the end of this statement, so a half-written file is
    // already on disk when the error is thrown and the driver has something to delete.
    std::ofstream(Utf8Path(FileName)) << "half";
    throw EError("crtanje nije uspjelo");
}

// The calls without the font and paragraph settings of each line.
std::vector<std::string> Structure(const std::vector<std::string>& Calls) {
    std::vector<std::string> out;
    // rfind with position 0 tests the start of the text only, so "Style(-1).Font.Name=Arial" stays
    // although it contains "Font.".
    for (const std::string& c : Calls)
        if (c.rfind("Font.", 0) != 0 && c.rfind("Para.", 0) != 0 && c.rfind("Cell(", 0) != 0 &&
            c != "Collapse(1)")
            out.push_back(c);
    return out;
}

// What a successful run calls first, in this order. EmptyReportStillSetsUpTheDocument compares it
// with the unfiltered record, so the list has to be complete.
const std::vector<std::string> SetUpCalls = {
    "ScreenUpdating=0", "Documents.Add", "PageSetup.TopMargin=57", "PageSetup.BottomMargin=57",
    "PageSetup.LeftMargin=62", "PageSetup.RightMargin=51", "Style(-1).Font.Name=Arial",
    "Style(-1).Font.Size=10", "PageNumbers.Add(1,1,1,1)"};
// The last two calls of a run, expected also when the walk failed or when these calls fail
// themselves.
const std::vector<std::string> Final = {"ScreenUpdating=1", "Visible=1"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> Parts) {
    std::vector<std::string> out;
    for (const auto& p : Parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class DriverTest : public testing::Test {
protected:
    // Runs the export; the temporary folder is a fresh one of this test.
    void Run(const TReport& Lines, TFigureWriter Figure = DummyFigure) {
        // The starter gives the TFakeWord to the driver, while Log stays with the fixture, so the
        // calls can still be read after Run has returned or thrown.
        WriteWordReport([this] { return std::make_unique<TFakeWord>(Log); }, Lines, NoFigures, Figure);
    }
    void SetUp() override {
        // The process id keeps test processes that run side by side apart. Tests of one process
        // share the name, so SetUp first clears what an earlier run may have left.
        Tmp = TempPath() / ("word-driver-" + std::to_string(getpid()));
        fs::remove_all(Tmp);
        fs::create_directories(Tmp);
        // Has to come before SetTempFolder, or the value put back later would be the test's own
        // folder.
        OldTmp = SaveTempFolder();
        SetTempFolder(Tmp);
    }
    void TearDown() override {
        // Restored before the folder goes, so the variable does not name a deleted folder. It also
        // undoes a second SetTempFolder made inside a test, as OldTmp was taken before both.
        RestoreTempFolder(OldTmp);
        fs::remove_all(Tmp);
    }
    // A leftover private folder counts as content even when it is empty itself. Tmp must still
    // exist, since is_empty throws for a missing path.
    bool TmpEmpty() const { return fs::is_empty(Tmp); }

    // Holds the record as well as the failures to provoke, so FailOn and AlsoFailOn are set before
    // Run, and assigning {} clears both sides.
    TFakeWordLog Log;
    fs::path Tmp;
    TTempFolderValue OldTmp;
};

TEST_F(DriverTest, HeadingTextTableFigureResult) {
    Run({"H1|Naslov", "TX|Tekst", "RW|a\tb", "RW|c\td", "PI|4", "RS|@~GZADOVOLJAVA~K@"});

    // The two RW lines of two cells become one Tables.Add(2,2). The caption says "Slika 1"
    // although the line is "PI|4", because it counts the figures of the report, and it is typed in
    // two runs as the final "c" has a font of its own.
    const std::vector<std::string> walk = {
        "Selection.Style=-2", "TypeText(Naslov)", "TypeParagraph",
        "Selection.Style=-1", "TypeText(Tekst)", "TypeParagraph",
        "Selection.Style=-1", "Selection.Range", "Tables.Add(2,2)", "Table.Borders.Enable=1",
        "TypeText(a)", "TypeText(b)", "TypeText(c)", "TypeText(d)",
        "Rows(1).Shading=15263976", "Rows(1).HeadingFormat=1", "Table.AutoFitBehavior(1)",
        "Rows.AllowBreakAcrossPages=0", "Rows(1).KeepWithNext=1", "EndKey(6)",
        "Selection.Style=-1", "AddPicture(0,1)", "Shape.LockAspectRatio=-1", "Shape.Width=450",
        "EndKey(6)", "TypeParagraph", "Selection.Style=-1",
        "TypeText(Slika 1: Izvijanje tlačnog štapa - krivulja k)", "TypeText(c)", "TypeParagraph",
        "Selection.Style=-1", "TypeText(ZADOVOLJAVA)", "TypeParagraph", "HomeKey(6)"};
    EXPECT_EQ(Structure(Log.Calls), Join({SetUpCalls, walk, Final}));

    // The picture's paragraph is centred; the result line bold.
    const auto pic = std::find(Log.Calls.begin(), Log.Calls.end(), "AddPicture(0,1)");
    EXPECT_EQ(*std::find(std::make_reverse_iterator(pic), Log.Calls.rend(), "Para.Alignment=1"), "Para.Alignment=1");
    EXPECT_EQ(Log.Runs.back().Font.Bold, 1);
    EXPECT_EQ(Log.Runs.back().Font.Color, 32768);

    // The metafile was in a private folder of the temporary folder while
    // Word took it, and neither is left.
    ASSERT_EQ(Log.Pictures.size(), 1u);
    EXPECT_TRUE(Log.PictureFileExisted[0]);
    const fs::path file = Utf8Path(Log.Pictures[0]);
    EXPECT_EQ(file.filename(), "drvo_slika_" + std::to_string(getpid()) + "_1.emf");
    // One step up from the file is the private folder, two steps up is the test's temporary
    // folder.
    EXPECT_EQ(file.parent_path().parent_path(), Tmp);
    EXPECT_FALSE(fs::exists(file.parent_path()));
    EXPECT_TRUE(TmpEmpty());
}

// No permission value is -1, so the test fails if the figure writer was not called or stat did not
// succeed.
int FolderMode = -1;
void ModeRecordingFigure(int, const TFigureSource&, const std::string& FileName) {
#ifndef _WIN32
    struct stat s {};
    // Read while the figure is drawn, because the folder is gone once Run returns. The mask drops
    // the file-type bits: 040700 & 0777 gives 0700.
    if (stat(fs::path(FileName).parent_path().c_str(), &s) == 0) FolderMode = static_cast<int>(s.st_mode & 0777);
#endif
    std::ofstream(Utf8Path(FileName)) << "emf";
}

TEST_F(DriverTest, PrivateFolderIsOwnerOnly) {
#ifdef _WIN32
    GTEST_SKIP() << "Unix permission bits; on Windows the folder lies in the user's own profile";
#endif
    // The variable outlives a single test, so a value from an earlier repetition must not count.
    FolderMode = -1;
    Run({"PI|0"}, ModeRecordingFigure);
    EXPECT_EQ(FolderMode, 0700);
}

TEST_F(DriverTest, EmptyReportStillSetsUpTheDocument) {
    Run({});
    // Compared without Structure, so an empty report may not cause a single font or paragraph call
    // either.
    EXPECT_EQ(Log.Calls, Join({SetUpCalls, {"HomeKey(6)"}, Final}));
}

TEST_F(DriverTest, TwoBlocksOfRowsAreTwoTables) {
    // The TX line ends the first block: "a" gives a 1 by 1 table, "b" and "c" one of two rows.
    Run({"RW|a", "TX|x", "RW|b", "RW|c"});
    const auto s = Structure(Log.Calls);
    EXPECT_EQ(std::count(s.begin(), s.end(), "Tables.Add(1,1)"), 1);
    EXPECT_EQ(std::count(s.begin(), s.end(), "Tables.Add(2,1)"), 1);
}

// A result line right after a table is its verdict: the last row keeps with it.
TEST_F(DriverTest, TableKeepsItsLastRowWithTheResultAfterIt) {
    for (const char* after : {"RS|@~GZADOVOLJAVA~K@", "TX|x", "NT|x", "H2|x"}) {
        SCOPED_TRACE(after);
        // Without the reset the counts below would include the calls of the earlier lines.
        Log = {};
        Run({"RW|a", "RW|b", after});
        const auto s = Structure(Log.Calls);
        const bool keeps = std::count(s.begin(), s.end(), "Rows(2).KeepWithNext=1") == 1;
        // Only "RS|" starts with that prefix, so the other three lines must leave row 2 without
        // the setting.
        EXPECT_EQ(keeps, std::string(after).rfind("RS|", 0) == 0);
        EXPECT_EQ(std::count(s.begin(), s.end(), "Rows(1).KeepWithNext=1"), 1);
    }
}

TEST_F(DriverTest, ReportEndingInATableGoesHomeAfterIt) {
    // No further line closes the block of rows, so the table still has to be written when the
    // report runs out, before HomeKey(6). Row 2 has nothing after it to keep with.
    Run({"TX|x", "RW|a", "RW|b"});
    const auto s = Structure(Log.Calls);
    const std::vector<std::string> tail(s.end() - 9, s.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Rows(1).Shading=15263976", "Rows(1).HeadingFormat=1",
                                              "Table.AutoFitBehavior(1)", "Rows.AllowBreakAcrossPages=0",
                                              "Rows(1).KeepWithNext=1", "EndKey(6)", "HomeKey(6)",
                                              "ScreenUpdating=1", "Visible=1"}));
}

TEST_F(DriverTest, LineWithoutTextIsAnEmptyParagraph) {
    // One line has the separator but no text, the other not even the separator. Each gives one
    // paragraph and no typed run.
    Run({"NT|", "FX"});
    const auto s = Structure(Log.Calls);
    EXPECT_EQ(std::count(s.begin(), s.end(), "TypeParagraph"), 2);
    EXPECT_TRUE(Log.Runs.empty());
}

TEST_F(DriverTest, PictureTextThatIsNoNumberAbortsAfterTheFinalStep) {
    try {
        // The first figure succeeds, so a metafile exists when "4a" stops the walk.
        Run({"H1|Naslov", "PI|0", "PI|4a", "TX|never"});
        FAIL() << "no error";
    } catch (const EError& e) {
        EXPECT_STREQ(e.what(), "'4a' nije ispravan cijeli broj.");
    }
    const std::vector<std::string> tail(Log.Calls.end() - 2, Log.Calls.end());
    EXPECT_EQ(tail, Final);
    EXPECT_TRUE(std::none_of(Log.Runs.begin(), Log.Runs.end(), [](auto& r) { return r.Text == "never"; }));
    // Only "PI|0" reached Word, the bad number was refused before AddPicture.
    ASSERT_EQ(Log.Pictures.size(), 1u);
    EXPECT_FALSE(fs::exists(Log.Pictures[0]));
    EXPECT_TRUE(TmpEmpty());
}

TEST_F(DriverTest, FigureThatFailsToDrawLeavesNoFile) {
    EXPECT_THROW(Run({"PI|0", "PI|1"}, FailingFigure), EError);
    EXPECT_EQ(std::vector<std::string>(Log.Calls.end() - 2, Log.Calls.end()), Final);
    EXPECT_TRUE(TmpEmpty());
}

// Failures of single calls: ignored in the margin, page-number and header-row
// groups, fatal anywhere else; the final step runs in every case.
struct TCallFailure {
    // Text found in the call that is to fail: "HomeKey" stands for "HomeKey(6)".
    const char* FailOn;
    // True if the error must leave the export, false if the walk must go on to its end.
    bool Raises;
    std::vector<std::string> Skipped;
};

// Skipped follows the order of the calls: the margins are set top, bottom, left, right, so a
// failure at the left one leaves out only the right one, and one at the top leaves out the rest.
const TCallFailure CallFailures[] = {
    {"PageSetup.TopMargin", false, {"PageSetup.BottomMargin=57", "PageSetup.RightMargin=51"}},
    {"PageSetup.LeftMargin", false, {"PageSetup.RightMargin=51"}},
    {"PageNumbers.Add", false, {}},
    {"Rows(1).Shading", false, {"Rows(1).HeadingFormat=1"}},
    {"Style(-1).Font.Name", true, {"Style(-1).Font.Size=10", "PageNumbers.Add(1,1,1,1)"}},
    {"Documents.Add", true, {"PageSetup.TopMargin=57"}},
    {"ScreenUpdating=0", true, {"Documents.Add"}},
    {"Tables.Add", true, {"TypeText(a)", "HomeKey(6)"}},
    {"AddPicture", true, {"Shape.Width=450"}},
    {"HomeKey", true, {}},
    {"TypeText(T)", true, {"HomeKey(6)"}},
};

class DriverCallFailureTest : public DriverTest, public testing::WithParamInterface<TCallFailure> {};

TEST_P(DriverCallFailureTest, IgnoredOrRaisedAfterTheFinalStep) {
    const TCallFailure& c = GetParam();
    Log.FailOn = c.FailOn;
    // Text, a table and a figure together, so that the call named in each case is reached.
    const TReport lines = {"TX|T", "RW|a", "PI|0"};
    if (c.Raises) {
        EXPECT_THROW(Run(lines), EError);
    } else {
        EXPECT_NO_THROW(Run(lines));
        // HomeKey(6) closes the walk, so its presence shows that the ignored failure did not cut
        // the report short.
        EXPECT_NE(std::find(Log.Calls.begin(), Log.Calls.end(), "HomeKey(6)"), Log.Calls.end());
    }
    for (const std::string& s : c.Skipped)
        EXPECT_EQ(std::find(Log.Calls.begin(), Log.Calls.end(), s), Log.Calls.end()) << s;
    EXPECT_EQ(std::vector<std::string>(Log.Calls.end() - 2, Log.Calls.end()), Final);
    EXPECT_TRUE(TmpEmpty());
}

// Named by index because the call texts hold characters that a test name may not contain.
INSTANTIATE_TEST_SUITE_P(Calls, DriverCallFailureTest, testing::ValuesIn(CallFailures),
                         [](const auto& I) { return "Case" + std::to_string(I.index); });

TEST_F(DriverTest, FailingFinalStepStillDeletesTheMetafiles) {
    Log.FailOn = "Visible";
    EXPECT_THROW(Run({"PI|0"}), EError);
    EXPECT_TRUE(TmpEmpty());
}

TEST_F(DriverTest, ErrorOfTheWalkWinsOverOneOfTheFinalStep) {
    // The walk fails at the text after a figure, and both calls of the final
    // step fail too.
    Log.FailOn = "TypeText(a)";
    Log.AlsoFailOn = {"ScreenUpdating=1", "Visible=1"};
    try {
        // The figure comes first so that there is a metafile to delete when the text fails.
        Run({"PI|0", "TX|a"});
        FAIL() << "no error";
    } catch (const EError& e) {
        EXPECT_STREQ(e.what(), "Word: TypeText(a)");
    }
    // Both final calls were made (and failed), and the metafiles went all the same.
    EXPECT_EQ(std::vector<std::string>(Log.Calls.end() - 2, Log.Calls.end()), Final);
    EXPECT_TRUE(TmpEmpty());
}

TEST_F(DriverTest, FirstErrorOfTheFinalStepTravelsOn) {
    Log.AlsoFailOn = {"ScreenUpdating=1", "Visible=1"};
    try {
        Run({"TX|a"});
        FAIL() << "no error";
    } catch (const EError& e) {
        EXPECT_STREQ(e.what(), "Word: ScreenUpdating=1");
    }
    // The second call was made although the first had failed, its error is the one dropped.
    EXPECT_EQ(std::vector<std::string>(Log.Calls.end() - 2, Log.Calls.end()), Final);
}

TEST_F(DriverTest, WordThatCannotStart) {
    // Calls WriteWordReport directly because Run always supplies a working TFakeWord.
    const auto expectStartError = [&](const TWordStarter& Start) {
        try {
            WriteWordReport(Start, {"TX|a"}, NoFigures, DummyFigure);
            FAIL() << "no error";
        } catch (const EError& e) {
            EXPECT_STREQ(e.what(), "Nije moguće pokrenuti Microsoft Word.\r\n"
                                   "Provjerite je li Word instaliran na računalu.");
        }
    };
    // A starter can fail by throwing or by returning null. Both must end in the same EError,
    // without the text of the inner exception.
    expectStartError([]() -> std::unique_ptr<TWordApplication> { throw std::runtime_error("no class"); });
    expectStartError([] { return std::unique_ptr<TWordApplication>(); });
    EXPECT_TRUE(TmpEmpty());
}

TEST_F(DriverTest, UnusableTemporaryFolderFailsBeforeTheDocument) {
    // Nothing can be created below a plain file, whatever rights the user running the tests has.
    const fs::path file = Tmp / "plain-file";
    std::ofstream(file) << "x";
    SetTempFolder(file / "sub");
    try {
        Run({"PI|0"});
        ADD_FAILURE() << "no error";
    } catch (const EError& e) {
        // The message names the folder that was looked for.
        EXPECT_EQ(std::string(e.what()),
                  "Nije moguće stvoriti privremenu mapu za slike u:\r\n" + PathText(file / "sub"));
    }
    // The folder is made before the first call to Word, even before ScreenUpdating=0.
    EXPECT_TRUE(Log.Calls.empty());
    // Only plain-file may be left, so TmpEmpty does not fit here.
    EXPECT_EQ(std::distance(fs::directory_iterator(Tmp), fs::directory_iterator()), 1);
}

} // namespace
