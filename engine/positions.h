// The positions on which the schools of law differ, and the schools that
// hold them. Every calculation is made under one set of positions; the
// default is the one the notes window states, which the program has always
// followed:
//
//   Positions p;                              // the grandfather excludes the
//                                             // siblings, the shared case keeps
//                                             // the maternal third apart, no
//                                             // return to a spouse
//   Positions m = positionsOf(School::maliki);  // he shares with them; the
//                                             // full brothers share the third
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qismator {

// The grandfather beside full or paternal brothers and sisters.
enum class GrandfatherPosition : std::uint8_t {
    excludes,  // he takes the father's place and they inherit nothing
    shares,    // he shares with them by Zayd's method
};

// The shared case: a husband, a mother or grandmother, two or more maternal
// siblings and full brothers, the fixed shares leaving nothing.
enum class SharedCasePosition : std::uint8_t {
    separate,  // the full brothers, residuaries, get nothing
    shares,    // they share the maternal siblings' third equally with them
};

struct Positions {
    GrandfatherPosition grandfather = GrandfatherPosition::excludes;
    SharedCasePosition sharedCase = SharedCasePosition::separate;
    bool spouseReturn = false;  // with no other heir, the rest goes back to the spouse

    bool operator==(const Positions&) const = default;
};

enum class School : std::uint8_t { notes, hanafi, maliki, shafii, hanbali };

inline constexpr std::array kSchools = {School::notes, School::hanafi, School::maliki, School::shafii,
                                        School::hanbali};

// The school's positions; the return to a spouse is a switch of its own and
// is off in every preset.
Positions positionsOf(School school);

// The calculator's names: "notes", "hanafi", "maliki", "shafii", "hanbali".
std::string_view schoolKey(School school);
std::optional<School> schoolOfKey(std::string_view key);

// "excludes" or "shares"; "separate" or "shares".
std::string_view positionKey(GrandfatherPosition position);
std::string_view positionKey(SharedCasePosition position);

}  // namespace qismator
