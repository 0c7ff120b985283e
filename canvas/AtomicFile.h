// Files written so that a failure never damages what was there: the bytes go
// into a temporary file beside the target, which replaces the target only
// once it is complete and flushed to the disk (QSaveFile).
#pragma once

#include <QImage>

#include <string>
#include <string_view>

// Writes Bytes as FileName. On any failure (disk full, a file-size limit, a
// missing or read-only folder) the earlier FileName is left as it was, no
// temporary file remains, and EError(FailMessage) is raised; FailMessage names
// the file.
void WriteFileAtomically(const std::string& FileName, std::string_view Bytes,
                         const std::string& FailMessage);

// The same for an image encoded in Format ("PNG").
void SaveImageAtomically(const QImage& Image, const std::string& FileName, const char* Format,
                         const std::string& FailMessage);

// A working file in a private folder that this program has just made and
// removes again (the figure metafiles of an export): there is no earlier file
// to keep, so it is written straight, without the flush to the disk that
// costs more than drawing the figure. A failed write removes what it wrote
// and raises EError(FailMessage).
void WriteScratchFile(const std::string& FileName, std::string_view Bytes,
                      const std::string& FailMessage);
