// The toolkit layer: the Arabic application start, and the order in which
// change handlers run when code sets check boxes and radio buttons, which
// the selection rules of the main window rely on.
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

#include "application.h"
#include "checked_state.h"
#include "controls.h"
#include "message_box.h"
#include "window_test_support.h"

namespace {

// The shape of the main window: three radio buttons made one group, a check
// box, and under the same parent a yes/no pair in a box of its own, "no"
// checked. Every change of a, b, c or the check box is logged with the
// checked state of those four at that moment.
struct Group {
    QWidget parent;
    QRadioButton* a = new QRadioButton(&parent);
    QRadioButton* b = new QRadioButton(&parent);
    QRadioButton* c = new QRadioButton(&parent);
    QCheckBox* box = new QCheckBox(&parent);
    QGroupBox* pair = new QGroupBox(&parent);
    QRadioButton* yes = new QRadioButton(pair);
    QRadioButton* no = new QRadioButton(pair);
    QStringList log;
    std::function<void(QAbstractButton*)> also;  // a further step of every handler

    Group() {
        a->setObjectName("a");
        b->setObjectName("b");
        c->setObjectName("c");
        box->setObjectName("box");
        toolkit::makeGroup(&parent, {a, b, c});
        a->setChecked(true);
        no->setChecked(true);
        for (QAbstractButton* control :
             {static_cast<QAbstractButton*>(a), static_cast<QAbstractButton*>(b),
              static_cast<QAbstractButton*>(c), static_cast<QAbstractButton*>(box)})
            QObject::connect(control, &QAbstractButton::toggled, [this, control] {
                log << control->objectName() + ":" + state();
                if (also) also(control);
            });
    }

