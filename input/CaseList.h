// A case file read as the report tools read it: every case read, then every
// case validated, before anything is calculated.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "calc/TimberCalc.h"
#include "input/CaseFile.h"

struct TCaseList {
    bool IsArray = false;             // the file held an array of cases
    std::vector<TCase> Cases;         // each case's field texts as read
    std::vector<TTimberInput> Inputs; // each case validated, in the same order
};

// "Slučaj N: " (N counted from 1) before a message about the case at Index of
// an array; empty for a file of one case.
std::string CasePrefix(bool IsArray, std::size_t Index);

// Reads Json (one case or an array of cases) and validates every case with the
// window's rules. Raises EError: the case file's own message, or the first
// invalid case's message after its CasePrefix.
TCaseList ReadCaseList(const std::string& Json);

// The same for cases already read (ReadCaseFile's result and IsArray).
TCaseList ValidatedCaseList(std::vector<TCase> Cases, bool IsArray);

// One pass over the cases of an array: each case's texts and its validated input.
using TCaseWalk = std::function<void(std::size_t Index, const TCase& Case, const TTimberInput& Input)>;

// An array of cases in bounded memory: every case is read and validated first,
// with ReadCaseList's messages, and nothing is handed on unless all are valid;
// then each walk in turn goes over the cases, read again one at a time, so
// that only one case is held at any time. An EError of a walk ends it and is
// raised. False, with no walk called, when Json is not an array.
bool ForEachCase(const std::string& Json, const std::vector<TCaseWalk>& Walks);

