#pragma once

#include "HashSlots.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Texts mapped to numbers, the texts kept one after another in one arena: a lookup by
/// `std::string_view` hashes the text once and compares it with the one candidate it finds,
/// with no node or string allocated per entry.
class TextIndex {
public:
    static constexpr std::size_t npos = HashSlots::npos;

    /// The number stored for `text`, or npos.
    std::size_t Find(std::string_view text) const;

    /// Stores `number` (below 2^32 - 1) for `text`; false, changing nothing, when `text` has a
    /// number already.
    bool Insert(std::string_view text, std::size_t number);

    void Clear();

private:
    /// A text's length and its number in 32 bits each, as in `HashSlots`: 16 bytes per entry.
    struct Entry {
        std::size_t offset;
        std::uint32_t length;
        std::uint32_t number;
    };

    std::string_view TextOf(const Entry& entry) const;
    std::size_t FindEntry(std::string_view text, std::size_t hash) const;

    std::string arena;
    std::vector<Entry> entries;
    /// Numbers of `entries`, by the hash of their text.
    HashSlots slots;
};
