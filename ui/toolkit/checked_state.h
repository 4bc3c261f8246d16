// Setting check boxes and radio buttons from code, as the selection rules
// need it.
//
// A control's change handler is bound to its toggled signal and so runs on
// every change of its checked state, by the user or by code, at once and
// nested in the code that made the change. Setting the state a control
// already has runs nothing; a disabled control set by code runs its handler
// as usual. Radio buttons of one group: when one becomes checked, the one
// checked until then is unchecked first and its handler runs first, while
// the new one already reads as checked.
#pragma once

#include <initializer_list>

class QAbstractButton;
class QButtonGroup;
class QObject;

namespace toolkit {

// Makes the radio buttons one group of their own, whatever their parent, so
// that exactly one of them is checked and clicking the checked one keeps it
// checked. Qt would otherwise group radio buttons by parent, counting those
// inside child boxes too (a yes/no pair in a group box, say) as members.
QButtonGroup* makeGroup(QObject* owner, std::initializer_list<QAbstractButton*> buttons);

// Checks the control.
void check(QAbstractButton* control);

// Unchecks the control, also when it is the checked radio button of its
// group, which then has none checked until another is checked. Its handler
// runs at once, with the group already back to its usual rules.
void clear(QAbstractButton* control);

}  // namespace toolkit
