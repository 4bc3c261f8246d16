#include "positions.h"

namespace qismator {

Positions positionsOf(School school) {
    using G = GrandfatherPosition;
    using S = SharedCasePosition;
    switch (school) {
        case School::notes:
        case School::hanafi: return {G::excludes, S::separate, false};
        case School::maliki:
        case School::shafii: return {G::shares, S::shares, false};
        case School::hanbali: return {G::shares, S::separate, false};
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
    }
    return "";
}

std::optional<School> schoolOfKey(std::string_view key) {
    for (School school : kSchools)
        if (schoolKey(school) == key) return school;
    return std::nullopt;
}

std::string_view positionKey(GrandfatherPosition position) {
    return position == GrandfatherPosition::shares ? "shares" : "excludes";
}

std::string_view positionKey(SharedCasePosition position) {
    return position == SharedCasePosition::shares ? "shares" : "separate";
}

}  // namespace qismator
