// The Word automation model laid out by Qt: the export types into a
// QTextDocument through a QTextCursor, and the finished document is printed
// page by page to a PDF. It follows the .docx backend's rules (a style's font
// under the selection's own settings, a paragraph mark that carries the
// format on, a table added at an empty paragraph that then follows it, a
// cell's range selecting the cell's content), with these differences: the
// insertion point keeps the selection's font when it moves, and a picture is
// a figure of the report drawn with vectors when the page is printed. The
// picture file it takes names the figure (WriteFigureReference); the
// document holds the figure sources the figures are drawn from.
#pragma once

#include <QIODevice>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "draw/FigureSource.h"
#include "word/WordApi.h"

// Writes the file that AddPicture of this backend reads: the figure's number,
// as "lamvera-figure N". A TFigureWriter for WriteWordReport.
void WriteFigureReference(int Figure, const TFigureSource& Source, const std::string& FileName);

class TPdfWord final : public TWordApplication {
public:
    // Receives the application when it is made visible, to print it.
    using TShowHandler = std::function<void(TPdfWord& Word)>;

    // Without a figure source, a picture is refused until one is added.
    explicit TPdfWord(TShowHandler OnShow = {});
    // Source must outlive the application: figures are drawn from it when
    // the document is printed.
    explicit TPdfWord(const TFigureSource& Source, TShowHandler OnShow = {});
    ~TPdfWord() override;

    // The figures added from now on are drawn from Source (the next element
    // of a project), which must outlive the application too.
    void AddFigureSource(const TFigureSource& Source);

    void SetScreenUpdating(bool On) override;
    void SetVisible(bool Visible) override;
    TWordDocument& AddDocument() override; // one document per application
    TWordSelection& Selection() override;

    // Finishes the document as WritePdf prints it (its pages broken, each
    // PAGEREF's result its bookmark's page) and gives the page (from 1) on
    // which each bookmark's paragraph starts. Nothing is typed after it.
    std::map<std::string, int> BookmarkPages();
    // Prints the document as it stands: A4 pages with the page setup's
    // margins and the page numbers in the footer; fonts embedded, figures
    // as vectors; the result of each PAGEREF field shows the page of its
    // bookmark. Raises EError when Out cannot take it.
    void WritePdf(QIODevice& Out, const std::string& Title);
    // The plain text of the document (paragraphs and cells), for tests.
    std::string PlainText() const;

    struct TState;
    struct TObjects;

private:
    void LayOut(); // once: the layout and the page breaks of the finished document
    std::unique_ptr<TState> State;
    std::unique_ptr<TObjects> Objects;
    TShowHandler OnShow;
};
