// The yardstick for start-up: the least a Qt 6 program can do to put an
// Arabic window on the screen, one right-to-left label and nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setLayoutDirection(Qt::RightToLeft);
    QLabel label(QStringLiteral("قسماطر"));
    label.show();
    return app.exec();
}
