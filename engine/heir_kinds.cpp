/*
 * Converts between heir kinds and their calculator keys through the kinds table; unknown keys give
 * none.
 */
#include "heir_kinds.h"

namespace qismator {

std::string_view keyOf(HeirKind kind) {
    return kind == HeirKind::none ? std::string_view{} : rowOf(kind).key;
}

HeirKind kindOfKey(std::string_view key) {
    for (const HeirKindRow& row : heirKinds())
        if (row.key == key) return row.kind;
    return HeirKind::none;
}

}  // namespace qismator
