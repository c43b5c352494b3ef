#pragma once

#include <inventory/Item.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace inventory {

/// The items on offer, by code.
class Catalog {
public:
    /// Adds the item; throws InventoryError when its code is listed already.
    void Add(const Item& item);

    /// The item with this code, or null.
    const Item* Find(const std::string& code) const;

    /// The item with this code; throws InventoryError when there is none.
    const Item& Get(const std::string& code) const;

    std::size_t Size() const { return items.size(); }

    /// The codes, in ascending order.
    std::vector<std::string> Codes() const;

private:
    std::map<std::string, Item> items;
};

} // namespace inventory
