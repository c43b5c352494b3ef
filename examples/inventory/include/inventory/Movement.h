#pragma once

#include "Quantity.h"

#include <string>

namespace inventory {

enum class MovementKind { Receive, Reserve, Release, Ship };

/// One change to the stock of one item.
struct Movement {
    MovementKind kind;
    std::string code;
    Quantity quantity;
};

/// "receive", "reserve", "release" or "ship".
const char* KindName(MovementKind kind);

/// "ship 3 x ABC-0001".
std::string Describe(const Movement& movement);

} // namespace inventory
