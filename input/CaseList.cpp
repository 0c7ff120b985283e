/*
 * Turns the text of a case file into validated calculation inputs, either all at once or one case
 * at a time. ValidatedCaseList keeps texts and inputs in parallel vectors, so index i means the
 * same case in both. ForEachCase holds one case and pays with time, since it parses the whole text
 * again for each walk.
 */
#include "input/CaseList.h"

#include <utility>

#include "calc/Error.h"
#include "input/InputRules.h"

std::string CasePrefix(bool IsArray, std::size_t Index) {
    return IsArray ? "Slučaj " + std::to_string(Index + 1) + ": " : std::string();
}

TCaseList ReadCaseList(const std::string& Json) {
    bool isArray = false;
    std::vector<TCase> cases = ReadCaseFile(Json, isArray);
    return ValidatedCaseList(std::move(cases), isArray);
}

TCaseList ValidatedCaseList(std::vector<TCase> Cases, bool IsArray) {
    TCaseList list;
    list.IsArray = IsArray;
    list.Cases = std::move(Cases);
    list.Inputs.resize(list.Cases.size());
    for (std::size_t i = 0; i < list.Cases.size(); ++i) {
        try {
            ReadInputTexts(list.Cases[i].Texts, list.Inputs[i]);
        } catch (const EError& e) {
            if (!list.IsArray) throw;
            throw EError(CasePrefix(true, i) + e.what());
        }
    }
    return list;
}

bool ForEachCase(const std::string& Json, const std::vector<TCaseWalk>& Walks) {
    const auto validated = [](std::size_t Index, const TCase& Case) {
        TTimberInput in;
        try {
            ReadInputTexts(Case.Texts, in);
        } catch (const EError& e) {
            throw EError(CasePrefix(true, Index) + e.what());
        }
        return in;
    };
    // This pass only validates and drops its results, so a bad last case stops everything before
    // any walk starts. Two walks mean three parses.
    if (!ReadCaseArray(Json, [&](std::size_t Index, TCase&& Case) { validated(Index, Case); })) return false;
    for (const TCaseWalk& walk : Walks)
        ReadCaseArray(Json, [&](std::size_t Index, TCase&& Case) { walk(Index, Case, validated(Index, Case)); });
    return true;
}

