/*
 * Keeps the items in a map keyed by their code, so lookups need no scan and the codes come out
 * sorted. Get builds on Find and turns its null into an exception.
 */
#include <inventory/Catalog.h>
#include <inventory/Errors.h>

namespace inventory {

void Catalog::Add(const Item& item) {
    // emplace leaves an existing entry as it is and reports false, so a refused duplicate changes
    // nothing.
    if (!items.emplace(item.sku.code, item).second) {
        throw InventoryError("item " + item.sku.code + " is listed already");
    }
}

const Item* Catalog::Find(const std::string& code) const {
    const auto found = items.find(code);
    // Adding more items does not move map entries, so this pointer outlives later calls of Add.
    return found == items.end() ? nullptr : &found->second;
}

const Item& Catalog::Get(const std::string& code) const {
    const Item* item = Find(code);
    if (item == nullptr) {
        throw InventoryError(UnknownItemMessage(code));
    }
    return *item;
}

std::vector<std::string> Catalog::Codes() const {
    std::vector<std::string> codes;
    codes.reserve(items.size());
    for (const auto& entry : items) {
        codes.push_back(entry.first);
    }
    return codes;
}

} // namespace inventory
