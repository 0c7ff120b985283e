// The inline markup of every report text, caption and figure label, and its
// two readings: styled runs (figures, Word) and plain text (memo, list).
//
//   ~c   symbol code (table in SymbolChar) or colour switch ~G ~R ~K
//   @    toggles bold
//   _{ ^{ open a subscript / superscript group; } closes it
#pragma once

#include <string>
#include <vector>

inline constexpr int SegColorDefault = -1;  // no colour of its own
inline constexpr int SegColorGreen = 32768; // RGB 0, 128, 0 as 0x00BBGGRR
inline constexpr int SegColorRed = 224;     // RGB 224, 0, 0

// One styled run; Text is never empty.
struct TSeg {
    std::u16string Text;
    bool Sub = false;
    bool Sup = false;
    bool Bold = false;
    int Color = SegColorDefault;
};

using TSegArray = std::vector<TSeg>;

// UTF-8 to UTF-16; an invalid byte sequence becomes U+FFFD.
std::u16string ToWide(const std::string& S);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(const std::u16string& S);
// Number of characters (code points) of a UTF-8 string; an invalid byte counts as one.
std::size_t Utf8Length(const std::string& S);
// ToWide(S).size(), without making the UTF-16 text.
std::size_t Utf16Length(const std::string& S);

// The character of a symbol code, or 0 when Code is not a symbol.
char16_t SymbolChar(char16_t Code);
// The plain text of a symbol code; any other character stands for itself.
std::string SymbolName(const std::string& Code);

TSegArray ParseMarkup(const std::string& S);
std::string MarkupToPlain(const std::string& S);
