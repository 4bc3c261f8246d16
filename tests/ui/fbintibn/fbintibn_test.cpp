// The dialog that asks for the granddaughters' generations and counts.
#include "fbintibn.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

#include "application.h"
#include "window_test_support.h"

// Each slot builds its own Tf3, so no choice carries over between tests.
class Tf3Test : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("f3") << QStringLiteral("f3") << QStringLiteral("تحديد");
        QTest::newRow("Label1") << QStringLiteral("Label1")
                                << QStringLiteral(
                                       "حدد أحد الخيارين أو كليهما ..هل هي بنت الابن أم بنت ابن الابن ؟");
        QTest::newRow("bintibn1") << QStringLiteral("bintibn1") << QStringLiteral("بنت الابن");
        QTest::newRow("bintibn2") << QStringLiteral("bintibn2") << QStringLiteral("بنت ابن الابن");
        QTest::newRow("Button1") << QStringLiteral("Button1") << QStringLiteral("إغلاق");
    }

    void texts() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        Tf3 f3;
        // The row named f3 checks the dialog's own text rather than a child's.
        QWidget* control = name == "f3" ? &f3 : f3.findChild<QWidget*>(name);
        QVERIFY(control);
        QISMATOR_COMPARE_TEXT(window_test::shownText(control), expected);
    }

    void layout() {
        Tf3 f3;
        QCOMPARE(f3.size(), QSize(428, 137));
        // autoFillBackground is needed for this Window colour to be painted.
        QCOMPARE(f3.palette().color(QPalette::Window), QColor(220, 220, 247));
        QVERIFY(f3.autoFillBackground());
        const Qt::WindowFlags flags = f3.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Only the close button may show; minimize and maximize must not.
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Captioned controls are checked with placedAsCaption, while the spin boxes and the button
        // must sit exactly at their rects.
        QVERIFY(window_test::placedAsCaption(f3.Label1->geometry(), QRect(96, 8, 315, 17)));
        QVERIFY(window_test::placedAsCaption(f3.bintibn1->geometry(), QRect(337, 32, 79, 28)));
        QVERIFY(window_test::placedAsCaption(f3.bintibn2->geometry(), QRect(320, 64, 96, 28)));
        QCOMPARE(f3.nbintibn1->geometry(), QRect(232, 32, 41, 22));
        QCOMPARE(f3.nbintibn2->geometry(), QRect(232, 64, 41, 22));
        QCOMPARE(f3.Button1->geometry(), QRect(24, 96, 87, 33));
        // The tab order that tabOrder finds must be this list, in this order.
        const QStringList tabs = {"Button1", "bintibn1", "bintibn2", "nbintibn2", "nbintibn1"};
        QCOMPARE(window_test::tabOrder(&f3, tabs), tabs);
        // Focus starts on the close button.
        QCOMPARE(f3.focusWidget(), f3.Button1);
    }

    // A count is hidden at 1 until its box is first touched, then stays shown
    // with its value, also when the box is cleared again.
    void countsShowAndStay() {
        Tf3 f3;
        // Shown so that isVisible can report a count once it appears.
        f3.show();
        for (QSpinBox* count : {f3.nbintibn1, f3.nbintibn2}) {
            QVERIFY(count->isHidden());
            QCOMPARE(count->value(), 1);
            QCOMPARE(count->minimum(), 1);
            QCOMPARE(count->maximum(), 100);
        }
        // Checking the first box shows only its own count.
        f3.bintibn1->click();
        QVERIFY(f3.nbintibn1->isVisible());
        QVERIFY(f3.nbintibn2->isHidden());
        f3.nbintibn1->setValue(3);
        // Clearing the box again leaves the count shown and keeps its value of 3.
        f3.bintibn1->click();
        QVERIFY(!f3.bintibn1->isChecked());
        QVERIFY(f3.nbintibn1->isVisible());
        QCOMPARE(f3.nbintibn1->value(), 3);

        f3.bintibn2->click();
        QVERIFY(f3.nbintibn2->isVisible());
    }

    // Shown beside the main window, it returns at once; closing it by its
    // button or its close box hides it and keeps every choice.
    void modelessAndKeptWhenClosed() {
        Tf3 f3;
        f3.showModeless();
        QVERIFY(f3.isVisible());
        // Opening it this way leaves no modal widget active.
        QVERIFY(!QApplication::activeModalWidget());
        f3.bintibn2->click();
        f3.nbintibn2->setValue(5);

        // Both ways of closing only hide the dialog, so showing it again finds bintibn2 still
        // checked and its count still 5.
        f3.Button1->click();
        QVERIFY(f3.isHidden());
        f3.showModeless();
        f3.close();
        QVERIFY(f3.isHidden());

        f3.showModeless();
        QVERIFY(f3.bintibn2->isChecked());
        QVERIFY(!f3.bintibn1->isChecked());
        QVERIFY(f3.nbintibn2->isVisible());
        QCOMPARE(f3.nbintibn2->value(), 5);
    }
};

// The application and the toolkit start come first, since the widgets the slots build need a
// running application object.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::startApplication(app);
    Tf3Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "fbintibn_test.moc"
