// The .docx backend: selection behaviour, pictures, errors, and the export's
// files in the temporary folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QXmlStreamReader>

#include <filesystem>
#include <fstream>

#include <zip.h>

#include "calc/ConnectionReport.h"
#include "calc/Error.h"
#include "markup/MarkupUtil.h"
#include "tests/calc/CalcTestInput.h"
#include "tests/word/TempFolderVariable.h"
#include "tools/ProgramIo.h"
#include "word/DocxWord.h"
#include "word/ProjectReport.h"
#include "word/WordDriver.h"
#include "word/WordExport.h"
#include "word/WordFormat.h"
#include "word/WordTables.h"

namespace {

namespace fs = std::filesystem;

// Each text run ends in a bar, so a test sees where runs split: "f" and "m,d" give "f|m,d|", while
// one run would give "fm,d|". A picture run shows as [pic] without a bar.
std::string Text(const TDocxPara& P) {
    std::u16string t;
    for (const TDocxRun& r : P.Runs) t += r.Picture >= 0 ? u"[pic]" : r.Text + u"|";
    return ToUtf8(t);
}

TEST(DocxWord, SelectionTypesTablesAndMovesLikeWord) {
    TDocxWord word;
    TWordDocument& doc = word.AddDocument();
    TWordSelection& sel = word.Selection();
    FormatParagraph(sel, "H1");
    sel.TypeText(u"Naslov");
    sel.TypeParagraph();
    FormatParagraph(sel, "TB");
    const auto table = doc.AddTable(*sel.Range(), 2, 2);
    // Cells count from 1 here and from 0 in the model, so (2, 2) is Rows[1].Cells[1] below.
    table->CellRange(2, 2)->Select();
    sel.Collapse(WordCollapseStart);
    WriteRuns(sel, "f_{m,d}", false);
    // Leaves the table for the end of the document; without it "kraj" would be typed into the
    // cell.
    sel.EndKey(WordStory);
    sel.TypeText(u"kraj");
    sel.HomeKey(WordStory);
    sel.TypeText(u"0");

    const TDocxModel& m = word.Model();
    // Heading, table, and the paragraph the table was made at.
    ASSERT_EQ(m.Body.size(), 3u);
    EXPECT_EQ(Text(m.Body[0].Para), "0|Naslov|");
    EXPECT_EQ(m.Body[0].Para.Style, -2);
    ASSERT_TRUE(m.Body[1].IsTable);
    const TDocxCell& cell = m.Body[1].Table.Rows[1].Cells[1];
    ASSERT_EQ(cell.Paras.size(), 1u);
    EXPECT_EQ(Text(cell.Paras[0]), "f|m,d|");
    // The cell text has the font of the paragraph the table was made at.
    EXPECT_EQ(cell.Paras[0].Runs[0].Font.Name, u"Arial");
    EXPECT_EQ(cell.Paras[0].Runs[0].Font.Size, 10);
    EXPECT_EQ(cell.Paras[0].Runs[1].Font.Subscript, true);
    // A cell nobody typed into still has its one paragraph, with no runs in it.
    EXPECT_TRUE(m.Body[1].Table.Rows[0].Cells[0].Paras[0].Runs.empty());
    // That paragraph follows the table and receives what comes after it.
    EXPECT_FALSE(m.Body[2].IsTable);
    EXPECT_EQ(Text(m.Body[2].Para), "kraj|");
    EXPECT_EQ(m.Body[2].Para.SpaceAfter, 4);
}

TEST(DocxWord, ParagraphMarkCarriesTheFormat) {
    TDocxWord word;
    word.AddDocument();
    TWordSelection& sel = word.Selection();
    FormatParagraph(sel, "RS");
    // The format is set once, before "a". "b" is typed without any formatting call, so its indent
    // and font can come only from the paragraph that TypeParagraph split.
    sel.TypeText(u"a");
    sel.TypeParagraph();
    sel.TypeText(u"b");
    const TDocxModel& m = word.Model();
    ASSERT_EQ(m.Body.size(), 2u);
    EXPECT_EQ(m.Body[1].Para.LeftIndent, 36);
    EXPECT_EQ(m.Body[1].Para.Runs[0].Font.Name, u"Times New Roman");
}

class DocxPictureTest : public testing::Test {
protected:
    void SetUp() override {
        File = TempDirText() + "docx-picture-" + std::to_string(getpid()) + ".emf";
        TTimberInput in = DefaultExampleInput();
        TTimberRes res;
        TReport lines;
        CalculateTimber(in, res, lines);
        SaveFigureMetafile(0, TMemberFigures(in, res), File);
    }
    void TearDown() override { std::filesystem::remove(Utf8Path(File)); }
    std::string File;
};

TEST_F(DocxPictureTest, EmbeddedAndScaledWithItsAspect) {
    TDocxWord word;
    word.AddDocument();
    auto shape = word.Selection().AddPicture(File, false, true);
    shape->SetLockAspectRatio(WordTrue);
    shape->SetWidth(450);
    const TDocxPicture& p = word.Model().Pictures.at(0);
    EXPECT_DOUBLE_EQ(p.Width, 450);
    EXPECT_NEAR(p.Height, 185.625, 1e-9);
    EXPECT_EQ(p.Bytes, fs::file_size(Utf8Path(File)));
    EXPECT_EQ(word.Model().Body[0].Para.Runs.at(0).Picture, 0);
}

TEST_F(DocxPictureTest, UnlockedWidthLeavesTheHeight) {
    TDocxWord word;
    word.AddDocument();
    auto shape = word.Selection().AddPicture(File, false, true);
    // Taken by value before the width changes, so the comparison below is with the old height.
    const double h = word.Model().Pictures[0].Height;
    shape->SetWidth(100);
    EXPECT_EQ(word.Model().Pictures[0].Height, h);
}

TEST(DocxWord, RefusesWhatWordWouldRefuse) {
    TDocxWord word;
    EXPECT_THROW(word.Selection(), EError); // no document yet
    TWordDocument& doc = word.AddDocument();
    TWordSelection& sel = word.Selection();
    const std::string notEmf = TempDirText() + "docx-not-emf-" + std::to_string(getpid()) + ".txt";
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // AddPicture reads it.
    std::ofstream(Utf8Path(notEmf)) << "not a metafile, not a metafile, not a metafile, not a metafile, not a metafile";
    EXPECT_THROW(sel.AddPicture(notEmf, false, true), EError);
    EXPECT_THROW(sel.AddPicture(TempDirText() + "missing.emf", false, true), EError);
    EXPECT_THROW(sel.AddPicture(notEmf, true, false), EError);
    fs::remove(Utf8Path(notEmf));

    // This range is taken before the typing below. Once the text has moved the selection on, it no
    // longer marks the place to insert at, and AddTable refuses it. The later calls take a fresh
    // range, so their errors come from the other arguments.
    auto stale = sel.Range();
    sel.TypeText(u"x");
    EXPECT_THROW(doc.AddTable(*stale, 1, 1), EError);
    EXPECT_THROW(doc.AddTable(*sel.Range(), 0, 1), EError);
    // This call is valid: the table has a single cell, so row 2 and row 0 in the next two checks
    // both lie outside it.
    auto table = doc.AddTable(*sel.Range(), 1, 1);
    EXPECT_THROW(table->CellRange(2, 1), EError);
    EXPECT_THROW(table->SetRowShading(0, 1), EError);
    // Moves the selection into the cell, so that the next range lies inside the table.
    table->CellRange(1, 1)->Select();
    EXPECT_THROW(doc.AddTable(*sel.Range(), 1, 1), EError); // no table inside a table
    EXPECT_THROW(sel.SetStyle(-5), EError);
    EXPECT_THROW(sel.EndKey(5), EError);
    EXPECT_THROW(sel.Font().SetSize(0), EError);
    EXPECT_THROW(doc.PageSetup().SetTopMargin(-1), EError);
    // A TDocxWord holds one document; the one added above is still there.
    EXPECT_THROW(word.AddDocument(), EError);
}

// A section ends at the paragraph before its break, or after a table at a
// paragraph of its own; a break or a header that Word would refuse is refused.
TEST(DocxWord, SectionBreaksEndAtTheParagraphBefore) {
    TDocxWord word;
    TWordDocument& doc = word.AddDocument();
    TWordSelection& sel = word.Selection();
    EXPECT_THROW(doc.SetPageNumberText(u"Stranica ", u" od "), EError); // no page numbers yet
    EXPECT_THROW(doc.SetHeaderText(2, u"P", u""), EError);               // no second section yet
    sel.TypeText(u"a");
    EXPECT_THROW(sel.InsertBreak(WordSectionBreakNextPage), EError); // not an empty paragraph
    sel.TypeParagraph();
    EXPECT_THROW(sel.InsertBreak(7), EError);
    sel.InsertBreak(WordSectionBreakNextPage);
    doc.SetHeaderText(2, u"P", u"E");
    sel.TypeText(u"b");
    sel.TypeParagraph();
    const auto table = doc.AddTable(*sel.Range(), 1, 1);
    table->CellRange(1, 1)->Select();
    EXPECT_THROW(sel.InsertBreak(WordSectionBreakNextPage), EError); // inside a table
    sel.EndKey(WordStory);
    sel.InsertBreak(WordSectionBreakNextPage);
    sel.TypeText(u"c");

    const TDocxModel& m = word.Model();
    ASSERT_EQ(m.Body.size(), 5u);
    EXPECT_EQ(m.Body[0].Para.SectionEnd, 1);
    EXPECT_EQ(m.Body[1].Para.SectionEnd, 0);
    EXPECT_TRUE(m.Body[2].IsTable);
    EXPECT_EQ(m.Body[3].Para.SectionEnd, 2);
    EXPECT_TRUE(m.Body[3].Para.Runs.empty());
    EXPECT_EQ(Text(m.Body[4].Para), "c|");
    EXPECT_EQ(m.Sections, 3);
    ASSERT_EQ(m.Headers.size(), 2u);
    EXPECT_FALSE(m.Headers[0]);
    EXPECT_EQ(m.Headers[1]->Right, u"E");
}

// The export must depend on its arguments alone. A time stamp or a random id written into the
// package could make two runs differ.
TEST(DocxWord, SameReportSameBytes) {
    TTimberInput in = DefaultExampleInput();
    TTimberRes res;
    TReport lines;
    CalculateTimber(in, res, lines);
    const std::string a = ExportToDocxBytes(lines, in, res);
    const std::string b = ExportToDocxBytes(lines, in, res);
    // A .docx is a zip archive, and its first entry starts with these two letters.
    EXPECT_EQ(a.substr(0, 2), "PK");
    EXPECT_EQ(a, b);
}

// One part of a .docx package.
std::string PartOf(const std::string& Docx, const char* Name) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads straight from Docx, which must stay
    // alive until the archive is discarded. A temporary passed as the argument lives long enough,
    // until the end of the calling expression.
    zip_source_t* src = zip_source_buffer_create(Docx.data(), Docx.size(), 0, &error);
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &error);
    if (!za) {
        // A failed open leaves the source with the caller. After a successful one the archive owns
        // it, and zip_discard releases it.
        zip_source_free(src);
        return {};
    }
    std::string out;
    // A part that is not in the package gives an empty string, the same as an archive that cannot
    // be opened.
    if (zip_file_t* f = zip_fopen(za, Name, 0)) {
        char buf[4096];
        zip_int64_t n;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
        zip_fclose(f);
    }
    zip_discard(za);
    return out;
}

