// Qt does much of its printing work the first time only: it loads the
// printer support and asks the system for its printers, reads the icons of
// the print preview, and loads the Arabic face at the printer's resolution.
// Done beforehand, in the moments the program is idle, the first print
// preview opens as fast as the later ones.
#pragma once

#include <functional>
#include <vector>

// That work in steps of a few milliseconds each, to run all in order, one at
// a time, so that input from the user is handled between two of them; the
// last lets go of what the others made.
std::vector<std::function<void()>> printWarmUpSteps();
