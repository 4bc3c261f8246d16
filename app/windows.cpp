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
    Fm = new TFm(WindowMakers{
        .f1 = [] { return f1 = new Tf1; },
        .f3 = [] { return f3 = new Tf3; },
        .Fraport = [] { return Fraport = new TFraport; },
        .Form1 = [] { return Form1 = new TForm1; },
        .Form4 = [] { return Form4 = new TForm4; },
    });
}
