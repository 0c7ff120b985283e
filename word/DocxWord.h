// The Word automation model carried out on a document held in memory, which
// becomes a .docx package. The selection behaves as the export relies on:
// text is typed at the insertion point with the selection's font, a paragraph
// mark starts a new paragraph with the same format, a table added at an empty
// paragraph takes its place and is followed by it, a cell's range selects the
// cell's content, EndKey/HomeKey move to the end/start of the document, and a
// picture file is embedded where it is added.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "word/DocxModel.h"
#include "word/WordApi.h"

class TDocxWord final : public TWordApplication {
public:
    // Receives the finished package when the application is made visible; a
    // handler that keeps it takes it by value and moves it (a large
    // project's package is not copied).
    using TShowHandler = std::function<void(std::string Docx)>;

    // Streamed: body blocks well before the insertion point are written out
    // (deflated XML) and dropped from the model as the document grows, so
    // that a large document is never held whole. Model() then holds the rest
    // of the body only, HomeKey goes to the first block still held, and the
    // page setup, the styles and pictures written out no longer change
    // (EError); the package is the same as without.
    explicit TDocxWord(TShowHandler OnShow = {}, bool Streamed = false);
    ~TDocxWord() override;

    void SetScreenUpdating(bool On) override;
    void SetVisible(bool Visible) override;
    TWordDocument& AddDocument() override; // one document per application
    TWordSelection& Selection() override;

    const TDocxModel& Model() const; // streamed: without the blocks written out
    std::string DocxBytes() const; // the package of the document as it stands

    struct TState;
    struct TObjects;

private:
    std::unique_ptr<TState> State;
    std::unique_ptr<TObjects> Objects;
    TShowHandler OnShow;
};
