// The user's folder for temporary files.
#include "word/TempFolder.h"

#include <QDir>
#include <QFileInfo>

QString UserTempFolder() {
    const QString path = QDir::tempPath();
    if (path.isEmpty() || !QFileInfo(path).isDir()) return {};
    return path;
}
