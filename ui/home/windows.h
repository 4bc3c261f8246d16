// The program's windows, created once at start-up and kept for the whole
// run in these process-wide variables.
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

// Creates the windows in order, the main window first; all but the main
// window start hidden.
void createWindows();

// Deletes the six windows and clears the variables; the program itself lets
// them live until it ends, tests start each case afresh.
void destroyWindows();
