// The mends of the engine's rules change only the families they are about.
// The data file holds 2000 random selections with the results the engine
// gave before the mends; every selection that none of the mends is about
// must still give the same fraction of the estate to every heir.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "calcule.h"
#include "case_text.h"

namespace qismator {
namespace {

// Whether one of the mends is about this family, so that its result may differ.
bool aMendIsAbout(const HeirSelection& h) {
    const bool father = h.ab || h.ab2, grandfather = h.jad || h.jad2;
    // The father or the grandfather in one box only, or both of them.
    if (h.ab != h.ab2 || h.jad != h.jad2 || (father && grandfather)) return true;
    // Generations chosen in f3 with the son's daughter's box cleared.
    if (!h.bintibn && (h.f3_bintibn1 || h.f3_bintibn2)) return true;
    // Son's daughters beside a son's son's son.
    if (h.ibnibn && h.f1_ibnibn2 && h.f3_bintibn1) return true;
    // Sisters beside a female descendant and a remoter male residuary.
    const bool remote = h.ibnakh1 || h.ibnakh2 || h.am1 || h.ibnam1 || h.am2 || h.ibnam2;
    if ((h.bint || h.bintibn) && ((h.okht1 && (h.akh2 || remote)) || (h.okht2 && remote))) return true;
    return false;
}

TEST(UnchangedResults, EveryOtherSelectionKeepsItsFractions) {
    std::ifstream file(QISMATOR_ENGINE_TEST_DATA "/results_before_mends.txt");
    ASSERT_TRUE(file) << "cannot read the results file";
    int compared = 0, lines = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        ++lines;
        const std::size_t bar = line.find(" | ");
        const HeirSelection h = testing::heirs(line.substr(0, bar));
        if (aMendIsAbout(h)) continue;
        ++compared;

        std::istringstream before(line.substr(bar + 3));
        Parts oldBase = 0;
        before >> oldBase;
        std::array<Parts, kSlotCount> oldShare{};
        for (std::string word; before >> word;) {
            const std::size_t equals = word.find('=');
            for (int k = 0; k < kSlotCount; ++k)
                // A sister's negative remainder after an increase was nothing.
                if (kSlotNames[k] == word.substr(0, equals))
                    oldShare[k] = std::max(0LL, std::stoll(word.substr(equals + 1)));
        }
        const ShareState now = calcule(h);
        for (int k = 0; k < kSlotCount; ++k)
            EXPECT_EQ(now.share[k] * oldBase, oldShare[k] * now.base)
                << line << "\n  share[" << kSlotNames[k] << "]: now " << now.share[k] << "/" << now.base;
    }
    EXPECT_EQ(lines, 2000);
    // Most of the families are about none of the mends.
    EXPECT_GT(compared, 1000) << compared;
}

}  // namespace
}  // namespace qismator
