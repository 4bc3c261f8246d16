#include "forms.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace toolkit {

void useDialogFrameWithCloseBoxOnly(QWidget* window) {
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}

void setBackground(QWidget* clientArea, const QColor& colour) {
    QPalette palette = clientArea->palette();
    palette.setColor(QPalette::Window, colour);
    clientArea->setPalette(palette);
    clientArea->setAutoFillBackground(true);
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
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
