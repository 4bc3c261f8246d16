// Windows: their frame, colour and place, and showing them modally or
// beside the main window. Closing a window other than the main one only
// hides it, so its controls keep their state for the whole run.
#pragma once

class QColor;
class QDialog;
class QWidget;

namespace toolkit {

// A resizable dialog frame whose title bar holds a close box only.
void useDialogFrameWithCloseBoxOnly(QWidget* window);

// Paints the window's client area in the given colour (through the palette,
// so the frame, menus and message boxes keep the platform's look).
void setBackground(QWidget* clientArea, const QColor& colour);

// The control that has the keyboard shows it from the start, as it does
// after the first Tab: the focus ring is drawn before the user touches a key.
void showKeyboardFocusFromStart(QWidget* window);

// Places the window in the centre of the screen it is on.
void centreOnScreen(QWidget* window);

// Shows the window modally: returns only when the user has closed it.
void showModal(QDialog* window);

// Shows the window beside the others, brings it to the front and returns at
// once.
void showModeless(QWidget* window);

}  // namespace toolkit
