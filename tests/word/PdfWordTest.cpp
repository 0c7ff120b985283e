// The PDF backend through the export driver: file names, atomic writing, and
// a table longer than a page, a figure kept on the page of its caption; and a
// table cell's range, also of a table filled before the last one.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "calc/ConnectionReport.h"
#include "calc/Error.h"
#include "markup/ReportLines.h"
#include "tests/calc/CalcTestInput.h"
#include "word/PdfExport.h"
#include "word/PdfWord.h"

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

    // An unwritable place is an error naming the file (the report is printed
    // into memory first, so a whole one meets it).
    const TReport good = Lines([] { AddH1("Naslov"); });
    try {
        ExportToPdfFile(good, TTimberInput{}, TTimberRes{}, "/proc/lamvera.pdf");
        FAIL() << "written";
    } catch (const EError& e) {
        // The name as the system writes it (on Windows with backslashes).
        EXPECT_NE(std::string(e.what()).find(QDir::toNativeSeparators(QStringLiteral("/proc/lamvera.pdf")).toStdString()),
                  std::string::npos)
            << e.what();
    }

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

// The text of each page of a PDF, as pdftotext reads it; empty without
// poppler-utils.
QStringList PdfPages(const QString& Path) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return {};
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), Path, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput()).split(QChar(u'\f'), Qt::SkipEmptyParts);
}

// A figure never ends a page without its caption. The figure draws its title,
// which its caption repeats: the caption's page shows the title twice. More
// and more text before the figure moves it through the bottom of the first
// page, past the place where the figure fits but its caption would not.
TEST(PdfExport, FigureStaysOnThePageOfItsCaption) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const TTimberInput in = DefaultExampleInput();
    TTimberRes res;
    TReport unused;
    CalculateTimber(in, res, unused);
    const QString title = QStringLiteral("Poprečni presjek i proračunska djelovanja");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("slika.pdf"));
    std::set<int> captionPages;
    for (int filler = 20; filler <= 50; ++filler) {
        SCOPED_TRACE(filler);
        const TReport lines = Lines([&] {
            for (int i = 0; i < filler; ++i) AddTX("Redak " + std::to_string(i + 1));
            AddPI(0);
            AddTX("Kraj");
        });
        ExportToPdfFile(lines, in, res, path.toStdString());
        const QStringList pages = PdfPages(path);
        int captionPage = -1;
        for (int i = 0; i < pages.size(); ++i)
            if (pages[i].contains(QStringLiteral("Slika 1:"))) captionPage = i;
        ASSERT_GE(captionPage, 0);
        captionPages.insert(captionPage);
        EXPECT_EQ(pages[captionPage].count(title), 2) << pages[captionPage].toStdString();
    }
    // The text moved the figure over to the second page within the cases.
    EXPECT_EQ(captionPages, (std::set<int>{0, 1}));
}

// A connection's figure is drawn on the page of its caption: the page shows
// the figure's title (which the caption repeats) and its labels.
TEST(PdfExport, ConnectionFigureOnThePageOfItsCaption) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const TConnectionInput in; // the window's default example
    TConnectionRes res;
    TReport lines;
    CalculateConnection(in, res, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("spoj.pdf"));
    ExportToPdfFile(lines, "S1", TConnectionFigures(in, res), path.toStdString());
    const QString title = QStringLiteral("Spoj: raspored spajala, razmaci i sila");
    const QStringList pages = PdfPages(path);
    int captionPage = -1;
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i].contains(QStringLiteral("Slika 1: ") + title)) captionPage = i;
    ASSERT_GE(captionPage, 0);
    EXPECT_EQ(pages[captionPage].count(title), 2) << pages[captionPage].toStdString();
    EXPECT_TRUE(pages[captionPage].contains(QStringLiteral("Presjek spoja")));
}

} // namespace

namespace {

// A number keeps its unit and a unit its parts on one line: the same text
// after ever longer fillers puts the line's end at each of its characters.
TEST(PdfExport, UnitNeverWraps) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const TReport lines = Lines([] {
        for (int k = 0; k < 40; ++k)
            AddTX(std::string(static_cast<std::size_t>(k), 'x') +
                  " riječi koje popunjavaju redak do kraja, riječi koje popunjavaju redak do kraja ~b_{n} = "
                  "0,70 mm/min i f_{m,d} = 14,77 N/mm^{2} kraj");
    });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jedinice.pdf"));
    ExportToPdfFile(lines, TTimberInput{}, TTimberRes{}, path.toStdString());
    int unitFirst = 0; // lines that begin with a number and its unit moved whole
    for (const QString& page : PdfPages(path))
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            const QString l = line.trimmed();
            SCOPED_TRACE(l.toStdString());
            EXPECT_FALSE(l.endsWith(QStringLiteral("0,70")) || l.endsWith(QStringLiteral("14,77")));
            EXPECT_FALSE(l.endsWith(QLatin1Char('/')));
            EXPECT_FALSE(l.startsWith(QStringLiteral("mm")) || l.startsWith(QStringLiteral("min")) ||
                         l.startsWith(QStringLiteral("N/")));
            if (l.startsWith(QStringLiteral("0,70")) || l.startsWith(QStringLiteral("14,77"))) ++unitFirst;
        }
    EXPECT_GT(unitFirst, 0);
}