// A table wider than the page keeps its whole columns as wide as their widest
// line (Arial 10: "NE ZADOVOLJAVA" 89,47 pt, "0,825" 25,02 pt, each with 12,8 pt
// of padding and rule) and marks their cells noWrap; the name column takes the
// rest of the text width (453,6 pt between margins of 70,85 pt).
TEST(DocxWord, WholeColumnsKeepTheirWidestLine) {
    TDocxWord word;
    TWordDocument& doc = word.AddDocument();
    TWordSelection& sel = word.Selection();
    std::string name;
    for (int i = 0; i < 30; ++i) name += "Podrožnica ";
    WriteTable(doc, sel, {"Element\tη\tRezultat", name + "\t0,825\tNE ZADOVOLJAVA", "G1\t0,5\tZADOVOLJAVA"}, false,
               {true, false, false});
    const std::string xml = PartOf(DocxPackage(word.Model()), "word/document.xml");
    std::vector<long long> grid;
    for (std::size_t at = xml.find("<w:gridCol w:w=\""); at != std::string::npos;
         at = xml.find("<w:gridCol w:w=\"", at + 1))
        grid.push_back(std::stoll(xml.substr(at + 16)));
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[1], 756);  // 37,82 pt
    EXPECT_EQ(grid[2], 2045); // 102,27 pt
    EXPECT_NEAR(static_cast<double>(grid[0]), (595.3 - 2 * 70.85) * 20 - 756 - 2045, 2);
    std::size_t noWrap = 0;
    for (std::size_t at = xml.find("<w:noWrap/>"); at != std::string::npos; at = xml.find("<w:noWrap/>", at + 1))
        ++noWrap;
    EXPECT_EQ(noWrap, 6u); // two columns of three rows
}

