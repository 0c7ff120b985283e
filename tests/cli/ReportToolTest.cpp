// lamvera-report run as a real process: its text, its errors and exit status,
// its files, compared where it matters with the window's own rendering.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

#include <sys/resource.h>

#include "ui/CaseFile.h"
#include "ui/MainForm.h"

namespace {

struct TRun {
    int Exit = -1;
    std::string Out;
    std::string Err;
};

// Runs the tool on Stdin; with FileLimit, no file of the process may grow past
// that many bytes (RLIMIT_FSIZE), as on a full disk.
TRun RunTool(const std::string& Stdin, const QStringList& Args = {}, rlim_t FileLimit = 0,
             const QString& Platform = {}) {
    QProcess p;
    if (!Platform.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), Platform);
        p.setProcessEnvironment(env);
    }
    if (FileLimit != 0)
        p.setChildProcessModifier([FileLimit] {
            const rlimit r{FileLimit, FileLimit};
            setrlimit(RLIMIT_FSIZE, &r);
        });
    p.start(QStringLiteral(LAMVERA_REPORT_EXE), Args + QStringList{QStringLiteral("-")});
    p.write(Stdin.data(), static_cast<qint64>(Stdin.size()));
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    // A crash (an abort) is no exit status at all.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

TEST(ReportTool, DefaultCasePrintsTheWindowsMemoAndList) {
    TFrmMain window;
    window.findChild<QPushButton*>("BtnCalc")->click();
    const auto* list = window.findChild<QListWidget*>("LbResults");
    std::string expected = window.findChild<QPlainTextEdit*>("MemoReport")->toPlainText().toStdString() + "\n\n";
    for (int i = 0; i < list->count(); ++i) expected += list->item(i)->text().toStdString() + "\n";
    ASSERT_GT(list->count(), 3);

    const TRun run = RunTool("{}");
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, expected);
}

TEST(ReportTool, MaterialShorthandActsLikeChoosingTheClass) {
    TRun run = RunTool(R"({"material": "GL28h"})");
    EXPECT_NE(run.Out.find("Materijal: GL28h – lijepljeno lamelirano drvo (HRN EN 14080)"),
              std::string::npos);
    EXPECT_NE(run.Out.find("      gama_M = 1,25\n"), std::string::npos);
    EXPECT_NE(run.Out.find("|  f_m,k  |  28,0  |"), std::string::npos);
    EXPECT_NE(run.Out.find("|  E_0,05  |  10500  |"), std::string::npos);

    // A typed value overrides the table, as typing into the field would.
    run = RunTool(R"({"material": "GL28h", "fmk": 30, "gamma_m": "1,3", "glulam": false})");
    EXPECT_NE(run.Out.find("|  f_m,k  |  30,0  |"), std::string::npos);
    EXPECT_NE(run.Out.find("      gama_M = 1,30\n"), std::string::npos);
    EXPECT_NE(run.Out.find("Materijal: GL28h – puno drvo (HRN EN 338)"), std::string::npos);

    // Service class 3 with instantaneous load gives k_mod 0,90 from the table.
    run = RunTool(R"({"service_class": 3, "load_duration": "trenutno"})");
    EXPECT_NE(run.Out.find("      k_mod = 0,90\n"), std::string::npos);
}

struct TBadCase {
    const char* Name;
    const char* Json;
    const char* Message;
};

