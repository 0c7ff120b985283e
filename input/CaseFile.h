// Case files: JSON objects whose keys name the window's fields. The report
// tool reads them (one case or an array of cases); the window opens and saves
// one case in the same format. A case starts as the window's default example
// and takes each given key as the window would take the same choice or typing.
// Reading and writing live together here, beside the input rules, so that a
// saved case always reads back to the texts it was saved from.
#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "input/InputRules.h"

struct TCaseKey {
    const char* Key;
    const char* Meaning; // for --help and the README
};

// Every accepted key with its meaning and unit.
const std::vector<TCaseKey>& CaseKeys();

// The value of "format" in a saved case, and the newest "version" this
// program reads and the one it writes.
inline constexpr const char* CaseFormatName = "lamvera-case";
inline constexpr int CaseFormatVersion = 1;

// The field texts of one case.
struct TCase {
    TInputTexts Texts;
};

// Reads a case file: one JSON object, or an array of them. A JSON number
// becomes the text the window would show for it: the shortest text that
// reads back to the same double, with the decimal comma ("0,8"). The keys are taken
// in the window's order, whatever their order in the object; only a
// "q_duration" written after "q_category" overrides the duration the category
// fills in (before it, the category's duration wins). Raises EError
// naming the key (or the case) for invalid JSON (bytes after the value, a NUL
// byte anywhere), a key given twice in one object (RepeatedKeyText: the key
// and the line of its second occurrence), an unknown key (also one of a
// load of "load_list" or of a bearing of "bearings"), a value of
// the wrong type, a class or duration name not in the tables, a "format"
// other than "lamvera-case" or a "version" newer than this program's. IsArray
// tells whether the file held an array.
std::vector<TCase> ReadCaseFile(const std::string& Json, bool& IsArray);

// One case object already parsed (a member of a project): the texts
// ReadCaseFile gives for the object written out as a file, with its messages
// (the keys' order as they stand in Obj, which keeps the order of the text).
// Raises EError; Obj is expected to hold no key twice.
TInputTexts ReadCaseObject(const nlohmann::ordered_json& Obj);

// An array of cases read one case at a time: each is handed to Each (with its
// index from 0) as soon as it is read and then dropped, so that a file of
// many cases is never held whole as parsed values. The messages are those of
// ReadCaseFile for the same text; a fault of a case ends the calls to Each,
// and an EError of Each is raised once the whole text has been read, unless
// the text or a later case has a fault of its own, whose message wins (the
// one ReadCaseFile would give). False, without a call, when the text is not an
// array (ReadCaseFile reads it).
bool ReadCaseArray(const std::string& Json, const std::function<void(std::size_t, TCase&&)>& Each);

// A bad case file: Line is the 1-based line of the fault in the text (0 when
// unknown), Key the key it concerns ("" when none). what() is the whole
// Croatian message, which already names the line and the key.
class ECaseError : public EError {
public:
    ECaseError(const std::string& Msg, int Line, std::string Key)
        : EError(Msg), Line(Line), Key(std::move(Key)) {}
    int Line;
    std::string Key;
};

// One case as the window saves it: every key the tool knows, each number as
// the text of its field (also a text that does not read as a number), the
// choices by name, plus "format": "lamvera-case" and "version": 1. Only
// "gamma_g_inf" and "l_ef_uplift" are left out while their fields hold the
// default example's texts ("1,00" and empty), so a case that does not use
// them is saved as it was before they existed; the other rows saved only
// when changed (rfSparse) likewise, the overhangs among them.
// "load_list" and "bearings" follow every other key, only when they hold a
// row (input/LoadListFile.h).
// Pretty-printed UTF-8, ending with a newline. A list item outside its list
// is written as the item that reads the same: a material outside the classes
// as "Korisnički unos", a service class, load duration, imposed-load category
// or duration of an action outside its list as the first item, exposed sides
// other than 4 as 3. The imposed-load duration is written after the category,
// so that reading it back keeps the duration rather than the category's own.
std::string WriteCaseText(const TInputTexts& T);

// One case (a JSON object) for the window: ReadCaseFile's reading of a single
// object, raising ECaseError for text that is not JSON (a NUL byte included),
// a key given twice (its Line and Key set), not an object, an
// unknown key, a wrong type, a bad choice name, a "format" other than
// "lamvera-case" or a "version" newer than 1. ReadCaseText(WriteCaseText(T))
// gives T's texts and choices back.
TInputTexts ReadCaseText(const std::string& Json);
