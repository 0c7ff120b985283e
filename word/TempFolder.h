// The user's folder for temporary files.
#pragma once

#include <QString>

// The folder for temporary files (QDir::tempPath()), or an empty text when it
// is not an existing folder. (QDir::tempPath() alone gives an empty path then,
// which would put new folders into the root.)
QString UserTempFolder();

// The folder for temporary files as the user knows it, for messages: the one
// UserTempFolder found, or the one that was looked for when there was none.
QString TempFolderName();
