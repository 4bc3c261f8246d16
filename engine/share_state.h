// The numbers the engine works on and leaves behind for the report.
//
// When a calculation ends, every heir of class K receives share[K] parts out
// of base. For a husband and two full sisters:
//
//   base 7, share[zawj] 3, share[okht1] 2   (each sister 2 of 7)
//
// The father's parts are share[ab2] + share[ab], the grandfather's
// share[jad2] + share[jad]: one person who may inherit both ways.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace qismator {

using Parts = std::int64_t;

// clang-format off
namespace slot {
// The 24 share slots: twelve holders of fixed shares, then twelve residuaries.
enum Slot : int {
    bint, bintibn1, ab2, jad2, om, jada, okht1, okht2, zawj, zawja, akh3, bintibn2,
    ibn, ibnibn, ab, jad, akh1, akh2, ibnakh1, ibnakh2, am1, ibnam1, am2, ibnam2,
};
}  // namespace slot
using slot::Slot;

inline constexpr int kSlotCount = 24;
inline constexpr int kFixedSlotCount = 12;  // bint .. bintibn2 carry a denominator

// Each slot's key, as the heir control it belongs to is named.
inline constexpr std::array<std::string_view, kSlotCount> kSlotNames = {
    "bint", "bintibn1", "ab2",  "jad2",  "om",      "jada",    "okht1", "okht2",  "zawj", "zawja",  "akh3", "bintibn2",
    "ibn",  "ibnibn",   "ab",   "jad",   "akh1",    "akh2",    "ibnakh1", "ibnakh2", "am1", "ibnam1", "am2", "ibnam2"};
// clang-format on

struct ShareState {
    Parts fixedTotal = 0;                   // the fixed-share heirs' parts, out of base
    Parts base = 0;                         // the number of equal parts the estate is divided into
    Parts remainder = 0;                    // base - fixedTotal: what the fixed shares leave
    std::array<Parts, kSlotCount> share{};  // the parts of each heir class
    std::array<Parts, kFixedSlotCount> den = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    Parts& operator[](Slot s) { return share[s]; }
    Parts operator[](Slot s) const { return share[s]; }
};

// Raised when a number of the calculation would leave the 64-bit range. The
// calculation is refused rather than allowed to wrap into a wrong answer.
class TooLargeError : public std::overflow_error {
public:
    TooLargeError() : std::overflow_error("the numbers of this calculation are too large") {}
};

// Raised when a routine of the engine is called with a value that no
// selection gives it (a count below 1, a base below 1, a factor below 2):
// refusing the call is better than dividing by zero or reducing for ever.
class BadCallError : public std::invalid_argument {
public:
    // what names the routine and the value: "splitPerHead: count" with 0
    // and 1 gives "splitPerHead: count 0 is below 1".
    BadCallError(const char* what, Parts value, Parts least);

    // Throws one. Out of line, so that a routine's check costs it a compare
    // and a call that never runs, and the routine stays small enough to inline.
    [[noreturn]] static void raise(const char* what, Parts value, Parts least);
};

Parts checkedMul(Parts a, Parts b);
// The least common multiple, refused as the product is when it leaves 64 bits.
Parts checkedLcm(Parts a, Parts b);
Parts checkedAdd(Parts a, Parts b);
Parts checkedSub(Parts a, Parts b);

// A member of ShareState that scaleAll may multiply.
enum class Field { remainder, share };
struct ScaleMember {
    Field field;
    Slot slot = slot::bint;  // read only for Field::share
};
inline constexpr ScaleMember kRemainder{Field::remainder};
constexpr ScaleMember shareOf(Slot s) { return {Field::share, s}; }

// Multiplies base and each named member by factor, so that a following
// division by a number of heads comes out even.
void scaleAll(ShareState& state, Parts factor, std::span<const ScaleMember> set);

// The same with every one of the 24 share slots as the set.
void scaleAllShares(ShareState& state, Parts factor);

}  // namespace qismator
