/*
 * Reads the short case texts of the test tables into an HeirSelection, and writes a selection back
 * as text. read splits the text at blanks and sends each word to one of three setters: words
 * starting with "entered." go to setEntered, bare keys go to setKey, "key=N" for a key with a
 * count goes to setKey and then setCount, and any other "name=N" goes to setCount alone. setKey
 * copies the calculator's radio groups by turning the other keys of a group off before it turns
 * its own key on. The remaining helpers run the first two phases and check every share slot for
 * the tables.
 */
#include "case_text.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

namespace qismator::testing {
namespace {

// How the male residuaries are given: by radio buttons, one at most, or as
// a whole family, any number of them beside one another.
enum class Residuaries { one, all };

// A dialogF1 key always clears its column. A residuary key clears its column only under heirs();
// under family() it clears only null1, so any residuary named there still turns "nobody" off.
void setKey(HeirSelection& h, std::string_view key, Residuaries residuaries) {
    const HeirKeyInfo* info = findHeirKey(key);
    // An unknown key throws with its text, so a mistyped table entry fails the test and is not
    // silently left unticked.
    if (!info) throw std::invalid_argument("unknown heir key: " + std::string(key));
    // Radio buttons: choosing one turns the others of its group off.
    for (const HeirKeyInfo& other : kHeirKeys) {
        const bool radio = other.column == HeirColumn::dialogF1 ||
                           (other.column == HeirColumn::residuary &&
                            (residuaries == Residuaries::one || other.key == "null1"));
        // The key's own flag is cleared here along with its group, and it is turned on again on
        // the next line.
        if (radio && other.column == info->column) h.*other.flag = false;
    }
    h.*info->flag = true;
}

void setCount(HeirSelection& h, std::string_view name, std::string_view value) {
    const CountInfo* info = findCount(name);
    int n = 0;
    // The whole value must parse as an int: "4x", an empty value and an out-of-range value all
    // throw, as does an unknown count name. A leading minus is accepted.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (!info || error != std::errc{} || end != value.data() + value.size())
        throw std::invalid_argument("bad count: " + std::string(name) + "=" + std::string(value));
    h.*info->count = n;
}

// The sibling kinds the user entered, by the name of their heir key.
constexpr std::array<std::pair<std::string_view, bool HeirSelection::EnteredSiblings::*>, 5> kEntered = {{
    {"akh1", &HeirSelection::EnteredSiblings::akh1},
    {"akh2", &HeirSelection::EnteredSiblings::akh2},
    {"okht1", &HeirSelection::EnteredSiblings::okht1},
    {"okht2", &HeirSelection::EnteredSiblings::okht2},
    {"akh3", &HeirSelection::EnteredSiblings::akh3},
}};
constexpr std::string_view kEnteredPrefix = "entered.";

// Marks only the entered flag and never ticks the heir, so the kind counts as entered while its
// box stays clear. An unknown kind throws.
void setEntered(HeirSelection& h, std::string_view kind) {
    for (const auto& [name, flag] : kEntered)
        if (name == kind) {
            h.entered.*flag = true;
            return;
        }
    throw std::invalid_argument("unknown sibling kind: " + std::string(kind));
}

HeirSelection read(std::string_view text, Residuaries residuaries) {
    HeirSelection h;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
        // Repeated blanks produce empty words, which are skipped.
        if (word.empty()) continue;
        const std::size_t eq = word.find('=');
        if (word.starts_with(kEnteredPrefix))
            setEntered(h, word.substr(kEnteredPrefix.size()));
        else if (eq == std::string_view::npos)
            setKey(h, word, residuaries);
        else if (const HeirKeyInfo* key = findHeirKey(word.substr(0, eq)); key && key->count) {
            // "ibn=4": the heir and his count, as the calculator takes them.
            setKey(h, key->key, residuaries);
            // The key is set before its count, so "ibn=4" ticks the son and sets his count to 4.
            setCount(h, key->countName, word.substr(eq + 1));
        } else {
            // A left side that is not a key with a count, such as "nokht1=2", names a count
            // control and ticks nothing.
            setCount(h, word.substr(0, eq), word.substr(eq + 1));
        }
    }
    return h;
}

}  // namespace

HeirSelection heirs(std::string_view text) { return read(text, Residuaries::one); }

HeirSelection family(std::string_view text) { return read(text, Residuaries::all); }

std::string selectionText(const HeirSelection& h) {
    const HeirSelection start;
    std::string text;
    const auto word = [&](std::string_view w) { text += (text.empty() ? "" : " ") + std::string(w); };
    // null1 and f1.ibnibn are on at start and go off when another key of
    // their group is named.
    for (const HeirKeyInfo& k : kHeirKeys)
        if (h.*k.flag && k.key != "null1" && k.key != "f1.ibnibn") word(k.key);
    // Counts are written only where they differ from a fresh selection, and they come after the
    // keys, so reading the text back sets them through setCount alone.
    for (const CountInfo& c : kCounts)
        if (h.*c.count != start.*c.count) word(std::string(c.name) + "=" + std::to_string(h.*c.count));
    for (const auto& [name, flag] : kEntered)
        if (h.entered.*flag) word(std::string(kEnteredPrefix) + std::string(name));
    return text;
}

// at() throws for a slot past the table's end.
std::string_view slotName(Slot s) { return kSlotNames.at(s); }

AfterResiduaries runFirstTwoPhases(const Rulings& r) {
    AfterResiduaries after;
    fixedShares(r, after.state, after.flags);
    // This phase works on the state and flags that fixedShares left, so the two must run in this
    // order.
    commonBaseAndResiduaries(r, after.state, after.flags);
    return after;
}

void expectShares(const ShareState& state, const SlotValues& expected) {
    // Zero-filled, so every slot a case does not name is expected to hold 0; a slot named twice
    // keeps its later value.
    std::array<Parts, kSlotCount> want{};
    for (const auto& [s, value] : expected) want[s] = value;
    for (int k = 0; k < kSlotCount; ++k)
        EXPECT_EQ(state.share[k], want[k]) << "share[" << slotName(Slot(k)) << "]";
}

}  // namespace qismator::testing
