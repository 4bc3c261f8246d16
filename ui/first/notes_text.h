// The text of the notes window, one paragraph per line.
#pragma once

extern const char* const kNotesText;