// A connection's report places its figure as a member's report does: the
// metafile in the package, then its caption; in a project numbered in the
// connection's chapter after a member's figures.
TEST(DocxExport, ConnectionFigureWithItsCaption) {
    const TConnectionInput in; // the window's default example
    TConnectionRes res;
    TReport lines;
    CalculateConnection(in, res, lines);
    const std::string docx = ExportToDocxBytes(lines, TConnectionFigures(in, res));
    const std::string emf = PartOf(docx, "word/media/image1.emf");
    ASSERT_GE(emf.size(), 44u);
    EXPECT_EQ(emf.substr(40, 4), " EMF"); // the signature of an EMF header record
    EXPECT_TRUE(PartOf(docx, "word/media/image2.emf").empty());
    const std::string doc = PartOf(docx, "word/document.xml");
    const std::size_t caption = doc.find(">Slika 1: Spoj: raspored spajala, razmaci i sila<");
    ASSERT_NE(caption, std::string::npos);
    EXPECT_LT(doc.find("r:embed=\"rIdImage1\""), caption);

    const std::string project = ExportProjectToDocxBytes({}, {DefaultExampleInput()}, {in});
    EXPECT_NE(PartOf(project, "word/document.xml").find(">Slika 2.1: Spoj: raspored spajala, razmaci i sila<"),
              std::string::npos);
}

