#include "report_window.h"

#include <QColor>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "controls.h"
#include "fonts.h"
#include "forms.h"
#include "message_box.h"
#include "money.h"
#include "position_texts.h"
#include "printed_report.h"
#include "report_texts.h"
#include "text_file.h"
#include "utf8_text.h"

using toolkit::fromUtf8;

TFraport::TFraport(QWidget* parent) : QDialog(parent) {
    setObjectName("Fraport");
    setWindowTitle(fromUtf8(report_texts::caption));
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(800, 579);

    pages = new QTabWidget(this);
    pages->setObjectName("pages");
    pages->setGeometry(0, 0, 800, 512);
    pages->addTab(createTablePage(), toolkit::withAccessKey(fromUtf8(report_texts::tableTab), u'ج'));
    pages->addTab(createSolutionPage(), toolkit::withAccessKey(fromUtf8(report_texts::solutionTab), u'ح'));
    pages->addTab(createComparisonPage(),
                  toolkit::withAccessKey(fromUtf8(qismator::position_texts::comparisonTitle), u'ق'));
    // Tab reaches the tabs, and the arrows then turn the pages.
    pages->tabBar()->setFocusPolicy(Qt::TabFocus);

    BitBtn1 = toolkit::createBitButton(this, QStringLiteral("BitBtn1"), toolkit::ButtonKind::close,
                                       fromUtf8(report_texts::close));
    BitBtn1->setGeometry(24, 526, 104, 35);
    Button1 = button("Button1", report_texts::saveText, u'م', 144, 105);
    connect(Button1, &QPushButton::clicked, this, &TFraport::Button1Click);
    pdfButton = button("pdfButton", report_texts::savePdf, u'ب', 264, 125);
    connect(pdfButton, &QPushButton::clicked, this, &TFraport::pdfButtonClick);
    printButton = button("printButton", report_texts::print, u'ط', 404, 105);
    connect(printButton, &QPushButton::clicked, this, &TFraport::printButtonClick);
    deathButton = button("deathButton", report_texts::deathCommand, u'و', 596, 180);
    connect(deathButton, &QPushButton::clicked, this, &TFraport::deathButtonClick);
    toolkit::showKeyboardFocusFromStart(this);

    FormCreate();
}

QWidget* TFraport::createTablePage() {
    auto* page = new QWidget;
    page->setObjectName("tablePage");
    gr = new QTableWidget(0, 4, page);
    gr->setObjectName("gr");
    // The headings stand in the table's own header, so they stay in sight
    // when the rows scroll; there is no heading column.
    gr->verticalHeader()->hide();
    // Four columns of a quarter each, shared out so that the frame does not
    // cost a sideways scroll bar.
    gr->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    gr->horizontalHeader()->setHighlightSections(false);
    gr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the commands; the arrows move among its cells.
    gr->setTabKeyNavigation(false);

    amounts = new QLabel(page);
    amounts->setObjectName("amounts");
    amounts->setTextFormat(Qt::PlainText);
    amounts->setWordWrap(true);
    amounts->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    amounts->setContentsMargins(8, 4, 8, 0);
    amounts->hide();
    createExcludedSection(page);

    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 4);
    column->addWidget(gr, 1);
    column->addWidget(amounts);
    column->addWidget(excludedHeading);
    column->addWidget(excluded);
    return page;
}

// The relatives excluded by nearer ones, below the amounts: a heading and a
// line each, read-only but selectable, hidden when nobody is excluded.
void TFraport::createExcludedSection(QWidget* page) {
    const QString heading = fromUtf8(qismator::kExcludedHeading);
    excludedHeading = new QLabel(heading, page);
    excludedHeading->setObjectName("excludedHeading");
    excludedHeading->setAccessibleName(heading);
    QFont bold = excludedHeading->font();
    bold.setBold(true);
    excludedHeading->setFont(bold);
    excludedHeading->setContentsMargins(8, 8, 8, 0);
    excludedHeading->hide();

    excluded = new QTextEdit(page);
    excluded->setObjectName("excluded");
    excluded->setAccessibleName(heading);
    excluded->setReadOnly(true);
    excluded->setAcceptRichText(false);
    excluded->setFrameShape(QFrame::NoFrame);
    excluded->viewport()->setAutoFillBackground(false);  // it reads as the lines above it
    excluded->setContentsMargins(4, 0, 4, 0);
    excluded->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    excluded->hide();
}

