/*
 * Turns a std::error_code into a reason for an Arabic message: generic- or system-category codes
 * holding one of nine errno values get a fixed Arabic sentence, and any other code falls through
 * to its own message, decoded from the local 8-bit encoding.
 */
#include "system_reasons.h"

#include <cerrno>

namespace toolkit {
namespace {

const QString kNoSuchFile = QStringLiteral("لا يوجد ملف أو مجلد بهذا الاسم");
const QString kNotPermitted = QStringLiteral("ليس لك إذن بذلك");
const QString kIsAFolder = QStringLiteral("هذا مجلد وليس ملفا");

// The system's own words, kept left to right inside the Arabic sentence.
QString asGiven(const QString& words) { return QChar(0x2066) + words + QChar(0x2069); }

}  // namespace

QString systemReason(const std::error_code& error) {
    // The cases are errno numbers, matched only in these two categories; the same number in
    // another category would mean something else.
    if (error.category() == std::generic_category() || error.category() == std::system_category()) {
        switch (error.value()) {
            case ENOENT: return kNoSuchFile;
            case EACCES:
            case EPERM: return kNotPermitted;
            case ENOSPC: return QStringLiteral("لم يبق على القرص مكان");
            case EDQUOT: return QStringLiteral("بلغت حصتك من القرص حدها");
            case EROFS: return QStringLiteral("القرص للقراءة فقط");
            case EISDIR: return kIsAFolder;
            case ENOTDIR: return QStringLiteral("جزء من المسار ليس مجلدا");
            case ENAMETOOLONG: return QStringLiteral("الاسم أطول مما يقبله النظام");
            case EIO: return QStringLiteral("خطأ في القرص عند القراءة أو الكتابة");
            default: break;
        }
    }
    return asGiven(QString::fromLocal8Bit(error.message()));
}

}  // namespace toolkit
