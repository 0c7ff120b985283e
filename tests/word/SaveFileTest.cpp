// The files the export leaves: replaced only when complete (a write that fails
// part-way keeps the earlier document byte for byte), names within the file
// system's limit for any script, and old document folders cleared away.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QProcess>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <regex>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

#include "calc/Error.h"
#include "markup/MarkupUtil.h"
#include "tests/calc/CalcTestInput.h"
#include "word/DocxWord.h"
#include "word/TempFolder.h"
#include "word/WordDriver.h"
#include "word/WordExport.h"
#include "word/WordTables.h"

namespace fs = std::filesystem;

// The child process of the write-failure tests (started by WordTestMain):
// writes the default example's document, element Element, to File
// ("--docx") or through the window's export into $TMPDIR ("--word"), or is
// killed in the middle of an export, after its first figure ("--killed").
// Exit 0 when written, 3 with the message on standard error when refused.
int ExportChild(const std::string& Mode, const std::string& File, const std::string& Element) {
    TTimberInput in = DefaultExampleInput();
    in.Element = Element;
    TTimberRes res;
    TReport lines;
    CalculateTimber(in, res, lines);
    try {
        if (Mode == "--docx") {
            ExportToDocxFile(lines, in, res, File);
        } else if (Mode == "--killed") {
            const auto start = [] { return std::make_unique<TDocxWord>(); };
            WriteWordReport(start, lines, TMemberFigures(in, res),
                            [](int Figure, const TFigureSource& Source, const std::string& F) {
                                SaveFigureMetafile(Figure, Source, F);
                                raise(SIGKILL);
                            });
        } else {
            ExportToWord(lines, in, res);
        }
    } catch (const EError& e) {
        std::cerr << e.what();
        return 3;
    }
    return 0;
}

namespace {

std::string Bytes(const fs::path& File) {
    std::ifstream f(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::set<std::string> Names(const fs::path& Dir) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(Dir))
        out.insert(fs::relative(e.path(), Dir).string());
    return out;
}

class SaveFileTest : public testing::Test {
protected:
    void SetUp() override {
        Tmp = fs::path(testing::TempDir()) / ("word-save-" + std::to_string(getpid()));
        fs::remove_all(Tmp);
        fs::create_directories(Tmp / "out");
        fs::create_directories(Tmp / "tmp");
        fs::create_directories(Tmp / "run");
        fs::permissions(Tmp / "run", fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(Tmp); }

    // Runs ExportChild in a process whose files may not grow past Limit bytes
    // (no limit when 0): the metafiles of a figure stay below 30 000 bytes, the
    // document of the default example is larger.
    int RunChild(const std::string& Mode, const fs::path& File, const std::string& Element,
                 rlim_t Limit, std::string* Err = nullptr) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), QString::fromStdString((Tmp / "tmp").string()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString((Tmp / "run").string()));
        p.setProcessEnvironment(env);
        p.setChildProcessModifier([Limit] {
            if (Limit == 0) return;
            // A write past the limit then fails with EFBIG instead of killing the process.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit r{Limit, Limit};
            setrlimit(RLIMIT_FSIZE, &r);
        });
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--export-child"), QString::fromStdString(Mode),
                 QString::fromStdString(File.string()), QString::fromStdString(Element)});
        EXPECT_TRUE(p.waitForFinished(60000));
        if (Err) *Err = p.readAllStandardError().toStdString();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    fs::path Tmp;
};

TEST_F(SaveFileTest, FailedDocxWriteKeepsTheEarlierDocument) {
    const fs::path file = Tmp / "out" / "Proračun.docx";
    ASSERT_EQ(RunChild("--docx", file, "Prvi", 0), 0);
    const std::string before = Bytes(file);
    ASSERT_GT(before.size(), 30000u);

    std::string err;
    EXPECT_EQ(RunChild("--docx", file, "Drugi", 30000, &err), 3);
    EXPECT_EQ(err, "Nije moguće spremiti dokument:\r\n" + file.string() + "\r\nFile too large");
    EXPECT_EQ(Bytes(file), before);
    EXPECT_EQ(Names(Tmp / "out"), std::set<std::string>{"Proračun.docx"});
    EXPECT_TRUE(fs::is_empty(Tmp / "tmp")); // the metafile folder went too

    // Without the limit the same call replaces it.
    EXPECT_EQ(RunChild("--docx", file, "Drugi", 0), 0);
    EXPECT_NE(Bytes(file), before);
    EXPECT_EQ(Names(Tmp / "out"), std::set<std::string>{"Proračun.docx"});
}

