/*
 * Keeps the children who died before the deceased as rows of widgets in a scrolling column above a
 * stretch: a son-or-daughter choice, counts of the child's own sons and daughters, and a remove
 * button. lines_ holds each row's widgets in screen order and is the only record; children() reads
 * the values straight from the widgets, and setChildren throws every row away and builds the rows
 * anew. made_ only grows, so a row's widgets take names that no earlier row has had. Adding and
 * removing keep the Tab order and the focus in step with the rows.
 */
#include "predeceased_list.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "controls.h"

namespace {

// A count of a child's own sons or daughters: none to a hundred.
QSpinBox* countEdit(QWidget* parent, const QString& name, const QString& spoken, int value) {
    QSpinBox* spin = toolkit::createSpinEdit(parent, name, spoken);
    // Zero is allowed because a child may have left no sons or no daughters.
    spin->setMinimum(0);
    spin->setValue(value);
    spin->setFixedWidth(56);
    return spin;
}

}  // namespace

PredeceasedList::PredeceasedList(QWidget* parent)
    : QGroupBox(QStringLiteral("أولاد توفوا قبل المورث"), parent) {
    toolkit::setName(this, QStringLiteral("predeceased"));
    setToolTip(QStringLiteral(
        "ابن أو بنت مات في حياة المورث: لأولاده وصية واجبة بمقدار ما كان يرثه لو كان حيا، في حدود الثلث، "
        "إن لم يكونوا وارثين (القانون المصري)"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 4);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("predeceasedLines"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);  // the keyboard goes to the lines, not their frame
    auto* inside = new QWidget(scroll_);
    column_ = new QVBoxLayout(inside);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(2);
    // The stretch stays last so the rows gather at the top; addLine inserts each row just above
    // it.
    column_->addStretch();
    scroll_->setWidget(inside);
    layout->addWidget(scroll_, 1);

    add_ = toolkit::createNamed<QPushButton>(this, QStringLiteral("addPredeceased"));
    add_->setText(toolkit::withAccessKey(QStringLiteral("إضافة ولد"), u'و'));
    add_->setAutoDefault(false);
    layout->addWidget(add_, 0, Qt::AlignTop);
    connect(add_, &QPushButton::clicked, this, [this] {
        // A new line starts as a son with one son and no daughter; the focus goes to its first
        // control and the scroll area brings it into view.
        Line& line = addLine({qismator::HeirKind::ibn, 1, 0});
        line.child->setFocus(Qt::TabFocusReason);
        scroll_->ensureWidgetVisible(line.row);
    });
}

PredeceasedList::Line& PredeceasedList::addLine(const qismator::PredeceasedChild& child) {
    // n counts every row ever made, not the rows present: after adding two rows and removing the
    // first, the next row is number 3, so its names do not repeat those of the row still there.
    const int n = ++made_;
    auto* row = new QWidget(column_->parentWidget());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* kind = toolkit::createNamed<QComboBox>(row, QStringLiteral("predeceasedChild%1").arg(n));
    kind->addItem(QStringLiteral("ابن"));
    kind->addItem(QStringLiteral("بنت"));
    // Index 1 is a daughter and any other kind shows as a son; children() reads the choice back
    // with the same rule.
    kind->setCurrentIndex(child.child == qismator::HeirKind::bint ? 1 : 0);
    kind->setAccessibleName(QStringLiteral("الولد المتوفى %1").arg(lines_.size() + 1));
    QSpinBox* sons =
        countEdit(row, QStringLiteral("predeceasedSons%1").arg(n), QStringLiteral("أبناؤه"), child.sons);
    QSpinBox* daughters = countEdit(row, QStringLiteral("predeceasedDaughters%1").arg(n),
                                    QStringLiteral("بناته"), child.daughters);
    auto* remove = toolkit::createNamed<QPushButton>(row, QStringLiteral("removePredeceased%1").arg(n));
    remove->setText(QStringLiteral("حذف"));
    remove->setAutoDefault(false);
    line->addWidget(kind);
    line->addWidget(new QLabel(QStringLiteral("أبناؤه"), row));
    line->addWidget(sons);
    line->addWidget(new QLabel(QStringLiteral("بناته"), row));
    line->addWidget(daughters);
    line->addWidget(remove);
    line->addStretch();
    column_->insertWidget(column_->count() - 1, row);  // above the stretch
    row->show();                                       // now, so that the keyboard can reach it at once
    connect(remove, &QPushButton::clicked, this, [this, row] { removeLine(row); });
    // Tab goes through the lines in order after the command that adds them,
    // each from the child to his sons, his daughters and his "حذف".
    QWidget* before = lines_.empty() ? static_cast<QWidget*>(add_) : lines_.back().remove;
    for (QWidget* next : {static_cast<QWidget*>(kind), static_cast<QWidget*>(sons),
                          static_cast<QWidget*>(daughters), static_cast<QWidget*>(remove)}) {
        QWidget::setTabOrder(before, next);
        before = next;
    }
    lines_.push_back({row, kind, sons, daughters, remove});
    return lines_.back();
}

// The line goes; the keyboard goes to the line that took its place, or to
// the command that adds one.
void PredeceasedList::removeLine(QWidget* row) {
    // The row is found by its widget, not by an index, because the remove button's lambda captured
    // the widget and indexes shift as lines go.
    const auto at = std::find_if(lines_.begin(), lines_.end(), [row](const Line& l) { return l.row == row; });
    if (at == lines_.end()) return;
    const auto index = std::size_t(at - lines_.begin());
    lines_.erase(at);
    // deleteLater rather than delete, since this runs from a click on a button that lives inside
    // this row.
    row->deleteLater();
    // The focus goes to the line that slid into the removed one's place, else to the new last
    // line, else to the add button.
    if (index < lines_.size())
        lines_[index].child->setFocus(Qt::TabFocusReason);
    else if (!lines_.empty())
        lines_.back().child->setFocus(Qt::TabFocusReason);
    else
        add_->setFocus(Qt::TabFocusReason);
}

std::vector<qismator::PredeceasedChild> PredeceasedList::children() const {
    std::vector<qismator::PredeceasedChild> out;
    for (const Line& line : lines_)
        out.push_back({line.child->currentIndex() == 1 ? qismator::HeirKind::bint : qismator::HeirKind::ibn,
                       line.sons->value(), line.daughters->value()});
    return out;
}

void PredeceasedList::setChildren(const std::vector<qismator::PredeceasedChild>& children) {
    // The old rows are deleted at once, their widgets with them, before the given children are
    // added in order; made_ keeps counting, so the new rows take fresh names.
    for (const Line& line : lines_) delete line.row;
    lines_.clear();
    for (const qismator::PredeceasedChild& child : children) addLine(child);
}
