#pragma once

#include "Movement.h"

#include <cstddef>
#include <vector>

namespace inventory {

/// Every movement of stock, in the order it happened.
class Ledger {
public:
    void Record(const Movement& movement);
    const std::vector<Movement>& Movements() const { return movements; }

    /// How many movements of this kind were recorded.
    std::size_t Count(MovementKind kind) const;

    /// The pieces of `code` moved by movements of this kind, summed.
    Quantity Total(MovementKind kind, const std::string& code) const;

private:
    std::vector<Movement> movements;
};

} // namespace inventory
