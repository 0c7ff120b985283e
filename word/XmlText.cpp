// The .docx parts' XML writer (see word/XmlText.h).
#include "word/XmlText.h"

#include <array>

namespace {

// Builds XML as UTF-8 by appending to one string, with a stack of the names of open elements. A
// start tag stays unclosed until the next element, text or end decides between ">" and "/>", so
// attributes must come right after Start or Empty. Text and attribute values pass through the same
// escaping rules, and Finish closes what is still open and gives the string away.
std::u16string_view View(const QString& S) {
    return {reinterpret_cast<const char16_t*>(S.utf16()), static_cast<std::size_t>(S.size())};
}

// Printable ASCII that is written as it is, by its code.
constexpr auto PlainAscii = [] {
    std::array<bool, 128> t{};
    // Control characters and the four markup characters stay false and take the slow path in
    // Escaped; 0x7F counts as plain.
    for (int c = 0x20; c < 0x80; ++c) t[static_cast<std::size_t>(c)] = c != '<' && c != '>' && c != '&' && c != '"';
    return t;
}();

// The range check comes first and keeps the index inside the 128 entries.
bool Plain(char16_t C) { return C < 0x80 && PlainAscii[C]; }

} // namespace

TXmlText::TXmlText(bool Fragment) {
    Out.reserve(1 << 16);
    if (!Fragment) Out += "<?xml version=\"1.0\" standalone=\"yes\"?>";
}

// Each End removes at least one name, so the loop terminates. The buffer is moved out, so the
// writer is not meant for further use.
std::string TXmlText::Finish() {
    while (!Open_.empty()) End();
    Out += '\n';
    return std::move(Out);
}

// The swap hands over the bytes without copying them. Open elements and a pending start tag carry
// on, so a tag's closing ">" may land in the next piece; pieces must be joined in order.
void TXmlText::TakeWritten(std::string& Into) {
    Into.swap(Out);
    Out.clear();
}

void TXmlText::FinishStart() {
    if (!InStart) return;
    if (InEmpty) {
        Out += "/>";
        // An empty element leaves the stack here, as it gets no End call of its own.
        Open_.pop_back();
        InEmpty = false;
    } else {
        Out += '>';
    }
    InStart = false;
}

void TXmlText::Open(std::string_view Name, bool IsEmpty) {
    FinishStart();
    Out += '<';
    Out += Name;
    // The name is copied, so the caller's view need not outlive the call. It is written unescaped.
    Open_.emplace_back(Name);
    InStart = true;
    InEmpty = IsEmpty;
}

void TXmlText::Start(std::string_view Name) { Open(Name, false); }
void TXmlText::Empty(std::string_view Name) { Open(Name, true); }

// After Empty this closes the parent: Start a, Empty b, End gives <a><b/></a>. With nothing open
// it does nothing.
void TXmlText::End() {
    if (Open_.empty()) return;
    if (InStart && !InEmpty) {
        Out += "/>";
        InStart = false;
        Open_.pop_back();
        return;
    }
    FinishStart();
    // The pending empty element was the outermost one, so no parent is left to close.
    if (Open_.empty()) return;
    Out += "</";
    Out += Open_.back();
    Out += '>';
    Open_.pop_back();
}

void TXmlText::Attr(std::string_view Name, const QString& Value) {
    Out += ' ';
    Out += Name;
    Out += "=\"";
    Escaped(View(Value), true);
    Out += '"';
}

