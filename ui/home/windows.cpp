/*
 * Creates the six windows into the process-wide variables and deletes them again in the reverse
 * order of their making, the main window last.
 */
#include "windows.h"

#include "about_window.h"
#include "fbintibn.h"
#include "fibnibn.h"
#include "home.h"
#include "notes_window.h"
#include "report_window.h"

TFm* Fm = nullptr;
Tf1* f1 = nullptr;
Tf3* f3 = nullptr;
TFraport* Fraport = nullptr;
TForm1* Form1 = nullptr;
TForm4* Form4 = nullptr;

void createWindows() {
    Fm = new TFm;
    f1 = new Tf1;
    f3 = new Tf3;
    Fraport = new TFraport;
    Form1 = new TForm1;
    Form4 = new TForm4;
}

void destroyWindows() {
    delete Form4;
    delete Form1;
    delete Fraport;
    delete f3;
    delete f1;
    delete Fm;
    // The variables are cleared only after every delete, so a later createWindows starts from
    // null.
    Fm = nullptr;
    f1 = nullptr;
    f3 = nullptr;
    Fraport = nullptr;
    Form1 = nullptr;
    Form4 = nullptr;
}
