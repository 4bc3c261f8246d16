// Starting and ending the program as a desktop application.
#pragma once

class QApplication;

namespace toolkit {

// Prepares the application for an Arabic, right-to-left user interface:
// Qt's own Arabic texts (so standard buttons read "حسنًا") with the
// program's over them, Qt's file and print dialogs wholly Arabic (see
// standard_dialogs.h), right-to-left layout everywhere, and an Arabic UI
// font when one is installed, since Qt does not choose one by itself. Call
// once, before any window is created.
void startApplication(QApplication& app);

// Asks the application to end: the event being handled runs to its end, then
// the event loop stops and the program exits. Does nothing outside the loop.
void terminate();

}  // namespace toolkit
