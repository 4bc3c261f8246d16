// The about window: its texts, frame and size, the look of the name label,
// and no label cut short by its place.
#include "about_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include "window_test_support.h"

// Each slot builds its own TForm4, so nothing passes from one test to the next.
class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The rows are read from a window built here, so texts itself only compares the pairs.
    void texts_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        TForm4 window;
        auto label = [&](const char* name) { return window.findChild<QLabel*>(name)->text(); };
        QTest::newRow("caption") << window.windowTitle() << QStringLiteral("حول البرنامج");
        QTest::newRow("Label1") << label("Label1") << QStringLiteral("QISMATOR 2.0");
        QTest::newRow("Label2") << label("Label2")
                                << QStringLiteral(
                                       "برنامج قسمة المواريث على مذهب جمهور العلماء ووفق ما اختاره الشيخان ");
        QTest::newRow("Label3") << label("Label3")
                                << QStringLiteral("المعاصران في كتابيهما في علم الفرائض والمواريث");
        QTest::newRow("Label4") << label("Label4") << QStringLiteral("وهما متفقان فيما اختاراه من المسائل");
        QTest::newRow("Label6") << label("Label6") << QStringLiteral("عند وجود أي خطأ يرجى مراسلتي على");
        QTest::newRow("Label7") << label("Label7") << QStringLiteral("qismator@example.org");
    }
    void texts() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QISMATOR_COMPARE_TEXT(actual, expected);
    }

    void sizeAndFrame() {
        TForm4 window;
        QVERIFY(window_test::hasFixedDialogFrame(&window, QSize(523, 317)));
        QVERIFY(window.findChildren<QAbstractButton*>().isEmpty());  // the close box closes it
    }

    void lookOfTheLabels() {
        TForm4 window;
        QCOMPARE(window.objectName(), QString("Form4"));
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);

        auto* name = window.findChild<QLabel*>("Label1");
        // The font counts as fixed pitch when a narrow i and a wide M advance alike.
        const QFontMetrics fixedPitch(name->font());
        QCOMPARE(fixedPitch.horizontalAdvance('i'), fixedPitch.horizontalAdvance('M'));
        QCOMPARE(name->font().pixelSize(), 27);
        // The background must be filled for the label's Window colour to show.
        QVERIFY(name->autoFillBackground());
        QCOMPARE(name->palette().color(QPalette::Window), QColor(220, 220, 224));

        auto* address = window.findChild<QLabel*>("Label7");
        QCOMPARE(address->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }

    // Each label stands on its own line of the window, centred there, and grows
    // equally to both sides where its text needs more room.
    void noTextIsCutShort() {
        TForm4 window;
        // Shown so the labels have their laid-out geometry and size hints.
        window.show();
        // Each rect is the label's line, and its centre must match within a pixel: Label1's {184,
        // 24, 170, 33} has its centre at (268, 40), as QRect takes (184 + 353) / 2 and (24 + 56) /
        // 2.
        const QList<std::pair<QString, QRect>> lines = {
            {"Label1", {184, 24, 170, 33}},  {"Label2", {104, 64, 336, 17}},
            {"Label3", {136, 96, 279, 17}},  {"Label4", {144, 128, 248, 17}},
            {"Label6", {185, 192, 174, 17}}, {"Label7", {186, 232, 173, 17}}};
        for (const auto& [name, line] : lines) {
            auto* label = window.findChild<QLabel*>(name);
            QVERIFY2(label, qPrintable(name));
            // A width below the size hint would cut the text short.
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
            // The label may not reach past the window's edges.
            QVERIFY2(window.rect().contains(label->geometry()), qPrintable(name));
            QVERIFY2(qAbs(label->geometry().center().x() - line.center().x()) <= 1, qPrintable(name));
            QVERIFY2(qAbs(label->geometry().center().y() - line.center().y()) <= 1, qPrintable(name));
        }
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
