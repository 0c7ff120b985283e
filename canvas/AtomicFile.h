// Files written so that a failure never damages what was there: the bytes go
// into a temporary file beside the target, which replaces the target only
// once it is complete and flushed to the disk (QSaveFile). Every output of the
// program (case and project files, CSV, PDF, .docx, figures) is written here.
#pragma once

#include <QImage>

#include <string>
#include <string_view>
#include <vector>

// Why FileName cannot be an output, as a sentence, or an empty text when it
// can: an existing folder, device, FIFO or socket (a symbolic link counts as
// what it points to), or the same file as one of Inputs (through a link or,
// on Unix, another hard link). A name that does not exist yet is fine.
std::string OutputTargetProblem(const std::string& FileName,
                                const std::vector<std::string>& Inputs = {});

// Writes Bytes as FileName. A symbolic link is written through: the file it
// points to is replaced, the link stays. On any failure (disk full, a
// file-size limit, a missing or read-only folder, a target that is no regular
// file) the earlier FileName is left as it was, no temporary file remains, and
// EError is raised with FailMessage (which names the file), a line break and
// the reason (OutputTargetProblem's, or the system's).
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
