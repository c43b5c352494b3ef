/*
 * Appends items and describes them in insertion order as one run of name=count; entries.
 */
#include "Registry.h"

void Registry::Add(const Item& item) {
    items.push_back(item);
}

std::string Registry::Describe() const {
    std::string text;
    for (const Item& item : items) {
        text += Join(item.name, std::to_string(item.count)); // name=count
    }
    return text;
}
