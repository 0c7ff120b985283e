// The user's folder for temporary files and the program's own folders in it.
#include "word/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <string_view>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

const char* const DocumentFolderPrefix = "lamvera-dokument-";

// QTemporaryDir fills the six X of its template with letters and digits.
bool IsDocumentFolderName(const QString& Name) {
    const QString prefix = QLatin1String(DocumentFolderPrefix);
    if (Name.size() != prefix.size() + 6 || !Name.startsWith(prefix)) return false;
    for (qsizetype i = prefix.size(); i < Name.size(); ++i) {
        const char16_t c = Name[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
    }
    return true;
}

// On Windows the temporary folder lies in the user's own profile.
bool OwnedByUser(const QFileInfo& Info) {
#ifdef _WIN32
    Q_UNUSED(Info);
    return true;
#else
    return Info.ownerId() == static_cast<uint>(geteuid());
#endif
}

// The folder and everything directly in it unchanged since before Limit.
bool UnchangedSince(const QFileInfo& Folder, const QDateTime& Limit) {
    if (Folder.lastModified() >= Limit) return false;
    const QDir dir(Folder.absoluteFilePath());
    if (!dir.isReadable()) return false;
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (entry.lastModified() >= Limit) return false;
    return true;
}

// The export makes the folder and writes its document within a moment.
constexpr qint64 ExportSeconds = 5;

// Something in the folder was modified after the export: the document saved
// again, or a file saved beside it. Unknown (no time of making): changed.
bool ChangedAfterExport(const QFileInfo& Folder) {
    const QDateTime made = Folder.birthTime();
    if (!made.isValid()) return true;
    const QDateTime exported = made.addSecs(ExportSeconds);
    const QDir dir(Folder.absoluteFilePath());
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (entry.lastModified() > exported) return true;
    return false;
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

void RemoveOldDocumentFolders(const QString& TempRoot, std::chrono::seconds MaxAge,
                              const QDateTime& Now) {
    if (TempRoot.isEmpty()) return;
    const QDateTime limit = Now.addSecs(-static_cast<qint64>(MaxAge.count()));
    const QDir root(TempRoot);
    const QStringList pattern{QLatin1String(DocumentFolderPrefix) + QLatin1Char('*')};
    for (const QFileInfo& folder :
         root.entryInfoList(pattern, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // A link or junction is never followed, whatever it is called.
        if (folder.isSymLink() || folder.isJunction() || !folder.isDir()) continue;
        if (!IsDocumentFolderName(folder.fileName()) || !OwnedByUser(folder)) continue;
        if (!UnchangedSince(folder, limit) || ChangedAfterExport(folder)) continue;
        QDir(folder.absoluteFilePath()).removeRecursively(); // removes links inside, not their targets
    }
}

QString TempFolderName() {
    const QString path = QDir::tempPath();
    if (!path.isEmpty()) return QDir::toNativeSeparators(path);
    // Qt resolves the folder on Unix from $TMPDIR, else /tmp (on Windows from
    // %TEMP% through GetTempPath), and gives an empty path when it does not
    // exist; name what it looked for.
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(qEnvironmentVariable("TEMP"));
#else
    const QString wanted = qEnvironmentVariable("TMPDIR");
    return wanted.isEmpty() ? QStringLiteral("/tmp") : QDir::toNativeSeparators(wanted);
#endif
}
