// A result as plain text: the report memo's lines and the results list's
// lines. Plain C++ without Qt, so the window and the command-line tool show
// the same text from the same code.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "calc/SectionSearch.h"
#include "calc/TimberCalc.h"

// Upper case by the letter rules of the Central European code page
// (č → Č, đ → Đ, ž → Ž, plus ASCII and the other accented Latin letters).
std::string UpperCaseLatin(const std::string& S);

// Pads S with blanks on the right (Left) or left (!Left) to Width characters;
// longer texts are kept whole.
std::string PadText(const std::string& S, std::size_t Width, bool Left);

// The memo's lines for a report, one or more per report line by its kind;
// a picture line shows the caption of its figure in Captions (a member's
// report: FigureCaptions; a connection's: ConnectionCaptions).
std::vector<std::string> ReportMemoLines(const TReport& Lines, std::span<const char* const> Captions);
// The memo's lines for a member's report.
std::vector<std::string> ReportMemoLines(const TReport& Lines);

// The results list: the section line, one line per check (a fire check
// marked after its title), and the summary line when there is at least one
// check or fire is checked. The summary's verdict covers the checks at normal
// temperature and in fire; with fire it also gives η_max,fi, or that the
// section burns through.
std::vector<std::string> ResultListLines(const TTimberRes& Res);

// The figures of a report that no line of the results list shows (the
// section line shows figure 0, each check's line its own figure), in the
// order of their picture lines, each once: e.g. the residual section in fire.
std::vector<int> UnlistedFigures(const TReport& Lines, const TTimberRes& Res);
// The window's list line of such a figure: "      Slika: " and its caption.
std::string FigureListLine(int Figure);

// The verdict the window keeps in view above the list: "PRESJEK ZADOVOLJAVA"
// or "PRESJEK NE ZADOVOLJAVA", then η_max with the check that governs it
// (point and title as the list names it), and with fire η_max,fi with its
// check or that the section burns through; e.g.
// "PRESJEK NE ZADOVOLJAVA   η_max = 1,234 (8.1 Trenutni progib w_inst)".
// Empty when the list has no summary line (no check and no fire check).
std::string VerdictText(const TTimberRes& Res);

// The list's only line after an input changed.
inline constexpr const char* ChangedNotice = "Podaci su promijenjeni - ponovno pokrenite proračun.";

// One section of the catalogue search:
// "b × h = 100 × 280 mm, eta_max = 0,921 (5.7 Izvijanje z + savijanje)".
std::string SectionChoiceText(const TSectionCandidate& C);

// The outcome of a search: the chosen section, or that none passes and the
// least utilised one, or that the options left no section to try.
std::string SectionSearchText(const TSectionSearch& S);
