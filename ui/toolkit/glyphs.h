// The small pictures on the stock kinds of bit button, drawn by the program
// itself: looking them up in the desktop's icon theme costs more at
// start-up than the rest of the main window together.
#pragma once

#include <QIcon>

namespace toolkit {

enum class ButtonKind;

// A 16-pixel glyph: a green tick (OK), a blue turning arrow (retry), a red
// cross (close).
QIcon stockGlyph(ButtonKind kind);

}  // namespace toolkit
