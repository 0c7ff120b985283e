// The fuzzer's bytes read as a case file, the way the report tool reads one:
// every case read, then every case validated, before anything is calculated.
// Shared by the targets that start from a case file (fuzz_case, fuzz_figures,
// fuzz_writers), so that one seed corpus and one dictionary serve them all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/Error.h"
#include "markup/MarkupUtil.h"
#include "input/CaseList.h"
#include "input/InputRules.h"

// One accepted case: its texts and choices and the validated input record.
struct TFuzzCase {
    TInputTexts Texts;
    TTimberInput Input;
};

// At most this many cases of an array are calculated; a longer array is
// skipped whole, so that one input never costs more than a few cases.
inline constexpr std::size_t MaxFuzzCases = 8;

inline bool ValidUtf8(const std::string& S) { return ToUtf8(ToWide(S)) == S; }

enum class TFuzzRead { Accepted, Refused, Skipped };

// Reads Json into Cases. Refused: the file or one of its cases is not valid;
// Refusal holds the report tool's message, which is never empty (an empty
// one aborts: a refused case must say why).
inline TFuzzRead ReadFuzzCases(const std::string& Json, std::vector<TFuzzCase>& Cases,
                               std::string& Refusal) {
    Cases.clear();
    bool isArray = false;
    std::vector<TCase> read;
    try {
        read = ReadCaseFile(Json, isArray);
    } catch (const EError& e) {
        Refusal = e.what();
        if (Refusal.empty() || !ValidUtf8(Refusal)) std::abort();
        return TFuzzRead::Refused;
    }
    if (read.size() > MaxFuzzCases) return TFuzzRead::Skipped;
    Cases.resize(read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        Cases[i].Texts = read[i].Texts;
        try {
            ReadInputTexts(read[i].Texts, Cases[i].Input);
        } catch (const EError& e) {
            Refusal = e.what();
            if (Refusal.empty() || !ValidUtf8(Refusal)) std::abort();
            Refusal = CasePrefix(isArray, i) + Refusal;
            Cases.clear();
            return TFuzzRead::Refused;
        }
    }
    return TFuzzRead::Accepted;
}
