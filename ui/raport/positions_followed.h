// The sentence at the foot of the printed report that says which positions
// of law the division followed: the program's own, as the notes window
// states them, or a school's, or the user's own choice of them, e.g.
//
//   قسمت التركة على المذهب المالكي: الجد يقاسم الإخوة، التشريك في المسألة
//   المشركة، لا رد على الزوجين.
#pragma once

#include <QString>

#include "positions.h"

QString positionsFollowed(qismator::School school, const qismator::Positions& positions);

// The three positions in a few words each, joined: "الجد يقاسم الإخوة، التشريك
// في المسألة المشركة، لا رد على الزوجين".
QString positionsList(const qismator::Positions& positions);
