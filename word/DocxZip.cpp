// The .docx package's zip: parts handed to libzip as it reads them (bytes
// made beforehand, a file, or a part made piece by piece), the archive
// written into one string.
#include "word/DocxZip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include <zip.h>

#include "calc/Error.h"
#include "tools/ProgramIo.h"

namespace {

// Hands a part to libzip piece by piece through a source callback. Nothing
// may be thrown through the C library: a failure is kept and the callback
// reports an error, which fails zip_close.
class TPartReader {
public:
    // P is kept by reference, so the part must outlive the reader. Zip meets this because its
    // Parts argument outlasts the archive.
    explicit TPartReader(const TPart& P) : P(P) { zip_error_init(&Error); }
    ~TPartReader() { zip_error_fini(&Error); }
    // libzip keeps the reader's address as the callback's User pointer, so a copy would never be
    // the object it calls.
    TPartReader(const TPartReader&) = delete;
    TPartReader& operator=(const TPartReader&) = delete;

    static zip_int64_t Callback(void* User, void* Data, zip_uint64_t Len, zip_source_cmd_t Cmd) {
        auto& r = *static_cast<TPartReader*>(User);
        try {
            return r.Command(Data, Len, Cmd);
        } catch (...) {
            // Reached when a stream's Piece or an allocation throws, for example. libzip sees only
            // the -1 and fetches the reason through ZIP_SOURCE_ERROR.
            zip_error_set(&r.Error, ZIP_ER_INTERNAL, 0);
            return -1;
        }
    }

private:
    zip_int64_t Command(void* Data, zip_uint64_t Len, zip_source_cmd_t Cmd) {
        switch (Cmd) {
        case ZIP_SOURCE_SUPPORTS:
            // The list ends at -1. Seeking is not offered, so libzip can only read a part from
            // front to back after opening it.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        case ZIP_SOURCE_STAT: {
            if (Len < sizeof(zip_stat_t)) return Fail(ZIP_ER_INVAL);
            auto* st = static_cast<zip_stat_t*>(Data);
            zip_stat_init(st);
            // STORE with no encryption describes the bytes as handed over, which are plain; the
            // deflate that Zip asks for is then libzip's work. Both sizes are therefore equal.
            st->valid = ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
            st->comp_method = ZIP_CM_STORE;
            st->encryption_method = ZIP_EM_NONE;
            st->valid |= ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE;
            st->size = st->comp_size = P.Stream ? P.Stream->Bytes() : P.File.empty() ? P.Data.size() : P.FileBytes;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&Error, Data, Len);
        case ZIP_SOURCE_OPEN:
            // Everything a read depends on is reset here, so a part opened a second time starts
            // from its first byte. A stream that kept its whole text is read from that string and
            // needs no Restart.
            Offset = 0;
            Piece.clear();
            Whole = P.Stream ? P.Stream->Whole() : nullptr;
            if (P.Stream && !Whole) P.Stream->Restart();
            if (!P.File.empty()) {
                In.open(Utf8Path(P.File), std::ios::binary);
                if (!In) return Fail(ZIP_ER_OPEN);
            }
            return 0;
        case ZIP_SOURCE_READ:
            return Read(static_cast<char*>(Data), Len);
        case ZIP_SOURCE_CLOSE:
            In.close();
            // Assigning a new string gives the piece's memory back, where clear() could keep the
            // buffer for as long as the reader lives.
            Piece = std::string();
            return 0;
        case ZIP_SOURCE_FREE:
            // Nothing is deleted here: the readers belong to the vector in Zip.
            return 0;
        default:
            return Fail(ZIP_ER_OPNOTSUPP);
        }
    }

