#pragma once

#include "Quantity.h"

#include <string>
#include <vector>

namespace inventory {

struct OrderLine {
    std::string code;
    Quantity quantity;
};

/// What one customer asks for.
struct Order {
    std::string id;
    std::vector<OrderLine> lines;
};

} // namespace inventory
