// An exact amount of money: a fraction of whole numbers, always in lowest
// terms with a positive denominator. One third of 1000 is 1000/3, never 333;
// an amount is rounded only where it is shown.
//
//   Fraction(1000) / Fraction(3)        -> 1000/3, text() "1000/3", rounded() 333
//   Fraction(2000, 3) + Fraction(1, 3)  -> 667, text() "667"
//
// The numbers are 128-bit, so an heir's money (parts × amount ÷ base, with
// parts and base anywhere in the 64-bit range) is always exact. A result
// beyond 128 bits, or a rounded value beyond 64 bits, raises TooLargeError.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace qismator {

__extension__ typedef __int128 WideInt;

class Fraction {
public:
    constexpr Fraction() = default;  // 0
    Fraction(std::int64_t whole) : numerator_(whole) {}
    // numerator / denominator; a zero denominator raises std::domain_error.
    Fraction(WideInt numerator, WideInt denominator);

    WideInt numerator() const { return numerator_; }
    WideInt denominator() const { return denominator_; }
    bool isWhole() const { return denominator_ == 1; }

    // The nearest whole number, halves to the even neighbour (7/2 -> 4, 5/2 -> 2).
    std::int64_t rounded() const;

    // "1000", "2000/3", "-1/3".
    std::string text() const;

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    friend Fraction operator/(const Fraction& a, const Fraction& b);
    friend bool operator==(const Fraction&, const Fraction&) = default;
    friend std::strong_ordering operator<=>(const Fraction& a, const Fraction& b);

private:
    WideInt numerator_ = 0;
    WideInt denominator_ = 1;
};

std::ostream& operator<<(std::ostream& out, const Fraction& amount);  // its text()

// numerator / denominator rounded as Fraction::rounded does, for a positive
// denominator, without first reducing the two.
std::int64_t roundedQuotient(WideInt numerator, WideInt denominator);

}  // namespace qismator