TEST(DocxWord, TextThatXmlCannotCarryIsDroppedTheRestEscaped) {
    TDocxWord word;
    word.AddDocument();
    TWordSelection& sel = word.Selection();
    sel.SetStyle(WordStyleHeading1);
    // U+0001, U+FFFE and the lone surrogate U+D800 are not allowed in XML 1.0. The literal is
    // split before "b" because b is a hex digit and would otherwise be read as part of the \xD800
    // escape.
    sel.TypeText(u"a\x01<w:p>&\"x\"\uFFFE\xD800" u"b\tc\nd");
    const std::string xml = PartOf(word.DocxBytes(), "word/document.xml");
    ASSERT_FALSE(xml.empty());
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    QString text;
    int tabs = 0, breaks = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters() && reader.qualifiedName().isEmpty()) text += reader.text();
        if (reader.isStartElement() && reader.qualifiedName() == u"w:tab") ++tabs;
        if (reader.isStartElement() && reader.qualifiedName() == u"w:br") ++breaks;
    }
    // Malformed XML also ends the loop above, as atEnd() is true after an error; this check tells
    // the two endings apart.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // The tab and the line break are missing from the text because they become elements of their
    // own, counted in the loop.
    EXPECT_EQ(text.toStdString(), "a<w:p>&\"x\"bcd");
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(breaks, 1);
    // The title in the document's properties is escaped as well.
    EXPECT_NE(PartOf(word.DocxBytes(), "docProps/core.xml").find("<dc:title>a&lt;w:p&gt;&amp;"), std::string::npos);
}

