// The notes window: its captions, and a text that the user can read but not
// change, the same at every showing.
#include "notes_window.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace {

QString codePoints(const QString& text) {
    QStringList points;
    for (char32_t c : text.toUcs4()) points << QString("U+%1").arg(uint(c), 4, 16, QChar('0')).toUpper();
    return points.join(' ');
}

}  // namespace

class NotesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void captions() {
        TForm1 window;
        QCOMPARE(window.objectName(), QString("Form1"));
        QCOMPARE(codePoints(window.windowTitle()), codePoints(QStringLiteral("ينبغي أن تعلم")));
        QCOMPARE(codePoints(window.findChild<QAbstractButton*>("BitBtn1")->text()),
                 codePoints(QStringLiteral("إغلاق")));
    }

    void textIsReadOnlyAndTheSameAtEveryShowing() {
        QPointer<TForm1> window = new TForm1;
        auto* memo = window->findChild<QPlainTextEdit*>("Memo1");
        QVERIFY(memo);
        QCOMPARE(memo->layoutDirection(), Qt::RightToLeft);
        const QString text = memo->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("بسم الله الرحمن الرحيم\n")));

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        memo->setFocus();
        QTest::keyClicks(memo, "abc");
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);

        // The close button only hides the window, which keeps its text.
        QTest::mouseClick(window->findChild<QAbstractButton*>("BitBtn1"), Qt::LeftButton);
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        window->show();
        QVERIFY(window->close());
        QVERIFY(window);
        QCOMPARE(memo->toPlainText(), text);
        delete window;
    }
};

QTEST_MAIN(NotesWindowTest)
#include "notes_window_test.moc"
