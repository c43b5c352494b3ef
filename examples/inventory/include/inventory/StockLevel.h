#pragma once

#include <inventory/Quantity.h>

namespace inventory {

/// How many pieces of one item the warehouse holds, and how many of them orders have claimed.
struct StockLevel {
    Quantity onHand = 0;
    Quantity reserved = 0;

    /// The pieces still free to reserve.
    Quantity Available() const { return onHand - reserved; }
};

} // namespace inventory
