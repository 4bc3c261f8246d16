/*
 * Builds the chain of successive deaths: solveProblem turns a worked solution into one entry per
 * person, startChain seeds the chain from the first death, and addDeath folds each later death
 * into the combined base, with divideDeaths running them in order. addDeath makes every check
 * before it changes anything, then works on a copy of the chain and assigns it back only at the
 * end. Persons are never removed: the dead stay in persons with 0 parts, so the indices held by
 * steps and shares stay valid.
 */
#include "successive_deaths.h"

#include <map>
#include <numeric>
#include <set>

#include "solution.h"

namespace qismator {

std::string ProblemHeir::name() const {
    // With index 0 the name is the bare key; key "ibn" with index 2 gives "ibn#2".
    return index > 0 ? std::string(key) + "#" + std::to_string(index) : std::string(key);
}

SolvedProblem solveProblem(const HeirSelection& heirs, const Positions& positions) {
    return solveProblem(solve(heirs, positions));
}

SolvedProblem solveProblem(const Solution& solution) {
    SolvedProblem problem{solution.corrected, {}, solution.unassigned};
    // Each solution line becomes count persons, each with the per-head parts; count 3 gives
    // indices 1, 2 and 3, count 1 gives index 0, and a count below 1 gives nobody.
    for (const SolutionLine& line : solution.heirs)
        for (int i = 1; i <= line.count; ++i)
            problem.heirs.push_back({line.key, line.label, line.count > 1 ? i : 0, line.perHead});
    return problem;
}

// The pointers point into persons and are only good while persons is not changed.
std::vector<const ChainPerson*> Chain::holders() const {
    std::vector<const ChainPerson*> out;
    for (const ChainPerson& p : persons)
        if (!p.dead && p.parts > 0) out.push_back(&p);
    return out;
}

namespace {

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

Sex sexOf(std::string_view key) {
    const HeirKind kind = kindOfKey(key);
    // A key of no known kind is taken as male.
    return kind == HeirKind::none ? Sex::male : rowOf(kind).sex;
}

std::size_t indexOf(const Chain& chain, std::string_view id) {
    for (std::size_t i = 0; i < chain.persons.size(); ++i)
        if (chain.persons[i].id == id) return i;
    // persons.size() is the not-found value that the callers test for.
    return chain.persons.size();
}

// The living who hold parts, as the step's shares with nothing from the problem.
std::vector<StepShare> sharesOfHolders(const Chain& chain) {
    std::vector<StepShare> shares;
    // For the first step, before is 0 and both inProblem and after are the person's parts.
    for (std::size_t i = 0; i < chain.persons.size(); ++i)
        if (!chain.persons[i].dead && chain.persons[i].parts > 0)
            shares.push_back({i, 0, chain.persons[i].parts, chain.persons[i].parts});
    return shares;
}

}  // namespace

bool sameSex(std::string_view a, std::string_view b) {
    const Sex x = sexOf(a), y = sexOf(b);
    // Sex::either on either side matches any sex.
    return x == y || x == Sex::either || y == Sex::either;
}

Chain startChain(const SolvedProblem& first) {
    if (first.base < 1) BadCallError::raise("startChain: base", first.base, 1);
    Chain chain;
    chain.base = first.base;
    chain.unassigned = first.unassigned;
    for (const ProblemHeir& heir : first.heirs)
        chain.persons.push_back({"1:" + heir.name(), heir.key, heir.label, heir.index, 1, heir.parts, false});
    DeathStep step;
    step.base = first.base;
    step.combinedBase = first.base;
    step.problem = first;
    // The first step keeps the default deceased 0 and multipliers 1.
    step.shares = sharesOfHolders(chain);
    chain.steps.push_back(std::move(step));
    return chain;
}

void addDeath(Chain& chain, std::string_view deceased, const SolvedProblem& problem,
              const std::vector<std::pair<std::string, std::string>>& same) {
    if (problem.base < 1) BadCallError::raise("addDeath: base", problem.base, 1);
    // The checks run in order: unknown name, already dead, then holding no parts.
    const std::size_t dead = indexOf(chain, deceased);
    if (dead == chain.persons.size()) throw ChainError({RefusalCode::namesNobody, {inQuotes(deceased)}});
    if (chain.persons[dead].dead) throw ChainError({RefusalCode::diedAlready, {inQuotes(deceased)}});
    if (chain.persons[dead].parts <= 0) throw ChainError({RefusalCode::holdsNoParts, {inQuotes(deceased)}});

    const Sex sex = sexOf(chain.persons[dead].key);
    for (const ProblemHeir& h : problem.heirs) {
        if (sex == Sex::female && h.key == "zawja")
            throw ChainError({RefusalCode::womanWithWife, {inQuotes(deceased)}});
        if (sex == Sex::male && h.key == "zawj")
            throw ChainError({RefusalCode::manWithHusband, {inQuotes(deceased)}});
    }

    // Which earlier person each heir of the problem is.
    std::map<std::string, std::size_t> sameAs;
    std::set<std::size_t> taken;
    // Each pair must name an heir of this problem and a living person met before, other than the
    // deceased, of a compatible sex. No person may be used twice.
    for (const auto& [heir, person] : same) {
        const ProblemHeir* known = nullptr;
        for (const ProblemHeir& h : problem.heirs)
            if (h.name() == heir) known = &h;
        if (!known) throw ChainError({RefusalCode::sameIsNoHeir, {inQuotes(heir)}});
        const std::size_t i = indexOf(chain, person);
        if (i == chain.persons.size())
            throw ChainError({RefusalCode::sameIsNobody, {inQuotes(heir), inQuotes(person)}});
        if (i == dead || chain.persons[i].dead)
            throw ChainError({RefusalCode::sameHasDied, {inQuotes(heir), inQuotes(person)}});
        if (!sameSex(known->key, chain.persons[i].key))
            throw ChainError({RefusalCode::sameOtherSex, {inQuotes(heir), inQuotes(person)}});
        if (!taken.insert(i).second) throw ChainError({RefusalCode::sameTwice, {inQuotes(person)}});
        sameAs[heir] = i;
    }

    DeathStep step;
    step.deceased = dead;
    step.deceasedParts = chain.persons[dead].parts;
    step.base = problem.base;
    // With 4 parts of the combined base and a base of 6: gcd 2, multiplier 3 and heirsMultiplier
    // 2, so the combined base is multiplied by 3.
    step.gcd = std::gcd(step.deceasedParts, step.base);
    step.relation = relationOf(step.deceasedParts, step.base);
    step.multiplier = step.base / step.gcd;
    step.heirsMultiplier = step.deceasedParts / step.gcd;
    step.combinedBase = checkedMul(chain.base, step.multiplier);
    step.problem = problem;

    // Worked on a copy, so that a number too large leaves the chain as it was.
    Chain next = chain;
    next.base = step.combinedBase;
    next.unassigned = checkedAdd(checkedMul(chain.unassigned, step.multiplier),
                                 checkedMul(problem.unassigned, step.heirsMultiplier));
    // The deceased is zeroed before the multiplication, so his old parts are not carried into the
    // new base.
    next.persons[dead].dead = true;
    next.persons[dead].parts = 0;
    // before holds each person's parts at the old base, which the shares report.
    std::vector<Parts> before(next.persons.size(), 0);
    for (std::size_t i = 0; i < next.persons.size(); ++i) {
        before[i] = next.persons[i].parts;
        next.persons[i].parts = checkedMul(before[i], step.multiplier);
    }
    // The death number is one past the steps so far; the second death names its new persons
    // "2:...".
    const int death = static_cast<int>(chain.steps.size()) + 1;
    std::map<std::size_t, Parts> inProblem;
    for (const ProblemHeir& heir : problem.heirs) {
        std::size_t i;
        if (const auto found = sameAs.find(heir.name()); found != sameAs.end()) {
            i = found->second;
        } else {
            // An heir who is no earlier person is appended with 0 parts and gets his parts from
            // the addition below.
            i = next.persons.size();
            next.persons.push_back({std::to_string(death) + ":" + heir.name(), heir.key, heir.label,
                                    heir.index, death, 0, false});
            before.push_back(0);
        }
        // inProblem keeps the heir's raw parts of the deceased's problem, without the multiplier.
        inProblem[i] = heir.parts;
        next.persons[i].parts =
            checkedAdd(next.persons[i].parts, checkedMul(heir.parts, step.heirsMultiplier));
    }
    for (std::size_t i = 0; i < next.persons.size(); ++i) {
        const ChainPerson& p = next.persons[i];
        // Only the living with parts get a share, so heirs who took nothing in the problem are
        // left out.
        if (p.dead || p.parts <= 0) continue;
        const auto given = inProblem.find(i);
        step.shares.push_back({i, before[i], given == inProblem.end() ? 0 : given->second, p.parts});
    }
    next.steps.push_back(std::move(step));
    // This is the only point where the caller's chain changes.
    chain = std::move(next);
}

DividedDeaths divideDeaths(const std::vector<Death>& deaths, const Positions& positions) {
    DividedDeaths out;
    if (deaths.empty()) BadCallError::raise("divideDeaths: deaths", 0, 1);
    // Every death is solved before any chaining, so solutions has one entry per death even if a
    // later step is refused.
    for (const Death& death : deaths) out.solutions.push_back(solve(death.family, positions));
    out.chain = startChain(solveProblem(out.solutions.front()));
    for (std::size_t d = 1; d < deaths.size(); ++d) {
        try {
            addDeath(out.chain, deaths[d].deceased, solveProblem(out.solutions[d]), deaths[d].same);
        } catch (const ChainError& error) {
            // The refusal is thrown again with the 1-based number of the death where it was met.
            throw ChainError(error.refusal, d + 1);
        }
    }
    return out;
}

}  // namespace qismator
