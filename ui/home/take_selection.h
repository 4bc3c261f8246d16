// The selection the engine reads, taken from the controls of the main window
// and of the two generation dialogs as they stand.
#pragma once

#include <QString>
#include <string_view>

#include "heirs.h"

class QAbstractButton;
class QSpinBox;
class TFm;
class Tf1;
class Tf3;

// Every heir control's checked state and every count, whether the count is
// shown or not and whether its heir is chosen or not, and which sibling kinds
// the user entered; the dialogs are read whether they are open or not.
qismator::HeirSelection takeSelection(const TFm& home, const Tf1& f1, const Tf3& f3);

// The control of a selection key ("ibn", "f3.bintibn1") or a count's name
// ("nibn", "f3.nbintibn1"): the main window's, or a dialog's for the names
// with its own in front; a male residuary's box while the whole family is
// entered.
// The name of a male residuary's box in the whole family ("family_ibn"),
// shown in the place of his radio button.
QString familyBoxName(std::string_view key);

QAbstractButton* heirButton(const TFm& home, const Tf1& f1, const Tf3& f3, std::string_view key);
QSpinBox* countBox(const TFm& home, const Tf1& f1, const Tf3& f3, std::string_view name);
