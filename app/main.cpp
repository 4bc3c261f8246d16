// The program: an Arabic, right-to-left desktop application whose main
// window lives as long as the program does. It takes no arguments.
#include <QApplication>
#include <QIcon>

#include "application.h"
#include "home.h"
#include "windows.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::startApplication(app);
    QApplication::setDesktopFileName(QStringLiteral("org.qismator.Qismator"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/qismator.svg")));
    createWindows();
    Fm->show();
    return app.exec();
}
