// The case: saved to a file and opened again, and successive deaths, where
// an heir dies before the estate is divided and the window takes his heirs.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <variant>

#include "case_file.h"
#include "checked_state.h"
#include "combined_report.h"
#include "controls.h"
#include "fbintibn.h"
#include "fibnibn.h"
#include "home.h"
#include "lawful_selection.h"
#include "message_box.h"
#include "report_window.h"
#include "rulings.h"
#include "settlement.h"
#include "share_state.h"
#include "solution.h"
#include "successive_deaths_report.h"
#include "system_reasons.h"
#include "take_selection.h"
#include "text_file.h"
#include "too_large.h"
#include "utf8_text.h"

using toolkit::fromUtf8;

namespace {

const QString kFileMenu = QStringLiteral("ملف");
const QString kOpenCase = QStringLiteral("فتح مسألة");
const QString kSaveCase = QStringLiteral("حفظ المسألة");
const QString kCaseFiles = QStringLiteral("مسألة القسماطر (*.qismat)");
const QString kOpenTitle = QStringLiteral("فتح مسألة محفوظة");
const QString kSaveTitle = QStringLiteral("حفظ المسألة في ملف");
const QString kCaseSuffix = QStringLiteral("qismat");

// The file could not be read, or holds no case the program can divide: the
// path, then the system's reason or the place in the file that is refused.
const QString kCannotRead = QStringLiteral("تعذر فتح الملف %1: %2");

// A refusal of the chain in Arabic, with the death it was met in.
QString chainRefusalShown(const qismator::Refusal& refusal, std::size_t death) {
    return fromUtf8(qismator::placedText(death, {}, refusal, qismator::Language::arabic));
}

// Why a case was refused, in Arabic with its place in the file; the amounts'
// refusals are in Arabic already, after the key in the file.
QString refusalShown(const qismator::cases::CaseError& refused) {
    if (!refused.coded) return fromUtf8(refused.message);
    return fromUtf8(
        qismator::placedText(refused.death, refused.keys, *refused.coded, qismator::Language::arabic));
}

// The deaths as entered, each a family, for the chain.
std::vector<qismator::Death> deathsOf(const auto& entered) {
    std::vector<qismator::Death> deaths;
    for (const auto& death : entered) deaths.push_back({death.heirs, death.deceased, death.same});
    return deaths;
}
const QString kNoCase = QStringLiteral("لم تفتح المسألة، فالملف %1 لا يحمل مسألة صحيحة: %2");
const QString kSaveFailed = QStringLiteral("تعذر حفظ المسألة في الملف %1: %2");
const QString kTooLarge = QStringLiteral("الملف أكبر مما تكون عليه مسألة");
// The chain as entered cannot be: a person made the same as two, say.
const QString kChainRefused = QStringLiteral("لا تصح هذه المسألة: %1");

// The line above the heirs of one who died before the division.
const QString kHeirsOfMan = QStringLiteral("ورثة %1، وقد مات قبل قسمة التركة");
const QString kHeirsOfWoman = QStringLiteral("ورثة %1، وقد ماتت قبل قسمة التركة");
const QString kBack = QStringLiteral("رجوع إلى المسألة السابقة");

// Which of the deceased's heirs are persons met before.
const QString kSameTitle = QStringLiteral("من ورثة الميت من هو من الورثة قبله");
const QString kSameQuestion = QStringLiteral("هل أحد من ورثة %1 من الورثة قبله؟");
const QString kNoneOfThem = QStringLiteral("ليس منهم");
const QString kSameAs = QStringLiteral("هو نفسه: %1");
const QString kSameAsWoman = QStringLiteral("هي نفسها: %1");

// A case is a few hundred bytes; a larger file is no case.
constexpr qint64 kLargestCase = 1 << 20;

// The id's kind: "1:ibn#2" is of the kind "ibn".
std::string kindOf(const std::string& id) {
    const auto colon = id.find(':');
    const std::string key = colon == std::string::npos ? id : id.substr(colon + 1);
    return key.substr(0, key.find('#'));
}

QFileDialog* caseDialog(QWidget* parent, const char* name, const QString& title,
                        QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->setLayoutDirection(Qt::RightToLeft);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilter(kCaseFiles);
    dialog->resize(760, 480);
    return dialog;
}

}  // namespace

