// Paragraph formats of the line kinds and markup typed as runs.
#include "word/WordFormat.h"

#include <array>
#include <string_view>

#include "markup/MarkupUtil.h"

// Turns one report line into Word text in two steps: FormatParagraph sets the paragraph and the
// starting font for the line kind, then WriteRuns parses the markup and types it run by run.
// WriteRuns changes only subscript, superscript, bold and colour, so the font name, size and
// italics are whatever FormatParagraph left, and the format must be set first. Before typing,
// KeepUnitsTogether adjusts the texts of all runs at once, because a number and its unit can sit
// in different runs.
void FormatParagraph(TWordSelection& Selection, const std::string& Kind) {
    const bool heading = Kind == "H1" || Kind == "H2" || Kind == "H3";
    // Word numbers its built-in heading styles downwards, so level 2 is Heading1 - 1 and level 3
    // is Heading1 - 2.
    if (Kind == "H1") Selection.SetStyle(WordStyleHeading1);
    else if (Kind == "H2") Selection.SetStyle(WordStyleHeading1 - 1);
    else if (Kind == "H3") Selection.SetStyle(WordStyleHeading1 - 2);
    else Selection.SetStyle(WordStyleNormal);

    // Direct settings left by the previous paragraph, such as the italics of "NT" or the indent of
    // "FX", are undone first. The branches below then set only what differs.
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
    // Both kinds share the indent and the font; "RS" then widens the spacing from 0 and 2 points
    // to 4 and 10.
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

namespace {

constexpr char16_t NoBreakSpace = 0x00A0;
constexpr char16_t WordJoiner = 0x2060;

// The units of the report, the longer first where one begins another.
constexpr const char16_t* Units[] = {
    u"mm/min", u"N/mm", u"kN/m", u"kg/m", u"kNm", u"kN", u"MPa", u"GPa", u"kPa",
    u"mm", u"cm", u"min", u"m", u"N", u"%", u"°C", u"°",
};

bool IsLetter(char16_t C) {
    return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') ||
           (C >= 0xC0 && C <= 0x24F && C != 0xD7 && C != 0xF7) || // Latin letters, not × and ÷
           (C >= 0x370 && C <= 0x3FF);                             // Greek
}
bool IsDigit(char16_t C) { return C >= u'0' && C <= u'9'; }

// Whether C is the first character of one of Units, told by a table of
// the first characters below U+0100.
constexpr auto UnitStarts = [] {
    std::array<bool, 256> t{};
    for (const char16_t* unit : Units) t[unit[0]] = true;
    return t;
}();

bool MayStartUnit(char16_t C) { return C < UnitStarts.size() && UnitStarts[C]; }

// The length of the unit at At in Text that stands as a word of its own, or 0.
std::size_t UnitAt(const std::u16string& Text, std::size_t At) {
    if (!MayStartUnit(Text[At])) return 0;
    if (At > 0 && IsLetter(Text[At - 1])) return 0;
    for (const char16_t* unit : Units) {
        const std::u16string_view u(unit);
        if (Text[At] != u[0] || Text.compare(At, u.size(), u) != 0) continue;
        const std::size_t end = At + u.size();
        if (end < Text.size() && IsLetter(Text[end])) continue;
        return u.size();
    }
    return 0;
}

} // namespace

std::vector<std::u16string> KeepUnitsTogether(std::vector<std::u16string> Texts) {
    std::u16string all;
    std::vector<std::size_t> starts; // where each text begins in all, and the end
    for (const std::u16string& t : Texts) {
        starts.push_back(all.size());
        all += t;
    }
    starts.push_back(all.size());
    std::vector<std::size_t> joinAfter; // positions of all followed by a word joiner, ascending
    bool changed = false;
    for (std::size_t i = 0; i < all.size();) {
        if (!MayStartUnit(all[i])) { // most characters, told at once
            ++i;
            continue;
        }
        const std::size_t n = UnitAt(all, i);
        if (n == 0) {
            ++i;
            continue;
        }
        if (i >= 2 && all[i - 1] == u' ' && IsDigit(all[i - 2])) {
            all[i - 1] = NoBreakSpace;
            changed = true;
        }
        for (std::size_t k = i; k + 1 < i + n; ++k)
            if (all[k] == u'/') {
                joinAfter.push_back(k);
                changed = true;
            }
        i += n;
    }
    if (!changed) return Texts;
    std::vector<std::u16string> out(Texts.size());
    auto join = joinAfter.begin();
    for (std::size_t t = 0; t < Texts.size(); ++t)
        for (std::size_t i = starts[t]; i < starts[t + 1]; ++i) {
            out[t].push_back(all[i]);
            if (join != joinAfter.end() && *join == i) {
                out[t].push_back(WordJoiner);
                ++join;
            }
        }
    return out;
}

void WriteRuns(TWordSelection& Selection, const std::string& Markup, bool AllBold) {
    TWordFont& font = Selection.Font();
    TSegArray segs = ParseMarkup(Markup);
    std::vector<std::u16string> texts; // the texts of segs, which keep their looks
    texts.reserve(segs.size());
    for (TSeg& seg : segs) texts.push_back(std::move(seg.Text));
    texts = KeepUnitsTogether(std::move(texts));
    for (std::size_t i = 0; i < segs.size(); ++i) {
        const TSeg& seg = segs[i];
        if (texts[i].empty()) continue;
        font.SetSubscript(seg.Sub);
        font.SetSuperscript(seg.Sup);
        font.SetBold(seg.Bold || AllBold);
        font.SetColor(seg.Color >= 0 ? seg.Color : WordColorAutomatic);
        Selection.TypeText(texts[i]);
    }
    font.SetSubscript(false);
    font.SetSuperscript(false);
    font.SetBold(false);
    font.SetColor(WordColorAutomatic);
}
