// The children who died before the deceased in the window: the list shown
// under Egypt's law alone, entered with the mouse and the keyboard as a user
// does; the report's block of the obligatory bequest before the heirs, its
// saved text; a refused list told in Arabic; and the list saved with the
// case and opened again.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include "case_file.h"
#include "home_windows.h"
#include "window_test_support.h"

using window_test::clickOn;
using window_test::ModalAnswerer;

namespace {

std::unique_ptr<HomeWindows> home;

using Table = QList<QStringList>;

void chooseFromPositionsMenu(const char* item) {
    QMenuBar* bar = home->Fm->menuBar();
    QMenu* menu = home->Fm->schoolMenu;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QAction* action = home->Fm->findChild<QAction*>(QString::fromLatin1(item));
    QVERIFY(action);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

// The report window's table as shown, the columns in order; or the message
// shown instead.
struct Shown {
    Table table;
    QString message;
};

Shown pressReport() {
    Shown shown;
    ModalAnswerer answerer([&shown](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) shown.message = box->text();
        auto* grid = modal->findChild<QTableWidget*>("gr");
        if (!grid) return;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < 4; ++c) row << grid->item(r, c)->text();
            shown.table << row;
        }
    });
    clickOn(home->Fm->BitBtn1);
    return shown;
}

PredeceasedList& list() { return *home->Fm->predeceasedList; }

}  // namespace

class PredeceasedTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home = std::make_unique<HomeWindows>();
        home->Fm->show();
        QVERIFY(QTest::qWaitForWindowExposed(home->Fm.get()));
    }

    void cleanup() { home.reset(); }

    // Shown only while the law is in force; a school leaves it hidden, and
    // the report then ignores what it holds.
    void shownUnderTheLawAlone() {
        QVERIFY(!list().isVisible());
        chooseFromPositionsMenu("school_egypt");
        QVERIFY(list().isVisible());
        clickOn(list().addButton());
        QCOMPARE(list().lines().size(), std::size_t(1));
        chooseFromPositionsMenu("school_hanafi");
        QVERIFY(!list().isVisible());
        clickOn(home->Fm->ibn);
        QCOMPARE(pressReport().table, Table({{"الابن", "1", "1\\1", ""}}));
    }

    // A son and a daughter; a daughter who died before with a son, entered
    // by the keyboard: the new line takes the keyboard, the arrow turns the
    // son into a daughter, Tab reaches her sons' count. The report opens
    // with the bequest's block, every row over the common base.
    void aDaughterWhoDiedBefore() {
        chooseFromPositionsMenu("school_egypt");
        clickOn(home->Fm->ibn);
        clickOn(home->Fm->bint);
        clickOn(list().addButton());
        const PredeceasedList::Line line = list().lines().front();
        QTRY_COMPARE(QApplication::focusWidget(), line.child);
        QTest::keyClick(line.child, Qt::Key_Down);
        QCOMPARE(line.child->currentText(), QStringLiteral("بنت"));
        QTest::keyClick(line.child, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), line.sons);
        QCOMPARE(line.sons->value(), 1);

        clickOn(home->Fm->rd1);
        home->Fm->Edit1->setText(QStringLiteral("400"));
        QCOMPARE(pressReport().table, Table({
                                          {"الوصية الواجبة", "", "", ""},
                                          {"فرع البنت المتوفاة قبل المورث", "", "4\\1", "100"},
                                          {"ابن البنت", "1", "4\\1", "100"},
                                          {"الورثة", "", "", ""},
                                          {"الابن", "1", "4\\2", "200"},
                                          {"البنت", "1", "4\\1", "100"},
                                      }));
    }

    // A line with no son or daughter is told in Arabic, and no report is shown.
    void aChildWithNoChildrenIsRefused() {
        chooseFromPositionsMenu("school_egypt");
        clickOn(home->Fm->ibn);
        clickOn(list().addButton());
        list().lines().front().sons->setValue(0);
        const Shown shown = pressReport();
        QVERIFY(shown.table.isEmpty());
        QVERIFY2(shown.message.contains(QStringLiteral("فلا وصية لأحد")), qPrintable(shown.message));
        // Its line taken away, the report is the heirs' alone.
        clickOn(list().lines().front().remove);
        QTRY_VERIFY(list().lines().empty());
        QCOMPARE(pressReport().table, Table({{"الابن", "1", "1\\1", ""}}));
    }

    // The list goes into the case file and comes back with it.
    void savedAndOpenedWithTheCase() {
        chooseFromPositionsMenu("school_egypt");
        clickOn(home->Fm->ibn);
        clickOn(list().addButton());
        list().lines().front().daughters->setValue(2);
        QTemporaryDir folder;
        const QString path = folder.filePath("bequest.qismat");
        {
            ModalAnswerer answerer([&path](QWidget* dialog) {
                if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(path);
                static_cast<QDialog*>(dialog)->accept();
            });
            home->Fm->saveCaseItem->trigger();
        }
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        QVERIFY2(text.contains("\"predeceased\""), text.constData());

        home = std::make_unique<HomeWindows>();
        QVERIFY(!list().isVisibleTo(home->Fm.get()));
        QVERIFY(home->Fm->openCase(path));
        QVERIFY(list().isVisibleTo(home->Fm.get()));
        QCOMPARE(list().children(),
                 (std::vector<qismator::PredeceasedChild>{{qismator::HeirKind::ibn, 1, 2}}));
    }
};

QTEST_MAIN(PredeceasedTest)
#include "predeceased_test.moc"
