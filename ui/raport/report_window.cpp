#include "report_window.h"

#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <string>

#include "controls.h"
#include "forms.h"
#include "message_box.h"
#include "text_file.h"
#include "utf8_text.h"

using toolkit::fromUtf8;

TFraport::TFraport(QWidget* parent) : QDialog(parent) {
    setObjectName("Fraport");
    setWindowTitle(QStringLiteral("التقرير"));
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(800, 579);

    gr = new QTableWidget(0, 4, this);
    gr->setObjectName("gr");
    gr->setGeometry(0, 0, 800, 512);
    // The headings stand in the table's own header, so they stay in sight
    // when the rows scroll; there is no heading column.
    gr->verticalHeader()->hide();
    // Four columns of a quarter each (200 of the 800), shared out so that
    // the frame does not cost a sideways scroll bar.
    gr->horizontalHeader()->setDefaultSectionSize(200);
    gr->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    gr->horizontalHeader()->setHighlightSections(false);
    gr->setEditTriggers(QAbstractItemView::NoEditTriggers);

    BitBtn1 = toolkit::createBitButton(this, QStringLiteral("BitBtn1"), toolkit::ButtonKind::close,
                                       QStringLiteral("إغلاق"));
    BitBtn1->setGeometry(24, 526, 104, 35);

    Button1 = new QPushButton(QStringLiteral("حفظ في ملف"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(144, 526, 105, 35);
    connect(Button1, &QPushButton::clicked, this, &TFraport::Button1Click);

    FormCreate();
}

void TFraport::FormCreate() {
    QStringList headings;
    for (std::string_view heading : qismator::kReportHeadings) headings << fromUtf8(heading);
    gr->setHorizontalHeaderLabels(headings);
}

void TFraport::setRows(const std::vector<qismator::ReportRow>& rows) {
    rows_ = rows;
    gr->clearContents();
    gr->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const auto cells = rows[r].cells();
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(fromUtf8(cells[c]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            gr->setItem(r, c, item);
        }
    }
}

void TFraport::showModal() { toolkit::showModal(this); }

QFileDialog* TFraport::saveDialog() {
    // Made at the first save, not with the window: building a file dialog
    // costs more than the rest of start-up. From then on it serves every
    // save and offers the name last chosen.
    if (SD) return SD;
    SD = new QFileDialog(this);
    SD->setObjectName("SD");
    SD->setLayoutDirection(Qt::RightToLeft);  // a window of its own: it does not inherit ours
    SD->setOption(QFileDialog::DontUseNativeDialog);
    // The name is handed over as typed: no extension is added, and an
    // existing file is replaced without a question.
    SD->setOption(QFileDialog::DontConfirmOverwrite);
    SD->setAcceptMode(QFileDialog::AcceptSave);
    SD->setFileMode(QFileDialog::AnyFile);
    SD->setNameFilter("txt (*.txt)");
    SD->selectFile("raport");
    SD->resize(760, 480);  // room for the names and dates of a folder
    return SD;
}

void TFraport::Button1Click() {
    if (saveDialog()->exec() != QDialog::Accepted) return;
    const QStringList chosen = SD->selectedFiles();
    if (chosen.isEmpty()) return;
    const std::string text = qismator::reportText(rows_);
    QString reason;
    if (!toolkit::writeWholeFile(chosen.first(), QByteArray(text.data(), qsizetype(text.size())), &reason)) {
        const QString path = toolkit::leftToRight(QDir::toNativeSeparators(chosen.first()));
        toolkit::showError(this, QStringLiteral("تعذر حفظ الملف %1: %2").arg(path, reason));
    }
}