TEST_F(SaveFileTest, FailedExportForTheWindowLeavesNoFolderBehind) {
    std::string err;
    EXPECT_EQ(RunChild("--word", {}, "Greda", 30000, &err), 3);
    EXPECT_EQ(err.rfind("Nije moguće spremiti dokument:\r\n" + (Tmp / "tmp").string() + "/lamvera-dokument-",
                        0),
              0u)
        << err;
    EXPECT_NE(err.find("/Proračun - Greda.docx\r\nFile too large"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_empty(Tmp / "tmp")) << *Names(Tmp / "tmp").begin();

    EXPECT_EQ(RunChild("--word", {}, "Greda", 0), 0);
    EXPECT_EQ(Names(Tmp / "tmp").size(), 2u); // the folder and its document
}

// The element of a file name keeps at most 200 bytes, whole characters only,
// so that "Proračun - <element>.docx" stays within 255 bytes in any script.
struct TStemCase {
    const char* Letter;   // repeated 100 times
    std::size_t Kept;     // letters kept
};

const TStemCase StemCases[] = {
    {"x", 100},           // 1 byte: 100 bytes, all kept
    {"š", 100},           // 2 bytes: exactly 200
    {"木", 66},           // 3 bytes: 198, the 67th would pass 200
    {"\U0001D6CC", 50},   // 4 bytes (mathematical λ): exactly 200
};

TEST(SafeFileStem, AtMost200BytesCutOnACharacterBoundary) {
    for (const TStemCase& c : StemCases) {
        std::string element, kept;
        for (int i = 0; i < 100; ++i) element += c.Letter;
        for (std::size_t i = 0; i < c.Kept; ++i) kept += c.Letter;
        const std::string stem = SafeFileStem(element);
        EXPECT_EQ(stem, kept) << c.Letter;
        EXPECT_LE(stem.size(), 200u);
        EXPECT_EQ(ToUtf8(ToWide(stem)), stem); // valid UTF-8
        EXPECT_LE(DocumentFileName(element).size(), 255u);
    }
    // A cut that lands after a blank drops the blank as well; one inside a
    // two-byte letter keeps the letter out.
    EXPECT_EQ(SafeFileStem(std::string(199, 'x') + " yz"), std::string(199, 'x'));
    EXPECT_EQ(SafeFileStem(std::string(199, 'x') + "šž"), std::string(199, 'x'));
    // Replaced characters count as what they became.
    EXPECT_EQ(SafeFileStem(std::string(250, '?')), std::string(200, '_'));
}

TEST_F(SaveFileTest, WindowsExportOfAHundredLettersOfAnyScript) {
    for (const TStemCase& c : StemCases) {
        std::string element;
        for (int i = 0; i < 100; ++i) element += c.Letter;
        std::string err;
        EXPECT_EQ(RunChild("--word", {}, element, 0, &err), 0) << c.Letter << ": " << err;
    }
    std::size_t documents = 0;
    for (const auto& e : fs::recursive_directory_iterator(Tmp / "tmp"))
        documents += e.path().extension() == ".docx";
    EXPECT_EQ(documents, std::size(StemCases));
}

// Document folders of earlier exports: only this program's, only old ones.
TEST_F(SaveFileTest, OldDocumentFoldersAreRemovedWhenAnExportStarts) {
    const fs::path tmp = Tmp / "tmp";
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 8);
    const auto fresh = fs::file_time_type::clock::now() - std::chrono::hours(24 * 6);
    // Name, with a file inside, folder age, file age.
    const auto folder = [&](const std::string& Name, fs::file_time_type Folder, fs::file_time_type File) {
        fs::create_directories(tmp / Name);
        std::ofstream(tmp / Name / "Proračun.docx") << "x";
        fs::last_write_time(tmp / Name / "Proračun.docx", File);
        fs::last_write_time(tmp / Name, Folder);
    };
    folder("lamvera-dokument-aB3xY9", old, old);      // removed
    folder("lamvera-dokument-Zz0000", old, old);      // removed
    folder("lamvera-dokument-recent", fresh, fresh);  // six days: kept
    folder("lamvera-dokument-edited", old, fresh);    // document saved again lately: kept
    folder("lamvera-dokument-abc12", old, old);       // not the program's name pattern
    folder("lamvera-dokument-abc1234", old, old);
    folder("lamvera-abc123", old, old);
    folder("Lamvera-dokument-abc123", old, old);
    folder("moje-lamvera-dokument-abc123", old, old);
    // An old folder of someone else (made with their owner when the test may).
    folder("lamvera-dokument-tuđi01", old, old);      // not letters and digits only
    folder("lamvera-dokument-other1", old, old);
    const bool foreign = chown((tmp / "lamvera-dokument-other1").c_str(), 65534, 65534) == 0;
    if (!foreign) fs::remove_all(tmp / "lamvera-dokument-other1");
    // A link with the pattern's name to an old folder, and a plain file.
    folder("target-of-link", old, old);
    fs::create_directory_symlink(tmp / "target-of-link", tmp / "lamvera-dokument-link01");
    std::ofstream(tmp / "lamvera-dokument-file01") << "x";
    fs::last_write_time(tmp / "lamvera-dokument-file01", old);

    std::set<std::string> expected = Names(tmp);
    for (const char* gone : {"lamvera-dokument-aB3xY9", "lamvera-dokument-Zz0000"}) {
        expected.erase(gone);
        expected.erase(std::string(gone) + "/Proračun.docx");
    }
    ASSERT_EQ(RunChild("--word", {}, "G", 0), 0);
    std::set<std::string> after;
    int exports = 0;
    for (const std::string& n : Names(tmp)) {
        if (fs::path(n).filename() == "Proračun - G.docx") {
            ++exports;
        } else if (!fs::exists(tmp / n / "Proračun - G.docx")) { // not the new export's folder
            after.insert(n);
        }
    }
    EXPECT_EQ(exports, 1);
    EXPECT_EQ(after, expected);
    if (!foreign) std::cout << "(folder of another owner not tried: chown refused)\n";
}

