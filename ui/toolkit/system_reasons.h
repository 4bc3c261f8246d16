// Why the system could not read or write a file, said in Arabic inside an
// Arabic message: the common reasons in words of their own, any other in the
// system's words kept left to right.
//
//   ENOENT   "لا يوجد ملف أو مجلد بهذا الاسم"
//   EACCES   "ليس لك إذن بذلك"
//   ENOSPC   "لم يبق على القرص مكان"
#pragma once

#include <QString>
#include <system_error>

namespace toolkit {

QString systemReason(const std::error_code& error);

}  // namespace toolkit
