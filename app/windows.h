// The program's windows, kept for the whole run in these process-wide
// variables, in the order of their making: the main window first, then each
// of the others the first time the main window needs it, or, for those the
// report needs, once the main window has painted. Only the program's
// start-up reads them; the windows themselves are handed what they use.
#pragma once

class TFm;
class Tf1;
class Tf3;
class TFraport;
class TForm1;
class TForm4;

extern TFm* Fm;            // the main window
extern Tf1* f1;            // the grandsons' generation
extern Tf3* f3;            // the granddaughters' generations
extern TFraport* Fraport;  // the report
extern TForm1* Form1;      // the notes: what the calculation follows
extern TForm4* Form4;      // about the program

// Creates the main window, hidden; it builds each of the other windows,
// hidden, when it first needs it. They live until the program ends.
void createWindows();

// Shows the main window. Once it has painted, in the moments the program is
// idle, builds what the first report and the first print need (the two
// generation dialogs, the report window, Qt's printing), a step at a time,
// so that the first click finds them ready and input is never held up for
// long. The notes and the about window still wait for their commands.
void showMainWindow();
