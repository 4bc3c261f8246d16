/*
 * Maps each preset school to its positions and gives the schools, positions and law the names the
 * calculator uses. schoolOfKey inverts schoolKey by trying each school of kSchools in turn and
 * returning the first whose key matches, or nullopt for any other text. A school added to the enum
 * must therefore also be added to kSchools, with a key of its own.
 */
#include "positions.h"

namespace qismator {

// Braces fill the members in order (grandfather, sharedCase, spouseReturn, law, kindred), and the
// rest keep their defaults. So maliki gives {shares, shares, false, Law::none, tanzil}, and notes
// differs from hanafi only in kindred.
Positions positionsOf(School school) {
    using G = GrandfatherPosition;
    using S = SharedCasePosition;
    switch (school) {
        case School::notes: return {G::excludes, S::separate, false};
        case School::hanafi: return {G::excludes, S::separate, false, Law::none, KindredMethod::qaraba};
        case School::maliki:
        case School::shafii: return {G::shares, S::shares, false};
        case School::hanbali: return {G::shares, S::separate, false};
        case School::egypt: return {G::article22, S::shares, true, Law::egypt, KindredMethod::qaraba};
    }
    return {};
}

std::string_view schoolKey(School school) {
    switch (school) {
        case School::notes: return "notes";
        case School::hanafi: return "hanafi";
        case School::maliki: return "maliki";
        case School::shafii: return "shafii";
        case School::hanbali: return "hanbali";
        case School::egypt: return "egypt";
    }
    return "";
}

std::optional<School> schoolOfKey(std::string_view key) {
    for (School school : kSchools)
        if (schoolKey(school) == key) return school;
    return std::nullopt;
}

std::string_view positionKey(GrandfatherPosition position) {
    switch (position) {
        case GrandfatherPosition::excludes: return "excludes";
        case GrandfatherPosition::shares: return "shares";
        case GrandfatherPosition::article22: return "article22";
    }
    return "";
}

std::string_view positionKey(SharedCasePosition position) {
    return position == SharedCasePosition::shares ? "shares" : "separate";
}

std::string_view positionKey(KindredMethod method) {
    return method == KindredMethod::qaraba ? "qaraba" : "tanzil";
}

std::string_view lawKey(Law law) { return law == Law::egypt ? "egypt" : ""; }

}  // namespace qismator
