// How long the report window and the print preview take to open, the first
// time and the times after: from the click on the command to the end of the
// window's first paint. The program starts as it does for a user, its main
// window is left idle for a second, as a user takes longer than that to
// tick the first heir, and then a husband's report is opened several times,
// the first of them also opening the print preview several times.
//
//   first_openings [REPORTS] [PREVIEWS]     (defaults 5 and 5)
//
// Run it on an X display (xvfb-run -a first_openings) or offscreen
// (QT_QPA_PLATFORM=offscreen). It prints each time in milliseconds, of the
// clock on the wall and of the processor's time the program used (which a
// busy machine disturbs less). A frame at 60 Hz lasts 16.7 ms.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <functional>

#include "application.h"
#include "home.h"
#include "windows.h"

namespace {

double processorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Opening {
    double wall = 0;       // ms
    double processor = 0;  // ms
};

// Times one opening: from the call of `open` to the end of the first paint
// of a window of the given class. Then `whileOpen` runs, which must close
// the window; `open` returns when it is closed, as a modal window's command
// does.
class OpeningClock : public QObject {
public:
    Opening time(const char* windowClass, const std::function<void()>& open,
                 const std::function<void(QWidget*)>& whileOpen) {
        windowClass_ = windowClass;
        whileOpen_ = whileOpen;
        painted_ = nullptr;
        qApp->installEventFilter(this);
        clock_.start();
        processorAtStart_ = processorMs();
        open();
        return opening_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (painted_ || !window->inherits(windowClass_)) return false;
        painted_ = window;
        qApp->removeEventFilter(this);
        // The paint of the whole window, and its flush to the screen, end
        // before a zero timer runs.
        const auto whileOpen = whileOpen_;
        QTimer::singleShot(0, [this, window, whileOpen] {
            opening_ = {double(clock_.nsecsElapsed()) / 1e6, processorMs() - processorAtStart_};
            whileOpen(window);
        });
        return false;
    }

private:
    const char* windowClass_ = nullptr;
    std::function<void(QWidget*)> whileOpen_;
    QWidget* painted_ = nullptr;
    QElapsedTimer clock_;
    double processorAtStart_ = 0;
    Opening opening_;
};

void print(const char* what, const QList<Opening>& openings) {
    std::printf("%-16s", what);
    for (const Opening& opening : openings) std::printf(" %7.1f", opening.wall);
    std::printf("   ms\n%-16s", "  processor");
    for (const Opening& opening : openings) std::printf(" %7.1f", opening.processor);
    std::printf("   ms\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int reports = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int previews = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    toolkit::startApplication(app);
    createWindows();
    showMainWindow();

    QList<Opening> reportTimes;
    QList<Opening> previewTimes;
    QTimer::singleShot(1000, [&] {
        Fm->zawj->click();
        OpeningClock clock;
        for (int r = 0; r < reports; ++r) {
            reportTimes << clock.time(
                "TFraport", [] { QTest::mouseClick(Fm->BitBtn1, Qt::LeftButton); },
                [&](QWidget* report) {
                    auto* printButton = report->findChild<QPushButton*>("printButton");
                    for (int p = 0; r == 0 && p < previews; ++p) {
                        OpeningClock previewClock;
                        previewTimes << previewClock.time(
                            "QPrintPreviewDialog", [&] { QTest::mouseClick(printButton, Qt::LeftButton); },
                            [](QWidget* preview) { static_cast<QDialog*>(preview)->reject(); });
                    }
                    static_cast<QDialog*>(report)->reject();
                });
        }
        QApplication::quit();
    });
    app.exec();

    print("report", reportTimes);
    print("print preview", previewTimes);
    return 0;
}
