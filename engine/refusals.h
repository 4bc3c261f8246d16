// Why the program refuses what it is given, as a code with the names the
// refusal mentions. The words are chosen from one table, in English for the
// calculator and in Arabic for the window, so that both say the same thing:
//
//   Refusal{RefusalCode::diedAlready, {"\"1:akh3\""}}
//     english  "\"1:akh3\" has died already"
//     arabic   "\"1:akh3\" قد مات من قبل"
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qismator {

enum class RefusalCode : std::uint8_t {
    // A later death's deceased (%1):
    namesNobody,     // is nobody met before
    diedAlready,     // has died already
    holdsNoParts,    // holds no parts, so his death changes nothing
    womanWithWife,   // is a woman, and a wife is given among her heirs
    manWithHusband,  // is a man, and a husband is given among his heirs
    // His heir %1 made the same as the person %2:
    sameIsNoHeir,  // %1 is none of his heirs
    sameIsNobody,  // %2 is nobody met before
    sameHasDied,   // %2 has died
    sameOtherSex,  // %2 is of the other sex
    sameTwice,     // %1 (a person) is made the same as two heirs
};

enum class Language : std::uint8_t { english, arabic };

struct Refusal {
    RefusalCode code;
    std::vector<std::string> names;  // in the order the sentence names them
};

// The refusal in words; the names stand as given.
std::string refusalText(const Refusal& refusal, Language language);

// Where in a case the refusal was met: "death 3", "الوفاة 3".
std::string deathPlaceText(std::size_t death, Language language);

}  // namespace qismator
