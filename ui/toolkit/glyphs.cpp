/*
 * Paints each stock glyph by hand into a transparent, antialiased pixmap of 16 logical pixels
 * backed by 32 device pixels, and wraps it in an icon; the draw functions work in the 16-unit
 * logical coordinates.
 */
#include "glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "controls.h"

namespace toolkit {
namespace {

constexpr int kSize = 16;
constexpr qreal kScale = 2;  // drawn at twice the size, so it stays crisp on dense screens

void drawTick(QPainter& p) {
    p.setPen(QPen(QColor(46, 139, 58), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{3, 8.5}, {6.5, 12}, {13, 4}}));
}

void drawTurningArrow(QPainter& p) {
    const QColor blue(47, 111, 184);
    p.setPen(QPen(blue, 2, Qt::SolidLine, Qt::RoundCap));
    const QRectF circle(3, 3, 10, 10);
    // Qt measures arcs in sixteenths of a degree, so the arc starts at 90 degrees (the top) and
    // sweeps 280 degrees, leaving an 80-degree gap.
    p.drawArc(circle, 90 * 16, 280 * 16);  // from the top, counter-clockwise, leaving a gap
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawPolygon(QPolygonF({{8, 0.5}, {12, 3}, {8, 5.5}}));
}

void drawCross(QPainter& p) {
    p.setPen(QPen(QColor(192, 57, 43), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
}

}  // namespace

QIcon stockGlyph(ButtonKind kind) {
    QPixmap pixmap(kSize * kScale, kSize * kScale);
    pixmap.setDevicePixelRatio(kScale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
        case ButtonKind::ok: drawTick(painter); break;
        case ButtonKind::retry: drawTurningArrow(painter); break;
        case ButtonKind::close: drawCross(painter); break;
    }
    // Painting ends before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace toolkit
