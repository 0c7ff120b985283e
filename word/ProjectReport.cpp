// The project report (see word/ProjectReport.h).
#include "word/ProjectReport.h"

#include <QBuffer>
#include <QDir>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "calc/AssumptionsReport.h"
#include "calc/ConnectionReport.h"
#include "calc/Error.h"
#include "canvas/AtomicFile.h"
#include "markup/MarkupUtil.h"
#include "markup/ReportChapter.h"
#include "markup/ReportLines.h"
#include "tools/ProjectSummary.h"
#include "word/DocxModel.h"
#include "word/DocxWord.h"
#include "word/PdfWord.h"
#include "word/WordDriver.h"
#include "word/WordFormat.h"

namespace {

constexpr double TocIndent = 14;        // points, per level below the first
constexpr double SummaryTitleGap = 12;  // points before the summary's table
constexpr double SignatureGap = 28;     // points before the signature block, and room to sign

using TBookmarkPages = std::map<std::string, int>; // bookmark: its page, from 1

// One entry of the table of contents: a heading of the document.
struct TTocEntry {
    int Level = 1;        // 1 the chapter's title, 2 its sections
    std::string Markup;   // the heading's text
    std::string Bookmark; // the name that marks the heading
};

// Index counts from 0 and the name from 1: BookmarkName(0) is "lv_toc_1". The contents use the
// name stored in each entry, while the headings rebuild it from their position.
std::string BookmarkName(std::size_t Index) { return "lv_toc_" + std::to_string(Index + 1); }

const char* const SummaryHeading = "Sažetak rezultata";

// The calculation of one member, its report (with its assumptions) as a chapter and its summary row.
struct TMember {
    TTimberRes Res;
    TReport Lines; // as chapter lines
};

void Calculate(const std::vector<TTimberInput>& Members, std::size_t I, TMember& M) {
    TReport lines;
    M.Res = {};
    CalculateTimber(Members[I], M.Res, lines);
    M.Lines = ChapterLines(WithAssumptions(lines, Members[I]), static_cast<int>(I + 1), Members[I].Element);
}

// What the cover, the contents and the summary need, gathered member by member.
struct TProjectOutline {
    std::vector<TMemberSummary> Summary;
    std::vector<TTocEntry> Toc;
};

// The chapter lines of the connection numbered Number.
TReport ConnectionChapter(const TConnectionInput& In, std::size_t Number, TConnectionRes& Res) {
    TReport lines;
    CalculateConnection(In, Res, lines);
    return ChapterLines(lines, static_cast<int>(Number), In.Element);
}

void AddToc(TProjectOutline& O, const TReport& Lines) {
    for (const std::string& l : Lines) {
        const std::string kind = LineKind(l);
        if (kind == "H1" || kind == "H2")
            O.Toc.push_back({kind == "H1" ? 1 : 2, LineText(l), BookmarkName(O.Toc.size())});
    }
}

TProjectOutline Outline(const std::vector<TTimberInput>& Members, const std::vector<TConnectionInput>& Connections) {
    TProjectOutline o;
    o.Toc.push_back({1, SummaryHeading, BookmarkName(0)});
    TMember m;
    for (std::size_t i = 0; i < Members.size(); ++i) {
        Calculate(Members, i, m);
        o.Summary.push_back(SummarizeMember(i, Members[i], m.Res));
        for (const std::string& l : m.Lines) {
            const std::string kind = LineKind(l);
            if (kind == "H1" || kind == "H2")
                o.Toc.push_back({kind == "H1" ? 1 : 2, LineText(l), BookmarkName(o.Toc.size())});
        }
    }
    for (std::size_t k = 0; k < Connections.size(); ++k) {
        TConnectionRes res;
        const std::size_t number = Members.size() + k + 1;
        AddToc(o, ConnectionChapter(Connections[k], number, res));
        o.Summary.push_back(SummarizeConnection(number, Connections[k], res));
    }
    return o;
}

// A paragraph of plain text (no markup) in the Normal style with the given look.
void CoverParagraph(TWordSelection& S, const std::string& Text, double Size, bool Bold, int Alignment,
                    double Before, double After, bool NewPage = false) {
    FormatParagraph(S, "TX");
    // The paragraph that follows does not take over the page break, so nothing has to switch it
    // off again.
    if (NewPage) S.ParagraphFormat().SetPageBreakBefore(true);
    S.Font().SetSize(Size);
    S.Font().SetBold(Bold);
    S.ParagraphFormat().SetAlignment(Alignment);
    S.ParagraphFormat().SetSpaceBefore(Before);
    S.ParagraphFormat().SetSpaceAfter(After);
    S.TypeText(ToWide(Text));
    S.TypeParagraph();
}

// The date of the cover and the signature block: as typed, or today's.
std::string ProjectDate(const TProjectInfo& Info) { return Info.Date.empty() ? ReportDateText() : Info.Date; }

void WriteCover(TWordSelection& S, const TProjectInfo& Info, std::size_t Members) {
    CoverParagraph(S, Info.Name.empty() ? "Proračun drvenih elemenata" : Info.Name, 24, true, WordAlignCenter,
                   160, 12);
    CoverParagraph(S, "Proračun drvenih elemenata prema HRN EN 1995-1-1", 14, false, WordAlignCenter, 0, 80);
    const std::pair<const char*, std::string> rows[] = {
        {"Broj projekta", Info.Number},
        {"Građevina", Info.Building},
        {"Investitor", Info.Client},
        {"Faza", PhaseName(Info.Phase)},
        {"Tvrtka", Info.Firm},
        {"Projektant", Info.Author},
        {"Kontrolirao", Info.Checker},
        {"Datum", ProjectDate(Info)},
    };
    for (const auto& [caption, text] : rows) {
        if (text.empty()) continue;
        FormatParagraph(S, "TX");
        S.Font().SetSize(12);
        S.ParagraphFormat().SetSpaceAfter(8);
        S.Font().SetBold(true);
        S.TypeText(ToWide(std::string(caption) + ": "));
        S.Font().SetBold(false);
        S.TypeText(ToWide(text));
        S.TypeParagraph();
    }
    CoverParagraph(S, "Broj elemenata: " + std::to_string(Members), 12, false, WordAlignLeft, 0, 8);
    CoverParagraph(S, std::string("Izrađeno programom Lamvera ") + LAMVERA_VERSION, 10, false, WordAlignLeft,
                   80, 0);
}

// The table of contents: a TOC field whose result is already written, each
// entry with a PAGEREF to its heading's bookmark, its result the heading's
// page in Pages (the PDF's layout) or, without Pages, for the backend to fill in.
void WriteContents(TWordSelection& S, const std::vector<TTocEntry>& Toc, double TextWidth,
                   const TBookmarkPages* Pages) {
    CoverParagraph(S, "Sadržaj", 16, true, WordAlignLeft, 0, 12, true);
    bool first = true;
    for (const TTocEntry& e : Toc) {
        FormatParagraph(S, "TX");
        S.ParagraphFormat().SetLeftIndent(TocIndent * (e.Level - 1));
        S.ParagraphFormat().SetSpaceBefore(e.Level == 1 ? 6 : 0);
        S.ParagraphFormat().SetSpaceAfter(2);
        // Every level's page at the right margin, as Word's own contents put it.
        S.ParagraphFormat().AddTabStop(TextWidth, WordAlignTabRight, WordTabLeaderDots);
        if (first) S.StartField(u" TOC \\o \"1-2\" \\h \\z \\u ");
        first = false;
        WriteRuns(S, e.Markup, e.Level == 1);
        S.TypeText(u"\t");
        // Word brings the page up to date; a reader that shows the written
        // result sees the page the PDF puts the heading on.
        S.StartField(ToWide(" PAGEREF " + e.Bookmark + " \\h "));
        if (Pages) {
            const auto page = Pages->find(e.Bookmark);
            if (page != Pages->end()) S.TypeText(ToWide(std::to_string(page->second)));
        }
        S.EndField();
        if (&e == &Toc.back()) S.EndField();
        S.TypeParagraph();
    }
}

void WriteSummary(TWordDocument& D, TWordSelection& S, const std::vector<TMemberSummary>& Summary) {
    FormatParagraph(S, "H1");
    S.ParagraphFormat().SetPageBreakBefore(true);
    S.AddBookmark(BookmarkName(0));
    WriteRuns(S, SummaryHeading, false);
    S.TypeParagraph();
    FormatParagraph(S, "TX");
    S.ParagraphFormat().SetSpaceAfter(SummaryTitleGap);
    const bool pass = std::all_of(Summary.begin(), Summary.end(), [](const TMemberSummary& M) { return M.Pass; });
    WriteRuns(S,
              Summary.empty() ? std::string("Projekt nema elemenata.")
                              : "Elemenata: " + std::to_string(Summary.size()) + "; " +
                                    (pass ? "@~Gsvi elementi zadovoljavaju~K@"
                                          : "@~Rneki elementi ne zadovoljavaju~K@"),
              false);
    S.TypeParagraph();
    if (!Summary.empty()) WriteTable(D, S, SummaryTableRows(Summary), false, SummaryWrapColumns(Summary));
    // The members' reactions, for the engineer of the supporting structure.
    const std::vector<std::string> reactions = ReactionTableRows(Summary);
    if (!reactions.empty()) {
        FormatParagraph(S, "TX");
        S.ParagraphFormat().SetSpaceBefore(SummaryTitleGap);
        S.ParagraphFormat().SetKeepWithNext(true);
        WriteRuns(S, ReactionTableIntro(), false);
        S.TypeParagraph();
        WriteTable(D, S, reactions, false, ReactionWrapColumns(Summary));
    }
    // The loads the members take from each other's supports.
    const std::vector<std::string> flows = FlowTableRows(Summary);
    if (flows.empty()) return;
    FormatParagraph(S, "TX");
    S.ParagraphFormat().SetSpaceBefore(SummaryTitleGap);
    S.ParagraphFormat().SetKeepWithNext(true);
    WriteRuns(S, FlowTableIntro(), false);
    S.TypeParagraph();
    WriteTable(D, S, flows, false, FlowWrapColumns(Summary));
}

// The block the author and the checker sign, in two columns: who, their
// names, the date (the checker's to be written in), signature and stamp.
void WriteSignatures(TWordSelection& S, const TProjectInfo& Info, double TextWidth) {
    const std::pair<std::string, std::string> lines[] = {
        {"Izradio:", "Kontrolirao:"},
        {Info.Author, Info.Checker},
        {"Datum: " + ProjectDate(Info), "Datum:"},
        {"Potpis:", "Potpis:"},
        {"Pečat:", "Pečat:"},
    };
    for (const auto& l : lines) {
        FormatParagraph(S, "TX");
        // Room above the block, and to sign and to stamp.
        const bool room = &l == &lines[0] || &l == &lines[3] || &l == &lines[4];
        S.ParagraphFormat().SetSpaceBefore(room ? SignatureGap : 0);
        S.ParagraphFormat().SetSpaceAfter(2);
        S.ParagraphFormat().SetKeepWithNext(&l != &lines[4]);
        S.ParagraphFormat().AddTabStop(TextWidth / 2, WordAlignTabLeft, WordTabLeaderSpaces);
        // Plain text: the names are as typed, markup characters included.
        S.Font().SetBold(&l == &lines[0]);
        S.TypeText(ToWide(l.first + "\t" + l.second));
        S.TypeParagraph();
    }
}

// The project as the page headers name it: its name (the cover's title when
// it has none) and its number.
std::string HeaderProjectText(const TProjectInfo& Info) {
    const std::string name = Info.Name.empty() ? "Proračun drvenih elemenata" : Info.Name;
    return Info.Number.empty() ? name : name + ", broj projekta " + Info.Number;
}

// The element a chapter's page headers name: its designation, or its number.
std::string HeaderElementText(const std::string& Element, std::size_t Number) {
    return Element.empty() ? "Element " + std::to_string(Number) : Element;
}

// The results of every chapter and the figure sources drawn from them, kept
// until the export ends: the PDF draws the figures when it prints.
struct TKeptFigures {
    std::deque<TTimberRes> MemberRes;
    std::deque<TConnectionRes> ConnectionRes;
    std::deque<TMemberFigures> Members;
    std::deque<TConnectionFigures> Connections;
};

// Called before each chapter with the source of its figures, kept alive
// until the export ends.
using TSourceHook = std::function<void(const TFigureSource& Source)>;

void WriteProject(TWordDocument& D, TWordSelection& S, TExportFigures& Figures, const TProjectInfo& Info,
                  const std::vector<TTimberInput>& Members, const std::vector<TConnectionInput>& Connections,
                  TKeptFigures* Keep, const TSourceHook& OnSource, const TBookmarkPages* Pages) {
    const TProjectOutline outline = Outline(Members, Connections);
    // Every page: the project in the header, "Stranica N od M" in the footer;
    // each chapter a section of its own whose header also names its element.
    const std::u16string project = ToWide(HeaderProjectText(Info));
    D.SetPageNumberText(u"Stranica ", u" od ");
    D.SetHeaderText(1, project, u"");
    int section = 1;
    WriteCover(S, Info, Members.size() + Connections.size());
    const double textWidth = DocxPageWidth - ReportLeftMargin - ReportRightMargin;
    WriteContents(S, outline.Toc, textWidth, Pages);
    WriteSummary(D, S, outline.Summary);
    WriteSignatures(S, Info, textWidth);

    std::size_t heading = 1; // the summary's is the first
    const auto writeChapter = [&](const TReport& Lines, std::size_t Number, const TFigureSource& Source,
                                  const std::string& Element) {
        if (OnSource) OnSource(Source);
        Figures.CaptionPrefix = ChapterPrefix(static_cast<int>(Number));
        Figures.ChapterFirst = Figures.FigureCounter;
        const std::u16string element = ToWide(HeaderElementText(Element, Number));
        WriteReportLines(D, S, Lines, Source, Figures, [&](TWordSelection& Sel, const std::string& Kind) {
            if (Kind == "H1") {
                Sel.InsertBreak(WordSectionBreakNextPage);
                D.SetHeaderText(++section, project, element);
            }
            Sel.AddBookmark(BookmarkName(heading++));
        });
    };
    TMember m;
    for (std::size_t i = 0; i < Members.size(); ++i) {
        Calculate(Members, i, m);
        if (!Keep) {
            writeChapter(m.Lines, i + 1, TMemberFigures(Members[i], m.Res), Members[i].Element);
            continue;
        }
        Keep->MemberRes.push_back(std::move(m.Res));
        writeChapter(m.Lines, i + 1, Keep->Members.emplace_back(Members[i], Keep->MemberRes.back()),
                     Members[i].Element);
    }
    for (std::size_t k = 0; k < Connections.size(); ++k) {
        const std::size_t number = Members.size() + k + 1;
        TConnectionRes res;
        const TReport lines = ConnectionChapter(Connections[k], number, res);
        if (!Keep) {
            writeChapter(lines, number, TConnectionFigures(Connections[k], res), Connections[k].Element);
            continue;
        }
        Keep->ConnectionRes.push_back(std::move(res));
        writeChapter(lines, number, Keep->Connections.emplace_back(Connections[k], Keep->ConnectionRes.back()),
                     Connections[k].Element);
    }
}

QString QPath(const std::string& S) { return QString::fromStdString(S); }

std::string PdfFailedText(const std::string& FileName) {
    return "Nije moguće spremiti PDF dokument:\r\n" + QDir::toNativeSeparators(QPath(FileName)).toStdString();
}

void WriteDocxFile(const std::string& FileName, const std::string& Bytes) {
    WriteFileAtomically(FileName, Bytes,
                        "Nije moguće spremiti dokument:\r\n" +
                            QDir::toNativeSeparators(QPath(FileName)).toStdString());
}

// The project laid out as its PDF, printed into Out unless it is null; gives
// the page of each heading's bookmark. Failed: the message when the document
// was never finished.
TBookmarkPages ProjectPdf(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                          const std::vector<TConnectionInput>& Connections, QIODevice* Out,
                          const std::string& Failed) {
    // The figures are drawn when the document is printed: every chapter's
    // results stay until then (the report lines do not).
    TKeptFigures kept;
    TPdfWord* word = nullptr;
    std::optional<TBookmarkPages> pages;
    const auto start = [&] {
        auto w = std::make_unique<TPdfWord>([&](TPdfWord& Word) {
            TBookmarkPages laidOut = Word.BookmarkPages();
            if (Out) Word.WritePdf(*Out, ProjectTitle(Info));
            pages = std::move(laidOut);
        });
        word = w.get();
        return w;
    };
    RunWordExport(start, WriteFigureReference, [&](TWordDocument& D, TWordSelection& S, TExportFigures& F) {
        WriteProject(D, S, F, Info, Members, Connections, &kept,
                     [&](const TFigureSource& Source) { word->AddFigureSource(Source); }, nullptr);
    });
    if (!pages) throw EError(Failed);
    return std::move(*pages);
}

// The .docx of the project, its contents showing the pages in Pages.
std::string ProjectDocxBytes(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                             const std::vector<TConnectionInput>& Connections, const TBookmarkPages& Pages) {
    std::string bytes;
    const auto start = [&] {
        return std::make_unique<TDocxWord>([&](std::string Docx) { bytes = std::move(Docx); }, true);
    };
    RunWordExport(start, SaveFigureMetafile, [&](TWordDocument& D, TWordSelection& S, TExportFigures& F) {
        WriteProject(D, S, F, Info, Members, Connections, nullptr, {}, &Pages);
    });
    return bytes;
}

} // namespace