// clang-format off
const TBadCase BadCases[] = {
    {"number",         R"({"fmk": "abc"})",                         "Neispravan broj u polju: f_m,k"},
    {"thousands",      R"({"b": "1.000,5"})",                       "Neispravan broj u polju: širina b"},
    {"overflow_text",  R"({"h": "1e400"})",                         "Neispravan broj u polju: visina h"},
    {"rule_size",      R"({"b": 0})",                               "Dimenzije presjeka b i h moraju biti veće od nule."},
    {"rule_factors",   R"({"gamma_m": "0"})",                       "k_mod i gama_M moraju biti veći od nule."},
    {"rule_material",  R"({"fvk": ""})",                            "Sva svojstva materijala moraju biti veća od nule."},
    {"rule_kcr",       R"({"k_cr": "1,01"})",                       "k_cr mora biti u rasponu 0 < k_cr <= 1."},
    {"rule_lt90",      R"({"f_t90d": 5, "l_t90": 0})",              "Za vlak okomito na vlakna zadajte duljinu l_t,90 > 0."},
    {"rule_buckling",  R"({"l_cy": 0})",                            "Za proračun izvijanja zadajte duljine L_c,y i L_c,z > 0."},
    {"rule_ltb",       R"({"ltb": true, "l_ef": 0})",               "Za bočno-torzijsko izvijanje zadajte l_ef > 0."},
    {"unknown_key",    R"({"width": 100})",                         "Ključ \"width\": nepoznat ključ"},
    {"wrong_type",     R"({"buckling": "da"})",                     "Ključ \"buckling\": očekuje se true ili false"},
    {"unknown_class",  R"({"material": "C99"})",                    "Ključ \"material\": nepoznata klasa čvrstoće \"C99\""},
    {"not_json",       R"({"b": )",                                 "Ulazna datoteka nije ispravan JSON (greška kod bajta 7)."},
    {"case_in_array",  R"([{}, {"b": -1}])",                        "Slučaj 2: Dimenzije presjeka b i h moraju biti veće od nule."},
    // Integers out of range are refused, never wrapped into a valid choice.
    {"class_wraps",    R"({"service_class": 4294967297})",          "Ključ \"service_class\": razred uporabe mora biti 1, 2 ili 3"},
    {"class_huge",     R"({"service_class": 18446744073709551615})", "Ključ \"service_class\": razred uporabe mora biti 1, 2 ili 3"},
    {"class_negative", R"({"service_class": -4294967295})",         "Ključ \"service_class\": razred uporabe mora biti 1, 2 ili 3"},
    {"class_fraction", R"({"service_class": 1.5})",                 "Ključ \"service_class\": razred uporabe mora biti 1, 2 ili 3"},
    {"class_zero",     R"({"service_class": 0})",                   "Ključ \"service_class\": razred uporabe mora biti 1, 2 ili 3"},
    {"duration_wraps", R"({"load_duration": 4294967298})",          "Ključ \"load_duration\": očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili trenutno (ili 0 do 4)"},
    {"duration_neg",   R"({"load_duration": -1})",                  "Ključ \"load_duration\": očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili trenutno (ili 0 do 4)"},
    {"duration_huge",  R"({"load_duration": 1e300})",               "Ključ \"load_duration\": očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili trenutno (ili 0 do 4)"},
    {"duration_frac",  R"({"load_duration": 1.5})",                 "Ključ \"load_duration\": očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili trenutno (ili 0 do 4)"},
};
// clang-format on

class ReportToolErrors : public ::testing::TestWithParam<TBadCase> {};

TEST_P(ReportToolErrors, ShowTheWindowsMessageAndExitWithTwo) {
    const TRun run = RunTool(GetParam().Json);
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err, std::string(GetParam().Message) + "\n");
    EXPECT_EQ(run.Out, "");
}

INSTANTIATE_TEST_SUITE_P(Table, ReportToolErrors, ::testing::ValuesIn(BadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ReportTool, ArrayPrintsOneLinePerCaseAndFailsWhenOneFails) {
    // Case 2: 6.23 gives 1,30 / (0,861 · 12,92) + (40 · 10^6 / 1,536 · 10^6) / 14,77 = 1,880.
    // Case 3: tension with bending, 0,521 / 8,92 + 7,81 / 14,77 = 0,587.
    const TRun run =
        RunTool(R"([{}, {"element": "Greda G2", "m_yd": 40}, {"element": "", "n_d": 20}])");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out,
              "   1  Greda G1                  eta_max =  0,646   PRESJEK ZADOVOLJAVA\n"
              "   2  Greda G2                  eta_max =  1,880   PRESJEK NE ZADOVOLJAVA\n"
              "   3  -                         eta_max =  0,587   PRESJEK ZADOVOLJAVA\n");
}

