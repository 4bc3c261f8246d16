/*
 * Reads the JSON text of a case of successive deaths into a CaseFile, refusing anything it does
 * not expect. read parses the text with a callback that records the first key repeated inside one
 * object. It then walks the top-level keys and passes each entry of "deaths" to readDeath with its
 * index. Every helper stops by throwing a Refusal, and readCaseFile turns the first one into the
 * ArgumentError that the command line reports.
 */
#include "case_file.h"

#include <nlohmann/json.hpp>
#include <set>

namespace qismator::cli {
namespace {

using nlohmann::json;

// The message travels in an exception so that a check at any depth of the walk ends the reading at
// once; only readCaseFile catches it.
struct Refusal {
    std::string message;
};

[[noreturn]] void refuse(std::string message) { throw Refusal{std::move(message)}; }

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Deaths are counted from one in messages: index 0 is named "death 1".
std::string deathPlace(std::size_t d) { return "death " + std::to_string(d + 1); }

// An amount as typed: a text, or a whole number written as one.
std::string amountText(const json& value, std::string_view key) {
    // A text is kept as typed, for the amount parser to judge later; a whole number such as 4800
    // becomes "4800" through dump. A number with a fraction, or any other value, is refused.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    refuse(inQuotes(key) + ": an amount is a text such as \"4800\"");
}

std::string text(const json& value, const std::string& place) {
    if (!value.is_string()) refuse(place + ": expected a text");
    return value.get<std::string>();
}

// Reads death d, counted from zero. At d == 0 the keys "deceased" and "same" fall through to the
// unknown-key refusal, which then adds the hint that the first death has none.
CaseDeath readDeath(const json& death, std::size_t d) {
    const std::string place = deathPlace(d);
    if (!death.is_object()) refuse(place + ": expected an object with \"heirs\"");
    CaseDeath out;
    for (const auto& [key, value] : death.items()) {
        if (key == "heirs") {
            if (!value.is_array())
                refuse(place + ", \"heirs\": expected a list of the calculator's arguments");
            for (const json& arg : value) out.heirs.push_back(text(arg, place + ", \"heirs\""));
        } else if (key == "deceased" && d > 0) {
            out.deceased = text(value, place + ", \"deceased\"");
        } else if (key == "same" && d > 0) {
            if (!value.is_object()) refuse(place + ", \"same\": expected an object of heir: person");
            for (const auto& [heir, person] : value.items())
                out.same.emplace_back(heir, text(person, place + ", \"same\", " + inQuotes(heir)));
        } else {
            refuse(place + ": unknown key " + inQuotes(key) +
                   (d == 0 && (key == "deceased" || key == "same") ? " (the first death has no deceased heir)"
                                                                   : ""));
        }
    }
    // The check looks at the JSON object and not at out.heirs, so an empty "heirs" list passes
    // here; only a missing key is refused.
    if (!death.contains("heirs")) refuse(place + ": no \"heirs\"");
    // Every later death must name its deceased, and an empty text is refused like a missing one,
    // because the test reads out.deceased.
    if (d > 0 && out.deceased.empty()) refuse(place + ": no \"deceased\"");
    return out;
}

CaseFile read(std::string_view textOfFile) {
    // A key given twice in one object would silently lose one of its values.
    std::vector<std::set<std::string>> keys;
    std::optional<std::string> twice;
    // The callback always returns true, so the parsed tree keeps every value. Only the first
    // repeated key is recorded: with {"estate":"1","estate":"2"}, the second insert fails and
    // twice becomes "estate".
    const json::parser_callback_t noDuplicates = [&](int, json::parse_event_t event, json& parsed) {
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
    } catch (const json::parse_error& error) {
        refuse(std::string("not a JSON case: ") + error.what());
    }
    // A syntax error is reported before a repeated key, because the parse has to finish before
    // twice is read.
    if (twice) refuse("the key " + inQuotes(*twice) + " is given twice in one object");
    if (!root.is_object()) refuse("not a case: expected an object with \"deaths\"");

    CaseFile out;
    for (const auto& [key, value] : root.items()) {
        if (key == "estate") {
            out.estate = amountText(value, key);
        } else if (key == "debts") {
            out.debts = amountText(value, key);
        } else if (key == "bequest") {
            out.bequest = amountText(value, key);
        } else if (key == "bequest_consent") {
            if (!value.is_boolean()) refuse("\"bequest_consent\": expected true or false");
            out.bequestConsent = value.get<bool>();
        } else if (key == "deaths") {
            if (!value.is_array() || value.empty())
                refuse("\"deaths\": expected a list of one death or more");
            // Each death gets its index, so only deaths after the first may carry "deceased" and
            // "same".
            for (std::size_t d = 0; d < value.size(); ++d) out.deaths.push_back(readDeath(value[d], d));
        } else {
            refuse("unknown key " + inQuotes(key));
        }
    }
    // Catches a file with no "deaths" key at all; an empty list was already refused above.
    if (out.deaths.empty()) refuse("no \"deaths\"");
    return out;
}

}  // namespace

std::variant<CaseFile, ArgumentError> readCaseFile(std::string_view text) {
    try {
        return read(text);
    } catch (const Refusal& refusal) {
        return ArgumentError{refusal.message};
    }
}

}  // namespace qismator::cli
