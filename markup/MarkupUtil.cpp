// Inline markup: styled and plain readings, and UTF-8/UTF-16 conversion.
#include "markup/MarkupUtil.h"

#include <utility>

namespace {

// Turns inline-markup UTF-8 text into styled UTF-16 runs (ParseMarkup) or plain UTF-8
// (MarkupToPlain), and converts between the two encodings. Both readings decode the whole text
// first, then walk it with one character of lookahead, so a markup rule changed in one walk has to
// be changed in the other too. They share one symbol table: the styled reading takes Char from it,
// the plain one Plain. DecodeUtf8 sits under the conversion to UTF-16, both length counts and the
// plain reading, which keeps them agreed on malformed bytes.
struct TSymbol {
    char Code;
    char16_t Char;
    const char* Plain;
};

// clang-format off
constexpr TSymbol Symbols[] = {
    {'a', u'\u03B1', "alfa"}, {'b', u'\u03B2', "beta"}, {'g', u'\u03B3', "gama"},
    {'h', u'\u03B7', "eta"},  {'l', u'\u03BB', "lam"},  {'p', u'\u03C0', "pi"},
    {'o', u'\u03C1', "rho"},  {'s', u'\u03C3', "sig"},  {'t', u'\u03C4', "tau"},
    {'f', u'\u03C6', "fi"},   {'r', u'\u221A', "sqrt"}, {'<', u'\u2264', "<="},
    {'>', u'\u2265', ">="},   {'e', u'\u2192', "->"},   {'x', u'\u00B7', "\u00B7"},
    {'*', u'\u00D7', "x"},    {'+', u'\u00B1', "+/-"},  {'~', u'~',      "~"},
    {'y', u'\u03C8', "psi"},  {'z', u'\u03B6', "zeta"}, {'i', u'\u222B', "int"},
};
// clang-format on

constexpr char32_t Replacement = 0xFFFD;

// Decodes one code point at S[i]; returns its length in bytes (an invalid byte is one).
std::size_t DecodeUtf8(const std::string& S, std::size_t i, char32_t& cp) {
    // Plain char may be signed; without the cast, bytes from 0x80 up would turn negative and fail
    // the range and mask tests.
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(S[k]); };
    unsigned char c = b(i);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    std::size_t len = 0;
    // Smallest code point that needs this length; a longer encoding of a smaller value is refused
    // below.
    char32_t min = 0;
    // The lead byte gives the length and the top bits: C4 8D starts with 4, then (4 << 6) | 0x0D =
    // 0x10D, "č".
    if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; min = 0x10000; }
    else { cp = Replacement; return 1; }
    if (i + len > S.size()) { cp = Replacement; return 1; }
    for (std::size_t k = 1; k < len; ++k) {
        // Only the lead byte is consumed here, so the byte that broke the sequence is decoded
        // afresh on the next call.
        if ((b(i + k) & 0xC0) != 0x80) { cp = Replacement; return 1; }
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are well-formed in their bytes, so the
    // whole sequence is consumed and gives one U+FFFD.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
    return len;
}

// Expects cp of at most 0x10FFFF, as DecodeUtf8 delivers. Above 0xFFFF it writes a surrogate pair:
// U+1F600 leaves 0xF600, which splits into D83D and DE00.
void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

// Splits cp into groups of six bits from the low end, with the rest in the lead byte: U+2264
// becomes E2 89 A4. Surrogates are not checked here; callers replace them beforehand.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

std::u16string ToWide(const std::string& S) {
    std::u16string out;
    // An upper bound: no code point takes more UTF-16 units than UTF-8 bytes.
    out.reserve(S.size());
    for (std::size_t i = 0; i < S.size();) {
        // A run of ASCII in one piece: a long text is mostly that.
        std::size_t ascii = i;
        while (ascii < S.size() && static_cast<unsigned char>(S[ascii]) < 0x80) ++ascii;
        if (ascii > i) {
            const std::size_t at = out.size();
            out.resize(at + (ascii - i));
            for (std::size_t j = i; j < ascii; ++j) out[at + (j - i)] = static_cast<char16_t>(S[j]);
            i = ascii;
            continue;
        }
        char32_t cp;
        i += DecodeUtf8(S, i, cp);
        AppendUtf16(out, cp);
    }
    return out;
}

std::string ToUtf8(const std::u16string& S) {
    std::string out;
    out.reserve(S.size());
    for (std::size_t i = 0; i < S.size(); ++i) {
        char32_t c = S[i];
        // The bound on i + 1 is tested before the low half is read, so a high surrogate at the end
        // falls through to the replacement.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < S.size() && S[i + 1] >= 0xDC00 &&
            S[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (S[i + 1] - 0xDC00);
            // Skips the low half, in addition to the loop's own step.
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = Replacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::size_t Utf8Length(const std::string& S) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < S.size(); ++n) {
        char32_t cp;
        i += DecodeUtf8(S, i, cp);
    }
    return n;
}

// Has to count as ToWide writes: two units from 0x10000 up, otherwise one.
std::size_t Utf16Length(const std::string& S) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < S.size();) {
        if (static_cast<unsigned char>(S[i]) < 0x80) {
            ++i;
            ++n;
            continue;
        }
        char32_t cp;
        i += DecodeUtf8(S, i, cp);
        n += cp >= 0x10000 ? 2 : 1;
    }
    return n;
}

