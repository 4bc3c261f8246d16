#include "distant_kindred.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>

#include "calcule.h"
#include "report_order.h"

namespace qismator {
namespace {

using Index = std::size_t;

// Sets one heir in a selection, with how many of him there are.
void addHeir(HeirSelection& h, std::span<const KinStep> heir, int count) {
    const std::string_view key = heirKeyOfPath(heir);
    if (key == "bintibn") {
        h.bintibn = true;
        bool& generation = heir.size() == 2 ? h.f3_bintibn1 : h.f3_bintibn2;
        int& number = heir.size() == 2 ? h.f3_nbintibn1 : h.f3_nbintibn2;
        number = std::min(kMaxCount, (generation ? number : 0) + count);
        generation = true;
        return;
    }
    if (key == "ibnibn" && heir.size() > 2) {
        h.f1_ibnibn = false;
        h.f1_ibnibn2 = true;
    }
    const HeirKeyInfo* info = findHeirKey(key);
    if (!info) return;
    const bool had = h.*info->flag;
    h.*info->flag = true;
    if (info->count) h.*info->count = std::min(kMaxCount, (had ? h.*info->count : 0) + count);
    if (info->column == HeirColumn::residuary) h.null1 = false;
}

// One person's fraction of the estate for the heir a line names.
Fraction heirShare(const ShareState& state, std::span<const KinStep> heir) {
    const std::string_view key = reportKeyOfHeir(heir);
    for (const ReportKind& kind : reportKinds())
        if (kind.key == key) return Fraction(partsOf(kind, state), state.base);
    return Fraction();
}

// Each line's per-person share by tanzil; the lines' paths are relative to
// whoever's estate is divided (the deceased, or an heir whose share goes
// down to those who take his place).
std::vector<Fraction> byTanzil(std::span<const KinLine> lines) {
    std::vector<Fraction> out(lines.size());
    // Where lines reach the same kind of heir, the nearest to him come first.
    std::map<std::string, std::size_t> nearest;
    for (const KinLine& line : lines) {
        const std::size_t h = heirReachedBy(line.path);
        const std::string kind(reportKeyOfHeir(std::span(line.path).first(h)));
        const std::size_t beyond = line.path.size() - h;
        auto [at, added] = nearest.emplace(kind, beyond);
        if (!added) at->second = std::min(at->second, beyond);
    }
    // The heirs' own problem. A father or mother (or a forebear) is one
    // person whoever reaches him; any other heir reached is one of his kind
    // for each line that reaches him, and a line that is the heir himself
    // counts its persons.
    HeirSelection heirs;
    std::map<KinPath, std::vector<Index>> byHeir;  // the forebears, and those who reach them
    std::vector<bool> counted(lines.size(), false);
    for (Index i = 0; i < lines.size(); ++i) {
        const std::span<const KinStep> path = lines[i].path;
        const std::size_t h = heirReachedBy(path);
        const std::span<const KinStep> heir = path.first(h);
        if (path.size() - h != nearest[std::string(reportKeyOfHeir(heir))]) continue;
        counted[i] = true;
        const bool forebear = std::all_of(heir.begin(), heir.end(), ascending);
        if (forebear) {
            auto& reaching = byHeir[KinPath(heir.begin(), heir.end())];
            if (reaching.empty()) addHeir(heirs, heir, 1);
            reaching.push_back(i);
        } else {
            addHeir(heirs, heir, h == path.size() ? lines[i].count : 1);
        }
    }
    const ShareState state = calcule(heirs);
    // Down each line: the heir's share to the persons of a line that is he,
    // else to those who take his place, as his heirs would share it.
    const auto below = [&](const std::vector<Index>& reaching, const Fraction& share, std::size_t h) {
        std::vector<KinLine> relative;
        for (Index i : reaching)
            relative.push_back(
                {KinPath(lines[i].path.begin() + std::ptrdiff_t(h), lines[i].path.end()), lines[i].count});
        const std::vector<Fraction> each = byTanzil(relative);
        for (std::size_t j = 0; j < reaching.size(); ++j) out[reaching[j]] = share * each[j];
    };
    for (const auto& [heir, reaching] : byHeir) {
        // The forebear himself, where a line is he, takes his share; none
        // then reaches it through him.
        const auto himself = std::find_if(reaching.begin(), reaching.end(),
                                          [&](Index i) { return lines[i].path.size() == heir.size(); });
        if (himself != reaching.end())
            out[*himself] = heirShare(state, heir) / Fraction(lines[*himself].count);
        else
            below(reaching, heirShare(state, heir), heir.size());
    }
    for (Index i = 0; i < lines.size(); ++i) {
        if (!counted[i]) continue;
        const std::span<const KinStep> path = lines[i].path;
        const std::size_t h = heirReachedBy(path);
        if (std::all_of(path.begin(), path.begin() + std::ptrdiff_t(h), ascending)) continue;
        const Fraction share = heirShare(state, path.first(h));
        if (h == path.size())
            out[i] = share;
        else
            below({i}, share, h);
    }
    return out;
}

// The qaraba's order: the class, and within the fourth the generation of
// the forebear whose descendants they are.
struct Rank {
    int kind;  // 1 descendants, 2 forebears, 3 the parents' descendants, 4 the grandparents'
    std::size_t forebears = 0;
    auto operator<=>(const Rank&) const = default;
};
Rank rankOf(std::span<const KinStep> p) {
    std::size_t up = 0;
    while (up < p.size() && ascending(p[up])) ++up;
    if (up == 0) return {descending(p[0]) ? 1 : 3};
    if (up == p.size()) return {2};
    return {4, up};
}

// The line's side: 1 the father's, 2 the mother's.
int sideOf(std::span<const KinStep> p) { return p[0] == KinStep::ab ? 1 : p[0] == KinStep::om ? 2 : 0; }

// The brother's or sister's kind on the line: 1 full, 2 paternal, 3 maternal.
int strengthOf(std::span<const KinStep> p) {
    for (KinStep s : p)
        if (s == KinStep::akh1 || s == KinStep::okht1)
            return 1;
        else if (s == KinStep::akh2 || s == KinStep::okht2)
            return 2;
        else if (s == KinStep::akh3 || s == KinStep::okht3)
            return 3;
    return 0;
}

// Whether the line's last person is the child of an heir (or the forebear of
// one linked through an heir).
bool throughAnHeir(std::span<const KinStep> p) {
    return p.size() > 1 && !heirKeyOfPath(p.first(p.size() - 1)).empty();
}

// Keeps those the measure puts first: the least.
template <typename Measure>
std::vector<Index> keepFirst(std::span<const KinLine> lines, std::vector<Index> among, Measure measure) {
    auto best = measure(lines[among.front()].path);
    for (Index i : among) best = std::min(best, measure(lines[i].path));
    std::erase_if(among, [&](Index i) { return measure(lines[i].path) != best; });
    return among;
}

// The male twice the female at the first generation, from `level`, where
// the lines differ, each line counted as often as the persons at its end;
// then again within each sex.
void byBranches(std::span<const KinLine> lines, const std::vector<Index>& among, const Fraction& share,
                std::size_t level, std::vector<Fraction>& out) {
    const std::size_t length = lines[among.front()].path.size();
    for (std::size_t l = level; l < length; ++l) {
        std::vector<Index> males, females;
        for (Index i : among) (maleStep(lines[i].path[l]) ? males : females).push_back(i);
        if (males.empty() || females.empty()) continue;
        const auto persons = [&](const std::vector<Index>& group) {
            int n = 0;
            for (Index i : group) n += lines[i].count;
            return n;
        };
        const Fraction m(2 * persons(males)), f(persons(females));
        byBranches(lines, males, share * m / (m + f), l + 1, out);
        byBranches(lines, females, share * f / (m + f), l + 1, out);
        return;
    }
    int persons = 0;
    for (Index i : among) persons += lines[i].count;
    for (Index i : among) out[i] = share / Fraction(persons);
}

std::vector<Fraction> byQaraba(std::span<const KinLine> lines) {
    std::vector<Fraction> out(lines.size());
    std::vector<Index> all(lines.size());
    std::iota(all.begin(), all.end(), Index{0});
    std::vector<Index> first = keepFirst(lines, all, [](std::span<const KinStep> p) { return rankOf(p); });
    first = keepFirst(lines, first, [](std::span<const KinStep> p) { return p.size(); });
    const int kind = rankOf(lines[first.front()].path).kind;
    // The nearer by an heir, then the stronger tie, on each side apart.
    const auto narrow = [&](std::vector<Index> among) {
        const auto notThroughAnHeir = [](std::span<const KinStep> p) { return !throughAnHeir(p); };
        if (kind == 3) {
            among = keepFirst(lines, among, notThroughAnHeir);
            among = keepFirst(lines, among, [](std::span<const KinStep> p) { return strengthOf(p); });
        } else if (kind == 4) {
            among = keepFirst(lines, among, [](std::span<const KinStep> p) { return strengthOf(p); });
            among = keepFirst(lines, among, notThroughAnHeir);
        } else {
            among = keepFirst(lines, among, notThroughAnHeir);
        }
        return among;
    };
    std::vector<Index> father, mother;
    for (Index i : first) (sideOf(lines[i].path) == 2 ? mother : father).push_back(i);
    const bool twoSides = (kind == 2 || kind == 4) && !father.empty() && !mother.empty();
    if (!twoSides) {
        byBranches(lines, narrow(first), Fraction(1), 0, out);
        return out;
    }
    byBranches(lines, narrow(father), Fraction(2, 3), 0, out);
    byBranches(lines, narrow(mother), Fraction(1, 3), 0, out);
    return out;
}

}  // namespace

std::vector<Fraction> kindredShares(const ShareState& heirsState, const HeirSelection& heirs,
                                    std::span<const KinLine> lines, KindredMethod method) {
    Parts assigned = 0;
    for (const ReportKind& kind : reportKinds())
        assigned = checkedAdd(assigned, checkedMul(partsOf(kind, heirsState), countOf(kind, heirs)));
    const Fraction left(heirsState.base - assigned, heirsState.base);
    std::vector<Fraction> shares = divideAmongKindred(lines, method);
    for (Fraction& share : shares) share = share * left;
    return shares;
}

std::vector<Fraction> divideAmongKindred(std::span<const KinLine> lines, KindredMethod method) {
    if (lines.empty()) return {};
    return method == KindredMethod::qaraba ? byQaraba(lines) : byTanzil(lines);
}

}  // namespace qismator
