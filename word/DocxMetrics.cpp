// Advance widths of Liberation Sans and Serif (the metric twins of Arial and
// Times New Roman) for the printable ASCII characters, in 1/1000 em. Used
// only to fit table columns to their contents.
#include "word/DocxModel.h"

namespace {

// clang-format off
constexpr short SansRegular[95] = {278,278,355,556,556,889,667,191,333,333,389,584,278,333,278,278,556,556,556,556,556,556,556,556,556,556,278,278,584,584,584,556,1015,667,667,722,722,667,611,778,722,278,500,667,556,833,722,778,667,778,722,667,611,722,667,944,667,667,611,278,278,278,469,556,333,556,556,500,556,556,278,556,556,222,222,500,222,833,556,556,556,556,333,500,278,556,500,722,500,500,500,334,260,334,584};
constexpr short SansBold[95] = {278,333,474,556,556,889,722,238,333,333,389,584,278,333,278,278,556,556,556,556,556,556,556,556,556,556,333,333,584,584,584,611,975,722,722,722,722,667,611,778,722,278,556,722,611,833,722,778,667,778,722,667,611,722,667,944,667,667,611,333,278,333,584,556,333,556,611,556,611,556,333,611,611,278,278,556,278,889,611,611,611,611,389,556,333,611,556,778,556,556,500,389,280,389,584};
constexpr short SerifRegular[95] = {250,333,408,500,500,833,778,180,333,333,500,564,250,333,250,278,500,500,500,500,500,500,500,500,500,500,278,278,564,564,564,444,921,722,667,667,722,611,556,722,722,333,389,722,611,889,722,722,556,722,667,556,611,722,722,944,722,722,611,333,278,333,469,500,333,444,500,444,500,444,333,500,500,278,278,500,278,778,500,500,500,500,333,389,278,500,500,722,500,500,444,480,200,480,541};
constexpr short SerifBold[95] = {250,333,555,500,500,1000,833,278,333,333,500,570,250,333,250,278,500,500,500,500,500,500,500,500,500,500,333,333,570,570,570,500,930,722,667,722,722,667,611,778,778,389,500,778,667,944,722,778,611,778,722,556,667,722,722,1000,722,722,667,333,278,333,581,500,333,500,556,444,556,444,333,500,556,278,333,556,278,833,556,500,556,556,444,389,333,556,500,722,500,500,444,394,220,394,520};
// clang-format on

// Croatian letters measured as their base letter.
char16_t BaseLetter(char16_t c) {
    switch (c) {
    case u'č': case u'ć': return u'c';
    case u'Č': case u'Ć': return u'C';
    case u'š': return u's';
    case u'Š': return u'S';
    case u'ž': return u'z';
    case u'Ž': return u'Z';
    case u'đ': return u'd';
    case u'Đ': return u'D';
    default: return c;
    }
}

} // namespace

double DocxTextWidth(const std::u16string& Text, const std::u16string& FontName, double Size,
                     bool Bold) {
    const bool serif = FontName.find(u"Times") != std::u16string::npos;
    const short* table = serif ? (Bold ? SerifBold : SerifRegular) : (Bold ? SansBold : SansRegular);
    double units = 0;
    for (char16_t c : Text) {
        if (c == 0x2060) continue;  // word joiner: no width
        if (c == 0x00A0) c = u' '; // no-break space: as wide as a space
        c = BaseLetter(c);
        if (c >= 32 && c < 127) units += table[c - 32];
        else if (c >= 0xDC00 && c <= 0xDFFF) continue; // second half of a pair
        else units += table['0' - 32];                  // Greek letters and symbols: about a digit
    }
    return units * Size / 1000.0;
}
