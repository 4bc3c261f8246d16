/*
 * Turns a family's words into an HeirSelection. key and count record each heir's flag or number as
 * the words come, throwing WordRefusal at the first refused word; family then adds what the words
 * imply and refuses a family that cannot be. The sets of keys and counts given stop anything being
 * given twice, and later tell which sibling kinds were entered. parseCount reads the number after
 * "=" for both.
 */
#include "heir_words.h"

namespace qismator::cases {
namespace {

std::string quoted(std::string_view text) { return quotedShort(text); }

// Builds the refusal and its English message together, so a caller can show the message without
// wording it again. Never returns.
[[noreturn]] void refuse(RefusalCode code, std::vector<std::string> names = {}) {
    Refusal refusal{code, std::move(names)};
    std::string message = refusalText(refusal, Language::english);
    throw WordRefusal{std::move(refusal), std::move(message)};
}

}  // namespace

void HeirWords::key(std::string_view word) {
    const auto equals = word.find('=');
    const std::string_view key = word.substr(0, equals);
    const HeirKeyInfo* info = findHeirKey(key);
    if (!info) refuse(RefusalCode::unknownKey, {quoted(key)});
    // Only the part before "=" is stored, so "ibn" followed by "ibn=2" is refused as the same key
    // given twice.
    if (!keys_.insert(std::string(key)).second) refuse(RefusalCode::keyTwice, {quoted(key)});
    if (equals != std::string_view::npos) {
        // A key whose heir has no count control refuses "=N". Otherwise the number is set under
        // the count's own name, so a later "--count" of that name is refused as given twice.
        if (!info->count) refuse(RefusalCode::oneHasNoCount, {quoted(word), std::string(key)});
        setCount(word, info->countName, info->count, word.substr(equals + 1));
    }
    // null1 says that none of the male residuaries is alive, which a
    // residuary given belies.
    if (info->column == HeirColumn::residuary) {
        const bool none = info->flag == &HeirSelection::null1;
        // The refusal quotes this word and the first word of the other side; for example, "ibn"
        // then "null1" quotes both.
        if (none ? anyResiduary_.has_value() : noResiduary_.has_value())
            refuse(RefusalCode::noneAliveBelied,
                   {quoted(word), quoted(none ? *anyResiduary_ : *noResiduary_)});
        (none ? noResiduary_ : anyResiduary_) = std::string(word);
    }
    // Both generations of the son's son record generation_, so a second one is refused, naming the
    // first key.
    if (info->flag == &HeirSelection::f1_ibnibn || info->flag == &HeirSelection::f1_ibnibn2) {
        if (generation_) refuse(RefusalCode::oneGeneration, {quoted(word), quoted(generation_->key)});
        generation_ = info;
    }
    heirs_.*info->flag = true;
}

void HeirWords::count(std::string_view assignment) {
    // The "--count" prefix is kept so that a refusal quotes the word as it was typed.
    const std::string shown = "--count " + std::string(assignment);
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos) refuse(RefusalCode::countExpected, {quoted(shown)});
    const std::string_view name = assignment.substr(0, equals);
    const CountInfo* info = findCount(name);
    if (!info) refuse(RefusalCode::unknownCount, {quoted(shown), quoted(name)});
    setCount(shown, name, info->count, assignment.substr(equals + 1));
}

void HeirWords::setCount(std::string_view shown, std::string_view name, int HeirSelection::*count,
                         std::string_view text) {
    const auto value = parseCount(text);
    if (!value) refuse(RefusalCode::countOutOfRange, {quoted(shown)});
    if (!counts_.insert(std::string(name)).second)
        refuse(RefusalCode::countTwice, {quoted(shown), std::string(name)});
    heirs_.*count = *value;
}

HeirSelection HeirWords::family() const {
    HeirSelection h = heirs_;
    if (anyResiduary_) h.null1 = false;
    if (generation_ && generation_->flag == &HeirSelection::f1_ibnibn2) h.f1_ibnibn = false;
    // A generation chosen in f3 presupposes the son's daughter's box, as
    // ticking in f3 does in the window; a sibling kind whose key or count
    // was given is entered, and counts for the mother even when excluded.
    if (h.f3_bintibn1 || h.f3_bintibn2) h.bintibn = true;
    // A sibling kind counts as entered by its key or by its count alone; "--count nakh1=2" enters
    // akh1 without turning him on.
    const auto given = [this](std::string_view key, std::string_view count) {
        return keys_.contains(key) || counts_.contains(count);
    };
    h.entered.akh1 = given("akh1", "nakh1");
    h.entered.akh2 = given("akh2", "nakh2");
    h.entered.okht1 = given("okht1", "nokht1");
    h.entered.okht2 = given("okht2", "nokht2");
    h.entered.akh3 = given("akh3", "nakh3");

    // The son's daughter's generation decides whether she inherits and what
    // she leaves the others, so it must be given.
    if (h.bintibn && !h.f3_bintibn1 && !h.f3_bintibn2) refuse(RefusalCode::granddaughterGeneration);
    if (h.zawj && h.zawja) refuse(RefusalCode::husbandAndWife);
    if (h.zawja && h.nzawja > kMaxWives)
        refuse(RefusalCode::tooManyWives, {std::to_string(h.nzawja), std::to_string(kMaxWives)});
    return h;
}

std::optional<int> parseCount(std::string_view text) {
    // Empty text, as in "ibn=", is refused.
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // The bound is checked after each digit, so a long run of digits is refused before int can
        // overflow. Leading zeros are read, so "007" gives 7.
        if (value > kMaxCount) return std::nullopt;
    }
    if (value < kMinCount) return std::nullopt;
    return value;
}

}  // namespace qismator::cases
