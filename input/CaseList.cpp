/*
 * Parses the whole case file, then validates its cases in order; the first failure throws, so a
 * malformed later case is reported ahead of an earlier one whose field texts are invalid.
 */
#include "input/CaseList.h"

#include "calc/Error.h"
#include "input/InputRules.h"

std::string CasePrefix(bool IsArray, std::size_t Index) {
    return IsArray ? "Slučaj " + std::to_string(Index + 1) + ": " : std::string();
}

TCaseList ReadCaseList(const std::string& Json) {
    TCaseList list;
    list.Cases = ReadCaseFile(Json, list.IsArray);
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
