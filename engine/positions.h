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
//   Positions e = positionsOf(School::egypt);   // Egypt's law of 1943 and 1946:
//                                             // its article 22 for him, the
//                                             // return to a spouse alone, and
//                                             // the obligatory bequest first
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
    // Egypt's law of inheritance (1943), article 22: beside brothers, or
    // sisters who are residuaries with them or with a daughter, he shares as
    // a brother; beside sisters who take their fixed shares he takes what
    // they leave; never less than a sixth. Excluded paternal siblings are
    // not counted against him, and there is no Akdariyya.
    article22,
};

// Whether the grandfather inherits beside the full and paternal siblings
// rather than excluding them.
constexpr bool besideTheSiblings(GrandfatherPosition position) {
    return position != GrandfatherPosition::excludes;
}

// The shared case: a husband, a mother or grandmother, two or more maternal
// siblings and full brothers, the fixed shares leaving nothing.
enum class SharedCasePosition : std::uint8_t {
    separate,  // the full brothers, residuaries, get nothing
    shares,    // they share the maternal siblings' third equally with them
};

// A country's law, which adds a step before the division: under Egypt's
// (Law 71 of 1946 on bequests, articles 76 to 79) the children of a child who
// died before the deceased take an obligatory bequest first.
enum class Law : std::uint8_t { none, egypt };

// How the distant kindred divide (distant_kindred.h): each in the place of
// the heir he is linked through, or by class, degree and strength.
enum class KindredMethod : std::uint8_t { tanzil, qaraba };

struct Positions {
    GrandfatherPosition grandfather = GrandfatherPosition::excludes;
    SharedCasePosition sharedCase = SharedCasePosition::separate;
    bool spouseReturn = false;  // with no other heir, the rest goes back to the spouse
    Law law = Law::none;
    KindredMethod kindred = KindredMethod::tanzil;

    bool operator==(const Positions&) const = default;
};

// The presets: the five schools' positions, and a country's law beside them.
enum class School : std::uint8_t { notes, hanafi, maliki, shafii, hanbali, egypt };

inline constexpr std::array kSchools = {School::notes,  School::hanafi,  School::maliki,
                                        School::shafii, School::hanbali, School::egypt};

// The preset's positions. The return to a spouse is a switch of its own, off
// in every school; a law sets it as the law does (Egypt's article 30 returns
// the rest to a spouse with no other heir).
Positions positionsOf(School school);

// Whether the preset is a country's law rather than a school.
constexpr bool isLaw(School school) { return school == School::egypt; }

// The calculator's names: "notes", "hanafi", "maliki", "shafii", "hanbali",
// and "egypt" for the law.
std::string_view schoolKey(School school);
std::optional<School> schoolOfKey(std::string_view key);

// "excludes", "shares" or "article22"; "separate" or "shares"; "tanzil" or
// "qaraba"; "egypt".
std::string_view positionKey(GrandfatherPosition position);
std::string_view positionKey(SharedCasePosition position);
std::string_view positionKey(KindredMethod method);
std::string_view lawKey(Law law);

}  // namespace qismator