// Construction ------------------------------------------------------------

void TFm::createFileMenu() {
    fileMenu = new QMenu(toolkit::withAccessKey(kFileMenu, u'ل'), menuBar());
    fileMenu->setObjectName("fileMenu");
    menuBar()->insertMenu(MenuItem1->menuAction(), fileMenu);
    openCaseItem = fileMenu->addAction(kOpenCase);
    openCaseItem->setObjectName("openCaseItem");
    openCaseItem->setShortcut(QKeySequence::Open);
    saveCaseItem = fileMenu->addAction(kSaveCase);
    saveCaseItem->setObjectName("saveCaseItem");
    saveCaseItem->setShortcut(QKeySequence::Save);
    connect(openCaseItem, &QAction::triggered, this, &TFm::openCaseClick);
    connect(saveCaseItem, &QAction::triggered, this, &TFm::saveCaseClick);
}

// In the menu bar's corner, beside the menus: it takes none of the room of
// the heirs and the amounts.
void TFm::createDeathLine() {
    deathLine = new QWidget(menuBar());
    deathLine->setObjectName("deathLine");
    auto* row = new QHBoxLayout(deathLine);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(8);
    deathLabel = new QLabel(deathLine);
    deathLabel->setObjectName("deathLabel");
    // As flat and low as a menu's title, so that the bar keeps its height.
    backButton = new QToolButton(deathLine);
    backButton->setObjectName("backButton");
    backButton->setText(kBack);
    backButton->setAutoRaise(true);
    row->addWidget(deathLabel);
    row->addWidget(backButton);
    const int height = menuBar()->sizeHint().height();
    for (QWidget* part : std::initializer_list<QWidget*>{deathLine, deathLabel, backButton})
        part->setMaximumHeight(height - 4);
    menuBar()->setCornerWidget(deathLine, Qt::TopLeftCorner);
    connect(backButton, &QToolButton::clicked, this, &TFm::backClick);
    deathLine->hide();
}

void TFm::showDeathLine() {
    if (current_.deceased.empty()) {
        deathLine->hide();
    } else {
        const bool her = qismator::femaleKind(kindOf(current_.deceased));
        deathLabel->setText((her ? kHeirsOfWoman : kHeirsOfMan).arg(fromUtf8(current_.deceasedLabel)));
        deathLine->show();
    }
    menuBar()->adjustSize();
}

// The controls ------------------------------------------------------------

