/*
 * Builds the distant-kindred list and the small dialog that makes one line of it. The dialog keeps
 * a path of steps: a step button adds its step only when mayTake allows it, and showSteps, run
 * after every change, renames the line and enables only the buttons whose step could follow. On
 * accept the path is written out and read back through readKinPath, so a line the calculator
 * refuses stays in the dialog with a message. The list keeps its own copy of the lines and
 * rebuilds the widget from it after each add, remove or setLines, so row i of the widget is
 * lines_[i].
 */
#include "kin_list.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "controls.h"
#include "forms.h"
#include "message_box.h"
#include "utf8_text.h"

using qismator::KinStep;
using toolkit::fromUtf8;

namespace {

// The captions by step: button i shows caption i and takes KinStep(i), so this order has to match
// the steps' order or a button would show one step and take another.
constexpr std::array<const char*, 10> kStepCaptions = {"ابن",       "بنت",    "أب",      "أم",     "أخ شقيق",
                                                       "أخت شقيقة", "أخ لأب", "أخت لأب", "أخ لأم", "أخت لأم"};

// Whether a line may take the step next: the steps as a line can follow
// one another, and no longer than the longest line.
bool mayTake(const qismator::KinPath& path, KinStep next) {
    // The length test comes first, so a full path is refused without building a longer copy;
    // wellFormed is then given the whole path with the step added.
    if (path.size() >= qismator::kLongestKinPath) return false;
    qismator::KinPath longer = path;
    longer.push_back(next);
    return qismator::wellFormed(longer);
}

// A line and how many, as the list shows it: "بنت البنت (2)".
QString lineText(const qismator::KinLine& line) {
    QString text = fromUtf8(qismator::kinLabel(line.path));
    // One person shows the name alone; from two on the count follows in brackets, so a count of 3
    // reads "بنت البنت (3)".
    if (line.count > 1) text += QStringLiteral(" (%1)").arg(line.count);
    return text;
}

}  // namespace

