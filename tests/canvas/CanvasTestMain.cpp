// Entry of the canvas tests: Qt's text and painting need a QGuiApplication.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "canvas/QtFonts.h"

int main(int argc, char** argv) {
    // The offscreen platform also when the test list is read during the build.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegisterProgramFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
