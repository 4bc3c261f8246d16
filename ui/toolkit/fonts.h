// What the system's fonts can write.
#pragma once

namespace toolkit {

// Whether some font on the system has the Arabic letters. Without one, every
// Arabic letter of a printed page comes out as an empty box. The fonts are
// those that fontconfig lists (FONTCONFIG_FILE chooses its configuration).
bool hasArabicFont();

}  // namespace toolkit