// Zero can mean "no symbol" because no table entry has it as its Char. Codes are case-sensitive.
char16_t SymbolChar(char16_t Code) {
    for (const TSymbol& s : Symbols)
        if (static_cast<char16_t>(s.Code) == Code) return s.Char;
    return 0;
}

std::string SymbolName(const std::string& Code) {
    if (Code.size() == 1)
        for (const TSymbol& s : Symbols)
            if (s.Code == Code[0]) return s.Plain;
    return Code;
}

TSegArray ParseMarkup(const std::string& S) {
    const std::u16string W = ToWide(S);
    TSegArray result;
    TSeg cur;
    auto flush = [&] {
        // Skipping empty text keeps the promise that no run is empty, even when two switches stand
        // side by side.
        if (!cur.Text.empty()) {
            // The text is handed on; the looks stay for the next piece.
            result.push_back(std::move(cur));
            // A moved-from string has unspecified content, so it is emptied explicitly.
            cur.Text.clear();
        }
    };
    // Characters that may start or end markup; the text between them goes in one piece.
    const auto plain = [](char16_t C) { return C != u'_' && C != u'^' && C != u'}' && C != u'~' && C != u'@'; };
    std::size_t i = 0;
    while (i < W.size()) {
        char16_t c = W[i];
        // Zero at the end of the text makes a trailing "~" fall through to ordinary text.
        char16_t n = i + 1 < W.size() ? W[i + 1] : 0;
        if ((c == u'_' || c == u'^') && n == u'{') {
            // Text gathered so far belongs to the old style, so it must leave before the style
            // changes; "f_{m}" gives "f" and then "m" as a subscript.
            flush();
            (c == u'_' ? cur.Sub : cur.Sup) = true;
            i += 2;
        } else if (c == u'}' && (cur.Sub || cur.Sup)) {
            flush();
            // Groups are not counted: the first "}" ends both styles, and a further one is
            // ordinary text.
            cur.Sub = cur.Sup = false;
            i += 1;
        } else if (c == u'~' && n != 0) {
            if (n == u'G' || n == u'R' || n == u'K') {
                flush();
                cur.Color = n == u'G' ? SegColorGreen : n == u'R' ? SegColorRed : SegColorDefault;
            } else if (char16_t sym = SymbolChar(n)) {
                cur.Text.push_back(sym);
            } else {
                cur.Text.push_back(c);
                cur.Text.push_back(n);
            }
            i += 2;
        } else if (c == u'@') {
            flush();
            cur.Bold = !cur.Bold;
            i += 1;
        } else {
            // Starts past W[i], which may itself be a markup character without effect here, such
            // as a lone "_"; this also guarantees progress.
            std::size_t end = i + 1;
            while (end < W.size() && plain(W[end])) ++end;
            cur.Text.append(W, i, end - i);
            i = end;
        }
    }
    // Hands over the last run; a group left open simply lasts to the end.
    flush();
    return result;
}

// Keeps the "_" or "^" of a group but drops its braces: "~s_{m,d}" reads "sig_m,d".
std::string MarkupToPlain(const std::string& S) {
    // Works character by character, as ParseMarkup does: a character is one
    // code point, and a byte that is not valid UTF-8 reads as U+FFFD in both.
    std::u32string W;
    W.reserve(S.size());
    for (std::size_t i = 0; i < S.size();) {
        char32_t cp;
        if (static_cast<unsigned char>(S[i]) < 0x80) {
            cp = static_cast<unsigned char>(S[i]);
            ++i;
        } else {
            i += DecodeUtf8(S, i, cp);
        }
        W.push_back(cp);
    }
    std::string out;
    out.reserve(S.size());
    // ASCII that is no markup character stands for itself: a run of it is
    // copied in one piece.
    const auto plainAscii = [](char32_t C) {
        return C < 0x80 && C != U'_' && C != U'^' && C != U'}' && C != U'~' && C != U'@';
    };
    bool group = false;
    std::size_t i = 0;
    while (i < W.size()) {
        if (plainAscii(W[i])) {
            std::size_t end = i + 1;
            while (end < W.size() && plainAscii(W[end])) ++end;
            const std::size_t at = out.size();
            out.resize(at + (end - i));
            for (std::size_t j = i; j < end; ++j) out[at + (j - i)] = static_cast<char>(W[j]);
            i = end;
            continue;
        }
        char32_t c = W[i];
        char32_t n = i + 1 < W.size() ? W[i + 1] : 0;
        if ((c == U'_' || c == U'^') && n == U'{') {
            out.push_back(static_cast<char>(c));
            group = true;
            i += 2;
        } else if (c == U'}' && group) {
            group = false;
            i += 1;
        } else if (c == U'~' && n != 0) {
            if (n == U'G' || n == U'R' || n == U'K') {
                // colour switches have no plain text
            } else if (n < 0x80) {
                // The narrowing loses nothing, as n is ASCII here.
                out += SymbolName(std::string(1, static_cast<char>(n)));
            } else {
                AppendUtf8(out, n);
            }
            i += 2;
        } else if (c == U'@') {
            i += 1;
        } else {
            // Takes non-ASCII characters and markup characters that open or close nothing,
            // including a final "~".
            AppendUtf8(out, c);
            i += 1;
        }
    }
    return out;
}
