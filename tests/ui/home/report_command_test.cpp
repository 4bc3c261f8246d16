// The report command run from the main window: the selection as ticked, the
// amounts as typed, the question about a bequest above a third, and what the
// report window shows.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <functional>

#include "amounts.h"
#include "application.h"
#include "home_windows.h"
#include "window_test_support.h"

using window_test::clickOn;
using window_test::ModalAnswerer;

namespace {

// The windows of the test case running.
std::unique_ptr<HomeWindows> home;

using Table = QList<QStringList>;

// Presses the report button and returns what the report window shows while
// it is open (the table, whether its money column shows, the lines under
// it and what is paid after a blank line, the solution), and the messages
// shown before it, in order. A yes/no question is answered by a click on
// the button of that name ("yes" or "no"), or with Esc.
struct Press {
    bool shown = false;  // the report window opened
    Table table;
    bool moneyColumn = false;
    QStringList amounts;
    QStringList payments;
    QStringList solution;
    QStringList messages;
};

Press whatTheReportShows(const std::function<void()>& ask, const QString& answer = "no") {
    Press press;
    ModalAnswerer answerer([&press, &answer](QWidget* modal) {
        if (modal->objectName() == "questionBox") {
            if (answer == "Esc")
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                clickOn(modal->findChild<QPushButton*>(answer));
            return;
        }
        auto* grid = modal->findChild<QTableWidget*>("gr");
        if (!grid) return;
        press.shown = true;
        press.moneyColumn = !grid->isColumnHidden(3);
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < grid->columnCount(); ++c) row << grid->item(r, c)->text();
            press.table << row;
        }
        const QString amounts = modal->findChild<QLabel*>("amounts")->text();
        if (!amounts.isEmpty()) press.amounts = amounts.split('\n');
        if (const qsizetype blank = press.amounts.indexOf(QString()); blank >= 0) {
            press.payments = press.amounts.mid(blank + 1);
            press.amounts.resize(blank);
        }
        const QString solution = modal->findChild<QTextEdit*>("solution")->toPlainText();
        if (!solution.isEmpty()) press.solution = solution.split('\n');
    });
    ask();
    for (const QString& seen : answerer.seen())
        if (seen.startsWith("message: ")) press.messages << seen.mid(9);
    return press;
}

Press pressReport(const QString& answer = "no") {
    return whatTheReportShows([] { clickOn(home->Fm->BitBtn1); }, answer);
}

// Replaces the field's text as a user does: a click into it, Ctrl+A, then
// the new text typed a character at a time (or Backspace for none).
void typeInto(QLineEdit* field, const QString& text) {
    clickOn(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QCOMPARE(field->text(), text);
}

// Answers "نعم" to both questions and types the three amounts.
void typeAmounts(const QString& estate, const QString& bequest = "0", const QString& debts = "0") {
    clickOn(home->Fm->rd1);
    typeInto(home->Fm->Edit1, estate);
    typeInto(home->Fm->Edit3, debts);
    clickOn(home->Fm->rd3);
    typeInto(home->Fm->Edit2, bequest);
}

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

const QString kUnreadable = text(qismator::kAmountUnreadable);
const QString kBequestTooLarge = text(qismator::kBequestExceedsEstate);
const QString kNegative = text(qismator::kAmountNegative);
const QString kConsentQuestion = text(qismator::kBequestConsentQuestion);
const QString kGranddaughtersGeneration = QStringLiteral(
    "لم تحدد درجة بنت الابن: حدد هل هي بنت الابن أم بنت ابن الابن أم كلتاهما، ثم اطلب التقرير");

}  // namespace

class ReportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home = std::make_unique<HomeWindows>();
        home->Fm->show();
        QVERIFY(QTest::qWaitForWindowActive(home->Fm.get()));
    }

    void cleanup() { home.reset(); }

    void husbandAndTwoFullSisters() {
        clickOn(home->Fm->zawj);
        clickOn(home->Fm->okht1);
        home->Fm->nokht1->setValue(2);
        typeAmounts("1000");
        const Press press = pressReport();
        QVERIFY(press.messages.isEmpty());
        QCOMPARE(press.table, (Table{{"الأخت الشقيقة", "2", "7\\2", "286"}, {"الزوج", "1", "7\\3", "429"}}));
        QCOMPARE(press.amounts,
                 (QStringList{"التركة: 1000", "الديون ونفقات التجهيز: 0", "الوصية: 0", "الوصية المنفذة: 0",
                              "الباقي للورثة: 1000", "مجموع ما يأخذه الورثة: 1001", "فرق التقريب: 1"}));
        QCOMPARE(press.payments, (QStringList{text(qismator::kPaymentsHeading), "الزوج: 428",
                                              text(qismator::kPaymentsOthersAsShown),
                                              text(qismator::kPaymentsTotalLabel) + ": 1000"}));
        QCOMPARE(press.solution.value(0), "الحل");
        QVERIFY(press.solution.contains("عالت المسألة من 6 إلى 7، لأن مجموع السهام أكثر من أصلها"));
        QCOMPARE(press.solution.last(), "الزوج: 3 من 7، ونصيبه من التركة 429");
    }

    // A currency of halalas chosen with the keyboard, and 1,000.50 typed as
    // people write it in Arabic: the money column in halalas, and what is
    // paid so that the payments make up the 1,000.50 exactly. A third
    // decimal is refused, naming the two the currency has.
    void amountsInACurrencyWithDecimals() {
        clickOn(home->Fm->zawj);
        clickOn(home->Fm->okht1);
        home->Fm->nokht1->setValue(2);
        home->Fm->ComboBox1->setFocus();
        QTest::keyClick(home->Fm->ComboBox1, Qt::Key_Down);
        clickOn(home->Fm->rd1);
        typeInto(home->Fm->Edit1, "١٬٠٠٠٫٥٠");

        const Press press = pressReport();
        QVERIFY(press.messages.isEmpty());
        QCOMPARE(press.table,
                 (Table{{"الأخت الشقيقة", "2", "7\\2", "285.86"}, {"الزوج", "1", "7\\3", "428.79"}}));
        QCOMPARE(press.amounts, (QStringList{"التركة: 1000.50", "الديون ونفقات التجهيز: 0.00", "الوصية: 0.00",
                                             "الوصية المنفذة: 0.00", "الباقي للورثة: 1000.50",
                                             "مجموع ما يأخذه الورثة: 1000.51", "فرق التقريب: 0.01"}));
        QCOMPARE(press.payments, (QStringList{text(qismator::kPaymentsHeading), "الزوج: 428.78",
                                              text(qismator::kPaymentsOthersAsShown),
                                              text(qismator::kPaymentsTotalLabel) + ": 1000.50"}));
        QCOMPARE(press.solution.last(), "الزوج: 3 من 7، ونصيبه من التركة 428.79");

        typeInto(home->Fm->Edit1, "12.345");
        const Press refused = pressReport();
        QVERIFY(!refused.shown);
        QCOMPARE(refused.messages, QStringList{text(qismator::kAmountBeyondTwoDecimals)});
    }

    // The debts and funeral costs come out first; the heirs divide the rest.
    void debtsComeBeforeTheHeirs() {
        clickOn(home->Fm->zawj);
        clickOn(home->Fm->okht1);
        home->Fm->nokht1->setValue(2);
        typeAmounts("1000", "0", "300");
        const Press press = pressReport();
        QVERIFY(press.messages.isEmpty());
        QCOMPARE(press.table, (Table{{"الأخت الشقيقة", "2", "7\\2", "200"}, {"الزوج", "1", "7\\3", "300"}}));
        QCOMPARE(press.amounts,
                 (QStringList{"التركة: 1000", "الديون ونفقات التجهيز: 300", "الوصية: 0", "الوصية المنفذة: 0",
                              "الباقي للورثة: 700", "مجموع ما يأخذه الورثة: 700"}));
        QVERIFY(press.solution.contains("المقسوم بين الورثة بعد الديون ونفقات التجهيز: 700"));
        QCOMPARE(press.solution.last(), "الزوج: 3 من 7، ونصيبه من المقسوم بين الورثة 300");
    }

    // Debts above the estate leave the heirs their parts and no money.
    void debtsAboveTheEstate() {
        clickOn(home->Fm->zawj);
        clickOn(home->Fm->okht1);
        home->Fm->nokht1->setValue(2);
        typeAmounts("1000", "0", "1200");
        const Press press = pressReport();
        QVERIFY(press.messages.isEmpty());
        QCOMPARE(press.table, (Table{{"الأخت الشقيقة", "2", "7\\2", ""}, {"الزوج", "1", "7\\3", ""}}));
        QCOMPARE(press.amounts,
                 (QStringList{"التركة: 1000", "الديون ونفقات التجهيز: 1200", text(qismator::kDebtsNotCovered),
                              "الوصية: 0", "الوصية المنفذة: 0", "الباقي للورثة: 0"}));
        QCOMPARE(press.solution.last(), "الزوج: 3 من 7");
    }

    // A son, estate 1000, bequest 600: above a third, so the heirs are asked.
    // With their consent all 600 are paid and the son takes 400; without it,
    // and when the question is dismissed with Esc, one third is paid,
    // rounded down to the unit.
    void bequestAboveAThird_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("son");
        QTest::addColumn<QStringList>("bequestLines");
        QTest::newRow("consent") << "yes"
                                 << "400"
                                 << QStringList{"الوصية المنفذة: 600",
                                                text(qismator::kBequestExcessConsented),
                                                "الباقي للورثة: 400"};
        const QStringList third = {"الوصية المنفذة: 333", text(qismator::kBequestThirdPaid),
                                   "الباقي للورثة: 667"};
        QTest::newRow("no consent") << "no"
                                    << "667" << third;
        QTest::newRow("Esc") << "Esc"
                             << "667" << third;
    }
    void bequestAboveAThird() {
        QFETCH(QString, answer);
        QFETCH(QString, son);
        QFETCH(QStringList, bequestLines);
        clickOn(home->Fm->ibn);
        typeAmounts("1000", "600");
        const Press press = pressReport(answer);
        QCOMPARE(press.messages.size(), 1);
        QISMATOR_COMPARE_TEXT(press.messages.first(), kConsentQuestion);
        QCOMPARE(press.table, (Table{{"الابن", "1", "1\\1", son}}));
        QCOMPARE(press.amounts.mid(3, 3), bequestLines);
    }

    // Up to a third, and a third exactly, nobody is asked.
    void bequestWithinAThirdIsPaidWithoutAQuestion() {
        clickOn(home->Fm->ibn);
        typeAmounts("900", "300", "0");
        QCOMPARE(pressReport("yes").table, (Table{{"الابن", "1", "1\\1", "600"}}));
        typeAmounts("1000", "300", "100");
        const Press press = pressReport("yes");
        QVERIFY(press.messages.isEmpty());
        QCOMPARE(press.table, (Table{{"الابن", "1", "1\\1", "600"}}));
    }

    // The heirs are asked about the excess only when the debts leave
    // something to pay the bequest from.
    void consentAskedOnlyWhenSomethingRemains_data() {
        QTest::addColumn<QString>("debts");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("bequestLines");
        // A third of the one unit left, rounded down to the unit, is none of it.
        QTest::newRow("one left") << "999" << true << QStringList{"الوصية: 600", "الوصية المنفذة: 0"};
        QTest::newRow("nothing left") << "1000" << false << QStringList{"الوصية: 600", "الوصية المنفذة: 0"};
        QTest::newRow("debts above the estate")
            << "1200" << false << QStringList{text(qismator::kDebtsNotCovered), "الوصية: 600"};
    }
    void consentAskedOnlyWhenSomethingRemains() {
        QFETCH(QString, debts);
        QFETCH(bool, asked);
        QFETCH(QStringList, bequestLines);
        clickOn(home->Fm->ibn);
        typeAmounts("1000", "600", debts);
        const Press press = pressReport("no");
        QVERIFY(press.shown);
        QCOMPARE(press.messages, asked ? QStringList{kConsentQuestion} : QStringList{});
        QCOMPARE(press.amounts.mid(2, 2), bequestLines);
        QCOMPARE(press.amounts.contains(text(qismator::kBequestThirdPaid)), asked);
    }

    // The report runs from the keyboard: Enter in any amount, as in a
    // dialog whose default button is the report; Enter on the report
    // button; Alt with the underlined letter of its caption.
    void reportFromTheKeyboard_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("Enter in the estate") << "Edit1";
        QTest::newRow("Enter in the debts") << "Edit3";
        QTest::newRow("Enter in the bequest") << "Edit2";
        QTest::newRow("Enter on the report button") << "BitBtn1";
        QTest::newRow("Alt") << "Alt";
    }
    void reportFromTheKeyboard() {
        QFETCH(QString, where);
        clickOn(home->Fm->ibn);
        typeAmounts("1000", "100", "400");
        const Press press = whatTheReportShows([&where] {
            if (where == "Alt") {
                // The button is shown pressed for a moment, then clicked.
                window_test::pressAltWith(home->Fm.get(), u'ت');
                QVERIFY(home->Fm->BitBtn1->isDown());
                QTRY_VERIFY(!home->Fm->BitBtn1->isDown());
            } else
                QTest::keyClick(home->Fm->findChild<QWidget*>(where), Qt::Key_Return);
        });
        QVERIFY(press.shown);
        QCOMPARE(press.table, (Table{{"الابن", "1", "1\\1", "500"}}));
    }

    // Enter on a refused amount tells why and leaves the keyboard there.
    void enterOnARefusedAmount() {
        clickOn(home->Fm->ibn);
        typeAmounts("1000", "0", "abc");
        const Press press = whatTheReportShows([] { QTest::keyClick(home->Fm->Edit3, Qt::Key_Enter); });
        QVERIFY(!press.shown);
        QCOMPARE(press.messages, QStringList{kUnreadable});
        QCOMPARE(home->Fm->focusWidget(), home->Fm->Edit3);
    }

    // 7.5 and 2.5 go to the even neighbour.
    void motherAndDaughterRoundHalvesToEven() {
        clickOn(home->Fm->om);
        clickOn(home->Fm->bint);
        typeAmounts("10");
        QCOMPARE(pressReport().table, (Table{{"البنت", "1", "4\\3", "8"}, {"الأم", "1", "4\\1", "2"}}));
    }

    // "لا" to dividing the estate: no amount is read, whatever the greyed
    // fields hold; the report gives the parts alone.
    void noEstateToDivide_data() {
        QTest::addColumn<QString>("estate");
        QTest::addColumn<QString>("bequest");
        QTest::newRow("amounts typed before") << "100"
                                              << "30";
        QTest::newRow("texts that would be refused") << "abc"
                                                     << "-5";
    }
    void noEstateToDivide() {
        QFETCH(QString, estate);
        QFETCH(QString, bequest);
        clickOn(home->Fm->om);
        clickOn(home->Fm->bint);
        typeAmounts(estate, bequest, "7");
        clickOn(home->Fm->rd2);
        QVERIFY(!home->Fm->Edit1->isEnabled());
        const Press press = pressReport();
        QVERIFY(press.messages.isEmpty());
        QCOMPARE(press.table, (Table{{"البنت", "1", "4\\3", ""}, {"الأم", "1", "4\\1", ""}}));
        QVERIFY(!press.moneyColumn);
        QCOMPARE(press.amounts, QStringList{});
        QCOMPARE(press.solution.last(), "الأم: 1 من 4");
    }

    // "لا" to the bequest: there is none, whatever its greyed field holds,
    // and no one is asked about it.
    void noBequest_data() {
        QTest::addColumn<QString>("bequest");
        QTest::newRow("above a third") << "600";
        QTest::newRow("above the estate") << "299986";
        QTest::newRow("letters") << "abc";
    }
    void noBequest() {
        QFETCH(QString, bequest);
        clickOn(home->Fm->ibn);
        typeAmounts("1000", bequest);
        clickOn(home->Fm->rd4);
        const Press press = pressReport("yes");
        QVERIFY(press.messages.isEmpty());
        QCOMPARE(press.table, (Table{{"الابن", "1", "1\\1", "1000"}}));
        QVERIFY(press.moneyColumn);
        QCOMPARE(press.amounts.mid(2, 3),
                 (QStringList{"الوصية: 0", "الوصية المنفذة: 0", "الباقي للورثة: 1000"}));
    }

    // The father's sixth and the remainder make one row.
    void fatherAndDaughter() {
        clickOn(home->Fm->bint);
        clickOn(home->Fm->ab2);
        QVERIFY(home->Fm->ab->isChecked());
        const Press press = pressReport();
        QCOMPARE(press.table, (Table{{"البنت", "1", "6\\3", ""}, {"الأب", "1", "6\\3", ""}}));
        QVERIFY(press.amounts.isEmpty());                 // no amount was asked for
        QCOMPARE(press.solution.last(), "الأب: 3 من 6");  // and the solution says no money
    }

    // A paternal brother ticked, then unchosen for nobody, beside a daughter
    // and his sister: she does not exclude him; he was only not chosen.
    void aBrotherUnchosenIsNotSaidExcluded() {
        clickOn(home->Fm->akh2);
        clickOn(home->Fm->null1);
        clickOn(home->Fm->bint);
        clickOn(home->Fm->okht2);
        const Press press = pressReport();
        QVERIFY(press.solution.contains("الأخ لأب: لم يُختر وارثا"));
        QVERIFY(press.solution.filter("محجوب").isEmpty());
    }

    // A double click on the chosen father keeps him chosen: he takes his
    // sixth and the remainder, and nothing is left over.
    void doubleClickOnTheFather() {
        clickOn(home->Fm->bint);
        window_test::doubleClickOn(home->Fm->ab);
        QVERIFY(home->Fm->ab->isChecked());
        typeAmounts("600");
        QCOMPARE(pressReport().table, (Table{{"البنت", "1", "6\\3", "300"}, {"الأب", "1", "6\\3", "300"}}));
    }

    // A refused amount is told, and no report opens: the keyboard goes to
    // the field to mend, and the next report reads the fields afresh.
    void refusedAmountStopsTheReport_data() {
        QTest::addColumn<QString>("estate");
        QTest::addColumn<QString>("debts");
        QTest::addColumn<QString>("bequest");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::newRow("letters in the estate") << "abc"
                                               << "0"
                                               << "0" << kUnreadable << "Edit1";
        QTest::newRow("empty estate") << ""
                                      << "0"
                                      << "0" << text(qismator::kAmountEmpty) << "Edit1";
        QTest::newRow("a decimal in a currency without")
            << "12.5"
            << "0"
            << "0" << text(qismator::kAmountWithDecimals) << "Edit1";
        QTest::newRow("letters in the debts") << "5000"
                                              << "abc"
                                              << "0" << kUnreadable << "Edit3";
        QTest::newRow("empty debts") << "5000"
                                     << ""
                                     << "0" << text(qismator::kAmountEmpty) << "Edit3";
        QTest::newRow("negative debts") << "5000"
                                        << "-5"
                                        << "0" << kNegative << "Edit3";
        QTest::newRow("letters in the bequest") << "5000"
                                                << "0"
                                                << "x1" << kUnreadable << "Edit2";
        QTest::newRow("bequest above the estate") << "100"
                                                  << "0"
                                                  << "300" << kBequestTooLarge << "Edit2";
    }

    void refusedAmountStopsTheReport() {
        QFETCH(QString, estate);
        QFETCH(QString, debts);
        QFETCH(QString, bequest);
        QFETCH(QString, message);
        QFETCH(QString, field);
        clickOn(home->Fm->om);
        clickOn(home->Fm->bint);
        typeAmounts("1000", "0", "100");
        QCOMPARE(pressReport().table.value(0).value(3), "675");

        typeAmounts(estate, bequest, debts);
        const Press press = pressReport();
        QVERIFY(!press.shown);
        QCOMPARE(press.messages.size(), 1);
        QISMATOR_COMPARE_TEXT(press.messages.first(), message);
        auto* refused = home->Fm->findChild<QLineEdit*>(field);
        // The keyboard is there as the window is active again.
        QCOMPARE(home->Fm->focusWidget(), refused);
        home->Fm->activateWindow();
        QTRY_VERIFY(refused->hasFocus());
        QCOMPARE(refused->selectedText(), refused->text());

        typeAmounts("5000", "0", "200");
        const Press mended = pressReport();
        QCOMPARE(mended.table, (Table{{"البنت", "1", "4\\3", "3600"}, {"الأم", "1", "4\\1", "1200"}}));
        QCOMPARE(mended.amounts.value(0), "التركة: 5000");
    }

    // The son's daughter ticked, f3 closed with no generation chosen: the
    // report asks for the generation and shows f3 again; once it is chosen
    // the report follows.
    void granddaughtersGenerationAskedFirst() {
        clickOn(home->Fm->zawj);
        clickOn(home->Fm->bintibn);
        QVERIFY(home->f3->isVisible());
        clickOn(home->f3->Button1);
        QVERIFY(home->f3->isHidden());

        const Press asked = pressReport();
        QVERIFY(!asked.shown);
        QCOMPARE(asked.messages.size(), 1);
        QISMATOR_COMPARE_TEXT(asked.messages.first(), kGranddaughtersGeneration);
        QVERIFY(home->f3->isVisible());

        clickOn(home->f3->bintibn1);
        const Press press = pressReport();
        QVERIFY(press.messages.isEmpty());
        QCOMPARE(press.table, (Table{{"بنت الابن", "1", "4\\3", ""}, {"الزوج", "1", "4\\1", ""}}));
    }

    void arabicDigitsAreRead() {
        clickOn(home->Fm->zawj);
        typeAmounts("١٠٠٠", "۲۰۰");
        QCOMPARE(pressReport().table, (Table{{"الزوج", "1", "2\\1", "400"}}));
    }

    // A report with nobody in it drops the rows of the one before.
    void emptyReportAfterAFullOne() {
        clickOn(home->Fm->zawj);
        QCOMPARE(pressReport().table.size(), 1);
        clickOn(home->Fm->zawj);  // cleared: nobody is left
        QCOMPARE(pressReport().table, Table{});
    }

    // Asking again gives the same answer: every report starts afresh.
    // Families as a user ticks them, where the law reads the ticks: an f3
    // choice whose box was cleared, siblings cleared by a nearer one, the
    // father left in his fixed-share box. Each click is a control's name,
    // "f3:" in front for the dialog's; the table's first three columns.
    void theLawAsTheUserTicksIt_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<Table>("rows");
        QTest::newRow("son's daughters chosen in f3, then their box cleared")
            << QStringList{"bintibn", "f3:bintibn1", "bintibn", "om", "zawj"}
            << Table{{"الأم", "1", "2\\1"}, {"الزوج", "1", "2\\1"}};
        QTest::newRow("a half-brother ticked before the full brother reduces the mother")
            << QStringList{"akh2", "akh1", "om"}
            << Table{{"الأم", "1", "6\\1"}, {"الأخ الشقيق", "1", "6\\5"}};
        QTest::newRow("a half-sister cleared by the full brother reduces the mother")
            << QStringList{"okht2", "akh1", "om"}
            << Table{{"الأم", "1", "6\\1"}, {"الأخ الشقيق", "1", "6\\5"}};
        QTest::newRow("the father left in his sixth's box beside a brother excludes him")
            << QStringList{"bint", "ab", "akh1"} << Table{{"البنت", "1", "6\\3"}, {"الأب", "1", "6\\3"}};
        QTest::newRow("the father left in his sixth's box with nobody chosen takes the rest")
            << QStringList{"ab", "null1", "om"} << Table{{"الأب", "1", "3\\2"}, {"الأم", "1", "3\\1"}};
    }
    void theLawAsTheUserTicksIt() {
        QFETCH(QStringList, clicks);
        QFETCH(Table, rows);
        for (const QString& name : clicks) {
            QWidget* window = home->Fm.get();
            QString control = name;
            if (name.startsWith("f3:")) {
                window = home->f3.get();
                control = name.mid(3);
            }
            QVERIFY2(window, qPrintable(name));
            auto* button = window->findChild<QAbstractButton*>(control);
            QVERIFY2(button && button->isEnabled(), qPrintable(name));
            clickOn(button);
        }
        Table shown = pressReport().table;
        for (QStringList& row : shown) row.removeLast();  // no money: no estate is divided
        QCOMPARE(shown, rows);
    }

    void secondPressGivesTheSameReport() {
        clickOn(home->Fm->bint);
        clickOn(home->Fm->okht1);
        home->Fm->nokht1->setValue(4);
        const Table first = pressReport().table;
        QCOMPARE(first, (Table{{"البنت", "1", "8\\4", ""}, {"الأخت الشقيقة", "4", "8\\1", ""}}));
        QCOMPARE(pressReport().table, first);
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::startApplication(app);
    ReportCommandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "report_command_test.moc"
