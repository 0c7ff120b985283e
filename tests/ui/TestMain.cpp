// Test entry of the window tests: the application object exists before any test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

#include "ui/MainForm.h"

int main(int argc, char** argv) {
    // Headless unless a platform is chosen (CTest sets offscreen with a
    // screen of a known size; so does the listing of the tests at build time,
    // which runs without that setting). Wine hands no variable named QT_* to
    // a Windows program, so the choice also comes as LAMVERA_QPA_PLATFORM.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("LAMVERA_QPA_PLATFORM")
                                       ? qgetenv("LAMVERA_QPA_PLATFORM")
                                       : QByteArray("offscreen"));
    QApplication app(argc, argv);
    PrepareApplication();
    // The program's settings go to a folder of the test run, not the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
