// What the program remembers between runs: the user's choices that belong to
// him rather than to one problem, the currency's decimals and the positions
// of law the calculation follows. They are kept in the user's configuration
// folder (~/.config/qismator/qismator.conf on Linux); the selection of heirs
// and the amounts are never kept.
#pragma once

#include <QString>
#include <QVariant>

namespace toolkit {

// The value remembered under the key, or fallback when there is none.
QVariant remembered(const QString& key, const QVariant& fallback);

// Remembers the value under the key for the next run.
void remember(const QString& key, const QVariant& value);

}  // namespace toolkit
