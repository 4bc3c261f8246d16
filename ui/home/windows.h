// The program's windows, created once at start-up and kept for the whole
// run in these process-wide variables.
#pragma once

class TFm;
class Tf1;
class Tf3;

extern TFm* Fm;  // the main window
extern Tf1* f1;  // the grandsons' generation
extern Tf3* f3;  // the granddaughters' generations

// Creates the windows in order, the main window first; all but the main
// window start hidden.
void createWindows();