KinLineDialog::KinLineDialog(QWidget* parent) : QDialog(parent) {
    toolkit::setName(this, QStringLiteral("kinLineDialog"));
    setWindowTitle(QStringLiteral("قريب من ذوي الأرحام"));
    auto* column = new QVBoxLayout(this);
    auto* hint = new QLabel(QStringLiteral("اختر نسبه من الميت خطوة خطوة:"), this);
    column->addWidget(hint);
    name = toolkit::createNamed<QLabel>(this, QStringLiteral("kinName"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    column->addWidget(name);
    auto* steps = new QGridLayout;
    // The ten buttons fill a two-column grid, step i at row i/2 and column i%2: steps 0 and 1
    // share the first row, step 9 sits at row 4, column 1. Each button is named after its step's
    // own path text.
    for (std::size_t i = 0; i < stepButtons.size(); ++i) {
        auto* button = toolkit::createNamed<QPushButton>(
            this,
            QStringLiteral("kinStep_") + QString::fromLatin1(qismator::kinPathText(std::array{KinStep(i)})));
        button->setText(QString::fromUtf8(kStepCaptions[i]));
        // Without this, a focused step button in the dialog would become the default and Enter
        // would take a step instead of adding the line.
        button->setAutoDefault(false);
        steps->addWidget(button, int(i / 2), int(i % 2));
        // i is captured by value, so each button keeps its own step after the loop ends.
        connect(button, &QPushButton::clicked, this, [this, i] { step(KinStep(i)); });
        stepButtons[i] = button;
    }
    column->addLayout(steps);
    back = toolkit::createNamed<QPushButton>(this, QStringLiteral("kinBack"));
    back->setText(QStringLiteral("رجوع خطوة"));
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, [this] {
        // The guard keeps a click harmless on an empty path, though showSteps disables the button
        // then.
        if (!path_.empty()) path_.pop_back();
        showSteps();
    });
    auto* count = new QHBoxLayout;
    persons = toolkit::createSpinEdit(this, QStringLiteral("kinCount"), QStringLiteral("عددهم"));
    auto* countLabel = new QLabel(QStringLiteral("عددهم من أصل واحد"), this);
    countLabel->setBuddy(persons);
    count->addWidget(back);
    count->addStretch();
    count->addWidget(countLabel);
    count->addWidget(persons);
    column->addLayout(count);
    auto* buttons = new QDialogButtonBox(this);
    ok = buttons->addButton(QStringLiteral("إضافة"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("kinOk"));
    cancel = buttons->addButton(QStringLiteral("إلغاء"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("kinCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &KinLineDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    // Runs start once here so the buttons open in the empty path's state: back and the add button
    // disabled, only the first steps allowed.
    start();
}

// The dialog is reused for every line, so KinList calls this before each add; otherwise the last
// line's path and count would carry over.
void KinLineDialog::start() {
    path_.clear();
    persons->setValue(1);
    showSteps();
}

int KinLineDialog::count() const { return persons->value(); }

void KinLineDialog::step(KinStep next) {
    // A refused step changes nothing; its button is disabled already, so this only guards a call
    // made some other way.
    if (!mayTake(path_, next)) return;
    path_.push_back(next);
    showSteps();
}

// The name so far, and the steps the line may take next.
void KinLineDialog::showSteps() {
    // With no step taken the line names the deceased himself rather than a kinsman.
    name->setText(path_.empty() ? QStringLiteral("الميت") : fromUtf8(qismator::kinName(path_)));
    for (std::size_t i = 0; i < stepButtons.size(); ++i)
        stepButtons[i]->setEnabled(mayTake(path_, KinStep(i)));
    back->setEnabled(!path_.empty());
    // An empty path cannot be added through the button, since it names no one.
    ok->setEnabled(!path_.empty());
}

// A line that names an heir is refused, with the heir's name, who is ticked
// among the heirs instead.
void KinLineDialog::accept() {
    // The path goes to its text and back, so the dialog refuses exactly what readKinPath refuses
    // when a path is read from text.
    const auto read = qismator::readKinPath(qismator::kinPathText(path_));
    if (const auto* refused = std::get_if<qismator::Refusal>(&read)) {
        // A line that names an heir is told with the kinsman's name and sent to the heirs'
        // columns; any other refusal shows the calculator's own Arabic text for it.
        const QString text = refused->code == qismator::RefusalCode::kinNamesAnHeir
                                 ? QStringLiteral("%1 وارث وليس من ذوي الأرحام، فاختره بين الورثة")
                                       .arg(fromUtf8(qismator::kinName(path_)))
                                 : fromUtf8(qismator::refusalText(*refused, qismator::Language::arabic));
        toolkit::showMessage(this, text);
        // Returning without accepting keeps the dialog open with the path as it was, so the user
        // can step back and change it.
        return;
    }
    QDialog::accept();
}

KinList::KinList(QWidget* parent) : QWidget(parent) {
    toolkit::setName(this, QStringLiteral("kin"));
    setToolTip(QStringLiteral("ذوو الأرحام يرثون إذا لم يكن للميت عصبة ولا صاحب فرض غير أحد الزوجين"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    list = toolkit::createNamed<QListWidget>(this, QStringLiteral("kinLines"));
    list->setAccessibleName(QStringLiteral("ذوو الأرحام"));
    row->addWidget(list, 1);
    auto* commands = new QVBoxLayout;
    add = toolkit::createNamed<QPushButton>(this, QStringLiteral("addKin"));
    add->setText(toolkit::withAccessKey(QStringLiteral("إضافة قريب"), u'ق'));
    add->setAutoDefault(false);
    remove = toolkit::createNamed<QPushButton>(this, QStringLiteral("removeKin"));
    remove->setText(QStringLiteral("حذف"));
    remove->setAutoDefault(false);
    commands->addWidget(add);
    commands->addWidget(remove);
    commands->addStretch();
    row->addLayout(commands);
    // One builder, a child of the list, serves every add.
    builder = new KinLineDialog(this);
    connect(add, &QPushButton::clicked, this, &KinList::addClick);
    connect(remove, &QPushButton::clicked, this, &KinList::removeClick);
    showLines();
}

void KinList::setLines(const std::vector<qismator::KinLine>& lines) {
    lines_ = lines;
    showLines();
}

void KinList::addClick() {
    builder->start();
    // A cancelled dialog leaves lines_ as it was.
    if (builder->exec() != QDialog::Accepted) return;
    lines_.push_back({builder->path(), builder->count()});
    showLines();
    // The new line is the last row, so it becomes the selected one.
    list->setCurrentRow(list->count() - 1);
}

void KinList::removeClick() {
    const int row = list->currentRow();
    // No current row gives -1, and nothing is removed.
    if (row < 0 || row >= int(lines_.size())) return;
    lines_.erase(lines_.begin() + row);
    showLines();
    // The selection moves to the row that took the removed one's place, or to the new last row:
    // removing row 2 of 3 leaves 2 rows and selects row min(2, 1) = 1. Removing the only row gives
    // min(0, -1) = -1, which clears the selection.
    list->setCurrentRow(std::min(row, list->count() - 1));
}

void KinList::showLines() {
    list->clear();
    for (const qismator::KinLine& line : lines_) list->addItem(lineText(line));
    // The remove button is enabled only while there is a line to remove.
    remove->setEnabled(!lines_.empty());
}