    zip_int64_t Read(char* To, zip_uint64_t Len) {
        // At most 1 MiB is handed over per call. Fewer bytes than asked for are allowed; 0 means
        // the part's end.
        const auto len = static_cast<std::size_t>(std::min<zip_uint64_t>(Len, 1 << 20));
        if (!P.File.empty()) {
            // Exactly the size the file had when it was added.
            const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(len, P.FileBytes - Offset));
            // With FileBytes 2500000 and 1 MiB asked for each time, the reads give 1048576,
            // 1048576 and 402848 bytes, then 0. A file that has shrunk gives fewer bytes than
            // wanted and fails; bytes added to it since are not read.
            In.read(To, static_cast<std::streamsize>(want));
            if (static_cast<std::size_t>(In.gcount()) != want) return Fail(ZIP_ER_READ);
            Offset += want;
            return static_cast<zip_int64_t>(want);
        }
        // For a stream without Whole this is a reference to Piece itself, so the refill below is
        // seen through it. A copy would still hold the old piece.
        const std::string& from = Whole ? *Whole : P.Stream ? Piece : P.Data;
        // True at the start (0 == 0) and whenever a piece is used up. An empty piece makes n 0,
        // which ends the part, so a stream must not give one before its end.
        if (P.Stream && !Whole && Offset == Piece.size()) {
            P.Stream->Piece(Piece);
            Offset = 0;
        }
        const std::size_t n = std::min(len, from.size() - Offset);
        std::memcpy(To, from.data() + Offset, n);
        Offset += n;
        return static_cast<zip_int64_t>(n);
    }

    zip_int64_t Fail(int Code) {
        zip_error_set(&Error, Code, 0);
        return -1;
    }

    const TPart& P;
    zip_error_t Error;
    std::ifstream In;
    const std::string* Whole = nullptr; // a stream's part made whole beforehand
    std::string Piece;          // a stream: the piece being handed on
    std::uint64_t Offset = 0;   // bytes of the piece, the data or the file handed on
};

// The archive as libzip writes it, straight into one string: the package is
// never held twice (once in libzip's buffer, once as the result).
class TPackageBytes {
public:
    TPackageBytes() { zip_error_init(&Error); }
    ~TPackageBytes() { zip_error_fini(&Error); }
    TPackageBytes(const TPackageBytes&) = delete;
    TPackageBytes& operator=(const TPackageBytes&) = delete;

    // Moves the archive out, so it is of use once, and only after zip_close has committed the
    // writing.
    std::string Take() { return std::move(Data); }

    static zip_int64_t Callback(void* User, void* Arg, zip_uint64_t Len, zip_source_cmd_t Cmd) {
        auto& b = *static_cast<TPackageBytes*>(User);
        try {
            return b.Command(Arg, Len, Cmd);
        } catch (...) {
            zip_error_set(&b.Error, ZIP_ER_MEMORY, 0);
            return -1;
        }
    }

private:
    zip_int64_t Command(void* Arg, zip_uint64_t Len, zip_source_cmd_t Cmd) {
        switch (Cmd) {
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(
                ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR,
                ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_COMMIT_WRITE,
                ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE, ZIP_SOURCE_TELL_WRITE,
                ZIP_SOURCE_REMOVE, -1);
        case ZIP_SOURCE_STAT: {
            if (Len < sizeof(zip_stat_t)) return Fail(ZIP_ER_INVAL);
            auto* st = static_cast<zip_stat_t*>(Arg);
            zip_stat_init(st);
            st->valid = ZIP_STAT_SIZE;
            // Counts only committed bytes: 0 until the first commit, even while Writing grows.
            st->size = Data.size();
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&Error, Arg, Len);
        case ZIP_SOURCE_OPEN:
            ReadAt = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            // The subtraction cannot wrap while ReadAt stays within Data: OPEN sets it to 0 and
            // Seek refuses an offset past the end.
            const std::size_t n = static_cast<std::size_t>(std::min<zip_uint64_t>(Len, Data.size() - ReadAt));
            std::memcpy(Arg, Data.data() + ReadAt, n);
            ReadAt += n;
            return static_cast<zip_int64_t>(n);
        }
        case ZIP_SOURCE_SEEK:
            return Seek(ReadAt, Data.size(), Arg, Len);
        case ZIP_SOURCE_TELL:
            return static_cast<zip_int64_t>(ReadAt);
        case ZIP_SOURCE_BEGIN_WRITE:
            // New bytes gather in Writing, apart from Data, so a rollback leaves the committed
            // archive as it was.
            Writing.clear();
            WriteAt = 0;
            return 0;
        case ZIP_SOURCE_WRITE: {
            // With 8 MiB held and full, a write of 64 KiB reserves 8 + 2 + 1 = 11 MiB. The first
            // term of the max covers a single write larger than that step.
            const auto n = static_cast<std::size_t>(Len);
            // Grown by a quarter at a time, not doubled: the package is the
            // largest thing held while it is made.
            if (WriteAt + n > Writing.capacity())
                Writing.reserve(std::max(WriteAt + n, Writing.capacity() + Writing.capacity() / 4 + (1 << 20)));
            // Only ever grows: after a seek back, a write replaces bytes in the middle and what
            // follows them must stay.
            if (WriteAt + n > Writing.size()) Writing.resize(WriteAt + n);
            std::memcpy(Writing.data() + WriteAt, Arg, n);
            WriteAt += n;
            return static_cast<zip_int64_t>(n);
        }
        case ZIP_SOURCE_SEEK_WRITE:
            return Seek(WriteAt, Writing.size(), Arg, Len);
        case ZIP_SOURCE_TELL_WRITE:
            return static_cast<zip_int64_t>(WriteAt);
        case ZIP_SOURCE_COMMIT_WRITE:
            Data = std::move(Writing);
            Writing = std::string();
            return 0;
        case ZIP_SOURCE_ROLLBACK_WRITE:
            Writing = std::string();
            return 0;
        case ZIP_SOURCE_REMOVE:
            Data = std::string();
            return 0;
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
            return 0;
        default:
            return Fail(ZIP_ER_OPNOTSUPP);
        }
    }

    // Serves both positions, ReadAt within Data and WriteAt within Writing. On failure At is
    // unchanged and Error holds the reason.
    zip_int64_t Seek(std::size_t& At, std::size_t Size, void* Arg, zip_uint64_t Len) {
        const zip_int64_t to = zip_source_seek_compute_offset(At, Size, Arg, Len, &Error);
        if (to < 0) return -1;
        At = static_cast<std::size_t>(to);
        return 0;
    }

    zip_int64_t Fail(int Code) {
        zip_error_set(&Error, Code, 0);
        return -1;
    }

    zip_error_t Error;
    std::string Data, Writing;
    std::size_t ReadAt = 0, WriteAt = 0;
};

} // namespace

