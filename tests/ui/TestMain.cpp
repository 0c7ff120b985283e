// Test entry of the window tests: the application object exists before any test.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "canvas/QtFonts.h"

int main(int argc, char** argv) {
    // Headless unless a platform is chosen (CTest sets offscreen; so does the
    // listing of the tests at build time, which runs without that setting).
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lamvera - EC5"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lamvera - EC5"));
    RegisterProgramFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
