// The notes window: its captions and frame, the positions it tells the user
// the calculation follows, and a text that the user can read but not
// change, the same at every showing.
#include "notes_window.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include "window_test_support.h"

class NotesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void captions() {
        TForm1 window;
        QCOMPARE(window.objectName(), QString("Form1"));
        QISMATOR_COMPARE_TEXT(window.windowTitle(), QStringLiteral("ينبغي أن تعلم"));
        QISMATOR_COMPARE_TEXT(window.findChild<QAbstractButton*>("BitBtn1")->text(), QStringLiteral("إغلاق"));
    }

    void sizeAndFrame() {
        TForm1 window;
        // The memo spans the full 945-pixel width, and the button sits in the 63 pixels below it,
        // from 632 down to 695.
        QVERIFY(window_test::hasFixedDialogFrame(&window, QSize(945, 695)));
        QCOMPARE(window.findChild<QPlainTextEdit*>("Memo1")->geometry(), QRect(0, 0, 945, 632));
        QCOMPARE(window.findChild<QAbstractButton*>("BitBtn1")->geometry(), QRect(16, 648, 112, 36));
    }

    // The eight positions the calculation follows, each a heading line and
    // the position taken, in order after the introduction; then the five
    // remarks, and a closing prayer followed by blank lines.
    void thePositionsTheCalculationFollows() {
        TForm1 window;
        // Splitting on '\n' keeps empty strings, so trailing blank lines become empty entries that
        // the last check can count.
        const QStringList lines = window.findChild<QPlainTextEdit*>("Memo1")->toPlainText().split('\n');
        // clang-format off
        const QStringList positions = {
            "1- الجد مع الإخوة:",
            "يحجب الجد الإخوة كما يحجبهم الأب، فلا يرثون معه شيئا.",
            "2- الإخوة لأم مع الإخوة الأشقاء، وهي المسألة المعروفة بالمُشَرَّكة:",
            "لا يشارك الإخوة الأشقاء الإخوة لأم في ثلثهم إذا استغرقت الفروض التركة فلم يبق لهم شيء.",
            "3- الأم مع الأب وأحد الزوجين:",
            "للأم ثلث ما بقي بعد فرض الزوج أو الزوجة.",
            "4- حجب الأم من الثلث إلى السدس بالإخوة:",
            "ترث الأم السدس إذا كان للميت اثنان فأكثر من الإخوة أو الأخوات، ولو كانوا محجوبين لا يرثون. ومن أهل "
            "العلم من اشترط أن يكونوا أكثر من اثنين، وذهب بعضهم إلى اشتراط أن يكونوا وارثين.",
            "5- الأخوات مع الفرع الوارث المؤنث:",
            "الأخوات الشقيقات أو لأب عصبة مع البنات أو بنات الابن إذا لم يوجد عاصب ذكر، فيأخذن ما بقي بعد الفروض.",
            "6- الرد:",
            "يرد ما بقي من التركة على أصحاب الفروض غير الزوجين، فإن لم يوجد صاحب فرض صرفت التركة إلى ذوي الأرحام، "
            "ولا يرد على أحد الزوجين شيء.",
            "7- ميراث الجدات:",
            "ترث الجدة إذا لم يكن بينها وبين الميت جد فاسد، وهو الجد الذي يدلي إلى الميت بأنثى، فترث أم الأب مع "
            "أم الأم، وتقتسمان السدس بينهما نصفين.",
            "8- ميراث ذوي الأرحام:",
            "إذا لم يترك الميت عصبة ولا أصحاب فروض صرفت التركة إلى ذوي الأرحام، وينزل كل واحد منهم منزلة من أدلى "
            "به، فتأخذ العمة نصيب الأب، وتأخذ الخالة نصيب الأم، وهكذا.",
        };
        // clang-format on
        QISMATOR_COMPARE_TEXT(lines.value(0), QStringLiteral("بسم الله الرحمن الرحيم"));
        // The block is found by its first heading rather than at a fixed index, so only its order
        // is checked, not how long the introduction is.
        const qsizetype first = lines.indexOf(positions.first());
        // indexOf gives -1 when the heading is missing, which fails here too; above 1 leaves the
        // opening line and at least one introduction line before it.
        QVERIFY(first > 1);
        // value() returns an empty string past the end, so a text cut short fails the comparison
        // instead of reading out of range.
        for (qsizetype i = 0; i < positions.size(); ++i)
            QISMATOR_COMPARE_TEXT(lines.value(first + i), positions[i]);

        const qsizetype remarks = lines.indexOf(QStringLiteral("ملاحظات:"));
        // With the 16 position lines starting at, say, 5, the last is at 20, and the remarks
        // heading must be past 21, so at least one line lies between them.
        QVERIFY(remarks > first + positions.size());
        // Each remark only has to begin with its number and "- "; its wording is not checked.
        for (int n = 1; n <= 5; ++n)
            QVERIFY2(lines.value(remarks + n).startsWith(QStringLiteral("%1- ").arg(n)),
                     qPrintable(lines[remarks + n]));
        QVERIFY(lines.value(remarks + 6).startsWith(QStringLiteral("نسأل الله")));
        // Exactly three empty entries after the prayer means the text ends with that line and
        // three newline characters.
        QCOMPARE(lines.mid(remarks + 7), QStringList({"", "", ""}));
    }

    void textIsReadOnlyAndTheSameAtEveryShowing() {
        // The QPointer turns null if the widget is destroyed, which lets the checks below tell
        // hiding or closing apart from deletion.
        QPointer<TForm1> window = new TForm1;
        auto* memo = window->findChild<QPlainTextEdit*>("Memo1");
        QVERIFY(memo);
        QCOMPARE(memo->layoutDirection(), Qt::RightToLeft);
        const QString text = memo->toPlainText();

        // The window must be shown and exposed before key events reach the memo.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        memo->setFocus();
        // Typing, both deletions and a paste are all tried; the final comparison shows that none
        // of them changed the text.
        QTest::keyClicks(memo, "abc");
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);

        // The close button only hides the window, which keeps its text.
        QTest::mouseClick(window->findChild<QAbstractButton*>("BitBtn1"), Qt::LeftButton);
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        window->show();
        // close() returns true once the window accepts closing, and the next check shows it still
        // exists afterwards.
        QVERIFY(window->close());
        QVERIFY(window);
        // The memo pointer is still valid here, since its window was never destroyed.
        QCOMPARE(memo->toPlainText(), text);
        // Created with new and without a parent, the window is deleted by hand.
        delete window;
    }
};

QTEST_MAIN(NotesWindowTest)
#include "notes_window_test.moc"
