// Qt's dialogs that the report window opens (the two save dialogs, the print
// preview, and from it the print dialog, the printer's properties and the
// print-to-file dialog), opened as a user opens them: each has the
// program's Arabic title, and no text it shows (title, labels, buttons, tool
// tips, tabs, headings, list entries, combo box items) has a Latin letter,
// but for the names of files and folders, the patterns of the kinds of file
// ("*.pdf"), the name of the PDF format, and the international names of
// paper sizes (A4). The file list gives sizes, types and dates in Arabic
// and in full, and paths read left to right.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <optional>

#include "application.h"
#include "report_fixture.h"
#include "report_window.h"
#include "window_test_support.h"

namespace {

// A widget the user can see, now or by choosing a tab or a view: neither it
// nor anything between it and its window is hidden, but for the pages of a
// stack, which are hidden while another page is shown.
bool reachable(const QWidget* widget, const QWidget* window) {
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        const bool stackPage = qobject_cast<const QStackedWidget*>(w->parentWidget());
        if (w->isHidden() && !stackPage) return false;
    }
    return true;
}

// Where the names of files and folders and paths are shown: the file
// dialog's folder box, name field, places and the first column of its
// lists, and the print dialog's output file.
const QStringList kNamesOfFiles = {"lookInCombo", "fileNameEdit", "sidebar", "filename"};

bool listsFiles(const QAbstractItemView* view) {
    return view->objectName() == "listView" || view->objectName() == "treeView";
}

// The texts of a dialog that hold a Latin letter, each after where it
// stands, but for the names of files and the other exceptions above.
QStringList latinTexts(QWidget* dialog) {
    QStringList found;
    const auto check = [&found](const QString& where, QString text, bool paperSizes = false) {
        text.remove(QRegularExpression(QStringLiteral("\\(\\*\\.\\w+\\)")));
        text.remove(QRegularExpression(QStringLiteral("\\bPDF\\b")));
        if (paperSizes) text.remove(QRegularExpression(QStringLiteral("\\b[A-Z0-9]+\\b")));
        if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) found << where + ": " + text;
    };
    check(QStringLiteral("title"), dialog->windowTitle());
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!reachable(w, dialog) || kNamesOfFiles.contains(w->objectName())) continue;
        const QString where = QString::fromLatin1(w->metaObject()->className()) + '#' + w->objectName();
        check(where + " tip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) check(where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) check(where, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) check(where, group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            check(where, edit->text() + ' ' + edit->placeholderText());
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) check(where, spin->specialValueText());
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) check(where, tabs->tabText(i));
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                check(where, combo->itemText(i), w->objectName() == "pageSizeCombo");
        if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    check(where, header->model()->headerData(i, header->orientation()).toString());
        auto* view = qobject_cast<QAbstractItemView*>(w);
        if (!view || qobject_cast<QHeaderView*>(w) || !view->model()) continue;
        if (qobject_cast<QComboBox*>(view->parentWidget())) continue;  // a combo box's items, checked above
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
            for (int column = listsFiles(view) ? 1 : 0; column < model->columnCount(view->rootIndex());
                 ++column)
                check(where, model->index(row, column, view->rootIndex()).data().toString());
    }
    return found;
}

// The row of the file list that shows the entry of that name, as text.
QStringList fileListRow(QFileDialog* dialog, const QString& name) {
    auto* list = dialog->findChild<QTreeView*>("treeView");
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        if (model->index(row, 0, list->rootIndex()).data().toString() != name) continue;
        QStringList cells;
        for (int column = 0; column < model->columnCount(list->rootIndex()); ++column)
            cells << model->index(row, column, list->rootIndex()).data().toString();
        return cells;
    }
    return {};
}

// Each column of the file list wide enough for the texts in it, and all of
// them in sight.
QStringList cutCells(QFileDialog* dialog) {
    auto* list = dialog->findChild<QTreeView*>("treeView");
    const QAbstractItemModel* model = list->model();
    QStringList cut;
    if (list->header()->length() > list->viewport()->width()) cut << "columns wider than the list";
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
        for (int column = 1; column < model->columnCount(list->rootIndex()); ++column) {
            const QModelIndex cell = model->index(row, column, list->rootIndex());
            if (list->fontMetrics().horizontalAdvance(cell.data().toString()) + 8 > list->columnWidth(column))
                cut << cell.data().toString();
        }
    return cut;
}

// One modal window the user meets on the way, in order: how to know it, when
// it is ready to be read (a file list loads after the dialog shows), what
// to do before reading it and what to do then, which may open the next one.
struct Visit {
    QString name;
    std::function<bool(QWidget*)> is;
    std::function<bool(QWidget*)> ready = [](QWidget*) { return true; };
    std::function<void(QWidget*)> prepare = [](QWidget*) {};
    std::function<void(QWidget*)> then = [](QWidget* w) { static_cast<QDialog*>(w)->reject(); };
};

