/*
 * Turns the engine's results into the JSON objects that the --json output is made of: the worked
 * solution, the school and its positions, the schools side by side, and the report with its rows,
 * amounts and payments. ordered_json is used throughout, so keys come out in the order they are
 * assigned. Every money value passes through money, and optional values are written as null rather
 * than left out. addBequestKeys writes into the "amounts" and "payments" objects that jsonReport
 * creates, so it extends a report already built.
 */
#include "json_report.h"

#include "money.h"
#include "solution_text.h"

namespace qismator::cli {
namespace {

// Money of minor units: with no decimals a whole number, as it always was;
// with decimals a text with exactly that many ("285.71"), so that no reader
// loses a unit to floating point.
nlohmann::ordered_json money(std::int64_t units, int decimals) {
    // With no decimals the value is a JSON number; with decimals it is a text. A reader must
    // therefore take either type, depending on "decimals".
    if (decimals == 0) return units;
    return moneyText(units, decimals);
}

// An amount of the lines below the rows: exact ("2000/3", "999.99"), and
// rounded as the money is.
nlohmann::ordered_json amount(const Fraction& units, int decimals) {
    // "exact" keeps the whole fraction, while "rounded" goes through Fraction::rounded and then
    // money, so it is a number or a text by the same rule as other money.
    return {{"exact", exactMoneyText(units, decimals)}, {"rounded", money(units.rounded(), decimals)}};
}

// A number, or null when there is none.
nlohmann::ordered_json numberOrNull(std::optional<Parts> n) {
    return n ? nlohmann::ordered_json(*n) : nullptr;
}

// An empty text stands for none and is written as null, as in the excluded_by of an heir whom no
// one excludes.
nlohmann::ordered_json textOrNull(std::string_view text) {
    return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

// What is left beside a spouse against the return base, as the JSON names it.
std::string_view leftAndBaseName(ReturnBases::LeftAndBase relation) {
    // prime leaves the switch and reaches the final return, as would any value not named in a
    // case, so it is named "tabayun".
    switch (relation) {
        case ReturnBases::LeftAndBase::divides: return "divides";
        case ReturnBases::LeftAndBase::agree: return "tawafuq";
        case ReturnBases::LeftAndBase::prime: break;
    }
    return "tabayun";
}

// How the return was worked: the spouse's problem beside it, the return's
// own base, and how they met; null with no return to the holders of shares.
nlohmann::ordered_json returnBases(const Solution& solution) {
    if (!solution.returnBases) return nullptr;
    const ReturnBases& r = *solution.returnBases;
    nlohmann::ordered_json parts = nlohmann::ordered_json::object();
    for (const auto& [key, n] : r.returnParts) parts[std::string(key)] = n;
    nlohmann::ordered_json out;
    out["return_base"] = r.returnBase;
    out["by_heads"] = r.byHeads;
    out["return_parts"] = std::move(parts);
    // With r.spouse empty, every key about the spouse is null, so the object has the same keys
    // with or without a spouse.
    const bool spouse = !r.spouse.empty();
    out["spouse"] = textOrNull(r.spouse);
    out["spouse_base"] = spouse ? nlohmann::ordered_json(r.spouseBase) : nullptr;
    out["spouse_parts"] = spouse ? nlohmann::ordered_json(r.spouseParts) : nullptr;
    out["left"] = spouse ? nlohmann::ordered_json(r.left) : nullptr;
    // What is left against the return base: divides, agrees, or shares nothing.
    nlohmann::ordered_json relation = nullptr;
    // The relation is named only beside a spouse and with more than one entry in returnParts;
    // otherwise it stays null.
    if (spouse && r.returnParts.size() > 1) relation = leftAndBaseName(r.leftAndBase());
    out["relation"] = std::move(relation);
    out["times"] = spouse ? nlohmann::ordered_json(r.times) : nullptr;
    return out;
}

// One broken group: its lines, parts and heads, how they stand and what it keeps.
nlohmann::ordered_json groupJson(const Correction& c) {
    nlohmann::ordered_json group;
    group["keys"] = c.keys;
    group["parts"] = c.parts;
    group["heads"] = c.heads;
    // An agreement above 1 is named tawafuq and one of 1 or less tabayun, while the number itself
    // is written unchanged beside it.
    group["relation"] = c.agreement > 1 ? "tawafuq" : "tabayun";
    group["agreement"] = c.agreement;
    group["multiplier"] = c.multiplier;
    return group;
}

// The correction: each broken group with its parts, heads and what it keeps
// (its multiplier), the kept numbers compared, and the multiplier of all.
nlohmann::ordered_json correction(const Solution& solution) {
    nlohmann::ordered_json groups = nlohmann::ordered_json::array();
    for (const Correction& c : solution.corrections) groups.push_back(groupJson(c));
    nlohmann::ordered_json comparisons = nlohmann::ordered_json::array();
    // Each comparison records its kind, the two kept numbers compared, and what the comparison
    // gave.
    for (const MultiplierComparison& m : solution.comparisons)
        comparisons.push_back(
            {{"kind", relationName(m.relation)}, {"numbers", {m.first, m.second}}, {"result", m.result}});
    nlohmann::ordered_json out;
    out["groups"] = std::move(groups);
    out["comparisons"] = std::move(comparisons);
    out["multiplier"] = solution.multiplier;
    return out;
}

// The grandfather's portion beside the siblings, step by step: the rest and
// the factor that gives it a whole third, the grandfather and the siblings
// counted against him, the full sisters' share made whole, the portions in
// the base they are said in, the base derived and what it is reduced by;
// null where he does not share with them.
nlohmann::ordered_json grandfatherSteps(const Solution& solution) {
    if (!solution.grandfatherSteps) return nullptr;
    const GrandfatherSteps& g = *solution.grandfatherSteps;
    nlohmann::ordered_json out;
    out["rest"] = g.rest;
    out["third_times"] = g.thirdTimes;
    nlohmann::ordered_json counted = nullptr;
    // The counted group reuses groupJson and adds the base before it, so it has the same keys as a
    // correction group; without one it is null.
    if (g.counted) {
        counted = groupJson(*g.counted);
        counted["base_before"] = g.beforeCounted;
    }
    out["counted"] = std::move(counted);
    out["share_times"] = g.shareTimes;
    // The base before is shown only when shareTimes is above 1, since a factor of 1 leaves the
    // base as it was.
    out["share_base_before"] = g.shareTimes > 1 ? nlohmann::ordered_json(g.beforeShare) : nullptr;
    out["base"] = g.base;
    out["grandfather"] = g.grandfather;
    out["siblings"] = g.siblings;
    out["counted_against_him"] = g.countedAgainstHim;
    // "full" and "paternal" are null unless siblings were counted against the grandfather.
    out["full"] = g.countedAgainstHim ? nlohmann::ordered_json(g.full) : nullptr;
    out["paternal"] = g.countedAgainstHim ? nlohmann::ordered_json(g.paternal) : nullptr;
    out["derived"] = g.derived;
    out["reduction"] = g.reduction;
    return out;
}

}  // namespace

nlohmann::ordered_json jsonSolution(const Solution& solution) {
    nlohmann::ordered_json heirs = nlohmann::ordered_json::array();
    for (const SolutionLine& line : solution.heirs) {
        nlohmann::ordered_json heir;
        heir["key"] = line.key;
        heir["count"] = line.count;
        heir["status"] = statusName(line.status);
        // An heir with no fraction gets null in place of its text.
        heir["fraction"] = line.fraction ? nlohmann::ordered_json(line.fraction->text()) : nullptr;
        heir["excluded_by"] = textOrNull(line.excludedBy);
        heir["reason"] = line.reason;
        heir["parts"] = line.parts;
        heir["per_head"] = line.perHead;
        heirs.push_back(std::move(heir));
    }
    nlohmann::ordered_json out;
    out["asl"] = solution.asl;
    // The increase is a number only when the base was raised; otherwise it is null.
    out["awl"] = numberOrNull(solution.awl);
    out["radd"] = solution.radd;
    out["corrected"] = solution.corrected;
    out["heirs"] = std::move(heirs);
    out["case"] = textOrNull(namedCaseName(solution.namedCase));
    // raddBase is written only when radd is true; without a return this key is null whatever
    // raddBase holds.
    out["radd_base"] = numberOrNull(solution.radd ? std::optional<Parts>(solution.raddBase) : std::nullopt);
    out["radd_to"] = solution.raddTo;
    out["radd_bases"] = returnBases(solution);
    out["correction"] = correction(solution);
    out["grandfather_steps"] = grandfatherSteps(solution);
    return out;
}

nlohmann::ordered_json jsonPositions(School school, const Positions& positions) {
    nlohmann::ordered_json out = {{"school", schoolKey(school)},
                                  {"grandfather", positionKey(positions.grandfather)},
                                  {"shared_case", positionKey(positions.sharedCase)},
                                  {"spouse_return", positions.spouseReturn},
                                  {"kindred", positionKey(positions.kindred)}};
    // The "law" key is added only when a law is chosen. Without one the key is absent instead of
    // null, unlike the other missing values in this output.
    if (positions.law != Law::none) out["law"] = lawKey(positions.law);
    return out;
}

namespace {

// The schools side by side, each school's heirs by key with the cell given.
template <typename Cell>
nlohmann::ordered_json bySchoolAndHeir(const std::vector<ComparedHeir>& heirs, Cell cell) {
    // Builds one object for each school in kSchools, and index i picks that school's cell from
    // each heir. An heir is keyed by its kin path when it has one, and by its key otherwise; two
    // heirs with the same key would leave only the later cell.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kSchools.size(); ++i) {
        nlohmann::ordered_json school = nlohmann::ordered_json::object();
        for (const ComparedHeir& heir : heirs)
            school[heir.kinPath.empty() ? std::string(keyOf(heir.kind)) : heir.kinPath] = cell(heir, i);
        out[std::string(schoolKey(kSchools[i]))] = std::move(school);
    }
    return out;
}

}  // namespace

nlohmann::ordered_json jsonComparison(const std::vector<ComparedHeir>& heirs) {
    return bySchoolAndHeir(heirs,
                           [](const ComparedHeir& heir, std::size_t i) { return heir.perPerson[i].text(); });
}

nlohmann::ordered_json jsonComparisonMoney(const std::vector<ComparedHeir>& heirs, int decimals) {
    return bySchoolAndHeir(heirs, [decimals](const ComparedHeir& heir, std::size_t i) {
        return jsonMoney(heir.money[i], decimals);
    });
}

nlohmann::ordered_json jsonReport(const ShareState& state, const ReportAmounts& amounts,
                                  const std::vector<ReportRow>& rows) {
    nlohmann::ordered_json shares = nlohmann::ordered_json::object();
    // Every slot is listed under its name from kSlotNames, including slots whose share is zero.
    for (int k = 0; k < kSlotCount; ++k) shares[std::string(kSlotNames[k])] = state.share[k];

    const Settlement& s = amounts.settlement;
    const int d = s.decimals;
    const Payments& paid = amounts.payments;
    nlohmann::ordered_json rowList = nlohmann::ordered_json::array();
    // rows and paid.rows are read with the same index r, so paid must hold one entry for each row
    // whose money is set.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ReportRow& row = rows[r];
        nlohmann::ordered_json persons = nullptr;
        // A row with no money has null for "paid", not an empty list.
        if (row.money) {
            persons = nlohmann::ordered_json::array();
            for (std::int64_t payment : paid.rows[r]) persons.push_back(money(payment, d));
        }
        rowList.push_back({{"label", row.label},
                           {"count", row.count},
                           {"parts", row.partsText()},
                           {"money", jsonMoney(row.money, d)},
                           {"paid", std::move(persons)}});
    }

