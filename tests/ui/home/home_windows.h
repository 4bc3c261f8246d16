// The main window as the program builds it, each window it opens made the
// first time it needs it. Everything is deleted with this object, so each
// test case starts from the program's first state, with nothing remembered
// from an earlier run, and builds only the windows it uses.
#pragma once

#include <memory>

#include "about_window.h"
#include "fbintibn.h"
#include "fibnibn.h"
#include "home.h"
#include "notes_window.h"
#include "report_window.h"
#include "take_selection.h"
#include "window_test_support.h"

struct HomeWindows {
    window_test::IsolatedSettings settings;  // first, so that the main window reads it
    std::unique_ptr<Tf1> f1;                 // each null until it is needed
    std::unique_ptr<Tf3> f3;
    std::unique_ptr<TFraport> Fraport;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm4> Form4;
    std::unique_ptr<TFm> Fm;  // last, so deleted first

    HomeWindows()
        : Fm(std::make_unique<TFm>(WindowMakers{
              .f1 = [this] { return made(f1); },
              .f3 = [this] { return made(f3); },
              .Fraport = [this] { return made(Fraport); },
              .Form1 = [this] { return made(Form1); },
              .Form4 = [this] { return made(Form4); },
          })) {}

    // The selection as the report would take it now.
    qismator::HeirSelection selection() { return takeSelection(*Fm, *made(f1), *made(f3)); }

private:
    template <class Window>
    static Window* made(std::unique_ptr<Window>& window) {
        if (!window) window = std::make_unique<Window>();
        return window.get();
    }
};
