#include "windows.h"

#include "fbintibn.h"
#include "fibnibn.h"
#include "home.h"

TFm* Fm = nullptr;
Tf1* f1 = nullptr;
Tf3* f3 = nullptr;

void createWindows() {
    Fm = new TFm;
    f1 = new Tf1;
    f3 = new Tf3;
}
