// The schools in the window: the menu of the schools and the positions,
// chosen with the mouse and the keyboard as a user does; the line that says
// which positions are in force; the choice remembered for the next run; the
// brothers and sisters beside the grandfather when he shares with them; and
// the report, the schools side by side and the notes under the positions.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

#include "home_windows.h"
#include "window_test_support.h"

using window_test::clickOn;
using window_test::ModalAnswerer;

namespace {

std::unique_ptr<HomeWindows> home;

using Table = QList<QStringList>;

QAction* menuItem(const char* name) { return home->Fm->findChild<QAction*>(QString::fromLatin1(name)); }

// Opens the menu with a click on its title in the menu bar.
QMenu* openPositionsMenu() {
    QMenuBar* bar = home->Fm->menuBar();
    QMenu* menu = home->Fm->schoolMenu;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) return nullptr;
    return menu;
}

// Opens the menu and clicks the item.
void choose(const char* item) {
    QMenu* menu = openPositionsMenu();
    QVERIFY(menu);
    QAction* action = menuItem(item);
    QVERIFY(action);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

QStringList checkedItems() {
    QStringList names;
    for (QAction* action : home->Fm->schoolMenu->actions())
        if (action->isChecked()) names << action->objectName();
    return names;
}

QString positionsLine() { return home->Fm->positionsLine->text(); }

// What the report window shows when the report is asked for: its table,
// and the schools side by side, each cell's text with "!" after it when it
// is marked as differing from the first column.
struct Shown {
    Table table;
    Table comparison;
    QString comparisonTab;
};

Shown pressReport() {
    Shown shown;
    ModalAnswerer answerer([&shown](QWidget* modal) {
        auto* grid = modal->findChild<QTableWidget*>("gr");
        if (!grid) return;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < 3; ++c) row << grid->item(r, c)->text();
            shown.table << row;
        }
        auto* pages = modal->findChild<QTabWidget*>("pages");
        shown.comparisonTab = window_test::withoutAccessKey(pages->tabText(2));
        auto* comparison = modal->findChild<QTableWidget*>("comparison");
        for (int r = 0; r < comparison->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < comparison->columnCount(); ++c) {
                const QTableWidgetItem* cell = comparison->item(r, c);
                const bool marked = cell->font().bold() && cell->background().style() != Qt::NoBrush;
                row << cell->text() + (marked ? "!" : "");
            }
            shown.comparison << row;
        }
    });
    clickOn(home->Fm->BitBtn1);
    return shown;
}

}  // namespace

class SchoolTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home = std::make_unique<HomeWindows>();
        home->Fm->show();
        QVERIFY(QTest::qWaitForWindowExposed(home->Fm.get()));
    }

    void cleanup() { home.reset(); }

    // The program's own positions at first: its item and the switches that
    // make it are checked, and the line names it.
    void theProgramsOwnAtFirst() {
        QISMATOR_COMPARE_TEXT(home->Fm->schoolMenu->title(), QStringLiteral("المذهب"));
        QCOMPARE(checkedItems(), QStringList({"school_notes", "grandfather_excludes", "shared_case_separate",
                                              "kindred_tanzil"}));
        QISMATOR_COMPARE_TEXT(positionsLine(), QStringLiteral("الأقوال المتبعة: اختيار البرنامج"));
        QVERIFY(home->Fm->positionsLine->isVisible());
    }

    // The Maliki school chosen with the mouse: the grandfather shares with
    // the brother, the report follows, the schools side by side mark where
    // they differ, and the next run starts with the same choice.
    void choosingASchoolByClicks() {
        choose("school_maliki");
        QCOMPARE(checkedItems(), QStringList({"school_maliki", "grandfather_shares", "shared_case_shares",
                                              "kindred_tanzil"}));
        QISMATOR_COMPARE_TEXT(positionsLine(), QStringLiteral("الأقوال المتبعة: المالكي"));

        // The grandfather is chosen first; choosing the brother as the
        // residuary keeps him in his fixed-share box.
        for (QAbstractButton* control :
             {static_cast<QAbstractButton*>(home->Fm->jada), static_cast<QAbstractButton*>(home->Fm->jad),
              static_cast<QAbstractButton*>(home->Fm->akh1)})
            clickOn(control);
        QVERIFY(home->Fm->jad2->isChecked() && home->Fm->akh1->isChecked());
        const Shown shown = pressReport();
        QCOMPARE(shown.table,
                 Table({{"الجد", "1", "12\\5"}, {"الجدة", "1", "12\\2"}, {"الأخ الشقيق", "1", "12\\5"}}));

        QISMATOR_COMPARE_TEXT(shown.comparisonTab, QStringLiteral("مقارنة المذاهب"));
        QCOMPARE(shown.comparison, Table({
                                       {"الجد", "5/6", "5/6", "5/12!", "5/12!", "5/12!", "5/12!"},
                                       {"الجدة", "1/6", "1/6", "1/6", "1/6", "1/6", "1/6"},
                                       {"الأخ الشقيق", "0", "0", "5/12!", "5/12!", "5/12!", "5/12!"},
                                   }));
        // With an estate each cell has its money below the fraction.
        clickOn(home->Fm->rd1);
        clickOn(home->Fm->Edit1);
        QTest::keyClick(home->Fm->Edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(home->Fm->Edit1, "1200");
        QCOMPARE(
            pressReport().comparison,
            Table({
                {"الجد", "5/6\n1000", "5/6\n1000", "5/12\n500!", "5/12\n500!", "5/12\n500!", "5/12\n500!"},
                {"الجدة", "1/6\n200", "1/6\n200", "1/6\n200", "1/6\n200", "1/6\n200", "1/6\n200"},
                {"الأخ الشقيق", "0\n0", "0\n0", "5/12\n500!", "5/12\n500!", "5/12\n500!", "5/12\n500!"},
            }));

        TFm next(WindowMakers{});
        QCOMPARE(next.school(), qismator::School::maliki);
        QISMATOR_COMPARE_TEXT(next.positionsLine->text(), QStringLiteral("الأقوال المتبعة: المالكي"));
    }

    // A switch chosen after a school overrides its position, and the line
    // then lists the positions; a school chosen again sets its own, the
    // return to a spouse staying as it was. Chosen from the keyboard: the
    // arrows to the item, Enter on it.
    void aSwitchOverridesTheSchool() {
        choose("school_hanbali");
        QCOMPARE(checkedItems(), QStringList({"school_hanbali", "grandfather_shares", "shared_case_separate",
                                              "kindred_tanzil"}));

        QMenu* menu = openPositionsMenu();
        QVERIFY(menu);
        for (int i = 0; i < 20 && menu->activeAction() != menuItem("shared_case_shares"); ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), menuItem("shared_case_shares"));
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(checkedItems(), QStringList({"school_hanbali", "grandfather_shares", "shared_case_shares",
                                              "kindred_tanzil"}));
        QISMATOR_COMPARE_TEXT(positionsLine(),
                              QStringLiteral("الأقوال المتبعة: مخصصة (الجد يقاسم الإخوة، التشريك في المسألة "
                                             "المشركة، ذوو الأرحام بالتنزيل، لا رد على الزوجين)"));

        choose("spouse_return");
        choose("school_hanafi");
        QCOMPARE(checkedItems(), QStringList({"school_hanafi", "grandfather_excludes", "shared_case_separate",
                                              "kindred_qaraba", "spouse_return"}));
        QISMATOR_COMPARE_TEXT(
            positionsLine(),
            QStringLiteral("الأقوال المتبعة: مخصصة (الجد يحجب الإخوة، لا تشريك في المسألة "
                           "المشركة، ذوو الأرحام بالقرابة، الرد على أحد الزوجين إذا انفرد)"));
        TFm next(WindowMakers{});
        QCOMPARE(next.positions(),
                 (qismator::Positions{qismator::GrandfatherPosition::excludes,
                                      qismator::SharedCasePosition::separate, true, qismator::Law::none,
                                      qismator::KindredMethod::qaraba}));

        // Under it, a husband alone takes the whole estate.
        clickOn(home->Fm->zawj);
        QCOMPARE(pressReport().table, Table({{"الزوج", "1", "1\\1"}}));
    }

    // When the grandfather shares with them, the sisters beside him stay
    // available, and those he kept disabled are enabled again when the
    // position changes; when he excludes them again, they are cleared.
    void siblingsBesideTheGrandfather() {
        clickOn(home->Fm->jad);
        QVERIFY(!home->Fm->okht1->isEnabled() && !home->Fm->okht2->isEnabled());

        choose("grandfather_shares");
        QVERIFY(home->Fm->okht1->isEnabled() && home->Fm->okht2->isEnabled());
        QVERIFY(!home->Fm->akh3->isEnabled());  // the grandfather excludes them under every school
        clickOn(home->Fm->okht1);
        QVERIFY(home->Fm->okht1->isChecked() && home->Fm->nokht1->isVisible());
        home->Fm->nokht1->setValue(2);
        QCOMPARE(pressReport().table, Table({{"الجد", "1", "4\\2"}, {"الأخت الشقيقة", "2", "4\\1"}}));

        choose("grandfather_excludes");
        QVERIFY(!home->Fm->okht1->isChecked() && !home->Fm->okht1->isEnabled());
        QCOMPARE(pressReport().table, Table({{"الجد", "1", "1\\1"}}));
    }

    // The brother chosen first, then the grandfather in his fixed-share box:
    // both stay; the full brother leaves the paternal sister's box enabled,
    // since beside the grandfather she is counted against him (her box,
    // disabled by the brother before, is enabled when he shares).
    void theBrotherThenTheGrandfather() {
        clickOn(home->Fm->zawj);
        clickOn(home->Fm->akh1);
        QVERIFY(!home->Fm->okht2->isEnabled());
        choose("grandfather_shares");
        QVERIFY(home->Fm->okht2->isEnabled());
        clickOn(home->Fm->jad2);
        QVERIFY(home->Fm->akh1->isChecked() && home->Fm->jad2->isChecked() && !home->Fm->jad->isChecked());
        QVERIFY(home->Fm->nakh1->isVisible() && home->Fm->nakh1->isEnabled());
        QCOMPARE(pressReport().table,
                 Table({{"الجد", "1", "4\\1"}, {"الأخ الشقيق", "1", "4\\1"}, {"الزوج", "1", "4\\2"}}));

        // Under the program's own positions the grandfather takes the
        // brother's place as the residuary, as choosing him always did.
        choose("school_notes");
        QVERIFY(home->Fm->jad->isChecked() && !home->Fm->akh1->isChecked());
    }

    // Under the Maliki school the paternal brothers can be given beside the
    // full brother and the grandfather: counted against him, they then give
    // their part to the full brother. The box is offered only while the
    // grandfather shares, and is reached from the full brother by Tab and
    // ticked with Space; choosing "excludes" clears it.
    void paternalBrothersBesideTheFull() {
        QVERIFY(!home->Fm->akh2WithAkh1->isVisible());
        clickOn(home->Fm->om);
        clickOn(home->Fm->jad);
        clickOn(home->Fm->akh1);
        QVERIFY(!home->Fm->akh2WithAkh1->isVisible());  // the grandfather excludes them

        choose("school_maliki");
        QVERIFY(home->Fm->akh2WithAkh1->isVisible() && !home->Fm->akh2WithAkh1->isChecked());
        home->Fm->akh2->setFocus();
        QTest::keyClick(home->Fm->akh2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), home->Fm->akh2WithAkh1);
        QTest::keyClick(home->Fm->akh2WithAkh1, Qt::Key_Space);
        QVERIFY(home->Fm->akh2WithAkh1->isChecked() && home->Fm->nakh2->isVisible());
        QVERIFY(home->Fm->akh1->isChecked() && home->Fm->jad2->isChecked());
        // The paternal brother, left with nothing, has no row of his own.
        QCOMPARE(pressReport().table,
                 Table({{"الجد", "1", "18\\5"}, {"الأم", "1", "18\\3"}, {"الأخ الشقيق", "1", "18\\10"}}));

        // Another residuary in the full brother's place ends the offer.
        clickOn(home->Fm->akh2);
        QVERIFY(!home->Fm->akh2WithAkh1->isChecked() && !home->Fm->akh2WithAkh1->isVisible());
        clickOn(home->Fm->akh1);
        clickOn(home->Fm->akh2WithAkh1);
        QVERIFY(home->Fm->akh2WithAkh1->isChecked());

        choose("grandfather_excludes");
        QVERIFY(!home->Fm->akh2WithAkh1->isChecked() && !home->Fm->akh2WithAkh1->isVisible());
        const Table excluded = pressReport().table;
        QVERIFY(std::none_of(excluded.begin(), excluded.end(), [](const QStringList& row) {
            return row.value(0) == QStringLiteral("الأخ لأب");
        }));
    }

    // Egypt's law chosen with the mouse: its three positions checked, the
    // grandfather beside a full sister by its article 22 (a half each, where
    // the program's own positions give him all), the rest returned to a wife
    // alone, and the notes stating the articles and the obligatory bequest.
    void egyptsLawByClicks() {
        choose("school_egypt");
        QCOMPARE(checkedItems(), QStringList({"school_egypt", "grandfather_article22", "shared_case_shares",
                                              "kindred_qaraba", "spouse_return"}));
        QISMATOR_COMPARE_TEXT(positionsLine(),
                              QStringLiteral("الأقوال المتبعة: القانون المصري (1943 و1946)"));
        clickOn(home->Fm->jad);
        QVERIFY(home->Fm->okht1->isEnabled());
        clickOn(home->Fm->okht1);
        QCOMPARE(pressReport().table, Table({{"الجد", "1", "2\\1"}, {"الأخت الشقيقة", "1", "2\\1"}}));

        QString notes;
        ModalAnswerer answerer([&notes](QWidget* modal) {
            if (auto* memo = modal->findChild<QPlainTextEdit*>("Memo1")) notes = memo->toPlainText();
        });
        clickOn(home->Fm->Button1);
        for (const char* said : {"(المادة 22 من قانون المواريث)", "(المادة 30 من قانون المواريث)",
                                 "9- الوصية الواجبة (المواد 76 إلى 79 من قانون الوصية):"})
            QVERIFY2(notes.contains(QString::fromUtf8(said)), said);

        TFm next(WindowMakers{});
        QCOMPARE(next.school(), qismator::School::egypt);
        QCOMPARE(next.positions(), qismator::positionsOf(qismator::School::egypt));
    }

    // The notes window states the positions in force: the Maliki school's
    // in place of the program's own, said after the introduction.
    void theNotesStateThePositionsInForce() {
        const auto notes = [] {
            QString text;
            ModalAnswerer answerer([&text](QWidget* modal) {
                if (auto* memo = modal->findChild<QPlainTextEdit*>("Memo1")) text = memo->toPlainText();
            });
            clickOn(home->Fm->Button1);
            return text.split('\n');
        };
        const QString excludes = QStringLiteral("يحجب الجد الإخوة كما يحجبهم الأب، فلا يرثون معه شيئا.");
        const QStringList own = notes();
        QVERIFY(own.contains(excludes));

        choose("school_maliki");
        const QStringList maliki = notes();
        QCOMPARE(maliki.size(), own.size() + 1);
        QVERIFY(!maliki.contains(excludes));
        const qsizetype grandfather = maliki.indexOf(QStringLiteral("1- الجد مع الإخوة:"));
        QVERIFY(maliki.value(grandfather + 1).startsWith(QStringLiteral("يقاسم الجد الإخوة الأشقاء أو لأب")));
        const qsizetype shared =
            maliki.indexOf(QStringLiteral("2- الإخوة لأم مع الإخوة الأشقاء، وهي المسألة المعروفة بالمُشَرَّكة:"));
        QVERIFY(
            maliki.value(shared + 1).startsWith(QStringLiteral("يشارك الإخوة الأشقاء الإخوة لأم في ثلثهم")));
        QVERIFY(std::any_of(maliki.begin(), maliki.begin() + grandfather, [](const QString& line) {
            return line.contains(QStringLiteral("المذهب المالكي"));
        }));
    }
};

QTEST_MAIN(SchoolTest)
#include "school_test.moc"
