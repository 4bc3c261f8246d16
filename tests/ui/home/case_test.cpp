// The case in the window: an heir who dies before the division, chosen from
// the report, whose heirs the main window then takes, and the combined
// report; the case saved through the file menu and opened again, with its
// positions and currency, also from a file that holds no case.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <map>

#include "case_file.h"
#include "combined_report.h"
#include "home_windows.h"
#include "window_test_support.h"

using window_test::clickOn;

namespace {

std::unique_ptr<HomeWindows> home;

using Table = QList<QStringList>;

// Plays the user at every modal window that opens, by its object name (a
// message box by "message"): the step runs from the event loop, not from
// the poll, so that a window it opens gets its own turn. What each report
// window shows is kept.
class Script : public QObject {
public:
    explicit Script(std::map<QString, std::function<void(QWidget*)>> steps) : steps_(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, &Script::poll);
        timer_.start(10);
    }

    QStringList seen;
    QList<Table> reports;  // the headings, then the rows, of each report shown
    QStringList solutions;

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // Each showing of a window is played once.
        handled_.removeIf([](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
        if (!modal || !modal->isVisible() || handled_.contains(modal)) return;
        handled_ << modal;
        const QString name =
            qobject_cast<QMessageBox*>(modal) ? QStringLiteral("message") : modal->objectName();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen << "message: " + box->text();
        else
            seen << name;
        if (auto* grid = modal->findChild<QTableWidget*>("gr")) {
            Table table;
            QStringList headings;
            for (int c = 0; c < grid->columnCount(); ++c)
                if (!grid->isColumnHidden(c)) headings << grid->horizontalHeaderItem(c)->text();
            table << headings;
            for (int r = 0; r < grid->rowCount(); ++r) {
                QStringList row;
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (!grid->isColumnHidden(c)) row << grid->item(r, c)->text();
                table << row;
            }
            reports << table;
            solutions << modal->findChild<QTextEdit*>("solution")->toPlainText();
        }
        const auto step = steps_.find(name);
        QPointer<QWidget> target = modal;
        QTimer::singleShot(0, modal, [target, step, this] {
            if (!target) return;
            if (step != steps_.end())
                step->second(target);
            else
                target->close();
        });
    }

    std::map<QString, std::function<void(QWidget*)>> steps_;
    QTimer timer_;
    QList<QPointer<QWidget>> handled_;
};

// Writes a case file into the folder and gives its path, or an empty path
// when it could not be written.
QString writeCase(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size()) return {};
    return path;
}

void clickButton(QWidget* window, QDialogButtonBox::StandardButton which) {
    clickOn(window->findChild<QDialogButtonBox*>()->button(which));
}

