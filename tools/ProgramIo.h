// A command-line program's arguments, file paths and standard streams as
// UTF-8 bytes on every system. On Linux they are that already; on Windows the
// arguments come from the wide command line, paths go through the wide file
// API and the standard streams are switched from text to binary mode, so that
// a file name such as "Krovište č ć š ž.json" opens and "\n" stays one byte.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The program's arguments (argv[0] included) as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// A file system path from UTF-8 text.
std::filesystem::path Utf8Path(const std::string& Text);

// Standard input and output carry bytes unchanged; a console shows UTF-8.
void UseBinaryStandardStreams();
