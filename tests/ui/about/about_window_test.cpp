// The about window: its texts, the look of the name label, and no label cut
// short by its place.
#include "about_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace {

QString codePoints(const QString& text) {
    QStringList points;
    for (char32_t c : text.toUcs4()) points << QString("U+%1").arg(uint(c), 4, 16, QChar('0')).toUpper();
    return points.join(' ');
}

const QStringList kLabels = {"Label1", "Label2", "Label3", "Label4", "Label6", "Label7"};

}  // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("Label6") << label("Label6") << QStringLiteral("عند وجود أي خطأ يرجى مراسلتي على");
        QTest::newRow("Label7") << label("Label7") << QStringLiteral(QISMATOR_CONTACT_EMAIL);
    }
    void texts() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(codePoints(actual), codePoints(expected));
    }

    void lookOfTheLabels() {
        TForm4 window;
        QCOMPARE(window.objectName(), QString("Form4"));
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
        QVERIFY(window.findChildren<QAbstractButton*>().isEmpty());

        auto* name = window.findChild<QLabel*>("Label1");
        const QFontMetrics fixedPitch(name->font());
        QCOMPARE(fixedPitch.horizontalAdvance('i'), fixedPitch.horizontalAdvance('M'));
        QCOMPARE(name->font().pixelSize(), 27);
        QVERIFY(name->autoFillBackground());
        QCOMPARE(name->palette().color(QPalette::Window), QColor(220, 220, 224));

        auto* address = window.findChild<QLabel*>("Label7");
        QCOMPARE(address->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }

    void noTextIsCutShort() {
        TForm4 window;
        window.show();
        for (const QString& name : kLabels) {
            auto* label = window.findChild<QLabel*>(name);
            QVERIFY2(label, qPrintable(name));
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
            QVERIFY2(window.rect().contains(label->geometry()), qPrintable(name));
        }
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
