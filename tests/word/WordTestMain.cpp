// Test entry: a QGuiApplication first (metafile text measurement, desktop).
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <string>

#ifndef _WIN32
int ExportChild(const std::string& Mode, const std::string& File, const std::string& Element);
#endif

int main(int argc, char** argv) {
    // Listing the tests at build time runs without CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#ifndef _WIN32
    // The child process of the write-failure tests (SaveFileTest.cpp, Unix only).
    if (argc == 5 && std::string(argv[1]) == "--export-child") return ExportChild(argv[2], argv[3], argv[4]);
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
