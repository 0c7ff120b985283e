// The report frame that the section calculation and the layer above it both
// write through: the numbers and headings of the main sections, the joining
// of line pieces and the verdict line (and FireTimeText of TimberCalc.h).
#pragma once

#include "calc/TimberCalc.h"

#include <initializer_list>
#include <string>
#include <string_view>

// The main sections of the report in their order. Loads and Deflection are
// written only in the loads mode, Fire only with the fire check; a missing
// section takes no number, the sections after it move up.
enum class TReportSection { Input, Loads, Factors, Geometry, Strengths, Checks, Fire, Deflection, Vibration, Summary };
int SectionNumber(const TTimberInput& In, TReportSection Section);
// "N. Title" for the H2 line of a section.
std::string SectionHeading(const TTimberInput& In, TReportSection Section, const char* Title);

// Joins the pieces of one report line with a single allocation.
std::string Cat(std::initializer_list<std::string_view> Pieces);
// The verdict line "Label = η ≤ 1,00   ⇒   verdict".
void AddVerdict(const std::string& Label, double Eta);
