// A family written as words, as the calculator takes them on its command
// line and a case file holds them for each death:
//
//   "zawja" "om" "ibn=4" "bint" "akh1" "ibnakh1=3" "--count" "nokht1=2"
//
// Each key turns one heir on, by the name of his control in the main window
// or in a generation dialog; "KEY=N" gives his number too; a count alone
// ("--count NAME=N") enters siblings who do not inherit but still count
// among those who reduce the mother to a sixth. Any number of male
// residuaries may stand together: the engine calls the nearest to the rest.
// The words are taken as given, and nobody is cleared because another
// excludes him.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "heirs.h"
#include "refusals.h"

namespace qismator::cases {

// Why a word was refused, naming it: "\"okht1=0\": a count is a whole
// number from 1 to 100".
struct WordRefusal {
    Refusal refusal;
    std::string message;  // in English, as the calculator gives it
};

class HeirWords {
public:
    // KEY or KEY=N. Throws WordRefusal.
    void key(std::string_view word);
    // NAME=N, a count control without its heir. Throws WordRefusal.
    void count(std::string_view assignment);

    // Whether any heir or count was given.
    bool empty() const { return keys_.empty() && counts_.empty(); }

    // The family the words give, with what they imply: "none alive" when no
    // male residuary is named, the son's daughter's box beside her
    // generation, and every sibling kind named entered. Throws WordRefusal
    // for a family that cannot be: a son's daughter without her generation,
    // a husband beside a wife, more than four wives.
    HeirSelection family() const;

private:
    void setCount(std::string_view shown, std::string_view name, int HeirSelection::*count,
                  std::string_view text);

    HeirSelection heirs_;
    std::set<std::string, std::less<>> keys_, counts_;
    std::optional<std::string> anyResiduary_, noResiduary_;  // the first of each, as given
    const HeirKeyInfo* generation_ = nullptr;
};

// A count as written: plain decimal digits, 1 to 100.
std::optional<int> parseCount(std::string_view text);

}  // namespace qismator::cases