std::string Zip(const std::vector<TPart>& Parts) {
    constexpr time_t FixedTime = 1262304000; // 2010-01-01
    zip_error_t error;
    zip_error_init(&error);
    TPackageBytes package;
    zip_source_t* out = zip_source_function_create(TPackageBytes::Callback, &package, &error);
    if (!out) throw EError("Nije moguće složiti dokument (zip).");
    zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    if (!za) {
        zip_source_free(out);
        throw EError("Nije moguće složiti dokument (zip).");
    }
    // The opened archive owns the source and lets go of it on closing or discarding. This extra
    // reference keeps it valid for the zip_source_free calls below.
    zip_source_keep(out);
    std::vector<std::unique_ptr<TPartReader>> readers; // until the archive is closed
    bool ok = true;
    for (const TPart& p : Parts) {
        // Each reader is allocated by itself, so its address stays the same when the vector grows.
        // libzip reads the parts only in zip_close.
        readers.push_back(std::make_unique<TPartReader>(p));
        zip_source_t* s = zip_source_function(za, TPartReader::Callback, readers.back().get());
        // Without an overwrite flag, a name already in the archive is refused, so two parts of the
        // same name fail the whole zip.
        const zip_int64_t idx = s ? zip_file_add(za, p.Name.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            // The archive takes over the source only when the add succeeds; until then it must be
            // freed here.
            if (s) zip_source_free(s);
            ok = false;
            break;
        }
        zip_file_set_mtime(za, static_cast<zip_uint64_t>(idx), FixedTime, 0);
        // The fastest deflate: the parts shrink nearly as much, at a fraction of the time.
        zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE, 1);
    }
    // zip_close frees the archive only on success. After a failed add or close it is still open,
    // and zip_discard drops it without writing.
    if (!ok || zip_close(za) != 0) {
        zip_discard(za);
        zip_source_free(out);
        throw EError("Nije moguće složiti dokument (zip).");
    }
    zip_source_free(out);
    std::string bytes = package.Take();
    // An empty Parts list also ends here, as libzip writes no archive without entries.
    if (bytes.empty()) throw EError("Nije moguće složiti dokument (zip).");
    return bytes;
}