    nlohmann::ordered_json report;
    report["base"] = state.base;
    report["shares"] = std::move(shares);
    report["estate"] = money(s.net, d);
    report["decimals"] = d;
    report["rows"] = std::move(rowList);
    report["amounts"] = jsonAmounts(amounts);
    report["payments"] = jsonPayments(paid, d);
    return report;
}

void addBequestKeys(nlohmann::ordered_json& report, const Calculation& c) {
    // Without given amounts the money is written with no decimals.
    const int d = c.given ? c.given->decimals : 0;
    nlohmann::ordered_json branches = nlohmann::ordered_json::array();
    for (const BequestBlockBranch& b : c.bequestBlock->branches) {
        const PredeceasedChild& child = b.branch.child;
        nlohmann::ordered_json perPerson = nlohmann::ordered_json::object(), parts = perPerson,
                               money = perPerson, paid = perPerson;
        for (std::size_t r = 0; r < b.persons.size(); ++r) {
            const ReportRow& person = b.persons[r];
            // A row keyed "ibnibn" is filed under "ibn" and any other row under "bint". A second
            // row with the same key would overwrite the first one in each of the four maps.
            const std::string key = person.key == "ibnibn" ? "ibn" : "bint";
            perPerson[key] = Fraction(person.share, person.base).text();
            parts[key] = person.share;
            money[key] = jsonMoney(person.money, d);
            nlohmann::ordered_json each = nullptr;
            // Payments are listed only for a row that has money and an entry in b.paid; otherwise
            // the row gets null.
            if (r < b.paid.size() && person.money) {
                each = nlohmann::ordered_json::array();
                for (const std::int64_t p : b.paid[r]) each.push_back(jsonMoney(p, d));
            }
            paid[key] = std::move(each);
        }
        branches.push_back({{"child", keyOf(child.child)},
                            {"children", {{"ibn", child.sons}, {"bint", child.daughters}}},
                            {"owed", b.branch.owed},
                            {"fraction", b.branch.share.text()},
                            {"per_person", std::move(perPerson)},
                            {"parts", std::move(parts)},
                            {"money", std::move(money)},
                            {"paid", std::move(paid)}});
    }
    report["obligatory_bequest"] = std::move(branches);
    // These two lines add to objects that jsonReport builds, so the report passed in must come
    // from it.
    report["amounts"]["obligatory"] = amount(c.amounts.settlement.obligatory, d);
    report["payments"]["obligatory"] = money(c.amounts.payments.obligatory, d);
}

