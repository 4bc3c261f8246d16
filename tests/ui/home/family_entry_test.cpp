// The whole family entered in the main window: the way of entry chosen in
// its menu and remembered, every male residuary a box of his own that no tick
// clears or disables, the same report whatever the order of the ticks, and
// the same answer as the radio buttons give for the same family.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "home_windows.h"
#include "window_test_support.h"

using window_test::clickOn;
using window_test::ModalAnswerer;

namespace {

std::unique_ptr<HomeWindows> home;

using Table = QList<QStringList>;

// Chooses a way of entry in its menu, with the mouse.
void chooseEntry(const char* item) {
    QMenuBar* bar = home->Fm->menuBar();
    QMenu* menu = home->Fm->entryMenu;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QAction* action = menu->findChild<QAction*>(QString::fromLatin1(item));
    if (!action) action = home->Fm->findChild<QAction*>(QString::fromLatin1(item));
    QVERIFY(action);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

// A control by its name: a male residuary's box in the whole family, or any
// other heir's control.
QAbstractButton* control(const QString& name) {
    if (auto* box = home->Fm->findChild<QCheckBox*>(QStringLiteral("family_") + name)) return box;
    return home->Fm->findChild<QAbstractButton*>(name);
}

// What the report shows: its table, and the schools side by side.
struct Shown {
    Table table, comparison;
};

Shown pressReport() {
    Shown shown;
    ModalAnswerer answerer([&shown](QWidget* modal) {
        const auto read = [](const QTableWidget* grid, int columns) {
            Table rows;
            for (int r = 0; r < grid->rowCount(); ++r) {
                QStringList row;
                for (int c = 0; c < columns; ++c) row << grid->item(r, c)->text();
                rows << row;
            }
            return rows;
        };
        if (auto* grid = modal->findChild<QTableWidget*>("gr")) shown.table = read(grid, 3);
        if (auto* comparison = modal->findChild<QTableWidget*>("comparison"))
            shown.comparison = read(comparison, comparison->columnCount());
    });
    clickOn(home->Fm->BitBtn1);
    return shown;
}

// Ticks the named relatives with the mouse, one after another; a count given
// as "ibn=4" is then typed into the count box beside the heir.
void tick(const QStringList& family) {
    for (const QString& word : family) {
        const QString name = word.section('=', 0, 0);
        clickOn(control(name));
        if (!word.contains('=')) continue;
        const qismator::HeirKeyInfo* info = qismator::findHeirKey(name.toStdString());
        auto* spin = home->Fm->findChild<QSpinBox*>(QString::fromStdString(std::string(info->countName)));
        spin->setValue(word.section('=', 1).toInt());
    }
}

}  // namespace

class FamilyEntryTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home = std::make_unique<HomeWindows>();
        home->Fm->show();
        QVERIFY(QTest::qWaitForWindowExposed(home->Fm.get()));
    }

    void cleanup() { home.reset(); }

    // The radio buttons at first; the whole family chosen in the menu shows
    // a box for each male residuary in their place, and the next run opens
    // the same way.
    void theWayOfEntryIsChosenAndRemembered() {
        QVERIFY(home->Fm->enterNearestOnly->isChecked());
        QVERIFY(home->Fm->ibn->isVisible());
        QVERIFY(!home->Fm->familyBoxes[0]->isVisible());

        chooseEntry("enterWholeFamily");
        QVERIFY(home->Fm->wholeFamily());
        QVERIFY(home->Fm->enterWholeFamily->isChecked());
        for (QCheckBox* box : home->Fm->familyBoxes) QVERIFY(box->isVisible());
        QVERIFY(!home->Fm->ibn->isVisible());
        QVERIFY(!home->Fm->null1->isVisible());
        QCOMPARE(home->Fm->familyBoxes[0]->text(), home->Fm->ibn->text());

        TFm next{WindowMakers{}};
        QVERIFY(next.wholeFamily());
        QVERIFY(next.enterWholeFamily->isChecked());
    }

    // A mufti's question: the sons exclude the brother, the sisters, the
    // nephews, the uncle and his sons. The report is the same whatever the
    // order of the ticks, and no tick disables another box.
    void theOrderOfTheTicksChangesNothing_data() {
        QTest::addColumn<QStringList>("family");
        QTest::newRow("nearest first")
            << QStringList{"zawja", "om", "ibn=4", "bint", "akh1", "okht1", "ibnakh1=3", "am1", "ibnam1"};
        QTest::newRow("remotest first")
            << QStringList{"ibnam1", "am1", "ibnakh1=3", "okht1", "akh1", "bint", "ibn=4", "om", "zawja"};
    }

    void theOrderOfTheTicksChangesNothing() {
        QFETCH(QStringList, family);
        chooseEntry("enterWholeFamily");
        tick(family);
        for (const QString& word : family)
            QVERIFY2(control(word.section('=', 0, 0))->isChecked(), qPrintable(word));
        for (const char* name : {"bint", "om", "jada", "okht1", "okht2", "akh3", "ab2", "jad2"})
            QVERIFY2(control(name)->isEnabled(), name);
        for (QCheckBox* box : home->Fm->familyBoxes) QVERIFY(box->isEnabled());
        QCOMPARE(pressReport().table, Table({{"الابن", "4", "216\\34"},
                                             {"البنت", "1", "216\\17"},
                                             {"الأم", "1", "216\\36"},
                                             {"الزوجة", "1", "216\\27"}}));
    }

    // The grandfather beside two sisters and the mother, as entered: he
    // excludes them under the program's positions, and the schools that
    // have him share with them give him 5/12 and each sister 5/24, where the
    // radio buttons cleared the sisters; Egypt's law gives the sisters their
    // two thirds and him the sixth they leave.
    void theSchoolsSideBySideSeeTheWholeFamily() {
        chooseEntry("enterWholeFamily");
        tick({"om", "jad", "okht1=2"});
        QVERIFY(home->Fm->jad2->isChecked());  // one person in both columns
        const Shown shown = pressReport();
        QCOMPARE(shown.table, Table({{"الجد", "1", "6\\5"}, {"الأم", "1", "6\\1"}}));
        QCOMPARE(shown.comparison, Table({{"الجد", "5/6", "5/6", "5/12", "5/12", "5/12", "1/6"},
                                          {"الأم", "1/6", "1/6", "1/6", "1/6", "1/6", "1/6"},
                                          {"الأخت الشقيقة (2)", "0", "0", "5/24", "5/24", "5/24", "1/3"}}));
    }

    // Tab goes from box to box down the column, and Space ticks one.
    void theBoxesByTheKeyboard() {
        chooseEntry("enterWholeFamily");
        QCheckBox* grandfather = home->Fm->familyBoxes[3];
        grandfather->setFocus();
        QTRY_VERIFY(grandfather->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), home->Fm->familyBoxes[4]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(home->Fm->familyBoxes[4]->isChecked());
        QVERIFY(home->Fm->findChild<QSpinBox*>("nakh1")->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), home->Fm->familyBoxes[5]);
    }

    // Back to the radio buttons, the nearest residuary keeps his button and
    // the answer stays the same; a brother he excludes still counts against
    // the mother.
    void backToTheRadioButtonsTheAnswerStays() {
        chooseEntry("enterWholeFamily");
        tick({"om", "ab", "akh1=2", "ibnakh1"});
        const Table whole = pressReport().table;
        QCOMPARE(whole, Table({{"الأب", "1", "6\\5"}, {"الأم", "1", "6\\1"}}));
        chooseEntry("enterNearestOnly");
        QVERIFY(home->Fm->ab->isChecked() && home->Fm->ab->isVisible());
        QVERIFY(!home->Fm->akh1->isChecked() && !home->Fm->ibnakh1->isChecked());
        QCOMPARE(pressReport().table, whole);
    }

    // The heirs of an heir who died before the division are entered the
    // same way: the boxes stay, cleared for his family.
    void aLaterDeathIsEnteredAsAWholeFamily() {
        chooseEntry("enterWholeFamily");
        tick({"zawj", "om", "am1"});
        // The report's death command, then the husband chosen, as a user
        // clicks them; each window is answered once.
        QTimer answerer;
        QList<QPointer<QWidget>> answered;
        connect(&answerer, &QTimer::timeout, [&answered] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || answered.contains(modal)) return;
            answered << modal;
            if (modal->objectName() == "Fraport")
                QTimer::singleShot(0, modal,
                                   [modal] { clickOn(modal->findChild<QPushButton*>("deathButton")); });
            if (modal->objectName() == "deathChoice")
                QTimer::singleShot(0, modal, [modal] {
                    auto* persons = modal->findChild<QListWidget*>("persons");
                    const auto found = persons->findItems(QStringLiteral("الزوج"), Qt::MatchExactly);
                    if (!found.isEmpty()) persons->setCurrentItem(found.front());
                    clickOn(modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
                });
        });
        answerer.start(10);
        clickOn(home->Fm->BitBtn1);
        QTRY_VERIFY(home->Fm->deathLine->isVisible());
        answerer.stop();
        QVERIFY(home->Fm->wholeFamily());
        for (QCheckBox* box : home->Fm->familyBoxes) QVERIFY(box->isVisible() && !box->isChecked());
        QVERIFY(!home->Fm->zawj->isChecked());
        tick({"akh1=3", "ibnakh1"});
        QVERIFY(control("ibnakh1")->isChecked());
    }

    // A case of a whole family opens in either way of entry with the same
    // report: in the boxes as it is, in the radio buttons its nearest
    // residuary alone.
    void aWholeFamilyCaseOpensEitherWay() {
        QTemporaryDir dir;
        const QString path = dir.filePath("family.qismat");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            R"({"deaths": [{"heirs": ["zawja", "om", "ibn=4", "bint", "akh1", "ibnakh1=3", "am1"]}]})");
        file.close();
        const Table expected = {{"الابن", "4", "216\\34"},
                                {"البنت", "1", "216\\17"},
                                {"الأم", "1", "216\\36"},
                                {"الزوجة", "1", "216\\27"}};

        QVERIFY(home->Fm->openCase(path));
        QVERIFY(home->Fm->ibn->isChecked() && !home->Fm->akh1->isChecked());
        QCOMPARE(pressReport().table, expected);

        chooseEntry("enterWholeFamily");
        QVERIFY(home->Fm->openCase(path));
        for (const char* name : {"ibn", "akh1", "ibnakh1", "am1"}) QVERIFY2(control(name)->isChecked(), name);
        QCOMPARE(pressReport().table, expected);

        // The father given by one key stands in both columns.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"deaths": [{"heirs": ["ab2", "ibn"]}]})");
        file.close();
        QVERIFY(home->Fm->openCase(path));
        QVERIFY(home->Fm->ab2->isChecked() && control("ab")->isChecked());
    }
};

QTEST_MAIN(FamilyEntryTest)
#include "family_entry_test.moc"
