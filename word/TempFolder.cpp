// The user's folder for temporary files and the program's own folders in it.
#include "word/TempFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <signal.h>
#include <unistd.h>
#endif

namespace {

const char* const DocumentFolderPrefix = "lamvera-dokument-";
const char* const ExportFolderPrefix = "lamvera-";

// QTemporaryDir fills the six X of its template with letters and digits.
bool IsTemplateSuffix(QStringView Text) {
    if (Text.size() != 6) return false;
    for (const QChar ch : Text) {
        const char16_t c = ch.unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
    }
    return true;
}

bool IsDocumentFolderName(const QString& Name) {
    const QString prefix = QLatin1String(DocumentFolderPrefix);
    return Name.startsWith(prefix) && IsTemplateSuffix(QStringView(Name).mid(prefix.size()));
}

// The process number of an export folder's name, or 0 when the name is not
// exactly "lamvera-<number>-XXXXXX".
qint64 ExportFolderProcess(const QString& Name) {
    const QString prefix = QLatin1String(ExportFolderPrefix);
    if (!Name.startsWith(prefix) || Name.size() < prefix.size() + 8) return 0;
    const QStringView number = QStringView(Name).mid(prefix.size(), Name.size() - prefix.size() - 7);
    if (Name[Name.size() - 7] != QLatin1Char('-') || !IsTemplateSuffix(QStringView(Name).last(6))) return 0;
    if (number.size() > 10 || number.front() == u'0') return 0;
    for (const QChar c : number)
        if (c < u'0' || c > u'9') return 0;
    return number.toLongLong();
}

// Whether process Pid runs (or may: when the system does not say, it does).
bool ProcessRuns(qint64 Pid) {
#ifdef _WIN32
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(Pid));
    if (process == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER; // no such process
    DWORD code = 0;
    const bool ended = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    CloseHandle(process);
    return !ended;
#else
    // A process of another user answers EPERM: it runs.
    return kill(static_cast<pid_t>(Pid), 0) == 0 || errno != ESRCH;
#endif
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

QString ExportFolderTemplate(const QString& TempRoot) {
    return TempRoot + QLatin1Char('/') + QLatin1String(ExportFolderPrefix) +
           QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX");
}

void RemoveAbandonedExportFolders(const QString& TempRoot) {
    if (TempRoot.isEmpty()) return;
    const QDir root(TempRoot);
    const QStringList pattern{QLatin1String(ExportFolderPrefix) + QStringLiteral("*-*")};
    for (const QFileInfo& folder :
         root.entryInfoList(pattern, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (folder.isSymLink() || folder.isJunction() || !folder.isDir() || !OwnedByUser(folder)) continue;
        const qint64 pid = ExportFolderProcess(folder.fileName());
        if (pid <= 0 || pid > 0x7fffffff || ProcessRuns(pid)) continue;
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
