/*
 * Small window helpers, each acting directly on the widget passed in and keeping no state of its
 * own, apart from the focus filter, which the window owns and which runs on every Show event.
 */
#include "forms.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace toolkit {

void useDialogFrameWithCloseBoxOnly(QWidget* window) {
    // Setting the flags replaces every earlier flag; CustomizeWindowHint limits the title bar to
    // the hints listed, so no minimise or maximise box appears.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}

void setBackground(QWidget* clientArea, const QColor& colour) {
    QPalette palette = clientArea->palette();
    palette.setColor(QPalette::Window, colour);
    clientArea->setPalette(palette);
    // Without auto-fill, the palette's Window colour is not painted behind the widget.
    clientArea->setAutoFillBackground(true);
}

namespace {

// Qt shows the focus ring once a key moved the keyboard, and forgets that
// each time the window is shown; this says so again at every showing.
class KeyboardFocusShown : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        // Returning false lets the Show event reach the window as usual.
        return false;
    }
};

}  // namespace

void showKeyboardFocusFromStart(QWidget* window) {
    window->installEventFilter(new KeyboardFocusShown(window));
}

void centreOnScreen(QWidget* window) {
    // A window not yet placed may have no screen, so the primary screen is used instead; with
    // neither, the window is left where it is.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // LeftToRight keeps the centring unmirrored in the right-to-left application; the window keeps
    // its size.
    window->setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen->availableGeometry()));
}

void showModal(QDialog* window) { window->exec(); }

void showModeless(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace toolkit
