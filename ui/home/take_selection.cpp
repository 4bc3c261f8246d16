#include "take_selection.h"

#include <QAbstractButton>
#include <QSpinBox>
#include <cmath>
#include <stdexcept>
#include <string>

#include "fbintibn.h"
#include "fibnibn.h"
#include "home.h"
#include "utf8_text.h"
#include "windows.h"

namespace {

// The window that holds a control, and the control's name in it: the keys of
// the dialogs carry the dialog's name in front ("f3.nbintibn1").
std::pair<QWidget*, QString> whereIs(std::string_view key) {
    if (key.starts_with("f1.")) return {f1, toolkit::fromUtf8(key.substr(3))};
    if (key.starts_with("f3.")) return {f3, toolkit::fromUtf8(key.substr(3))};
    return {Fm, toolkit::fromUtf8(key)};
}

template <class Control>
Control* controlOf(std::string_view key) {
    const auto [window, name] = whereIs(key);
    auto* control = window->findChild<Control*>(name);
    if (!control) throw std::logic_error("no control named " + std::string(key));
    return control;
}

}  // namespace

qismator::HeirSelection takeSelection() {
    qismator::HeirSelection selection;
    for (const auto& heir : qismator::kHeirKeys)
        selection.*heir.flag = controlOf<QAbstractButton>(heir.key)->isChecked();
    for (const auto& count : qismator::kCounts)
        selection.*count.count = controlOf<QSpinBox>(count.name)->value();
    return selection;
}