// Plays the visits as the modal windows open, one after the other, noting
// each window's title and Latin texts. What a visit does afterwards runs
// from a timer of its own, so that a window it opens is visited too. A
// window that does not come within the time is a failure, and every window
// still open is closed.
class Walk : public QObject {
public:
    explicit Walk(QList<Visit> visits) : visits_(std::move(visits)) {
        connect(&poll_, &QTimer::timeout, this, &Walk::step);
        poll_.start(20);
        deadline_.start();
    }

    QStringList titles;     // of each window visited, in order
    QStringList latin;      // the texts with a Latin letter, after the window's name
    QStringList unvisited;  // the visits that did not happen

private:
    void step() {
        if (visits_.isEmpty()) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (deadline_.hasExpired(30000)) {
            for (const Visit& visit : std::as_const(visits_)) unvisited << visit.name;
            visits_.clear();
            while (QWidget* open = QApplication::activeModalWidget()) static_cast<QDialog*>(open)->reject();
            return;
        }
        const Visit& visit = visits_.front();
        if (!modal || !modal->isVisible() || !visit.is(modal) || !visit.ready(modal)) return;
        visit.prepare(modal);
        titles << modal->windowTitle();
        for (const QString& text : latinTexts(modal)) latin << visit.name + " | " + text;
        const auto then = visit.then;
        visits_.removeFirst();
        QTimer::singleShot(0, modal, [then, modal] { then(modal); });
    }

    QList<Visit> visits_;
    QTimer poll_;
    QElapsedTimer deadline_;
};

bool isClass(QWidget* w, const char* name) { return w->inherits(name); }

bool isFileDialog(QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; }

// A file dialog is ready when its list shows the file.
std::function<bool(QWidget*)> showsFile(const QString& name) {
    return [name](QWidget* w) { return !fileListRow(static_cast<QFileDialog*>(w), name).isEmpty(); };
}

QAbstractButton* buttonWithText(QWidget* dialog, const QString& text) {
    for (auto* button : dialog->findChildren<QAbstractButton*>())
        if (button->text() == text && button->isVisible()) return button;
    return nullptr;
}

QAbstractButton* toolButtonFor(QWidget* dialog, const QString& actionText) {
    for (auto* button : dialog->findChildren<QToolButton*>())
        if (button->defaultAction() && button->defaultAction()->text() == actionText) return button;
    return nullptr;
}

void click(QAbstractButton* button) {
    QVERIFY(button);
    window_test::clickOn(button);
}

}  // namespace

class DialogTextsTest : public QObject {
    Q_OBJECT

private slots:
    // One folder for all: a file dialog opens where the last one was left.
    // Qt keeps what its file dialogs were left at (the folder, the columns'
    // widths) in its settings, kept here apart from the user's and cleared.
    void initTestCase() {
        QSettings(QSettings::UserScope, "QtProject").remove("FileDialog");
        dir_.emplace();
        QVERIFY(dir_->isValid());
        // A folder, and a file of each kind the dialogs save, 7 bytes long,
        // last changed on 1 May 2024 at 14:30.
        QVERIFY(QDir(dir_->path()).mkdir("folder"));
        for (const char* name : {"raport.txt", "raport.pdf"}) {
            QFile file(dir_->filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("report\n"), 7);
            file.close();
            QVERIFY(file.open(QIODevice::Append));
            QVERIFY(file.setFileTime(QDateTime(QDate(2024, 5, 1), QTime(14, 30)),
                                     QFileDevice::FileModificationTime));
        }
        QDir::setCurrent(dir_->path());  // where the first save dialog opens
    }
    void cleanupTestCase() { dir_.reset(); }

    void init() {
        window_ = new TFraport;
        window_->setReport(husbandAndTwoFullSisters());
        window_->show();
    }
    void cleanup() { delete window_; }

