// Files replaced in one step through a temporary file beside them.
#include "canvas/AtomicFile.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include "calc/Error.h"

void WriteFileAtomically(const std::string& FileName, std::string_view Bytes,
                         const std::string& FailMessage) {
    QSaveFile file(QString::fromStdString(FileName));
    // Never fall back to writing into the target itself.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (a file-size limit, a full disk) shows
    // in the count write returns: QSaveFile would not see an error that only
    // the final flush of its buffer met, and would still rename the file.
    const qint64 size = static_cast<qint64>(Bytes.size());
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                    file.write(Bytes.data(), size) == size && file.error() == QFileDevice::NoError &&
                    file.commit();
    if (!ok) {
        file.cancelWriting(); // the temporary file goes with the object
        throw EError(FailMessage);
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
