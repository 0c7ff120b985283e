// Paragraph formats of the line kinds and markup typed as runs.
#include "word/WordFormat.h"

#include "markup/MarkupUtil.h"

void FormatParagraph(TWordSelection& Selection, const std::string& Kind) {
    const bool heading = Kind == "H1" || Kind == "H2" || Kind == "H3";
    if (Kind == "H1") Selection.SetStyle(WordStyleHeading1);
    else if (Kind == "H2") Selection.SetStyle(WordStyleHeading1 - 1);
    else if (Kind == "H3") Selection.SetStyle(WordStyleHeading1 - 2);
    else Selection.SetStyle(WordStyleNormal);

    TWordFont& font = Selection.Font();
    TWordParagraphFormat& para = Selection.ParagraphFormat();
    font.SetSubscript(false);
    font.SetSuperscript(false);
    font.SetBold(false);
    font.SetItalic(false);
    font.SetColor(WordColorAutomatic);
    para.SetAlignment(WordAlignLeft);
    para.SetLeftIndent(0);
    if (heading) return; // name, size and spacing stay the heading style's

    font.SetName(u"Arial");
    font.SetSize(10);
    para.SetSpaceBefore(0);
    para.SetSpaceAfter(4);
    // A picture stays on the page of its caption.
    para.SetKeepWithNext(Kind == "PI");
    if (Kind == "FX" || Kind == "RS") {
        para.SetLeftIndent(36);
        para.SetSpaceAfter(2);
        font.SetName(u"Times New Roman");
        font.SetSize(12);
        if (Kind == "RS") {
            para.SetSpaceBefore(4);
            para.SetSpaceAfter(10);
        }
    } else if (Kind == "NT") {
        font.SetItalic(true);
        font.SetSize(9);
    } else if (Kind == "PI" || Kind == "CP") {
        para.SetAlignment(WordAlignCenter);
        if (Kind == "CP") {
            font.SetItalic(true);
            font.SetSize(9);
            para.SetSpaceAfter(10);
        }
    }
}

void WriteRuns(TWordSelection& Selection, const std::string& Markup, bool AllBold) {
    TWordFont& font = Selection.Font();
    for (const TSeg& seg : ParseMarkup(Markup)) {
        if (seg.Text.empty()) continue;
        font.SetSubscript(seg.Sub);
        font.SetSuperscript(seg.Sup);
        font.SetBold(seg.Bold || AllBold);
        font.SetColor(seg.Color >= 0 ? seg.Color : WordColorAutomatic);
        Selection.TypeText(seg.Text);
    }
    font.SetSubscript(false);
    font.SetSuperscript(false);
    font.SetBold(false);
    font.SetColor(WordColorAutomatic);
}
