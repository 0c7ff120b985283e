// Showing a saved file in the desktop's default application.
#include "word/DesktopOpen.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The opener runs in the background of a small shell that waits for it, so
// that the shell, not the opener, is what a timed-out wait ends: the opener
// and the application it started go on. Its output is discarded.
int RunOpener(const QString& Opener, const QString& FileName, int WaitMs) {
    QProcess shell;
    shell.setProgram(QStringLiteral("/bin/sh"));
    shell.setArguments({QStringLiteral("-c"),
                        QStringLiteral("\"$1\" \"$2\" </dev/null >/dev/null 2>&1 & wait $!"),
                        QStringLiteral("sh"), Opener, FileName});
    shell.setStandardInputFile(QProcess::nullDevice());
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.setStandardErrorFile(QProcess::nullDevice());
    shell.start();
    if (!shell.waitForStarted()) return -1;
    if (!shell.waitForFinished(WaitMs)) {
        shell.kill(); // only the waiting shell
        shell.waitForFinished();
        return 0;
    }
    return shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
}
#endif

} // namespace

bool OpenOnDesktop(const QString& FileName, int WaitMs) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) return RunOpener(opener, FileName, WaitMs) == 0;
#else
    (void)WaitMs;
#endif
    return QDesktopServices::openUrl(QUrl::fromLocalFile(FileName));
}
