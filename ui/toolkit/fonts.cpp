/*
 * Answers whether any installed font family supports the Arabic writing system.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace toolkit {

bool hasArabicFont() { return !QFontDatabase::families(QFontDatabase::Arabic).isEmpty(); }

}  // namespace toolkit