// A word longer than a line is broken over lines that fill the text's width,
// and none of the places that make that cheap shows in the text read back.
TEST(PdfExport, WordOfManyLinesFillsThem) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    constexpr int Length = 30000;
    const TReport lines = Lines([] { AddTX(std::string(Length, 'G')); });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rijec.pdf"));
    ExportToPdfFile(lines, TTimberInput{}, TTimberRes{}, path.toStdString());
    int letters = 0, full = 0, others = 0;
    for (const QString& page : PdfPages(path))
        for (const QString& line : page.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.trimmed().isEmpty() || line.trimmed().toInt() > 0) continue; // the page number
            ASSERT_EQ(line.count(QLatin1Char('G')), line.size()) << line.toStdString();
            letters += line.size();
            // A line of 61 letters is full: one more would not fit.
            if (line.size() == 61) ++full;
            else ++others;
        }
    // pdftotext also reads a line that a page's edge clips on the page before.
    EXPECT_GE(letters, Length);
    EXPECT_LE(letters, Length + 61 * 10);
    // Where a run of 1000 letters ends, a line may end short.
    EXPECT_GE(full, Length / 61 - Length / 1000 - 2);
    EXPECT_LE(others, Length / 1000 + 2);
}

// Only a run of more characters than any word or number without a place to
// break gets one: a zero-width space after each 1000 characters, never
// between a surrogate pair's halves or before a combining mark. (The plain
// text shows a no-break space as a space and a line break as a new line.)
TEST(PdfWord, RunLongerThanAnyWordGetsBreakOpportunities) {
    const std::u16string x1000(1000, u'x');
    const struct {
        std::u16string Typed, Text;
    } cases[] = {
        {x1000, x1000},
        {x1000 + u" " + x1000 + u"\n" + x1000, x1000 + u" " + x1000 + u"\n" + x1000},
        {x1000 + x1000 + u"xy", x1000 + u"\u200b" + x1000 + u"\u200bxy"},
        {x1000.substr(1) + u"\u00a0y", x1000.substr(1) + u" \u200by"},
        {x1000.substr(1) + u"\U0001F600y", x1000.substr(1) + u"\U0001F600\u200by"},
        {x1000 + u"\u0301y", x1000 + u"\u0301\u200by"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.size());
        TPdfWord word;
        word.AddDocument();
        word.Selection().TypeText(c.Typed);
        EXPECT_EQ(word.PlainText(), QString::fromStdU16String(c.Text).toStdString());
    }
}

// Each section starts a page; a page shows its section's header, or the one
// before's when the section has none, and the footer its page of the pages.
TEST(PdfWord, PageHeadersFollowTheSections) {
    TPdfWord word;
    TWordDocument& doc = word.AddDocument();
    TWordSelection& sel = word.Selection();
    doc.AddPageNumbers(1, 1, WordAlignCenter, true);
    doc.SetPageNumberText(u"Stranica ", u" od ");
    doc.SetHeaderText(1, u"Projekt P", u"");
    sel.TypeText(u"prvi");
    sel.TypeParagraph();
    sel.InsertBreak(WordSectionBreakNextPage);
    doc.SetHeaderText(2, u"Projekt P", u"Stup S3");
    sel.TypeText(u"drugi");
    sel.TypeParagraph();
    sel.InsertBreak(WordSectionBreakNextPage);
    sel.TypeText(u"treći");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odjeljci.pdf"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    word.WritePdf(out, "odjeljci");
    out.close();
    const QStringList pages = PdfPages(path);
    if (pages.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QStringList expected[] = {
        {QStringLiteral("Projekt P"), QStringLiteral("prvi"), QStringLiteral("Stranica 1 od 3")},
        {QStringLiteral("Projekt P"), QStringLiteral("Stup S3"), QStringLiteral("drugi"), QStringLiteral("Stranica 2 od 3")},
        {QStringLiteral("Projekt P"), QStringLiteral("Stup S3"), QStringLiteral("treći"), QStringLiteral("Stranica 3 od 3")},
    };
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pages[i].split(QChar(u'\n'), Qt::SkipEmptyParts), expected[i]) << i + 1;
}

