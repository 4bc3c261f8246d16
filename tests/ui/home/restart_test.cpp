// The fresh start: it runs the program's own command from the program's
// folder and ends this instance; when there is none, the error box tells it
// and this instance goes on with its selection.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <cerrno>

#include "application.h"
#include "home_windows.h"
#include "window_test_support.h"

using window_test::ModalAnswerer;

namespace {

// The windows of the test case running.
std::unique_ptr<HomeWindows> home;

}  // namespace

class RestartTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home = std::make_unique<HomeWindows>();
        home->Fm->show();
        standIn_.setFileName(QCoreApplication::applicationDirPath() + "/qismator");
        marker_ = QDir::temp().filePath(
            QStringLiteral("qismator-restart-%1").arg(QCoreApplication::applicationPid()));
        QFile::remove(marker_);
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");  // only the program's own folder can answer
    }

    void cleanup() {
        qputenv("PATH", savedPath_);
        standIn_.remove();
        QFile::remove(marker_);
        home.reset();
    }

    // Runs first: the other case ends the event loop for real.
    void withoutTheCommandTheErrorBoxShowsAndTheInstanceStays() {
        home->Fm->zawj->click();
        ModalAnswerer answerer;
        QObject guard;
        QTimer::singleShot(0, &guard, [] { home->Fm->restart->click(); });
        QTimer::singleShot(500, &guard, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 7);  // nothing asked the program to end
        // The system's reason as Qt gives it, which Qt's Arabic texts translate.
        QCOMPARE(answerer.seen(),
                 QStringList{QStringLiteral("message: تعذر تشغيل البرنامج \u2066qismator\u2069: ") +
                             qt_error_string(ENOENT)});
        QVERIFY(home->Fm->isVisible());
        QVERIFY(home->Fm->zawj->isChecked());
    }

    void startsTheOwnCommandAndEnds() {
        QVERIFY(standIn_.open(QIODevice::WriteOnly));
        standIn_.write(QStringLiteral("#!/bin/sh\n: > '%1'\n").arg(marker_).toUtf8());
        standIn_.close();
        standIn_.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QObject guard;
        QTimer::singleShot(0, &guard, [] { home->Fm->restart->click(); });
        QTimer::singleShot(5000, &guard, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QTRY_VERIFY(QFile::exists(marker_));
    }

private:
    QFile standIn_;
    QString marker_;
    QByteArray savedPath_;
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::startApplication(app);
    RestartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "restart_test.moc"
