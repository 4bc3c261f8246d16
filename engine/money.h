// Money as a clerk counts it: a whole number of the currency's smallest unit.
// A currency has 0, 2 or 3 decimals: an amount in whole dinars has 0, the
// riyal is counted in halalas (2), the Kuwaiti dinar in fils (3).
//
//   unitsPerWhole(2)          -> 100
//   moneyText(100050, 2)      -> "1000.50"
//   moneyText(286, 0)         -> "286"
//   inWholeUnits(100000/3, 2) -> 1000/3   (333.33 and a third of a halala)
//   exactMoneyText(100000/3, 2) -> "1000/3"
#pragma once

#include <cstdint>
#include <string>

#include "fraction.h"

namespace qismator {

// Whether a currency may have this many decimals: 0, 2 or 3.
bool isCurrencyDecimals(int decimals);

// The minor units in one whole unit: 1, 100 or 1000. Any other number of
// decimals raises std::invalid_argument.
std::int64_t unitsPerWhole(int decimals);

// The largest amount that may be typed, in whole units: fifteen digits. With
// decimals it may carry them too (999,999,999,999,999.99), and in minor
// units it stays below 10^18, far inside 64 bits.
inline constexpr std::int64_t kLargestWholeAmount = 999'999'999'999'999;

// An amount of minor units in decimal, with exactly the currency's decimals
// and no thousands separators: "285.71", "-0.50", "1000".
std::string moneyText(std::int64_t units, int decimals);

// An exact amount of minor units in whole units.
Fraction inWholeUnits(const Fraction& units, int decimals);

// An exact amount of minor units as text: with the currency's decimals when
// it is a whole number of them, else a fraction of whole units.
//
//   exactMoneyText(99999, 2)     -> "999.99"
//   exactMoneyText(100000/3, 2)  -> "1000/3"
//   exactMoneyText(2000/3, 0)    -> "2000/3"
std::string exactMoneyText(const Fraction& units, int decimals);

}  // namespace qismator