std::string ProjectTitle(const TProjectInfo& Info) {
    return Info.Name.empty() ? "Projekt" : "Projekt - " + Info.Name;
}

std::string ExportProjectToDocxBytes(const TProjectInfo& Info, const std::vector<TTimberInput>& Members) {
    return ExportProjectToDocxBytes(Info, Members, {});
}

void ExportProjectToDocxFile(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                             const std::string& FileName) {
    ExportProjectToDocxFile(Info, Members, {}, FileName);
}

void ExportProjectToPdfFile(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                            const std::string& FileName) {
    ExportProjectToPdfFile(Info, Members, {}, FileName);
}

std::string ExportProjectToDocxBytes(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                                     const std::vector<TConnectionInput>& Connections) {
    // The contents show the pages of the PDF, laid out in memory for them.
    const TBookmarkPages pages =
        ProjectPdf(Info, Members, Connections, nullptr, "Nije moguće složiti stranice dokumenta.");
    return ProjectDocxBytes(Info, Members, Connections, pages);
}

void ExportProjectToDocxFile(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                             const std::vector<TConnectionInput>& Connections, const std::string& FileName) {
    WriteDocxFile(FileName, ExportProjectToDocxBytes(Info, Members, Connections));
}

void ExportProjectToPdfFile(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                            const std::vector<TConnectionInput>& Connections, const std::string& FileName) {
    ExportProjectToFiles(Info, Members, Connections, "", FileName);
}

void ExportProjectToFiles(const TProjectInfo& Info, const std::vector<TTimberInput>& Members,
                          const std::vector<TConnectionInput>& Connections, const std::string& DocxFile,
                          const std::string& PdfFile) {
    if (PdfFile.empty()) {
        if (!DocxFile.empty()) ExportProjectToDocxFile(Info, Members, Connections, DocxFile);
        return;
    }
    const std::string failed = PdfFailedText(PdfFile);
    // Printed into memory, then written and checked in one step (as one case's PDF).
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) throw EError(failed);
    const TBookmarkPages pages = ProjectPdf(Info, Members, Connections, &buffer, failed);
    if (!DocxFile.empty()) WriteDocxFile(DocxFile, ProjectDocxBytes(Info, Members, Connections, pages));
    WriteFileAtomically(PdfFile, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        failed);
}
