/*
 * Exact rational arithmetic on 128-bit integers for Fraction. The constructor keeps every value in
 * lowest terms with a positive denominator, and the operators rely on that: sums go over the least
 * common denominator, products cancel crosswise first, and comparison cross-multiplies. Every step
 * that could leave the 128-bit range goes through a checked helper that raises TooLargeError
 * instead of wrapping.
 */
#include "fraction.h"

#include <algorithm>
#include <numeric>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "share_state.h"

namespace qismator {
namespace {

// Raises TooLargeError when the product does not fit, instead of wrapping.
WideInt checkedMul(WideInt a, WideInt b) {
    WideInt r;
    if (__builtin_mul_overflow(a, b, &r)) throw TooLargeError();
    return r;
}

// Raises TooLargeError when the sum does not fit.
WideInt checkedAdd(WideInt a, WideInt b) {
    WideInt r;
    if (__builtin_add_overflow(a, b, &r)) throw TooLargeError();
    return r;
}

// The smallest 128-bit number has no positive counterpart; a fraction never
// holds it, so that negating and taking magnitudes cannot overflow.
constexpr WideInt kWideMax = (WideInt{1} << 126) - 1 + (WideInt{1} << 126);
// kWideMax, 2^127 − 1, is built from two 2^126 halves so that no shift reaches the sign bit;
// kWideMin is then −2^127.
constexpr WideInt kWideMin = -kWideMax - 1;

// Negating −2^127 would overflow, so it is refused; every other value negates exactly.
WideInt checkedNegate(WideInt a) {
    if (a == kWideMin) throw TooLargeError();
    return -a;
}

WideInt magnitude(WideInt a) { return a < 0 ? checkedNegate(a) : a; }

// Euclid's algorithm on magnitudes, so the result is never negative; gcd(0, b) is |b|, and gcd(0,
// 0) is 0.
WideInt gcd(WideInt a, WideInt b) {
    a = magnitude(a);
    b = magnitude(b);
    while (b != 0) {
        // Amounts of money are mostly small: 64-bit steps are much quicker.
        if (a <= UINT64_MAX && b <= UINT64_MAX)
            return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
        a = std::exchange(b, a % b);
    }
    return a;
}

std::string decimal(WideInt value) {
    if (value == 0) return "0";
    const bool negative = value < 0;
    value = magnitude(value);
    std::string digits;
    for (; value != 0; value /= 10) digits += static_cast<char>('0' + static_cast<int>(value % 10));
    // Digits are collected lowest first, so the sign goes last and lands in front after the
    // reverse: −120 builds "021-", then "-120".
    if (negative) digits += '-';
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace

Fraction::Fraction(WideInt numerator, WideInt denominator) {
    if (denominator == 0) throw std::domain_error("a fraction with a zero denominator");
    // Refusing −2^127 in either part lets the sign flip below and the gcd's magnitudes proceed
    // without overflow.
    if (numerator == kWideMin || denominator == kWideMin) throw TooLargeError();
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Example: (4, −6) becomes (−4, 6), common factor 2, stored as −2/3; common is never 0, since
    // the denominator is not.
    const WideInt common = gcd(numerator, denominator);
    numerator_ = numerator / common;
    denominator_ = denominator / common;
}

std::int64_t Fraction::rounded() const { return roundedQuotient(numerator_, denominator_); }

std::string Fraction::text() const {
    return isWhole() ? decimal(numerator_) : decimal(numerator_) + "/" + decimal(denominator_);
}

// a/b + c/d over the least common denominator, to keep the numbers small.
Fraction operator+(const Fraction& a, const Fraction& b) {
    // Example: 1/6 + 1/4 gives common 2 and factors 2 and 3, so (2 + 3)/12 = 5/12.
    const WideInt common = gcd(a.denominator_, b.denominator_);
    const WideInt bFactor = b.denominator_ / common, aFactor = a.denominator_ / common;
    return Fraction(checkedAdd(checkedMul(a.numerator_, bFactor), checkedMul(b.numerator_, aFactor)),
                    checkedMul(a.denominator_, bFactor));
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    return a + Fraction(checkedNegate(b.numerator_), b.denominator_);
}

// a/b × c/d with the common factors taken out crosswise first.
Fraction operator*(const Fraction& a, const Fraction& b) {
    // Example: 2/3 × 9/4 gives ad 2 and cb 3, so 1×3 over 1×2 = 3/2, never forming 18/12.
    const WideInt ad = gcd(a.numerator_, b.denominator_), cb = gcd(b.numerator_, a.denominator_);
    return Fraction(checkedMul(a.numerator_ / ad, b.numerator_ / cb),
                    checkedMul(a.denominator_ / cb, b.denominator_ / ad));
}

Fraction operator/(const Fraction& a, const Fraction& b) {
    // A zero divisor raises std::domain_error; the reciprocal's constructor moves a negative sign
    // to its numerator.
    if (b.numerator_ == 0) throw std::domain_error("a division by zero");
    return a * Fraction(b.denominator_, b.numerator_);
}

std::strong_ordering operator<=>(const Fraction& a, const Fraction& b) {
    // Cross-multiplying keeps the order because both denominators are positive; the products can
    // still raise TooLargeError.
    return checkedMul(a.numerator_, b.denominator_) <=> checkedMul(b.numerator_, a.denominator_);
}

std::ostream& operator<<(std::ostream& out, const Fraction& amount) { return out << amount.text(); }

std::int64_t roundedQuotient(WideInt numerator, WideInt denominator) {
    WideInt quotient = numerator / denominator;  // toward zero
    const WideInt rest = magnitude(numerator % denominator), restToNext = denominator - rest;
    // Halves go to the even quotient: 7/2 gives quotient 3, rest 1, restToNext 1, odd, so 4; −7/2
    // gives −4; 5/2 stays 2.
    const bool awayFromZero = rest > restToNext || (rest == restToNext && quotient % 2 != 0);
    if (awayFromZero) quotient += numerator < 0 ? -1 : 1;
    // Checked after rounding, which can carry a quotient one past the 64-bit limit.
    if (quotient > INT64_MAX || quotient < INT64_MIN) throw TooLargeError();
    return static_cast<std::int64_t>(quotient);
}

}  // namespace qismator