    QString state() const {
        QString s;
        for (const QAbstractButton* control :
             {static_cast<QAbstractButton*>(a), static_cast<QAbstractButton*>(b),
              static_cast<QAbstractButton*>(c), static_cast<QAbstractButton*>(box)})
            s += control->isChecked() ? '1' : '0';
        return s;
    }
};

}  // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void startsInArabicRightToLeft() {
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QDialogButtonBox buttons(QDialogButtonBox::Ok);
        QISMATOR_COMPARE_TEXT(buttons.button(QDialogButtonBox::Ok)->text().remove('&'),
                              QStringLiteral("حسنًا"));
        QCOMPARE(QApplication::font().family(), QStringLiteral("Noto Sans Arabic UI"));
    }

    // The rules the selection rules rely on: the unchecked button's handler
    // runs first while the new one already reads as checked; setting a state
    // a control already has runs nothing; code may set a disabled control.
    void handlersRunInTheOrderTheRulesNeed() {
        Group g;
        toolkit::check(g.b);
        QCOMPARE(g.log, QStringList({"a:0100", "b:0100"}));

        g.log.clear();
        toolkit::check(g.b);
        toolkit::clear(g.box);
        QCOMPARE(g.log, QStringList());

        g.box->setEnabled(false);
        toolkit::check(g.box);
        QCOMPARE(g.log, QStringList({"box:0101"}));
    }

    // A handler that checks another control runs that control's handler at
    // once, before it goes on.
    void nestedHandlersRunAtOnce() {
        Group g;
        g.also = [&g](QAbstractButton* control) {
            if (control == g.box) g.log << "box done";
        };
        QObject::connect(g.c, &QAbstractButton::toggled, [&g] { toolkit::check(g.box); });
        toolkit::check(g.c);
        QCOMPARE(g.log, QStringList({"a:0010", "c:0010", "box:0011", "box done"}));
    }

    // Clearing the checked radio button really clears it, leaving the group
    // with none checked, and runs its handler at once; the group keeps its
    // rules afterwards.
    void clearingTheCheckedRadioButton() {
        Group g;
        g.parent.show();
        toolkit::clear(g.a);
        QCOMPARE(g.log, QStringList({"a:0000"}));
        QVERIFY(g.a->group()->exclusive());

        g.log.clear();
        toolkit::check(g.c);
        QCOMPARE(g.log, QStringList({"c:0010"}));

        g.log.clear();
        QTest::mouseClick(g.c, Qt::LeftButton);
        QTest::mouseClick(g.a, Qt::LeftButton);
        QCOMPARE(g.log, QStringList({"c:1000", "a:1000"}));
    }

    // A handler of the cleared button may check another one of its group.
    void clearedButtonsHandlerChecksAnother() {
        Group g;
        g.also = [&g](QAbstractButton* control) {
            if (control == g.a && !g.a->isChecked()) toolkit::check(g.b);
        };
        toolkit::clear(g.a);
        QCOMPARE(g.log, QStringList({"a:0000", "b:0100"}));
        QCOMPARE(g.state(), QStringLiteral("0100"));
    }

    // Clicking, double-clicking or pressing Space on the checked button of
    // the group keeps it checked and runs nothing; the yes/no pair beside it
    // is a group of its own, whichever of the two is checked.
    void theCheckedButtonStaysChecked() {
        Group g;
        g.parent.show();
        QTest::mouseClick(g.a, Qt::LeftButton);
        QTest::mouseDClick(g.a, Qt::LeftButton);
        QTest::keyClick(g.a, Qt::Key_Space);
        QCOMPARE(g.log, QStringList());
        QCOMPARE(g.state(), QStringLiteral("1000"));

        QTest::mouseClick(g.yes, Qt::LeftButton);
        QVERIFY(g.yes->isChecked() && !g.no->isChecked());
        QTest::mouseClick(g.b, Qt::LeftButton);
        QCOMPARE(g.log, QStringList({"a:0100", "b:0100"}));
        QVERIFY(g.yes->isChecked());
    }

    void spinEditHoldsOneToHundred() {
        QWidget parent;
        QSpinBox* spin = toolkit::createSpinEdit(&parent, "n", QStringLiteral("عدد البنات"));
        QCOMPARE(spin->objectName(), QStringLiteral("n"));
        QCOMPARE(spin->accessibleName(), QStringLiteral("عدد البنات"));
        QCOMPARE(spin->value(), 1);
        spin->setValue(250);
        QCOMPARE(spin->value(), 100);
        spin->setValue(0);
        QCOMPARE(spin->value(), 1);
    }

    // Under a locale that writes Arabic-Indic digits, a count still shows
    // Western ones, like the report; typed Arabic-Indic digits are taken.
    void spinEditWritesWesternDigits() {
        const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
        QCOMPARE(egypt.toString(3), QStringLiteral("٣"));
        QLocale::setDefault(egypt);
        QWidget parent;
        QSpinBox* spin = toolkit::createSpinEdit(&parent, "n", QStringLiteral("عدد البنات"));
        QLocale::setDefault(QLocale::c());
        spin->setValue(3);
        QCOMPARE(spin->text(), QStringLiteral("3"));

        parent.show();
        spin->setFocus();
        spin->selectAll();
        for (const QChar digit : QStringLiteral("١٢"))
            QTest::sendKeyEvent(QTest::Click, spin, Qt::Key_unknown, QString(digit), Qt::NoModifier);
        QCOMPARE(spin->value(), 12);
        QCOMPARE(spin->text(), QStringLiteral("12"));
    }

    // Both kinds of box carry the program's Arabic name and one button, OK.
    void messageBoxes() {
        for (auto show : {&toolkit::showMessage, &toolkit::showError}) {
            QString title;
            QList<QMessageBox::StandardButton> buttons;
            window_test::ModalAnswerer answerer([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                title = box->windowTitle();
                for (QAbstractButton* button : box->buttons()) buttons << box->standardButton(button);
            });
            show(nullptr, QStringLiteral("نص"));
            QISMATOR_COMPARE_TEXT(title, QStringLiteral("القسماطر"));
            QCOMPARE(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        }
    }

    // A question is answered yes only by "نعم"; Esc, Enter as it opens and
    // the close box all answer no.
    void yesNoQuestion_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("yes");
        QTest::newRow("click yes") << "yes" << true;
        QTest::newRow("click no") << "no" << false;
        QTest::newRow("Esc") << "Esc" << false;
        QTest::newRow("Enter") << "Enter" << false;
        QTest::newRow("close box") << "close" << false;
    }
    void yesNoQuestion() {
        QFETCH(QString, answer);
        QFETCH(bool, yes);
        QString title;
        QStringList captions;
        window_test::ModalAnswerer answerer([&](QWidget* modal) {
            title = modal->windowTitle();
            for (QAbstractButton* button : static_cast<QMessageBox*>(modal)->buttons())
                captions << button->text();
            if (answer == "Esc") QTest::keyClick(modal, Qt::Key_Escape);
            if (answer == "Enter") QTest::keyClick(modal, Qt::Key_Return);
            if (auto* button = modal->findChild<QPushButton*>(answer)) window_test::clickOn(button);
        });
        QCOMPARE(toolkit::askYesNo(nullptr, QStringLiteral("سؤال")), yes);
        QCOMPARE(answerer.seen(), QStringList{QStringLiteral("message: سؤال")});
        QISMATOR_COMPARE_TEXT(title, QStringLiteral("القسماطر"));
        captions.sort();
        QCOMPARE(captions, (QStringList{QStringLiteral("لا"), QStringLiteral("نعم")}));
    }

    void closeKindButtonClosesItsWindow() {
        QDialog window;
        QPushButton* close =
            toolkit::createBitButton(&window, "BitBtn2", toolkit::ButtonKind::close, QStringLiteral("إغلاق"));
        window.show();
        close->click();
        QVERIFY(window.isHidden());
        QVERIFY(!close->icon().isNull());
    }

    // A caption's access key: withAccessKey marks the letter asked for (and
    // doubles an "&" of the caption); Alt with it presses the button.
    void accessKeyOfACaption() {
        QCOMPARE(toolkit::withAccessKey(QStringLiteral("حفظ في ملف"), u'م'), QStringLiteral("حفظ في &ملف"));
        QCOMPARE(toolkit::withAccessKey(QStringLiteral("أ & ب"), u'ب'), QStringLiteral("أ && &ب"));
        QCOMPARE(toolkit::withAccessKey(QStringLiteral("طباعة"), u'ز'), QStringLiteral("طباعة"));

        QDialog window;
        QPushButton* report =
            toolkit::createBitButton(&window, "report", toolkit::ButtonKind::ok,
                                     toolkit::withAccessKey(QStringLiteral("التقرير"), u'ت'));
        QSignalSpy clicks(report, &QPushButton::clicked);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window_test::pressAltWith(&window, u'ت');
        QTRY_COMPARE(clicks.count(), 1);
    }

    // Its underline keeps the Arabic word whole: the caption is drawn as
    // without the key, and only a short line under the letter is added
    // (Qt alone would shape the letter apart, cutting the word in two).
    void accessKeyKeepsTheWordWhole() {
        const auto draw = [](const QString& caption, int flags) {
            QImage image(160, 40, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setLayoutDirection(Qt::RightToLeft);
            QApplication::style()->drawItemText(&painter, image.rect(), Qt::AlignCenter | flags,
                                                QApplication::palette(), true, caption, QPalette::ButtonText);
            return image;
        };
        const QImage marked = draw(QStringLiteral("ال&تقرير"), Qt::TextShowMnemonic);
        const QImage plain = draw(QStringLiteral("التقرير"), 0);
        QRect changed;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (marked.pixel(x, y) != plain.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        const QFontMetrics metrics(QApplication::font());
        QVERIFY(!changed.isEmpty());
        QVERIFY2(changed.height() <= metrics.lineWidth() + 1, "only the underline is added");
        QVERIFY2(changed.width() < metrics.horizontalAdvance(QStringLiteral("التقرير")) / 2,
                 "under one letter");
    }

    void placement() {
        QWidget parent;
        parent.resize(300, 100);
        auto* wide = new QCheckBox(QStringLiteral("نص طويل لا يسعه المكان المعطى"), &parent);
        toolkit::placeCaption(wide, 200, 10, 20, 28);
        QCOMPARE(wide->geometry().right(), 219);
        QCOMPARE(wide->width(), wide->sizeHint().width());

        auto* anchored = new QRadioButton(QStringLiteral("نعم"), &parent);
        toolkit::placeByRightEdge(anchored, 280, 40);
        QCOMPARE(anchored->x() + anchored->width(), 280);
        toolkit::anchorTopRight(anchored);
        parent.show();
        parent.resize(400, 100);
        QCOMPARE(anchored->x() + anchored->width(), 380);
        QCOMPARE(anchored->y(), 40);
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::startApplication(app);
    ToolkitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "toolkit_test.moc"
