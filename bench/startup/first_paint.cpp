// Starts a program and prints, in milliseconds, how long it took from the
// launch to the first drawing into any of its top-level windows; then ends
// the program. With --size it prints instead the size of the window first
// drawn into, as WIDTHxHEIGHT.
//
// It watches the X display for new top-level windows and asks the X server,
// through the damage extension, to report the first change of each one's
// contents. A Qt window has no background of its own for the server to fill
// when it is mapped, so its first damage is the program's own first paint.
// The display must have no other client creating windows meanwhile: run it
// on a display of its own (xvfb-run).
//
//   first_paint [--size] PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUpAfter = std::chrono::seconds(30);

// Windows may be gone, or input-only, by the time we ask for their damage.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

bool waitForEvent(Display* display, Clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) return false;
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval timeout{static_cast<time_t>(micros / 1000000), static_cast<suseconds_t>(micros % 1000000)};
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &timeout);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool printSize = argc > 1 && std::strcmp(argv[1], "--size") == 0;
    char** command = argv + (printSize ? 2 : 1);
    if (!*command) {
        std::fprintf(stderr, "usage: %s [--size] PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_paint: no X display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_paint: the X server has no damage extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto launched = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(command[0], command);
        _exit(127);
    }
    if (child < 0) {
        std::perror("first_paint: fork");
        return 2;
    }

    const auto deadline = launched + kGiveUpAfter;
    bool painted = false;
    Clock::time_point paintedAt;
    XWindowAttributes paintedWindow{};
    while (!painted && waitForEvent(display, deadline)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == damageEvent + XDamageNotify) {
            paintedAt = Clock::now();
            painted = true;
            if (printSize) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                XGetWindowAttributes(display, damage.drawable, &paintedWindow);
            }
        }
    }

    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    if (!painted) {
        std::fprintf(stderr, "first_paint: %s painted nothing within %lld s\n", command[0],
                     static_cast<long long>(kGiveUpAfter.count()));
        return 1;
    }
    if (printSize)
        std::printf("%dx%d\n", paintedWindow.width, paintedWindow.height);
    else
        std::printf("%.1f\n", std::chrono::duration<double, std::milli>(paintedAt - launched).count());
    return 0;
}