// The person of that name in the list of the living, then OK.
void choosePerson(QWidget* choice, const QString& label) {
    auto* persons = choice->findChild<QListWidget*>("persons");
    const QList<QListWidgetItem*> found = persons->findItems(label, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(persons->viewport(), Qt::LeftButton, {}, persons->visualItemRect(found[0]).center());
    clickButton(choice, QDialogButtonBox::Ok);
}

void typeCount(QSpinBox* count, const QString& value) {
    clickOn(count);
    QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
    for (const QChar ch : value)
        QTest::sendKeyEvent(QTest::Click, count, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QCOMPARE(count->value(), value.toInt());
}

// A woman leaves her husband, her mother and a full paternal uncle; the
// husband dies before the division leaving three full brothers.
const Table kHusbandsBrothers = {
    {"الوارث", "المسألة الأولى\nتصح من 6",
     "المسألة الثانية\nالزوج\nسهامه 3، تصح من 3\nورثته × 1\nوما قبلها × 1", "الجامعة\n6", "نصيبه من التركة"},
    {"الأم", "2", "", "2", "200"},
    {"الزوج (مات قبل القسمة)", "3", "", "", ""},
    {"العم الشقيق وإلا فالعم لأب", "1", "", "1", "100"},
    {"الأخ الشقيق 1 (من ورثة الزوج)", "", "1", "1", "100"},
    {"الأخ الشقيق 2 (من ورثة الزوج)", "", "1", "1", "100"},
    {"الأخ الشقيق 3 (من ورثة الزوج)", "", "1", "1", "100"},
};

// The first death ticked, 600 to divide, the report asked for, the husband
// chosen from it as one who died, and his three brothers ticked.
void enterTheHusbandsDeath(Script*& script) {
    clickOn(home->Fm->zawj);
    clickOn(home->Fm->om);
    clickOn(home->Fm->am1);
    clickOn(home->Fm->rd1);
    clickOn(home->Fm->Edit1);
    QTest::keyClick(home->Fm->Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(home->Fm->Edit1, "600");
    script = new Script({
        {"Fraport", [](QWidget* report) { clickOn(report->findChild<QPushButton*>("deathButton")); }},
        {"deathChoice", [](QWidget* choice) { choosePerson(choice, "الزوج"); }},
    });
    clickOn(home->Fm->BitBtn1);
    QVERIFY(home->Fm->deathLine->isVisible());
    QCOMPARE(home->Fm->deathLabel->text(), QStringLiteral("ورثة الزوج، وقد مات قبل قسمة التركة"));
    // A fresh selection for his heirs; the amounts are the first estate's.
    QVERIFY(!home->Fm->zawj->isChecked() && home->Fm->zawja->isEnabled() && home->Fm->null1->isChecked());
    QCOMPARE(home->Fm->Edit1->text(), QStringLiteral("600"));
    clickOn(home->Fm->akh1);
    typeCount(home->Fm->nakh1, "3");
}

}  // namespace

class CaseTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home = std::make_unique<HomeWindows>();
        home->Fm->show();
        QVERIFY(QTest::qWaitForWindowActive(home->Fm.get()));
    }

    void cleanup() { home.reset(); }

    // The dead husband's heirs given with a husband of his own: the chain
    // refuses it, in Arabic, and shows no report.
    void aChainThatCannotBeIsToldInArabic() {
        Script* first = nullptr;
        enterTheHusbandsDeath(first);
        delete first;
        clickOn(home->Fm->zawj);
        Script refused({{"samePersons", [](QWidget* same) { clickButton(same, QDialogButtonBox::Ok); }}});
        clickOn(home->Fm->BitBtn1);
        QVERIFY2(refused.seen.size() == 2 && refused.seen.front() == "samePersons",
                 qPrintable(refused.seen.join('|')));
        refused.seen.removeFirst();
        QISMATOR_COMPARE_TEXT(
            refused.seen.front(),
            QStringLiteral("message: لا تصح هذه المسألة: الوفاة 2: \u2066\"1:zawj\"\u2069 رجل، "
                           "فيترك زوجة لا زوجا"));
        QVERIFY(refused.reports.isEmpty());
    }

    void anHeirDiesBeforeTheDivision() {
        Script* first = nullptr;
        enterTheHusbandsDeath(first);
        QCOMPARE(first->seen, (QStringList{"Fraport", "deathChoice"}));
        // The living of the first problem, one per person.
        QCOMPARE(first->reports.size(), 1);
        delete first;

        // His brothers could be the uncle (a man): each is asked, and none is.
        Script second({{"samePersons", [](QWidget* same) {
                            QCOMPARE(same->findChildren<QComboBox*>().size(), 3);
                            auto* brother = same->findChild<QComboBox*>("akh1#1");
                            QCOMPARE(brother->currentText(), QStringLiteral("ليس منهم"));
                            QCOMPARE(brother->itemText(1),
                                     QStringLiteral("هو نفسه: العم الشقيق وإلا فالعم لأب"));
                            QCOMPARE(brother->count(), 2);
                            clickButton(same, QDialogButtonBox::Ok);
                        }}});
        clickOn(home->Fm->BitBtn1);
        QCOMPARE(second.seen, (QStringList{"samePersons", "Fraport"}));
        QCOMPARE(second.reports.front(), kHusbandsBrothers);
        const QString solution = second.solutions.front();
        for (const QString& line :
             {QStringLiteral("المسألة الثانية: مسألة الزوج، مات قبل قسمة التركة"),
              QStringLiteral("سهام الزوج من الجامعة 3، وتصح مسألته من 3، وبينهما تماثل"),
              QStringLiteral("فلا تحتاج الجامعة إلى ضرب، ولكل وارث من مسألته سهامه منها، فتصح الجامعة من 6")})
            QVERIFY2(solution.contains(line), qPrintable(line));

        // Back to the first problem, as it was ticked.
        clickOn(home->Fm->backButton);
        QVERIFY(!home->Fm->deathLine->isVisible());
        QVERIFY(home->Fm->zawj->isChecked() && home->Fm->om->isChecked() && home->Fm->am1->isChecked());
        QVERIFY(!home->Fm->zawja->isEnabled());
    }

    // Saved through the menu, by the keyboard, then opened in a fresh window
    // through the menu, by the mouse: the same heirs, amounts and report.
    void aCaseSavedAndOpenedAgain() {
        QTemporaryDir dir;
        const QString path = dir.filePath("husband");
        Script* entering = nullptr;
        enterTheHusbandsDeath(entering);
        delete entering;
        const auto answerWith = [](const QString& answer) {
            return [answer](QWidget* dialog) {
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(answer);
                static_cast<QDialog*>(dialog)->accept();
            };
        };
        {
            Script saving({{"saveCaseDialog", answerWith(path)}});
            QTest::mouseClick(home->Fm->menuBar(), Qt::LeftButton, {},
                              home->Fm->menuBar()->actionGeometry(home->Fm->fileMenu->menuAction()).center());
            QTRY_VERIFY(home->Fm->fileMenu->isVisible());
            QTest::keyClick(home->Fm->fileMenu, Qt::Key_Down);
            QTest::keyClick(home->Fm->fileMenu, Qt::Key_Down);
            QCOMPARE(home->Fm->fileMenu->activeAction(), home->Fm->saveCaseItem);
            QTest::keyClick(home->Fm->fileMenu, Qt::Key_Return);
            QTRY_VERIFY(QFile::exists(path + ".qismat"));
            QCOMPARE(saving.seen, QStringList{"saveCaseDialog"});
        }
        QFile saved(path + ".qismat");
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        QVERIFY2(text.contains("\"deceased\": \"1:zawj\""), text.constData());

        home = std::make_unique<HomeWindows>();
        home->Fm->show();
        QVERIFY(QTest::qWaitForWindowActive(home->Fm.get()));
        {
            Script opening({{"openCaseDialog", answerWith(path + ".qismat")}});
            QTest::mouseClick(home->Fm->menuBar(), Qt::LeftButton, {},
                              home->Fm->menuBar()->actionGeometry(home->Fm->fileMenu->menuAction()).center());
            QTRY_VERIFY(home->Fm->fileMenu->isVisible());
            QTest::mouseClick(home->Fm->fileMenu, Qt::LeftButton, {},
                              home->Fm->fileMenu->actionGeometry(home->Fm->openCaseItem).center());
            QTRY_VERIFY(home->Fm->deathLine->isVisible());
        }
        QCOMPARE(home->Fm->deathLabel->text(), QStringLiteral("ورثة الزوج، وقد مات قبل قسمة التركة"));
        QVERIFY(home->Fm->akh1->isChecked() && home->Fm->nakh1->isVisible());
        QCOMPARE(home->Fm->nakh1->value(), 3);
        QVERIFY(home->Fm->rd1->isChecked() && home->Fm->Edit1->isEnabled());
        QCOMPARE(home->Fm->Edit1->text(), QStringLiteral("600"));
        Script reporting({{"samePersons", [](QWidget* same) { clickButton(same, QDialogButtonBox::Ok); }}});
        clickOn(home->Fm->BitBtn1);
        QCOMPARE(reporting.reports.size(), 1);
        QCOMPARE(reporting.reports.front(), kHusbandsBrothers);
        // The way back leads to the first death's heirs, as saved.
        clickOn(home->Fm->backButton);
        QVERIFY(home->Fm->zawj->isChecked() && home->Fm->om->isChecked() && home->Fm->am1->isChecked());
    }

    // A case opened brings its own positions and currency with it: Zayd's
    // Mukhtasara, saved with the grandfather sharing and money in hundredths,
    // opened in a window that had the program's own positions and whole units.
    void aCaseOpensWithItsPositionsAndCurrency() {
        QTemporaryDir dir;
        const QString path =
            writeCase(dir, "mukhtasara.qismat", R"({"estate": "100", "decimals": 2, "grandfather": "shares",
                     "deaths": [{"heirs": ["om", "jad", "okht1", "akh2", "okht2"]}]})");
        QCOMPARE(home->Fm->ComboBox1->currentData().toInt(), 0);

        QVERIFY(home->Fm->openCase(path));
        QCOMPARE(home->Fm->ComboBox1->currentData().toInt(), 2);
        QCOMPARE(home->Fm->positions().grandfather, qismator::GrandfatherPosition::shares);
        QVERIFY(home->Fm->positionsLine->text().contains(QStringLiteral("الجد يقاسم الإخوة")));
        QVERIFY(home->Fm->jad2->isChecked() && home->Fm->okht1->isChecked() && home->Fm->akh2->isChecked() &&
                home->Fm->okht2->isChecked());

        Script reporting({});
        clickOn(home->Fm->BitBtn1);
        QCOMPARE(reporting.reports.size(), 1);
        const Table& shown = reporting.reports.front();
        QCOMPARE(shown.size(), 6);
        QCOMPARE(shown.mid(1), (Table{{"الجد", "1", "54\\15", "27.78"},
                                      {"الأم", "1", "54\\9", "16.67"},
                                      {"الأخت الشقيقة", "1", "54\\27", "50.00"},
                                      {"الأخ لأب", "1", "54\\2", "3.70"},
                                      {"الأخت لأب", "1", "54\\1", "1.85"}}));
        QVERIFY(
            reporting.solutions.front().contains(QStringLiteral("فترجع المسألة بالاختصار من 108 إلى 54")));
    }

    // The full and the paternal brothers beside the sharing grandfather come
    // back as they were entered, the paternal ones in their own box, and a
    // later death's heirs do not inherit that box.
    void paternalBrothersBesideTheFullComeBack() {
        QTemporaryDir dir;
        const QString path = writeCase(
            dir, "brothers.qismat",
            R"({"estate": "1200", "school": "maliki", "deaths": [{"heirs": ["zawj", "jad", "akh1", "akh2"]},
                     {"deceased": "1:zawj", "heirs": ["ibn"]}]})");
        QVERIFY(home->Fm->openCase(path));
        QVERIFY(home->Fm->ibn->isChecked());
        QVERIFY(!home->Fm->akh2WithAkh1->isChecked() && !home->Fm->akh2WithAkh1->isVisible());

        clickOn(home->Fm->backButton);
        QVERIFY(home->Fm->akh1->isChecked() && home->Fm->jad2->isChecked() && !home->Fm->akh2->isChecked());
        QVERIFY(home->Fm->akh2WithAkh1->isChecked() && home->Fm->akh2WithAkh1->isVisible());
        Script reporting({});
        clickOn(home->Fm->BitBtn1);
        QCOMPARE(reporting.reports.size(), 1);
        QCOMPARE(reporting.reports.front().mid(1), (Table{{"الجد", "1", "6\\1", "200"},
                                                          {"الأخ الشقيق", "1", "6\\2", "400"},
                                                          {"الزوج", "1", "6\\3", "600"}}));
    }

    // A file that holds no case, or a chain that cannot be, is told with
    // the place at fault, and the window stays as it was.
    void aFileThatHoldsNoCase() {
        QTemporaryDir dir;
        const struct {
            QByteArray text;
            QString place;
        } files[] = {
            {"{\"deaths\": [", QStringLiteral("ليس مسألة بصيغة JSON: ")},
            // A number beyond any double ended the program once.
            {R"({"estate": 1e999, "deaths": [{"heirs": ["ibn"]}]})", QStringLiteral("number overflow")},
            {R"({"deaths": [{"heirs": ["zawj", "okht1=0"]}]})",
             QStringLiteral("الوفاة 1، \"heirs\": \u2066\"okht1=0\"\u2069: العدد عدد صحيح من 1 إلى 100")},
            {R"({"deaths": [{"heirs": ["om", "akh3", "am1"]}, {"deceased": "1:akh3", "heirs": ["ibn"]},
                 {"deceased": "1:akh3", "heirs": ["ibn"]}]})",
             // The chain's refusal in Arabic, not the calculator's English.
             QStringLiteral("الوفاة 3: \u2066\"1:akh3\"\u2069 قد مات من قبل")},
        };
        clickOn(home->Fm->zawj);
        for (const auto& file : files) {
            const QString path = writeCase(dir, "bad.qismat", file.text);
            QVERIFY(!path.isEmpty());
            Script opening({});
            QVERIFY(!home->Fm->openCase(path));
            QCOMPARE(opening.seen.size(), 1);
            QVERIFY2(opening.seen.front().startsWith("message: لم تفتح المسألة، فالملف"),
                     qPrintable(opening.seen.front()));
            QVERIFY2(opening.seen.front().contains(file.place), qPrintable(opening.seen.front()));
            QVERIFY(home->Fm->zawj->isChecked() && !home->Fm->deathLine->isVisible());
        }
        {
            Script missing({});
            QVERIFY(!home->Fm->openCase(dir.filePath("none.qismat")));
            QVERIFY2(missing.seen.value(0).startsWith("message: تعذر فتح الملف"),
                     qPrintable(missing.seen.value(0)));
        }

        // Eleven uncles dying one after another, each leaving four wives,
        // three grandmothers and six uncles: the combined base would not fit
        // the calculation, which is told, and the program goes on.
        const QString family = R"("heirs": ["zawja=4", "jada=3", "am1=6"])";
        QString chain = "{\"deaths\": [{" + family + "}";
        for (int d = 1; d < 11; ++d)
            chain += QStringLiteral(R"(, {"deceased": "%1:am1#1", %2})").arg(d).arg(family);
        const QString tooLarge = writeCase(dir, "chain.qismat", (chain + "]}").toUtf8());
        QVERIFY(!tooLarge.isEmpty());
        Script refused({});
        QVERIFY(!home->Fm->openCase(tooLarge));
        QCOMPARE(refused.seen.size(), 1);
        QVERIFY2(refused.seen.front().startsWith("message: تعذر فتح الملف") &&
                     refused.seen.front().contains("أعداد هذه المسألة أكبر مما يستطيع البرنامج حسابه بدقة"),
                 qPrintable(refused.seen.front()));
        QVERIFY(home->Fm->zawj->isChecked() && !home->Fm->deathLine->isVisible());
    }

    // The printed page of a chain names the positions it was divided under,
    // as a single death's does: a Maliki case saved as PDF from its report.
    void theCombinedReportNamesItsSchool() {
        QTemporaryDir dir;
        QVERIFY(home->Fm->openCase(
            writeCase(dir, "maliki.qismat",
                      R"({"estate": "600", "school": "maliki", "deaths": [{"heirs": ["zawj", "om", "am1"]},
                     {"deceased": "1:zawj", "heirs": ["akh1=3"]}]})")));
        const QString pdf = dir.filePath("maliki.pdf");
        Script reporting({
            {"samePersons", [](QWidget* same) { clickButton(same, QDialogButtonBox::Ok); }},
            {"Fraport",
             [](QWidget* report) {
                 clickOn(report->findChild<QPushButton*>("pdfButton"));
                 report->close();
             }},
            {"SDpdf",
             [pdf](QWidget* dialog) {
                 dialog->findChild<QLineEdit*>("fileNameEdit")->setText(pdf);
                 static_cast<QDialog*>(dialog)->accept();
             }},
        });
        clickOn(home->Fm->BitBtn1);
        QCOMPARE(reporting.seen, (QStringList{"samePersons", "Fraport", "SDpdf"}));
        QCOMPARE(reporting.reports.front(), kHusbandsBrothers);
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished());
        // pdftotext gives the Arabic in its joined shapes; NFKC gives the letters back.
        const QString printed =
            QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        QVERIFY2(printed.contains(QStringLiteral("المالكي")), qPrintable(printed));
    }

    // Money that does not divide into the currency's unit is paid out as in a
    // plain report: the wife dies leaving her father and the same children.
    void theCombinedReportSaysWhatIsPaid() {
        const auto file = qismator::cases::readCaseFile(
            "{\"estate\": \"1000\", \"deaths\": [{\"heirs\": [\"zawja\", \"ibn=2\", \"bint\"]},"
            " {\"deceased\": \"1:zawja\", \"heirs\": [\"ab\", \"ibn=2\", \"bint\"],"
            "  \"same\": {\"ibn#1\": \"1:ibn#1\", \"ibn#2\": \"1:ibn#2\", \"bint\": \"1:bint\"}}]}");
        const auto solved = qismator::cases::solveCase(std::get<qismator::cases::CaseFile>(file));
        const auto& chain = std::get<qismator::cases::SolvedCase>(solved);
        const ReportContents report =
            combinedReport(chain.chain, chain.solutions, qismator::settle(chain.amounts, false));
        QCOMPARE(report.payments, (std::vector<std::string>{"ما يدفع فعلا، إذ المبالغ في الجدول مقربة:",
                                                            "الابن 2: 391", "ولمن سواهم ما ذكر أعلاه",
                                                            "مجموع ما يدفع، وهو الباقي للورثة تماما: 1000"}));
    }
};

QTEST_MAIN(CaseTest)
#include "case_test.moc"
