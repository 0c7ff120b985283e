// The list of loads and the bearings per support in a case file: the keys
// "load_list" and "bearings", read into the rows of TInputTexts as typed
// and written from them. The rules of the rows are input/LoadList.h's.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "input/LoadList.h"

inline constexpr const char* LoadListKey = "load_list";
inline constexpr const char* BearingsKey = "bearings";

// Their meanings for --help and the README.
extern const char* const LoadListMeaning;
extern const char* const BearingsMeaning;

// The rows of a "load_list" value: an array of objects, each with "action",
// "category", "kind" (texts), "per" ("surface" or "plan") and the value keys
// of LoadValueKeys (numbers, as the other keys, or texts). A number becomes
// the text JsonNumberText gives. Raises EError with the words that follow
// the key in the case reader's message ("opterećenje 2, nepoznat ključ
// \"foo\"") for a value that is not an array, an element that is not an
// object, an unknown key or a value of the wrong type.
std::vector<TLoadRow> ReadLoadListJson(const nlohmann::json& Value);
// The rows of a "bearings" value: an array of objects with "l", "a" (numbers
// or texts) and "support" ("diskretni" or "kontinuirani"); the same refusals.
std::vector<TBearingRow> ReadBearingsJson(const nlohmann::json& Value);

// The saved forms: each load's "action", its "category" when typed, its
// "kind", its typed values (as their texts) in LoadValueKeys' order and
// "per" for an area load (or a row on plan); each bearing's "l", "a" and
// "support". Read back, each gives its rows again.
nlohmann::ordered_json LoadListJson(const std::vector<TLoadRow>& Rows);
nlohmann::ordered_json BearingsJson(const std::vector<TBearingRow>& Rows);
