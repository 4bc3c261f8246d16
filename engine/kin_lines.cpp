#include "kin_lines.h"

#include <array>
#include <mutex>
#include <set>
#include <utility>

namespace qismator {
namespace {

constexpr std::array<std::string_view, 10> kStepWords = {"ibn",   "bint", "ab",    "om",   "akh1",
                                                         "okht1", "akh2", "okht2", "akh3", "okht3"};

std::string_view wordOf(KinStep step) { return kStepWords[static_cast<std::size_t>(step)]; }

// 1 full, 2 paternal, 3 maternal.
int strengthOf(KinStep s) {
    switch (s) {
        case KinStep::akh1:
        case KinStep::okht1: return 1;
        case KinStep::akh2:
        case KinStep::okht2: return 2;
        default: return 3;
    }
}

bool allOf(std::span<const KinStep> path, KinStep step) {
    for (KinStep s : path)
        if (s != step) return false;
    return true;
}

// A noun as it stands inside the name and as its last, definite word.
struct Noun {
    std::string_view construct, definite;
};

Noun nounOf(KinStep step, bool first) {
    switch (step) {
        case KinStep::ibn: return {"ابن", "الابن"};
        case KinStep::bint: return {"بنت", "البنت"};
        case KinStep::ab: return {first ? "أبو" : "أبي", "الأب"};
        case KinStep::om: return {"أم", "الأم"};
        default: return {maleStep(step) ? "أخ" : "أخت", maleStep(step) ? "الأخ" : "الأخت"};
    }
}

// The brother or sister of a father or mother: the paternal or maternal
// uncle or aunt.
Noun uncleOf(KinStep parent, KinStep s) {
    const bool male = maleStep(s);
    if (parent == KinStep::ab) return male ? Noun{"عم", "العم"} : Noun{"عمة", "العمة"};
    return male ? Noun{"خال", "الخال"} : Noun{"خالة", "الخالة"};
}

std::string_view qualifierOf(KinStep s) {
    switch (strengthOf(s)) {
        case 1: return maleStep(s) ? " الشقيق" : " الشقيقة";
        case 2: return " لأب";
        default: return " لأم";
    }
}

}  // namespace

std::optional<KinPath> parseKinPath(std::string_view text) {
    KinPath path;
    while (true) {
        const auto dot = text.find('.');
        const std::string_view word = text.substr(0, dot);
        bool found = false;
        for (std::size_t i = 0; i < kStepWords.size(); ++i)
            if (kStepWords[i] == word) {
                path.push_back(static_cast<KinStep>(i));
                found = true;
            }
        if (!found) return std::nullopt;
        if (dot == std::string_view::npos) return path;
        text = text.substr(dot + 1);
    }
}

std::variant<KinPath, Refusal> readKinPath(std::string_view text) {
    const std::string quoted = quotedShort(text);
    const std::optional<KinPath> path = parseKinPath(text);
    if (!path) return Refusal{RefusalCode::kinUnknownStep, {quoted}};
    if (path->size() > kLongestKinPath)
        return Refusal{RefusalCode::kinTooLong, {quoted, std::to_string(kLongestKinPath)}};
    if (!wellFormed(*path)) return Refusal{RefusalCode::kinIllFormed, {quoted}};
    const std::string_view heir = heirKeyOfPath(*path);
    if (heir == "residuary") return Refusal{RefusalCode::kinResiduary, {quoted}};
    if (!heir.empty()) return Refusal{RefusalCode::kinNamesAnHeir, {quoted, quotedShort(heir)}};
    return *path;
}

std::string kinPathText(std::span<const KinStep> path) {
    std::string text;
    for (KinStep s : path) {
        if (!text.empty()) text += '.';
        text += wordOf(s);
    }
    return text;
}

bool maleStep(KinStep s) {
    return s == KinStep::ibn || s == KinStep::ab || s == KinStep::akh1 || s == KinStep::akh2 ||
           s == KinStep::akh3;
}
bool ascending(KinStep s) { return s == KinStep::ab || s == KinStep::om; }
bool descending(KinStep s) { return s == KinStep::ibn || s == KinStep::bint; }
bool sibling(KinStep s) { return !ascending(s) && !descending(s); }

bool wellFormed(std::span<const KinStep> path) {
    if (path.empty()) return false;
    enum { up, down } phase = up;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const KinStep s = path[i];
        if (phase == down && !descending(s)) return false;
        // From the deceased down at once; from his forebears only across.
        if (phase == up && descending(s) && i > 0) return false;
        if (sibling(s) || descending(s)) phase = down;
    }
    return true;
}

