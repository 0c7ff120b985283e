// The PDF backend through the export driver: file names, atomic writing, and
// a table longer than a page.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "calc/Error.h"
#include "markup/ReportLines.h"
#include "word/PdfExport.h"

namespace {

TReport Lines(const std::function<void()>& Add) {
    TReport lines;
    SetReportTarget(&lines);
    Add();
    SetReportTarget(nullptr);
    return lines;
}

QByteArray ReadAll(const QString& Path) {
    QFile f(Path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Path.toStdString();
    return f.readAll();
}

TEST(PdfExport, FileNameFollowsTheElementLikeTheDocument) {
    EXPECT_EQ(PdfFileName("Greda G1"), "Proračun - Greda G1.pdf");
    EXPECT_EQ(PdfFileName(""), "Proračun.pdf");
    EXPECT_EQ(PdfFileName("  a/b:c. "), "Proračun - a_b_c.pdf");
}

TEST(PdfExport, FailedExportLeavesTheEarlierFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("izvještaj.pdf"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    // A picture line naming no figure fails the walk half-way.
    const TReport bad = Lines([] {
        AddH1("Naslov");
        AddTX("Tekst prije slike");
        AddLine("PI", "99");
    });
    EXPECT_THROW(ExportToPdfFile(bad, TTimberInput{}, TTimberRes{}, path.toStdString()), EError);
    EXPECT_EQ(ReadAll(path), QByteArray("earlier"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("izvještaj.pdf")});

    // An unwritable place is an error naming the file.
    try {
        ExportToPdfFile(bad, TTimberInput{}, TTimberRes{}, "/proc/lamvera.pdf");
        FAIL() << "written";
    } catch (const EError& e) {
        EXPECT_NE(std::string(e.what()).find("/proc/lamvera.pdf"), std::string::npos) << e.what();
    }

    const TReport good = Lines([] { AddH1("Naslov"); });
    ExportToPdfFile(good, TTimberInput{}, TTimberRes{}, path.toStdString());
    EXPECT_TRUE(ReadAll(path).startsWith("%PDF-"));
}

// A table of 150 rows runs over several pages; its shaded first row is
// repeated at the top of each, and every page has its number.
TEST(PdfExport, LongTableRepeatsItsHeaderRowOnEveryPage) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const TReport lines = Lines([] {
        AddH1("Duga tablica");
        AddRW("Oznaka\tVrijednost");
        for (int i = 1; i <= 150; ++i) AddRW("Red " + std::to_string(i) + "\t" + std::to_string(i * 7));
        AddTX("Kraj");
    });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tablica.pdf"));
    ExportToPdfFile(lines, TTimberInput{}, TTimberRes{}, path.toStdString());

    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(u'\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Oznaka")));
        EXPECT_TRUE(pages[i].trimmed().endsWith(QString::number(i + 1)));
    }
    const QString all = pages.join(QString());
    for (int i = 1; i <= 150; ++i)
        EXPECT_TRUE(all.contains(QStringLiteral("Red %1 ").arg(i))) << i;
    EXPECT_TRUE(all.contains(QStringLiteral("Kraj")));
}

} // namespace
