// The program: an Arabic, right-to-left desktop application whose main
// window lives as long as the program does. Its one argument, when given,
// is a case file to open (qismator FILE), as the desktop passes it.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>

#include "application.h"
#include "home.h"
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
    // Opened once the window is up, so that a refusal shows over it.
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) QTimer::singleShot(0, Fm, [path = args.at(1)] { Fm->openCase(path); });
    return app.exec();
}
