/*
 * Does all arithmetic on one signed count of cents and splits it into units and cents only for
 * printing.
 */
#include <inventory/Money.h>

#include <cstdlib>
#include <string>

namespace inventory {

Money Money::Cents(const long long cents) {
    return Money(cents);
}

Money Money::Units(const long long units, const long long cents) {
    // Both parts carry their own sign: Units(12, 34) is 1234 cents, and minus 2.05 needs Units(-2,
    // -5).
    return Money(units * 100 + cents);
}

Money Money::operator+(const Money other) const {
    return Money(cents + other.cents);
}

Money Money::operator-(const Money other) const {
    return Money(cents - other.cents);
}

Money Money::operator*(const long long factor) const {
    return Money(cents * factor);
}

Money& Money::operator+=(const Money other) {
    cents += other.cents;
    return *this;
}

std::string Money::ToString() const {
    // The sign is dropped before dividing because -5 / 100 is 0 and would lose it. For -205 the
    // magnitude 205 splits into 2 and 5, printed as "-2.05".
    const long long magnitude = std::llabs(cents);
    const long long fraction = magnitude % 100;
    return (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + (fraction < 10 ? ".0" : ".") +
           std::to_string(fraction);
}

} // namespace inventory
