// The user's folder for temporary files.
#pragma once

#include <QString>

// The folder for temporary files ($TMPDIR or /tmp), or an empty text when it
// is not an existing folder. (QDir::tempPath() alone gives an empty path then,
// which would put new folders into the root.)
QString UserTempFolder();
