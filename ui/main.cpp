// Program entry: one application, one main window; a case file named on the
// command line is opened at start.
#include <QApplication>

#include "ui/MainForm.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrepareApplication();

    TFrmMain window;
    window.show();
    window.OpenStartFile(QApplication::arguments());
    return QApplication::exec();
}
