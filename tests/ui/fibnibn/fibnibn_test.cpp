// The dialog that asks for the grandsons' generation.
#include "fibnibn.h"

#include <QPushButton>
#include <QRadioButton>

#include "application.h"
#include "window_test_support.h"

using window_test::ModalAnswerer;

// Each slot builds its own Tf1, so every test starts from the default choice.
class Tf1Test : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("f1") << QStringLiteral("f1") << QStringLiteral("تحديد");
        QTest::newRow("Label1") << QStringLiteral("Label1")
                                << QStringLiteral("حدد أحد الخيارين ..هل هو ابن الابن أم ابن ابن الابن ؟");
        QTest::newRow("ibnibn") << QStringLiteral("ibnibn") << QStringLiteral("ابن الابن");
        QTest::newRow("ibnibn2") << QStringLiteral("ibnibn2") << QStringLiteral("ابن ابن الابن");
        QTest::newRow("Button1") << QStringLiteral("Button1") << QStringLiteral("إغلاق");
    }

    void texts() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        Tf1 f1;
        // The row named f1 checks the dialog's own text rather than a child's.
        QWidget* control = name == "f1" ? &f1 : f1.findChild<QWidget*>(name);
        QVERIFY(control);
        QISMATOR_COMPARE_TEXT(window_test::shownText(control), expected);
    }

    void layout() {
        Tf1 f1;
        QCOMPARE(f1.size(), QSize(431, 140));
        // autoFillBackground lets this Window colour be painted.
        QCOMPARE(f1.palette().color(QPalette::Window), QColor(213, 212, 250));
        QVERIFY(f1.autoFillBackground());
        const Qt::WindowFlags flags = f1.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Captioned controls are matched with placedAsCaption, while the button must sit exactly
        // at its rect.
        QVERIFY(window_test::placedAsCaption(f1.Label1->geometry(), QRect(167, 8, 251, 17)));
        QVERIFY(window_test::placedAsCaption(f1.ibnibn->geometry(), QRect(344, 40, 71, 28)));
        QVERIFY(window_test::placedAsCaption(f1.ibnibn2->geometry(), QRect(327, 72, 88, 28)));
        QCOMPARE(f1.Button1->geometry(), QRect(24, 96, 87, 33));
        // Tab order runs from the two choices to the button.
        const QStringList tabs = {"ibnibn", "ibnibn2", "Button1"};
        QCOMPARE(window_test::tabOrder(&f1, tabs), tabs);
    }

    // Hidden at start with the son's sons chosen; shown modally, it returns
    // when closed by its button or its close box, and the choice stays.
    void showModalKeepsTheChoice() {
        Tf1 f1;
        QVERIFY(f1.isHidden());
        QVERIFY(f1.ibnibn->isChecked());
        QVERIFY(!f1.ibnibn2->isChecked());

        {
            // The answerer gets the dialog while showModal waits; picking ibnibn2 and clicking
            // Button1 closes it, which lets showModal return.
            ModalAnswerer answerer([&f1](QWidget* shown) {
                QCOMPARE(shown, &f1);
                f1.ibnibn2->click();
                f1.Button1->click();
            });
            f1.showModal();
            // Exactly one dialog, named f1, was shown.
            QCOMPARE(answerer.seen(), QStringList({"f1"}));
        }
        QVERIFY(f1.isHidden());
        QVERIFY(f1.ibnibn2->isChecked());
        QVERIFY(!f1.ibnibn->isChecked());

        {
            ModalAnswerer answerer;  // closes it as the close box does
            f1.showModal();
            QCOMPARE(answerer.seen(), QStringList({"f1"}));
        }
        // Closing without a click keeps the earlier choice of ibnibn2.
        QVERIFY(f1.isHidden());
        QVERIFY(f1.ibnibn2->isChecked());
    }
};

// The application and the toolkit start come before the test object runs its slots.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::startApplication(app);
    Tf1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "fibnibn_test.moc"