// A large family can have many excluded: past a few lines they scroll, so
// that the table keeps its room.
void TFraport::showExcluded(const std::vector<std::string>& lines) {
    constexpr int kLinesInSight = 5;
    QStringList text;
    for (const std::string& line : lines) text << fromUtf8(line);
    excluded->setPlainText(text.join('\n'));
    // As high as its first lines are laid out, in the Arabic face they take:
    // the edit itself lays them out only when it is shown.
    QTextDocument inSight;
    inSight.setDefaultFont(excluded->font());
    inSight.setPlainText(text.mid(0, kLinesInSight).join('\n'));
    excluded->setFixedHeight(int(std::ceil(inSight.size().height())));
    excludedHeading->setVisible(!lines.empty());
    excluded->setVisible(!lines.empty());
}

QWidget* TFraport::createSolutionPage() {
    solution = new QTextEdit;
    solution->setObjectName("solution");
    // Read-only, so the user can select and copy but not change it; each line
    // a paragraph, wrapped at the window's width.
    solution->setReadOnly(true);
    solution->setAcceptRichText(false);
    solution->setLineWrapMode(QTextEdit::WidgetWidth);
    solution->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    solution->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return solution;
}

QWidget* TFraport::createComparisonPage() {
    auto* page = new QWidget;
    page->setObjectName("comparisonPage");
    comparison = new QTableWidget(0, int(qismator::kSchools.size()) + 1, page);
    comparison->setObjectName("comparison");
    comparison->verticalHeader()->hide();
    comparison->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    comparison->horizontalHeader()->setHighlightSections(false);
    comparison->setEditTriggers(QAbstractItemView::NoEditTriggers);
    comparison->setTabKeyNavigation(false);
    QStringList headings{fromUtf8(qismator::position_texts::heirHeading)};
    // A long name (the law's, with its years) takes two lines, not a cut one.
    for (qismator::School school : qismator::kSchools)
        headings
            << fromUtf8(qismator::position_texts::schoolName(school)).replace(QStringLiteral(" ("), "\n(");
    comparison->setHorizontalHeaderLabels(headings);

    auto* note = new QLabel(fromUtf8(report_texts::comparisonNote), page);
    note->setObjectName("comparisonNote");
    note->setWordWrap(true);
    note->setContentsMargins(8, 4, 8, 0);

    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 4);
    column->addWidget(comparison, 1);
    column->addWidget(note);
    return page;
}

// A row per heir given: his fraction of the estate for one of them, and his
// money when an amount is divided. A cell that differs from the first
// school's is bold on a pale amber ground, which a grey printer still shows.
void TFraport::showComparison(const ReportContents& report) {
    const auto& heirs = report.comparison;
    comparison->clearContents();
    comparison->setRowCount(int(heirs.size()));
    const auto cell = [this](int row, int column, const QString& text, bool marked) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(Qt::AlignCenter);
        if (marked) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setBackground(QColor(255, 228, 160));
        }
        comparison->setItem(row, column, item);
    };
    for (int r = 0; r < int(heirs.size()); ++r) {
        const qismator::ComparedHeir& heir = heirs[r];
        QString label = fromUtf8(heir.label);
        if (heir.count > 1) label += QStringLiteral(" (%1)").arg(heir.count);
        cell(r, 0, label, false);
        for (std::size_t i = 0; i < heir.perPerson.size(); ++i) {
            const qismator::ShareFraction& f = heir.perPerson[i];
            QString text = f.numerator == 0 ? QStringLiteral("0") : QString::fromStdString(f.text());
            if (const std::optional<std::int64_t>& money = heir.money[i])
                text += QStringLiteral("\n") +
                        QString::fromStdString(qismator::moneyText(*money, report.decimals));
            cell(r, int(i) + 1, text, !(f == heir.perPerson[0]));
        }
    }
    comparison->resizeRowsToContents();
}

