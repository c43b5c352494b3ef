#pragma once

#include "../model/Item.h"
#include "../util/Strings.h"

#include <vector>

/* Keeps items in the order they were added. */
class Registry {
public:
    void Add(const Item& item);
    std::string Describe() const;

private:
    std::vector<Item> items;
};
