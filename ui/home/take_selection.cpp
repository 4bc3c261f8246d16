#include "take_selection.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QSpinBox>
#include <stdexcept>
#include <string>

#include "fbintibn.h"
#include "fibnibn.h"
#include "home.h"
#include "utf8_text.h"

namespace {

bool maleResiduary(std::string_view key) {
    const qismator::HeirKind kind = qismator::kindOfKey(key);
    return kind != qismator::HeirKind::none && qismator::rowOf(kind).maleResiduary;
}

// The windows the selection is read from. The keys of the dialogs' controls
// carry the dialog's name in front ("f3.nbintibn1").
struct Windows {
    const TFm& home;
    const Tf1& f1;
    const Tf3& f3;

    template <class Control>
    Control* control(std::string_view key) const {
        const QObject* window = &home;
        if (key.starts_with("f1.")) window = &f1;
        if (key.starts_with("f3.")) window = &f3;
        if (window != &home) key.remove_prefix(3);
        QString name = toolkit::fromUtf8(key);
        if (window == &home && home.wholeFamily() && maleResiduary(key)) name = familyBoxName(key);
        auto* found = window->findChild<Control*>(name);
        if (!found) throw std::logic_error("no control named " + std::string(key));
        return found;
    }
};

}  // namespace

qismator::HeirSelection takeSelection(const TFm& home, const Tf1& f1, const Tf3& f3) {
    const Windows windows{home, f1, f3};
    qismator::HeirSelection selection;
    for (const auto& heir : qismator::kHeirKeys)
        selection.*heir.flag = windows.control<QAbstractButton>(heir.key)->isChecked();
    // The paternal brothers given beside the full ones.
    if (home.akh2WithAkh1->isChecked() && !home.wholeFamily()) selection.akh2 = true;
    for (const auto& count : qismator::kCounts)
        selection.*count.count = windows.control<QSpinBox>(count.name)->value();

    // A sibling kind was entered when its count control shows: from its first
    // tick on, even when a later choice cleared it, and even while the
    // window itself is not on the screen.
    const auto entered = [&windows](std::string_view count) {
        return !windows.control<QSpinBox>(count)->isHidden();
    };
    selection.entered = {.akh1 = entered("nakh1"),
                         .akh2 = entered("nakh2"),
                         .okht1 = entered("nokht1"),
                         .okht2 = entered("nokht2"),
                         .akh3 = entered("nakh3")};
    // In the whole family nobody is chosen or cleared: "none alive" is
    // whether any male residuary is ticked.
    if (home.wholeFamily()) {
        selection.null1 = true;
        for (const auto& heir : qismator::kHeirKeys)
            if (maleResiduary(heir.key) && selection.*heir.flag) selection.null1 = false;
    }
    return selection;
}

QString familyBoxName(std::string_view key) { return QStringLiteral("family_") + toolkit::fromUtf8(key); }

QAbstractButton* heirButton(const TFm& home, const Tf1& f1, const Tf3& f3, std::string_view key) {
    return Windows{home, f1, f3}.control<QAbstractButton>(key);
}

QSpinBox* countBox(const TFm& home, const Tf1& f1, const Tf3& f3, std::string_view name) {
    return Windows{home, f1, f3}.control<QSpinBox>(name);
}
