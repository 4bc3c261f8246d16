// The yardsticks for start-up: the least a Qt 6 program can do to put an
// Arabic window on the screen, one right-to-left label and nothing else.
//
//   bare_window              the label alone, in a window of its own size
//   bare_window WIDTHxHEIGHT the label in a window of that size, so that the
//                            program is compared with a window as large as
//                            its own, whose first paint covers as many pixels
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setLayoutDirection(Qt::RightToLeft);
    QLabel label(QStringLiteral("قسماطر"));
    if (argc > 1) {
        const auto size =
            QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(QString::fromLatin1(argv[1]));
        if (!size.hasMatch()) {
            qCritical("usage: bare_window [WIDTHxHEIGHT]");
            return 2;
        }
        label.resize(size.captured(1).toInt(), size.captured(2).toInt());
    }
    label.show();
    return app.exec();
}
