// The report window: what its two tabs show, and the files it saves.
#include "report_window.h"

#include <QAbstractButton>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <optional>

#include "report_fixture.h"
#include "save_dialog_driver.h"
#include "save_targets.h"
#include "system_reasons.h"
#include "window_test_support.h"

Q_DECLARE_METATYPE(ReportContents)

namespace {

// A husband and two full sisters, estate 1000: base 7, the sisters 2 parts
// each, the husband 3.
const std::vector<qismator::ReportRow> kTwoRows = {
    {"الأخت الشقيقة", 2, 7, 2, 286},
    {"الزوج", 1, 7, 3, 429},
};

const QByteArray kHeadingLine =
    "*  |  الوريث  |  عدد الورثة من جنس واحد  |  عدد أسهم كل وريث  |  نصيب كل وريث من التركة\r\n";

const QByteArray kTwoRowsFile = kHeadingLine +
                                "*  |  الأخت الشقيقة  |  2  |  7\\2  |  286\r\n"
                                "*  |  الزوج  |  1  |  7\\3  |  429\r\n";

}  // namespace

class ReportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = new TFraport;
        window_->show();
        grid_ = window_->findChild<QTableWidget*>("gr");
        QVERIFY(grid_);
        dir_.emplace();
        QVERIFY(dir_->isValid());
    }
    void cleanup() {
        delete window_;
        dir_.reset();
    }

    void captions_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        TFraport window;
        auto text = [&](const char* name) {
            return window_test::shownText(window.findChild<QAbstractButton*>(name));
        };
        QTest::newRow("caption") << window.windowTitle() << QStringLiteral("التقرير");
        QTest::newRow("close") << text("BitBtn1") << QStringLiteral("إغلاق");
        QTest::newRow("save") << text("Button1") << QStringLiteral("حفظ في ملف");
        QTest::newRow("PDF") << text("pdfButton") << QStringLiteral("حفظ بصيغة PDF");
        QTest::newRow("print") << text("printButton") << QStringLiteral("طباعة");
        auto* pages = window.findChild<QTabWidget*>("pages");
        QTest::newRow("table tab") << window_test::withoutAccessKey(pages->tabText(0))
                                   << QStringLiteral("الجدول");
        QTest::newRow("solution tab")
            << window_test::withoutAccessKey(pages->tabText(1)) << QStringLiteral("الحل");
        auto* grid = window.findChild<QTableWidget*>("gr");
        const QStringList headings = {QStringLiteral("الوريث"), QStringLiteral("عدد الورثة من جنس واحد"),
                                      QStringLiteral("عدد أسهم كل وريث"),
                                      QStringLiteral("نصيب كل وريث من التركة")};
        for (int c = 0; c < 4; ++c) {
            QTest::newRow(qPrintable(QString("heading %1").arg(c)))
                << grid->horizontalHeaderItem(c)->text() << headings[c];
        }
    }
    void captions() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QISMATOR_COMPARE_TEXT(actual, expected);
    }

    // Tab goes round the tabs, the table and the commands: it leaves the
    // table at once. At the window's opening the keyboard is on the tabs,
    // and its ring shows there.
    void keyboardGoesRoundTheWindow() {
        window_->setReport(husbandAndTwoFullSisters());
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        auto* tabs = window_->findChild<QTabWidget*>("pages")->tabBar();
        QVERIFY(tabs->hasFocus());
        const QImage tabsWithFocus = tabs->grab().toImage();

        QStringList stops;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(stops,
                 (QStringList{"gr", "BitBtn1", "Button1", "pdfButton", "printButton", tabs->objectName()}));
        QTest::keyClick(tabs, Qt::Key_Tab);
        QVERIFY(tabs->grab().toImage() != tabsWithFocus);  // the ring went with the keyboard

        // The arrows still move among the table's cells.
        grid_->setCurrentCell(0, 0);
        QTest::keyClick(grid_, Qt::Key_Down);
        QCOMPARE(grid_->currentRow(), 1);
        QTest::keyClick(grid_, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), tabs);
    }

    // Alt with a caption's underlined letter (an Arabic letter, as an
    // Arabic keyboard gives it) turns to a tab or presses a command, which
    // then opens its dialog.
    void accessKeys_data() {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<int>("page");        // the tab it turns to, or -1
        QTest::addColumn<QString>("opened");  // the dialog its command opens
        QTest::newRow("table tab") << QChar(u'ج') << 0 << "";
        QTest::newRow("solution tab") << QChar(u'ح') << 1 << "";
        QTest::newRow("save") << QChar(u'م') << -1 << "SD";
        QTest::newRow("PDF") << QChar(u'ب') << -1 << "SDpdf";
        QTest::newRow("print") << QChar(u'ط') << -1 << "printPreview";
    }
    void accessKeys() {
        QFETCH(QChar, letter);
        QFETCH(int, page);
        QFETCH(QString, opened);
        auto* pages = window_->findChild<QTabWidget*>("pages");
        pages->setCurrentIndex(page == 0 ? 1 : 0);  // not yet on the tab it turns to
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        window_test::ModalAnswerer answerer;
        window_test::pressAltWith(window_, letter);
        if (page >= 0) QCOMPARE(pages->currentIndex(), page);
        // A command's key presses its button as a click would, shown briefly.
        if (!opened.isEmpty()) QTRY_COMPARE(answerer.seen(), QStringList{opened});
    }

    void sizeAndFrame() {
        QVERIFY(window_test::hasFixedDialogFrame(window_, QSize(800, 579)));
        QCOMPARE(window_->findChild<QTabWidget*>("pages")->geometry(), QRect(0, 0, 800, 512));
        // The commands in one row, of one height; none covers another.
        const QList<std::pair<const char*, QRect>> buttons = {{"BitBtn1", {24, 526, 104, 35}},
                                                              {"Button1", {144, 526, 105, 35}},
                                                              {"pdfButton", {264, 526, 125, 35}},
                                                              {"printButton", {404, 526, 105, 35}}};
        for (const auto& [name, bounds] : buttons) {
            auto* button = window_->findChild<QAbstractButton*>(name);
            QCOMPARE(button->geometry(), bounds);
            QVERIFY2(button->sizeHint().width() <= bounds.width(), name);  // the caption fits
        }
    }

    void gridShowsTheReportUntilTheNext() {
        QCOMPARE(grid_->columnCount(), 4);
        QCOMPARE(grid_->rowCount(), 0);
        QCOMPARE(grid_->layoutDirection(), Qt::RightToLeft);

        window_->setReport({.rows = kTwoRows});
        QCOMPARE(grid_->rowCount(), 2);
        const QStringList husband = {QStringLiteral("الزوج"), "1", "7\\3", "429"};
        for (int c = 0; c < 4; ++c) QCOMPARE(grid_->item(1, c)->text(), husband[c]);

        // Closing only hides the window, which keeps the report.
        QTest::mouseClick(window_->findChild<QAbstractButton*>("BitBtn1"), Qt::LeftButton);
        QVERIFY(!window_->isVisible());
        QCOMPARE(grid_->rowCount(), 2);

        // A report without rows clears the earlier one; the headings stay.
        window_->setReport({});
        QCOMPARE(grid_->rowCount(), 0);
        QCOMPARE(grid_->horizontalHeaderItem(0)->text(), QStringLiteral("الوريث"));
    }

    // The table's tab shows the amount lines under the rows, one a line, and
    // what is paid; the solution's tab one step a paragraph, wrapped so that
    // nothing needs a sideways scroll bar, and selectable.
    void tabsShowTheAmountsAndTheSolution() {
        const ReportContents report = husbandAndTwoFullSisters();
        window_->setReport(report);
        auto* amounts = window_->findChild<QLabel*>("amounts");
        QVERIFY(amounts->isVisible());
        // Then, after a blank line, what is paid.
        QCOMPARE(amounts->text().split('\n'),
                 (QStringList{"التركة: 1000", "الديون ونفقات التجهيز: 0", "الوصية: 0", "الوصية المنفذة: 0",
                              "الباقي للورثة: 1000", "مجموع ما يأخذه الورثة: 1001", "فرق التقريب: 1", "",
                              "ما يدفع فعلا، إذ المبالغ في الجدول مقربة:", "الزوج: 428",
                              "ولمن سواهم ما ذكر أعلاه", "مجموع ما يدفع، وهو الباقي للورثة تماما: 1000"}));
        QVERIFY(amounts->geometry().top() >= grid_->geometry().bottom());

        auto* pages = window_->findChild<QTabWidget*>("pages");
        QTabBar* tabs = pages->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        auto* solution = window_->findChild<QTextEdit*>("solution");
        QVERIFY(solution->isVisible());
        QStringList expected{QString::fromStdString(report.solutionHeading)};
        for (const std::string& line : report.solution) expected << QString::fromStdString(line);
        QCOMPARE(solution->toPlainText().split('\n'), expected);
        QVERIFY(expected.contains("الزوج: 3 من 7، ونصيبه من التركة 429"));
        QVERIFY(solution->isReadOnly());
        QVERIFY(solution->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(solution->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(solution->document()->firstBlock().layout()->textOption().textDirection(), Qt::RightToLeft);

        // A report without amounts has no lines under its rows.
        window_->setReport({.rows = kTwoRows});
        QVERIFY(amounts->isHidden());
        QCOMPARE(solution->toPlainText(), QString());
    }

    // Those a nearer relative excludes stand below the table and its
    // amounts, under their heading, a line each and all in sight; a report
    // that excludes nobody hides the section.
    void showsTheExcludedBelowTheTable() {
        window_->setReport(sonExcludesTheSiblings());
        auto* heading = window_->findChild<QLabel*>("excludedHeading");
        auto* lines = window_->findChild<QTextEdit*>("excluded");
        QVERIFY(heading->isVisible());
        QVERIFY(lines->isVisible());
        QCOMPARE(heading->text(), QStringLiteral("المحجوبون"));
        QCOMPARE(lines->accessibleName(), QStringLiteral("المحجوبون"));
        QCOMPARE(lines->toPlainText().split('\n'),
                 (QStringList{"الأخ الشقيق: محجوب بالابن", "الأخت الشقيقة (2): محجوبتان بالابن"}));
        QVERIFY(lines->isReadOnly());
        QCOMPARE(lines->verticalScrollBar()->maximum(), 0);
        QVERIFY(heading->geometry().top() >= window_->findChild<QLabel*>("amounts")->geometry().bottom());
        QVERIFY(lines->geometry().top() >= heading->geometry().bottom());

        window_->setReport(husbandAndTwoFullSisters());
        QVERIFY(heading->isHidden());
        QVERIFY(lines->isHidden());
    }

    void userCannotEditCells() {
        window_->setReport({.rows = kTwoRows});
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        grid_->setCurrentCell(0, 0);
        grid_->setFocus();
        auto type = [&] {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid_;
            QTest::keyClicks(target, "99");
            QTest::keyClick(target, Qt::Key_Return);
        };
        type();
        QTest::keyClick(grid_, Qt::Key_F2);
        type();
        const QRect cell = grid_->visualItemRect(grid_->item(0, 0));
        QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, cell.center());
        type();
        QCOMPARE(grid_->item(0, 0)->text(), QStringLiteral("الأخت الشقيقة"));
        QCOMPARE(grid_->findChildren<QLineEdit*>().size(), 0);
    }

    // The heading line and a line per row, CR LF, no byte-order mark, and the
    // name exactly as given: no extension is added.
    // The amount lines and the solution stay out of the file; the excluded
    // follow the rows after an empty line and their heading, only when there
    // are any.
    void savesTheTableAsText_data() {
        QTest::addColumn<ReportContents>("report");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("two heirs, amounts and solution") << husbandAndTwoFullSisters() << kTwoRowsFile;
        QTest::newRow("nobody") << ReportContents{} << kHeadingLine;
        QTest::newRow("the excluded after the rows") << sonExcludesTheSiblings()
                                                     << kHeadingLine +
                                                            "*  |  الابن  |  1  |  4\\3  |  750\r\n"
                                                            "*  |  الزوج  |  1  |  4\\1  |  250\r\n"
                                                            "\r\n"
                                                            "المحجوبون\r\n"
                                                            "الأخ الشقيق: محجوب بالابن\r\n"
                                                            "الأخت الشقيقة (2): محجوبتان بالابن\r\n";
    }
    void savesTheTableAsText() {
        QFETCH(ReportContents, report);
        QFETCH(QByteArray, expected);
        window_->setReport(report);
        const QString path = dir_->filePath("saved");
        SaveDialogDriver user(path);
        window_->Button1Click();
        QCOMPARE(user.offeredName, QString("raport"));
        QCOMPARE(user.seen, QStringList{"SD"});
        QCOMPARE(contents(path), expected);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"saved"});
    }

    void replacesAnExistingFileWithoutAsking() {
        const QString path = dir_->filePath("raport.txt");
        writeFile(path, QByteArray(2000, 'x'));
        window_->setReport({.rows = kTwoRows});
        SaveDialogDriver user(path);
        window_->Button1Click();
        QCOMPARE(user.seen, QStringList{"SD"});
        QCOMPARE(contents(path), kTwoRowsFile);
    }

    void cancellingWritesNothing() {
        window_->setReport({.rows = kTwoRows});
        SaveDialogDriver user(QString{});
        window_->Button1Click();
        QCOMPARE(user.seen, QStringList{"SD"});
        QVERIFY(QDir(dir_->path()).isEmpty());
    }

    // Every kind of target, saved as the user saves: a click on the save
    // button and the path typed into the dialog. A failure shows the error
    // box, which names the file and the system's reason; the window stays.
    void savesEveryKindOfTarget_data() {
        QTest::addColumn<int>("row");
        const auto& rows = save_targets::saveTargets();
        for (int i = 0; i < int(rows.size()); ++i) QTest::newRow(rows[i].name.c_str()) << i;
    }
    void savesEveryKindOfTarget() {
        QFETCH(int, row);
        window_->setReport({.rows = kTwoRows});
        QStringList unnamed;
        const auto saveThroughTheWindow = [&](const std::string& path) {
            SaveDialogDriver user(QFile::decodeName(path.c_str()));
            QTest::mouseClick(window_->findChild<QAbstractButton*>("Button1"), Qt::LeftButton);
            const bool told = user.seen.contains("errorBox");
            // In Arabic, the path whole and left to right, then the system's reason.
            const QString sentence =
                QStringLiteral("تعذر حفظ الملف \u2066%1\u2069: ").arg(QFile::decodeName(path.c_str()));
            if (told && !(user.messageText.startsWith(sentence) && user.messageText.size() > sentence.size()))
                unnamed << user.messageText;
            return save_targets::SaveOutcome{!told && !user.dialogStayedOpen, user.messageText.toStdString()};
        };
        const std::string differs = save_targets::differences(
            save_targets::saveTargets()[std::size_t(row)], kTwoRowsFile.toStdString(), saveThroughTheWindow,
            true, [](int reason) {
                // In Arabic where the program words the reason itself.
                return toolkit::systemReason(std::error_code(reason, std::generic_category())).toStdString();
            });
        QVERIFY2(differs.empty(), differs.c_str());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
    }

    // The PDF is saved by the same rule as the text: a place even root
    // cannot write, a folder that is really a file, is told in Arabic and
    // keeps what was there.
    void aFailedSaveShowsTheErrorAndKeepsTheOldFile_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("existing");
        QTest::newRow("PDF: parent is a file") << "pdfButton"
                                               << "SDpdf"
                                               << "notAFolder/raport.pdf"
                                               << "notAFolder";
    }
    void aFailedSaveShowsTheErrorAndKeepsTheOldFile() {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        QFETCH(QString, path);
        QFETCH(QString, existing);
        const QByteArray old = "the report of an earlier problem\r\n";
        writeFile(dir_->filePath(existing), old);
        window_->setReport(husbandAndTwoFullSisters());
        SaveDialogDriver user(dir_->filePath(path));
        window_test::clickOn(window_->findChild<QAbstractButton*>(command));
        QCOMPARE(user.seen, (QStringList{dialog, "errorBox"}));
        // In Arabic, the path whole and left to right, then the system's reason.
        const QString sentence = QStringLiteral("تعذر حفظ الملف \u2066%1\u2069: ").arg(dir_->filePath(path));
        QVERIFY2(user.messageText.startsWith(sentence) && user.messageText.size() > sentence.size(),
                 qPrintable(user.messageText));
        QVERIFY(window_->isVisible());
        QCOMPARE(contents(dir_->filePath(existing)), old);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{existing});
    }

private:
    TFraport* window_ = nullptr;
    QTableWidget* grid_ = nullptr;
    std::optional<QTemporaryDir> dir_;  // a fresh one for each test
};

QTEST_MAIN(ReportWindowTest)
#include "report_window_test.moc"
