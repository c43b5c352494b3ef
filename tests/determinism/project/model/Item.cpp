/*
 * Weighs an item by its doubled count, whatever its name.
 */
#include "Item.h"

int Weight(const Item& item) {
    return Twice(item.count);
}
