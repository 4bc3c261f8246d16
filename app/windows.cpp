#include "windows.h"

#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <functional>
#include <vector>

#include "about_window.h"
#include "fbintibn.h"
#include "fibnibn.h"
#include "home.h"
#include "notes_window.h"
#include "print_warmup.h"
#include "report_window.h"

TFm* Fm = nullptr;
Tf1* f1 = nullptr;
Tf3* f3 = nullptr;
TFraport* Fraport = nullptr;
TForm1* Form1 = nullptr;
TForm4* Form4 = nullptr;

namespace {

// Each window is made once, by whichever asks first: the main window's
// command or the work done when idle.
template <class Window>
Window* made(Window*& window) {
    if (!window) window = new Window;
    return window;
}

// Runs the steps in order, each from a zero timer of its own: the event
// loop handles whatever input came meanwhile before the next step starts.
void runWhenIdle(std::vector<std::function<void()>> steps, std::size_t next = 0) {
    if (next == steps.size()) return;
    QTimer::singleShot(0, Fm, [steps = std::move(steps), next]() mutable {
        steps[next]();
        runWhenIdle(std::move(steps), next + 1);
    });
}

std::vector<std::function<void()>> firstCommandSteps() {
    std::vector<std::function<void()>> steps = {
        [] { made(f1); },
        [] { made(f3); },
        [] { made(Fraport); },
        // Its native window, and a drawing of it off the screen: the layout,
        // the style's pictures and the letters of its captions, which its
        // first showing would otherwise have to make.
        [] { Fraport->winId(); },
        [] { Fraport->grab(); },
    };
    for (auto& step : printWarmUpSteps()) steps.push_back(std::move(step));
    return steps;
}

// Starts the steps after the main window's first paint: a zero timer set
// while the window paints runs once the painting has reached the screen.
class AfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            deleteLater();
            runWhenIdle(firstCommandSteps());
        }
        return false;
    }
};

}  // namespace

void createWindows() {
    Fm = new TFm(WindowMakers{
        .f1 = [] { return made(f1); },
        .f3 = [] { return made(f3); },
        .Fraport = [] { return made(Fraport); },
        .Form1 = [] { return made(Form1); },
        .Form4 = [] { return made(Form4); },
    });
}

void showMainWindow() {
    Fm->installEventFilter(new AfterFirstPaint(Fm));
    Fm->show();
}
