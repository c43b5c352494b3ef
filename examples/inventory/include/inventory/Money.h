#pragma once

#include <string>

namespace inventory {

/// An amount of money in whole cents, so that sums never round.
class Money {
public:
    Money() = default;
    static Money Cents(long long cents);
    static Money Units(long long units, long long cents = 0);

    long long InCents() const { return cents; }

    Money operator+(Money other) const;
    Money operator-(Money other) const;
    Money operator*(long long factor) const;
    Money& operator+=(Money other);
    bool operator==(Money other) const { return cents == other.cents; }
    bool operator!=(Money other) const { return cents != other.cents; }
    bool operator<(Money other) const { return cents < other.cents; }

    /// "12.34", with a leading '-' for a negative amount.
    std::string ToString() const;

private:
    explicit Money(long long amount) : cents(amount) {}

    long long cents = 0;
};

} // namespace inventory