void addKinKeys(nlohmann::ordered_json& report, const Calculation& c) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < c.kin.size(); ++i) {
        const Fraction& share = c.kinShares[i];
        lines.push_back({{"path", kinPathText(c.kin[i].path)},
                         {"count", c.kin[i].count},
                         {"parts", static_cast<Parts>((share * Fraction(c.state.base)).numerator())},
                         {"fraction", share.text()}});
    }
    report["kin"] = std::move(lines);
}

// Both overloads hand the value to money; the optional one writes null when there is no value.
nlohmann::ordered_json jsonMoney(std::int64_t units, int decimals) { return money(units, decimals); }

nlohmann::ordered_json jsonMoney(const std::optional<std::int64_t>& units, int decimals) {
    return units ? money(*units, decimals) : nullptr;
}

// Each line gives both the exact fraction and its rounded money, so a reader can see the rounding
// difference.
nlohmann::ordered_json jsonAmounts(const ReportAmounts& amounts) {
    const Settlement& s = amounts.settlement;
    const int d = s.decimals;
    nlohmann::ordered_json list;
    list["estate"] = amount(s.estate, d);
    list["debts"] = amount(s.debts, d);
    list["bequest_asked"] = amount(s.bequestAsked, d);
    list["bequest_paid"] = amount(s.bequestPaid, d);
    list["net"] = amount(s.net, d);
    list["total"] = amount(amounts.total, d);
    list["rounding"] = amount(amounts.rounding, d);
    list["unassigned"] = amount(amounts.unassigned, d);
    return list;
}

// Unlike jsonAmounts, these are whole minor units that were actually paid, with no exact fraction
// beside them.
nlohmann::ordered_json jsonPayments(const Payments& paid, int decimals) {
    nlohmann::ordered_json payments;
    payments["debts"] = money(paid.debts, decimals);
    payments["bequest"] = money(paid.bequest, decimals);
    payments["heirs"] = money(paid.heirs, decimals);
    payments["unassigned"] = money(paid.unassigned, decimals);
    return payments;
}

}  // namespace qismator::cli
