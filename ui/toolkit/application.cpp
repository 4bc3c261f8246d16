#include "application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "standard_dialogs.h"

namespace toolkit {

namespace {

// The Arabic face that Debian ships in fonts-noto-ui-core; its metrics suit
// widgets better than the reading faces that fontconfig would fall back on.
constexpr auto kArabicUiFont = "Noto Sans Arabic UI";

void useArabicUiFont() {
    if (!QFontDatabase::families().contains(QString::fromLatin1(kArabicUiFont))) return;
    QFont font = QApplication::font();
    font.setFamilies({QString::fromLatin1(kArabicUiFont)});
    QApplication::setFont(font);
}

// The caption without the "&" that marks its access key ("&&" is one "&"),
// and where the marked letter stands in it; -1 when none is marked.
std::pair<QString, qsizetype> accessKeyOf(const QString& caption) {
    QString shown;
    qsizetype key = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != QLatin1Char('&') && key < 0) key = shown.size();
        }
        shown += caption[i];
    }
    return {shown, key};
}

// The program's adjustments to the platform's style.
class ProgramStyle : public QProxyStyle {
public:
    // Qt 6.4 lays the caption of a right-to-left push button over its icon,
    // so the standard dialogs' buttons (save, cancel, OK) read cut off; they
    // go without icons, as on most desktops.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // Qt shapes the underlined letter of an access key apart from its word,
    // which cuts an Arabic word in two (the letter and its neighbours lose
    // their joined forms). A one-line caption is drawn whole instead, and
    // the letter underlined beneath it.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override {
        const auto [shown, key] = accessKeyOf(text);
        if (!(flags & Qt::TextShowMnemonic) || (flags & Qt::TextWordWrap) || key < 0 ||
            shown.contains(QLatin1Char('\n'))) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
        const int plainFlags = flags & ~(Qt::TextShowMnemonic | Qt::TextHideMnemonic);
        QProxyStyle::drawItemText(painter, rect, plainFlags, palette, enabled, shown, textRole);

        // Where the letter stands in the caption as it is laid out from its
        // left edge, in the painter's direction.
        QTextLayout layout(shown, painter->font());
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(painter->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        const qreal from = line.cursorToX(key), to = line.cursorToX(key + 1);
        const QFontMetrics metrics(painter->font());
        const QRect drawn = itemTextRect(metrics, rect, plainFlags, enabled, shown);
        const qreal left = drawn.left() + std::min(from, to);
        const qreal y = drawn.top() + metrics.ascent() + metrics.underlinePos();

        painter->save();
        // In the text's own colour, as the style drew it.
        const QBrush ink = textRole == QPalette::NoRole ? painter->pen().brush() : palette.brush(textRole);
        painter->setPen(QPen(ink, metrics.lineWidth()));
        painter->drawLine(QPointF(left, y), QPointF(left + std::abs(to - from), y));
        painter->restore();
    }

    // Qt 6.4 draws a combo box's text in the application's direction
    // whatever the box's own, so a path in a box turned left to right (the
    // file dialog's folder) came out with its slashes moved; the text
    // follows its box.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_ComboBoxLabel) return QProxyStyle::drawControl(element, option, painter, widget);
        painter->save();
        painter->setLayoutDirection(option->direction);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

}  // namespace

void startApplication(QApplication& app) {
    useArabicStandardDialogs(app);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setStyle(new ProgramStyle);
    useArabicUiFont();
}

void terminate() { QCoreApplication::quit(); }

}  // namespace toolkit
