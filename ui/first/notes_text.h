// The text of the notes window, one paragraph per line.
#pragma once

#include <string>

#include "positions.h"

extern const char* const kNotesText;

// The notes under the positions in force: the text above for the program's
// own, and for a school's or the user's choice a line that says so after the
// introduction, and each position that differs stated in its place.
std::string notesText(qismator::School school, const qismator::Positions& positions);
