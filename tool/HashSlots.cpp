/*
 * Insert doubles the table before an entry would fill more than half of it, so Place can probe
 * without a bound.
 */
#include "HashSlots.h"

#include <utility>

void HashSlots::Insert(const std::size_t hash, const std::size_t number) {
    // With 16 slots the ninth entry grows the table to 32, since 2 * 9 > 16.
    if (2 * (used + 1) > slots.size()) {
        Grow();
    }
    Place({Kept(hash), static_cast<std::uint32_t>(number)});
    ++used;
}

void HashSlots::Clear() {
    std::vector<Slot>().swap(slots);
    used = 0;
}

void HashSlots::Grow() {
    std::vector<Slot> old(slots.empty() ? 16 : 2 * slots.size());
    old.swap(slots);
    // A wider mask can change where a probe starts, so entries are placed anew.
    for (const Slot& slot : old) {
        if (slot.number != empty) {
            Place(slot);
        }
    }
}

void HashSlots::Place(const Slot& slot) {
    const std::size_t mask = slots.size() - 1;
    std::size_t at = slot.hash & mask;
    while (slots[at].number != empty) {
        at = (at + 1) & mask;
    }
    slots[at] = slot;
}
