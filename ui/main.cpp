// Program entry: one application, one main window.
#include <QApplication>

#include "ui/MainForm.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrepareApplication();

    TFrmMain window;
    window.show();
    return QApplication::exec();
}
