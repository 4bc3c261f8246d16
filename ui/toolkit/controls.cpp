#include "controls.h"

#include <QEvent>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWidget>

#include "glyphs.h"

namespace toolkit {

void setName(QWidget* control, const QString& name) { control->setObjectName(name); }

QString withAccessKey(const QString& caption, QChar letter) {
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    const qsizetype at = text.indexOf(letter);
    if (at >= 0) text.insert(at, QLatin1Char('&'));
    return text;
}

namespace {

// The Arabic-Indic digits (U+0660..U+0669) and their Persian forms
// (U+06F0..U+06F9) as Western ones.
QString westernDigits(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669) c = QChar(u'0' + (u - 0x0660));
        if (u >= 0x06F0 && u <= 0x06F9) c = QChar(u'0' + (u - 0x06F0));
    }
    return text;
}

class CountSpinEdit : public QSpinBox {
public:
    explicit CountSpinEdit(QWidget* parent) : QSpinBox(parent) { setLocale(QLocale::c()); }

protected:
    // What the user types is shown at once in Western digits.
    QValidator::State validate(QString& input, int& pos) const override {
        input = westernDigits(input);
        return QSpinBox::validate(input, pos);
    }
    int valueFromText(const QString& text) const override {
        return QSpinBox::valueFromText(westernDigits(text));
    }
};

}  // namespace

QSpinBox* createSpinEdit(QWidget* parent, const QString& name, const QString& spokenName) {
    QSpinBox* spin = createNamed<CountSpinEdit>(parent, name);
    spin->setAccessibleName(spokenName);
    spin->setRange(1, 100);
    spin->setSingleStep(1);
    spin->setValue(1);
    return spin;
}

namespace {

// A push button with a stock glyph, the glyph and the caption centred
// together and the glyph on the side where reading starts. Qt's own drawing
// of a right-to-left button with an icon pushes the caption against the far
// edge, so the label is drawn here.
class BitButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);

        const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        const QSize glyph = iconSize();
        constexpr int kSpacing = 4;
        const int textWidth = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
        const int left = content.x() + (content.width() - glyph.width() - kSpacing - textWidth) / 2;
        const int glyphTop = content.y() + (content.height() - glyph.height()) / 2;
        QRect glyphRect(left, glyphTop, glyph.width(), glyph.height());
        QRect textRect(left + glyph.width() + kSpacing, content.y(), textWidth, content.height());
        if (isRightToLeft()) {
            textRect.moveLeft(left);
            glyphRect.moveLeft(left + textWidth + kSpacing);
        }
        icon().paint(&painter, glyphRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        painter.drawItemText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                             QPalette::ButtonText);

        // The focus ring, as the style draws it on its own buttons.
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};

// Moves its control whenever the parent's width changes, keeping the gap
// between the control's right edge and the parent's.
class TopRightAnchor : public QObject {
public:
    explicit TopRightAnchor(QWidget* control)
        : QObject(control),
          control_(control),
          gap_(control->parentWidget()->width() - (control->x() + control->width())) {
        control->parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_->parentWidget() && event->type() == QEvent::Resize)
            control_->move(control_->parentWidget()->width() - gap_ - control_->width(), control_->y());
        return false;
    }

private:
    QWidget* control_;
    int gap_;
};

}  // namespace

QPushButton* createBitButton(QWidget* parent, const QString& name, ButtonKind kind, const QString& caption) {
    QPushButton* button = createNamed<BitButton>(parent, name);
    button->setText(caption);
    button->setIcon(stockGlyph(kind));
    if (kind == ButtonKind::close)
        QObject::connect(button, &QPushButton::clicked, button, [button] { button->window()->close(); });
    return button;
}

void placeByRightEdge(QWidget* control, int right, int y) {
    const QSize size = control->sizeHint();
    control->setGeometry(right - size.width(), y, size.width(), size.height());
}

void placeCaption(QWidget* control, int x, int y, int width, int height) {
    const int needed = control->sizeHint().width();
    if (needed > width) {
        x -= needed - width;
        width = needed;
    }
    control->setGeometry(x, y, width, height);
}

void anchorTopRight(QWidget* control) { new TopRightAnchor(control); }

void useHeirFont(QWidget* control) {
    QFont font = control->font();
    font.setPixelSize(13);
    control->setFont(font);
}

}  // namespace toolkit
