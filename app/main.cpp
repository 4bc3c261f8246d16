// The program: an Arabic, right-to-left desktop application whose main
// window lives as long as the program does. It takes no arguments.
#include <QApplication>
#include <QDir>
#include <QIcon>

#include "application.h"
#include "windows.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::startApplication(app);
    QApplication::setDesktopFileName(QStringLiteral("org.qismator.Qismator"));
    // The program's icon at the sizes its windows are drawn with; the
    // desktop finds the larger ones through the desktop entry's icon name.
    QIcon icon;
    for (const QString& picture : QDir(QStringLiteral(":/icons")).entryList())
        icon.addFile(QStringLiteral(":/icons/") + picture);
    QApplication::setWindowIcon(icon);
    createWindows();
    showMainWindow();
    return app.exec();
}