// Thirty days after the exports: a folder whose document the user saved again
// in the word processor ten days after the export, or beside which they saved
// another file, is theirs and stays; an untouched one goes. (The folders are
// made now, which is their export; "now" is moved thirty days on.)
TEST_F(SaveFileTest, OldFolderWhoseDocumentWasChangedAfterTheExportIsKept) {
    const fs::path tmp = Tmp / "tmp";
    const QString root = QString::fromStdString(tmp.string());
    const auto exported = fs::file_time_type::clock::now();
    const auto edited = exported + std::chrono::hours(24 * 20);
    const auto folder = [&](const std::string& Name) {
        fs::create_directories(tmp / Name);
        std::ofstream(tmp / Name / "Proračun - G.docx") << "x";
        fs::last_write_time(tmp / Name / "Proračun - G.docx", exported);
        return tmp / Name;
    };
    folder("lamvera-dokument-untch1");
    const fs::path saved = folder("lamvera-dokument-saved1");
    fs::last_write_time(saved / "Proračun - G.docx", edited);
    const fs::path beside = folder("lamvera-dokument-besid1");
    std::ofstream(beside / "Proračun - G izmjene.docx") << "y";
    fs::last_write_time(beside / "Proračun - G izmjene.docx", edited);
    for (const fs::path& f : {tmp / "lamvera-dokument-untch1", saved, beside})
        fs::last_write_time(f, edited); // the folder itself is old by then too
    if (!QFileInfo(root + "/lamvera-dokument-untch1").birthTime().isValid())
        GTEST_SKIP() << "the file system does not tell when a folder was made";

    const QDateTime later = QDateTime::currentDateTimeUtc().addDays(30);
    RemoveOldDocumentFolders(root, std::chrono::hours(24 * 7), later);
    EXPECT_EQ(Names(tmp), (std::set<std::string>{"lamvera-dokument-besid1",
                                                 "lamvera-dokument-besid1/Proračun - G.docx",
                                                 "lamvera-dokument-besid1/Proračun - G izmjene.docx",
                                                 "lamvera-dokument-saved1",
                                                 "lamvera-dokument-saved1/Proračun - G.docx"}));
}

// The figure folder of an export whose process was killed goes at the next
// start; only folders of this program's pattern, of this user, whose process
// has ended, and no link.
TEST_F(SaveFileTest, FolderOfAKilledExportIsRemovedAtTheNextStart) {
    const fs::path tmp = Tmp / "tmp";
    EXPECT_EQ(RunChild("--killed", {}, "G", 0), -1); // killed, no exit status
    const std::set<std::string> left = Names(tmp);
    ASSERT_EQ(left.size(), 2u); // the folder and its first metafile
    const std::string killed = *left.begin();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(killed, m, std::regex("lamvera-([1-9][0-9]*)-[A-Za-z0-9]{6}"))) << killed;
    const std::string dead = m[1];
    ASSERT_NE(std::stol(dead), static_cast<long>(getpid()));

    const auto folder = [&](const std::string& Name) {
        fs::create_directories(tmp / Name);
        std::ofstream(tmp / Name / "slika_0.emf") << "x";
    };
    const std::string live = std::to_string(getpid());
    folder("lamvera-" + live + "-Ab12cd");          // a running export: kept
    folder("lamvera-" + dead + "-Ab12c");           // not the pattern
    folder("lamvera-0" + dead + "-Ab12cd");
    folder("lamvera-" + dead + "x-Ab12cd");
    folder("lamvera-" + dead + "-Ab12cd");          // removed
    // Someone else's (made with their owner when the test may).
    folder("lamvera-" + dead + "-tudj01");
    const bool foreign = chown((tmp / ("lamvera-" + dead + "-tudj01")).c_str(), 65534, 65534) == 0;
    if (!foreign) fs::remove_all(tmp / ("lamvera-" + dead + "-tudj01"));
    // A link with the pattern's name, and a plain file.
    folder("target-of-link");
    fs::create_directory_symlink(tmp / "target-of-link", tmp / ("lamvera-" + dead + "-link01"));
    std::ofstream(tmp / ("lamvera-" + dead + "-file01")) << "x";

    std::set<std::string> expected = Names(tmp);
    for (const std::string& gone : {killed, "lamvera-" + dead + "-Ab12cd"})
        std::erase_if(expected, [&](const std::string& N) { return N == gone || N.starts_with(gone + "/"); });
    RemoveAbandonedExportFolders(QString::fromStdString(tmp.string()));
    EXPECT_EQ(Names(tmp), expected);
    if (!foreign) std::cout << "(folder of another owner not tried: chown refused)\n";
}

} // namespace