void TFm::setSelection(const qismator::HeirSelection& given) {
    // The radio buttons hold one male residuary: of a whole family, the
    // nearest, divided the same.
    const qismator::HeirSelection heirs =
        wholeFamily_ ? given : qismator::nearestResiduaryAlone(given, positions_);
    f1->hide();
    f3->hide();
    const auto control = [this](std::string_view key) { return heirButton(*this, *f1, *f3, key); };
    const auto spin = [this](std::string_view name) { return countBox(*this, *f1, *f3, name); };
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (const auto& heir : qismator::kHeirKeys)
        quiet.push_back(std::make_unique<QSignalBlocker>(control(heir.key)));

    // Unchecked first, so that a group's one checked button is then set.
    for (const auto& heir : qismator::kHeirKeys) {
        QAbstractButton* button = control(heir.key);
        button->setEnabled(true);
        if (!(heirs.*heir.flag)) toolkit::clear(button);
    }
    // The paternal brothers beside the full ones and the grandfather are
    // given in their own box, the full brother keeping the residuary's button.
    const bool paternalBesideFull = heirs.akh1 && heirs.akh2;
    for (const auto& heir : qismator::kHeirKeys)
        if (heirs.*heir.flag && !(paternalBesideFull && heir.flag == &qismator::HeirSelection::akh2))
            toolkit::check(control(heir.key));
    quiet.push_back(std::make_unique<QSignalBlocker>(akh2WithAkh1));
    akh2WithAkh1->setChecked(paternalBesideFull);
    // A count shows while its heir is chosen, and a sibling kind's from its
    // first tick on.
    const std::pair<std::string_view, bool> entered[] = {{"nakh1", heirs.entered.akh1},
                                                         {"nakh2", heirs.entered.akh2},
                                                         {"nokht1", heirs.entered.okht1},
                                                         {"nokht2", heirs.entered.okht2},
                                                         {"nakh3", heirs.entered.akh3}};
    for (const auto& count : qismator::kCounts) {
        QSpinBox* box = spin(count.name);
        box->setValue(heirs.*count.count);
        const qismator::HeirKeyInfo* heir = qismator::heirOfCount(count.name);
        bool shown = heir && heirs.*heir->flag;
        for (const auto& [name, was] : entered)
            if (name == count.name) shown = shown || was;
        box->setVisible(shown);
    }

    // The exclusions, as the handlers would have made them; in the whole
    // family only the spouses' boxes.
    if (wholeFamily_) {
        if (heirs.zawj) zawja->setEnabled(false);
        if (heirs.zawja) zawj->setEnabled(false);
        // The father and the grandfather, one person each, in both columns.
        for (const auto& [person, fixedShareBox] :
             {std::pair{qismator::HeirKind::ab, ab2}, std::pair{qismator::HeirKind::jad, jad2}}) {
            const bool there = familyBox(person)->isChecked() || fixedShareBox->isChecked();
            familyBox(person)->setChecked(there);
            fixedShareBox->setChecked(there);
        }
        quiet.clear();
        offerPaternalBrothersBesideFull();
        return;
    }
    using qismator::HeirKind;
    const auto disable = [](std::vector<QAbstractButton*> boxes) {
        for (QAbstractButton* box : boxes) box->setEnabled(false);
    };
    if (heirs.ibn) disable(siblingBoxesExcludedBy(HeirKind::ibn));
    if (heirs.ibnibn) disable(siblingBoxesExcludedBy(HeirKind::ibnibn));
    if (heirs.ab || heirs.ab2) disable(siblingBoxesExcludedBy(HeirKind::ab));
    if (heirs.ab2) disable({jad, jad2});
    if (heirs.ab) disable({jad2});
    if (heirs.jad || heirs.jad2) disable(siblingBoxesExcludedBy(HeirKind::jad));
    if (heirs.akh1) disable(siblingBoxesExcludedBy(HeirKind::akh1));
    if (heirs.om && qismator::alwaysExcludes(HeirKind::om, HeirKind::jada, positions_)) disable({jada});
    if (heirs.zawj) disable({zawja});
    if (heirs.zawja) disable({zawj});
    quiet.clear();
    offerPaternalBrothersBesideFull();
}

qismator::cases::CaseFile TFm::caseOf(const std::vector<EnteredDeath>& deaths) const {
    qismator::cases::CaseFile file;
    file.positions = positions_;
    for (const EnteredDeath& death : deaths)
        file.deaths.push_back({qismator::cases::heirArguments(death.heirs), death.deceased, death.same});
    if (deaths.size() == 1) {
        file.predeceased = predeceasedGiven();
        file.deaths.front().kin = kinList->lines();
    }
    return file;
}

std::vector<TFm::EnteredDeath> TFm::enteredDeaths() {
    std::vector<EnteredDeath> deaths = earlier_;
    deaths.push_back(current_);
    deaths.back().heirs = takeSelection(*this, *f1, *f3);
    return deaths;
}

// Saving and opening --------------------------------------------------------

void TFm::saveCaseClick() {
    if (!saveDialog_) {
        saveDialog_ = caseDialog(this, "saveCaseDialog", kSaveTitle, QFileDialog::AcceptSave);
        saveDialog_->selectFile(QStringLiteral("masala.qismat"));
    }
    if (saveDialog_->exec() != QDialog::Accepted || saveDialog_->selectedFiles().isEmpty()) return;
    QString path = saveDialog_->selectedFiles().first();
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".") + kCaseSuffix;

    qismator::cases::CaseFile file = caseOf(enteredDeaths());
    // The amounts as typed, those the questions answer "لا" to as none.
    if (rd1->isChecked()) {
        file.estate = Edit1->text().toStdString();
        file.debts = Edit3->text().toStdString();
    }
    if (rd3->isChecked()) file.bequest = Edit2->text().toStdString();
    file.decimals = currencyDecimals();
    file.school = school_;
    const std::string text = qismator::cases::caseFileText(file);
    QString reason;
    if (!toolkit::writeWholeFile(path, QByteArray(text.data(), qsizetype(text.size())), &reason))
        toolkit::showError(this,
                           kSaveFailed.arg(toolkit::leftToRight(QDir::toNativeSeparators(path)), reason));
}

