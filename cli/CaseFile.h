// Case files of the report tool: JSON objects whose keys name the window's
// fields. A case starts as the window's default example and takes each given
// key as the window would take the same choice or typing.
#pragma once

#include <string>
#include <vector>

#include "ui/InputRules.h"

struct TCaseKey {
    const char* Key;
    const char* Meaning; // for --help and the README
};

// Every accepted key with its meaning and unit.
const std::vector<TCaseKey>& CaseKeys();

// The field texts of one case.
struct TCase {
    TInputTexts Texts;
};

// Reads a case file: one JSON object, or an array of them. Raises EError
// naming the key (or the case) for invalid JSON, an unknown key, a value of
// the wrong type or a class or duration name not in the tables. IsArray tells
// whether the file held an array.
std::vector<TCase> ReadCaseFile(const std::string& Json, bool& IsArray);
