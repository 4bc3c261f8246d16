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
#include "report_amounts.h"
#include "report_window.h"
#include "settlement.h"
#include "solution.h"
#include "solution_text.h"
#include "take_selection.h"
#include "utf8_text.h"

namespace {

// The program's own command, which a fresh start runs.
const QString kOwnCommand = QStringLiteral("qismator");

const QString kTooLargeMessage =
    QStringLiteral("أعداد هذه المسألة أكبر مما يستطيع البرنامج حسابه بدقة، فلم تحسب");

}  // namespace

// Runs the engine over the selection as it stands, reads the amounts,
// settles what comes out of the estate before the heirs, and shows the
// report: the table with the lines that say where the estate goes, and the
// worked solution. Each report starts from a fresh state, so asking again
// gives the same answer. A problem whose numbers would not fit is refused
// with a message, and no report is shown.
void TFm::BitBtn1Click() {
    const qismator::HeirSelection heirs = takeSelection(*this, *f1, *f3);
    ReportContents report;
    try {
        const qismator::ShareState state = qismator::calcule(heirs);
        readAmounts();
        const qismator::Settlement settlement = qismator::settle(amounts_, heirsConsent_);
        report.rows = qismator::reportRows(heirs, state, settlement);
        // As the calculator does, a report with no amount at all keeps to
        // the parts: lines of zeros would say nothing.
        if (amounts_ != qismator::EstateAmounts{})
            report.amounts = qismator::amountLines(qismator::reportAmounts(settlement, report.rows));
        // With no estate, or the debts above it, the solution gives parts only.
        report.solution = qismator::solutionLines(qismator::solve(heirs), settlement.moneyToDivide(),
                                                  qismator::takenFirst(settlement));
    } catch (const qismator::TooLargeError&) {
        toolkit::showMessage(this, kTooLargeMessage);
        return;
    }
    Fraport->setReport(report);
    Fraport->showModal();
}

// When the texts are refused the user is told why, and the amounts of the
// last good reading stay, with the heirs' answer about them.
void TFm::readAmounts() {
    const qismator::EstateAmountsReading reading = qismator::readEstateAmounts(
        Edit1->text().toStdString(), Edit3->text().toStdString(), Edit2->text().toStdString());
    if (!reading.amounts) {
        toolkit::showMessage(this, toolkit::fromUtf8(reading.message));
        return;
    }
    amounts_ = *reading.amounts;
    heirsConsent_ = heirsConsentToTheExcess(amounts_);
}

// A bequest is paid beyond one third of what the debts leave only when the
// heirs consent to the excess; the user is asked only when that is so.
bool TFm::heirsConsentToTheExcess(const qismator::EstateAmounts& amounts) {
    if (qismator::settle(amounts, false).bequest != qismator::BequestOutcome::thirdPaid) return false;
    return toolkit::askYesNo(this, toolkit::fromUtf8(qismator::kBequestConsentQuestion));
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
