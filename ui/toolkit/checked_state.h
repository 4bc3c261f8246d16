// Setting check boxes and radio buttons from code, as the selection rules
// need it.
//
// A control's change handler is bound to its toggled signal and so runs on
// every change of its checked state, by the user or by code, at once and
// nested in the code that made the change. Setting the state a control
// already has runs nothing; a disabled control set by code runs its handler
// as usual. Radio buttons with one parent form one group: when one becomes
// checked, the one checked until then is unchecked first and its handler runs
// first, while the new one already reads as checked.
#pragma once

class QAbstractButton;

namespace toolkit {

// Checks the control.
void check(QAbstractButton* control);

// Unchecks the control, also when it is the checked radio button of its
// group, which then has none checked until another is checked. Its handler
// runs at once, with the group already back to its usual rules.
void clear(QAbstractButton* control);

}  // namespace toolkit
