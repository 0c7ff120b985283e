// lamvera-report for a case file of one connection: the report as text or,
// with --json, the results as JSON, and the documents and the saved case.
#pragma once

#include <string>

struct TConnectionOutputs {
    std::string Docx, Pdf, SaveCase, Figures;
    bool Json = false;
};

// Reads, validates and calculates the connection of Text and writes what
// Out asks for; true when every check passes. Raises EError for bad input
// (before anything is written) and for a failed write.
bool RunConnectionCase(const std::string& Text, const TConnectionOutputs& Out);