// The value's bytes escaped as Escaped escapes them, without making a QString
// of it first: most values of a part are numbers and names of this kind.
void TXmlText::Attr(std::string_view Name, std::string_view Ascii) {
    Out += ' ';
    Out += Name;
    Out += "=\"";
    for (const char ch : Ascii) {
        // Unsigned, because a negative char would pass the test for control characters below and
        // be dropped.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '<': Out += "&lt;"; continue;
        case '>': Out += "&gt;"; continue;
        case '&': Out += "&amp;"; continue;
        case '"': Out += "&quot;"; continue;
        case '\t': Out += "&#9;"; continue;
        case '\n': Out += "&#10;"; continue;
        case '\r': Out += "&#13;"; continue;
        default: break;
        }
        if (c < 0x20) continue;
        if (c < 0x80) {
            Out += static_cast<char>(c);
        } else { // read as Latin-1, as QString::fromLatin1 reads it
            // Two bytes hold any value from 0x80 to 0xFF: 0xE9 becomes C3 A9.
            Out += static_cast<char>(0xC0 | (c >> 6));
            Out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    Out += '"';
}


void TXmlText::Text(const QString& S) {
    // Even an empty text settles the start tag, so the element then ends with "</Name>" rather
    // than "/>".
    FinishStart();
    Escaped(View(S), false);
}

void TXmlText::Text(std::u16string_view S) {
    FinishStart();
    Escaped(S, false);
}

void TXmlText::Escaped(std::u16string_view S, bool InAttribute) {
    // The bytes go through a small buffer: appending them to the part one
    // at a time would cost more than escaping them.
    char buf[512];
    std::size_t k = 0;
    const auto put = [&](char C) {
        if (k == sizeof buf) {
            Out.append(buf, k);
            k = 0;
        }
        buf[k++] = C;
    };
    const auto puts = [&](const char* T) {
        while (*T) put(*T++);
    };
    const char16_t* p = S.data();
    const std::size_t n = S.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (Plain(p[i])) {
            // A run of plain ASCII in one piece: long texts are mostly that.
            std::size_t end = i + 1;
            while (end < n && Plain(p[end])) ++end;
            // What is buffered precedes this run, so it must reach Out first to keep the order.
            Out.append(buf, k);
            k = 0;
            const std::size_t at = Out.size();
            Out.resize(at + (end - i));
            char* const d = Out.data() + at;
            for (std::size_t j = i; j < end; ++j) d[j - i] = static_cast<char>(p[j]);
            // The loop's own ++i then moves to the first character after the run.
            i = end - 1;
            continue;
        }
        const char32_t c = p[i];
        switch (c) {
        case u'<': puts("&lt;"); continue;
        case u'>': puts("&gt;"); continue;
        case u'&': puts("&amp;"); continue;
        case u'"': puts("&quot;"); continue;
        case u'\t': puts(InAttribute ? "&#9;" : "\t"); continue;
        case u'\n': puts(InAttribute ? "&#10;" : "\n"); continue;
        case u'\r': puts(InAttribute ? "&#13;" : "\r"); continue;
        default: break;
        }
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) continue;
        if (c < 0x80) {
            put(static_cast<char>(c));
        } else if (c < 0x800) {
            // Two bytes up to U+07FF: U+010D becomes C4 8D.
            put(static_cast<char>(0xC0 | (c >> 6)));
            put(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate pair as one character; a lone one as "?", as Qt's UTF-8 does.
            char32_t u = 0xFFFD;
            if (c <= 0xDBFF && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                u = 0x10000 + ((c - 0xD800) << 10) + (p[i + 1] - 0xDC00);
                ++i;
            }
            // A valid pair is at least 0x10000, so 0xFFFD can mark a lone half here. A real U+FFFD
            // in the text goes to the three-byte branch instead.
            if (u == 0xFFFD) {
                put('?');
            } else {
                put(static_cast<char>(0xF0 | (u >> 18)));
                put(static_cast<char>(0x80 | ((u >> 12) & 0x3F)));
                put(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
                put(static_cast<char>(0x80 | (u & 0x3F)));
            }
        } else {
            // Three bytes for the rest of the 16-bit range: U+20AC becomes E2 82 AC.
            put(static_cast<char>(0xE0 | (c >> 12)));
            put(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            put(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    // Writes out what is left in the buffer; without it the end of the text would be lost.
    Out.append(buf, k);
}