TEST(ReportTool, JsonListsEveryCheck) {
    const TRun run = RunTool("{}", {QStringLiteral("--json")});
    ASSERT_EQ(run.Exit, 0);
    const auto j = nlohmann::json::parse(run.Out);
    ASSERT_EQ(j["checks"].size(), 9u);
    EXPECT_EQ(j["checks"][0]["point"], "5.1");
    EXPECT_EQ(j["checks"][0]["title"], "Tlak paralelno s vlaknima");
    EXPECT_EQ(j["checks"][6]["clause"], "6.3.2 (6.23)");
    EXPECT_NEAR(j["eta_max"].get<double>(), 0.646, 0.0005);
    EXPECT_EQ(j["pass"], true);
}

TEST(ReportTool, FiguresAreExactlyThoseTheReportPlaces) {
    QTemporaryDir dir;
    const TRun run = RunTool("{}", {QStringLiteral("--figures"), dir.path()});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    std::set<std::string> files;
    for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) files.insert(f.toStdString());
    // Default example: compression, buckling, bending, shear, torsion and their combinations.
    std::set<std::string> expected;
    for (int n : {0, 3, 4, 5, 6, 7, 9, 10}) {
        expected.insert("slika_" + std::to_string(n) + ".png");
        expected.insert("slika_" + std::to_string(n) + ".emf");
    }
    EXPECT_EQ(files, expected);
    QImage png(dir.filePath(QStringLiteral("slika_4.png")));
    EXPECT_EQ(png.size(), QSize(800, 330));
    QFile emf(dir.filePath(QStringLiteral("slika_4.emf")));
    ASSERT_TRUE(emf.open(QIODevice::ReadOnly));
    const QByteArray head = emf.read(44);
    ASSERT_EQ(head.size(), 44);
    EXPECT_EQ(static_cast<unsigned char>(head[0]), 1u);       // EMR_HEADER
    EXPECT_EQ(head.mid(40, 4), QByteArray(" EMF"));           // signature
}

TEST(ReportTool, DocxPerCaseInAFolderForAnArray) {
    QTemporaryDir dir;
    const TRun run = RunTool(R"([{}, {"element": "a/b"}])", {QStringLiteral("--docx"), dir.path()});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("001_Greda G1.docx"), QStringLiteral("002_a_b.docx")}));
}

// A write that fails part-way (here a file-size limit below the document's
// size) leaves the earlier file byte for byte and no partial file beside it.
TEST(ReportTool, FailedWriteKeepsTheEarlierFiles) {
    QTemporaryDir dir;
    const QString docx = dir.filePath(QStringLiteral("Proračun.docx"));
    const QString figures = dir.filePath(QStringLiteral("slike"));
    TRun run = RunTool("{}", {QStringLiteral("--docx"), docx, QStringLiteral("--figures"), figures});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const auto read = [](const QString& F) {
        QFile f(F);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = read(docx);
    const QByteArray pngBefore = read(figures + QStringLiteral("/slika_0.png"));
    ASSERT_GT(before.size(), 30000);
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList figuresBefore = QDir(figures).entryList(QDir::Files);

    // The document (about 39 000 bytes) does not fit under 30 000.
    run = RunTool(R"({"element": "Drugi"})", {QStringLiteral("--docx"), docx}, 30000);
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err, "Nije moguće spremiti dokument:\r\n" + docx.toStdString() + "\n");
    EXPECT_EQ(read(docx), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);

    // The first figure's PNG (about 18 000 bytes) does not fit under 10 000.
    run = RunTool(R"({"element": "Drugi", "b": 90})", {QStringLiteral("--figures"), figures}, 10000);
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err, "Nije moguće zapisati sliku: " + figures.toStdString() + "/slika_0.png\n");
    EXPECT_EQ(read(figures + QStringLiteral("/slika_0.png")), pngBefore);
    EXPECT_EQ(QDir(figures).entryList(QDir::Files), figuresBefore);
}

