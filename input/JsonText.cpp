// The faults of a JSON text that the parser lets through.
#include "input/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "markup/ReportLines.h"

namespace {

// Finds faults in JSON text that a parser accepts, words the refusals as exceptions, and turns a
// JSON number into field text. The search for a repeated key expects text that has already parsed,
// so it follows just brackets, strings and line ends and checks no grammar. It yields the key and
// line that the refusal for a repeated key carries.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::size_t FirstNulByte(const std::string& Text) {
    const std::size_t p = Text.find('\0');
    // The added 1 keeps 0 free to mean none: a NUL in the very first byte gives 1.
    return p == std::string::npos ? 0 : p + 1;
}

int LineAt(const std::string& Text, std::size_t Offset) {
    Offset = std::min(Offset, Text.size());
    return 1 + static_cast<int>(
                   std::count(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(Offset), '\n'));
}

bool FindRepeatedKey(const std::string& Text, std::string& Key, int& Line) {
    // One entry per open object or array: the keys of an object so far (an
    // array's stays empty and unused).
    struct TOpen {
        bool Object;
        std::unordered_set<std::string> Keys;
    };
    std::vector<TOpen> open;
    int line = 1;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c == '\n') {
            ++line;
        } else if (c == '{' || c == '[') {
            open.push_back({c == '{', {}});
        } else if (c == '}' || c == ']') {
            if (!open.empty()) open.pop_back();
        } else if (c == '"') {
            const std::size_t start = i;
            bool escaped = false;
            // The character after a backslash is skipped, so \" does not end the string. The loop
            // leaves i on the closing quote, and brackets inside a string never reach the stack.
            for (++i; i < Text.size() && Text[i] != '"'; ++i)
                if (Text[i] == '\\') {
                    escaped = true;
                    ++i;
                }
            if (open.empty() || !open.back().Object) continue;
            std::size_t j = i + 1;
            while (j < Text.size() && IsSpace(Text[j])) ++j;
            // The look-ahead uses its own index, so line ends before the colon are still counted
            // by the outer loop.
            if (j >= Text.size() || Text[j] != ':') continue; // a value, not a key
            // The key as JSON decodes it, so that "a" and "\u0061" are one key.
            std::string key = Text.substr(start + 1, i - start - 1);
            // Decoding is needed just for escapes; the quotes stay in the parsed piece to make it
            // a complete JSON string.
            if (escaped) {
                const nlohmann::json name =
                    nlohmann::json::parse(Text.substr(start, i + 1 - start), nullptr, false);
                if (name.is_string()) key = name.get<std::string>();
            }
            if (!open.back().Keys.insert(key).second) {
                Key = key;
                Line = line;
                return true;
            }
        }
    }
    return false;
}

std::string RepeatedKeyText(const std::string& Key, int Line) {
    return "Redak " + std::to_string(Line) + ", ključ \"" + Key + "\": zadan je više puta";
}

void FailNotJson(const std::string& File, std::size_t Byte) {
    throw EJsonText(File + " nije ispravan JSON (greška kod bajta " + std::to_string(Byte) + ").",
                    EJsonText::NotJson, Byte, "", 0);
}

void FailOutOfRange(const std::string& File) {
    throw EJsonText(File + " sadrži broj izvan raspona.", EJsonText::OutOfRange, 0, "", 0);
}

void FailRepeatedKey(const std::string& Text) {
    std::string key;
    int line = 0;
    if (FindRepeatedKey(Text, key, line))
        throw EJsonText(RepeatedKeyText(key, line), EJsonText::RepeatedKey, 0, key, line);
}

std::string JsonNumberText(const nlohmann::json& V) {
    char buf[400];
    std::to_chars_result r;
    // is_number_integer is also true for unsigned values, so these are split off first; read as
    // int64_t, a value above its maximum would come out wrong.
    if (V.is_number_integer() && V.is_number_unsigned()) {
        r = std::to_chars(buf, buf + sizeof buf, V.get<std::uint64_t>());
    } else if (V.is_number_integer()) {
        r = std::to_chars(buf, buf + sizeof buf, V.get<std::int64_t>());
    } else {
        const double v = V.get<double>();
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        // 2.5e-30 written in full takes 33 characters, more than 24, so it is written again as
        // 2.5e-30.
        if (r.ec != std::errc() || r.ptr - buf > 24)
            r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    }
    std::string text(buf, r.ptr);
    std::replace(text.begin(), text.end(), '.', DecimalSeparator());
    return text;
}
