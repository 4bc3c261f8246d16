// The program's start-up: only the main window shows. What the first report
// needs (the generation dialogs and the report window) is built, hidden,
// once the main window has painted; the notes and the about window when the
// main window first needs them. Each is kept in its variable from then on.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "about_window.h"
#include "application.h"
#include "fbintibn.h"
#include "fibnibn.h"
#include "home.h"
#include "notes_window.h"
#include "report_window.h"
#include "window_test_support.h"
#include "windows.h"

// Notes whether any window but the main one existed when the main window
// first painted.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget* window) { window->installEventFilter(this); }

    bool painted = false;
    bool nothingElseBuilt = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            nothingElseBuilt = !f1 && !f3 && !Fraport && !Form1 && !Form4;
        }
        return false;
    }
};

class StartupTest : public QObject {
    Q_OBJECT

    window_test::IsolatedSettings settings_;

private slots:
    void onlyTheMainWindowShowsAtStart() {
        createWindows();
        FirstPaintWatch firstPaint(Fm);
        showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Fm));
        // Nothing else is built before the main window has painted; then,
        // once the program is idle, the report's windows are.
        QVERIFY(firstPaint.painted);
        QVERIFY(firstPaint.nothingElseBuilt);
        QTRY_VERIFY(f1 && f3 && Fraport);
        const TFraport* builtWhenIdle = Fraport;
        QWidgetList shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) shown << window;
        QCOMPARE(shown, QWidgetList{Fm});
        QVERIFY(!Form1 && !Form4);

        // The report reads the two dialogs and shows the report window built
        // beforehand; the notes and about windows wait for their own commands.
        window_test::ModalAnswerer answerer;
        window_test::clickOn(Fm->BitBtn1);
        window_test::clickOn(Fm->Button1);
        QCOMPARE(answerer.seen(), QStringList({"Fraport", "Form1"}));
        QCOMPARE(Fraport, builtWhenIdle);
        QVERIFY(f1 && f3 && Fraport && Form1 && !Form4);
        for (QWidget* window : {static_cast<QWidget*>(f1), static_cast<QWidget*>(f3),
                                static_cast<QWidget*>(Fraport), static_cast<QWidget*>(Form1)})
            QVERIFY2(window->isHidden(), qPrintable(window->objectName()));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::startApplication(app);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "startup_test.moc"