// Failures that are no fault of the input still end with a message and exit 2,
// never an abort: a path the file system refuses (a name over 255 bytes makes
// the folder test itself fail), a folder where the document should be, and a
// display system Qt cannot load.
TEST(ReportTool, EveryOtherFailureIsAMessageAndExitTwo) {
    QTemporaryDir dir;
    const QString longName = dir.filePath(QString(300, QLatin1Char('a')) + QStringLiteral("/x"));
    for (const QStringList& args : {QStringList{QStringLiteral("--figures"), longName},
                                    QStringList{QStringLiteral("--docx"), longName},
                                    QStringList{QStringLiteral("--docx"), dir.path()}}) {
        const TRun run = RunTool("{}", args);
        EXPECT_EQ(run.Exit, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(run.Err.empty());
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // Qt's fatal error (no such platform plugin) is no abort either.
    const TRun run = RunTool("{}", {}, 0, QStringLiteral("no-such-platform"));
    EXPECT_EQ(run.Exit, 2);
    EXPECT_NE(run.Err.find("platform plugin"), std::string::npos) << run.Err;
}

std::string ReadFile(const QString& Path) {
    QFile f(Path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Path.toStdString();
    return f.readAll().toStdString();
}

// --save-case writes the case as the window saves it; the tool's report of
// the saved file is the report of the original case, for every class and
// for numbers given as JSON numbers, comma and point texts, and an element
// with Croatian letters and JSON/XML characters.
TEST(ReportTool, SavedCaseGivesTheSameReport) {
    std::vector<std::string> cases;
    for (const TMaterial& m : Materials)
        cases.push_back(R"({"material": ")" + m.Name + R"(", "service_class": 2, "load_duration": 3})");
    cases.push_back(R"({"material": "Korisnički unos", "fmk": "27,5", "e005": 9000.5, "gamma_m": "1.2"})");
    cases.push_back(R"({"element": "Čvor ŠĐŽ <w:p>&\"x\"", "b": "180.5", "h": 300, "k_cr": "0,8",)"
                    R"( "ltb": true, "l_ef": "5,25", "m_yd": 20.75, "glulam": true})");
    QTemporaryDir dir;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i]);
        const QString file = dir.filePath(QString::number(i) + QStringLiteral(".json"));
        const TRun original = RunTool(cases[i], {QStringLiteral("--save-case"), file});
        ASSERT_LE(original.Exit, 1) << original.Err;
        const std::string saved = ReadFile(file);
        EXPECT_EQ(saved, WriteCaseText(ReadCaseText(saved))); // normalised: every key, as saved
        const TRun again = RunTool(saved);
        EXPECT_EQ(again.Exit, original.Exit);
        EXPECT_EQ(again.Out, original.Out);
        EXPECT_EQ(again.Err, "");
    }
    // The saved texts are the given ones, not numbers rewritten.
    const std::string last = ReadFile(dir.filePath(QString::number(cases.size() - 1) + QStringLiteral(".json")));
    const auto j = nlohmann::json::parse(last);
    EXPECT_EQ(j["b"], "180.5");
    EXPECT_EQ(j["k_cr"], "0,8");
    EXPECT_EQ(j["m_yd"], "20.75");
    EXPECT_EQ(j["element"], "Čvor ŠĐŽ <w:p>&\"x\"");
    EXPECT_EQ(j["format"], "lamvera-case");
}

TEST(ReportTool, SaveCasePerCaseInAFolderForAnArray) {
    QTemporaryDir dir;
    const TRun run = RunTool(R"([{}, {"element": "a/b", "b": "200"}])",
                             {QStringLiteral("--save-case"), dir.path()});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("001_Greda G1.json"), QStringLiteral("002_a_b.json")}));
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("001_Greda G1.json"))),
              WriteCaseText(DefaultInputTexts()));
    EXPECT_EQ(ReadCaseText(ReadFile(dir.filePath(QStringLiteral("002_a_b.json")))).Num[nfB], "200");
}