// The pages of the bookmarks, once the document's pages are broken: after a
// page break, a section break and a hundred lines of 12 pt (more than one
// page of 728 pt, less than two); the PAGEREF results show them, also in
// the PDF printed after.
TEST(PdfWord, BookmarkPagesAreThePagesOfTheFinishedDocument) {
    TPdfWord word;
    TWordDocument& doc = word.AddDocument();
    TWordSelection& sel = word.Selection();
    doc.PageSetup().SetTopMargin(57);
    doc.PageSetup().SetBottomMargin(57);
    const auto paragraph = [&](const std::u16string& Text, const std::string& Bookmark) {
        if (!Bookmark.empty()) sel.AddBookmark(Bookmark);
        sel.TypeText(Text);
        sel.TypeParagraph();
    };
    sel.AddBookmark("a");
    for (const char* name : {"a", "b", "c", "d", "x"}) {
        sel.TypeText(u"Poglavlje\t");
        sel.StartField(u" PAGEREF " + std::u16string(name, name + 1) + u" \\h ");
        sel.EndField();
        sel.TypeParagraph();
    }
    sel.ParagraphFormat().SetPageBreakBefore(true);
    paragraph(u"drugo", "b");
    sel.ParagraphFormat().SetPageBreakBefore(false);
    sel.InsertBreak(WordSectionBreakNextPage);
    paragraph(u"treće", "c");
    for (int i = 0; i < 100; ++i) paragraph(u"redak", "");
    paragraph(u"četvrto", "d");
    const std::map<std::string, int> expected = {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    EXPECT_EQ(word.BookmarkPages(), expected);
    // A reference to a bookmark that is not there keeps its place holder.
    EXPECT_EQ(word.PlainText().substr(0, 60), "Poglavlje\t1\nPoglavlje\t2\nPoglavlje\t3\nPoglavlje\t4\nPoglavlje\t0\n");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stranice.pdf"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    word.WritePdf(out, "stranice");
    out.close();
    const QStringList pages = PdfPages(path);
    if (pages.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[3].contains(QStringLiteral("četvrto")));
    QString shown; // the printed pages of the contents, in their order
    for (const QChar c : pages[0])
        if (c.isDigit()) shown += c;
    EXPECT_EQ(shown, QStringLiteral("12340"));
}

// A tab stop is measured from the margin, as in Word, whatever the
// paragraph's indent: the numbers at a right tab stop of 300 pt end at the
// same place, 62 + 300 pt from the page's edge, with an indent and without.
TEST(PdfWord, TabStopIsMeasuredFromTheMarginAsInWord) {
    TPdfWord word;
    TWordDocument& doc = word.AddDocument();
    TWordSelection& sel = word.Selection();
    doc.PageSetup().SetLeftMargin(62);
    for (const double indent : {0.0, 14.0, 40.0}) {
        sel.ParagraphFormat().SetLeftIndent(indent);
        sel.ParagraphFormat().AddTabStop(300, WordAlignTabRight, WordTabLeaderDots);
        sel.TypeText(u"Naslov\t" + QString::number(indent + 100).toStdU16String());
        sel.TypeParagraph();
        sel.SetStyle(WordStyleNormal);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tabulatori.pdf"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    word.WritePdf(out, "tabulatori");
    out.close();
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString boxes = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* number : {"100", "114", "140"}) {
        const QRegularExpression word(QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>%1<").arg(QLatin1String(number)));
        const QRegularExpressionMatch m = word.match(boxes);
        ASSERT_TRUE(m.hasMatch()) << number;
        EXPECT_NEAR(m.captured(1).toDouble(), 362, 0.5) << number;
    }
}

// A cell's range is the cell's content as it stands: typed at its start or
// end, the text lands there, also in a table that another table followed.
// No page holds only its number. More and more lines before the report's
// end (a short table kept with the verdict after it, the closing note) move
// that end through the bottom of a page, so that it once ends right at the
// page's end and once with each of its parts just below it.
TEST(PdfExport, NoPageWithoutText) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    std::set<qsizetype> counts; // the end has moved over a page's end
    for (int n = 30; n <= 75; ++n) {
        SCOPED_TRACE(n);
        const TReport lines = Lines([n] {
            AddH1("Kraj stranice");
            for (int i = 1; i <= n; ++i) AddTX("Redak " + std::to_string(i));
            AddH2("Sažetak");
            AddRW("Kontrola\tη");
            AddRW("Savijanje\t0,730");
            AddRW("Posmik\t0,214");
            AddTX("Mjerodavna iskoristivost: η = 0,730");
            AddNT("Proračun obuhvaća granično stanje nosivosti.");
        });
        const QString path = dir.filePath(QStringLiteral("kraj.pdf"));
        ExportToPdfFile(lines, TTimberInput{}, TTimberRes{}, path.toStdString());
        const QStringList pages = PdfPages(path);
        ASSERT_FALSE(pages.isEmpty());
        counts.insert(pages.size());
        for (int i = 0; i < pages.size(); ++i) {
            QString text = pages[i].simplified();
            text.remove(QStringLiteral(" "));
            EXPECT_NE(text, QString::number(i + 1)) << "page " << i + 1 << " of " << pages.size();
        }
    }
    EXPECT_GE(counts.size(), 2u);
}

// No page is left with nothing but its number: the text fills its page to
// the end, then comes a paragraph that begins a page of its own (a chapter),
// with or without an empty paragraph before it, or the document ends with an
// empty paragraph. More and more lines move that end through a page's end.
TEST(PdfWord, NoPageHoldsOnlyItsNumber) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    enum TEnd { Chapter, EmptyThenChapter, EmptyAtTheEnd };
    QTemporaryDir dir;
    for (const TEnd end : {Chapter, EmptyThenChapter, EmptyAtTheEnd}) {
        std::set<qsizetype> counts;
        for (int n = 40; n <= 60; ++n) {
            SCOPED_TRACE(std::to_string(n) + " lines, end " + std::to_string(end));
            TPdfWord word;
            TWordDocument& doc = word.AddDocument();
            TWordSelection& sel = word.Selection();
            doc.AddPageNumbers(1, 1, 1, true);
            for (int i = 1; i <= n; ++i) {
                sel.TypeText(u"Redak " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
                sel.TypeParagraph();
            }
            if (end != Chapter) sel.TypeParagraph();
            if (end != EmptyAtTheEnd) {
                sel.ParagraphFormat().SetPageBreakBefore(true);
                sel.TypeText(u"Poglavlje");
                sel.TypeParagraph();
                sel.ParagraphFormat().SetPageBreakBefore(false);
                sel.TypeText(u"Kraj");
            }
            const QString path = dir.filePath(QStringLiteral("prijelom.pdf"));
            {
                QFile out(path);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                word.WritePdf(out, "prijelom");
            }
            const QStringList pages = PdfPages(path);
            ASSERT_FALSE(pages.isEmpty());
            counts.insert(pages.size());
            for (int i = 0; i < pages.size(); ++i) {
                QString text = pages[i].simplified();
                text.remove(QStringLiteral(" "));
                EXPECT_NE(text, QString::number(i + 1)) << "page " << i + 1 << " of " << pages.size();
            }
            if (end != EmptyAtTheEnd) {
                EXPECT_TRUE(pages.last().contains(QStringLiteral("Poglavlje")));
            }
        }
        EXPECT_GE(counts.size(), 2u);
    }
}

TEST(PdfWord, CellRangeIsTheCellsContentInAnyTable) {
    TPdfWord word;
    TWordDocument& doc = word.AddDocument();
    TWordSelection& sel = word.Selection();
    const auto type = [&](TWordTable& T, int Row, int Column, int Where, const char16_t* Text) {
        T.CellRange(Row, Column)->Select();
        sel.Collapse(Where);
        sel.TypeText(Text);
    };
    const auto first = doc.AddTable(*sel.Range(), 2, 2);
    type(*first, 2, 1, WordCollapseStart, u"b");
    sel.EndKey(WordStory);
    sel.TypeText(u"između");
    const auto second = doc.AddTable(*sel.Range(), 1, 2);
    type(*second, 1, 2, WordCollapseEnd, u"z");
    type(*first, 2, 1, WordCollapseStart, u"a");
    type(*first, 2, 1, WordCollapseEnd, u"c");
    type(*first, 1, 2, WordCollapseEnd, u"x");
    type(*second, 1, 1, WordCollapseStart, u"y");
    sel.EndKey(WordStory);
    sel.TypeText(u"kraj");
    // Cells row by row, each on a line of its own, after the empty paragraph
    // Qt keeps before a table; the paragraph a table was added at follows it.
    EXPECT_EQ(word.PlainText(), "\n\nx\nabc\n\nizmeđu\n\ny\nz\nkraj");
}

} // namespace