// A long streamed document's XML is made again as the zip reads it, after the
// blocks written out: the part is complete and well formed, the package the
// same each time, and the entry an ordinary one (its size known beforehand,
// so no ZIP64, which not every reader of .docx files takes).
TEST(DocxWord, LargeDocumentIsStreamedWhole) {
    TDocxWord word({}, true);
    word.AddDocument();
    TWordSelection& sel = word.Selection();
    const std::u16string line(200, u'x');
    constexpr int paragraphs = 20000; // some 5 MB of document.xml
    for (int i = 0; i < paragraphs; ++i) {
        sel.TypeText(line + u" č<&>");
        sel.TypeParagraph();
    }
    sel.TypeText(u"kraj");
    const std::string docx = word.DocxBytes();
    EXPECT_EQ(word.DocxBytes(), docx);
    const std::string xml = PartOf(docx, "word/document.xml");
    ASSERT_GT(xml.size(), std::size_t{4} << 20);
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    int paras = 0;
    QString last;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.qualifiedName() == u"w:p") ++paras;
        if (reader.isCharacters()) last = reader.text().toString();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(paras, paragraphs + 1);
    EXPECT_EQ(last, QStringLiteral("kraj"));
    // The local header of document.xml: "version needed to extract" 2.0, not 4.5.
    const std::string name = "word/document.xml";
    std::size_t header = std::string::npos;
    for (std::size_t p = docx.find("PK\x03\x04"); p != std::string::npos; p = docx.find("PK\x03\x04", p + 4))
        if (docx.compare(p + 30, name.size(), name) == 0) {
            header = p;
            break;
        }
    ASSERT_NE(header, std::string::npos);
    EXPECT_EQ(static_cast<unsigned char>(docx[header + 4]), 20);
}

// A streamed document writes its earlier blocks out as it grows and holds only
// the last ones, yet makes the same package as one held whole: headings (the
// title among them), bookmarks, tables fitted to their text, fields and a
// picture. What the written blocks depend on no longer changes.
TEST_F(DocxPictureTest, StreamedDocumentMakesTheSamePackage) {
    const auto type = [&](TDocxWord& Word) {
        TWordDocument& doc = Word.AddDocument();
        SetUpDocument(doc);
        TWordSelection& sel = Word.Selection();
        for (int i = 0; i < 700; ++i) {
            FormatParagraph(sel, i % 50 == 0 ? "H1" : "TX");
            if (i % 50 == 0) sel.AddBookmark("B" + std::to_string(i));
            WriteRuns(sel, "Odlomak " + std::to_string(i) + " f_{m,d} = 14,77 N/mm^2", false);
            sel.TypeParagraph();
            if (i % 20 == 0) WriteTable(doc, sel, {"a\tb", "1\t" + std::string(i, 'x')}, i % 40 == 0);
            if (i == 10) {
                sel.StartField(u" PAGE ");
                sel.EndField();
                auto shape = sel.AddPicture(File, false, true);
                shape->SetWidth(300);
                sel.TypeParagraph();
            }
        }
        sel.HomeKey(WordStory);
    };
    TDocxWord whole;
    type(whole);
    TDocxWord streamed({}, true);
    type(streamed);
    EXPECT_GT(whole.Model().Body.size(), 700u);
    EXPECT_LT(streamed.Model().Body.size(), 400u) << "the blocks written out are not held";
    const std::string docx = whole.DocxBytes();
    EXPECT_EQ(streamed.DocxBytes(), docx);
    EXPECT_NE(PartOf(docx, "docProps/core.xml").find("<dc:title>Odlomak 0 f"), std::string::npos);

    // The page setup, the styles and the written picture stay as written.
    TDocxWord again({}, true);
    TWordDocument& doc = again.AddDocument();
    TWordSelection& sel = again.Selection();
    auto picture = sel.AddPicture(File, false, true);
    for (int i = 0; i < 400; ++i) {
        sel.TypeText(u"x");
        sel.TypeParagraph();
    }
    EXPECT_THROW(doc.PageSetup().SetLeftMargin(50), EError);
    EXPECT_THROW(doc.StyleFont(WordStyleNormal).SetSize(12), EError);
    EXPECT_THROW(picture->SetWidth(100), EError);
    sel.TypeText(u"kraj"); // typing goes on
    EXPECT_NE(PartOf(again.DocxBytes(), "word/document.xml").find(">kraj<"), std::string::npos);
}

