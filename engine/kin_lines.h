// The distant kindred (ذوو الأرحام) as lines from the deceased: each step a
// son, a daughter, the father, the mother, or a brother or sister, full,
// paternal or maternal. "bint.bint" is a daughter's daughter, "om.akh1" a
// full maternal uncle, "ab.akh1.bint" a full paternal uncle's daughter.
//
// A line goes up through fathers and mothers, across once to a brother or
// sister, and down through sons and daughters. A line that names an heir the
// program knows already ("ibn.ibn", the son's son) is no kinsman: the key to
// use instead is given.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "refusals.h"

namespace qismator {

enum class KinStep : std::uint8_t { ibn, bint, ab, om, akh1, okht1, akh2, okht2, akh3, okht3 };

using KinPath = std::vector<KinStep>;

// One entry: a line and how many persons stand at its end, the children of
// one parent; two entries of the same line are of two different branches.
struct KinLine {
    KinPath path;
    int count = 1;

    bool operator==(const KinLine&) const = default;
};

// The steps of "bint.bint", or none when a word is no step.
std::optional<KinPath> parseKinPath(std::string_view text);
std::string kinPathText(std::span<const KinStep> path);  // "bint.bint"

bool maleStep(KinStep step);
bool ascending(KinStep step);   // the father or the mother
bool sibling(KinStep step);     // a brother or sister of any kind
bool descending(KinStep step);  // a son or a daughter

// Whether the steps follow one another as a line can: up, once across, down.
bool wellFormed(std::span<const KinStep> path);

// The key of the heir the line names ("ibnibn", "jada", "am1"), or empty for
// a kinsman. A residuary beyond the program's (a great-grandfather's brother)
// is named "residuary".
std::string_view heirKeyOfPath(std::span<const KinStep> path);

// The heir through whom a line is linked: the length of its longest part,
// from the deceased, that names an heir (every well-formed line's first step
// does), and that heir's key as the report's kinds know it, with the
// generation of a son's daughter ("bintibn1", "bintibn2").
std::size_t heirReachedBy(std::span<const KinStep> path);
std::string_view reportKeyOfHeir(std::span<const KinStep> heir);

// The kinsman's Arabic name, built from the line: "بنت البنت", "ابن الأخت
// الشقيقة", "الخال لأم", "بنت العم الشقيق", "أبو الأم".
std::string kinName(std::span<const KinStep> path);

// The same name, kept for the life of the program, as the report's rows hold
// their labels.
std::string_view kinLabel(std::span<const KinStep> path);

// The longest line taken, and the most lines a family may hold.
inline constexpr std::size_t kLongestKinPath = 12;
inline constexpr std::size_t kMostKinLines = 50;

// The line a text gives ("bint.bint"), or why it is refused: a word that is
// no step, steps that cannot follow one another, a line that names an heir
// (and the key to give him by), a line too long.
std::variant<KinPath, Refusal> readKinPath(std::string_view text);

}  // namespace qismator
