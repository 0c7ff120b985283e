// A report as a chapter (see markup/ReportChapter.h).
#include "markup/ReportChapter.h"

#include <cctype>
#include <set>

#include "markup/ReportLines.h"

namespace {

// The length of the section or point number at the start of S ("5", "5.2"),
// 0 when S does not start with a digit.
std::size_t NumberLength(const std::string& S, std::size_t From = 0) {
    std::size_t i = From;
    while (i < S.size() && (std::isdigit(static_cast<unsigned char>(S[i])) ||
                            (S[i] == '.' && i + 1 < S.size() && i > From &&
                             std::isdigit(static_cast<unsigned char>(S[i + 1])))))
        ++i;
    return i - From;
}

// The section (the part before the first dot) of a point number.
std::string SectionOf(const std::string& Number) { return Number.substr(0, Number.find('.')); }

// Prefixes the number that follows each occurrence of Phrase in Text when it
// belongs to one of Sections.
std::string PrefixAfter(std::string Text, const std::string& Phrase, const std::string& Prefix,
                        const std::set<std::string>& Sections) {
    for (std::size_t at = Text.find(Phrase); at != std::string::npos; at = Text.find(Phrase, at + 1)) {
        const std::size_t from = at + Phrase.size();
        const std::size_t n = NumberLength(Text, from);
        if (n == 0 || !Sections.count(SectionOf(Text.substr(from, n)))) continue;
        Text.insert(from, Prefix);
        at = from + Prefix.size() + n - 1;
    }
    return Text;
}

} // namespace

std::string ChapterPrefix(int Chapter) { return std::to_string(Chapter) + "."; }

std::vector<std::string> ChapterLines(const std::vector<std::string>& Lines, int Chapter,
                                      const std::string& Element) {
    const std::string prefix = ChapterPrefix(Chapter);
    // The report's own sections, by their headings.
    std::set<std::string> sections;
    for (const std::string& l : Lines)
        if (LineKind(l) == "H2") {
            const std::string t = LineText(l);
            if (const std::size_t n = NumberLength(t)) sections.insert(SectionOf(t.substr(0, n)));
        }

    std::vector<std::string> out;
    out.reserve(Lines.size());
    for (const std::string& l : Lines) {
        const std::string kind = LineKind(l);
        std::string text = LineText(l);
        if (kind == "H1") {
            text = prefix + " " + (Element.empty() ? text : Element + " – " + text);
        } else if (kind == "H2" || kind == "H3") {
            const std::size_t n = NumberLength(text);
            if (n > 0 && sections.count(SectionOf(text.substr(0, n)))) text.insert(0, prefix);
        } else if (kind == "RW") {
            const std::size_t n = NumberLength(text);
            const bool wholeCell = n > 0 && (n == text.size() || text[n] == '\t');
            if (wholeCell && text.find('.') < n && sections.count(SectionOf(text.substr(0, n))))
                text.insert(0, prefix);
        } else {
            text = PrefixAfter(text, "u točki ", prefix, sections);
            text = PrefixAfter(text, "(odjeljak ", prefix, sections);
        }
        out.push_back(kind + "|" + text);
    }
    return out;
}
