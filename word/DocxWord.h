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
    // Receives the finished package when the application is made visible.
    using TShowHandler = std::function<void(const std::string& Docx)>;

    explicit TDocxWord(TShowHandler OnShow = {});
    ~TDocxWord() override;

    void SetScreenUpdating(bool On) override;
    void SetVisible(bool Visible) override;
    TWordDocument& AddDocument() override; // one document per application
    TWordSelection& Selection() override;

    const TDocxModel& Model() const;
    std::string DocxBytes() const; // the package of the document as it stands

    struct TState;
    struct TObjects;

private:
    std::unique_ptr<TState> State;
    std::unique_ptr<TObjects> Objects;
    TShowHandler OnShow;
};
