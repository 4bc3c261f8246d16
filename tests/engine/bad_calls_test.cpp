// The engine's routines called with values that no selection gives them:
// each refuses the call by name, where it would divide by zero or never end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calcule.h"

namespace qismator {
namespace {

using namespace slot;

// A state as the middle phase leaves it: a husband's half of 2.
ShareState halfOfTwo() {
    // The state every case starts from: base 2, fixed total 1 and remainder 1, with the husband's
    // slot holding the 1 of his half, so each routine is called on an ordinary state and only the
    // bad argument can cause the refusal.
    ShareState state;
    state.base = 2;
    state.fixedTotal = 1;
    state.remainder = 1;
    state[zawj] = 1;
    return state;
}

// Each case runs one routine with a value that it must refuse, and compares the refusal's whole
// text, so the routine's name, the argument's name, the value and the bound are all checked at
// once.
TEST(BadCalls, AreRefusedNamingTheRoutineAndTheValue) {
    const struct {
        const char* name;
        std::function<void(ShareState&)> call;
        const char* message;
    } kCases[] = {
        {"no heads to split among", [](ShareState& s) { splitPerHead(s, 0, bint); },
         "splitPerHead: count 0 is below 1"},
        {"a negative count", [](ShareState& s) { giveRemainder(s, -3, am1); },
         "giveRemainder: count -3 is below 1"},
        {"no males to take the remainder", [](ShareState& s) { divideRemainder(s, 0, 2, {}, akh1, {okht1}); },
         "divideRemainder: males 0 is below 1"},
        {"a negative number of females", [](ShareState& s) { divideRemainder(s, 1, -1, {}, akh1, {okht1}); },
         "divideRemainder: females -1 is below 0"},
        {"a factor of 1", [](ShareState& s) { reduceByFactor(s, 1); }, "reduceByFactor: factor 1 is below 2"},
        {"a factor of 0", [](ShareState& s) { reduceByFactor(s, 0); }, "reduceByFactor: factor 0 is below 2"},
        {"reducing a fresh state",
         [](ShareState& s) {
             // The case replaces the half of 2 with a fresh state, so the refusal concerns the
             // fresh state's base, which the expected message gives as 0.
             s = ShareState{};
             reduceToLowestTerms(s);
         },
         "reduceToLowestTerms: base 0 is below 1"},
        {"the last phase on a fresh state",
         [](ShareState& s) {
             RunFlags flags;
             s = ShareState{};
             // The rulings come from an empty selection, so the message names only the state's
             // base, never the heirs.
             returnIncreaseAndReduce(rule(HeirSelection{}), s, flags);
         },
         "returnIncreaseAndReduce: base 0 is below 1"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own copy, so a case that resets or partly changes the state leaves
        // the next one untouched.
        ShareState state = halfOfTwo();
        try {
            c.call(state);
            // Reached only if the call returned normally; a refusal jumps past this line to the
            // catch.
            ADD_FAILURE() << "not refused";
        } catch (const BadCallError& refused) {
            EXPECT_EQ(std::string(refused.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace qismator