QPushButton* TFraport::button(const char* name, std::string_view caption, QChar accessKey, int x, int width) {
    auto* made = new QPushButton(toolkit::withAccessKey(fromUtf8(caption), accessKey), this);
    made->setObjectName(name);
    made->setGeometry(x, 526, width, 35);
    return made;
}

void TFraport::FormCreate() {
    QStringList headings;
    for (std::string_view heading : qismator::kReportHeadings) headings << fromUtf8(heading);
    gr->setHorizontalHeaderLabels(headings);
}

void TFraport::setReport(const ReportContents& report) {
    report_ = report;
    deceased_.reset();
    deathButton->setEnabled(!report.living.empty());
    gr->clearContents();
    // Each cell read-only, as the report is.
    const auto put = [this](int row, int column, const std::string& text) {
        auto* item = new QTableWidgetItem(fromUtf8(text));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        gr->setItem(row, column, item);
    };
    if (report.combined) {
        const ReportTable& table = *report.combined;
        gr->setColumnCount(int(table.headings.size()));
        QStringList headings;
        for (const std::string& heading : table.headings) headings << fromUtf8(heading);
        gr->setHorizontalHeaderLabels(headings);
        gr->setRowCount(int(table.rows.size()));
        for (int r = 0; r < int(table.rows.size()); ++r)
            for (int c = 0; c < int(table.rows[r].size()); ++c) put(r, c, table.rows[r][c]);
        for (int c = 0; c < gr->columnCount(); ++c) gr->setColumnHidden(c, false);
        gr->setColumnHidden(gr->columnCount() - 1, !table.moneyColumn);
    } else {
        gr->setColumnCount(4);
        FormCreate();
        const auto& rows = report.rows;
        const int before = int(report.before.size());
        gr->setRowCount(before + int(rows.size()));
        for (int r = 0; r < before; ++r) {
            for (int c = 0; c < 4; ++c) put(r, c, report.before[r][c]);
            // A title of the block, or of the heirs after it, stands out.
            const auto& cells = report.before[r];
            if (cells[1].empty() && cells[2].empty() && cells[3].empty()) {
                QFont bold = gr->item(r, 0)->font();
                bold.setBold(true);
                gr->item(r, 0)->setFont(bold);
            }
        }
        for (int r = 0; r < int(rows.size()); ++r) {
            const auto cells = rows[r].cells();
            for (int c = 0; c < 4; ++c) put(before + r, c, cells[c]);
        }
        // Rows without money, where no amount is divided or the debts take it
        // all, show no money column.
        for (int c = 0; c < 3; ++c) gr->setColumnHidden(c, false);
        gr->setColumnHidden(3, std::none_of(rows.begin(), rows.end(), [](const qismator::ReportRow& row) {
                                return row.money.has_value();
                            }));
    }

    QStringList lines;
    for (const qismator::AmountLine& line : report.settled) lines << QString::fromStdString(line.text());
    for (const qismator::AmountLine& line : report.totals) lines << QString::fromStdString(line.text());
    // What is paid, a paragraph of its own.
    if (!report.payments.empty()) lines << QString();
    for (const std::string& line : report.payments) lines << QString::fromStdString(line);
    amounts->setText(lines.join('\n'));
    amounts->setVisible(!lines.isEmpty());
    showExcluded(report.excluded);

    QStringList steps;
    if (!report.solutionHeading.empty()) steps << QString::fromStdString(report.solutionHeading);
    for (const std::string& step : report.solution) steps << QString::fromStdString(step);
    solution->setPlainText(steps.join('\n'));
    showComparison(report);
}

void TFraport::showModal() { toolkit::showModal(this); }

