// The program's own messages and the error box for failures it does not
// handle itself: both modal, with an OK button.
#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Shows a fixed Arabic text with an OK button; returns when it is closed.
void showMessage(QWidget* parent, const QString& text);

// Shows an error that ended a command (a failed save, a failed restart),
// with the system's own reason; the program goes on.
void showError(QWidget* parent, const QString& text);

}  // namespace toolkit
