#include "checked_state.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalBlocker>

namespace toolkit {

namespace {

bool isExclusive(const QAbstractButton* control) {
    return control->group() ? control->group()->exclusive() : control->autoExclusive();
}

void setExclusive(QAbstractButton* control, bool exclusive) {
    if (control->group())
        control->group()->setExclusive(exclusive);
    else
        control->setAutoExclusive(exclusive);
}

}  // namespace

QButtonGroup* makeGroup(QObject* owner, std::initializer_list<QAbstractButton*> buttons) {
    auto* group = new QButtonGroup(owner);
    for (QAbstractButton* button : buttons) group->addButton(button);
    return group;
}

void check(QAbstractButton* control) { control->setChecked(true); }

void clear(QAbstractButton* control) {
    if (!control->isChecked()) return;
    if (!isExclusive(control)) {
        control->setChecked(false);
        return;
    }
    // Qt refuses to uncheck the checked button of an exclusive group, so the
    // group stops being exclusive for the change, and the button's handler
    // runs once it is exclusive again.
    {
        const QSignalBlocker quiet(control);
        setExclusive(control, false);
        control->setChecked(false);
        setExclusive(control, true);
    }
    emit control->toggled(false);
}

}  // namespace toolkit
