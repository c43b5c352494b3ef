#pragma once

#include "HashSlots.h"

#include <cstddef>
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

    /// Stores `number` for `text`; false, changing nothing, when `text` has a number already.
    bool Insert(std::string_view text, std::size_t number);

    void Clear();

private:
    struct Entry {
        std::size_t offset;
        std::size_t length;
        std::size_t number;
    };

    std::string_view TextOf(const Entry& entry) const;
    std::size_t FindEntry(std::string_view text, std::size_t hash) const;

    std::string arena;
    std::vector<Entry> entries;
    /// Numbers of `entries`, by the hash of their text.
    HashSlots slots;
};
