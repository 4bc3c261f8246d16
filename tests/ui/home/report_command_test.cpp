// The report command run from the main window: the selection as ticked, the
// amounts as typed, the table the report window shows.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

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

// Presses the report button and returns the table the report window shows
// while it is open, and the messages shown before it, in order.
struct Press {
    Table table;
    QStringList messages;
};

Press pressReport() {
    Press press;
    ModalAnswerer answerer([&press](QWidget* modal) {
        auto* grid = modal->findChild<QTableWidget*>("gr");
        if (!grid) return;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < grid->columnCount(); ++c) row << grid->item(r, c)->text();
            press.table << row;
        }
    });
    clickOn(home->Fm->BitBtn1);
    for (const QString& seen : answerer.seen())
        if (seen.startsWith("message: ")) press.messages << seen.mid(9);
    return press;
}

void typeAmounts(const QString& estate, const QString& bequest = "0") {
    clickOn(home->Fm->rd1);
    home->Fm->Edit1->setText(estate);
    clickOn(home->Fm->rd3);
    home->Fm->Edit2->setText(bequest);
}

const QString kUnreadable = QString::fromUtf8(qismator::kAmountUnreadable.data());
const QString kBequestTooLarge = QString::fromUtf8(qismator::kBequestExceedsEstate.data());

}  // namespace

class ReportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home = std::make_unique<HomeWindows>();
        home->Fm->show();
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
    }

    // 7.5 and 2.5 go to the even neighbour.
    void motherAndDaughterRoundHalvesToEven() {
        clickOn(home->Fm->om);
        clickOn(home->Fm->bint);
        typeAmounts("10");
        QCOMPARE(pressReport().table, (Table{{"البنت", "1", "4\\3", "8"}, {"الأم", "1", "4\\1", "2"}}));
    }

    // The amounts are read even after "no" disabled their edit.
    void amountKeptWhenItsQuestionIsAnsweredNo() {
        clickOn(home->Fm->om);
        clickOn(home->Fm->bint);
        typeAmounts("100");
        clickOn(home->Fm->rd2);
        QVERIFY(!home->Fm->Edit1->isEnabled());
        QCOMPARE(pressReport().table.value(0).value(3), "75");
    }

    // The father's sixth and the remainder make one row.
    void fatherAndDaughter() {
        clickOn(home->Fm->bint);
        clickOn(home->Fm->ab2);
        QVERIFY(home->Fm->ab->isChecked());
        QCOMPARE(pressReport().table, (Table{{"البنت", "1", "6\\3", "0"}, {"الأب", "1", "6\\3", "0"}}));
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

    // A refused amount is told, and the report still shows, its money from
    // the amount the last good press read.
    void refusedAmountsKeepThePreviousEstate_data() {
        QTest::addColumn<QString>("estate");
        QTest::addColumn<QString>("bequest");
        QTest::addColumn<QString>("message");
        QTest::newRow("decimal point") << "12.5"
                                       << "0" << kUnreadable;
        QTest::newRow("letters") << "abc"
                                 << "0" << kUnreadable;
        QTest::newRow("empty") << ""
                               << "0" << kUnreadable;
        QTest::newRow("bequest above the estate") << "100"
                                                  << "300" << kBequestTooLarge;
    }

    void refusedAmountsKeepThePreviousEstate() {
        QFETCH(QString, estate);
        QFETCH(QString, bequest);
        QFETCH(QString, message);
        clickOn(home->Fm->om);
        clickOn(home->Fm->bint);
        typeAmounts("40");
        QCOMPARE(pressReport().table.value(0).value(3), "30");

        typeAmounts(estate, bequest);
        const Press press = pressReport();
        QCOMPARE(press.messages.size(), 1);
        QISMATOR_COMPARE_TEXT(press.messages.first(), message);
        QCOMPARE(press.table, (Table{{"البنت", "1", "4\\3", "30"}, {"الأم", "1", "4\\1", "10"}}));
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
    void secondPressGivesTheSameReport() {
        clickOn(home->Fm->bint);
        clickOn(home->Fm->okht1);
        home->Fm->nokht1->setValue(4);
        const Table first = pressReport().table;
        QCOMPARE(first, (Table{{"البنت", "1", "8\\4", "0"}, {"الأخت الشقيقة", "4", "8\\1", "0"}}));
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
