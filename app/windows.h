// The program's windows, kept for the whole run in these process-wide
// variables, in the order of their making: the main window first, then each
// of the others the first time the main window needs it. Only the program's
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
