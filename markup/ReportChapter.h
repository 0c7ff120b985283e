// A report placed as a chapter of a larger document (a project's report):
// its section and point numbers go under the chapter's number.
#pragma once

#include <string>
#include <vector>

// "3." for chapter 3: what goes before a section, point or figure number.
std::string ChapterPrefix(int Chapter);

// The report lines of one member as chapter Chapter (from 1): the report
// title becomes "3. <element> – <title>" ("3. <title>" without an element),
// the section headings "5. ..." and point headings "5.2 ..." take the
// chapter's prefix ("3.5. ...", "3.5.2 ..."), and so do the points in the
// first cell of table rows and the references "u točki 5.2" and
// "(odjeljak 6)" of the text. Only numbers of the report's own sections
// change; nothing else of any line does.
std::vector<std::string> ChapterLines(const std::vector<std::string>& Lines, int Chapter,
                                      const std::string& Element);
