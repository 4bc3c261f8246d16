// The main window's commands: the report, a fresh start, the notes and the
// about window. The case's commands are in case_commands.cpp.
#include <QLineEdit>
#include <QRadioButton>

#include "about_window.h"
#include "amounts.h"
#include "application.h"
#include "calculation.h"
#include "combined_report.h"
#include "compare_schools.h"
#include "fbintibn.h"
#include "fibnibn.h"
#include "home.h"
#include "message_box.h"
#include "notes_window.h"
#include "process_start.h"
#include "refusals.h"
#include "report_window.h"
#include "settlement.h"
#include "successive_deaths.h"
#include "take_selection.h"
#include "too_large.h"
#include "utf8_text.h"

namespace {

// The program's own command, which a fresh start runs.
const QString kOwnCommand = QStringLiteral("qismator");

// The son's daughter is ticked, and f3 names neither of her generations.
const QString kGranddaughtersGenerationMessage = QStringLiteral(
    "لم تحدد درجة بنت الابن: حدد هل هي بنت الابن أم بنت ابن الابن أم كلتاهما، ثم اطلب التقرير");

}  // namespace

// Reads the amounts, settles what comes out of the estate before the heirs,
// makes the calculation of the selection as it stands, and shows the report:
// the table with the lines that say where the estate goes, and the worked
// solution. Each report starts from a fresh state and reads the amounts
// afresh, so asking again gives the same answer. No report is shown when
// the son's daughter's generation is not chosen yet, when an amount is
// refused, or when the problem's numbers would not fit: a message says why.
void TFm::BitBtn1Click() {
    if (!earlier_.empty()) {
        showCombinedReport();
        return;
    }
    const qismator::HeirSelection heirs = takeSelection(*this, *f1, *f3);
    if (granddaughtersGenerationAsked(heirs)) return;
    const std::vector<qismator::PredeceasedChild> predeceased = predeceasedGiven();
    const std::vector<qismator::KinLine> kin = kinList->lines();
    std::optional<qismator::Refusal> refusal = qismator::refusalOfPredeceased(heirs, predeceased, positions_);
    if (!refusal && !kin.empty() && !predeceased.empty())
        refusal = qismator::Refusal{qismator::RefusalCode::kinBesideBequest, {}};
    if (refusal) {
        toolkit::showMessage(this,
                             toolkit::fromUtf8(qismator::refusalText(*refusal, qismator::Language::arabic)));
        return;
    }
    // "لا" to dividing the estate: no amount at all, the parts alone.
    std::optional<qismator::EstateAmounts> amounts;
    bool consent = false;
    ReportContents report;
    // The schools side by side give their money where the report does.
    std::optional<std::int64_t> net;
    try {
        if (rd1->isChecked()) {
            amounts = readAmounts();
            if (!amounts) return;
            // The obligatory bequest comes first and narrows the third.
            qismator::Fraction obligatory;
            if (!predeceased.empty())
                obligatory = qismator::obligatoryBequest(heirs, predeceased, positions_).total;
            consent = heirsConsentToTheExcess(*amounts, obligatory);
        }
        const qismator::Calculation calculation =
            qismator::calculate(heirs, amounts, consent, positions_, predeceased, kin);
        report = reportContents(calculation);
        net = calculation.moneyToDivide();
        report.decimals = calculation.settlement().decimals;
        // The bequest and the kindred are divided for one death: nobody is
        // then offered as dying before the division.
        if (!calculation.bequest && !calculation.kinInherit())
            report.living = livingOf(qismator::startChain(qismator::solveProblem(calculation.solution)));
    } catch (const qismator::TooLargeError&) {
        toolkit::showMessage(this, kNotCalculated);
        return;
    }
    // The schools side by side; a school under which the numbers would not
    // fit leaves the comparison out, not the report.
    try {
        report.comparison = qismator::compareSchools(heirs, positions_.spouseReturn, net, kin);
    } catch (const qismator::TooLargeError&) {
        report.comparison.clear();
    }
    showReport(report);
}

// The son's daughter ticked with neither of her generations chosen in f3
// names a descendant the law cannot place: whether she inherits, and what
// she leaves the others, depends on her generation. The user is told, and
// f3 is shown to choose it.
bool TFm::granddaughtersGenerationAsked(const qismator::HeirSelection& heirs) {
    if (!heirs.bintibn || heirs.f3_bintibn1 || heirs.f3_bintibn2) return false;
    toolkit::showMessage(this, kGranddaughtersGenerationMessage);
    showGranddaughtersDialog();
    return true;
}

// The amounts as the fields hold them now; the bequest's only when the
// question about it is answered "نعم", whatever its greyed field holds. A
// refused text is told, and the keyboard goes to its field to mend it.
std::optional<qismator::EstateAmounts> TFm::readAmounts() {
    const std::string bequest = rd3->isChecked() ? Edit2->text().toStdString() : std::string("0");
    const qismator::EstateAmountsReading reading = qismator::readEstateAmounts(
        Edit1->text().toStdString(), Edit3->text().toStdString(), bequest, currencyDecimals());
    if (reading.amounts) return reading.amounts;
    toolkit::showMessage(this, toolkit::fromUtf8(reading.message));
    QLineEdit* refused = reading.refused == qismator::AmountField::debts     ? Edit3
                         : reading.refused == qismator::AmountField::bequest ? Edit2
                                                                             : Edit1;
    refused->setFocus(Qt::OtherFocusReason);
    refused->selectAll();
    return std::nullopt;
}

// A bequest is paid beyond one third of what the debts leave only when the
// heirs consent to the excess; the user is asked only when that is so, and
// never when the debts leave nothing to pay it from.
bool TFm::heirsConsentToTheExcess(const qismator::EstateAmounts& amounts,
                                  const qismator::Fraction& obligatory) {
    if (qismator::settle(amounts, false, obligatory).bequest != qismator::BequestOutcome::thirdPaid)
        return false;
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

// The notes state the positions in force.
void TFm::Button1Click() {
    Form1->setPositions(school_, positions_);
    Form1->showModal();
}

void TFm::MenuItem2Click() { Form4->showModal(); }
