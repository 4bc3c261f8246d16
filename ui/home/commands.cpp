// The main window's commands: the report, a fresh start, the notes and the
// about window.
#include <QLineEdit>

#include "about_window.h"
#include "amounts.h"
#include "application.h"
#include "calcule.h"
#include "fbintibn.h"
#include "fibnibn.h"
#include "home.h"
#include "message_box.h"
#include "notes_window.h"
#include "process_start.h"
#include "report.h"
#include "report_window.h"
#include "take_selection.h"
#include "utf8_text.h"

namespace {

// The program's own command, which a fresh start runs.
const QString kOwnCommand = QStringLiteral("qismator");

const QString kTooLargeMessage =
    QStringLiteral("أعداد هذه المسألة أكبر مما يستطيع البرنامج حسابه بدقة، فلم تحسب");

}  // namespace

// Runs the engine over the selection as it stands, reads the amounts, fills
// the report table and shows it. Each report starts from a fresh state, so
// asking again gives the same answer. A problem whose numbers would not fit
// is refused with a message, and no report is shown.
void TFm::BitBtn1Click() {
    const qismator::HeirSelection heirs = takeSelection(*this, *f1, *f3);
    try {
        const qismator::ShareState state = qismator::calcule(heirs);
        readAmounts();
        Fraport->setRows(qismator::reportRows(heirs, state, estate_));
    } catch (const qismator::TooLargeError&) {
        toolkit::showMessage(this, kTooLargeMessage);
        return;
    }
    Fraport->showModal();
}

// The amount to divide is the estate less the bequest; when the texts are
// refused the user is told why, and the last good amount stays.
void TFm::readAmounts() {
    const qismator::AmountReading amounts =
        qismator::readAmounts(Edit1->text().toStdString(), Edit2->text().toStdString());
    if (amounts.estate)
        estate_ = *amounts.estate;
    else
        toolkit::showMessage(this, toolkit::fromUtf8(amounts.message));
}

// A new problem is a fresh instance of the program: start it, then end this
// one. If it cannot be started, this one keeps running as it was.
void TFm::restartClick() {
    QString reason;
    if (toolkit::startDetached(kOwnCommand, &reason))
        toolkit::terminate();
    else
        toolkit::showError(
            this,
            QStringLiteral("تعذر تشغيل البرنامج %1: %2").arg(toolkit::leftToRight(kOwnCommand), reason));
}

void TFm::Button1Click() { Form1->showModal(); }

void TFm::MenuItem2Click() { Form4->showModal(); }
