#include "case_file.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "heir_words.h"
#include "solution.h"

namespace qismator::cases {
namespace {

using nlohmann::json;

struct Refusal {
    std::string message;
    std::optional<qismator::Refusal> coded = std::nullopt;
    std::size_t death = 0;
    std::vector<std::string> keys = {};
};

// Where in the file a refusal is met: the death (1 for the first; 0 for the
// case itself) and the keys that lead to the value.
struct Place {
    std::size_t death = 0;
    std::vector<std::string> keys = {};

    Place operator/(std::string key) const {
        Place inner = *this;
        inner.keys.push_back(std::move(key));
        return inner;
    }
};

[[noreturn]] void refuse(const Place& place, RefusalCode code, std::vector<std::string> names = {}) {
    qismator::Refusal coded{code, std::move(names)};
    std::string message = placedText(place.death, place.keys, coded, Language::english);
    throw Refusal{std::move(message), std::move(coded), place.death, place.keys};
}

// A refusal whose words are already the user's (the amounts').
[[noreturn]] void refuse(std::string message) { throw Refusal{std::move(message)}; }

std::string inQuotes(std::string_view text) { return quotedShort(text); }

// The deepest nesting a case file may have: a case nests four levels.
constexpr int kDeepestCase = 16;

// The most deaths a case may hold: far more than any family's, and few
// enough that combining them stays a moment's work.
constexpr std::size_t kMostDeaths = 100;

// A value as a refusal shows it: a text or a number as written, shortened;
// a list or an object by its brackets alone, never its whole depth.
std::string shown(const json& value) {
    if (value.is_array()) return "[…]";
    if (value.is_object()) return "{…}";
    if (value.is_string()) return quotedShort(value.get<std::string>());
    return value.dump();  // a number, true, false or null: short
}

Place deathPlace(std::size_t d) { return Place{d + 1}; }

// An amount as typed: a text, or a whole number written as one.
std::string amountText(const json& value, std::string_view key) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    refuse(Place{} / inQuotes(key), RefusalCode::amountNotText);
}

std::string text(const json& value, const Place& place) {
    if (!value.is_string()) refuse(place, RefusalCode::expectedText);
    return value.get<std::string>();
}

// The case's own settings, which a death cannot hold for itself.
bool amountKey(std::string_view key) {
    return key == "estate" || key == "debts" || key == "bequest" || key == "bequest_consent";
}
bool settingKey(std::string_view key) {
    return key == "decimals" || key == "school" || key == "law" || key == "grandfather" ||
           key == "shared_case" || key == "spouse_return" || key == "kindred";
}

// The children who died before: a list of {"child": "ibn" or "bint",
// "children": {"ibn": N, "bint": N}}, each count from 1 to 100.
std::vector<PredeceasedChild> predeceasedOf(const json& value) {
    const Place place = Place{} / "\"predeceased\"";
    if (!value.is_array()) refuse(place, RefusalCode::predeceasedChild, {shown(value)});
    if (value.size() > kMostPredeceased)
        refuse(place, RefusalCode::predeceasedTooMany,
               {std::to_string(value.size()), std::to_string(kMostPredeceased)});
    std::vector<PredeceasedChild> out;
    for (const json& entry : value) {
        const std::string whole = shown(entry);
        const json* child = entry.is_object() && entry.contains("child") ? &entry["child"] : nullptr;
        if (!child || !child->is_string() || (*child != "ibn" && *child != "bint"))
            refuse(place, RefusalCode::predeceasedChild, {child ? shown(*child) : whole});
        PredeceasedChild c{*child == "ibn" ? HeirKind::ibn : HeirKind::bint};
        for (const auto& [key, n] : entry.items()) {
            if (key == "child") continue;
            if (key != "children" || !n.is_object())
                refuse(place, RefusalCode::unknownCaseKey, {inQuotes(key)});
            for (const auto& [name, count] : n.items()) {
                if (name != "ibn" && name != "bint")
                    refuse(place, RefusalCode::predeceasedDeeper, {inQuotes(name)});
                if (!count.is_number_integer() || count.get<std::int64_t>() < 0 ||
                    count.get<std::int64_t>() > kMaxCount)
                    refuse(place, RefusalCode::countOutOfRange, {inQuotes(name + "=" + count.dump())});
                (name == "ibn" ? c.sons : c.daughters) = count.get<int>();
            }
        }
        if (c.sons + c.daughters == 0) refuse(place, RefusalCode::predeceasedChildless, {whole});
        out.push_back(c);
    }
    return out;
}

// The currency's decimals: 0, 2 or 3, as a number or a text.
int decimals(const json& value) {
    if (value.is_number_integer() || value.is_string()) {
        const std::string given = value.is_string() ? value.get<std::string>() : value.dump();
        if (given == "0" || given == "2" || given == "3") return given[0] - '0';
    }
    refuse(Place{} / "\"decimals\"", RefusalCode::badDecimals, {shown(value)});
}

// One of a position's values, by its calculator's name.
template <typename Position>
Position choice(const json& value, std::string_view key, std::initializer_list<Position> values) {
    const Place place = Place{} / inQuotes(key);
    const std::string name = text(value, place);
    std::string allButLast;
    for (const Position p : values) {
        if (positionKey(p) == name) return p;
        if (p == *std::prev(values.end())) break;
        allButLast += (allButLast.empty() ? "" : ", ") + std::string(positionKey(p));
    }
    refuse(place, RefusalCode::badChoice,
           {inQuotes(name), allButLast, std::string(positionKey(*std::prev(values.end())))});
}

// "no" or "yes", as the calculator takes them, or false or true, as its JSON gives them.
bool yesOrNo(const json& value, std::string_view key) {
    if (value.is_boolean()) return value.get<bool>();
    if (value == "no" || value == "yes") return value == "yes";
    refuse(Place{} / inQuotes(key), RefusalCode::badYesNo, {shown(value)});
}

// The distant kindred of a death: [{"path": "bint.bint", "count": 2}], the
// count 1 when it is not given.
std::vector<KinLine> kinOf(const json& value, const Place& place) {
    if (!value.is_array()) refuse(place, RefusalCode::kinUnknownStep, {shown(value)});
    if (value.size() > kMostKinLines)
        refuse(place, RefusalCode::kinTooMany, {std::to_string(value.size()), std::to_string(kMostKinLines)});
    std::vector<KinLine> out;
    for (const json& entry : value) {
        if (!entry.is_object() || !entry.contains("path"))
            refuse(place, RefusalCode::kinUnknownStep, {shown(entry)});
        KinLine line;
        for (const auto& [key, n] : entry.items()) {
            if (key == "path") {
                const auto read = readKinPath(text(n, place / "\"path\""));
                if (const auto* refused = std::get_if<qismator::Refusal>(&read))
                    refuse(place, refused->code, refused->names);
                line.path = std::get<KinPath>(read);
            } else if (key == "count") {
                if (!n.is_number_integer() || n.get<std::int64_t>() < kMinCount ||
                    n.get<std::int64_t>() > kMaxCount)
                    refuse(place / "\"count\"", RefusalCode::countOutOfRange, {shown(n)});
                line.count = n.get<int>();
            } else {
                refuse(place, RefusalCode::unknownCaseKey, {inQuotes(key)});
            }
        }
        out.push_back(std::move(line));
    }
    return out;
}

CaseDeath readDeath(const json& death, std::size_t d) {
    const Place place = deathPlace(d);
    if (!death.is_object()) refuse(place, RefusalCode::deathNotObject);
    CaseDeath out;
    for (const auto& [key, value] : death.items()) {
        if (key == "heirs") {
            if (!value.is_array()) refuse(place / "\"heirs\"", RefusalCode::heirsNotList);
            for (const json& arg : value) out.heirs.push_back(text(arg, place / "\"heirs\""));
        } else if (key == "kin") {
            out.kin = kinOf(value, place / "\"kin\"");
        } else if (key == "deceased" && d > 0) {
            out.deceased = text(value, place / "\"deceased\"");
        } else if (key == "same" && d > 0) {
            if (!value.is_object()) refuse(place / "\"same\"", RefusalCode::sameNotObject);
            for (const auto& [heir, person] : value.items())
                out.same.emplace_back(heir, text(person, place / "\"same\"" / inQuotes(heir)));
        } else if (amountKey(key)) {
            // His share is divided as the books divide it, by parts; debts of
            // his own would take money out of it before his heirs divide it,
            // which parts of one combined base cannot tell.
            refuse(place, RefusalCode::amountOfTheWholeCase, {inQuotes(key)});
        } else if (settingKey(key)) {
            refuse(place, RefusalCode::settingOfTheWholeCase, {inQuotes(key)});
        } else {
            const bool ofALaterDeath = d == 0 && (key == "deceased" || key == "same");
            refuse(place, ofALaterDeath ? RefusalCode::deceasedInFirstDeath : RefusalCode::unknownCaseKey,
                   {inQuotes(key)});
        }
    }
    if (!death.contains("heirs")) refuse(place, RefusalCode::noHeirs);
    if (d > 0 && out.deceased.empty()) refuse(place, RefusalCode::noDeceased);
    return out;
}

CaseFile read(std::string_view textOfFile) {
    // A key given twice in one object would silently lose one of its values.
    std::vector<std::set<std::string>> keys;
    std::optional<std::string> twice;
    const json::parser_callback_t noDuplicates = [&](int depth, json::parse_event_t event, json& parsed) {
        // A case nests four levels deep; far deeper values would only cost
        // memory and time, so they are refused as they are read.
        if (depth > kDeepestCase) refuse(Place{}, RefusalCode::tooDeep, {std::to_string(kDeepestCase)});
        if (event == json::parse_event_t::object_start) keys.emplace_back();
        if (event == json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
        if (event == json::parse_event_t::key && !keys.empty() &&
            !keys.back().insert(parsed.get<std::string>()).second && !twice)
            twice = parsed.get<std::string>();
        return true;
    };
    json root;
    try {
        root = json::parse(textOfFile.begin(), textOfFile.end(), noDuplicates);
    } catch (const json::exception& error) {
        // Unreadable text, or a number beyond any the file could mean
        // ("1e999"): the parser's own words, shortened.
        refuse(Place{}, RefusalCode::notJson, {quotedShort(error.what(), 160)});
    }
    if (twice) refuse(Place{}, RefusalCode::keyTwiceInObject, {inQuotes(*twice)});
    if (!root.is_object()) refuse(Place{}, RefusalCode::notACase);

    CaseFile out;
    std::optional<GrandfatherPosition> grandfather;
    std::optional<SharedCasePosition> sharedCase;
    std::optional<KindredMethod> kindred;
    bool law = false, spouseReturnGiven = false;
    for (const auto& [key, value] : root.items()) {
        if (key == "estate") {
            out.estate = amountText(value, key);
        } else if (key == "debts") {
            out.debts = amountText(value, key);
        } else if (key == "bequest") {
            out.bequest = amountText(value, key);
        } else if (key == "bequest_consent") {
            if (!value.is_boolean()) refuse(Place{} / "\"bequest_consent\"", RefusalCode::badConsent);
            out.bequestConsent = value.get<bool>();
        } else if (key == "decimals") {
            out.decimals = decimals(value);
        } else if (key == "school") {
            const std::string name = text(value, Place{} / "\"school\"");
            const auto school = schoolOfKey(name);
            if (!school) refuse(Place{} / "\"school\"", RefusalCode::badSchool, {inQuotes(name)});
            out.school = *school;
        } else if (key == "law") {
            const std::string name = text(value, Place{} / "\"law\"");
            if (name != schoolKey(School::egypt))
                refuse(Place{} / "\"law\"", RefusalCode::badLaw, {inQuotes(name)});
            law = true;
        } else if (key == "kindred") {
            kindred = choice(value, key, {KindredMethod::tanzil, KindredMethod::qaraba});
        } else if (key == "grandfather") {
            grandfather = choice(
                value, key,
                {GrandfatherPosition::excludes, GrandfatherPosition::shares, GrandfatherPosition::article22});
        } else if (key == "shared_case") {
            sharedCase = choice(value, key, {SharedCasePosition::separate, SharedCasePosition::shares});
        } else if (key == "spouse_return") {
            out.positions.spouseReturn = yesOrNo(value, key);
            spouseReturnGiven = true;
        } else if (key == "predeceased") {
            out.predeceased = predeceasedOf(value);
        } else if (key == "deaths") {
            if (!value.is_array() || value.empty())
                refuse(Place{} / "\"deaths\"", RefusalCode::deathsNotList);
            if (value.size() > kMostDeaths)
                refuse(Place{} / "\"deaths\"", RefusalCode::tooManyDeaths,
                       {std::to_string(value.size()), std::to_string(kMostDeaths)});
            for (std::size_t d = 0; d < value.size(); ++d) out.deaths.push_back(readDeath(value[d], d));
        } else {
            refuse(Place{}, RefusalCode::unknownCaseKey, {inQuotes(key)});
        }
    }
    if (out.deaths.empty()) refuse(Place{}, RefusalCode::noDeaths);
    // A law sets every position, a school all but the return to a spouse,
    // which is a switch of its own; the switches change them whatever their
    // order.
    if (law && out.school != School::notes && out.school != School::egypt)
        refuse(Place{} / "\"school\"", RefusalCode::schoolBesideLaw,
               {inQuotes(std::string(schoolKey(out.school)))});
    if (law) out.school = School::egypt;
    const bool spouseReturn = out.positions.spouseReturn;
    out.positions = positionsOf(out.school);
    if (spouseReturnGiven || !isLaw(out.school)) out.positions.spouseReturn = spouseReturn;
    if (grandfather) out.positions.grandfather = *grandfather;
    if (sharedCase) out.positions.sharedCase = *sharedCase;
    if (kindred) out.positions.kindred = *kindred;
    return out;
}

}  // namespace

std::variant<CaseFile, CaseError> readCaseFile(std::string_view text) {
    try {
        return read(text);
    } catch (const Refusal& refusal) {
        return CaseError{refusal.message, refusal.coded, refusal.death, refusal.keys};
    }
}

namespace {

// A death's heirs as the calculator reads its words; only the heirs and
// their counts, the rest of the case being the file's.
HeirSelection heirsOf(const CaseDeath& death, const Place& deathsPlace) {
    const Place place = deathsPlace / "\"heirs\"";
    HeirWords words;
    try {
        for (std::size_t i = 0; i < death.heirs.size(); ++i) {
            const std::string& word = death.heirs[i];
            if (word == "--count" && i + 1 < death.heirs.size())
                words.count(death.heirs[++i]);
            else if (word == "--count")
                refuse(place, RefusalCode::countNeedsValue);
            else if (word.starts_with("-"))
                refuse(place, RefusalCode::notAnHeirWord, {inQuotes(word)});
            else
                words.key(word);
        }
        return words.family();
    } catch (const WordRefusal& refused) {
        refuse(place, refused.refusal.code, refused.refusal.names);
    }
}

EstateAmounts amountsOf(const CaseFile& file) {
    const EstateAmountsReading reading =
        readEstateAmounts(file.estate, file.debts, file.bequest, file.decimals);
    if (reading.amounts) return *reading.amounts;
    std::string key = "\"estate\"";
    if (reading.refused == AmountField::debts) key = "\"debts\"";
    if (reading.refused == AmountField::bequest) key = "\"bequest\"";
    refuse(key + ": " + std::string(reading.message));
}

SolvedCase solve(const CaseFile& file) {
    SolvedCase out;
    std::vector<Death> deaths;
    for (std::size_t d = 0; d < file.deaths.size(); ++d) {
        out.heirs.push_back(heirsOf(file.deaths[d], deathPlace(d)));
        deaths.push_back({out.heirs.back(), file.deaths[d].deceased, file.deaths[d].same});
    }
    out.amounts = amountsOf(file);
    for (std::size_t d = 0; d < file.deaths.size() && file.deaths.size() > 1; ++d)
        if (!file.deaths[d].kin.empty()) refuse(Place{d + 1} / "\"kin\"", RefusalCode::kinInChain);
    if (!file.deaths.front().kin.empty() && !file.predeceased.empty())
        refuse(Place{1} / "\"kin\"", RefusalCode::kinBesideBequest);
    if (!file.predeceased.empty()) {
        const Place place = Place{} / "\"predeceased\"";
        if (file.deaths.size() > 1) refuse(place, RefusalCode::predeceasedInChain);
        if (const auto refusal = refusalOfPredeceased(out.heirs.front(), file.predeceased, file.positions))
            refuse(place, refusal->code, refusal->names);
    }
    try {
        DividedDeaths divided = divideDeaths(deaths, file.positions);
        out.solutions = std::move(divided.solutions);
        out.chain = std::move(divided.chain);
    } catch (const ChainError& error) {
        refuse(Place{error.death}, error.refusal.code, error.refusal.names);
    }
    return out;
}

}  // namespace

std::variant<SolvedCase, CaseError> solveCase(const CaseFile& file) {
    try {
        return solve(file);
    } catch (const Refusal& refusal) {
        return CaseError{refusal.message, refusal.coded, refusal.death, refusal.keys};
    }
}

std::vector<std::string> heirArguments(const HeirSelection& heirs) {
    std::vector<std::string> args;
    for (const HeirKeyInfo& heir : kHeirKeys) {
        // No male residuary and the sons' sons' generation are what a
        // selection holds unless told otherwise.
        if (!(heirs.*heir.flag) || heir.flag == &HeirSelection::null1 ||
            heir.flag == &HeirSelection::f1_ibnibn)
            continue;
        std::string arg(heir.key);
        if (heir.count && heirs.*heir.count != 1) arg += "=" + std::to_string(heirs.*heir.count);
        args.push_back(std::move(arg));
    }
    const std::pair<bool HeirSelection::EnteredSiblings::*, std::string_view> siblings[] = {
        {&HeirSelection::EnteredSiblings::akh1, "akh1"},
        {&HeirSelection::EnteredSiblings::akh2, "akh2"},
        {&HeirSelection::EnteredSiblings::okht1, "okht1"},
        {&HeirSelection::EnteredSiblings::okht2, "okht2"},
        {&HeirSelection::EnteredSiblings::akh3, "akh3"}};
    for (const auto& [entered, key] : siblings) {
        const HeirKeyInfo& heir = *findHeirKey(key);
        if (heirs.entered.*entered && !(heirs.*heir.flag))
            args.insert(args.end(),
                        {"--count", std::string(heir.countName) + "=" + std::to_string(heirs.*heir.count)});
    }
    return args;
}

std::string caseFileText(const CaseFile& file) {
    nlohmann::ordered_json root;
    root["estate"] = file.estate;
    if (file.debts != "0") root["debts"] = file.debts;
    if (file.bequest != "0") root["bequest"] = file.bequest;
    if (file.bequestConsent) root["bequest_consent"] = true;
    if (file.decimals != 0) root["decimals"] = file.decimals;
    // The school, and each switch as it stands, so that the positions read
    // back are these whatever the school's own.
    if (file.school != School::notes || file.positions != Positions{}) {
        if (isLaw(file.school))
            root["law"] = std::string(schoolKey(file.school));
        else
            root["school"] = std::string(schoolKey(file.school));
        root["grandfather"] = std::string(positionKey(file.positions.grandfather));
        root["shared_case"] = std::string(positionKey(file.positions.sharedCase));
        root["kindred"] = std::string(positionKey(file.positions.kindred));
        root["spouse_return"] = file.positions.spouseReturn ? "yes" : "no";
    }
    if (!file.predeceased.empty()) {
        nlohmann::ordered_json children = nlohmann::ordered_json::array();
        for (const PredeceasedChild& c : file.predeceased)
            children.push_back(
                {{"child", keyOf(c.child)}, {"children", {{"ibn", c.sons}, {"bint", c.daughters}}}});
        root["predeceased"] = std::move(children);
    }
    nlohmann::ordered_json deaths = nlohmann::ordered_json::array();
    for (std::size_t d = 0; d < file.deaths.size(); ++d) {
        const CaseDeath& death = file.deaths[d];
        nlohmann::ordered_json entry;
        if (d > 0) entry["deceased"] = death.deceased;
        entry["heirs"] = death.heirs;
        if (!death.kin.empty()) {
            nlohmann::ordered_json kin = nlohmann::ordered_json::array();
            for (const KinLine& line : death.kin)
                kin.push_back({{"path", kinPathText(line.path)}, {"count", line.count}});
            entry["kin"] = std::move(kin);
        }
        if (d > 0) {
            entry["same"] = nlohmann::ordered_json::object();
            for (const auto& [heir, person] : death.same) entry["same"][heir] = person;
        }
        deaths.push_back(std::move(entry));
    }
    root["deaths"] = std::move(deaths);
    return root.dump(2) + "\n";
}

}  // namespace qismator::cases
