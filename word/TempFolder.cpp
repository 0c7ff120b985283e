// The user's folder for temporary files.
#include "word/TempFolder.h"

#include <QDir>
#include <QFileInfo>

QString UserTempFolder() {
    const QString path = QDir::tempPath();
    if (path.isEmpty() || !QFileInfo(path).isDir()) return {};
    return path;
}

QString TempFolderName() {
    const QString path = QDir::tempPath();
    if (!path.isEmpty()) return QDir::toNativeSeparators(path);
    // Qt resolves the folder on Unix from $TMPDIR, else /tmp, and gives an
    // empty path when it does not exist; name what it looked for.
    const QString wanted = qEnvironmentVariable("TMPDIR");
    return wanted.isEmpty() ? QStringLiteral("/tmp") : QDir::toNativeSeparators(wanted);
}