QFileDialog* TFraport::saveDialog(QFileDialog*& dialog, const char* name, const QString& title,
                                  const QString& filter, const QString& offeredName) {
    // Made at the first save, not with the window: building a file dialog
    // costs more than the rest of start-up. From then on it serves every
    // save and offers the name last chosen.
    if (dialog) return dialog;
    dialog = new QFileDialog(this);
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->setLayoutDirection(Qt::RightToLeft);  // a window of its own: it does not inherit ours
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // An existing file is replaced without a question.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(filter);
    dialog->selectFile(offeredName);
    dialog->resize(760, 480);  // room for the names and dates of a folder
    return dialog;
}

// Writes the whole file or, failing that, keeps what was there and says why.
void TFraport::save(const QString& path, const QByteArray& bytes) {
    QString reason;
    if (toolkit::writeWholeFile(path, bytes, &reason)) return;
    const QString shownPath = toolkit::leftToRight(QDir::toNativeSeparators(path));
    toolkit::showError(this, fromUtf8(report_texts::saveFailed).arg(shownPath, reason));
}

// The name is taken as typed: no extension is added.
void TFraport::Button1Click() {
    QFileDialog* dialog = saveDialog(SD, "SD", fromUtf8(report_texts::saveTextTitle),
                                     fromUtf8(report_texts::textFiles), QStringLiteral("raport"));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
    const std::string text = report_.combined
                                 ? report_.combinedText
                                 : qismator::reportText(report_.before, report_.rows, report_.excluded);
    save(dialog->selectedFiles().first(), QByteArray(text.data(), qsizetype(text.size())));
}

void TFraport::pdfButtonClick() {
    // Without an Arabic font the PDF would hold boxes in the place of every
    // letter; the user is told which package brings one, and nothing is saved.
    if (!toolkit::hasArabicFont()) {
        toolkit::showError(this, fromUtf8(report_texts::noArabicFont)
                                     .arg(toolkit::leftToRight(fromUtf8(report_texts::arabicFontPackage))));
        return;
    }
    QFileDialog* dialog = saveDialog(SDpdf, "SDpdf", fromUtf8(report_texts::savePdfTitle),
                                     fromUtf8(report_texts::pdfFiles), QStringLiteral("raport.pdf"));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
    QString path = dialog->selectedFiles().first();
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    save(path, reportPdf(report_, QDate::currentDate()));
}

void TFraport::printButtonClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(fromUtf8(report_texts::title));
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName("printPreview");
    preview.setWindowTitle(fromUtf8(report_texts::printPreviewTitle));
    preview.setLayoutDirection(Qt::RightToLeft);
    // Laid out afresh for each request: the user may choose other pages.
    const QDate today = QDate::currentDate();
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, today](QPrinter* target) { printReport(report_, today, target); });
    preview.exec();
}

void TFraport::deathButtonClick() {
    QDialog choice(this);
    choice.setObjectName("deathChoice");
    choice.setWindowTitle(fromUtf8(report_texts::deathChoiceTitle));
    choice.setLayoutDirection(Qt::RightToLeft);
    auto* question = new QLabel(fromUtf8(report_texts::deathChoiceQuestion));
    auto* persons = new QListWidget;
    persons->setObjectName("persons");
    for (const auto& person : report_.living) persons->addItem(fromUtf8(person.second));
    persons->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, &choice, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &choice, &QDialog::reject);
    // A double click on a name chooses it.
    connect(persons, &QListWidget::itemActivated, &choice, &QDialog::accept);
    auto* column = new QVBoxLayout(&choice);
    column->addWidget(question);
    column->addWidget(persons);
    column->addWidget(buttons);
    if (choice.exec() != QDialog::Accepted || persons->currentRow() < 0) return;
    deceased_ = report_.living[std::size_t(persons->currentRow())];
    accept();
}

std::optional<std::pair<std::string, std::string>> TFraport::takeDeceased() {
    return std::exchange(deceased_, std::nullopt);
}
