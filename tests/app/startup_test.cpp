// The program's start-up: only the main window shows; each other window is
// built, hidden, when the main window first needs it, and kept in its
// variable from then on.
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

class StartupTest : public QObject {
    Q_OBJECT

    window_test::IsolatedSettings settings_;

private slots:
    void onlyTheMainWindowShowsAtStart() {
        createWindows();
        Fm->show();
        QVERIFY(QTest::qWaitForWindowExposed(Fm));
        QWidgetList shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) shown << window;
        QCOMPARE(shown, QWidgetList{Fm});
        QVERIFY(!f1 && !f3 && !Fraport && !Form1 && !Form4);

        // The report reads the two dialogs and shows the report window; the
        // notes and about windows wait for their own commands.
        window_test::ModalAnswerer answerer;
        window_test::clickOn(Fm->BitBtn1);
        window_test::clickOn(Fm->Button1);
        QCOMPARE(answerer.seen(), QStringList({"Fraport", "Form1"}));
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
