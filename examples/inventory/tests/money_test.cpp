/*
 * Checks arithmetic across the cents boundary and the printed form.
 */
#include "Check.h"

#include <inventory/Money.h>

using inventory::Money;

TEST_CASE(MoneyAddsAndMultipliesInCents) {
    // 199 cents plus 1 cent carries over to 2 whole units.
    CHECK(Money::Units(1, 99) + Money::Cents(1) == Money::Units(2));
    CHECK(Money::Units(3, 50) * 3 == Money::Cents(1050));
    CHECK(Money::Units(1) - Money::Units(2) == Money::Cents(-100));
}

TEST_CASE(MoneyPrintsTwoDecimals) {
    struct Row {
        Money money;
        const char* text;
    };
    // The rows cover zero, cents that need a leading zero, two-digit cents and a negative amount.
    const Row rows[] = {
        {Money::Cents(0), "0.00"},
        {Money::Cents(5), "0.05"},
        {Money::Units(12, 34), "12.34"},
        {Money::Cents(-205), "-2.05"},
    };
    for (const Row& row : rows) {
        CHECK(row.money.ToString() == row.text);
    }
}