    void saveDialogs_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");  // the file of its kind
        QTest::newRow("text") << "Button1" << QStringLiteral("حفظ التقرير في ملف نصي") << "raport.txt";
        QTest::newRow("PDF") << "pdfButton" << QStringLiteral("حفظ التقرير بصيغة PDF") << "raport.pdf";
    }
    void saveDialogs() {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, file);
        QStringList row;
        QStringList cut;
        Walk walk({{
            .name = "save",
            .is = isFileDialog,
            .ready = showsFile(file),
            .prepare =
                [&](QWidget* w) {
                    auto* dialog = static_cast<QFileDialog*>(w);
                    row = fileListRow(dialog, file);
                    cut = cutCells(dialog);
                    // Paths and file names read left to right.
                    QCOMPARE(dialog->findChild<QComboBox*>("lookInCombo")->layoutDirection(),
                             Qt::LeftToRight);
                    QCOMPARE(dialog->findChild<QLineEdit*>("fileNameEdit")->layoutDirection(),
                             Qt::LeftToRight);
                },
        }});
        click(window_->findChild<QAbstractButton*>(command));
        QVERIFY(walk.unvisited.isEmpty());
        QVERIFY2(walk.latin.isEmpty(), qPrintable(walk.latin.join('\n')));
        QCOMPARE(walk.titles, QStringList{title});
        // The size, the type and the whole date, in Arabic, none of them cut.
        QCOMPARE(row,
                 (QStringList{file, QStringLiteral("7 بايت"), QStringLiteral("ملف"), "2024-05-01 14:30"}));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    // From the preview the user prints: the print dialog, with its options
    // shown, the printer's properties and the choice of a file to print to.
    void printDialogs() {
        const auto reject = [](QWidget* w) { static_cast<QDialog*>(w)->reject(); };
        const auto isPrintDialog = [](QWidget* w) { return isClass(w, "QPrintDialog"); };
        QString outputFile;
        QStringList printToFileRow;
        QStringList printToFileCut;
        Walk walk({
            {
                .name = "preview",
                .is = [](QWidget* w) { return isClass(w, "QPrintPreviewDialog"); },
                .then =
                    [](QWidget* w) {
                        click(toolButtonFor(w, QCoreApplication::translate("QPrintPreviewDialog", "Print")));
                    },
            },
            {
                .name = "print",
                .is = isPrintDialog,
                .prepare =
                    [&](QWidget* w) {
                        // Printing to a PDF file, which every system has: a
                        // printer's own options come in its driver's words.
                        auto* printers = w->findChild<QComboBox*>("printers");
                        printers->setCurrentIndex(printers->findText(
                            QCoreApplication::translate("QPrintDialog", "Print to File (PDF)")));
                        QCOMPARE(printers->currentIndex(), printers->count() - 1);
                        click(buttonWithText(w, QCoreApplication::translate("QPrintDialog", "&Options >>")));
                        auto* file = w->findChild<QLineEdit*>("filename");
                        QCOMPARE(file->layoutDirection(), Qt::LeftToRight);
                        // The file to print to is in the folder of the test.
                        file->selectAll();
                        QTest::keyClicks(file, dir_->filePath("raport.pdf"));
                        outputFile = file->text();
                    },
                .then = [](QWidget* w) { click(w->findChild<QAbstractButton*>("properties")); },
            },
            {.name = "properties", .is = [](QWidget* w) { return isClass(w, "QPrintPropertiesDialog"); }},
            {
                .name = "print, again",
                .is = isPrintDialog,
                .then = [](QWidget* w) { click(w->findChild<QAbstractButton*>("fileBrowser")); },
            },
            {
                .name = "print to file",
                .is = isFileDialog,
                .ready = showsFile("raport.txt"),
                .prepare =
                    [&](QWidget* w) {
                        printToFileRow = fileListRow(static_cast<QFileDialog*>(w), "raport.txt");
                        printToFileCut = cutCells(static_cast<QFileDialog*>(w));
                    },
            },
            {.name = "print, last", .is = isPrintDialog, .then = reject},
            {.name = "preview, last", .is = [](QWidget* w) { return isClass(w, "QPrintPreviewDialog"); }},
        });
        click(window_->findChild<QAbstractButton*>("printButton"));
        QVERIFY2(walk.unvisited.isEmpty(), qPrintable(walk.unvisited.join(", ")));
        QCOMPARE(outputFile, dir_->filePath("raport.pdf"));
        QVERIFY2(walk.latin.isEmpty(), qPrintable(walk.latin.join('\n')));
        QCOMPARE(walk.titles, (QStringList{QStringLiteral("معاينة طباعة التقرير"), QStringLiteral("طباعة"),
                                           QStringLiteral("خصائص الطابعة"), QStringLiteral("طباعة"),
                                           QStringLiteral("الطباعة إلى ملف"), QStringLiteral("طباعة"),
                                           QStringLiteral("معاينة طباعة التقرير")}));
        // The file dialog Qt opens on its own is set up as ours are.
        QCOMPARE(printToFileRow, (QStringList{"raport.txt", QStringLiteral("7 بايت"), QStringLiteral("ملف"),
                                              "2024-05-01 14:30"}));
        QVERIFY2(printToFileCut.isEmpty(), qPrintable(printToFileCut.join(", ")));
    }

private:
    TFraport* window_ = nullptr;
    std::optional<QTemporaryDir> dir_;
};

// With the program's Arabic, as it starts.
int main(int argc, char* argv[]) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    toolkit::startApplication(app);
    DialogTextsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dialog_texts_test.moc"
