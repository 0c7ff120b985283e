// What the JSON parser lets through but a case or project file must not
// hold: a NUL byte (the parser takes it for the end of the text, so whatever
// follows it would be ignored) and a key given twice in one object (the
// parser keeps the last value without a word). Shared by the case and the
// project reader.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>
#include <vector>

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
