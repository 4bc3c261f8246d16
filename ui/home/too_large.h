// The message when a problem's numbers would not fit the calculation: the
// engine refuses rather than give a fraction that is not the law's.
#pragma once

#include <QString>

inline const QString kTooLargeToCalculate =
    QStringLiteral("أعداد هذه المسألة أكبر مما يستطيع البرنامج حسابه بدقة");
inline const QString kNotCalculated = kTooLargeToCalculate + QStringLiteral("، فلم تحسب");
