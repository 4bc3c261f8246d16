// The selection the engine reads, taken from the controls of the main window
// and of the two generation dialogs as they stand.
#pragma once

#include "heirs.h"

// Every heir control's checked state and every count, whether the count is
// shown or not and whether its heir is chosen or not; the dialogs are read
// whether they are open or not.
qismator::HeirSelection takeSelection();
