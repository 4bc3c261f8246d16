// What the window tests share: exact comparison of Arabic texts, and a way
// to answer modal windows that a click opens.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace window_test {

// Keeps what the program remembers between runs in an empty folder of its
// own while this object lives, so that a test reads none of the user's
// choices and leaves none of its own. Make it before the windows.
class IsolatedSettings {
public:
    IsolatedSettings() {
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            for (const auto scope : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(format, scope, folder_.path());
    }

private:
    QTemporaryDir folder_;
};

// The text as code points, so that a stray or missing blank shows.
inline QString codePoints(const QString& text) {
    QStringList points;
    for (const char32_t point : text.toUcs4())
        points << QStringLiteral("U+%1").arg(point, 4, 16, QChar('0')).toUpper();
    return points.join(' ');
}

inline QByteArray textMismatch(const QString& actual, const QString& expected) {
    return QStringLiteral("\n  actual:   \"%1\"\n            %2\n  expected: \"%3\"\n            %4")
        .arg(actual, codePoints(actual), expected, codePoints(expected))
        .toUtf8();
}

// A caption as it reads: the "&" that marks an access key is not shown, and
// "&&" shows as one "&".
inline QString withoutAccessKey(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

// The text a control shows: a window's caption, a label's or a button's
// text, an edit's contents, a list box's chosen item.
inline QString shownText(const QWidget* control) {
    if (control->isWindow()) return control->windowTitle();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return withoutAccessKey(button->text());
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* list = qobject_cast<const QComboBox*>(control)) return list->currentText();
    return QStringLiteral("<no text>");
}

// Where a user clicks the control: a check box or a radio button on its box
// and caption (Qt takes a click elsewhere in its bounds as no click at
// all), anything else in its middle.
inline QPoint whereToClick(QWidget* control) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    const bool radio = qobject_cast<QRadioButton*>(control);
    if (!button || !(radio || qobject_cast<QCheckBox*>(control))) return control->rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto clickRect = radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect;
    return button->style()->subElementRect(clickRect, &option, button).center();
}

inline void clickOn(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, whereToClick(control));
}

// Alt with a letter, as a keyboard of the letter's script gives it (Qt
// Test's keyClick takes Latin letters only).
inline void pressAltWith(QWidget* target, QChar letter) {
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.unicode()), QString(letter), Qt::AltModifier);
}

// A double click as the windowing system gives it: press, release, press,
// release, the second press marked as a double click. (Given a widget, Qt
// Test would send the double-click event alone.)
inline void doubleClickOn(QWidget* control) {
    QWidget* window = control->window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                       control->mapTo(window, whereToClick(control)));
}

// A window of a fixed size, its client area the given one, whose title bar
// holds a close box and no minimise or maximise box.
inline bool hasFixedDialogFrame(const QWidget* window, QSize clientSize) {
    const Qt::WindowFlags flags = window->windowFlags();
    return window->size() == clientSize && window->minimumSize() == clientSize &&
           window->maximumSize() == clientSize && flags.testFlag(Qt::WindowCloseButtonHint) &&
           !flags.testFlag(Qt::WindowMinimizeButtonHint) && !flags.testFlag(Qt::WindowMaximizeButtonHint);
}

// The names of the given controls in the order the Tab key visits them,
// starting from the first of them.
inline QStringList tabOrder(const QWidget* window, const QStringList& names) {
    const QWidget* first = window->findChild<QWidget*>(names.value(0));
    QStringList order;
    if (!first) return order;
    const QWidget* control = first;
    do {
        if (names.contains(control->objectName()) && control->window() == window)
            order << control->objectName();
        control = control->nextInFocusChain();
    } while (control != first);
    return order;
}

// A right-to-left caption is placed at its bounds, or, where the text needs
// more room, grows to the left with its right edge kept.
inline bool placedAsCaption(const QRect& actual, const QRect& bounds) {
    return actual.right() == bounds.right() && actual.top() == bounds.top() &&
           actual.height() == bounds.height() && actual.width() >= bounds.width();
}

// While alive, answers every modal window that opens: records it (a message
// box by its text, any other window by its object name), lets `answer` act
// on it, then closes it. A window left open would block the test forever.
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer = {}) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpenModal(); });
        timer_.start(5);
    }

    // What was shown, in order.
    const QStringList& seen() const { return seen_; }

private:
    void answerOpenModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen_ << QStringLiteral("message: ") + box->text();
        else
            seen_ << modal->objectName();
        if (answer_) answer_(modal);
        modal->close();
    }

    std::function<void(QWidget*)> answer_;
    QStringList seen_;
    QTimer timer_;
};

}  // namespace window_test

// Compares two texts exactly, printing both as code points on a mismatch.
#define QISMATOR_COMPARE_TEXT(actual, expected)                                                        \
    do {                                                                                               \
        const QString actualText_ = (actual);                                                          \
        const QString expectedText_ = (expected);                                                      \
        QVERIFY2(actualText_ == expectedText_, window_test::textMismatch(actualText_, expectedText_)); \
    } while (false)