// The picture paragraph keeps with its caption (keepNext, second in w:pPr
// after a style), and nothing else gains it: the caption, the text after it and
// a heading that follows a table keep their own.
TEST(DocxWord, PictureKeepsWithItsCaption) {
    TTimberInput in = DefaultExampleInput();
    TTimberRes res;
    TReport unused;
    CalculateTimber(in, res, unused);
    const std::string xml = PartOf(
        ExportToDocxBytes({"TX|a", "PI|4", "TX|b", "RW|x", "H2|Naslov", "TX|c"}, in, res),
        "word/document.xml");
    std::vector<std::string> paras;
    // The search includes the closing bracket, so "<w:pPr>" does not match. Paragraphs in table
    // cells are collected too, and each piece stops before its end tag.
    for (std::size_t at = xml.find("<w:p>"); at != std::string::npos; at = xml.find("<w:p>", at + 1))
        paras.push_back(xml.substr(at, xml.find("</w:p>", at) - at));
    int keeping = 0;
    for (const std::string& p : paras) {
        const bool picture = p.find("<w:drawing>") != std::string::npos;
        const bool keeps = p.find("keepNext") != std::string::npos;
        EXPECT_EQ(keeps, picture) << p.substr(0, 200);
        if (picture) {
            // rfind from position 0 can match only at the start, so this is a prefix test. The
            // picture paragraph has no style, which puts keepNext first.
            EXPECT_EQ(p.rfind("<w:p><w:pPr><w:keepNext/><w:spacing ", 0), 0u) << p.substr(0, 200);
        }
        keeping += keeps;
    }
    // Without this count the loop would also pass if no picture had been written at all.
    EXPECT_EQ(keeping, 1);
}

struct TNameCase {
    const char* Element;
    const char* File;
};

const TNameCase NameCases[] = {
    {"Greda G1", "Proračun - Greda G1.docx"},
    {"", "Proračun.docx"},
    {"  . ", "Proračun.docx"},
    {"<w:p>&\"x\"", "Proračun - _w_p_&_x_.docx"},
    {"../../etc/passwd", "Proračun - .._.._etc_passwd.docx"},
    {"a\\b|c?d*e\tf", "Proračun - a_b_c_d_e_f.docx"},
    {"Stup Š-3.", "Proračun - Stup Š-3.docx"},
};

class DocumentFileNameTest : public testing::TestWithParam<TNameCase> {};
TEST_P(DocumentFileNameTest, SafeName) { EXPECT_EQ(DocumentFileName(GetParam().Element), GetParam().File); }
// GoogleTest allows only letters, digits and underscores in these names, so the tests are called
// Case0 to Case6 by position instead of by element.
INSTANTIATE_TEST_SUITE_P(Elements, DocumentFileNameTest, testing::ValuesIn(NameCases),
                         [](const auto& I) { return "Case" + std::to_string(I.index); });

