// The distant kindred in the window: a line built step by step in its small
// window with the mouse, only the steps a line can take offered, a line that
// names an heir refused; the lines listed, divided in the report after the
// heirs, taken away, and saved with the case.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "home_windows.h"
#include "window_test_support.h"

using window_test::clickOn;

namespace {

std::unique_ptr<HomeWindows> home;

using Table = QList<QStringList>;

KinList& kin() { return *home->Fm->kinList; }

// Builds a line in the small window by clicking its steps, then "إضافة";
// gives what the window showed as the name, and any message it gave.
struct Built {
    QString name, message;
};
Built build(const QStringList& steps, int persons = 1) {
    Built built;
    QTimer::singleShot(0, [&] {
        KinLineDialog* dialog = kin().builder;
        QTRY_VERIFY(dialog->isVisible());
        for (const QString& step : steps) clickOn(dialog->findChild<QPushButton*>("kinStep_" + step));
        dialog->persons->setValue(persons);
        built.name = dialog->name->text();
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                built.message = box->text();
                box->close();
                dialog->reject();
            }
        });
        clickOn(dialog->ok);
    });
    clickOn(kin().add);
    return built;
}

Table pressReport() {
    Table table;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        QTRY_VERIFY((modal = QApplication::activeModalWidget()));
        auto* grid = modal->findChild<QTableWidget*>("gr");
        for (int r = 0; grid && r < grid->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < 3; ++c) row << grid->item(r, c)->text();
            table << row;
        }
        modal->close();
    });
    clickOn(home->Fm->BitBtn1);
    return table;
}

QStringList listed() {
    QStringList out;
    for (int i = 0; i < kin().list->count(); ++i) out << kin().list->item(i)->text();
    return out;
}

}  // namespace

class KinTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home = std::make_unique<HomeWindows>();
        home->Fm->show();
        QVERIFY(QTest::qWaitForWindowExposed(home->Fm.get()));
    }

    void cleanup() { home.reset(); }

    // A husband, a daughter's daughter and a full maternal uncle: the
    // husband his half, the rest by tanzil as the daughter and the mother
    // would divide it (three to one).
    void linesBuiltByClicksAndDivided() {
        QVERIFY(kin().isVisible());
        QCOMPARE(build({"bint", "bint"}).name, QStringLiteral("بنت البنت"));
        QCOMPARE(build({"om", "akh1"}, 2).name, QStringLiteral("الخال الشقيق"));
        QCOMPARE(listed(), QStringList({"بنت البنت", "الخال الشقيق (2)"}));
        clickOn(home->Fm->zawj);
        QCOMPARE(
            pressReport(),
            Table({{"الزوج", "1", "16\\8"}, {"بنت البنت", "1", "16\\6"}, {"الخال الشقيق", "2", "16\\1"}}));
        // Taken away, the husband keeps his half alone.
        kin().list->setCurrentRow(0);
        clickOn(kin().remove);
        clickOn(kin().list->viewport());
        kin().list->setCurrentRow(0);
        clickOn(kin().remove);
        QVERIFY(listed().isEmpty());
        QCOMPARE(pressReport(), Table({{"الزوج", "1", "2\\1"}}));
    }

    // Only the steps a line can take are offered: below a daughter, sons and
    // daughters; and a line that names an heir is refused, naming him.
    void onlyALineOfTheKindred() {
        QTimer::singleShot(0, [] {
            KinLineDialog* dialog = kin().builder;
            QTRY_VERIFY(dialog->isVisible());
            QVERIFY(!dialog->ok->isEnabled());
            clickOn(dialog->findChild<QPushButton*>("kinStep_bint"));
            QVERIFY(dialog->findChild<QPushButton*>("kinStep_ibn")->isEnabled());
            QVERIFY(!dialog->findChild<QPushButton*>("kinStep_ab")->isEnabled());
            QVERIFY(!dialog->findChild<QPushButton*>("kinStep_akh1")->isEnabled());
            clickOn(dialog->back);
            QCOMPARE(dialog->name->text(), QStringLiteral("الميت"));
            dialog->reject();
        });
        clickOn(kin().add);
        QVERIFY(listed().isEmpty());
        const Built heir = build({"ibn", "ibn"});
        QCOMPARE(heir.message, QStringLiteral("ابن الابن وارث وليس من ذوي الأرحام، فاختره بين الورثة"));
        QVERIFY(listed().isEmpty());
    }
};

QTEST_MAIN(KinTest)
#include "kin_test.moc"