std::string_view heirKeyOfPath(std::span<const KinStep> p) {
    using enum KinStep;
    const std::size_t n = p.size();
    if (n == 0) return {};
    // The sons' line, and a son's or son's son's daughter.
    if (allOf(p, ibn)) return n == 1 ? "ibn" : "ibnibn";
    if (n == 1 && p[0] == bint) return "bint";
    if (n >= 2 && p[n - 1] == bint && allOf(p.first(n - 1), ibn)) return "bintibn";
    // The father, the grandfather, and the grandmothers with no man between
    // them and the deceased who is linked through a woman.
    if (allOf(p, ab)) return n == 1 ? "ab" : "jad";
    std::size_t fathers = 0;
    while (fathers < n && p[fathers] == ab) ++fathers;
    if (fathers < n && allOf(p.subspan(fathers), om)) return n == 1 ? "om" : "jada";
    // Brothers and sisters, and the full and paternal brothers' sons.
    if (n == 1 && sibling(p[0])) {
        if (p[0] == akh3 || p[0] == okht3) return "akh3";
        return wordOf(p[0]);
    }
    if ((p[0] == akh1 || p[0] == akh2) && allOf(p.subspan(1), ibn))
        return p[0] == akh1 ? "ibnakh1" : "ibnakh2";
    // The uncles, full or paternal, of the deceased and of his father, and their sons.
    if (fathers >= 1 && fathers < n && (p[fathers] == akh1 || p[fathers] == akh2) &&
        allOf(p.subspan(fathers + 1), ibn)) {
        const bool son = fathers + 1 < n;
        if (fathers == 1) return son ? "ibnam1" : "am1";
        if (fathers == 2) return son ? "ibnam2" : "am2";
        return "residuary";
    }
    return {};
}

std::size_t heirReachedBy(std::span<const KinStep> path) {
    for (std::size_t n = path.size(); n > 0; --n)
        if (!heirKeyOfPath(path.first(n)).empty()) return n;
    return 0;
}

std::string_view reportKeyOfHeir(std::span<const KinStep> heir) {
    const std::string_view key = heirKeyOfPath(heir);
    if (key == "bintibn") return heir.size() == 2 ? "bintibn1" : "bintibn2";
    return key;
}

std::string kinName(std::span<const KinStep> path) {
    // The nouns from the kinsman up to the deceased's own relative; only the
    // last is definite, and a brother's or sister's kind follows the whole.
    std::vector<Noun> nouns;
    std::size_t up = 0;
    while (up < path.size() && ascending(path[up])) ++up;
    const bool across = up < path.size() && sibling(path[up]);
    for (std::size_t i = path.size(); i > up + (across ? 1 : 0); --i)
        nouns.push_back(nounOf(path[i - 1], nouns.empty()));
    std::size_t above = up;
    if (across) {
        if (up >= 1) {
            nouns.push_back(uncleOf(path[up - 1], path[up]));
            above = up - 1;
        } else {
            nouns.push_back(nounOf(path[up], nouns.empty()));
        }
    }
    for (std::size_t i = above; i > 0; --i) nouns.push_back(nounOf(path[i - 1], nouns.empty()));
    std::string name;
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        if (!name.empty()) name += ' ';
        name += i + 1 == nouns.size() ? nouns[i].definite : nouns[i].construct;
    }
    if (across) name += qualifierOf(path[up]);
    return name;
}

std::string_view kinLabel(std::span<const KinStep> path) {
    // Few names are ever built, each once; a set's strings stay where they are.
    static std::mutex guard;
    static std::set<std::string, std::less<>> names;
    std::string name = kinName(path);
    const std::lock_guard lock(guard);
    return *names.insert(std::move(name)).first;
}

}  // namespace qismator