// ExportToWord in a temporary folder of the test's own.
class ExportToWordTest : public testing::Test {
protected:
    void SetUp() override {
        // TempPath() is asked before the temporary folder is redirected, so Tmp lies in the real
        // one.
        Tmp = TempPath() / ("word-export-" + std::to_string(getpid()));
        // Clears what an earlier run with the same process id may have left, as the tests compare
        // the folder's whole content.
        fs::remove_all(Tmp);
        fs::create_directories(Tmp);
        OldTmp = SaveTempFolder();
        SetTempFolder(Tmp);
        Input = DefaultExampleInput();
        CalculateTimber(Input, Res, Lines);
    }
    void TearDown() override {
        // Must be undone for the next test: its SetUp builds Tmp from TempPath(), which would
        // otherwise point into the folder removed here.
        RestoreTempFolder(OldTmp);
        fs::remove_all(Tmp);
    }
    std::vector<fs::path> Entries(const fs::path& Dir) const {
        std::vector<fs::path> out;
        // A folder comes before its content, so with one folder holding one file the result is the
        // folder, then the file. Dir itself is not listed.
        for (const auto& e : fs::recursive_directory_iterator(Dir)) out.push_back(e.path());
        return out;
    }
    fs::path Tmp;
    TTempFolderValue OldTmp;
    TTimberInput Input;
    TTimberRes Res;
    TReport Lines;
};

TEST_F(ExportToWordTest, SavesIntoAPrivateFolderAndLeavesNothingElse) {
    const TWordExportResult r = ExportToWord(Lines, Input, Res);
    const fs::path file(std::u8string(r.FileName.begin(), r.FileName.end())); // paths are UTF-8 bytes here
    EXPECT_EQ(file.filename(), fs::path(u8"Proračun - Greda G1.docx"));
    // Two levels up: the export makes a folder of its own inside the temporary one and saves
    // there.
    EXPECT_EQ(file.parent_path().parent_path(), Tmp);
#ifndef _WIN32 // Unix permission bits; on Windows the folder lies in the user's own profile
    struct stat st {};
    ASSERT_EQ(stat(file.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
#endif
    EXPECT_EQ(Entries(Tmp), (std::vector<fs::path>{file.parent_path(), file}));
    EXPECT_GT(fs::file_size(file), 10000u);
    // No desktop under the offscreen platform: the window is told where it is.
    EXPECT_FALSE(r.Opened);
    EXPECT_NE(WordExportNotice(r).find(QDir::toNativeSeparators(QString::fromStdString(r.FileName)).toStdString()),
              std::string::npos);
}

TEST_F(ExportToWordTest, FailureInTheMiddleKeepsOnlyThePartialDocument) {
    // "x" is not a figure number, so the export breaks off after five lines have gone into the
    // document.
    Lines.insert(Lines.begin() + 5, "PI|x");
    try {
        ExportToWord(Lines, Input, Res);
        FAIL() << "no error";
    } catch (const EError& e) {
        const std::string m = e.what();
        EXPECT_EQ(m.rfind("'x' nije ispravan cijeli broj.\r\nDokument nije moguće otvoriti.", 0), 0u) << m;
    }
    const auto entries = Entries(Tmp);
    // The export's folder and the document in it; the index below needs both.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].extension(), ".docx");
}

TEST_F(ExportToWordTest, UnusableTemporaryFolderLeavesNothing) {
    std::ofstream(Tmp / "plain-file") << "x";
    // A folder cannot be made below an ordinary file, whatever rights the user has.
    SetTempFolder(Tmp / "plain-file" / "sub");
    EXPECT_THROW(ExportToWord(Lines, Input, Res), EError);
    EXPECT_EQ(Entries(Tmp), (std::vector<fs::path>{Tmp / "plain-file"}));
}

TEST_F(ExportToWordTest, DocxFileThatCannotBeWritten) {
    try {
        ExportToDocxFile(Lines, Input, Res, PathText(Tmp / "no-such-folder" / "a.docx"));
        FAIL() << "no error";
    } catch (const EError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Nije moguće spremiti dokument:\r\n", 0), 0u);
    }
    // The missing target folder is not created on the way either.
    EXPECT_TRUE(fs::is_empty(Tmp));
}

} // namespace
