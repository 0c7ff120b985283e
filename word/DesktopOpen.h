// Showing a saved file in the desktop's default application.
#pragma once

#include <QString>

// Asks the desktop to open FileName and tells whether that worked, as far as
// the platform lets us know. On Linux and the other freedesktop systems the
// opener (xdg-open) is run and its exit code waited for: it fails at once
// when no application takes the file. Some desktops let the opener run the
// application in the foreground; an opener still running after WaitMs has
// found its application and is left running on its own. Elsewhere Qt's own
// answer is taken. Needs a QGuiApplication.
bool OpenOnDesktop(const QString& FileName, int WaitMs = 3000);
