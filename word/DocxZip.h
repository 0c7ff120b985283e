// The zip of the .docx package: each part's bytes taken as libzip compresses
// them, so that a large part or a figure file is never held whole beside the
// archive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A part made piece by piece as the zip reads it (document.xml).
class TPartStream {
public:
    virtual ~TPartStream() = default;
    virtual void Restart() = 0;                   // from the part's first byte again
    virtual void Piece(std::string& Into) = 0;   // the next piece; empty at the end
    virtual std::uint64_t Bytes() = 0;            // the part's size, asked before its bytes
    virtual const std::string* Whole() const = 0; // the whole part, when Bytes kept it
};

// A part of the package: bytes made beforehand (Data), a file read as the zip
// takes it (File, of FileBytes bytes: a figure), or a Stream.
struct TPart {
    std::string Name;
    std::string Data;
    std::string File;
    std::uint64_t FileBytes = 0;
    TPartStream* Stream = nullptr;
};

// The parts zipped in that order, each with the fastest deflate and a fixed
// time stamp, which keeps the bytes the same run to run. Raises EError when
// the archive cannot be made or a part cannot be read.
std::string Zip(const std::vector<TPart>& Parts);
