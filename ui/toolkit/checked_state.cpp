#include "checked_state.h"

#include <QAbstractButton>
#include <QSignalBlocker>

namespace toolkit {

void check(QAbstractButton* control) { control->setChecked(true); }

void clear(QAbstractButton* control) {
    if (!control->isChecked()) return;
    if (!control->autoExclusive()) {
        control->setChecked(false);
        return;
    }
    // Qt refuses to uncheck the checked button of an exclusive group, so the
    // button leaves the group for the change, and its handler runs once it is
    // back.
    {
        const QSignalBlocker quiet(control);
        control->setAutoExclusive(false);
        control->setChecked(false);
        control->setAutoExclusive(true);
    }
    emit control->toggled(false);
}

}  // namespace toolkit
