#pragma once

#include <cstddef>
#include <vector>

/// The slots of an open-addressing hash table: each holds a key's hash and a number that the
/// owner maps to the key and its value. Lookups probe consecutive slots, which share cache lines,
/// instead of following a list of nodes; the owner tells which number is the key it looks for.
class HashSlots {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    /// The number stored under `hash` that `matches` accepts, or npos.
    template <typename Matches>
    std::size_t Find(std::size_t hash, const Matches& matches) const {
        if (slots.empty()) {
            return npos;
        }
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots[at];
            if (slot.number == npos) {
                return npos;
            }
            if (slot.hash == hash && matches(slot.number)) {
                return slot.number;
            }
        }
    }

    /// Stores `number` under `hash`; the caller has made sure that its key is not stored yet.
    void Insert(std::size_t hash, std::size_t number);

    void Clear();

private:
    struct Slot {
        std::size_t hash = 0;
        std::size_t number = npos;
    };

    void Grow();
    void Place(const Slot& slot);

    /// A power of two in size, at most half full, so that every probe ends at an empty slot.
    std::vector<Slot> slots;
    std::size_t used = 0;
};
