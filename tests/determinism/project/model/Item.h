/*
 * Pairs a name with a count that starts at zero.
 */
#pragma once

#include "../util/Numbers.h"

#include <string>

struct Item {
    std::string name;
    int count = 0;
};

int Weight(const Item& item);
