// The report window: what it shows, and the file it saves.
#include "report_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

#include "save_targets.h"
#include "window_test_support.h"

Q_DECLARE_METATYPE(std::vector<qismator::ReportRow>)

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

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Plays the user at every modal window the save command opens: answers the
// save dialog with a path (or cancels it when the path is empty), cancels it
// when it stays open after the answer (it opened a folder instead), and
// closes any message box, noting what it saw.
class ModalDriver : public QObject {
public:
    explicit ModalDriver(QString answer) : answer_(std::move(answer)) {
        connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
        timer_.start(10);
    }

    QStringList seen;               // object names of the modal windows, in order
    QString offeredName;            // the name the save dialog offered
    QString messageText;            // the text of the last message box
    bool dialogStayedOpen = false;  // the dialog took the answer for a folder to open

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal == handled_ && qobject_cast<QFileDialog*>(modal)) {
            dialogStayedOpen = true;
            static_cast<QFileDialog*>(modal)->reject();
            return;
        }
        if (!modal || modal == handled_) return;
        handled_ = modal;
        seen << modal->objectName();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            offeredName = edit->text();
            if (answer_.isEmpty()) {
                dialog->reject();
            } else {
                edit->setText(answer_);
                static_cast<QDialog*>(dialog)->accept();  // the dialog's own checks run
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messageText = box->text();
            box->accept();
        }
    }

    QString answer_;
    QTimer timer_;
    QPointer<QWidget> handled_;
};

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
        auto text = [&](const char* name) { return window.findChild<QAbstractButton*>(name)->text(); };
        QTest::newRow("caption") << window.windowTitle() << QStringLiteral("التقرير");
        QTest::newRow("close") << text("BitBtn1") << QStringLiteral("إغلاق");
        QTest::newRow("save") << text("Button1") << QStringLiteral("حفظ في ملف");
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

    void sizeAndFrame() {
        QVERIFY(window_test::hasFixedDialogFrame(window_, QSize(800, 579)));
        QCOMPARE(grid_->geometry(), QRect(0, 0, 800, 512));
        QCOMPARE(window_->findChild<QAbstractButton*>("BitBtn1")->geometry(), QRect(24, 526, 104, 35));
        QCOMPARE(window_->findChild<QAbstractButton*>("Button1")->geometry(), QRect(144, 526, 105, 35));
    }

    void gridShowsTheReportUntilTheNext() {
        QCOMPARE(grid_->columnCount(), 4);
        QCOMPARE(grid_->rowCount(), 0);
        QCOMPARE(grid_->layoutDirection(), Qt::RightToLeft);

        window_->setRows(kTwoRows);
        QCOMPARE(grid_->rowCount(), 2);
        const QStringList husband = {QStringLiteral("الزوج"), "1", "7\\3", "429"};
        for (int c = 0; c < 4; ++c) QCOMPARE(grid_->item(1, c)->text(), husband[c]);

        // Closing only hides the window, which keeps the report.
        QTest::mouseClick(window_->findChild<QAbstractButton*>("BitBtn1"), Qt::LeftButton);
        QVERIFY(!window_->isVisible());
        QCOMPARE(grid_->rowCount(), 2);

        // A report without rows clears the earlier one; the headings stay.
        window_->setRows({});
        QCOMPARE(grid_->rowCount(), 0);
        QCOMPARE(grid_->horizontalHeaderItem(0)->text(), QStringLiteral("الوريث"));
    }

    void userCannotEditCells() {
        window_->setRows(kTwoRows);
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
    void savesTheTableAsText_data() {
        QTest::addColumn<std::vector<qismator::ReportRow>>("rows");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("two heirs") << kTwoRows << kTwoRowsFile;
        QTest::newRow("nobody") << std::vector<qismator::ReportRow>{} << kHeadingLine;
    }
    void savesTheTableAsText() {
        QFETCH(std::vector<qismator::ReportRow>, rows);
        QFETCH(QByteArray, expected);
        window_->setRows(rows);
        const QString path = dir_->filePath("saved");
        ModalDriver user(path);
        window_->Button1Click();
        QCOMPARE(user.offeredName, QString("raport"));
        QCOMPARE(user.seen, QStringList{"SD"});
        QCOMPARE(contents(path), expected);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"saved"});
    }

    void cancellingWritesNothing() {
        window_->setRows(kTwoRows);
        ModalDriver user(QString{});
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
        window_->setRows(kTwoRows);
        QStringList unnamed;
        const auto saveThroughTheWindow = [&](const std::string& path) {
            ModalDriver user(QFile::decodeName(path.c_str()));
            QTest::mouseClick(window_->findChild<QAbstractButton*>("Button1"), Qt::LeftButton);
            const bool told = user.seen.contains("errorBox");
            // In Arabic, the path whole and left to right, then the system's reason.
            const QString sentence =
                QStringLiteral("تعذر حفظ الملف \u2066%1\u2069: ").arg(QFile::decodeName(path.c_str()));
            if (told && !(user.messageText.startsWith(sentence) && user.messageText.size() > sentence.size()))
                unnamed << user.messageText;
            return save_targets::SaveOutcome{!told && !user.dialogStayedOpen, user.messageText.toStdString()};
        };
        const std::string differs =
            save_targets::differences(save_targets::saveTargets()[std::size_t(row)],
                                      kTwoRowsFile.toStdString(), saveThroughTheWindow, true);
        QVERIFY2(differs.empty(), differs.c_str());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
        QVERIFY(window_->isVisible());
    }

private:
    TFraport* window_ = nullptr;
    QTableWidget* grid_ = nullptr;
    std::optional<QTemporaryDir> dir_;  // a fresh one for each test
};

QTEST_MAIN(ReportWindowTest)
#include "report_window_test.moc"