TEST(ReportTool, PdfPerCaseInAFolderForAnArray) {
    QTemporaryDir dir;
    const TRun run = RunTool(R"([{}, {"element": "a/b"}])", {QStringLiteral("--pdf"), dir.path()});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_EQ(files, (QStringList{QStringLiteral("001_Greda G1.pdf"), QStringLiteral("002_a_b.pdf")}));
    for (const QString& f : files) EXPECT_TRUE(ReadFile(dir.filePath(f)).starts_with("%PDF-"));

    const TRun one = RunTool("{}", {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("jedan.pdf"))});
    ASSERT_EQ(one.Exit, 0) << one.Err;
    EXPECT_TRUE(ReadFile(dir.filePath(QStringLiteral("jedan.pdf"))).starts_with("%PDF-"));
    const TRun bad = RunTool("{}", {QStringLiteral("--pdf"), QStringLiteral("/proc/lamvera.pdf")});
    EXPECT_EQ(bad.Exit, 2);
    EXPECT_NE(bad.Err.find("/proc/lamvera.pdf"), std::string::npos);
}

TEST(ReportTool, UnwritableOutputIsAnError) {
    // A folder that cannot exist: its parent is a file.
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain-file")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const TRun run =
        RunTool("{}", {QStringLiteral("--docx"), dir.filePath(QStringLiteral("plain-file/lamvera.docx"))});
    EXPECT_EQ(run.Exit, 2);
    EXPECT_FALSE(run.Err.empty());
}

} // namespace

namespace {
// --size: the choice line, then the very report of the chosen section.
TEST(ReportToolSize, ChoiceThenTheChosenSectionsReport) {
    const TRun run = RunTool("{}", {"--size"});
    EXPECT_EQ(run.Exit, 0);
    const std::string choice = "b × h = 100 × 280 mm, eta_max = 0,921 (5.7 Izvijanje z + savijanje)\n\n";
    ASSERT_EQ(run.Out.substr(0, choice.size()), choice);
    EXPECT_EQ(run.Out.substr(choice.size()), RunTool(R"({"b": 100, "h": 280})").Out);

    const nlohmann::json j = nlohmann::json::parse(RunTool("{}", {"--size", "--json"}).Out);
    EXPECT_EQ(j["b"], 100);
    EXPECT_EQ(j["h"], 280);
    EXPECT_NEAR(j["eta_max"].get<double>(), 0.9208, 5e-5);
    EXPECT_EQ(j["pass"], true);
    EXPECT_EQ(j["governing_point"], "5.7");
    EXPECT_EQ(j["governing_title"], "Izvijanje z + savijanje");
    EXPECT_EQ(j["governing_clause"], "6.3.2 (6.24)");
    EXPECT_EQ(j["candidates"], 120);
}

struct TSizeCase {
    const char* Case;
    QStringList Args;
    int Exit;
    const char* Out; // start of standard output, or of standard error when Exit is 2
};

TEST(ReportToolSize, OptionsAndOutcomes) {
    const TSizeCase cases[] = {
        {R"({"b": 130})", {"--size", "--keep-width", "--max-h", "250"}, 0, "b × h = 130 × "},
        {R"({"n_d": -5000, "m_yd": 900})", {"--size"}, 1,
         "Nijedan presjek iz kataloga ne zadovoljava; najmanje iskorišten: b × h = 300 × 300 mm"},
        {R"({"b": 400})", {"--size", "--keep-width"}, 2,
         "Uz zadane uvjete nema nijednog presjeka iz kataloga."},
        {"{}", {"--keep-width"}, 2, "Neispravni argumenti."},
        {"{}", {"--size", "--max-h", "x"}, 2, "Neispravni argumenti."},
    };
    for (const TSizeCase& c : cases) {
        const TRun run = RunTool(c.Case, c.Args);
        SCOPED_TRACE(c.Case);
        EXPECT_EQ(run.Exit, c.Exit);
        const std::string& text = c.Exit == 2 ? run.Err : run.Out;
        EXPECT_EQ(text.rfind(c.Out, 0), 0u) << text.substr(0, 200);
    }
    const nlohmann::json j =
        nlohmann::json::parse(RunTool(R"({"n_d": -5000, "m_yd": 900})", {"--size", "--json"}).Out);
    EXPECT_EQ(j["pass"], false);
    EXPECT_EQ(j["b"], 300);
}
} // namespace
