// Report lines ("KK|text", kind and inline-markup text), the writers that
// append them to the running calculation's report, and the number text that
// every number of the report goes through.
#pragma once

#include <string>
#include <vector>

// The list the writers append to; the calculation points it at its caller's list.
void SetReportTarget(std::vector<std::string>* Target);

// A new report written over Target's lines: each line reuses the storage of
// the old line in its place, so a calculation that runs again does not give
// back and take again the memory of every line. EndReport drops the old lines
// that are left over; until then they stay after the new ones.
void BeginReport(std::vector<std::string>* Target);
void EndReport();

// Text is taken by value and becomes the line itself: the kind and "|" are
// put in front of it, in place when it has room for three more characters.
void AddLine(const std::string& Kind, std::string Text);
void AddH1(std::string Text);
void AddH2(std::string Text);
void AddH3(std::string Text);
void AddTX(std::string Text);
void AddFX(std::string Text);
void AddNT(std::string Text);
void AddRW(std::string Text);
void AddPI(int Figure);

// Kind (characters 1-2) and text (characters 4 to the end) of a report line.
std::string LineKind(const std::string& Line);
std::string LineText(const std::string& Line);

// The process-wide decimal separator; it starts as the comma.
void SetDecimalSeparator(char Sep);
char DecimalSeparator();

// X with exactly Decimals digits after the separator, rounded from the exact
// binary value with ties away from zero; a value that rounds to zero has no
// minus sign. Magnitudes of 10^18 and more come out in a power-of-ten form
// ("1,00E+20"); non-finite values as "NaN", "Inf" or "-Inf".
std::string FixStr(double X, int Decimals);
// X with 0, 2 or 3 decimals by magnitude, or "m ~x 10^{e}" outside 0.01 ≤ |X| < 100000.
std::string NumStr(double X);
// X to at most three decimals without trailing zeros (1,35; 1,5; 300; 0).
std::string ShortNumber(double X);
// NumStr, put in parentheses when it holds a power of ten.
std::string NumStrP(double X);
// A calendar date the Croatian way, day and month with two digits and a dot
// after the year: "03.01.2027.", whatever the machine's locale.
std::string DateText(int Year, int Month, int Day);
// "~>" when A > B + 1e-9 (in extended precision), otherwise "~<".
std::string CmpSign(double A, double B);