void TFm::openCaseClick() {
    if (!openDialog_) openDialog_ = caseDialog(this, "openCaseDialog", kOpenTitle, QFileDialog::AcceptOpen);
    if (openDialog_->exec() != QDialog::Accepted || openDialog_->selectedFiles().isEmpty()) return;
    openCase(openDialog_->selectedFiles().first());
}

bool TFm::openCase(const QString& path) {
    const QString shownPath = toolkit::leftToRight(QDir::toNativeSeparators(path));
    QByteArray bytes;
    QString reason;
    if (!toolkit::readWholeFile(path, kLargestCase, bytes, &reason)) {
        toolkit::showError(this, kCannotRead.arg(shownPath, reason));
        return false;
    }
    if (bytes.size() > kLargestCase) {
        toolkit::showError(this, kCannotRead.arg(shownPath, kTooLarge));
        return false;
    }
    // Read and divided whole before anything in the window changes.
    const auto read =
        qismator::cases::readCaseFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    const auto* caseFile = std::get_if<qismator::cases::CaseFile>(&read);
    std::variant<qismator::cases::SolvedCase, qismator::cases::CaseError> solved;
    try {
        solved = caseFile ? qismator::cases::solveCase(*caseFile)
                          : std::variant<qismator::cases::SolvedCase, qismator::cases::CaseError>(
                                std::get<qismator::cases::CaseError>(read));
    } catch (const qismator::TooLargeError&) {
        toolkit::showError(this, kCannotRead.arg(shownPath, kTooLargeToCalculate));
        return false;
    }
    if (const auto* refused = std::get_if<qismator::cases::CaseError>(&solved)) {
        toolkit::showError(this, kNoCase.arg(shownPath, refusalShown(*refused)));
        return false;
    }
    const qismator::cases::SolvedCase& opened = std::get<qismator::cases::SolvedCase>(solved);

    std::vector<EnteredDeath> deaths;
    for (std::size_t d = 0; d < caseFile->deaths.size(); ++d) {
        EnteredDeath death{opened.heirs[d], caseFile->deaths[d].deceased, {}, caseFile->deaths[d].same};
        if (d > 0) {
            const qismator::Chain& chain = opened.chain;
            death.deceasedLabel = qismator::personLabel(chain, chain.persons[chain.steps[d].deceased]);
        }
        deaths.push_back(std::move(death));
    }
    current_ = deaths.back();
    deaths.pop_back();
    earlier_ = std::move(deaths);
    // The case's school and positions, which the window's rules follow too.
    school_ = caseFile->school;
    choosePositions(caseFile->positions);
    predeceasedList->setChildren(caseFile->predeceased);
    kinList->setLines(caseFile->deaths.size() == 1 ? caseFile->deaths.front().kin
                                                   : std::vector<qismator::KinLine>{});
    ComboBox1->setCurrentIndex(std::max(0, ComboBox1->findData(caseFile->decimals)));
    setSelection(current_.heirs);
    showDeathLine();

    // The amounts as the file has them; "نعم" to dividing where any is given.
    const bool divide = caseFile->estate != "0" || caseFile->debts != "0" || caseFile->bequest != "0";
    (divide ? rd1 : rd2)->setChecked(true);
    (caseFile->bequest != "0" ? rd3 : rd4)->setChecked(true);
    Edit1->setText(fromUtf8(caseFile->estate));
    Edit3->setText(fromUtf8(caseFile->debts));
    Edit2->setText(fromUtf8(caseFile->bequest));
    return true;
}

// Successive deaths -----------------------------------------------------------

// The report names the positions it was divided under, a chain's as a
// single death's.
void TFm::showReport(ReportContents report) {
    report.school = school_;
    report.positions = positions_;
    Fraport->setReport(report);
    Fraport->showModal();
    if (const auto deceased = Fraport->takeDeceased()) startLaterDeath(*deceased);
}

