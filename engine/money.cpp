/*
 * Turns amounts held as whole numbers of minor units into text and exact fractions. unitsPerWhole
 * is the one place where the number of decimals is checked, so moneyText, inWholeUnits and
 * exactMoneyText all throw std::invalid_argument for anything but 0, 2 or 3.
 */
#include "money.h"

#include <stdexcept>

namespace qismator {

bool isCurrencyDecimals(int decimals) { return decimals == 0 || decimals == 2 || decimals == 3; }

std::int64_t unitsPerWhole(int decimals) {
    switch (decimals) {
        case 0: return 1;
        case 2: return 100;
        case 3: return 1000;
        default: break;
    }
    throw std::invalid_argument("a currency has 0, 2 or 3 decimals, not " + std::to_string(decimals));
}

std::string moneyText(std::int64_t units, int decimals) {
    const std::int64_t perWhole = unitsPerWhole(decimals);
    if (perWhole == 1) return std::to_string(units);
    // The parts taken apart before the sign, so that -0.50 keeps its sign.
    std::string text = units < 0 ? "-" : "";
    // Negating in unsigned arithmetic keeps the most negative int64 from overflowing.
    const std::uint64_t magnitude = units < 0 ? 0 - static_cast<std::uint64_t>(units) : units;
    const std::uint64_t whole = magnitude / perWhole, minor = magnitude % perWhole;
    std::string digits = std::to_string(minor);
    // Pads the minor part with leading zeros to the currency's width: 5 with 2 decimals becomes
    // "05", giving "12.05".
    digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
    return text + std::to_string(whole) + "." + digits;
}

Fraction inWholeUnits(const Fraction& units, int decimals) {
    return units / Fraction(unitsPerWhole(decimals));
}

std::string exactMoneyText(const Fraction& units, int decimals) {
    // A whole number of minor units rounds exactly; anything else is shown as a fraction of whole
    // units.
    if (units.isWhole()) return moneyText(units.rounded(), decimals);
    return inWholeUnits(units, decimals).text();
}

}  // namespace qismator
