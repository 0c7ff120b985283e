// What the JSON parser lets through but a case or project file must not
// hold: a NUL byte (the parser takes it for the end of the text, so whatever
// follows it would be ignored) and a key given twice in one object (the
// parser keeps the last value without a word). Shared by the case, the
// project and the connection reader, which parse through ParseJsonText; and
// the text a JSON number becomes in a field.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "calc/Error.h"

// The 1-based position of the first NUL byte of Text, 0 when there is none.
std::size_t FirstNulByte(const std::string& Text);

// The 1-based line of the byte at Offset (0-based) of Text.
int LineAt(const std::string& Text, std::size_t Offset);

// Follows the events of a parse (from a parser callback) and notes whether
// some object has a key twice. Cheap enough to run on every file; the key and
// its line are then found by FindRepeatedKey.
class TKeyRepeats {
public:
    // Parsed is the callback's value (json or ordered_json).
    template <class TJson> void Note(nlohmann::json::parse_event_t Event, const TJson& Parsed) {
        using E = nlohmann::json::parse_event_t;
        if (Event == E::object_start) {
            Open.emplace_back();
        } else if (Event == E::object_end) {
            if (!Open.empty()) Open.pop_back();
        } else if (Event == E::key && !Open.empty() && Parsed.is_string()) {
            if (!Open.back().insert(Parsed.template get_ref<const std::string&>()).second) Repeat = true;
        }
    }
    bool Found() const { return Repeat; }

private:
    std::vector<std::unordered_set<std::string>> Open; // the keys of each object still open
    bool Repeat = false;
};

// The first key, in the order of the text, that an object of Text (a JSON
// text that parsed) has already had, and the line it is written on again.
// False when every object has each key once.
bool FindRepeatedKey(const std::string& Text, std::string& Key, int& Line);

// "Redak 3, ključ \"m_yd\": zadan je više puta" for the first repeated key.
std::string RepeatedKeyText(const std::string& Key, int Line);

// A text refused by ParseJsonText. what() is the reader's message; the parts
// are kept for a reader that words its messages in its own way (the window
// names the line).
class EJsonText : public EError {
public:
    enum TKind { NotJson, OutOfRange, RepeatedKey };
    EJsonText(const std::string& Msg, TKind Kind, std::size_t Byte, std::string Key, int Line)
        : EError(Msg), Kind(Kind), Byte(Byte), Key(std::move(Key)), Line(Line) {}
    TKind Kind;
    std::size_t Byte; // NotJson: the 1-based byte where the text broke
    std::string Key;  // RepeatedKey: the key given twice ...
    int Line;         // ... and the line of its second occurrence
};

// The messages of ParseJsonText for a file called File ("Ulazna datoteka",
// "Datoteka projekta"): "<File> nije ispravan JSON (greška kod bajta N).",
// "<File> sadrži broj izvan raspona." and RepeatedKeyText (raised when
// FindRepeatedKey finds a key of Text given twice, else nothing).
[[noreturn]] void FailNotJson(const std::string& File, std::size_t Byte);
[[noreturn]] void FailOutOfRange(const std::string& File);
void FailRepeatedKey(const std::string& Text);

// Text parsed as TJson (json or ordered_json), refused with EJsonText for a
// NUL byte, text that is not JSON, a number out of range and a key given
// twice in one object, in that order. Extra, when given, sees every event of
// the parse first-hand (as a parser callback: false drops the value); a
// json::exception it raises is taken for a number out of range, as the
// parser's own.
template <class TJson>
TJson ParseJsonText(const std::string& Text, const std::string& File,
                    const typename TJson::parser_callback_t& Extra = nullptr) {
    if (const std::size_t nul = FirstNulByte(Text)) FailNotJson(File, nul);
    TKeyRepeats repeats;
    TJson doc;
    try {
        doc = TJson::parse(Text, [&](int Depth, typename TJson::parse_event_t Event, TJson& Parsed) {
            repeats.Note(Event, Parsed);
            return Extra ? Extra(Depth, Event, Parsed) : true;
        });
    } catch (const typename TJson::parse_error& e) {
        FailNotJson(File, e.byte);
    } catch (const typename TJson::exception&) {
        FailOutOfRange(File);
    }
    if (repeats.Found()) FailRepeatedKey(Text);
    return doc;
}

// A JSON number as the window's field would show the same value: the
// shortest text that reads back to exactly that double, with the decimal
// comma ("0,8"). Written out in full ("0,0001", "1500000") up to 24
// characters; beyond that, with an exponent ("1e+300", "2,5e-30").
std::string JsonNumberText(const nlohmann::json& V);
