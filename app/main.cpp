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
    // The program's icon, drawn for each size the desktop may ask for.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/qismator-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    createWindows();
    Fm->show();
    return app.exec();
}
