// The test run's temporary folder, and the environment variable that names
// the temporary folder for the program, set by the tests that give the export
// a folder of their own: TMPDIR on Unix, TMP on Windows (GetTempPath reads it
// first). On Windows both go through the wide API: testing::TempDir() and the
// narrow environment are in the ANSI code page, which may not hold the letters
// of the user's folder ("C:\Users\Đurđa Šimić\AppData\Local\Temp").
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// The test run's temporary folder.
inline std::filesystem::path TempPath() {
#ifdef _WIN32
    return std::filesystem::temp_directory_path();
#else
    return std::filesystem::path(testing::TempDir());
#endif
}

// A path as UTF-8 text, the form of the program's paths.
inline std::string PathText(const std::filesystem::path& Path) {
    const std::u8string text = Path.u8string();
    return std::string(text.begin(), text.end());
}

// The temporary folder as UTF-8 text ending in a separator.
inline std::string TempDirText() {
    return PathText(TempPath() / "");
}

#ifdef _WIN32
using TTempFolderValue = std::optional<std::wstring>;

inline TTempFolderValue SaveTempFolder() {
    const wchar_t* value = _wgetenv(L"TMP");
    return value ? TTempFolderValue(value) : std::nullopt;
}

inline void SetTempFolder(const std::filesystem::path& Folder) {
    _wputenv_s(L"TMP", Folder.wstring().c_str());
}

// Puts back what the variable was before (none: removed).
inline void RestoreTempFolder(const TTempFolderValue& Old) {
    _wputenv_s(L"TMP", Old ? Old->c_str() : L"");
}
#else
using TTempFolderValue = std::optional<std::string>;

inline TTempFolderValue SaveTempFolder() {
    const char* value = std::getenv("TMPDIR");
    return value ? TTempFolderValue(value) : std::nullopt;
}

inline void SetTempFolder(const std::filesystem::path& Folder) {
    setenv("TMPDIR", Folder.c_str(), 1);
}

// Puts back what the variable was before (none: removed).
inline void RestoreTempFolder(const TTempFolderValue& Old) {
    if (Old) setenv("TMPDIR", Old->c_str(), 1);
    else unsetenv("TMPDIR");
}
#endif
