// The environment variable that names the temporary folder, set by the tests
// that give the export a folder of their own: TMPDIR on Unix, TMP on Windows
// (GetTempPath reads it first).
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <filesystem>

#ifdef _WIN32
inline constexpr const char* TempFolderVariable = "TMP";
#else
inline constexpr const char* TempFolderVariable = "TMPDIR";
#endif

inline void SetTempFolder(const std::filesystem::path& Folder) {
    qputenv(TempFolderVariable, QByteArray::fromStdString(Folder.string()));
}

// Puts back what the variable was before (Old empty: unset).
inline void RestoreTempFolder(const QByteArray& Old) {
    if (Old.isEmpty()) qunsetenv(TempFolderVariable);
    else qputenv(TempFolderVariable, Old);
}
