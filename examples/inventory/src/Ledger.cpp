/*
 * Appends movements to a vector and answers queries by walking all of it, so a query takes longer
 * as the history grows.
 */
#include <inventory/Ledger.h>

#include <algorithm>

namespace inventory {

void Ledger::Record(const Movement& movement) {
    movements.push_back(movement);
}

std::size_t Ledger::Count(const MovementKind kind) const {
    return static_cast<std::size_t>(
        std::count_if(movements.begin(), movements.end(),
                      [kind](const Movement& movement) { return movement.kind == kind; }));
}

Quantity Ledger::Total(const MovementKind kind, const std::string& code) const {
    // Stays zero when no movement has both this kind and this code.
    Quantity total = 0;
    for (const Movement& movement : movements) {
        if (movement.kind == kind && movement.code == code) {
            total += movement.quantity;
        }
    }
    return total;
}

} // namespace inventory
