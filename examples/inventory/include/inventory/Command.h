#pragma once

#include "Quantity.h"

#include <string>

namespace inventory {

enum class CommandVerb { Receive, Reserve, Release, Ship };

/// One line of a stock script: a verb, an item code and a quantity.
struct Command {
    CommandVerb verb;
    std::string code;
    Quantity quantity;
};

} // namespace inventory
