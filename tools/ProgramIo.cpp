// UTF-8 arguments, paths and binary standard streams (see ProgramIo.h).
#include "tools/ProgramIo.h"

#ifdef _WIN32
// clang-format off: <shellapi.h> needs the types of <windows.h>
#include <windows.h>
#include <shellapi.h>
// clang-format on
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

namespace {

#ifdef _WIN32
// Keeps program text in UTF-8 where it meets the system: arguments, file paths and standard
// streams. The work is in the Windows branches; elsewhere the bytes pass through as they are.
// WideToUtf8 asks for the length first and converts second; the length includes the terminating
// zero, so "č" gives 3 and leaves 2 bytes.
std::string WideToUtf8(const wchar_t* Text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, Text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text, -1, out.data(), n, nullptr, nullptr);
    out.pop_back(); // the terminating zero
    return out;
}
#endif

} // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
#ifdef _WIN32
    int n = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &n)) {
        std::vector<std::string> args;
        for (int i = 0; i < n; ++i) args.push_back(WideToUtf8(wide[i]));
        LocalFree(wide);
        // The wide list replaces argv when both have the same count; otherwise argv is returned as
        // it came.
        if (n == argc) return args;
    }
#endif
    return std::vector<std::string>(argv, argv + argc);
}

std::filesystem::path Utf8Path(const std::string& Text) {
#ifdef _WIN32
    // The char8_t string makes the path read the bytes as UTF-8; a plain char string would be read
    // in the system's code page.
    return std::filesystem::path(std::u8string(Text.begin(), Text.end()));
#else
    return std::filesystem::path(Text);
#endif
}

void UseBinaryStandardStreams() {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
}
