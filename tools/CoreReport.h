// The report of a case file as plain text, from the Qt-free core alone.
#pragma once

#include <string>

// Reads the case file Json (one object or an array of objects, the keys of
// lamvera-report), calculates every case and appends to Out, per case, the
// window's memo lines, an empty line and the results list's lines, each line
// ended by "\n"; cases are separated by an empty line. Every case is read and
// validated before anything is calculated. Returns 0 when every case passes,
// 1 when one fails a check, 2 on bad input or a case whose result is not
// finite (Out is then empty and Err holds the message).
int PrintCaseReports(const std::string& Json, std::string& Out, std::string& Err);
