#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// The slots of an open-addressing hash table: each holds a key's hash and a number that the
/// owner maps to the key and its value. Lookups probe consecutive slots, which share cache lines,
/// instead of following a list of nodes; the owner tells which number is the key it looks for.
/// A slot keeps the hash's low 32 bits and the number in 32 bits, so that a table of many keys
/// (one per project file) takes 8 bytes per slot; the numbers stored stay below 2^32 - 1.
class HashSlots {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    /// The number stored under `hash` that `matches` accepts, or npos.
    template <typename Matches>
    std::size_t Find(const std::size_t hash, const Matches& matches) const {
        if (slots.empty()) {
            return npos;
        }
        const std::uint32_t kept = Kept(hash);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = kept & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots[at];
            if (slot.number == empty) {
                return npos;
            }
            if (slot.hash == kept && matches(std::size_t{slot.number})) {
                return slot.number;
            }
        }
    }

    /// Stores `number` (below 2^32 - 1) under `hash`; the caller has made sure that its key is not
    /// stored yet.
    void Insert(std::size_t hash, std::size_t number);

    void Clear();

private:
    static constexpr std::uint32_t empty = static_cast<std::uint32_t>(-1);

    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = empty;
    };

    static std::uint32_t Kept(const std::size_t hash) { return static_cast<std::uint32_t>(hash); }

    void Grow();
    void Place(const Slot& slot);

    /// A power of two in size, at most half full, so that every probe ends at an empty slot.
    std::vector<Slot> slots;
    std::size_t used = 0;
};
