/*
 * Runs the Qt event loop between creating and destroying the windows, while QApplication is alive.
 */
#include <QApplication>

#include "app/MainFrm.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::InitApplication();
    app::CreateWindows();
    Form5->show();
    const int code = QApplication::exec();
    app::DestroyWindows();
    return code;
}