// The heirs entered so far stay with their death; the window is cleared for
// the heirs of the one who died.
void TFm::startLaterDeath(const std::pair<std::string, std::string>& deceased) {
    current_.heirs = takeSelection(*this, *f1, *f3);
    earlier_.push_back(std::move(current_));
    current_ = EnteredDeath{{}, deceased.first, deceased.second, {}};
    setSelection(qismator::HeirSelection{});
    showDeathLine();
}

void TFm::backClick() {
    if (earlier_.empty()) return;
    current_ = earlier_.back();
    earlier_.pop_back();
    setSelection(current_.heirs);
    showDeathLine();
}

// For each of the deceased's heirs who takes a part, whether he is a person
// met before: the living of the same sex, or none. The answers given before
// are offered again. Cancelling asks for no report.
bool TFm::askSamePersons(const qismator::HeirSelection& heirs) {
    qismator::Chain chain;
    try {
        chain = qismator::divideDeaths(deathsOf(earlier_), positions_).chain;
    } catch (const qismator::ChainError&) {
        return true;  // told with the report
    }
    const qismator::SolvedProblem problem = qismator::solveProblem(heirs, positions_);

    QDialog dialog(this);
    dialog.setObjectName("samePersons");
    dialog.setWindowTitle(kSameTitle);
    dialog.setLayoutDirection(Qt::RightToLeft);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(new QLabel(kSameQuestion.arg(fromUtf8(current_.deceasedLabel))));
    auto* form = new QFormLayout;
    column->addLayout(form);
    std::vector<std::pair<std::string, QComboBox*>> choices;
    for (const qismator::ProblemHeir& heir : problem.heirs) {
        if (heir.parts == 0) continue;
        auto* choice = new QComboBox;
        choice->setObjectName(fromUtf8(heir.name()));
        choice->addItem(kNoneOfThem, QString());
        const QString& sameAs = qismator::femaleKind(heir.key) ? kSameAsWoman : kSameAs;
        for (const qismator::ChainPerson& person : chain.persons) {
            if (person.dead || person.id == current_.deceased || !qismator::sameSex(heir.key, person.key))
                continue;
            choice->addItem(sameAs.arg(fromUtf8(qismator::personLabel(chain, person))), fromUtf8(person.id));
        }
        if (choice->count() == 1) {
            delete choice;
            continue;
        }
        for (const auto& [name, person] : current_.same)
            if (name == heir.name()) choice->setCurrentIndex(std::max(0, choice->findData(fromUtf8(person))));
        QString label = fromUtf8(heir.label);
        if (heir.index > 0) label += QStringLiteral(" %1").arg(heir.index);
        form->addRow(label, choice);
        choices.emplace_back(heir.name(), choice);
    }
    if (choices.empty()) {
        current_.same.clear();
        return true;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    current_.same.clear();
    for (const auto& [name, choice] : choices) {
        const QString person = choice->currentData().toString();
        if (!person.isEmpty()) current_.same.emplace_back(name, person.toStdString());
    }
    return true;
}

// The report of the whole chain: each death's heirs as entered, combined
// into one division of the first estate.
void TFm::showCombinedReport() {
    const qismator::HeirSelection heirs = takeSelection(*this, *f1, *f3);
    if (granddaughtersGenerationAsked(heirs)) return;
    ReportContents report;
    try {
        if (!askSamePersons(heirs)) return;
        qismator::DividedDeaths chain;
        try {
            chain = qismator::divideDeaths(deathsOf(enteredDeaths()), positions_);
        } catch (const qismator::ChainError& refused) {
            toolkit::showMessage(this, kChainRefused.arg(chainRefusalShown(refused.refusal, refused.death)));
            return;
        }
        std::optional<qismator::Settlement> settlement;
        if (rd1->isChecked()) {
            const std::optional<qismator::EstateAmounts> amounts = readAmounts();
            if (!amounts) return;
            if (!amounts->noAmount())
                settlement = qismator::settle(*amounts, heirsConsentToTheExcess(*amounts, {}));
        }
        report = combinedReport(chain.chain, chain.solutions, settlement);
    } catch (const qismator::TooLargeError&) {
        toolkit::showMessage(this, kNotCalculated);
        return;
    }
    showReport(report);
}
