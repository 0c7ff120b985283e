// The user's folder for temporary files and the program's own folders in it.
#include "word/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <string_view>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const DocumentFolderPrefix = "lamvera-dokument-";

// QTemporaryDir fills the six X of its template with letters and digits.
bool IsDocumentFolderName(const std::string& Name) {
    const std::string_view prefix = DocumentFolderPrefix;
    if (Name.size() != prefix.size() + 6 || Name.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < Name.size(); ++i) {
        const char c = Name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// The folder and everything directly in it unchanged since before Limit.
bool UnchangedSince(const fs::path& Dir, const struct stat& DirStat, time_t Limit) {
    if (DirStat.st_mtime >= Limit) return false;
    std::error_code ec;
    for (fs::directory_iterator it(Dir, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat st {};
        if (lstat(it->path().c_str(), &st) != 0 || st.st_mtime >= Limit) return false;
    }
    return !ec;
}

} // namespace

QString UserTempFolder() {
    const QString path = QDir::tempPath();
    if (path.isEmpty() || !QFileInfo(path).isDir()) return {};
    return path;
}

QString DocumentFolderTemplate(const QString& TempRoot) {
    return TempRoot + QLatin1Char('/') + QLatin1String(DocumentFolderPrefix) + QStringLiteral("XXXXXX");
}

void RemoveOldDocumentFolders(const QString& TempRoot, std::chrono::seconds MaxAge) {
    if (TempRoot.isEmpty()) return;
    const fs::path root = QFile::encodeName(TempRoot).toStdString();
    const time_t limit = time(nullptr) - static_cast<time_t>(MaxAge.count());
    const uid_t me = geteuid();
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path dir = it->path();
        if (!IsDocumentFolderName(dir.filename().string())) continue;
        struct stat st {};
        if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != me) continue;
        if (!UnchangedSince(dir, st, limit)) continue;
        std::error_code removeError;
        fs::remove_all(dir, removeError); // does not follow links inside
    }
}

QString TempFolderName() {
    const QString path = QDir::tempPath();
    if (!path.isEmpty()) return QDir::toNativeSeparators(path);
    // Qt resolves the folder on Unix from $TMPDIR, else /tmp, and gives an
    // empty path when it does not exist; name what it looked for.
    const QString wanted = qEnvironmentVariable("TMPDIR");
    return wanted.isEmpty() ? QStringLiteral("/tmp") : QDir::toNativeSeparators(wanted);
}
