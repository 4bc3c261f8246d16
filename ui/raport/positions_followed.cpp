/*
 * Words the closing sentence of the report on the positions of law. positionsList names the
 * grandfather, shared-case, kindred and spouse-return positions, joined with Arabic commas.
 * positionsFollowed credits that list to a law or school when it equals that school's preset, or
 * else to the user's choice.
 */
#include "positions_followed.h"

#include <QStringList>

#include "position_texts.h"
#include "report_texts.h"
#include "utf8_text.h"

using toolkit::fromUtf8;

QString positionsList(const qismator::Positions& positions) {
    namespace words = qismator::position_texts;
    return QStringList{fromUtf8(words::positionName(positions.grandfather)),
                       fromUtf8(words::positionName(positions.sharedCase)),
                       fromUtf8(words::positionName(positions.kindred)),
                       fromUtf8(words::spouseReturnName(positions.spouseReturn))}
        .join(QStringLiteral("، "));
}

QString positionsFollowed(qismator::School school, const qismator::Positions& positions) {
    namespace words = qismator::position_texts;
    // The notes school with default positions gets the fixed sentence instead of a list.
    if (school == qismator::School::notes && positions == qismator::Positions{})
        return fromUtf8(report_texts::positionsFollowed);
    const QString list = positionsList(positions);
    // A list counts as preset only when every position equals the school's own.
    const bool preset = positions == qismator::positionsOf(school);
    const std::string_view by =
        qismator::isLaw(school) ? report_texts::dividedByLaw : report_texts::dividedBySchool;
    const QString whose = preset ? fromUtf8(by).arg(fromUtf8(words::schoolName(school)))
                                 : fromUtf8(report_texts::dividedByChoice);
    return whose + list + QStringLiteral(".");
}
