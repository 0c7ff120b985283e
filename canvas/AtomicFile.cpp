// Files replaced in one step through a temporary file beside them.
#include "canvas/AtomicFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "calc/Error.h"

namespace {

QString QPath(const std::string& S) { return QString::fromStdString(S); }

// One file under two names: the same path once links are resolved or, on
// Unix, the same device and inode (a hard link).
bool SameFile(const QFileInfo& Target, const std::string& Other) {
    const QFileInfo other(QPath(Other));
    if (!other.exists()) return false;
#ifdef _WIN32
    return Target.canonicalFilePath().compare(other.canonicalFilePath(), Qt::CaseInsensitive) == 0;
#else
    if (Target.canonicalFilePath() == other.canonicalFilePath()) return true;
    struct stat a = {};
    struct stat b = {};
    return ::stat(QFile::encodeName(Target.absoluteFilePath()).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(other.absoluteFilePath()).constData(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#endif
}

// The written bytes on the disk before the temporary file takes the target's
// place: QSaveFile syncs too but passes over a failure, and a file system
// that allots space late (a network or quota-bound one) tells of a full disk
// only here. Windows reports a full disk at the write itself.
bool SyncToDisk(QSaveFile& File, std::string& Reason) {
#ifdef _WIN32
    Q_UNUSED(File);
    Q_UNUSED(Reason);
    return true;
#else
    const int fd = File.handle();
    if (fd < 0 || ::fsync(fd) == 0 || errno == EINVAL) return true;
    Reason = std::strerror(errno);
    return false;
#endif
}

// Qt's write returns a short count without an error when the system took
// part of the bytes; the next write of the rest meets the error and names it.
bool WriteAll(QFileDevice& File, std::string_view Bytes) {
    const char* next = Bytes.data();
    qint64 left = static_cast<qint64>(Bytes.size());
    while (left > 0) {
        const qint64 written = File.write(next, left);
        if (written <= 0 || File.error() != QFileDevice::NoError) return false;
        next += written;
        left -= written;
    }
    return true;
}

std::string ReasonOf(const QFileDevice& File) {
    const QString text = File.errorString();
    return text.isEmpty() ? std::string("Unknown error") : text.toStdString();
}

} // namespace

std::string OutputTargetProblem(const std::string& FileName,
                                const std::vector<std::string>& Inputs) {
    // Follows a symbolic link: what counts is the file it points to. A name
    // that does not exist (or a link to one) becomes a new regular file.
    const QFileInfo target(QPath(FileName));
    if (!target.exists()) return {};
    if (target.isDir()) return "To je mapa, a ne datoteka.";
    if (!target.isFile()) return "To nije obična datoteka (uređaj, cijev ili utičnica).";
    for (const std::string& input : Inputs)
        if (SameFile(target, input)) return "To je ulazna datoteka.";
    return {};
}

void WriteFileAtomically(const std::string& FileName, std::string_view Bytes,
                         const std::string& FailMessage) {
    // A folder, device or FIFO is never replaced by a regular file (QSaveFile
    // would rename its file over /dev/null for a user allowed to).
    std::string reason = OutputTargetProblem(FileName);
    if (!reason.empty()) throw EError(FailMessage + "\r\n" + reason);
    // QSaveFile follows a symbolic link and makes its temporary file beside
    // the link's target, which it then replaces.
    QSaveFile file(QPath(FileName));
    // Never fall back to writing into the target itself.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (a file-size limit, a full disk) shows
    // at the write itself: QSaveFile would not see an error that only the
    // final flush of its buffer met, and would still rename the file.
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(file, Bytes);
    if (!written)
        reason = ReasonOf(file);
    else if (SyncToDisk(file, reason) && !file.commit()) // commit: close and rename, each checked
        reason = ReasonOf(file);
    if (!reason.empty()) {
        file.cancelWriting(); // the temporary file goes with the object
        throw EError(FailMessage + "\r\n" + reason);
    }
}

void SaveImageAtomically(const QImage& Image, const std::string& FileName, const char* Format,
                         const std::string& FailMessage) {
    // Encoded in memory first, so that the file is written in one counted step.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !Image.save(&buffer, Format)) throw EError(FailMessage);
    WriteFileAtomically(FileName, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        FailMessage);
}

void WriteScratchFile(const std::string& FileName, std::string_view Bytes,
                      const std::string& FailMessage) {
    QFile file(QString::fromStdString(FileName));
    const qint64 size = static_cast<qint64>(Bytes.size());
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) &&
                    file.write(Bytes.data(), size) == size && file.error() == QFileDevice::NoError;
    file.close();
    if (!ok) {
        file.remove();
        throw EError(FailMessage);
    }
}
