// Program entry: one application, one main window.
#include <QApplication>
#include <clocale>

#include "canvas/QtFonts.h"
#include "ui/MainForm.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Qt adopts the user's locale for everything; numbers must stay in the C
    // form for the run-time library, while the report date follows the user's
    // short date format.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "");
    QApplication::setApplicationName(QStringLiteral("Lamvera - EC5"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lamvera - EC5"));
    RegisterProgramFonts();

    TFrmMain window;
    window.show();
    return QApplication::exec();
}
